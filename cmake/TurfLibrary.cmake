# Helpers that turn a source folder into a library or a test program.
# Sources are gathered by glob so that adding a file needs no edit here.

# turf_library(<target> DIR <folder> [DEPS <targets...>])
function(turf_library target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# turf_quick_test_code(<target>): in the optimised build, a test program's own code (its assertions,
# fixtures and helpers) is optimised lightly, which cuts its compile time by a third or more; the game's
# libraries it links keep the full optimisation players run.
function(turf_quick_test_code target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O1>)
endfunction()

# turf_test_suite(<name> DIR <folder> [DEPS <targets...>]): one GoogleTest program per folder.
function(turf_test_suite name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} turf_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  turf_quick_test_code(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen\\;TURF_STAGE_DIR=${TURF_STAGE_DIR}")
endfunction()
