# Product facts shown in the version block, the converter's --version and the error messages.
set(QUENDAL_PRODUCT_NAME "Quendal Extended Linearization")
set(QUENDAL_COMPANY_NAME "Marrowick")
set(QUENDAL_PRODUCT_VERSION "1.1")
set(QUENDAL_FILE_VERSION "${PROJECT_VERSION}")

set(QUENDAL_SUPPORT_EMAIL "support@marrowick.com" CACHE STRING
    "Support e-mail address named in every error message")
set(QUENDAL_HELP_URL "https://www.marrowick.com/quendal-linearization.html" CACHE STRING
    "Help page opened by the Help button")
# docs/main-window.png and docs/curves-window.png are published under this address, where
# software centres fetch the metainfo's screenshots.
set(QUENDAL_SCREENSHOT_BASE_URL "https://www.marrowick.com/quendal-linearization" CACHE STRING
    "Address under which the screenshots in docs/ are published")
set(QUENDAL_COPYRIGHT_YEARS "2026")

# How the desktop knows the program: the application id names the desktop entry, the metainfo
# and the icon (lower case, as AppStream asks); density files get a MIME type of their own so
# file managers offer the program.
set(QUENDAL_APP_ID "com.marrowick.quendal_linearization")
set(QUENDAL_DENSITY_MIME_TYPE "text/x-quendal-density")
set(QUENDAL_PACKAGE_NAME "quendal-linearization")
# The Debian package's version is QUENDAL_FILE_VERSION-QUENDAL_DEBIAN_REVISION; the revision
# counts packagings of one version. Releases and their dates are listed in CHANGES.
set(QUENDAL_DEBIAN_REVISION "1")
