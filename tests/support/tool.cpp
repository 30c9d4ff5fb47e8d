/*
 * Runs the tool through a shell pipe and reads to end of file before pclose; exitCode is -1 if the
 * pipe fails or the shell ends abnormally.
 */
#include "tests/support/tool.h"

#include <sys/wait.h>

#include <cstdio>

ToolRun runTool(const std::string& arguments) {
    const std::string command = std::string(MORVIK_TOOL_PATH) + " " + arguments + " 2>/dev/null";
    FILE* p = popen(command.c_str(), "r");
    ToolRun r{"", -1};
    if (p == nullptr) return r;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) r.out.append(buffer, n);
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
