# One place for the warning flags every target of ours uses.
add_library(quendal_warnings INTERFACE)
target_compile_options(quendal_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    $<$<BOOL:${QUENDAL_WARNINGS_AS_ERRORS}>:-Werror>)
