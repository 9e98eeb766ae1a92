# Lists the test suites of a GoogleTest executable and writes one CTest entry per suite, named
# after it and running all of its tests in one process (run after each build of the executable).
#   cmake -D EXE=<executable> -D OUT=<file> -D LABEL=<label> -D WORKDIR=<folder>
#         -D TIMEOUT=<seconds> [-D COST=<number>] -P discover_suites.cmake
execute_process(
  COMMAND "${EXE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE status
  TIMEOUT 60)
if(NOT status EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${status}):\n${errors}")
endif()

# A suite's line starts at the margin and ends its name with a dot ("Stages/CareerDriverTest.",
# perhaps followed by "  # TypeParam = ..."); its tests' lines are indented.
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(entries "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND entries
           "add_test([==[${suite}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
           "set_tests_properties([==[${suite}]==] PROPERTIES LABELS [==[${LABEL}]==] "
           "WORKING_DIRECTORY [==[${WORKDIR}]==] TIMEOUT ${TIMEOUT}")
    if(DEFINED COST)
      string(APPEND entries " COST ${COST}")
    endif()
    string(APPEND entries ")\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${EXE} lists no test suites")
endif()
file(WRITE "${OUT}" "${entries}")
