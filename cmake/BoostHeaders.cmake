# Boost's header-only parts (the monotone interpolation) as the target quendal_boost_headers.
# A cross build sees the build machine's Boost through a folder holding only a link to it, so
# that none of the build machine's other headers can shadow the target's.
find_path(QUENDAL_BOOST_INCLUDE_DIR boost/math/interpolators/pchip.hpp NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
set(quendal_boost_dir ${QUENDAL_BOOST_INCLUDE_DIR})
if(CMAKE_CROSSCOMPILING)
    set(quendal_boost_dir ${CMAKE_BINARY_DIR}/host-boost)
    file(MAKE_DIRECTORY ${quendal_boost_dir})
    file(CREATE_LINK ${QUENDAL_BOOST_INCLUDE_DIR}/boost ${quendal_boost_dir}/boost SYMBOLIC)
endif()
add_library(quendal_boost_headers INTERFACE)
target_include_directories(quendal_boost_headers SYSTEM INTERFACE ${quendal_boost_dir})
