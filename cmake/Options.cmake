# Compiler checks and the flags that every target shares.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR
    "Palvoria needs Clang 19 or newer, but found ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}.\n"
    "GCC 12 frees temporaries twice inside co_await, and older Clangs cannot compile the standard ranges.\n"
    "Run ./play to install the right compiler.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

add_compile_options(
  -Wall -Wextra -Wshadow -Werror
  -Wno-missing-field-initializers # designated initialisers leave the rest at their defaults on purpose
  -Wno-deprecated-declarations    # libstdc++ 12 sets it off from inside every stable sort
  -ffp-contract=off               # rule arithmetic must round the same on every machine
  "SHELL:-Xclang -fno-pch-timestamp")

option(PALVORIA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(PALVORIA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(PALVORIA_MOLD mold)
if(PALVORIA_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(PALVORIA_CCACHE ccache)
if(PALVORIA_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${PALVORIA_CCACHE}")
endif()
