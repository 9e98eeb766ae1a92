# The time-out of every CTest entry is a setting of the build (-D QUILLOMAR_TEST_TIMEOUT=<seconds>
# when configuring): a scratch build tree configured with SECONDS lists every entry with that
# time-out, those listed from the test executables too. The scratch tree is configured, not
# built: the test executables of the tree BUILD (in its folder TESTS, named in EXECUTABLES, those
# built there) are linked into it where it would build them, and CTest lists their entries
# from them as it does in a tree that built them. An executable whose entries the scratch tree
# cannot list so (entries written by a build step) fails the check. The scratch tree is
# removed afterwards.
#   cmake -D CTEST=<ctest> -D SOURCE=<project> -D GENERATOR=<generator> -D WORK=<scratch folder>
#         -D SECONDS=<n> -D BUILD=<build tree> -D TESTS=<its tests folder>
#         -D EXECUTABLES=<name>,<name>... -P check_timeout_setting.cmake
file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${WORK}/build" -G "${GENERATOR}"
          "-DQUILLOMAR_TEST_TIMEOUT=${SECONDS}"
  OUTPUT_QUIET
  ERROR_VARIABLE errors
  RESULT_VARIABLE status
  TIMEOUT 300)
if(status EQUAL 0)
  file(RELATIVE_PATH folder "${BUILD}" "${TESTS}")
  string(REPLACE "," ";" names "${EXECUTABLES}")
  set(linked "")
  foreach(name IN LISTS names)
    if(EXISTS "${TESTS}/${name}")
      file(CREATE_LINK "${TESTS}/${name}" "${WORK}/build/${folder}/${name}" SYMBOLIC)
      list(APPEND linked "${name}")
    endif()
  endforeach()
  list(JOIN linked "," linked)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -D "CTEST=${CTEST}" -D "BUILD=${WORK}/build" -D "WORK=${WORK}/list"
            -D "EXPECT=${SECONDS}" -D "LISTED=${linked}"
            -P "${CMAKE_CURRENT_LIST_DIR}/check_timeouts.cmake"
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 300)
  message("${output}${errors}")
else()
  message("configuring ${SOURCE} with -DQUILLOMAR_TEST_TIMEOUT=${SECONDS} failed:\n${errors}")
endif()
file(REMOVE_RECURSE "${WORK}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the time-out set when configuring is not every entry's (${status})")
endif()
