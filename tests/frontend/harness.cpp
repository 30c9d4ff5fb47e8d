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
        for (const std::string& p : paths) std::filesystem::remove_all(p, ignored);
    }
};

ScratchDirectories scratchDirectories;

}  // namespace

std::string arbeitsVerzeichnis() {
    char name[] = "/tmp/morvik-test-XXXXXX";
    const char* dir = mkdtemp(name);
    if (dir == nullptr) return "/tmp";
    scratchDirectories.paths.emplace_back(dir);
    return dir;
}

void dateiSchreiben(const std::string& dir, const std::string& name, const std::string& content) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out << content;
}

std::string dateiLesen(const std::string& dir, const std::string& name) {
    std::ifstream in(dir + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string logDatei(const std::string& dir) {
    std::string text;
    DIR* d = opendir(dir.c_str());
    while (dirent* e = readdir(d)) {
        const std::string n = e->d_name;
        if (n.rfind("morvik-", 0) == 0) text += dateiLesen(dir, n);
    }
    closedir(d);
    return text;
}

ProgrammLauf morvikStarten(const std::string& input, const std::string& args, std::string dir,
                           const std::string& env) {
    if (dir.empty()) dir = arbeitsVerzeichnis();
    dateiSchreiben(dir, "stdin.txt", input);
    const std::string command = "cd '" + dir + "' && env -u LC_ALL -u LC_CTYPE -u LANG MORVIK_DATA=" + kKeinDatenVerzeichnis + " " + env +
                                " timeout 10 '" MORVIK_PROGRAM_PATH "' " + args + " < stdin.txt > stdout.txt 2> stderr.txt";
    const int status = std::system(command.c_str());
    ProgrammLauf lauf{dateiLesen(dir, "stdout.txt"), WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                      dateiLesen(dir, "stderr.txt")};
    // Still shown as before, so that a sanitizer's report of the run is seen.
    std::fputs(lauf.fehler.c_str(), stderr);
    return lauf;
}

std::string nachStartbericht(const std::string& ausgabe) {
    const std::string marker = "Resign: ";
    const std::size_t at = ausgabe.find(marker);
    if (at == std::string::npos) return ausgabe;
    return ausgabe.substr(ausgabe.find('\n', at) + 1);
}

GespeicherteStellung stellungAusDatei(const std::string& dir, const std::string& name) {
    GespeicherteStellung s{};
    const std::string bytes = dateiLesen(dir, name);
    s.gelesen = bytes.size() == sizeof s.wort;
    if (s.gelesen) std::memcpy(s.wort, bytes.data(), sizeof s.wort);
    return s;
}

std::string sichern(const std::string& name) { return "save\n" + name + "\n"; }

GespeicherteStellung stellungNach(const std::string& input, const std::string& args, std::string dir) {
    if (dir.empty()) dir = arbeitsVerzeichnis();
    morvikStarten(input + sichern("end.pos") + "quit\n", args, dir);
    return stellungAusDatei(dir, "end.pos");
}

void gleicheStellung(const std::string& input, const std::string& reference, const std::string& args) {
    const GespeicherteStellung a = stellungNach(input, args), b = stellungNach(reference, args);
    ASSERT_TRUE(a.gelesen && b.gelesen) << input;
    EXPECT_EQ(0, std::memcmp(a.wort, b.wort, sizeof a.wort)) << input << " vs " << reference;
}

std::vector<std::string> zeilenVon(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    if (from < text.size()) lines.push_back(text.substr(from));
    return lines;
}

const char* const kStatistikAnfaenge[10] = {"V: ",  "n: ", "CE1: ", "CNK: ", "PPT: ", "History reductions: ",
                                            "History prunings: ", "HW: ", "ECInsW: ", "Learnfile inserts: "};
