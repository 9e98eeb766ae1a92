// The fixture that runs the real program: a screenshot a run did not leave fails the test and
// reads as a black picture of the full size, so the checks that follow fail instead of reading
// past the end of an empty picture.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace
