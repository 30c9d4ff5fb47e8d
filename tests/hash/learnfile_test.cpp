// The learning file: preparation at start, record numbers, the store rules,
// loading into the table, and records that are on disk as soon as they are written.
#include "hash/learnfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "board/board.h"
#include "board/gamerecord.h"
#include "frontend/options.h"
#include "frontend/startup.h"
#include "hash/keys.h"
#include "hash/ttable.h"
#include "tests/book/bookfixture.h"
#include "tests/frontend/harness.h"

namespace {

// Returns the record at index `number` of a file image. A record that would run past the end comes
// back all zero, so a short file fails the caller's comparisons instead of being read out of
// bounds.
TTEntry recordIn(const std::string& bytes, std::uint64_t number) {
    TTEntry r{};
    if ((number + 1) * sizeof r <= bytes.size()) std::memcpy(&r, bytes.data() + number * sizeof r, sizeof r);
    return r;
}

// Checks the half-open range from `from` up to but not including `to`. It does no bounds check, so
// the caller must first make sure that `to` is not beyond the string's end.
bool zerosOnly(const std::string& bytes, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
        if (bytes[i] != '\0') return false;
    return true;
}

// Fills n bytes with i * 7 + 1 modulo 256. The values run through all 256 before repeating, and
// zero comes up just once per cycle (first at i = 73), so kept content cannot be mistaken for a
// zeroed stretch.
std::string pattern(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 7 + 1);
    return s;
}

}  // namespace

TEST(LearnFileStart, PreparedAndSizeChecked) {
    struct Case {
        const char* what;
        bool exists;
        std::size_t size;    // of the file before the start
        std::size_t after;   // its size afterwards
        bool reset;          // the first 1,572,864 bytes are zero afterwards
    };
    // 1,572,864 bytes are 65,536 records of 24 bytes. A rest shorter than one record is tolerated:
    // 1,572,887 is 23 bytes over and is kept. At 1,572,888 one more whole record fits, and the
    // file counts as the wrong size.
    const Case cases[] = {
        {"a missing file is created", false, 0, 1572864, true},
        {"the exact size is kept", true, 1572864, 1572864, false},
        {"1,572,880 bytes are kept", true, 1572880, 1572880, false},
        {"1,572,887 bytes are kept", true, 1572887, 1572887, false},
        {"1,000 bytes are reset", true, 1000, 1572864, true},
        {"a larger file is reset at its start only", true, 1572888, 1572888, true},
    };
    for (const Case& c : cases) {
        const std::string dir = scratchDirectory();
        writeFile(dir, "chess.ini", "POS_LEARN 1\n");
        if (c.exists) writeFile(dir, "position.lrn", pattern(c.size));
        const ProgramRun programRun = runMorvik("quit\n", "", dir);
        EXPECT_NE(programRun.output.find("Position Learning: enabled\n"), std::string::npos) << c.what;
        const std::string bytes = readFile(dir, "position.lrn");
        // This has to be fatal: the checks below index the first 1,572,864 bytes and call substr
        // at that offset, which throws on a shorter string.
        ASSERT_EQ(bytes.size(), c.after) << c.what;
        if (c.reset) {
            EXPECT_TRUE(zerosOnly(bytes, 0, 1572864)) << c.what;
            // Whatever lies behind the reset part must be untouched. For 1,572,888 bytes that is
            // the last 24 bytes of the pattern. For 1,000 bytes the min gives 1,000, so both sides
            // are empty and substr stays within range.
            EXPECT_EQ(bytes.substr(1572864), pattern(c.size).substr(std::min(c.size, std::size_t{1572864}))) << c.what;
        } else {
            EXPECT_EQ(bytes, pattern(c.size)) << c.what;
        }
        std::remove((dir + "/position.lrn").c_str());
    }
}

TEST(LearnFileStart, AFileThatCannotBeOpenedSwitchesLearningOffWithALogLine) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "chess.ini", "POS_LEARN 1\nLOGFILE 1\n");
    // A directory under the file's name cannot be opened for writing by any user, whereas removed
    // permission bits would not stop a test run as root.
    ASSERT_EQ(mkdir((dir + "/position.lrn").c_str(), 0755), 0);
    const ProgramRun programRun = runMorvik("quit\n", "", dir);
    EXPECT_EQ(programRun.exitCode, 0);
    EXPECT_NE(programRun.output.find("Position Learning: disabled\n"), std::string::npos);
    EXPECT_EQ(programRun.output.find("Learn File"), std::string::npos);
    // The log's name has a part that the test does not know, so the shell's wildcard collects
    // whatever log there is into one file of fixed name.
    const std::string cmd = "cat " + dir + "/morvik-*.log > " + dir + "/all.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // Comparing the whole text also proves the order: the error is logged before the first command
    // is read, and nothing else is logged in this run.
    EXPECT_EQ(readFile(dir, "all.txt"), "ERROR: Persistent Position Learn File could not be opened!\nquit\n");
}

namespace {

// An open learning file of empty records in place of "position.lrn".
class LearnFile : public ::testing::Test {
protected:
    void SetUp() override {
        presetOptions();
        startInitialisierung(brett);
        // The temporary file has no name to clean up and vanishes when TearDown closes it. It is
        // opened for reading and writing, which the record helpers below rely on.
        ftable = std::tmpfile();
        ASSERT_NE(ftable, nullptr);
        const std::string zeros(kLearnFileBytes, '\0');
        std::fwrite(zeros.data(), 1, zeros.size(), ftable);
        nFTableInsW = nFTableInsB = nFTableUnresolvedCollisions = 0;
        // Saved after the initialisation and put back in TearDown, because position() overwrites
        // both globals and later tests in the same process would otherwise start from a foreign
        // key.
        savedKey_ = hashkey;
        savedCheck_ = hashbd;
        spielzugnr = 1;
    }
    void TearDown() override {
        std::fclose(ftable);
        ftable = nullptr;
        hashkey = savedKey_;
        hashbd = savedCheck_;
        spielzugnr = 0;
    }
    // Reads a record back through the stream the store functions write to. The fseek is more than
    // positioning: C requires it between writing to and reading from the same stream. A failed
    // read is reported and leaves a zero record.
    static TTEntry recordOf(std::uint64_t number) {
        TTEntry r{};
        std::fseek(ftable, static_cast<long>(number * sizeof r), SEEK_SET);
        EXPECT_EQ(std::fread(&r, sizeof r, 1, ftable), 1u);
        return r;
    }
    static void setRecord(std::uint64_t number, const TTEntry& r) {
        std::fseek(ftable, static_cast<long>(number * sizeof r), SEEK_SET);
        std::fwrite(&r, sizeof r, 1, ftable);
    }
    // Sets the position that storeLearnFile and probeTable work on. Both take it from these
    // globals and not from their arguments.
    static void position(std::uint64_t key, std::uint64_t check) {
        hashkey = key;
        hashbd = check;
    }
    std::uint64_t savedKey_ = 0, savedCheck_ = 0;
};

}  // namespace

TEST_F(LearnFile, RecordNumbersAndOffsets) {
    // The low 15 bits of the key choose the record within a half, and side 1 adds 32,768. For
    // 0xABC0003 they are 3, giving 32,768 + 3 = 32,771. Sides -1 and 0 use the lower half.
    EXPECT_EQ(learnRecordNumber(0xABC0003, 1), 32771u);
    EXPECT_EQ(learnRecordNumber(0xABC0003, 1) * sizeof(TTEntry), 786504u);
    EXPECT_EQ(learnRecordNumber(0xABC0003, -1), 3u);
    EXPECT_EQ(learnRecordNumber(0x7fff, 0), 32767u);

    position(0xABC0003, 0x1111);
    // 40 lies inside the window from 10 to 50, so the record is exact; the last argument, 8, is
    // kept as an extra flag bit beside the bound kind.
    storeLearnFile(1, 40, 7, 1, 10, 50, 6264, 8);
    // This key differs from the one before in bit 15 only, so its low 15 bits are 3 again. The two
    // stores stay apart because the sides use different halves: records 32,771 and 3.
    position(0xABC8003, 0x2222);
    storeLearnFile(-1, 60, 6, 1, 10, 50, 5254, 0);
    const TTEntry w = recordOf(32771), b = recordOf(3);
    EXPECT_EQ(w.check, 0x1111u);
    EXPECT_EQ(w.key, 0xABC0003u);
    EXPECT_EQ(w.move, 6264);
    EXPECT_EQ(w.flags, kTTExact | 8);
    EXPECT_EQ(w.depth, 7);
    EXPECT_EQ(w.score, 40);
    EXPECT_EQ(b.check, 0x2222u);
    EXPECT_EQ(b.flags, kTTLowerBound);
    EXPECT_EQ(nFTableInsW, 1u);
    EXPECT_EQ(nFTableInsB, 1u);
}

TEST_F(LearnFile, BoundsMateScoresAndPadding) {
    spielzugnr = 30;
    setRecord(5, TTEntry{0, 0, 0, 0, 0, 0, 0xABCD});
    position(5, 0x77);
    // A mate scores 10,000 minus its distance in plies. 9990 is ten plies from the root, seven of
    // them below a node at ply 3, so the record gets 9990 + 3 = 9993.
    storeLearnFile(0, 9990, 8, 3, -100, 10000, 1234, 0);
    EXPECT_EQ(recordOf(5).score, 9993);  // an exact mate is kept relative to the node at ply 3
    EXPECT_EQ(recordOf(5).flags, kTTExact);
    // The padding that was in the record before the store is still there: storing must not blank
    // those bytes.
    EXPECT_EQ(recordOf(5).padding, 0xABCD);
    // A score equal to beta already counts as a lower bound, not as exact.
    storeLearnFile(0, 50, 8, 1, 0, 50, 1234, 0);
    EXPECT_EQ(recordOf(5).flags, kTTLowerBound);
    EXPECT_EQ(recordOf(5).score, 50);
    // A score equal to alpha is an upper bound. Bounds are stored without the ply shift even in
    // the mate range: as an exact score at ply 1 this would have become -9991.
    storeLearnFile(0, -9990, 8, 1, -9990, 50, 1234, 0);
    EXPECT_EQ(recordOf(5).flags, kTTUpperBound);
    EXPECT_EQ(recordOf(5).score, -9990);
}

TEST_F(LearnFile, LaterWriteWinsUnlessTheSamePositionIsDeeper) {
    position(9, 0xAAA);
    storeLearnFile(1, 10, 8, 1, 0, 100, 1111, 0);
    // 9 + 0x8000 has the same low 15 bits as 9, so both go to record 32,768 + 9 = 32,777. Being
    // another position, it replaces the entry although depth 5 is less than 8.
    position(9 + 0x8000, 0xBBB);  // another position, same record
    storeLearnFile(1, 20, 5, 1, 0, 100, 2222, 0);
    EXPECT_EQ(recordOf(32777).check, 0xBBBu);
    storeLearnFile(1, 30, 4, 1, 0, 100, 3333, 0);  // shallower, same position: kept
    EXPECT_EQ(recordOf(32777).move, 2222);
    // The refused depth-4 store counts as an unresolved collision and not as an insertion, which
    // is why four stores leave the insertion counter at 3.
    EXPECT_EQ(nFTableUnresolvedCollisions, 1u);
    storeLearnFile(1, 40, 5, 1, 0, 100, 4444, 0);  // as deep: replaced
    EXPECT_EQ(recordOf(32777).move, 4444);
    EXPECT_EQ(nFTableInsW, 3u);
}

TEST_F(LearnFile, LoadedRecordsAreMarkedAndCountedByTheProbe) {
    // A record must sit where its key points, or the load skips it: 0x40005 has the low 15 bits 5,
    // in White's upper half, and 0x50011 below has 17, in Black's lower half.
    setRecord(32768 + 5, TTEntry{0xC0FFEE, 0x40005, 6264, kTTExact, 9, 33, 0});
    setRecord(17, TTEntry{0xBEEF, 0x50011, 5254, kTTLowerBound, 4, -12, 0});
    loadLearnFile();
    // The table slot uses more or fewer key bits than the file, depending on the table's size, so
    // the index is masked with the half size and not with 15 bits. White's entries are again in
    // the upper half.
    const TTEntry& w = ttable[ttblszHalbe + (0x40005 & (ttblszHalbe - 1))];
    EXPECT_EQ(w.check, 0xC0FFEEu);
    // The learned mark is added while loading; the record in the file does not have it. The probe
    // below needs it to count the hit as one from the learning file.
    EXPECT_EQ(w.flags, kTTExact | kTTLearned);
    const TTEntry& b = ttable[0x50011 & (ttblszHalbe - 1)];
    EXPECT_EQ(b.check, 0xBEEFu);
    EXPECT_EQ(b.flags, kTTLowerBound | kTTLearned);
    // Empty records land in slot 0 of each half.
    EXPECT_EQ(ttable[0].flags, kTTLearned);
    EXPECT_EQ(ttable[ttblszHalbe].flags, kTTLearned);

    nHashHitsW = nFTableHitsW = 0;
    position(0x40005, 0xC0FFEE);
    int alpha = -100, beta = 100, score = 0;
    std::uint8_t flags = 0;
    // The record's depth of 9 just meets the requested 9 and its score is exact, so the probe
    // answers at once. The hit is counted twice, as a table hit and as a learning file hit.
    EXPECT_EQ(probeTable(1, 9, 1, alpha, beta, score, flags), 1);
    EXPECT_EQ(score, 33);
    EXPECT_EQ(nHashHitsW, 1u);
    EXPECT_EQ(nFTableHitsW, 1u);
}

TEST_F(LearnFile, RecordsTheSearchCannotHaveWrittenAreSkipped) {
    // Each record sits in record 7 of the Black half unless it says otherwise;
    // key 0x40007 chooses it. A probe then finds the record or nothing.
    struct Case {
        const char* what;
        TTEntry record;
        bool loaded;
        std::uint64_t number = 7;
    };
    const std::uint64_t key = 0x40007, check = 0xC0FFEE;
    // Mate distances are read from the score: 9999 is one ply, 9951 is 49, 9500 is 500. The side
    // to move mates after an odd number of plies and is mated after an even one, so 9998 and -9999
    // cannot occur. A move is 100 times the from square plus the to square: 5755 goes from 57 to
    // 55.
    const Case cases[] = {
        {"a plain exact score", {check, key, 5755, kTTExact, 10, 33, 0}, true},
        {"hint bits and the learned mark", {check, key, 5755, kTTUpperBound | kHintBits | kTTLearned, 10, -40, 0}, true},
        {"mate in one ply for the side to move", {check, key, 5755, kTTExact, 10, 9999, 0}, true},
        {"mated in two plies", {check, key, 5755, kTTExact, 10, -9998, 0}, true},
        {"a mate bound from further away", {check, key, 5755, kTTLowerBound, 10, 9951, 0}, true},
        {"the deepest iteration", {check, key, 5755, kTTExact, 50, 33, 0}, true},
        {"mated at the node itself", {check, key, 5755, kTTExact, 10, -10000, 0}, false},
        {"below the engine's scores", {check, key, 5755, kTTExact, 10, -32000, 0}, false},
        {"above them", {check, key, 5755, kTTLowerBound, 10, 32000, 0}, false},
        {"a mate further than the ply tables reach", {check, key, 5755, kTTExact, 10, 9500, 0}, false},
        {"a mate bound further than the tables reach", {check, key, 5755, kTTUpperBound, 10, -9001, 0}, false},
        {"mating with an even distance", {check, key, 5755, kTTExact, 10, 9998, 0}, false},
        {"mated with an odd distance", {check, key, 5755, kTTExact, 10, -9999, 0}, false},
        {"no bound kind", {check, key, 5755, 8, 10, 33, 0}, false},
        {"two bound kinds", {check, key, 5755, kTTExact | kTTLowerBound, 10, 33, 0}, false},
        {"an unknown flag", {check, key, 5755, kTTExact | 0x40, 10, 33, 0}, false},
        {"depth 0", {check, key, 5755, kTTExact, 0, 33, 0}, false},
        {"a negative depth", {check, key, 5755, kTTExact, -3, 33, 0}, false},
        {"deeper than any iteration", {check, key, 5755, kTTExact, 51, 33, 0}, false},
        {"no move", {check, key, 0, kTTExact, 10, 33, 0}, false},
        {"a move from a border square", {check, key, 1255, kTTExact, 10, 33, 0}, false},
        {"a move to its own square", {check, key, 5757, kTTExact, 10, 33, 0}, false},
        {"a move code beyond h8h8", {check, key, 65535, kTTExact, 10, 33, 0}, false},
        {"a key of another record", {check, key, 5755, kTTExact, 10, 33, 0}, false, 8},
    };
    for (const Case& c : cases) {
        // Without this, an entry loaded by an earlier case would still be in the slot and make a
        // skipped record look loaded.
        clearTables();
        setRecord(c.number, c.record);
        const int skipped = loadLearnFile();
        // The record is emptied again before the next case. The last case writes to record 8, so a
        // leftover in record 7 would not be overwritten and would distort its result.
        setRecord(c.number, TTEntry{});
        // All other records of the file are empty, and the count of 0 for the good cases shows
        // that empty records are not counted as skipped.
        EXPECT_EQ(skipped, c.loaded ? 0 : 1) << c.what;
        const TTEntry& slot = ttable[key & (ttblszHalbe - 1)];
        EXPECT_EQ(slot.check, c.loaded ? check : 0u) << c.what;
    }
}

TEST_F(LearnFile, WithoutAnOpenFileNothingIsLoaded) {
    std::fclose(ftable);
    ftable = nullptr;
    // A marker entry: if the load cleared or refilled the table without a file, this slot would
    // change.
    ttable[7] = TTEntry{1, 7, 0, 0, 0, 0, 0};
    loadLearnFile();
    EXPECT_EQ(ttable[7].check, 1u);
    // TearDown closes ftable without a check, so it needs an open stream again.
    ftable = std::tmpfile();
}

namespace {

// The program as a child with a pipe on each side.
struct Kind {
    pid_t pid = -1;
    int inputFd = -1, outputFd = -1;
};

// Starts the program in `dir` with its standard input and output on pipes. If a pipe or the fork
// fails, pid stays at -1, which the caller must check before using the descriptors.
Kind startChild(const std::string& dir) {
    int in[2], out[2];
    Kind k;
    if (pipe(in) != 0 || pipe(out) != 0) return k;
    k.pid = fork();
    if (k.pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        // The child must not keep the write end of its own input, or it would never see the end of
        // input after the parent closes its side.
        close(in[1]);
        close(out[0]);
        if (chdir(dir.c_str()) != 0) _exit(127);
        execl(MORVIK_PROGRAM_PATH, MORVIK_PROGRAM_PATH, static_cast<char*>(nullptr));
        // Reached only if execl failed. _exit ends the copy without running the test process's
        // exit handlers or flushing its buffered output a second time.
        _exit(127);
    }
    close(in[0]);
    // With the parent's copy of the write end closed, read reports the end of output once the
    // child is gone, rather than waiting for the deadline.
    close(out[1]);
    k.inputFd = in[1];
    k.outputFd = out[0];
    return k;
}

// Reads the child's output until a line that begins with `marker` is complete
// or ten seconds have passed; returns what was read.
std::string readUntilLine(int fd, const std::string& marker) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        // The whole text is searched each round, so a marker split across two reads is still
        // found. The leading newline means that a marker on the very first line of output is not
        // recognised.
        const std::size_t at = text.find("\n" + marker);
        if (at != std::string::npos && text.find('\n', at + 1) != std::string::npos) return text;
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (rest.count() <= 0) return text;
        pollfd p{fd, POLLIN, 0};
        // Waits no longer than what is left of the ten seconds. A timeout or an error returns the
        // text so far, and the caller notices that the marker is missing.
        if (poll(&p, 1, static_cast<int>(rest.count())) <= 0) return text;
        char buffer[4096];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

TEST(LearnFileProgram, ARecordWrittenDuringTheSearchIsOnDiskAtOnce) {
    const std::string dir = scratchDirectory();
    writeFile(dir, "chess.ini", "POS_LEARN 1\n");
    Kind k = startChild(dir);
    ASSERT_GT(k.pid, 0);
    // The rating limit ends the search after depth 6 whatever the machine's
    // speed; the time control leaves minutes for it. The program then waits
    // for input with the search's last record written.
    const std::string input = "easy\noption ELO-Value=1600\noption ELO-Setting=1\nlevel 0 60 0\ngo\n";
    ASSERT_EQ(write(k.inputFd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    const std::string out = readUntilLine(k.outputFd, "tellics whisper depth: ");
    // SIGKILL gives the program no chance to flush its buffers or close the file, so what the file
    // holds afterwards had left the process when it was written. The input pipe is still open, so
    // the program has not ended by itself.
    kill(k.pid, SIGKILL);
    int status = 0;
    waitpid(k.pid, &status, 0);
    close(k.inputFd);
    close(k.outputFd);
    // Proves that the signal ended the program. After a normal exit the buffers would have been
    // flushed, and the test would show nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << out;
    const std::size_t at = out.find("tellics whisper depth: ");
    ASSERT_NE(at, std::string::npos) << out;
    // 23 is the length of the marker text, so atoi starts at the first digit of the depth.
    const int depth = std::atoi(out.c_str() + at + 23);
    EXPECT_EQ(depth, 6);

    // The root of the last iteration is the last record the search wrote.
    const BookPosition start = positionAfterMoves({});
    const std::string bytes = readFile(dir, "position.lrn");
    ASSERT_EQ(bytes.size(), kLearnFileBytes);
    const TTEntry root = recordIn(bytes, learnRecordNumber(start.key, 1));
    EXPECT_EQ(root.check, start.check);
    EXPECT_EQ(root.key, start.key);
    EXPECT_EQ(root.depth, depth);
    EXPECT_NE(root.move, 0);
    std::remove((dir + "/position.lrn").c_str());
}

TEST(LearnFileProgram, AFalseMateRecordMakesNoClaimAndTheLogCountsIt) {
    // The position after 1.e4, learned as a mate for White at once (-10000)
    // or with a score beyond the engine's range (-32000): trusted, either
    // makes the computer, as White, claim a win after its first move.
    const BookPosition afterE4 = positionAfterMoves({"e2e4"});
    // Black is to move after 1.e4, so the record belongs in the lower half, which is why the
    // record number below is taken with -1.
    ASSERT_EQ(afterE4.sideToMove, -1);
    for (const int score : {-10000, -32000}) {
        const std::string dir = scratchDirectory();
        writeFile(dir, "chess.ini", "POS_LEARN 1\nLOGFILE 1\n");
        std::string bytes(kLearnFileBytes, '\0');
        const TTEntry bad{afterE4.check, afterE4.key, 5755, kTTExact, 10, static_cast<std::int16_t>(score), 0};
        std::memcpy(&bytes[learnRecordNumber(afterE4.key, -1) * sizeof bad], &bad, sizeof bad);
        writeFile(dir, "position.lrn", bytes);
        // The rating limit ends the search after depth 6.
        const ProgramRun programRun =
            runMorvik("option ELO-Value=1600\noption ELO-Setting=1\nnew\ngo\nquit\n", "", dir);
        EXPECT_EQ(programRun.output.find("mates}"), std::string::npos) << score;
        // Shows that the search ran to its full depth, so the missing claims are not due to a
        // search that never took place.
        EXPECT_NE(programRun.output.find("tellics whisper depth: 6, score: "), std::string::npos) << score << programRun.output;
        EXPECT_EQ(programRun.output.find("score: +99."), std::string::npos) << score;
        EXPECT_EQ(programRun.output.find("score: +320."), std::string::npos) << score;
        // The settings report keeps its text; the log says what was skipped,
        // at the start and again at "new".
        EXPECT_NE(programRun.output.find("\nPosition Learning: enabled\nResign: enabled"), std::string::npos);
        const std::string log = logFileText(dir);
        const std::string line = "Position Learn File: 1 implausible records skipped\n";
        // The line must appear twice. "new" comes before "go" in the input, so the second load
        // still meets the planted record and not one the search has written over it.
        const std::size_t first = log.find(line);
        ASSERT_NE(first, std::string::npos) << log;
        EXPECT_NE(log.find(line, first + 1), std::string::npos) << log;
    }
}
