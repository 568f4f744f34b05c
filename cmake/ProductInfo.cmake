# Product facts shown in the version block, the converter's --version and the error messages.
set(QUENDAL_PRODUCT_NAME "Quendal Extended Linearization")
set(QUENDAL_COMPANY_NAME "Marrowick")
set(QUENDAL_PRODUCT_VERSION "1.1")
set(QUENDAL_FILE_VERSION "${PROJECT_VERSION}")

set(QUENDAL_SUPPORT_EMAIL "support@marrowick.com" CACHE STRING
    "Support e-mail address named in every error message")
set(QUENDAL_HELP_URL "http://www.marrowick.com/quendal-linearization.html" CACHE STRING
    "Help page opened by the Help button")
