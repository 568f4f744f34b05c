# Writes the bash completion of quendal-convert from its template and the options the built
# converter's --help lists, so that a new option is completed without an edit here.
# cmake -DCONVERTER=PROGRAM -DTEMPLATE=quendal-convert.bash.in -DOUTPUT=FILE -P make-completion.cmake
#
# CLI11 lists each option as "  -o,--output PATH ...": the names, and one space then the value's
# name when it takes a value. DIR values complete folders, PATH, FILE, TEXT, CHART and EARLIER
# values files, a value spelled as its choices (T|E) those choices, and other values (numbers)
# nothing.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CONVERTER} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CONVERTER} --help failed: ${status}")
endif()
string(REPLACE ";" "," help "${help}")
string(REPLACE "\n" ";" lines "${help}")

set(options "")
set(folder_options "")
set(file_options "")
set(other_value_options "")
set(CHOICE_CASES "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^  (-[-A-Za-z0-9,]+)( ([A-Z][A-Z0-9_]*|[^ |]+(\\|[^ |]+)+)(:[^ ]*)?( |$))?")
        continue()
    endif()
    string(REPLACE "," ";" names "${CMAKE_MATCH_1}")
    set(value "${CMAKE_MATCH_3}")
    list(APPEND options ${names})
    if(value STREQUAL "DIR")
        list(APPEND folder_options ${names})
    elseif(value MATCHES "^(PATH|FILE|TEXT|CHART|EARLIER)$")
        list(APPEND file_options ${names})
    elseif(value MATCHES "[|]")
        string(REPLACE "|" " " choices "${value}")
        list(JOIN names "|" pattern)
        string(APPEND CHOICE_CASES "        ${pattern})\n"
               "            COMPREPLY=($(compgen -W '${choices}' -- \"$cur\"))\n"
               "            return\n            ;;\n")
    elseif(NOT value STREQUAL "")  # not if(value): a value named N reads as false
        list(APPEND other_value_options ${names})
    endif()
endforeach()
if(NOT "--help" IN_LIST options OR NOT file_options)
    message(FATAL_ERROR "${CONVERTER} --help lists no options as expected:\n${help}")
endif()

# One case clause per kind of value: the option names, then what the clause does; each option
# with choices has its own.
set(VALUE_CASES "${CHOICE_CASES}")
foreach(kind folder file other_value)
    if(NOT ${kind}_options)
        continue()
    endif()
    list(JOIN ${kind}_options "|" pattern)
    if(kind STREQUAL "folder")
        set(action "_filedir -d")
    elseif(kind STREQUAL "file")
        set(action "_filedir")
    else()
        set(action ":")
    endif()
    string(APPEND VALUE_CASES "        ${pattern})\n            ${action}\n            return\n            ;;\n")
endforeach()
list(JOIN options " " OPTIONS)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
