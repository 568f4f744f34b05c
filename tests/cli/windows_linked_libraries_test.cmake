# The Windows programs are linked statically, so what ldd checks on Linux is read here from the
# symbols linked into each: PROGRAM holds the import's own CGATS reader (the import is part of the
# core) and none of Little CMS, libtiff, libharu or FreeType; the chart's libraries only the chart
# writer DLL holds, loaded to make a chart or to write the window's page as PDF. The DLL exports
# its two entry points alone.
#   cmake -DNM=x86_64-w64-mingw32-nm -DOBJDUMP=x86_64-w64-mingw32-objdump -DPROGRAM=quendal-convert.exe
#         -DMODULE=quendal-chart-writer.dll -P windows_linked_libraries_test.cmake
execute_process(COMMAND ${NM} ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} ${PROGRAM} failed (${status})")
endif()
# Against a check that passes because the listing was not understood.
if(NOT symbols MATCHES " T _ZN7quendal10CgatsTable4load")
    message(FATAL_ERROR "${PROGRAM} holds no CGATS reader, or its symbols were not read")
endif()
string(REGEX MATCHALL " T (cms[A-Z][A-Za-z0-9]*|TIFF[A-Za-z]*|HPDF_[A-Za-z_]*|FT_[A-Za-z_]*)\n" chart
       "${symbols}")
if(chart)
    list(LENGTH chart count)
    list(GET chart 0 first)
    string(STRIP "${first}" first)
    message(FATAL_ERROR "${PROGRAM} links ${count} functions of Little CMS or the chart's libraries, "
                        "${first} first")
endif()

execute_process(COMMAND ${OBJDUMP} -p ${MODULE} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${MODULE} failed (${status})")
endif()
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n(\t[^\n]*\n)*" exports "${headers}")
string(REGEX MATCHALL "\\[ *[0-9]+\\] [A-Za-z_][A-Za-z0-9_]*" names "${exports}")
list(TRANSFORM names REPLACE "^\\[ *[0-9]+\\] " "")
list(SORT names)
if(NOT names STREQUAL "quendal_make_chart_file_writer;quendal_make_page_pdf_writer")
    message(FATAL_ERROR "${MODULE} exports '${names}', not quendal_make_chart_file_writer and "
                        "quendal_make_page_pdf_writer alone")
endif()
