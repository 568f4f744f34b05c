# The Debian package's programs are built with the compiler and linker flags Debian builds its own
# packages with (dpkg-buildflags, all hardening on: stack protector, fortified functions, full
# RELRO with immediate binding), as debhelper would pass them. The package preset turns it on.
option(QUENDAL_DEBIAN_BUILD_FLAGS "Build with dpkg-buildflags' hardened flags, as Debian packages are" OFF)
if(NOT QUENDAL_DEBIAN_BUILD_FLAGS)
    return()
endif()

find_program(QUENDAL_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${QUENDAL_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}  # the source paths it maps away
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(debian_${kind} UNIX_COMMAND "${flags}")
endforeach()
# The build type keeps its own optimisation level and debug information.
list(FILTER debian_CXXFLAGS EXCLUDE REGEX "^-(O[0-9s]?|g)$")
add_compile_options(${debian_CPPFLAGS} ${debian_CXXFLAGS})
add_link_options(${debian_LDFLAGS})
message(STATUS "Debian build flags: ${debian_CPPFLAGS} ${debian_CXXFLAGS} ${debian_LDFLAGS}")
