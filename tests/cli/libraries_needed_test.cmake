# The converter's program loads no toolkit: a plain conversion should start as lightly as cp, and
# --plot loads the Qt page writer module by itself, --make-chart the chart writer module. Reads
# every library the dynamic loader would map for PROGRAM (ldd), directly or through another, and
# fails on any whose name FORBIDDEN matches (by default every toolkit's; the window passes the
# chart writers' alone, which it too loads only to make a chart).
#   cmake -DLDD=/usr/bin/ldd -DPROGRAM=build/bin/quendal-convert [-DFORBIDDEN=tiff|hpdf]
#         -P libraries_needed_test.cmake
execute_process(COMMAND ${LDD} ${PROGRAM} OUTPUT_VARIABLE mapped RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ldd ${PROGRAM} failed (${status}):\n${mapped}")
endif()
# Against a check that passes because the listing was not understood.
if(NOT mapped MATCHES "libc\\.so")
    message(FATAL_ERROR "ldd names no C library for ${PROGRAM}:\n${mapped}")
endif()
if(NOT FORBIDDEN)
    set(FORBIDDEN "Qt[0-9A-Za-z]*|icu[a-z0-9]*|GL[A-Za-z]*|EGL|X11|xcb|fontconfig|freetype|tiff|hpdf")
endif()
string(REGEX MATCHALL "lib(${FORBIDDEN})\\.so[.0-9]*" toolkit "${mapped}")
list(REMOVE_DUPLICATES toolkit)
if(toolkit)
    list(JOIN toolkit ", " toolkit)
    message(FATAL_ERROR "${PROGRAM} maps toolkit libraries at start: ${toolkit}")
endif()
