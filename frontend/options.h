// The option variables and their defaults. Every floor reads them; the
// settings file and a few commands change them.
#pragma once

#include <cstdint>

// X(type, variable, default, settings key) for every option that the settings
// file can change. "RESIGN" sets both nResignValue and bCanResign.
#define MORVIK_OPTIONS(X)                                                         \
    X(std::uint64_t, ttblsz, 262144, "HASH_SIZE")                                 \
    X(int, hashing, 1, "HASHTABLE")                                               \
    X(int, bHashInQuiesce, 0, "HASH_IN_QUIESCE")                                  \
    X(int, bHashReduced, 0, "HASH_REDUCED")                                       \
    X(int, bHashPruned, 0, "HASH_PRUNED")                                         \
    X(int, bHashClearBetweenMoves, 0, "HASH_CLEAR_BETWEEN_MOVES")                 \
    X(int, bUseCE1, 1, "CE1")                                                     \
    X(int, bUseCE3, 0, "CE3")                                                     \
    X(int, bUseORE, 1, "ORE")                                                     \
    X(int, bUseCNK, 0, "CNK")                                                     \
    X(int, bUseCQR, 1, "CQR")                                                     \
    X(int, bUseHRC, 1, "HRC")                                                     \
    X(int, bUsePPT, 1, "PPT")                                                     \
    X(int, bUseMAT, 1, "MAT")                                                     \
    X(int, bUseDEE, 1, "DEE")                                                     \
    X(int, nCE1ext, 75, "CE1_DEPTH")                                              \
    X(int, nOREext, 75, "ORE_DEPTH")                                              \
    X(int, nCNKext, 50, "CNK_DEPTH")                                              \
    X(int, nCQRext, 50, "CQR_DEPTH")                                              \
    X(int, nHRCext, 100, "HRC_DEPTH")                                             \
    X(int, nPPText, 75, "PPT_DEPTH")                                              \
    X(int, nMAText, 75, "MAT_DEPTH")                                              \
    X(int, nDEEext, 75, "DEE_DEPTH")                                              \
    X(int, bNullMove, 1, "NULLMOVE")                                              \
    X(int, nNullR, 3, "NULLMOVE_REDUCTION")                                       \
    X(int, nNullMaxTiefe, 500, "NULLMOVE_MAXDEPTH")                               \
    X(int, bUseNullMoveVerification, 0, "NULLMOVE_VERIFICATION")                  \
    X(int, nNullMoveVerificationReduction, 5, "NULLMOVE_VERIFICATION_REDUCTION")  \
    X(int, bInternalIterativeDeepening, 1, "INTERNAL_ITERATIVE_DEEPENING")        \
    X(int, bStaticExchangeEvaluator, 1, "STATIC_EXCHANGE_EVALUATOR")              \
    X(int, bKentAlRazor, 0, "KENTAL_RAZOR")                                       \
    X(int, bQXKentAlRazor, 0, "QX_KENTAL_RAZOR")                                  \
    X(int, bExtFutPrune1, 1, "EXTENDED_FUTILITY_PRUNING_1")                       \
    X(int, bExtFutPrune2, 1, "EXTENDED_FUTILITY_PRUNING_2")                       \
    X(int, bExtFutPrune3, 1, "EXTENDED_FUTILITY_PRUNING_3")                       \
    X(int, bForwardPruning, 1, "FORWARD_PRUNING")                                 \
    X(int, bQuiescePruning, 1, "QUIESCENCE_PRUNING")                              \
    X(int, bLazyEval, 1, "LAZY_EVALUATION")                                       \
    X(int, nLazyEvalMaxTiefe, 100, "LAZY_EVALUATION_MAXDEPTH")                    \
    X(int, bKingSafetyEval, 1, "KING_SAFETY_EVAL")                                \
    X(int, bUseHistoryReduction, 1, "HISTORY_REDUCTIONS")                         \
    X(int, nHistoryReduction, 2, "HISTORY_REDUCTION_AMOUNT")                      \
    X(int, bUseHistoryPruning, 0, "HISTORY_PRUNING")                              \
    X(int, bUseFailHighReduction, 1, "FAIL_HIGH_REDUCTIONS")                      \
    X(int, bUseFailLowReduction, 1, "FAIL_LOW_REDUCTIONS")                        \
    X(int, nResignValue, 800, "RESIGN")                                           \
    X(int, bCanResign, 1, "RESIGN")                                               \
    X(int, bPonder, 1, "")                                                        \
    X(int, bPondering, 0, "")                                                     \
    X(int, bLogFile, 0, "LOGFILE")                                                \
    X(int, bPosLearn, 0, "POS_LEARN")                                             \
    X(int, bReduceStrength, 0, "REDUCE_STRENGTH")                                 \
    X(int, nStrengthReduction, 2200, "STRENGTH_REDUCTION")                        \
    X(int, bAsciiBoard, 0, "ASCII_BOARD")                                         \
    X(int, nThreads, 1, "THREADS")

// Turns an entry of the option list into a declaration and drops its default and settings key: the
// entry for nNullR becomes "extern int nNullR;". options.cpp expands the same list twice more,
// once into the definitions with their initial values and once into the assignments of
// presetOptions. A new option therefore needs just one new entry, and its declaration, definition
// and reset cannot drift apart. The helper macro is undefined right after use, so it does not
// spread into the files that include this header. bXBoard and bUci stand outside the list, which
// is why presetOptions leaves them as they are.
#define MORVIK_DECLARE_OPTION(type, name, value, key) extern type name;
// No semicolon follows because each expanded entry brings its own. A variable may appear in the
// list only once: a repeated extern would pass here, but options.cpp would then define the same
// variable twice. A settings key may repeat, as it does for the two resign options. The defaults
// are constants, so the variables hold them before any code runs, even without a call to
// presetOptions. They are plain globals: a change is not announced to anyone, and code that reads
// an option sees whatever was stored last. Resetting bLogFile, for example, stops the log's
// writers without closing pLogFile.
MORVIK_OPTIONS(MORVIK_DECLARE_OPTION)
#undef MORVIK_DECLARE_OPTION

// 1 in XBoard mode, 0 in the console dialogue.
extern int bXBoard;
// 1 once an interface has asked for UCI (XBoard mode stays set: no screen).
extern int bUci;

// Gives every option of MORVIK_OPTIONS its default.
void presetOptions();
