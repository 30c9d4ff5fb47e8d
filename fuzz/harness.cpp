// Shared set-up of the fuzz targets.
#include "fuzz/harness.h"

#include <dirent.h>
#include <stdio_ext.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "board/board.h"
#include "board/gamerecord.h"
#include "eval/nodeeval.h"
#include "frontend/console.h"
#include "frontend/game.h"
#include "frontend/input.h"
#include "frontend/logs.h"
#include "frontend/options.h"
#include "frontend/report.h"
#include "frontend/startup.h"
#include "hash/learnfile.h"
#include "hash/ttable.h"
#include "search/computermove.h"
#include "search/searchstate.h"
#include "timectl/timecontrol.h"

// The program ends through exit(); the fuzz targets are linked with
// --wrap=exit so that an end inside an input jumps back to catchEnd.
extern "C" [[noreturn]] void __real_exit(int status);

namespace {

std::jmp_buf* endJump = nullptr;
int endStatus = 0;

std::string basis;        // the private directory
std::string workDirectory;       // basis + "/arbeit": the program's working directory

// Standard input, served from memory.
std::string input;
std::size_t inputAt = 0;
fuzz::Delivery delivery = fuzz::Delivery::kEager;
std::string currentLine;
fuzz::LineObserver lineObserver = nullptr;
fuzz::EndObserver endObserver = nullptr;

int memoryInput(bool waitForByte) {
    if (inputAt >= input.size()) {
        if (!currentLine.empty() && lineObserver != nullptr) lineObserver(currentLine);
        currentLine.clear();
        if (endObserver != nullptr) endObserver();
        return EOF;
    }
    if (!waitForByte && delivery == fuzz::Delivery::kPatient) return kNoByte;
    const unsigned char c = static_cast<unsigned char>(input[inputAt++]);
    if (c == '\n') {
        if (lineObserver != nullptr) lineObserver(currentLine);
        currentLine.clear();
    } else {
        currentLine += static_cast<char>(c);
    }
    return c;
}

// A ponder search ends when the opponent's move is there to read.
bool ponderInput() { return delivery == fuzz::Delivery::kEager && inputAt < input.size(); }

std::FILE* devNull = nullptr;
std::uint64_t startTableEntries = 0;  // table entries after the start-up
fuzz::OutputSink outputSink = nullptr;

ssize_t discard(void*, const char*, std::size_t size) { return static_cast<ssize_t>(size); }

ssize_t sinkWrite(void*, const char* data, std::size_t size) {
    if (outputSink != nullptr) outputSink(data, size);
    return static_cast<ssize_t>(size);
}

// The fuzz clock: every reading moves it on by `clockStep` microseconds. A
// search therefore ends after a fixed number of clock readings, whatever
// the machine's speed, and the same input always searches the same nodes.
// An input may hand the program more time than any clock can run out (a
// "time" of millions of years); after kReadingsPerInput readings in one
// input its time is over as if the clock had passed the limit.
constexpr int kReadingsPerInput = 200;
std::int64_t clockNow = 0;
std::int64_t clockStep = 1000000;
int readings = 0;

std::int64_t fuzzClock() {
    clockNow += clockStep;
    if (++readings > kReadingsPerInput) keineZeitMehr = 1;
    return clockNow;
}

void emptyDirectory(const std::string& dir) {
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return;
    while (dirent* e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        unlink((dir + "/" + e->d_name).c_str());
    }
    closedir(d);
}

// Whether anything in the working directory changed: a watch reports every
// file created, written, closed after writing, moved or removed there. The
// targets' fixed files stay from one input to the next when no input
// touched them, instead of being removed and written again for each input.
int directoryWatch = -1;
bool directoryReady = false;  // cleared, fixed files written, no change since

// Reads every report of the watch; true when there was one.
bool watchReported() {
    bool reported = false;
    alignas(inotify_event) char events[4096];
    while (read(directoryWatch, events, sizeof events) > 0) reported = true;
    return reported;
}

void cleanUp() {
    emptyDirectory(workDirectory);
    rmdir(workDirectory.c_str());
    rmdir(basis.c_str());
}

void closeFile(std::FILE*& f) {
    if (f != nullptr) std::fclose(f);
    f = nullptr;
}

}  // namespace

extern "C" void __wrap_exit(int status) {
    if (endJump != nullptr) {
        endStatus = status;
        std::longjmp(*endJump, 1);
    }
    __real_exit(status);
}

namespace fuzz {

void require(bool ok, const char* was) {
    if (ok) return;
    dprintf(2, "fuzz check failed: %s\n", was);
    std::abort();
}

int catchEnd(void (*run)()) {
    std::jmp_buf jump;
    endJump = &jump;
    if (setjmp(jump) == 0) {
        run();
        endJump = nullptr;
        return -1;
    }
    endJump = nullptr;
    return endStatus;
}

void writeFile(const char* name, const void* content, std::size_t size) {
    std::FILE* f = std::fopen(name, "wb");
    require(f != nullptr, "the working directory takes a file");
    if (size > 0) std::fwrite(content, 1, size, f);
    std::fclose(f);
}

void writeFile(const char* name, const std::string& content) {
    writeFile(name, content.data(), content.size());
}

void keepFixedFiles(std::initializer_list<std::pair<const char*, std::string>> files) {
    if (!directoryReady) {
        for (const auto& [name, content] : files) writeFile(name, content);
        watchReported();
        directoryReady = true;
    }
}

void setInput(const std::string& text, Delivery how) {
    input = text;
    inputAt = 0;
    currentLine.clear();
    delivery = how;
}

bool inputEager() { return delivery == Delivery::kEager; }

void setLineObserver(LineObserver observer) { lineObserver = observer; }

void setEndObserver(EndObserver observer) { endObserver = observer; }

void captureOutput(OutputSink sink) {
    static std::FILE* captured = nullptr;
    if (captured == nullptr) {
        captured = fopencookie(nullptr, "w", cookie_io_functions_t{nullptr, sinkWrite, nullptr, nullptr});
        require(captured != nullptr, "an output stream");
        std::setvbuf(captured, nullptr, _IONBF, 0);
    }
    std::fflush(stdout);
    outputSink = sink;
    stdout = sink != nullptr ? captured : devNull;
}

namespace {

std::string absolutePath(const std::string& start, const std::string& relativePath) {
    return relativePath.empty() || relativePath[0] == '/' ? relativePath : start + "/" + relativePath;
}

void absoluteArguments(int* argc, char*** argv) {
    char start[4096];
    require(getcwd(start, sizeof start) != nullptr, "the start directory");
    static std::vector<std::string> freshArguments;
    bool prefix = false;
    for (int i = 0; i < *argc; ++i) {
        std::string a = (*argv)[i];
        if (i > 0 && a[0] != '-') {
            a = absolutePath(start, a);
        } else {
            for (const char* flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict="}) {
                const std::size_t n = std::strlen(flag);
                if (a.compare(0, n, flag) == 0) a = flag + absolutePath(start, a.substr(n));
            }
            prefix = prefix || a.compare(0, 17, "-artifact_prefix=") == 0;
        }
        freshArguments.push_back(a);
    }
    if (!prefix) freshArguments.insert(freshArguments.begin() + 1, std::string("-artifact_prefix=") + start + "/");
    static std::vector<char*> pointers;
    for (auto& a : freshArguments) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(freshArguments.size());
    *argv = pointers.data();
}

}  // namespace

void startHarness(int* argc, char*** argv, double seconds) {
    absoluteArguments(argc, argv);
    // In memory where the machine has a tmpfs: the targets write and remove
    // files for every input.
    char inMemory[] = "/dev/shm/morvik-fuzz-XXXXXX";
    char onDisk[] = "/tmp/morvik-fuzz-XXXXXX";
    char* name = mkdtemp(inMemory) != nullptr ? inMemory : onDisk;
    require(name == inMemory || mkdtemp(onDisk) != nullptr, "a private directory");
    basis = name;
    workDirectory = basis + "/arbeit";
    require(mkdir(workDirectory.c_str(), 0700) == 0 && chdir(workDirectory.c_str()) == 0, "the working directory");
    std::atexit(cleanUp);
    directoryWatch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    require(directoryWatch >= 0 &&
                inotify_add_watch(directoryWatch, workDirectory.c_str(),
                                  IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO |
                                      IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF) >= 0,
            "a watch on the working directory");
    // The program writes screens, protocol lines and messages; the fuzzer's
    // own reports and the sanitizers' go to the original standard error.
    require(std::freopen("/dev/null", "w", stdout) != nullptr, "standard output to /dev/null");
    // Output nobody reads goes to a stream that drops it, fully buffered:
    // no system call per line.
    devNull = fopencookie(nullptr, "w", cookie_io_functions_t{nullptr, discard, nullptr, nullptr});
    require(devNull != nullptr, "a stream for the program's output");
    std::setvbuf(devNull, nullptr, _IOFBF, 1 << 16);
    // Only the program's main thread writes its output (the search's helper
    // threads write nothing), so the stream needs no lock per call.
    __fsetlocking(devNull, FSETLOCKING_BYCALLER);
    stdout = devNull;
    ::stderr = std::fopen("/dev/null", "w");
    require(std::freopen("/dev/null", "r", stdin) != nullptr, "standard input from /dev/null");
    setInputSource(memoryInput);
    setPonderInterruptSource(ponderInput);
    clockStep = static_cast<std::int64_t>(seconds * 1e6);
    setClockSource(fuzzClock);
    // The table size comes from the settings file, as for the program.
    const std::string ini = "HASH_SIZE " + std::to_string(kHashSizeSetting) + "\n";
    writeFile("chess.ini", ini);
    setInput("");
    require(catchEnd([] {
                char program[] = "morvik", dialect[] = "xboard";
                char* argv[] = {program, dialect, nullptr};
                startProgram(2, argv);
            }) == -1,
            "the program starts");
    // The start's report waits for the first line, which decides the
    // dialect; the targets that run a dialect from its first line never hand
    // one to the main loop, and the report would come at the first end of
    // the program. Inside a fuzzing run that is the end of the empty input
    // libFuzzer tries first; an input run alone from its file would have
    // it after its "quit". Written here, it never belongs to an input.
    finishStartReport(true);
    emptyDirectory(workDirectory);
    startTableEntries = ttblsz;
}

void reset(bool xboard, bool firstHalfMove, bool startNewGame) {
    // Files are closed first: closing one written to is a change.
    closeFile(pAnalysisFileIn);
    closeFile(pAnalysisFileOut);
    closeFile(pLogFile);
    closeFile(ftable);
    if (watchReported() || !directoryReady) {
        emptyDirectory(workDirectory);
        watchReported();
        directoryReady = false;
    }
    bAnalysisToFile = 0;
    lineObserver = nullptr;
    endObserver = nullptr;
    bUci = 0;
    setSearchInputSource(nullptr);
    clockNow = 0;
    readings = 0;
    keineZeitMehr = 0;

    // What the start-up sets before the main loop, in its order.
    bXBoard = xboard ? 1 : 0;
    // The defaults name another table size than the start-up's chess.ini.
    const std::uint64_t tableEntries = ttblsz;
    presetOptions();
    ttblsz = startTableEntries;
    // An input that asked for other tables gets the start-up's again:
    // clearing larger ones at every new game would be most of the time.
    if (tableEntries != startTableEntries) allocateTables(brett);
    presetTimeControl();
    if (startNewGame) {
        // A new game in the console dialogue redraws the whole screen, a
        // tenth of the console target's time, for output nobody reads; what
        // the redraw leaves behind is only that no message is shown.
        bXBoard = 1;
        neuesSpiel(brett);
        bXBoard = xboard ? 1 : 0;
        clearMessage();
    }
    presetGameValues();
    maxStell = 75;
    computerSpieltWeiss = 0;
    bForceMode = 0;
    ponderMove = 0;
    bPondering = 0;
    std::srand(1);
    wert = 0;
    if (firstHalfMove) {
        // As the main loop's first cycle does before the command loop.
        ++zeitzugnr;
        ++spielzugnr;
    }
}

bool resizesTheEngine(const std::string& line) {
    std::string lower;
    for (char c : line) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.compare(0, 5, "cores") == 0 || lower.compare(0, 6, "memory") == 0) return true;
    return lower.find("setoption") != std::string::npos &&
           (lower.find("threads") != std::string::npos ||
            (lower.find("hash") != std::string::npos && lower.find("clear") == std::string::npos &&
             lower.find("hash_") == std::string::npos));
}

}  // namespace fuzz
