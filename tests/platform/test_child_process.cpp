// A part of a test run in a forked child ends in that child with its own status. A body that
// throws fails there; the child never returns into the test runner, which would go on to run
// the tests after it in the child as well.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tests/child_process.h"

namespace {

// Names the file to which the test after the throwing one adds the id of each process it runs
// in.
constexpr char kMarksVariable[] = "QUILLOMAR_TEST_MARKS";

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// These two run only in a process of their own, started by the test below.
TEST(ChildProcessTest, DISABLED_ABodyThatThrows) {
  EXPECT_EQ(RunInChild([] { throw std::runtime_error("thrown in the child"); }), 1);
}

TEST(ChildProcessTest, DISABLED_TheTestAfterIt) {
  const char* marks = std::getenv(kMarksVariable);
  ASSERT_NE(marks, nullptr);
  std::ofstream(marks, std::ios::app) << ::getpid() << "\n";
}

TEST(ChildProcessTest, AChildWhoseBodyThrowsFailsAndRunsNoOtherTest) {
  char folder[] = "/tmp/qchildXXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const std::string dir = folder;
  Command run;
  run.args = {ThisExecutable(), "--gtest_also_run_disabled_tests",
              "--gtest_filter=ChildProcessTest.DISABLED_*"};
  run.env = {std::string(kMarksVariable) + "=" + dir + "/marks.txt"};
  run.out = run.err = dir + "/output.txt";
  const pid_t runner = StartCommand(run);
  const int status = WaitChild(runner, 120);
  const std::string marks = ReadAll(dir + "/marks.txt");
  const std::string output = ReadAll(dir + "/output.txt");
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);

  ASSERT_GT(runner, 0);
  EXPECT_EQ(status, 0) << output;
  // The test after the throwing one ran in the runner alone, not in its child as well.
  EXPECT_EQ(marks, std::to_string(runner) + "\n") << output;
  EXPECT_EQ(Occurrences(output, "thrown in the child"), 1u) << output;
}

}  // namespace
