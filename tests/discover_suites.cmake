# Lists the test suites of a GoogleTest executable and writes one CTest entry per suite, named
# after it and running all of its tests in one process. The file CTest reads for the executable
# includes this and calls it when the executable or that file is newer than the list:
#   quillomar_list_suites(<executable> <list file> <label> <working folder> <seconds> <cost>)
# where <seconds> is each entry's time-out and <cost> its COST, or "" for none.
function(quillomar_list_suites exe out label workdir timeout cost)
  execute_process(
    COMMAND "${exe}" --gtest_list_tests
    WORKING_DIRECTORY "${workdir}"
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 60)
  if(NOT status EQUAL 0)
    file(REMOVE "${out}")
    message(FATAL_ERROR "${exe} --gtest_list_tests failed (${status}):\n${errors}")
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
             "add_test([==[${suite}]==] [==[${exe}]==] [==[--gtest_filter=${suite}.*]==])\n"
             "set_tests_properties([==[${suite}]==] PROPERTIES LABELS [==[${label}]==] "
             "WORKING_DIRECTORY [==[${workdir}]==] TIMEOUT ${timeout}")
      if(NOT cost STREQUAL "")
        string(APPEND entries " COST ${cost}")
      endif()
      string(APPEND entries ")\n")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  if(count EQUAL 0)
    file(REMOVE "${out}")
    message(FATAL_ERROR "${exe} lists no test suites")
  endif()
  # Whole or not at all, for another CTest reading the tree meanwhile.
  file(WRITE "${out}.new" "${entries}")
  file(RENAME "${out}.new" "${out}")
endfunction()
