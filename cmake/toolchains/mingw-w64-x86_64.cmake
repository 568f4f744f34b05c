# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64) and runs the
# test programs under Wine. The posix thread flavour of the compiler has std::thread and friends.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUENDAL_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUENDAL_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUENDAL_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${QUENDAL_MINGW_PREFIX}-windres)

# The libraries scripts/setup-windows-libs.sh cross-builds (libtiff, FreeType, libharu, zlib) live
# in a prefix of their own, searched beside the compiler's; kept for try_compile too.
set(QUENDAL_WINDOWS_DEPS_PREFIX "" CACHE PATH "Prefix holding the cross-built Windows libraries")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUENDAL_WINDOWS_DEPS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${QUENDAL_MINGW_PREFIX} ${QUENDAL_WINDOWS_DEPS_PREFIX})
# pkg-config reads only the target's .pc files, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} "${QUENDAL_WINDOWS_DEPS_PREFIX}/lib/pkgconfig:/usr/${QUENDAL_MINGW_PREFIX}/lib/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained .exe each: no mingw runtime DLLs to find under Wine or on a user's machine.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Quiet Wine with a private prefix inside the build folder; scripts/test-windows.sh prepares it.
# scripts/wine-run.sh starts Wine without address randomization and names the exit status of a
# program that fails.
find_program(QUENDAL_WINE NAMES wine wine64)
get_filename_component(QUENDAL_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-run.sh ABSOLUTE)
if(QUENDAL_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_COMMAND} -E env WINEDEBUG=-all WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix
        ${QUENDAL_WINE_RUN} ${QUENDAL_WINE})
endif()
