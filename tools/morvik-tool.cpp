// Developer tool: perft counts and key checks on the engine's own code.
// Not part of the program; it links the engine library.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/board.h"
#include "board/fen.h"
#include "board/notation.h"
#include "board/perft.h"
#include "frontend/startup.h"
#include "hash/keys.h"
#include "tools/toolcommands.h"

namespace {

// Looks up the first argument in a table of subcommands and hands the unchanged argument vector to
// the matching function, whose result becomes the exit code. The perft and key commands check
// their arguments first, then set up the global brett through toolPositionSetUp and work on it.
// The same table supplies the usage text, so a new subcommand needs just one entry there.
constexpr int kMaxToolDepth = 20;

// One subcommand of the tool.
struct ToolCommand {
    const char* name;
    const char* arguments;
    // Receives main's full argv, so a subcommand's own arguments start at argv[2].
    int (*run)(int argc, char** argv);
};

constexpr ToolCommand kCommands[] = {
    {"perft", "FEN DEPTH [--divide]", runPerft},
    {"keys", "FEN", runKeys},
    {"eval", "FEN", runEval},
    {"evalbench", "[ROUNDS]", runEvalBench},
    {"bench", "[DEPTH] [--threads N]", runBench},
};


// Parses a depth argument 1..kMaxToolDepth; 0 when it is not one.
int parseDepth(const char* text) {
    char* end = nullptr;
    const long d = std::strtol(text, &end, 10);
    // Zero can signal failure because valid depths start at 1: "5" gives 5, while "", "5x" and
    // "21" give 0.
    if (end == text || *end != '\0' || d < 1 || d > kMaxToolDepth) return 0;
    return static_cast<int>(d);
}

void printDivideLine(int move, std::uint64_t count, void*) {
    char text[5];
    zugNotation(move, text);
    std::printf("%s %" PRIu64 "\n", text, count);
}

}  // namespace

int toolUsage() {
    for (const ToolCommand& c : kCommands) std::fprintf(stderr, "usage: morvik-tool %s %s\n", c.name, c.arguments);
    return kToolExitUsage;
}

bool toolPositionSetUp(const char* fen) {
    startInitialisierung(brett);
    int doubleStep = 0;
    const char* error = "";
    // On failure installPosition is skipped, so callers must stop when this returns false.
    if (!fenLesen(fen, brett, &doubleStep, &error)) {
        std::fprintf(stderr, "morvik-tool: bad FEN: %s\n", error);
        return false;
    }
    installPosition(brett, doubleStep);
    return true;
}

int runPerft(int argc, char** argv) {
    // The FEN contains spaces and must arrive as one quoted argument; with the depth that makes
    // argc 4, or 5 with --divide.
    if (argc < 4 || argc > 5) return toolUsage();
    const bool divide = argc == 5;
    if (divide && std::strcmp(argv[4], "--divide") != 0) return toolUsage();
    const int depth = parseDepth(argv[3]);
    if (depth == 0) {
        std::fprintf(stderr, "morvik-tool: depth must be a number from 1 to %d\n", kMaxToolDepth);
        return kToolExitUsage;
    }
    if (!toolPositionSetUp(argv[2])) return kToolExitUsage;
    if (divide) perftDivide(brett, depth, printDivideLine, nullptr);
    // Counts each depth afresh from the root. Depth 3 from the initial position prints 20, 400 and
    // 8902.
    for (int d = 1; d <= depth; ++d) std::printf("%d %" PRIu64 "\n", d, perft(brett, d));
    return 0;
}

int runKeys(int argc, char** argv) {
    if (argc != 3) return toolUsage();
    if (!toolPositionSetUp(argv[2])) return kToolExitUsage;
    std::printf("hashkey 0x%016" PRIx64 " hashbd 0x%016" PRIx64 "\n", hashkey, hashbd);
    constexpr int kKeyWalkDepth = 3;
    // The extra zeroed element ends the list even when the mismatch lies three moves deep; the
    // printing loop below stops at the first 0.
    int path[kKeyWalkDepth + 1] = {};
    if (keysAgreeAlongPaths(brett, kKeyWalkDepth, path)) return 0;
    std::printf("key mismatch after:");
    for (int i = 0; path[i] != 0; ++i) {
        char text[5];
        zugNotation(path[i], text);
        std::printf(" %s", text);
    }
    std::printf("\n");
    return kToolExitMismatch;
}

int main(int argc, char** argv) {
    // Without a subcommand argv[1] must not be compared; that case and unknown names both fall
    // through to the usage text.
    if (argc >= 2)
        for (const ToolCommand& c : kCommands)
            if (std::strcmp(argv[1], c.name) == 0) return c.run(argc, argv);
    return toolUsage();
}
