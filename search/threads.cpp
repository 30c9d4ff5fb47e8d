// The pool of helper threads and the hand-over of the root to them.
#include "search/threads.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "board/board.h"
#include "board/gamerecord.h"
#include "eval/nodeeval.h"
#include "frontend/options.h"
#include "hash/keys.h"
#include "hash/ttable.h"
#include "search/nodemoves.h"
#include "search/searchstate.h"

thread_local constinit bool searchHelper = false;

namespace {

// A helper's stack holds the board copies of every ply of its line: about
// 1 KB per node frame, well under 1 MB for the deepest line. glibc also puts
// the thread's static thread-local block (1.7 MB) there. The main thread has
// the system's default of 8 MB; a helper gets twice that.
constexpr std::size_t kHelperStackBytes = std::size_t{16} << 20;

struct Helper {
    pthread_t thread{};
    int id = 0;               // 1 .. the number of helpers
    bool quit = false;        // under poolMutex
    bool ready = false;       // under poolMutex: the helper has its caches
    bool failed = false;      // under poolMutex: it could not get them
    unsigned seen = 0;        // the last search generation it took part in
    std::atomic<std::uint64_t*> nodes{nullptr};  // its varianten
};

// The helpers; only the main thread changes the pool, between searches.
Helper* helpers[kMaxSearchThreads];
int helperCount = 0;
// Helpers whose node counters belong to the current search.
std::atomic<int> countedHelpers{0};

// The pool's lock and signals. They are never destroyed: the program may end
// (exit) while helpers wait on them.
struct PoolSignals {
    std::mutex mutex;
    std::condition_variable wake;   // a search starts, or a helper is to quit
    std::condition_variable moved;  // a helper took its copy, stopped or started up
};
PoolSignals& signals = *new PoolSignals;
std::mutex& poolMutex = signals.mutex;
std::condition_variable& wakeHelpers = signals.wake;
std::condition_variable& helpersMoved = signals.moved;
// Under poolMutex: the searches the helpers were started for, the helpers
// that took their copy of the current one, and those still searching it.
unsigned generation = 0;
int copiesTaken = 0;
int helpersRunning = 0;
bool helpersActive = false;  // main thread only: the helpers search

std::atomic<bool> stopRequested{false};

// The main thread's instances of what a helper copies at the start of a
// search; set on the main thread before the helpers are woken.
struct MainState {
    const int* board;
    const std::uint64_t* key;
    const std::uint64_t* check;
    const int* moveNumber;
    const int (*record)[kGameRecordInts];
    const int (*line)[kMaxPly];
    const MoverKingState* kingStates;
    const int* positionalMax;
    const int* rootScore;
    HelperDeepening deepening;  // what each helper runs on its copy
};
MainState mainState;

void takeRootCopy() {
    const MainState& m = mainState;
    std::memcpy(brett, m.board, sizeof brett);
    hashkey = *m.key;
    hashbd = *m.check;
    spielzugnr = *m.moveNumber;
    // The record up to the root's entry; the line below it is the helper's own.
    const int entries = std::min(spielzugnr + 1, kGameRecordEntries);
    std::memcpy(spielliste, m.record, static_cast<std::size_t>(entries) * sizeof spielliste[0]);
    std::memcpy(HVar, m.line, sizeof HVar);
    std::memcpy(moverKingState, m.kingStates, sizeof moverKingState);
    maxStell = *m.positionalMax;
    aktuelleWertung = *m.rootScore;
    // The main thread reads this counter from now on.
    std::atomic_ref<std::uint64_t>(varianten).store(0, std::memory_order_relaxed);
}

void* helperMain(void* argument) {
    auto* self = static_cast<Helper*>(argument);
    searchHelper = true;
    const bool caches = allocateThreadEvalCaches();
    self->nodes.store(&varianten, std::memory_order_relaxed);
    {
        std::lock_guard lock(poolMutex);
        // Searches that started before this helper existed are not its own.
        self->seen = generation;
        self->ready = caches;
        self->failed = !caches;
        helpersMoved.notify_all();
    }
    if (!caches) return nullptr;
    HelperDeepening deepening = nullptr;
    for (;;) {
        {
            std::unique_lock lock(poolMutex);
            wakeHelpers.wait(lock, [&] { return self->quit || generation != self->seen; });
            if (self->quit) break;
            self->seen = generation;
            takeRootCopy();
            deepening = mainState.deepening;
            ++copiesTaken;
            helpersMoved.notify_all();
        }
        deepening(self->id);
        std::lock_guard lock(poolMutex);
        --helpersRunning;
        helpersMoved.notify_all();
    }
    freeThreadEvalCaches();
    return nullptr;
}

// Starts helper number id; false when the system gives no thread or the
// helper no memory for its caches.
bool addHelper(int id) {
    auto* h = new Helper;
    h->id = id;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kHelperStackBytes);
    const int error = pthread_create(&h->thread, &attributes, helperMain, h);
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        delete h;
        return false;
    }
    bool ok;
    {
        std::unique_lock lock(poolMutex);
        helpersMoved.wait(lock, [&] { return h->ready || h->failed; });
        ok = h->ready;
    }
    if (!ok) {
        pthread_join(h->thread, nullptr);
        delete h;
        return false;
    }
    helpers[helperCount++] = h;
    return true;
}

void removeLastHelper() {
    Helper* h = helpers[--helperCount];
    {
        std::lock_guard lock(poolMutex);
        h->quit = true;
        wakeHelpers.notify_all();
    }
    pthread_join(h->thread, nullptr);
    delete h;
}

// The program may end in the middle of a search ("quit", the end of input):
// the helpers are stopped before the process goes down.
void stopHelpersAtExit() { stopHelperSearch(); }

}  // namespace

int searchThreads() { return helperCount + 1; }

int setSearchThreads(int n) {
    static bool exitHandler = false;
    if (!exitHandler) {
        std::atexit(stopHelpersAtExit);
        exitHandler = true;
    }
    n = std::clamp(n, 1, kMaxSearchThreads);
    countedHelpers.store(0, std::memory_order_relaxed);
    while (helperCount + 1 > n) removeLastHelper();
    while (helperCount + 1 < n && addHelper(helperCount + 1)) {
    }
    return searchThreads();
}

void startHelperSearch(HelperDeepening deepening) {
    // A search left without its end (the fuzz targets jump out of one) has
    // helpers still running.
    stopHelperSearch();
    if (nThreads != searchThreads()) nThreads = setSearchThreads(nThreads);
    countedHelpers.store(0, std::memory_order_relaxed);
    if (helperCount == 0 || bReduceStrength) return;
    mainState = {brett, &hashkey, &hashbd, &spielzugnr, spielliste, HVar, moverKingState, &maxStell, &aktuelleWertung,
                 deepening};
    stopRequested.store(false, std::memory_order_relaxed);
    std::unique_lock lock(poolMutex);
    ++generation;
    copiesTaken = 0;
    helpersRunning = helperCount;
    wakeHelpers.notify_all();
    // The main thread goes on writing its line into these; the helpers copy first.
    helpersMoved.wait(lock, [] { return copiesTaken == helperCount; });
    helpersActive = true;
    countedHelpers.store(helperCount, std::memory_order_relaxed);
}

void stopHelperSearch() {
    if (!helpersActive) return;
    stopRequested.store(true, std::memory_order_relaxed);
    std::unique_lock lock(poolMutex);
    helpersMoved.wait(lock, [] { return helpersRunning == 0; });
    helpersActive = false;
}

std::uint64_t searchNodes() {
    std::uint64_t total = varianten;
    const int n = countedHelpers.load(std::memory_order_relaxed);
    for (int i = 0; i < n; ++i) {
        std::uint64_t* counter = helpers[i]->nodes.load(std::memory_order_relaxed);
        total += std::atomic_ref<std::uint64_t>(*counter).load(std::memory_order_relaxed);
    }
    return total;
}

bool helperStopRequested() { return stopRequested.load(std::memory_order_relaxed); }
