# The time-out of every CTest entry is a setting of the build (-D QUILLOMAR_TEST_TIMEOUT=<seconds>
# when configuring): a scratch build tree configured with SECONDS lists every entry with that
# time-out. The tree is configured, not built, and removed afterwards.
#   cmake -D CTEST=<ctest> -D SOURCE=<project> -D GENERATOR=<generator> -D WORK=<scratch folder>
#         -D SECONDS=<n> -P check_timeout_setting.cmake
file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${WORK}/build" -G "${GENERATOR}"
          "-DQUILLOMAR_TEST_TIMEOUT=${SECONDS}"
  OUTPUT_QUIET
  ERROR_VARIABLE errors
  RESULT_VARIABLE status
  TIMEOUT 300)
if(status EQUAL 0)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -D "CTEST=${CTEST}" -D "BUILD=${WORK}/build" -D "WORK=${WORK}/list"
            -D "EXPECT=${SECONDS}" -P "${CMAKE_CURRENT_LIST_DIR}/check_timeouts.cmake"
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
