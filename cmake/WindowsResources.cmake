# Windows builds of the window carry its icon, the version block and a manifest asking for the
# version 6 common controls and the invoking user's rights. Generated everywhere so the
# templates stay checked; QUENDAL_WINDOWS_RC and QUENDAL_MANIFEST name the results.
function(quendal_windows_version_numbers version out)
    string(REPLACE "." ";" parts "${version}")
    list(LENGTH parts count)
    while(count LESS 4)
        list(APPEND parts 0)
        math(EXPR count "${count} + 1")
    endwhile()
    list(JOIN parts "," joined)
    set(${out} "${joined}" PARENT_SCOPE)
endfunction()

quendal_windows_version_numbers("${QUENDAL_FILE_VERSION}" QUENDAL_RC_FILE_VERSION)
quendal_windows_version_numbers("${QUENDAL_PRODUCT_VERSION}" QUENDAL_RC_PRODUCT_VERSION)
set(QUENDAL_EXE_NAME quendal-linearization)
set(QUENDAL_ICON_FILE ${PROJECT_SOURCE_DIR}/packaging/icons/${QUENDAL_APP_ID}.ico)
set(QUENDAL_WINDOWS_DIR ${CMAKE_BINARY_DIR}/generated/windows)
set(QUENDAL_MANIFEST ${QUENDAL_WINDOWS_DIR}/quendal-linearization.exe.manifest)
# MSVC's linker merges a manifest given as a source; other toolchains embed it from the script.
if(MSVC)
    set(QUENDAL_RC_MANIFEST_LINE "")
else()
    set(QUENDAL_RC_MANIFEST_LINE "1 24 \"${QUENDAL_MANIFEST}\"")
endif()
set(QUENDAL_WINDOWS_RC ${QUENDAL_WINDOWS_DIR}/quendal_linearization.rc)
set(QUENDAL_WINDOWS_TEMPLATES ${PROJECT_SOURCE_DIR}/src/app/windows)
configure_file(${QUENDAL_WINDOWS_TEMPLATES}/quendal_linearization.rc.in ${QUENDAL_WINDOWS_RC} @ONLY)
configure_file(${QUENDAL_WINDOWS_TEMPLATES}/quendal_linearization.manifest.in ${QUENDAL_MANIFEST}
               @ONLY)
# The resource compiler reads the manifest and the icon itself, unseen by the build's dependency
# scan: without this a changed manifest would not reach an already built program. Source file
# properties hold per folder, so each folder that compiles the script calls this.
function(quendal_windows_resource_dependencies)
    set_source_files_properties(${QUENDAL_WINDOWS_RC} PROPERTIES
                                OBJECT_DEPENDS "${QUENDAL_MANIFEST};${QUENDAL_ICON_FILE}")
endfunction()
