# Where quendal-convert finds the Qt page writer module (src/qt) that --plot loads: a folder of
# the package's own under the library folder, reached from the program's folder by the same
# relative path in the build tree as where both are installed.
include(GNUInstallDirs)
if(NOT QUENDAL_BUILD_GUI)
    return()
endif()

# The core goes into that module as well as into the programs.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # Position-independent code without the cost of calls that another library could replace:
    # nothing here is meant to be replaced.
    add_compile_options(-fno-semantic-interposition)
endif()

set(QUENDAL_PAGE_WRITER_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/${QUENDAL_PACKAGE_NAME})
file(RELATIVE_PATH QUENDAL_PAGE_WRITER_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR}/${QUENDAL_PACKAGE_NAME}/quendal-page-writer.so)
cmake_path(GET QUENDAL_PAGE_WRITER_FROM_BIN PARENT_PATH from_bin_dir)
cmake_path(ABSOLUTE_PATH from_bin_dir BASE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} NORMALIZE
           OUTPUT_VARIABLE QUENDAL_PAGE_WRITER_BUILD_DIR)
