// The command line: usage, version, the ASCII picture, and the program as it
// is installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "harness.h"
#include "screen.h"

namespace {

// Runs the real program with different command lines, environments and working directories, then
// searches what it printed. Most tests go through runMorvik, whose arguments are the input, the
// command line, the directory and the environment, and check the exit code or text fragments;
// console pictures are first read into a Screen. The installation test calls the shell itself,
// because it needs the installed binary started from a directory of its own. Tests share no state:
// each one that needs files makes its own scratch directory.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The cast matters where char is signed: there byte 0xC3 is negative and would never compare as
// 0x80 or above. Empty text passes, so callers also check for expected content.
bool asciiOnly(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

TEST(CommandLine, HelpPrintsTheUsageAndTouchesNoScreen) {
    for (const char* arg : {"--help", "-h"}) {
        // The input would play a move: the usage must not read it.
        const ProgramRun programRun = runMorvik("e2e4\nquit\n", arg);
        EXPECT_EQ(programRun.exitCode, 0) << arg;
        // A match at position 0 means nothing may be printed before the usage line.
        EXPECT_EQ(programRun.output.rfind("Aufruf: morvik [xboard | console] [--ascii]\n", 0), 0u) << programRun.output;
        EXPECT_FALSE(contains(programRun.output, "\x1b[")) << arg;
        EXPECT_FALSE(contains(programRun.output, "Morvik V0.5.14a")) << arg;
        for (const char* part : {"XBoard-Protokoll", "UCI", "console", "--version", "chess.ini", "schach.bin",
                                 "schach.boo", "position.lrn", "morvik-XXXXXX.log", "bt_out.erg",
                                 "/nonexistent/morvik-data/schach.bin"})
            EXPECT_TRUE(contains(programRun.output, part)) << arg << ": " << part;
        // Without a UTF-8 locale the umlauts are spelt out, not sent as code page 437.
        EXPECT_TRUE(asciiOnly(programRun.output)) << arg;
        EXPECT_TRUE(contains(programRun.output, "diese Uebersicht")) << arg;
    }
    // The literal is split after \x9C because a hex escape takes in every hex digit that follows,
    // and the "b" of "bersicht" is one.
    const ProgramRun utf8 = runMorvik("", "--help", "", "LANG=de_DE.UTF-8");
    EXPECT_TRUE(contains(utf8.output, "diese \xC3\x9C" "bersicht")) << utf8.output;
}

TEST(CommandLine, VersionPrintsOneLine) {
    for (const char* arg : {"--version", "-v"}) {
        const ProgramRun programRun = runMorvik("e2e4\n", arg);
        EXPECT_EQ(programRun.exitCode, 0);
        // Comparing the whole output also shows that the e2e4 on the input was not answered.
        EXPECT_EQ(programRun.output, "Morvik 0.5.14a\n") << arg;
    }
}

TEST(CommandLine, OtherArgumentsKeepTheirMeaning) {
    struct Case {
        const char* args;
        bool console;
    };
    // Only the first argument decides: "console --help" still opens the console and "xboard
    // --version" still speaks XBoard. An unknown word such as "--hilfe" leads to the console.
    const Case cases[] = {{"", false}, {"XBoard", false}, {"console", true}, {"--hilfe", true}, {"-x", true},
                          {"console --help", true}, {"xboard --version", false}};
    for (const Case& c : cases) {
        const ProgramRun programRun = runMorvik("quit\n", c.args);
        EXPECT_EQ(programRun.exitCode, 0) << c.args;
        // The erase-display sequence marks the console and the "XBoard-Version" text the other
        // dialect, so every run must show exactly one of them.
        EXPECT_EQ(contains(programRun.output, "\x1b[2J"), c.console) << c.args;
        EXPECT_EQ(contains(programRun.output, "XBoard-Version"), !c.console) << c.args;
    }
}

TEST(CommandLine, AsciiPictureFromTheSwitchOrTheSettingsFile) {
    const std::string ini = scratchDirectory();
    writeFile(ini, "chess.ini", "ASCII_BOARD 1\n");
    struct Case {
        const char* what;
        std::string args, dir, env;
    };
    // Two cases set a UTF-8 locale, so plain ASCII output there must come from the switch or the
    // setting and not from the locale.
    const Case cases[] = {
        {"switch as the first argument", "--ascii", "", ""},
        {"switch after console", "console --ascii", "", "LANG=de_DE.UTF-8"},
        {"settings file", "console", ini, "LANG=C.UTF-8"},
    };
    for (const Case& c : cases) {
        const std::string out = runMorvik("force\ne2e9\n", c.args, c.dir, c.env).output;
        EXPECT_TRUE(asciiOnly(out)) << c.what;
        const Screen screen(out);
        EXPECT_EQ(screen.rowText(1), " +---+---+---+---+---+---+---+---+") << c.what;
        EXPECT_EQ(screen.rowText(2), "8| T | S | L | D | K | L | S | T |") << c.what;
        EXPECT_EQ(screen.rowText(3), " +---+---+---+---+---+---+---+---+") << c.what;
        EXPECT_EQ(screen.rowText(21), "Ungueltiger Zug: e2e9 - e9 ist kein Feld.") << c.what;
        // Index 7 is the eighth rank, the same squares as row 2 of the picture.
        EXPECT_EQ(screen.brett()[7], "TSLDKLST") << c.what;
    }
}

// The install into a scratch prefix: the installed program, started from
// another directory without a book of its own, plays from the installed book.
TEST(CommandLine, InstalledProgramFindsItsBookFromAnyDirectory) {
    const std::string prefix = scratchDirectory() + "/prefix";
    // The log lies beside the prefix, not in it, because the shell opens it before cmake has
    // created that directory.
    const std::string install = "cmake --install '" MORVIK_BUILD_DIR "' --prefix '" + prefix + "' > '" + prefix +
                                ".out' 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << readFile(prefix + "/..", "prefix.out");
    for (const char* file : {"/bin/morvik", "/bin/morvik-tool", "/share/morvik/schach.bin", "/share/morvik/schach.boo",
                             "/share/doc/Morvik/README.md", "/share/doc/Morvik/console.md"})
        EXPECT_EQ(std::system(("test -f '" + prefix + file + "'").c_str()), 0) << file;

    const std::string elsewhere = scratchDirectory();
    writeFile(elsewhere, "stdin.txt", "new\ngo\nquit\n");
    // MORVIK_DATA is unset so that an inherited value cannot influence the search for the book. A
    // hanging program is ended by timeout, whose non-zero status fails the assertion below.
    const std::string run = "cd '" + elsewhere + "' && env -u MORVIK_DATA timeout 20 '" + prefix +
                            "/bin/morvik' < stdin.txt > stdout.txt 2>&1";
    ASSERT_EQ(std::system(run.c_str()), 0);
    const std::string out = readFile(elsewhere, "stdout.txt");
    // The working directory holds no book, so a book move can only come from the installed one.
    EXPECT_TRUE(contains(out, "tellics whisper bookmove")) << out;
    EXPECT_FALSE(contains(out, "No opening book")) << out;
    EXPECT_TRUE(contains(out, "# XBoard protocol: type quit to leave")) << out;

    // Its usage names the data directory it found the book in.
    const std::string help = "cd '" + elsewhere + "' && env -u MORVIK_DATA '" + prefix + "/bin/morvik' --help > help.txt";
    ASSERT_EQ(std::system(help.c_str()), 0);
    EXPECT_TRUE(contains(readFile(elsewhere, "help.txt"), prefix + "/share/morvik/schach.bin"));
}

TEST(CommandLine, WithoutABookTheProgramSaysSo) {
    const std::string xboard = runMorvik("quit\n").output;
    EXPECT_TRUE(contains(xboard, "# No opening book: schach.bin is neither in the working directory nor in "
                                 "/nonexistent/morvik-data\n"));
    // Byte 0x94 is the o umlaut in code page 437; the literal is split there because "ff" would
    // extend the escape.
    EXPECT_EQ(Screen(runMorvik("", "console").output).rowText(21),
              "Kein Er\x94" "ffnungsbuch schach.bin gefunden: Morvik spielt ohne Buch.");
    // A book in the working directory is found first.
    const std::string dir = scratchDirectory();
    // An empty file is enough, as only the absence of the message is checked.
    writeFile(dir, "schach.bin", "");
    EXPECT_FALSE(contains(runMorvik("quit\n", "", dir).output, "No opening book"));
}
