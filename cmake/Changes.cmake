# Reads CHANGES, the one list of releases, into the Debian changelog and the metainfo's releases.
# The format is described at the top of CHANGES itself.

# Days from 1970-01-01 to the date YEAR-MONTH-DAY (the proleptic Gregorian calendar), by the
# usual days-from-civil count over 400-year eras.
function(quendal_days_since_epoch year month day out)
    # The year counted from March, so that the leap day ends it.
    if(month GREATER 2)
        set(y ${year})
        math(EXPR doy "(153 * (${month} - 3) + 2) / 5 + ${day} - 1")
    else()
        math(EXPR y "${year} - 1")
        math(EXPR doy "(153 * (${month} + 9) + 2) / 5 + ${day} - 1")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR yoe "${y} - ${era} * 400")
    math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
    math(EXPR days "${era} * 146097 + ${doe} - 719468")
    set(${out} ${days} PARENT_SCOPE)
endfunction()

# The numbers of an ISO date "YYYY-MM-DD", without leading zeros.
function(quendal_date_parts iso_date year_out month_out day_out)
    string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-0?([0-9]+)-0?([0-9]+)$" _ "${iso_date}")
    set(${year_out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(${month_out} ${CMAKE_MATCH_2} PARENT_SCOPE)
    set(${day_out} ${CMAKE_MATCH_3} PARENT_SCOPE)
endfunction()

# The date as a Debian changelog writes it (RFC 5322), at noon UTC: "Mon, 14 Dec 2026 12:00:00
# +0000".
function(quendal_changelog_date iso_date out)
    string(SUBSTRING "${iso_date}" 8 2 day_text)
    quendal_date_parts("${iso_date}" year month day)
    quendal_days_since_epoch(${year} ${month} ${day} days)
    math(EXPR weekday "(${days} + 4) % 7")  # 1970-01-01 was a Thursday
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)
    set(${out} "${weekday_name}, ${day_text} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

function(quendal_xml_escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Reads `changes_file` and sets, in the caller's scope:
#   QUENDAL_RELEASE_VERSION, QUENDAL_RELEASE_DATE  the newest release
#   QUENDAL_RELEASE_EPOCH      its date as seconds since 1970 (SOURCE_DATE_EPOCH for generated pages)
#   QUENDAL_DEBIAN_CHANGELOG   the Debian changelog, a version VERSION-`debian_revision` per release
#   QUENDAL_METAINFO_RELEASES  the <release> elements of the metainfo
# A line that fits no part of the format stops the configuration with its line number.
function(quendal_read_changes changes_file package debian_revision maintainer)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changes_file})
    file(READ ${changes_file} text)
    # CMake lists split at semicolons and keep what square brackets enclose together.
    foreach(character ";" "[" "]" "\\")
        string(FIND "${text}" "${character}" at)
        if(at GREATER_EQUAL 0)
            message(FATAL_ERROR "${changes_file}: no semicolons, square brackets or backslashes")
        endif()
    endforeach()
    string(REPLACE "\n" ";" lines "${text}")

    set(debian "")
    set(releases "")
    set(version "")
    set(item "")  # the item being read, its lines joined by spaces, for the metainfo
    set(number 0)
    # A blank line ends every list; the empty last element closes the last release.
    list(APPEND lines "")
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "^(- |  )(.*)$" AND version)
            set(part "${CMAKE_MATCH_2}")
            if(CMAKE_MATCH_1 STREQUAL "- ")
                if(item)
                    quendal_xml_escape("${item}" escaped)
                    string(APPEND releases "          <li>${escaped}</li>\n")
                endif()
                set(item "${part}")
                string(APPEND debian "  * ${part}\n")
            elseif(item)
                string(APPEND item " ${part}")
                string(APPEND debian "    ${part}\n")
            else()
                message(FATAL_ERROR "${changes_file}:${number}: a continued line without an item")
            endif()
            continue()
        endif()
        # Anything else ends the release being read.
        if(version AND item)
            quendal_xml_escape("${item}" escaped)
            string(APPEND releases "          <li>${escaped}</li>\n"
                   "        </ul>\n      </description>\n    </release>\n")
            quendal_changelog_date(${date} stamp)
            string(APPEND debian "\n -- ${maintainer}  ${stamp}\n")
            set(item "")
        elseif(version)
            message(FATAL_ERROR "${changes_file}:${number}: release ${version} lists no changes")
        endif()
        if(line MATCHES "^([0-9][0-9.]*[0-9]) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
            set(version ${CMAKE_MATCH_1})
            set(date ${CMAKE_MATCH_2})
            if(NOT QUENDAL_RELEASE_VERSION)
                set(QUENDAL_RELEASE_VERSION ${version})
                set(QUENDAL_RELEASE_DATE ${date})
            endif()
            if(debian)
                string(APPEND debian "\n")
            endif()
            string(APPEND debian
                   "${package} (${version}-${debian_revision}) unstable; urgency=medium\n\n")
            string(APPEND releases "    <release version=\"${version}\" date=\"${date}\">\n"
                   "      <description>\n        <ul>\n")
        elseif(line STREQUAL "")
            set(version "")
        elseif(version OR QUENDAL_RELEASE_VERSION)
            message(FATAL_ERROR "${changes_file}:${number}: neither a release nor a change: ${line}")
        endif()
    endforeach()
    if(NOT QUENDAL_RELEASE_VERSION)
        message(FATAL_ERROR "${changes_file}: no release")
    endif()

    quendal_date_parts(${QUENDAL_RELEASE_DATE} year month day)
    quendal_days_since_epoch(${year} ${month} ${day} days)
    math(EXPR epoch "${days} * 86400 + 43200")
    set(QUENDAL_RELEASE_VERSION ${QUENDAL_RELEASE_VERSION} PARENT_SCOPE)
    set(QUENDAL_RELEASE_DATE ${QUENDAL_RELEASE_DATE} PARENT_SCOPE)
    set(QUENDAL_RELEASE_EPOCH ${epoch} PARENT_SCOPE)
    set(QUENDAL_DEBIAN_CHANGELOG "${debian}" PARENT_SCOPE)
    set(QUENDAL_METAINFO_RELEASES "${releases}" PARENT_SCOPE)
endfunction()
