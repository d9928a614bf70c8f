# The standard headers that nearly every file needs, compiled once a target.
set(PALVORIA_STANDARD_HEADERS
  <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <numeric> <optional>
  <ranges> <set> <source_location> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
  <fmt/format.h>)

# Collects the sources below the given folders of the current directory.
function(palvoria_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library that sees only its own folder of src/, so that it cannot include anything of the game.
function(palvoria_base_library folder)
  set(view "${PROJECT_BINARY_DIR}/include/${folder}")
  file(MAKE_DIRECTORY "${view}")
  file(RELATIVE_PATH target "${view}" "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  file(CREATE_LINK "${target}" "${view}/${folder}" SYMBOLIC)

  palvoria_sources(sources ${folder})
  add_library(${folder} STATIC ${sources})
  target_include_directories(${folder} PRIVATE "${view}" INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_precompile_headers(${folder} PRIVATE ${PALVORIA_STANDARD_HEADERS})
  target_link_libraries(${folder} PUBLIC fmt::fmt Threads::Threads)
  # Their inner loops stay fast even while the game is built for debugging.
  target_compile_options(${folder} PRIVATE $<$<CONFIG:Debug>:-O1>)
endfunction()

# A libFuzzer program, fuzz-<name>, and a test that runs it briefly. SOURCES are its entry point and the code under
# test, which is compiled anew with coverage and sanitizers; all else comes from the game. SEEDS is a folder of inputs.
function(palvoria_fuzzer name)
  cmake_parse_arguments(PARSE_ARGV 1 FUZZ "" "SEEDS" "SOURCES")
  set(instruments -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
  add_executable(fuzz-${name} ${FUZZ_SOURCES})
  target_compile_options(fuzz-${name} PRIVATE ${instruments} -O1)
  target_link_options(fuzz-${name} PRIVATE ${instruments})
  target_link_libraries(fuzz-${name} PRIVATE game)

  set(corpus "${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus")
  file(MAKE_DIRECTORY "${corpus}")
  add_test(NAME Fuzz.${name}
           COMMAND fuzz-${name} -max_total_time=10 -timeout=10 -malloc_limit_mb=128 "${corpus}" "${FUZZ_SEEDS}")
endfunction()
