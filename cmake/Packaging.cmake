# The Debian package: `cpack -G DEB` in a build folder (scripts/test-package.sh builds, installs
# and tries it). Library dependencies are found by dpkg-shlibdeps from the installed programs, so
# a newly linked library needs no edit here.
set(CPACK_PACKAGE_NAME "${QUENDAL_PACKAGE_NAME}")
set(CPACK_PACKAGE_VENDOR "${QUENDAL_COMPANY_NAME}")
set(CPACK_PACKAGE_VERSION "${QUENDAL_FILE_VERSION}")
# The synopsis stays under 80 characters and the description's lines under 80 too, as Debian
# asks; CPack keeps the line breaks and marks the empty line between paragraphs.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "turn densitometer readings into Quendal calibration curves")
set(CPACK_PACKAGE_DESCRIPTION
    "${QUENDAL_PRODUCT_NAME} turns densitometer readings of printed black,
cyan, magenta and yellow ink ramps (density files, *.den.txt) into a
Quendal calibration curves file for the RIP.

It also makes the target chart to print and measure: the ink ramps at
the curves file's steps, laid out for the lab's instrument.

The package holds the desktop program quendal-linearization and the
command-line converter quendal-convert.")
set(CPACK_PACKAGE_CONTACT "${QUENDAL_COMPANY_NAME} <${QUENDAL_SUPPORT_EMAIL}>")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# VERSION-REVISION, so that the changelog is changelog.Debian.gz as in any non-native package.
set(CPACK_DEBIAN_PACKAGE_RELEASE "${QUENDAL_DEBIAN_REVISION}")
# md5sums and the other control files with the permissions dpkg-deb itself would give them.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUENDAL_HELP_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# DejaVu Sans labels the target chart: the chart writer names its file.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Tahoma, the face the window is designed in; without it the desktop's sans font stands in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine")

set(CPACK_GENERATOR DEB)
include(CPack)
