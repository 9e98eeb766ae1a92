// The fixture that runs the real program: a screenshot a run did not leave fails the test and
// reads as a black picture of the full size, so the checks that follow fail instead of reading
// past the end of an empty picture; a run ends with the test, however the test ends.
#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/child_process.h"
#include "tests/gui/program_run.h"

namespace {

using ProgramRunFixture = ProgramRunTest;

TEST_F(ProgramRunFixture, AShotTheRunDidNotLeaveFailsAndReadsAsBlack) {
  Write("not-a-picture.png", "half a file");
  for (const char* name : {"never-saved.png", "not-a-picture.png"}) {
    SCOPED_TRACE(name);
    ::testing::TestPartResultArray failures;
    std::vector<uint8_t> shot;
    {
      const ::testing::ScopedFakeTestPartResultReporter catcher(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      shot = Shot(name);
    }
    ASSERT_GT(failures.size(), 0);
    EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find(name), std::string::npos);
    ASSERT_EQ(shot.size(), std::size_t{800} * 600 * 4);
    EXPECT_EQ(shot.back(), 0);
  }
}

// A test killed while its run of the program goes on (by hand, by a time-out) takes the run
// with it, and the test's output closes at once: CTest, reading it to its end, is not kept
// waiting. The test is a copy of this one with its output on a pipe; the run has no frame
// limit, so it lasts until something ends it.
TEST_F(ProgramRunFixture, AKilledTestTakesItsRunWithIt) {
  const OrphanAdopter adopter;
  ASSERT_TRUE(adopter.adopting());
  int output[2];
  ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
  const pid_t test = StartChild([&] {
    dup2(output[1], 1);
    dup2(output[1], 2);
    RunProgram("QUILLOMAR_SHOTS=1:running.png", 600);
  });
  close(output[1]);
  ASSERT_GT(test, 0);
  const bool running = WaitFor([&] { return std::filesystem::exists(Path("running.png")); }, 300);
  kill(test, SIGKILL);
  EndedWithin(test, 30);
  std::string said;
  EXPECT_TRUE(running) << Read("stderr.txt");
  EXPECT_TRUE(ReadToEnd(output[0], 30, said)) << "the run still holds the killed test's output";
  close(output[0]);
  EXPECT_TRUE(OrphanAdopter::ChildrenEndWithin(30)) << "the run outlived the killed test";
}

}  // namespace
