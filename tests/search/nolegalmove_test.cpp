// The program when the computer has no legal move: it announces nothing and
// goes on reading commands.
#include <gtest/gtest.h>

#include <string>

#include "tests/frontend/harness.h"

namespace {

constexpr const char* kFeatureStart = "feature ";

TEST(NoLegalMove, ComputerAnnouncesNothingAndKeepsReading) {
    // White's queen move leaves Black stalemated; "go" hands Black to the computer.
    const std::string input =
        "easy\nlevel 1 1 0\nnew\nforce\nedit\n#\nKh1\nQb6\nc\nKa8\n.\nb6c7\ngo\nprotover 2\nquit\n";
    const ProgramRun programRun = runMorvik(input);
    const std::string out = afterStartReport(programRun.output);
    EXPECT_EQ(programRun.exitCode, 0) << out;
    EXPECT_EQ(out.find(". ... "), std::string::npos) << out;
    EXPECT_EQ(out.find("tellics whisper"), std::string::npos) << out;
    EXPECT_NE(out.find(kFeatureStart), std::string::npos) << "the command after the stalemate is answered\n" << out;
}

}  // namespace
