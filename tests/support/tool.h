// Runs the developer tool as a process for tests.
#pragma once

#include <string>

struct ToolRun {
    std::string out;  // standard output; standard error is dropped
    int exitCode;
};

// Runs morvik-tool with the given argument string (shell-quoted by the caller).
ToolRun runTool(const std::string& arguments);
