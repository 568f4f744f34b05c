# The manual installed with the program: README.md and docs/ made into HTML pages of one folder
# (packaging/manual/make-manual.py, with Debian's python3-markdown), opened by the window's Help
# where the help page cannot be reached and by F1. The pages lie at the same path from the
# program's folder in the build tree as where they are installed: share/quendal-linearization/
# manual beside bin on Linux, a manual folder beside the programs on Windows.
include(GNUInstallDirs)
option(QUENDAL_BUILD_MANUAL "Make the manual's pages from docs/ (needs python3-markdown)" ON)

if(WIN32)
    set(QUENDAL_MANUAL_FROM_BIN "manual")
else()
    file(RELATIVE_PATH QUENDAL_MANUAL_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
         ${CMAKE_INSTALL_FULL_DATADIR}/${QUENDAL_PACKAGE_NAME}/manual)
endif()
cmake_path(ABSOLUTE_PATH QUENDAL_MANUAL_FROM_BIN BASE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
           NORMALIZE OUTPUT_VARIABLE QUENDAL_MANUAL_BUILD_DIR)

if(NOT QUENDAL_BUILD_MANUAL)
    return()
endif()

# Debian's own Python holds python3-markdown, which another python3 on the PATH may not see.
find_program(QUENDAL_MANUAL_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(QUENDAL_MANUAL_PYTHON)
    execute_process(COMMAND ${QUENDAL_MANUAL_PYTHON} -c "import markdown"
                    RESULT_VARIABLE markdown_missing OUTPUT_QUIET ERROR_QUIET)
endif()
if(NOT QUENDAL_MANUAL_PYTHON OR markdown_missing)
    message(FATAL_ERROR "The manual's pages are made with python3-markdown, which is not "
                        "installed (scripts/setup.sh installs it); -DQUENDAL_BUILD_MANUAL=OFF "
                        "builds without them")
endif()

file(GLOB QUENDAL_MANUAL_PAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
file(GLOB QUENDAL_MANUAL_PICTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.png)
list(SORT QUENDAL_MANUAL_PAGES)
list(SORT QUENDAL_MANUAL_PICTURES)
set(QUENDAL_MANUAL_SCRIPT ${PROJECT_SOURCE_DIR}/packaging/manual/make-manual.py)
set(QUENDAL_MANUAL_INDEX ${QUENDAL_MANUAL_BUILD_DIR}/index.html)
add_custom_command(
    OUTPUT ${QUENDAL_MANUAL_INDEX}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUENDAL_MANUAL_BUILD_DIR}
    COMMAND ${QUENDAL_MANUAL_PYTHON} ${QUENDAL_MANUAL_SCRIPT} ${QUENDAL_MANUAL_BUILD_DIR}
            ${QUENDAL_PRODUCT_NAME} ${PROJECT_SOURCE_DIR}/README.md ${QUENDAL_MANUAL_PAGES}
            ${QUENDAL_MANUAL_PICTURES}
    DEPENDS ${QUENDAL_MANUAL_SCRIPT} ${PROJECT_SOURCE_DIR}/README.md ${QUENDAL_MANUAL_PAGES}
            ${QUENDAL_MANUAL_PICTURES}
    COMMENT "Making the manual's pages from docs/"
    VERBATIM)
add_custom_target(quendal_manual ALL DEPENDS ${QUENDAL_MANUAL_INDEX})

if(UNIX)
    install(DIRECTORY ${QUENDAL_MANUAL_BUILD_DIR}/
            DESTINATION ${CMAKE_INSTALL_DATADIR}/${QUENDAL_PACKAGE_NAME}/manual)
endif()

