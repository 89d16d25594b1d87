# Helpers shared by every folder's CMakeLists.

# navsuite_test(<name> SOURCES <files...> LIBS <libs...>): a GoogleTest executable run by CTest.
function(navsuite_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Paths as compile definitions: a test finds the programs and the sources however it runs.
  target_compile_definitions(${name} PRIVATE NAVSUITE_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
                                             NAVSUITE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # Each test named after its executable too, so `ctest -R <name>` runs one executable's tests.
  # A data directory the developer's shell names must not stand in for a file a test left out.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 TEST_PREFIX "${name}."
                       PROPERTIES ENVIRONMENT_MODIFICATION "NAVSUITE_DATA=unset:")
endfunction()

# navsuite_fuzzer(<name> SOURCES <files...> LIBS <libs...>): a libFuzzer target, built only
# with NAVSUITE_FUZZ, into build-fuzz/fuzz/. Its name ends in _fuzzer: scripts/fuzz.sh runs
# those.
function(navsuite_fuzzer name)
  if(NOT name MATCHES "_fuzzer$")
    message(FATAL_ERROR "fuzz target ${name}: the name must end in _fuzzer")
  endif()
  if(NOT NAVSUITE_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(fuzz-targets ${name})
endfunction()

# navsuite_bench(<name> SOURCES <files...> LIBS <libs...>): a Google Benchmark program in build/bench.
function(navsuite_bench name)
  if(NOT NAVSUITE_BENCH)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE NAVSUITE_BIN="${CMAKE_BINARY_DIR}/bin"
                                             NAVSUITE_NATIONAL_DIR="${NAVSUITE_NATIONAL_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

include(ScreenImages)

# navsuite_embed_file(<out_var> SYMBOL <name> INPUT <file> [NAMESPACE <ns>] [GUNZIP]
#                     COMMENT <text>): a generated source, named in out_var, that compiles the
# file's bytes in as `const char SYMBOL[]` of NAMESPACE (default platform::graphics); with
# GUNZIP the bytes are the file's gunzipped.
function(navsuite_embed_file out_var)
  cmake_parse_arguments(E "GUNZIP" "SYMBOL;INPUT;NAMESPACE;COMMENT" "" ${ARGN})
  if(NOT E_NAMESPACE)
    set(E_NAMESPACE platform::graphics)
  endif()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${E_SYMBOL}_data.cpp)
  set(gunzip "")
  if(E_GUNZIP)
    find_program(GZIP_PROGRAM gzip REQUIRED)
    set(gunzip -DGUNZIP=${GZIP_PROGRAM})
  endif()
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${E_INPUT} -DOUTPUT=${source} ${gunzip}
            -DSYMBOL=${E_SYMBOL} -DNAMESPACE=${E_NAMESPACE}
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
    DEPENDS ${E_INPUT} ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
    COMMENT "${E_COMMENT}"
    VERBATIM)
  set(${out_var} ${source} PARENT_SCOPE)
endfunction()
