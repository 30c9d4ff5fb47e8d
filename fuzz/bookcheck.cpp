// Compiling a text book in the book targets.
#include "fuzz/bookcheck.h"

#include <stdio.h>

#include <cstdio>
#include <cstring>

#include "board/board.h"
#include "board/gamerecord.h"
#include "frontend/game.h"
#include "frontend/setup.h"
#include "book/compiler.h"
#include "fuzz/booktable.h"
#include "fuzz/checks.h"
#include "fuzz/harness.h"
#include "hash/keys.h"

namespace fuzz {

// Compiles the text from a restored starting position, then checks the outcome against the
// independent reference generator. The compiler works on the global board, keys and game record,
// so these are reset before each run and inspected afterwards, when they still hold the last book
// line. That line is replayed from a reference position taken before compiling.
void compileBook(const void* text, std::size_t size) {
    std::FILE* f = fmemopen(const_cast<void*>(text), size, "r");
    require(f != nullptr, "the text book opens");
    clearBookTable();
    // The starting position of a new game, set up once: the compiler takes
    // the board and its keys and begins every line's game record itself.
    static int start[kBoardWords];
    // Static, so neuesSpiel runs on the first call only; later calls copy board and keys back.
    static std::uint64_t startKey = 0, startCheck = 0;
    static bool ready = false;
    if (!ready) {
        neuesSpiel(brett);
        std::memcpy(start, brett, sizeof start);
        startKey = hashkey;
        startCheck = hashbd;
        ready = true;
    }
    std::memcpy(brett, start, sizeof start);
    hashkey = startKey;
    hashbd = startCheck;
    // Together with the cleared first entry this empties the record: a count of 1 means no moves
    // played.
    spielzugnr = 1;
    spielliste[0][kPlayedMove] = 0;
    ref::Position line = referenceOf(brett);
    const BookStatistics s = compileTextBook(f, bookTable());
    std::fclose(f);

    require(isValidPosition(brett), "the last book line leaves a playable position");
    std::uint64_t key = 0, check = 0;
    // Computed afresh from the board, so a key that drifted while moves were played shows up here.
    schluesselBerechnen(brett, &key, &check);
    require(key == hashkey && check == hashbd, "the keys are those of the board");
    // The game record holds the last line's moves.
    for (int i = 0; i + 1 < spielzugnr; ++i) {
        // With spielzugnr at 4 the moves are entries 0 to 2. Each must match a legal move of the
        // position reached so far, and a promotion matches only as a queen.
        const int move = spielliste[i][kPlayedMove];
        bool legal = false;
        for (const ref::Move& m : ref::legalMoves(line))
            if (ref::engineCode(m) == move && (m.promotion == 0 || m.promotion == 'q')) {
                ref::play(line, m);
                legal = true;
                break;
            }
        require(legal, "every move of a book line is legal");
    }
    const ref::Position board = referenceOf(brett);
    require(std::memcmp(line.square, board.square, sizeof line.square) == 0 && line.whiteToMove == board.whiteToMove,
            "the last book line ends in the board's position");
    // A token takes at least one character plus a separator, except the last: 5 bytes such as "a b
    // c" give 5 / 2 + 1 = 3.
    const long tokens = static_cast<long>(size / 2 + 1);
    require(s.bookLines >= 0 && s.positionCount >= 0 && s.collisionCount >= 0 && s.refusedMoves >= 0, "the counts");
    require(s.positionCount + s.collisionCount <= tokens && s.bookLines <= tokens, "no more counted than the text holds");
}

}  // namespace fuzz
