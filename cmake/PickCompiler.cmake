# Chooses Clang 19 unless the caller has named a compiler. Must run before project().
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
  find_program(PALVORIA_CLANG NAMES clang++-19 clang++)
  if(PALVORIA_CLANG)
    set(CMAKE_CXX_COMPILER "${PALVORIA_CLANG}")
  endif()
endif()

if(NOT DEFINED CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type")
endif()
