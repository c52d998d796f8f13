# libFuzzer targets. They are built only in the clang fuzz build (build-fuzz/, made by scripts/test with
# -DORVANE_FUZZ=ON), where every library is instrumented for the fuzzer too; the test build runs each
# for a minute as a ctest when scripts/test passes build-fuzz/ in ORVANE_FUZZ_BUILD.
option(ORVANE_FUZZ "Build the libFuzzer targets (clang only)" OFF)
set(ORVANE_FUZZ_BUILD "" CACHE PATH "The fuzz build whose targets the tests run")
if(ORVANE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()

# orvane_fuzz_target(<target> TEST <ctest name> [SOURCES ...] [LIBS ...] [SEEDS folder] [SECONDS s])
# A fuzz target from the sources it names (or the libraries it links), started from the seeds in the
# folder beside it (seeds/ unless named).
function(orvane_fuzz_target target)
  cmake_parse_arguments(ARG "" "TEST;SECONDS;SEEDS" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SECONDS)
    set(ARG_SECONDS 60)
  endif()
  if(NOT ARG_SEEDS)
    set(ARG_SEEDS seeds)
  endif()
  if(ORVANE_FUZZ)
    add_executable(${target} ${ARG_SOURCES})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${target} PRIVATE Qt5::Core ${ARG_LIBS})
  elseif(ORVANE_FUZZ_BUILD)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    add_test(NAME ${ARG_TEST}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/lan/fuzz/run-fuzz.sh ${ORVANE_FUZZ_BUILD}/${folder}/${target}
                     ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SEEDS} ${CMAKE_CURRENT_BINARY_DIR}/${target}-work
                     ${ARG_SECONDS})
    set_tests_properties(${ARG_TEST} PROPERTIES TIMEOUT 240 ENVIRONMENT "QT_QPA_PLATFORM=minimal")
  endif()
endfunction()
