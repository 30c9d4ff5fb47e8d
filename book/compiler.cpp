// The opening book compiler.
#include "book/compiler.h"

#include <cstdlib>
#include <cstring>

#include "board/board.h"
#include "board/gamerecord.h"
#include "board/movegen.h"
#include "board/notation.h"
#include "frontend/game.h"
#include "frontend/options.h"
#include "hash/keys.h"

namespace {

enum class TokenKind { kSeparator, kMoveToken, kEnd };

constexpr int kTokenChars = 32;

struct Token {
    TokenKind kind = TokenKind::kEnd;
    char text[kTokenChars] = {};  // the first characters, for the move and messages
    int length = 0;
    bool markedBad = false;  // the move is marked "?"
    long textLine = 0;     // text line on which the token begins
};

bool isLineEnd(int c) { return c == '\n' || c == '\r'; }

// Splits the text book into tokens. A comment ("!", ";") or a one-character
// token takes the rest of its text line with it and separates book lines.
class BookReader {
public:
    explicit BookReader(std::FILE* text) : text_(text) {}

    Token next() {
        Token t;
        int c;
        do c = readByte();
        while (c == ' ' || isLineEnd(c));
        if (c == EOF) return t;
        t.textLine = line_;
        appendChar(t, c);
        for (;;) {
            c = readByte();
            if (c == EOF) return Token{};  // cut off by the end of the file: dropped
            if (c == ' ' || c == '\t' || isLineEnd(c) || c == '?') break;
            appendChar(t, c);
        }
        if (t.text[0] == '!' || t.text[0] == ';' || t.length == 1) {
            t.kind = TokenKind::kSeparator;
            if (c != '\n') skipLine();
            return t;
        }
        t.kind = TokenKind::kMoveToken;
        if (c == '?') {
            t.markedBad = true;
            readByte();  // the character after the mark is dropped
        }
        return t;
    }

private:
    int readByte() {
        const int c = std::fgetc(text_);
        if (c == '\n') ++line_;
        return c;
    }

    void skipLine() {
        int c;
        do c = readByte();
        while (c != '\n' && c != EOF);
    }

    static void appendChar(Token& t, int c) {
        if (t.length < kTokenChars - 1) t.text[t.length] = static_cast<char>(c);
        ++t.length;
    }

    std::FILE* text_;
    long line_ = 1;
};

// The move a token names for `sideToMove`: castling by "o" tokens, otherwise
// the first four characters (low seven bits) as coordinates; 0 when they
// name no two squares a1..h8.
int tokenMove(const Token& t, int sideToMove) {
    if (t.length >= 5 && t.text[4] == 'o') return sideToMove == kWhite ? kWhiteLongCastle : kBlackLongCastle;
    if (t.text[0] == 'o') return sideToMove == kWhite ? kWhiteShortCastle : kBlackShortCastle;
    char squareText[5] = {};
    for (int i = 0; i < 4 && i < t.length; ++i) squareText[i] = static_cast<char>(t.text[i] & 0x7F);
    return zugAusNotation(squareText);
}

// True when `move` is a legal move of brett.
bool legalHere(int move) {
    if (move == 0) return false;
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    for (int i = 1; i <= zugStack[1][kMoveCount]; ++i)
        if (zugStack[1][i] == move) return true;
    return false;
}

void addWeight(BookEntry& r, bool bad) {
    if (bad)
        r.weight = kBadBookMove;
    else if (r.weight != kBadBookMove && r.weight != kMaxBookWeight)
        ++r.weight;
}

// The start of a book line: the starting position as half-move 1 of a game
// whose opening line is empty.
struct StartLine {
    int brett[kBoardWords];
    std::uint64_t key, check;
};

void beginLine(const StartLine& g) {
    std::memcpy(brett, g.brett, sizeof g.brett);
    hashkey = g.key;
    hashbd = g.check;
    spielzugnr = 1;
    stellungSpeichern(0, brett);
    spielliste[0][kPlayedMove] = 0;
    eroeffnungszugnr = 0;
}

// Plays a book move as a game move, so that en passant and take-back see it.
void playBookLineMove(int move) {
    partieZugAusfuehren(brett, move, 0);
    if (spielzugnr - 1 < kOpeningLineMoves) eroeffnungszuege[spielzugnr - 1] = move;
    ++spielzugnr;
    eroeffnungszugnr = spielzugnr - 1;
}

void refuseMove(const Token& t, long bookLine, const char* reason) {
    std::fprintf(stderr, "schach.boo, line %ld: \"%s\" %s; book line %06ld ends there\n", t.textLine, t.text, reason,
                 bookLine);
}

// Why the token cannot be played as the next move of the book line, or null.
const char* refusalReason(int move) {
    if (!legalHere(move)) return "is no legal move here";
    // The game record holds the line's moves; it has room for several hundred.
    if (spiellisteVoll()) return "makes the book line too long";
    return nullptr;
}

}  // namespace

BookStore storeBookPosition(BookEntry* table, int sideToMove, bool bad) {
    for (int j = 0; j <= kBookProbeSlots; ++j) {
        BookEntry& r = table[bookSlot(hashkey, sideToMove, j)];
        if (r.check == 0) {
            r.check = hashbd;
            r.key = hashkey;
            addWeight(r, bad);
            return BookStore::kNew;
        }
        if (r.check == hashbd) {
            if (r.key != hashkey) return BookStore::kCollision;
            addWeight(r, bad);
            return BookStore::kFound;
        }
    }
    return BookStore::kCollision;
}

BookStatistics compileTextBook(std::FILE* text, BookEntry* table) {
    BookStatistics s{};
    StartLine start;
    std::memcpy(start.brett, brett, sizeof start.brett);
    start.key = hashkey;
    start.check = hashbd;

    BookReader reader(text);
    Token t = reader.next();  // the first token only opens the book
    while (t.kind != TokenKind::kEnd) {
        ++s.bookLines;
        std::printf("Buchzeile: %06ld\n", s.bookLines);
        beginLine(start);
        bool lineEnded = false;
        while ((t = reader.next()).kind == TokenKind::kMoveToken) {
            if (lineEnded) continue;
            const int move = tokenMove(t, brett[kSideToMove]);
            if (const char* reason = refusalReason(move); reason != nullptr) {
                // A token that is no move of this position would corrupt the
                // board and every position after it: the book line ends.
                ++s.refusedMoves;
                refuseMove(t, s.bookLines, reason);
                lineEnded = true;
                continue;
            }
            playBookLineMove(move);
            switch (storeBookPosition(table, brett[kSideToMove], t.markedBad)) {
                case BookStore::kNew: ++s.positionCount; break;
                case BookStore::kFound: break;
                case BookStore::kCollision: ++s.collisionCount; break;
            }
        }
    }
    alleZuege(brett, 1);
    return s;
}

BookStatistics buchErstellen() {
    const int learning = bPosLearn;
    bPosLearn = 0;
    std::FILE* text = std::fopen("schach.boo", "r");
    if (text == nullptr) {
        std::fputs("Can't open ASCII-book \"schach.boo\"!\n", stderr);
        std::exit(1);
    }
    std::FILE* bin = std::fopen("schach.bin", "w+b");
    if (bin == nullptr) {
        std::fputs("Can't create binary book \"schach.bin\"!\n", stderr);
        std::exit(1);
    }
    auto* table = static_cast<BookEntry*>(std::calloc(kBookRecords, sizeof(BookEntry)));
    if (table == nullptr) std::exit(1);
    // The zero records first: the file has its full size even if the final write fails.
    std::fwrite(table, sizeof(BookEntry), kBookRecords, bin);

    neuesSpiel(brett);
    const BookStatistics s = compileTextBook(text, table);

    std::fseek(bin, 0, SEEK_SET);
    std::fwrite(table, sizeof(BookEntry), kBookRecords, bin);
    std::free(table);
    std::fclose(bin);
    std::fclose(text);
    bPosLearn = learning;

    std::printf("\n\nPositions:       %09ld\nCollisions:      %09ld\n\n\nREADY!\n", s.positionCount, s.collisionCount);
    std::fflush(stdout);
    return s;
}
