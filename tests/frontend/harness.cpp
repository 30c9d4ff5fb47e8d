// The program harness.
#include "harness.h"

#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The scratch directories of this test process, removed when it ends so that
// runs of the suite leave nothing behind in /tmp.
struct ScratchDirectories {
    std::vector<std::string> paths;
    ~ScratchDirectories() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of this destructor,
        // which would end the process; a directory already gone counts as no error.
        for (const std::string& p : paths) std::filesystem::remove_all(p, ignored);
    }
};

ScratchDirectories scratchDirectories;

}  // namespace

std::string scratchDirectory() {
    char name[] = "/tmp/morvik-test-XXXXXX";
    const char* dir = mkdtemp(name);
    // The shared /tmp is returned without being recorded, so the cleanup at exit does not delete
    // it.
    if (dir == nullptr) return "/tmp";
    scratchDirectories.paths.emplace_back(dir);
    return dir;
}

void writeFile(const std::string& dir, const std::string& name, const std::string& content) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out << content;
}

std::string readFile(const std::string& dir, const std::string& name) {
    std::ifstream in(dir + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string logFileText(const std::string& dir) {
    std::string text;
    DIR* d = opendir(dir.c_str());
    while (dirent* e = readdir(d)) {
        const std::string n = e->d_name;
        if (n.rfind("morvik-", 0) == 0) text += readFile(dir, n);
    }
    closedir(d);
    return text;
}

ProgramRun runMorvik(const std::string& input, const std::string& args, std::string dir,
                           const std::string& env) {
    if (dir.empty()) dir = scratchDirectory();
    writeFile(dir, "stdin.txt", input);
    // The directory is quoted, while args and env go in bare so that the shell can split them into
    // several words. env stands after the -u options, so it can set LANG again.
    const std::string command = "cd '" + dir + "' && env -u LC_ALL -u LC_CTYPE -u LANG MORVIK_DATA=" + kNoDataDirectory + " " + env +
                                " timeout 10 '" MORVIK_PROGRAM_PATH "' " + args + " < stdin.txt > stdout.txt 2> stderr.txt";
    // A run stopped by timeout gives exit code 124; -1 means that the shell itself did not exit
    // normally.
    const int status = std::system(command.c_str());
    ProgramRun programRun{readFile(dir, "stdout.txt"), WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                      readFile(dir, "stderr.txt")};
    // Still shown as before, so that a sanitizer's report of the run is seen.
    std::fputs(programRun.errorOutput.c_str(), stderr);
    return programRun;
}

std::string afterStartReport(const std::string& output) {
    const std::string marker = "Resign: ";
    const std::size_t at = output.find(marker);
    if (at == std::string::npos) return output;
    // If the marker's line has no end, npos + 1 wraps to 0 and the whole output comes back.
    return output.substr(output.find('\n', at) + 1);
}

SavedPosition positionFromFile(const std::string& dir, const std::string& name) {
    SavedPosition s{};
    const std::string bytes = readFile(dir, name);
    // Only a file of exactly 124 ints counts, 496 bytes with four-byte ints; otherwise the words
    // stay zero.
    s.wasRead = bytes.size() == sizeof s.words;
    if (s.wasRead) std::memcpy(s.words, bytes.data(), sizeof s.words);
    return s;
}

std::string saveAs(const std::string& name) { return "save\n" + name + "\n"; }

SavedPosition positionAfter(const std::string& input, const std::string& args, std::string dir) {
    // The directory is chosen here, not left to runMorvik, because end.pos has to be found again
    // after the run.
    if (dir.empty()) dir = scratchDirectory();
    // `input` must finish its last line, or "save" would be glued to it.
    runMorvik(input + saveAs("end.pos") + "quit\n", args, dir);
    return positionFromFile(dir, "end.pos");
}

void samePositionAfter(const std::string& input, const std::string& reference, const std::string& args) {
    const SavedPosition a = positionAfter(input, args), b = positionAfter(reference, args);
    ASSERT_TRUE(a.wasRead && b.wasRead) << input;
    EXPECT_EQ(0, std::memcmp(a.words, b.words, sizeof a.words)) << input << " vs " << reference;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    // "a\n\nb" gives "a", "" and "b", while "a\n" gives just "a".
    if (from < text.size()) lines.push_back(text.substr(from));
    return lines;
}

// The extern declaration in harness.h gives this const array external linkage, which the tests
// need to link to it.
const char* const kStatisticsStarts[10] = {"V: ",  "n: ", "CE1: ", "CNK: ", "PPT: ", "History reductions: ",
                                            "History prunings: ", "HW: ", "ECInsW: ", "Learnfile inserts: "};
