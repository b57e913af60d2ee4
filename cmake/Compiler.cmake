# GCC 12 destroys a lambda's captures twice when the lambda is a temporary in a co_await.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Pomble League needs Clang 19 or newer. Configure with: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(
  -Wall -Wextra -Werror -Wno-missing-field-initializers
  -Wno-deprecated-declarations  # Clang 19 warns inside the std::stable_sort of libstdc++ 12.
  -ffp-contract=off  # A battle must play out alike in every build.
  "SHELL:-Xclang -fno-pch-timestamp")  # Lets ccache keep files that use a precompiled header.
add_link_options(-fuse-ld=mold)

if(POMBLE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
