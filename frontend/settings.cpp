// The settings file and the settings report.
#include "frontend/settings.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "frontend/options.h"
#include "hash/ttable.h"
#include "search/threads.h"

namespace {

// Reads white-space separated key and number pairs and stores them in global engine options, then
// prints those options as a text report. Words are upper-cased as they are read, looked up in one
// table, and stored by a rule that depends on the kind of the entry. A key that is absent from the
// input leaves its variable as it was, so defaults must be in place before the reading starts. The
// report reads the same globals and changes none of them.
constexpr int kMaxKeyLength = 80;

// The kind selects the storing rule in applySetting, so a new kind needs a case there as well.
enum class Kind { kFlag, kAmount, kResign, kHashSize, kThreads };

struct SettingKey {
    const char* key;
    Kind kind;
    int* variable;  // null for the two keys with a rule of their own
};

// Keys must be upper case, free of white space and at most kMaxKeyLength characters long, or no
// word from the stream can equal them. A null variable is allowed only for kinds whose case in
// applySetting never dereferences it.
const SettingKey kKeys[] = {
    {"NULLMOVE", Kind::kFlag, &bNullMove},
    {"NULLMOVE_REDUCTION", Kind::kAmount, &nNullR},
    {"NULLMOVE_MAXDEPTH", Kind::kAmount, &nNullMaxTiefe},
    {"NULLMOVE_VERIFICATION", Kind::kFlag, &bUseNullMoveVerification},
    {"NULLMOVE_VERIFICATION_REDUCTION", Kind::kAmount, &nNullMoveVerificationReduction},
    {"RESIGN", Kind::kResign, nullptr},
    {"CE1", Kind::kFlag, &bUseCE1},
    {"CE3", Kind::kFlag, &bUseCE3},
    {"ORE", Kind::kFlag, &bUseORE},
    {"CNK", Kind::kFlag, &bUseCNK},
    {"CQR", Kind::kFlag, &bUseCQR},
    {"HRC", Kind::kFlag, &bUseHRC},
    {"PPT", Kind::kFlag, &bUsePPT},
    {"MAT", Kind::kFlag, &bUseMAT},
    {"DEE", Kind::kFlag, &bUseDEE},
    {"CE1_DEPTH", Kind::kAmount, &nCE1ext},
    {"ORE_DEPTH", Kind::kAmount, &nOREext},
    {"CNK_DEPTH", Kind::kAmount, &nCNKext},
    {"CQR_DEPTH", Kind::kAmount, &nCQRext},
    {"HRC_DEPTH", Kind::kAmount, &nHRCext},
    {"PPT_DEPTH", Kind::kAmount, &nPPText},
    {"MAT_DEPTH", Kind::kAmount, &nMAText},
    {"DEE_DEPTH", Kind::kAmount, &nDEEext},
    {"HASHTABLE", Kind::kFlag, &hashing},
    {"HASH_CLEAR_BETWEEN_MOVES", Kind::kFlag, &bHashClearBetweenMoves},
    {"HASH_IN_QUIESCE", Kind::kFlag, &bHashInQuiesce},
    {"HASH_SIZE", Kind::kHashSize, nullptr},
    {"HASH_REDUCED", Kind::kFlag, &bHashReduced},
    {"HASH_PRUNED", Kind::kFlag, &bHashPruned},
    {"INTERNAL_ITERATIVE_DEEPENING", Kind::kFlag, &bInternalIterativeDeepening},
    {"STATIC_EXCHANGE_EVALUATOR", Kind::kFlag, &bStaticExchangeEvaluator},
    {"KENTAL_RAZOR", Kind::kFlag, &bKentAlRazor},
    {"QX_KENTAL_RAZOR", Kind::kFlag, &bQXKentAlRazor},
    {"FORWARD_PRUNING", Kind::kFlag, &bForwardPruning},
    {"QUIESCENCE_PRUNING", Kind::kFlag, &bQuiescePruning},
    {"LAZY_EVALUATION", Kind::kFlag, &bLazyEval},
    {"LAZY_EVALUATION_MAXDEPTH", Kind::kAmount, &nLazyEvalMaxTiefe},
    {"LOGFILE", Kind::kFlag, &bLogFile},
    {"POS_LEARN", Kind::kFlag, &bPosLearn},
    {"EXTENDED_FUTILITY_PRUNING_1", Kind::kFlag, &bExtFutPrune1},
    {"EXTENDED_FUTILITY_PRUNING_2", Kind::kFlag, &bExtFutPrune2},
    {"EXTENDED_FUTILITY_PRUNING_3", Kind::kFlag, &bExtFutPrune3},
    {"KING_SAFETY_EVAL", Kind::kFlag, &bKingSafetyEval},
    {"HISTORY_REDUCTIONS", Kind::kFlag, &bUseHistoryReduction},
    {"HISTORY_REDUCTION_AMOUNT", Kind::kAmount, &nHistoryReduction},
    {"HISTORY_PRUNING", Kind::kFlag, &bUseHistoryPruning},
    {"FAIL_HIGH_REDUCTIONS", Kind::kFlag, &bUseFailHighReduction},
    {"FAIL_LOW_REDUCTIONS", Kind::kFlag, &bUseFailLowReduction},
    {"REDUCE_STRENGTH", Kind::kFlag, &bReduceStrength},
    {"STRENGTH_REDUCTION", Kind::kAmount, &nStrengthReduction},
    {"ASCII_BOARD", Kind::kFlag, &bAsciiBoard},
    {"THREADS", Kind::kThreads, &nThreads},
};

// Reads the next white-space separated word into word[kMaxKeyLength + 1],
// upper-casing a..z. A longer word is read to its end and marked too long
// (it then matches no key). Returns false at the end of the stream.
bool readWord(std::FILE* stream, char* word, bool* tooLong) {
    // An int, not a char, so that EOF stays distinct from every byte and std::isspace gets a value
    // it accepts.
    int c;
    // Line ends count as white space like blanks do, so a key and its number may stand on
    // different lines.
    do c = std::fgetc(stream);
    while (c != EOF && std::isspace(c));
    if (c == EOF) return false;
    int n = 0;
    *tooLong = false;
    for (; c != EOF && !std::isspace(c); c = std::fgetc(stream)) {
        // The 81st character sets the mark, and the rest is still consumed; otherwise the tail of
        // a long word would come back as a word of its own.
        if (n == kMaxKeyLength) {
            *tooLong = true;
            continue;
        }
        // Digits and signs pass unchanged, so the same reader serves keys and numbers.
        word[n++] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    word[n] = '\0';
    return true;
}

// A whole decimal int, or false.
bool readNumber(const char* word, int* value) {
    char* end = nullptr;
    // strtol sets errno on overflow but never resets it, so a stale ERANGE would reject a good
    // number.
    errno = 0;
    const long v = std::strtol(word, &end, 10);
    // Refuses a word without digits, one with a tail such as "12X", and one out of range. The int
    // limits matter where long is wider: 3000000000 fits a 64-bit long but not an int. On refusal
    // *value stays untouched.
    if (end == word || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    *value = static_cast<int>(v);
    return true;
}

// The comparison is case-sensitive and relies on readWord having upper-cased the word. The result
// points into the static table, so it stays valid; null means an unknown key.
const SettingKey* findSettingKey(const char* word) {
    for (const auto& k : kKeys)
        if (std::strcmp(k.key, word) == 0) return &k;
    return nullptr;
}

void applySetting(const SettingKey& k, int value) {
    switch (k.kind) {
        // Any non-zero number, a negative one too, becomes 1, so flags hold just 0 or 1.
        case Kind::kFlag: *k.variable = value != 0 ? 1 : 0; break;
        case Kind::kAmount: *k.variable = value; break;
        case Kind::kResign:
            nResignValue = value;
            // One number serves as value and switch: RESIGN 0 turns resigning off, any other value
            // turns it on.
            bCanResign = value != 0 ? 1 : 0;
            break;
        // Only the entry count is stored here; no table is allocated or resized.
        case Kind::kHashSize: ttblsz = hashSizeEntries(value); break;
        // Out-of-range counts are pulled to the nearest limit: 0 or -3 gives 1 thread.
        case Kind::kThreads: *k.variable = std::clamp(value, 1, kMaxSearchThreads); break;
    }
}

const char* enabledOrDisabled(int flag) { return flag ? "enabled" : "disabled"; }

}  // namespace

// The caller keeps ownership of the stream, which is read to its end but not closed. Pairs take
// effect one by one, so a later pair for the same key wins. With "HASHTABLE on RESIGN 500", ON is
// no number and becomes the key, RESIGN then replaces it, and 500 is applied to RESIGN; HASHTABLE
// keeps its old value.
void applySettings(std::FILE* stream) {
    char key[kMaxKeyLength + 1];
    char value[kMaxKeyLength + 1];
    bool keyTooLong = false, valueTooLong = false;
    bool haveKey = readWord(stream, key, &keyTooLong);
    while (haveKey) {
        // A last key with no word after it is ignored; pairs applied before it stay in force.
        if (!readWord(stream, value, &valueTooLong)) return;
        int number = 0;
        // The length mark is tested first because a cut-off word could still parse as a number
        // that the file does not contain.
        if (valueTooLong || !readNumber(value, &number)) {
            // Not a number: the key is dropped and the word is read as the next key.
            std::memcpy(key, value, sizeof key);
            // The mark moves with the word, so a cut-off word cannot match a key in its new role.
            keyTooLong = valueTooLong;
            continue;
        }
        const SettingKey* k = keyTooLong ? nullptr : findSettingKey(key);
        // An unknown key is skipped together with its number, so the pairs behind it stay in step.
        if (k != nullptr) applySetting(*k, number);
        haveKey = readWord(stream, key, &keyTooLong);
    }
}

void einstellungenLesen() {
    // The relative name is looked up in the working directory of the process.
    std::FILE* stream = std::fopen("chess.ini", "rt");
    if (stream == nullptr) {
        // A GUI takes "not found" in an engine's first lines for a failed start
        // (xboard gives up on the engine), so in XBoard mode the notice is a
        // comment line that says the same without those words.
        std::puts(bXBoard ? "# Initialization file missing. Using default values..."
                          : "Initialization file not found. Using default values...");
        // Without the file every option keeps its current value, and the program carries on.
        return;
    }
    // bXBoard has no key in the table, so the file cannot change that mode.
    applySettings(stream);
    std::fclose(stream);
}

void einstellungenAusgeben(std::FILE* s) {
    std::fprintf(s, "nullmove=%d, reduction=%d, max depth=%d, verification=%d, ver. reduction=%d\n", bNullMove, nNullR,
                 nNullMaxTiefe, bUseNullMoveVerification, nNullMoveVerificationReduction);
    std::fprintf(s, "internal iterativ deepening=%d\n", bInternalIterativeDeepening);
    std::fprintf(s, "static exchange evaluator=%d\n", bStaticExchangeEvaluator);
    std::fprintf(s, "kentrazor=%d, qx-kentrazor=%d\n", bKentAlRazor, bQXKentAlRazor);
    std::fprintf(s, "forward pruning=%d, quiescence pruning=%d\n", bForwardPruning, bQuiescePruning);
    std::fprintf(s, "extended futility pruning d1=%d, d2=%d, d3=%d\n", bExtFutPrune1, bExtFutPrune2, bExtFutPrune3);
    std::fprintf(s, "history reductions=%d, history reduction amount=%d\n", bUseHistoryReduction, nHistoryReduction);
    std::fprintf(s, "history pruning=%d, fail high reductions=%d, fail low reduction=%d\n", bUseHistoryPruning,
                 bUseFailHighReduction, bUseFailLowReduction);
    std::fprintf(s, "hash reduced moves=%d, hash pruned nodes=%d\n", bHashReduced, bHashPruned);
    std::fprintf(s, "lazy evaluation=%d, max depth=%d\n", bLazyEval, nLazyEvalMaxTiefe);
    std::fprintf(s, "king safety evaluation=%d\n", bKingSafetyEval);
    // CE3 has a flag but no depth key, so its 100 is fixed text, while the other bracketed numbers
    // come from variables.
    std::fprintf(s, "CE1=%d:[%3d], CE3=%d:[100], ORE=%d:[%3d]\n", bUseCE1, nCE1ext, bUseCE3, bUseORE, nOREext);
    std::fprintf(s, "CNK=%d:[%3d], CQR=%d:[%3d], HRC=%d:[%3d]\n", bUseCNK, nCNKext, bUseCQR, nCQRext, bUseHRC,
                 nHRCext);
    std::fprintf(s, "PPT=%d:[%3d], MAT=%d:[%3d], DEE=%d:[%3d]\n", bUsePPT, nPPText, bUseMAT, nMAText, bUseDEE,
                 nDEEext);
    std::fprintf(s, "\ntransposition table: %s\n", enabledOrDisabled(hashing));
    // The details of the table are printed only while hashing is on.
    if (hashing) {
        std::fprintf(s, "clear transposition table between moves: %s\n", bHashClearBetweenMoves ? "yes" : "no");
        std::fprintf(s, "hashing in quiescence search: %s\n", enabledOrDisabled(bHashInQuiesce));
        // The size of the table the start-up allocates: a power of two of at
        // least two entries. From 2^61 entries on the byte count exceeds 64
        // bits; three times a power of two is exact in a long double.
        const long double bytes = static_cast<long double>(usableTableEntries(ttblsz)) * sizeof(TTEntry);
        // The format %.0Lf prints the byte count as a whole number, without a decimal point.
        std::fprintf(s, "transposition table size: %.0Lf Bytes\n", bytes);
    }
    std::fprintf(s, "Position Learning: %s\n", enabledOrDisabled(bPosLearn));
    // One thread is the default and is not mentioned.
    if (nThreads > 1) std::fprintf(s, "search threads: %d\n", nThreads);
    // The stored value is shown only when resigning is enabled.
    if (bCanResign)
        std::fprintf(s, "Resign: enabled, resign value: %d\n", nResignValue);
    else
        std::fprintf(s, "Resign: disabled\n");
}
