# Checks cmake/Changes.cmake: dates as a Debian changelog writes them, a two-release CHANGES read
# into the changelog and the metainfo's releases, and the lines it must refuse.
# cmake -DCHANGES_MODULE=cmake/Changes.cmake -DWORK_DIR=DIR -P check-changes.cmake
# (with -DREAD=FILE it only reads FILE, for the refusals, which end the process.)
cmake_minimum_required(VERSION 3.25)
include(${CHANGES_MODULE})
set(maintainer "Maker <m@example.com>")
if(READ)
    quendal_read_changes(${READ} pkg 2 "${maintainer}")
    return()
endif()

function(expect what expected got)
    if(NOT expected STREQUAL got)
        message(SEND_ERROR "${what}:\nexpected: [${expected}]\ngot:      [${got}]")
    endif()
endfunction()

# Weekdays as `date -R` gives them.
foreach(case "1970-01-01|Thu, 01 Jan 1970" "1999-12-31|Fri, 31 Dec 1999"
             "2000-02-29|Tue, 29 Feb 2000" "2024-03-01|Fri, 01 Mar 2024"
             "2026-08-09|Sun, 09 Aug 2026" "2026-12-14|Mon, 14 Dec 2026")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 date)
    list(GET case 1 expected)
    quendal_changelog_date(${date} got)
    expect("date ${date}" "${expected} 12:00:00 +0000" "${got}")
endforeach()

file(WRITE ${WORK_DIR}/CHANGES "Preamble, ignored.

2.0 (2027-01-05)
- New <things> & more
  on two lines.
- Another.

1.0 (2026-12-14)
- First.
")
quendal_read_changes(${WORK_DIR}/CHANGES pkg 2 "${maintainer}")
expect("newest version" "2.0" "${QUENDAL_RELEASE_VERSION}")
expect("newest date" "2027-01-05" "${QUENDAL_RELEASE_DATE}")
expect("newest date in seconds" "1799150400" "${QUENDAL_RELEASE_EPOCH}")
expect("Debian changelog" "pkg (2.0-2) unstable; urgency=medium

  * New <things> & more
    on two lines.
  * Another.

 -- ${maintainer}  Tue, 05 Jan 2027 12:00:00 +0000

pkg (1.0-2) unstable; urgency=medium

  * First.

 -- ${maintainer}  Mon, 14 Dec 2026 12:00:00 +0000
" "${QUENDAL_DEBIAN_CHANGELOG}")
expect("metainfo releases" "    <release version=\"2.0\" date=\"2027-01-05\">
      <description>
        <ul>
          <li>New &lt;things&gt; &amp; more on two lines.</li>
          <li>Another.</li>
        </ul>
      </description>
    </release>
    <release version=\"1.0\" date=\"2026-12-14\">
      <description>
        <ul>
          <li>First.</li>
        </ul>
      </description>
    </release>
" "${QUENDAL_METAINFO_RELEASES}")

# Each refused text, and a part of the message that says why.
foreach(case "1.0 (2026-12-14)\n- A\\; B\n|no semicolons"
             "1.0 (2026-12-14)\n\n- A\n|release 1.0 lists no changes"
             "1.0 (2026-12-14)\n- A\nstray\n|CHANGES:3: neither a release nor a change"
             "1.0 (2026-12-14)\n  continued\n|a continued line without an item"
             "nothing but a preamble\n|no release")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 text)
    list(GET case 1 expected)
    file(WRITE ${WORK_DIR}/CHANGES "${text}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGES_MODULE=${CHANGES_MODULE}
                            -DREAD=${WORK_DIR}/CHANGES -P ${CMAKE_CURRENT_LIST_FILE}
                    RESULT_VARIABLE status ERROR_VARIABLE error)
    string(REGEX REPLACE "[ \n]+" " " error "${error}")  # CMake wraps long messages
    string(FIND "${error}" "${expected}" at)
    if(status EQUAL 0 OR at LESS 0)
        message(SEND_ERROR "not refused with \"${expected}\": [${text}]\n${error}")
    endif()
endforeach()
