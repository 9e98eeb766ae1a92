# Every CTest entry of a build tree has a time-out (TIMEOUT), so that a test that hangs is ended
# by CTest under its own name. Fails naming every entry without one, and with EXPECT every entry
# whose time-out is another number of seconds. The entries listed from the test executables (the
# suites of each, the gui tests) are checked with the others. With LISTED, fails as well when
# one of the executables it names is taken for not built, its entries not listed.
#   cmake -D CTEST=<ctest> -D BUILD=<build folder> -D WORK=<scratch folder> [-D EXPECT=<seconds>]
#         [-D LISTED=<name>,<name>...] -P check_timeouts.cmake
cmake_minimum_required(VERSION 3.22)
# CTest reads the build tree from the scratch folder, through a test file that names the tree:
# listing the entries rewrites Testing/Temporary/LastTest.log where CTest runs, and the build
# tree's log belongs to the run this check is part of. The folder is removed afterwards.
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/CTestTestfile.cmake" "subdirs([==[${BUILD}]==])\n")
execute_process(
  COMMAND "${CTEST}" --show-only=json-v1
  WORKING_DIRECTORY "${WORK}"
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE status
  TIMEOUT 120)
file(REMOVE_RECURSE "${WORK}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest --show-only=json-v1 failed (${status}):\n${errors}")
endif()

string(JSON tests GET "${listing}" tests)
string(JSON count LENGTH "${tests}")
if(count EQUAL 0)
  message(FATAL_ERROR "ctest lists no entries in ${BUILD}")
endif()
string(REPLACE "," ";" listed "${LISTED}")
set(unbounded "")
set(otherwise "")
set(unlisted "")
set(checked 0)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON test GET "${tests}" ${i})
  string(JSON name GET "${test}" name)
  # What CTest lists for a test executable not built (a tree that built only some of them,
  # as the sanitizer run's) runs nothing, and GoogleTest's module gives it no properties.
  if(name MATCHES "^(.*)_NOT_BUILT$")
    if(CMAKE_MATCH_1 IN_LIST listed)
      string(APPEND unlisted "  ${CMAKE_MATCH_1}\n")
    endif()
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  set(bounded FALSE)
  string(JSON properties ERROR_VARIABLE missing GET "${test}" properties)
  if(NOT missing)
    string(JSON n LENGTH "${properties}")
    if(n GREATER 0)
      math(EXPR n "${n} - 1")
      foreach(j RANGE ${n})
        string(JSON property GET "${properties}" ${j} name)
        if(property STREQUAL "TIMEOUT")
          set(bounded TRUE)
          # CTest lists the seconds as a real number ("900.0").
          string(JSON seconds GET "${properties}" ${j} value)
          string(REGEX REPLACE "\\.0*$" "" seconds "${seconds}")
          if(DEFINED EXPECT AND NOT seconds STREQUAL EXPECT)
            string(APPEND otherwise "  ${name}: ${seconds} s\n")
          endif()
        endif()
      endforeach()
    endif()
  endif()
  if(NOT bounded)
    string(APPEND unbounded "  ${name}\n")
  endif()
endforeach()
if(unlisted)
  message(FATAL_ERROR "Test executables built but taken for not built, their entries unseen "
                      "(a build step writes them?):\n${unlisted}")
endif()
if(unbounded)
  message(FATAL_ERROR "CTest entries without a time-out (TIMEOUT):\n${unbounded}")
endif()
if(otherwise)
  message(FATAL_ERROR "CTest entries whose time-out is not ${EXPECT} s:\n${otherwise}")
endif()
message(STATUS "Each of the ${checked} CTest entries has a time-out.")
