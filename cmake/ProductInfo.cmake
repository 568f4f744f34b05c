# Product facts shown in the version block, the converter's --version and the error messages.
set(QUENDAL_PRODUCT_NAME "Quendal Extended Linearization")
set(QUENDAL_COMPANY_NAME "Marrowick")
set(QUENDAL_PRODUCT_VERSION "1.1")
set(QUENDAL_FILE_VERSION "${PROJECT_VERSION}")

set(QUENDAL_SUPPORT_EMAIL "support@marrowick.com" CACHE STRING
    "Support e-mail address named in every error message")
set(QUENDAL_HELP_URL "http://www.marrowick.com/quendal-linearization.html" CACHE STRING
    "Help page opened by the Help button")

# How the desktop knows the program: the application id names the desktop entry, the metainfo
# and the icon; density files get a MIME type of their own so file managers offer the program.
set(QUENDAL_APP_ID "com.marrowick.QuendalLinearization")
set(QUENDAL_DENSITY_MIME_TYPE "text/x-quendal-density")
set(QUENDAL_PACKAGE_NAME "quendal-linearization")
set(QUENDAL_RELEASE_DATE "2026-12-14")
