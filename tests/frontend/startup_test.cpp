// Start-up: dialect, banner, settings report, log file, exit codes, end of input.
#include <dirent.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/startup.h"
#include "harness.h"

namespace {

// The settings report in full, as XBoard mode prints it when no setting is changed. The
// exact-match tests put it between kBanner and the echoed "quit", so a changed default or a
// reworded line must be changed here too.
const char* const kDefaultReport =
    "nullmove=1, reduction=3, max depth=500, verification=0, ver. reduction=5\n"
    "internal iterativ deepening=1\n"
    "static exchange evaluator=1\n"
    "kentrazor=0, qx-kentrazor=0\n"
    "forward pruning=1, quiescence pruning=1\n"
    "extended futility pruning d1=1, d2=1, d3=1\n"
    "history reductions=1, history reduction amount=2\n"
    "history pruning=0, fail high reductions=1, fail low reduction=1\n"
    "hash reduced moves=0, hash pruned nodes=0\n"
    "lazy evaluation=1, max depth=100\n"
    "king safety evaluation=1\n"
    "CE1=1:[ 75], CE3=0:[100], ORE=1:[ 75]\n"
    "CNK=0:[ 50], CQR=1:[ 50], HRC=1:[100]\n"
    "PPT=1:[ 75], MAT=1:[ 75], DEE=1:[ 75]\n"
    "\n"
    "transposition table: enabled\n"
    "clear transposition table between moves: no\n"
    "hashing in quiescence search: disabled\n"
    "transposition table size: 6291456 Bytes\n"
    "Position Learning: disabled\n"
    "Resign: enabled, resign value: 800\n";

// The comment lines before the banner: what to type, and (in a scratch
// directory) that no book is found.
const std::string kHints = "# XBoard protocol: type quit to leave, or start with console for the German dialogue\n"
                           "# No opening book: schach.bin is neither in the working directory nor in " +
                           std::string(kNoDataDirectory) + "\n";
// Built from kHints, which has to stay defined above it: globals of one file are initialised in
// the order of their definitions. The notice about a missing settings file is not part of it,
// because it appears only in runs without "chess.ini".
const std::string kBanner = kHints + "\nMorvik V0.5.14a\n\nXBoard-Version\n\nSettings:\n---------\n";

// Runs the program in XBoard mode with the given "chess.ini" and "quit".
std::string reportWith(const std::string& ini) {
    const std::string dir = scratchDirectory();
    // The file has to exist before the program starts; otherwise the output would open with the
    // notice about the missing file and would no longer begin with kBanner.
    writeFile(dir, "chess.ini", ini);
    return runMorvik("quit\n", "", dir).output;
}

// Names of the log files in `dir`, in whatever order readdir gives them, so callers should rely on
// their number, or on a name only when there is a single one.
std::vector<std::string> logFiles(const std::string& dir) {
    std::vector<std::string> names;
    DIR* d = opendir(dir.c_str());
    while (dirent* e = readdir(d)) {
        // Copied into a string because the next readdir may overwrite the entry.
        const std::string n = e->d_name;
        // rfind with position 0 can match only at the very start, which makes it a prefix test.
        // "morvik-1.log" is taken, "morvik-1.log.old" and "chess.ini" are not.
        if (n.rfind("morvik-", 0) == 0 && n.size() > 4 && n.substr(n.size() - 4) == ".log") names.push_back(n);
    }
    closedir(d);
    return names;
}

}  // namespace

// Compares the whole output, so an extra or reordered line fails as well. The notice begins with
// "#" like the hints after it.
TEST(Startup, MissingSettingsFileGivesACommentLineNoGuiTakesForAFailedStart) {
    const ProgramRun programRun = runMorvik("quit\n");
    EXPECT_EQ(programRun.output, std::string("# Initialization file missing. Using default values...\n") + kBanner +
                                kDefaultReport + "quit\n");
    // Console mode words the same notice with "not found"; in XBoard mode these words must not
    // occur at all.
    EXPECT_EQ(programRun.output.find("not found"), std::string::npos);
    EXPECT_EQ(programRun.exitCode, 0);
}

// An unknown pair, an empty line and a line of blanks are all passed over. Since the file exists,
// the output begins directly with the hints and the banner.
TEST(Startup, SettingsFileWithoutKnownKeysKeepsTheDefaultReport) {
    EXPECT_EQ(reportWith("UNKNOWN_KEY 7\n\n   \n"), kBanner + kDefaultReport + "quit\n");
}

TEST(Startup, SettingsKeysChangeTheReport) {
    const std::string longKey(100, 'N');
    struct Case {
        const char* what;
        std::string ini;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // HASH_SIZE is an exponent, and the expected sizes come to 24 bytes an entry: 20 gives 2^20 *
    // 24 = 25165824 bytes, the smallest table of two entries gives 48, and the default 6291456 is
    // 2^18 * 24. Rows with two pairs also show that a skipped or dropped key does not disturb the
    // pair after it.
    const std::vector<Case> cases = {
        {"hash size is a power of two", "hash_size 20\n", {"transposition table size: 25165824 Bytes\n"}, {}},
        // One entry per half is the least: HASH_SIZE 0 asks for one entry and gets two.
        {"the smallest table", "HASH_SIZE 0\n", {"transposition table size: 48 Bytes\n"}, {}},
        {"resign 0 switches resigning off", "RESIGN 0\n", {"Resign: disabled\n"}, {"resign value"}},
        {"resign value", "Resign 300\n", {"Resign: enabled, resign value: 300\n"}, {}},
        {"no table, no table lines", "HASHTABLE 0\n",
         {"\ntransposition table: disabled\nPosition Learning: disabled\n"},
         {"clear transposition", "hashing in quiescence", "table size"}},
        {"a flag takes any non-zero number as on", "NULLMOVE 5\nNULLMOVE_REDUCTION 5\n",
         {"nullmove=1, reduction=5, max depth=500"}, {}},
        {"the last pair of a key wins", "CE1_DEPTH 10\nce1_depth 60\n", {"CE1=1:[ 60]"}, {}},
        {"flags and amounts in mixed case", "Hash_Clear_Between_Moves 1\ncE3 1\nLazy_Evaluation_MaxDepth 42\n",
         {"clear transposition table between moves: yes\n", "CE3=1:[100]", "lazy evaluation=1, max depth=42\n"}, {}},
        {"an unknown key is skipped", "FOO 3\nDEE_DEPTH 20\n", {"DEE=1:[ 20]"}, {}},
        {"a key longer than 80 characters matches nothing", longKey + " 0\nKENTAL_RAZOR 1\n",
         {"nullmove=1,", "kentrazor=1,"}, {}},
        {"a value that is no number drops its key", "NULLMOVE abc\nNULLMOVE_REDUCTION 7\n",
         {"nullmove=1, reduction=7,"}, {}},
        {"a key without value: the next word is the next key", "HASH_IN_QUIESCE\nCNK 1\n",
         {"hashing in quiescence search: disabled\n", "CNK=1:[ 50]"}, {}},
    };
    for (const Case& c : cases) {
        const std::string out = reportWith(c.ini);
        for (const std::string& p : c.present) EXPECT_NE(out.find(p), std::string::npos) << c.what << ": " << p;
        for (const std::string& a : c.absent) EXPECT_EQ(out.find(a), std::string::npos) << c.what << ": " << a;
    }
}

TEST(Startup, ATableTooLargeForMemoryEndsWithExitCodeOneAndSaysWhyOnStandardError) {
    struct Case {
        const char* ini;
        const char* bytes;
    };
    // The byte counts are 24 * 2^HASH_SIZE. For 62 that exceeds 2^64, so the report must show the
    // true product and not one wrapped to 64 bits.
    const std::vector<Case> cases = {
        {"HASH_SIZE 62\n", "110680464442257309696"},  // more bytes than 64 bits can count
#if !defined(__SANITIZE_ADDRESS__)
        // More than the address space (AddressSanitizer aborts on such a request).
        {"HASH_SIZE 46\n", "1688849860263936"},
#endif
    };
    for (const Case& c : cases) {
        const std::string dir = scratchDirectory();
        writeFile(dir, "chess.ini", c.ini);
        // Both dialects must fail alike, with the reason on standard error only; standard output
        // carries the protocol or the screen.
        for (const char* args : {"", "console"}) {
            const ProgramRun programRun = runMorvik("quit\n", args, dir);
            EXPECT_EQ(programRun.exitCode, 1) << c.ini << args;
            EXPECT_NE(programRun.errorOutput.find("not enough memory for the transposition table"), std::string::npos)
                << c.ini << args << programRun.errorOutput;
            EXPECT_NE(programRun.errorOutput.find("HASH_SIZE"), std::string::npos) << c.ini << args;
            EXPECT_EQ(programRun.output.find("memory"), std::string::npos) << c.ini << args;
        }
        // The report still names the requested size, although this run also ends without a table.
        const std::string report = runMorvik("quit\n", "", dir).output;
        EXPECT_NE(report.find(std::string("transposition table size: ") + c.bytes + " Bytes\n"), std::string::npos)
            << report;
    }
}

TEST(Startup, DialectFromTheFirstArgument) {
    struct Case {
        std::vector<std::string> args;
        bool xboard;
    };
    // Only the first argument counts, and it must be the whole word in any mix of cases. No
    // argument means XBoard mode, but an empty one does not.
    const Case cases[] = {
        {{}, true},           {{"XBOARD"}, true},    {{"xBoArD"}, true},   {{"xboard", "console"}, true},
        {{"-xboard"}, false}, {{"XBOARD2"}, false},  {{"console"}, false}, {{""}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> storage = {"morvik"};
        storage.insert(storage.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // The pointers refer into the strings of `storage`, so it must be complete before this
        // loop: a later insertion could move the strings and leave argv dangling.
        for (std::string& s : storage) argv.push_back(s.data());
        EXPECT_EQ(xboardModeChosen(static_cast<int>(argv.size()), argv.data()), c.xboard)
            << (c.args.empty() ? "(none)" : c.args[0]);
    }
}

TEST(Startup, ConsoleModeClearsTheScreenAndWritesNoBanner) {
    const ProgramRun programRun = runMorvik("quit\n", "console");
    EXPECT_EQ(programRun.exitCode, 0);
    EXPECT_EQ(programRun.output.find("XBoard-Version"), std::string::npos);
    // Position 0 means the output starts with the notice, followed at once by the escape sequence
    // that clears the screen.
    EXPECT_EQ(programRun.output.find("Initialization file not found. Using default values...\n\x1b[2J"), 0u);
    // "quit" is echoed only in XBoard mode.
    EXPECT_EQ(programRun.output.find("quit"), std::string::npos);
}

TEST(Startup, EndOfInputAnywhereEndsLikeQuit) {
    struct Case {
        const char* what;
        const char* args;
        const char* input;
    };
    // No input here contains "quit"; each stops at a different place where the program waits for a
    // line.
    const Case cases[] = {
        {"no input at all", "", ""},
        {"a last line without line end", "", "force\ne2e4"},
        {"inside the XBoard editor", "", "edit\n#\nKe1\n"},
        {"at the console move prompt", "console", "force\n"},
        {"inside the console editor", "console", "edit\nWKE1\n"},
        {"at the side-to-move question", "console", "edit\nENDE\n"},
        {"at the hash question", "console", "hash\nx\n"},
        {"in the pause after wert", "console", "wert\n"},
        {"in the pause after hung", "", "hung\n"},
        {"at a file name prompt", "console", "loadepd\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun programRun = runMorvik(c.input, c.args);
        EXPECT_EQ(programRun.exitCode, 0) << c.what;
        // Only XBoard mode echoes "quit", so for console runs the exit code is the whole check.
        if (std::string(c.args).empty()) {
            const std::string& out = programRun.output;
            // "quit\n" is five characters. The subtraction relies on the output being at least
            // that long, which the banner ensures.
            EXPECT_EQ(out.substr(out.size() - 5), "quit\n") << c.what;
        }
    }
}

TEST(Startup, LogFileRecordsInputAndTheOpponentsMove) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "chess.ini", "LOGFILE 1\n");
    runMorvik("force\ne2e4\nquit\n", "", dir);
    const std::vector<std::string> logs = logFiles(dir);
    // ASSERT rather than EXPECT, because logs[0] is read next.
    ASSERT_EQ(logs.size(), 1u);
    // "force" keeps the computer from replying, so the log holds just the typed lines and the one
    // move entry.
    EXPECT_EQ(readFile(dir, logs[0]), "force\ne2e4\n\n1. e2e4 (opponent's move)\n\nquit\n");
    // A second run beside the first creates a new file under another name.
    runMorvik("quit\n", "", dir);
    // LOGFILE 1 still applies, as "chess.ini" stays in the directory; a reused or overwritten log
    // would leave the count at 1.
    EXPECT_EQ(logFiles(dir).size(), 2u);
}

TEST(Startup, NoLogFileByDefault) {
    const std::string dir = scratchDirectory();
    // A move is played so that there is something a log would have recorded.
    runMorvik("e2e4\nquit\n", "", dir);
    EXPECT_TRUE(logFiles(dir).empty());
}
