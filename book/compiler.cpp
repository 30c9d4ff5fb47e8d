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

enum class TokenArt { kTrenner, kZug, kEnde };

constexpr int kTokenZeichen = 32;

struct Token {
    TokenArt art = TokenArt::kEnde;
    char text[kTokenZeichen] = {};  // the first characters, for the move and messages
    int laenge = 0;
    bool schlecht = false;  // the move is marked "?"
    long textzeile = 0;     // text line on which the token begins
};

bool istZeilenende(int c) { return c == '\n' || c == '\r'; }

// Splits the text book into tokens. A comment ("!", ";") or a one-character
// token takes the rest of its text line with it and separates book lines.
class BuchLeser {
public:
    explicit BuchLeser(std::FILE* text) : text_(text) {}

    Token naechstes() {
        Token t;
        int c;
        do c = lesen();
        while (c == ' ' || istZeilenende(c));
        if (c == EOF) return t;
        t.textzeile = zeile_;
        anhaengen(t, c);
        for (;;) {
            c = lesen();
            if (c == EOF) return Token{};  // cut off by the end of the file: dropped
            if (c == ' ' || c == '\t' || istZeilenende(c) || c == '?') break;
            anhaengen(t, c);
        }
        if (t.text[0] == '!' || t.text[0] == ';' || t.laenge == 1) {
            t.art = TokenArt::kTrenner;
            if (c != '\n') zeileUeberspringen();
            return t;
        }
        t.art = TokenArt::kZug;
        if (c == '?') {
            t.schlecht = true;
            lesen();  // the character after the mark is dropped
        }
        return t;
    }

private:
    int lesen() {
        const int c = std::fgetc(text_);
        if (c == '\n') ++zeile_;
        return c;
    }

    void zeileUeberspringen() {
        int c;
        do c = lesen();
        while (c != '\n' && c != EOF);
    }

    static void anhaengen(Token& t, int c) {
        if (t.laenge < kTokenZeichen - 1) t.text[t.laenge] = static_cast<char>(c);
        ++t.laenge;
    }

    std::FILE* text_;
    long zeile_ = 1;
};

// The move a token names for `sideToMove`: castling by "o" tokens, otherwise
// the first four characters (low seven bits) as coordinates; 0 when they
// name no two squares a1..h8.
int tokenZug(const Token& t, int sideToMove) {
    if (t.laenge >= 5 && t.text[4] == 'o') return sideToMove == kWhite ? kWhiteLongCastle : kBlackLongCastle;
    if (t.text[0] == 'o') return sideToMove == kWhite ? kWhiteShortCastle : kBlackShortCastle;
    char feld[5] = {};
    for (int i = 0; i < 4 && i < t.laenge; ++i) feld[i] = static_cast<char>(t.text[i] & 0x7F);
    return zugAusNotation(feld);
}

// True when `move` is a legal move of brett.
bool zugLegalHier(int move) {
    if (move == 0) return false;
    alleZuege(brett, 1);
    legaleZuege(brett, 1);
    for (int i = 1; i <= zugStack[1][kMoveCount]; ++i)
        if (zugStack[1][i] == move) return true;
    return false;
}

void gewichten(BuchEintrag& r, bool bad) {
    if (bad)
        r.weight = kBadBookMove;
    else if (r.weight != kBadBookMove && r.weight != kMaxBookWeight)
        ++r.weight;
}

// The start of a book line: the starting position as half-move 1 of a game
// whose opening line is empty.
struct Grundstellung {
    int brett[kBoardWords];
    std::uint64_t key, check;
};

void zeileBeginnen(const Grundstellung& g) {
    std::memcpy(brett, g.brett, sizeof g.brett);
    hashkey = g.key;
    hashbd = g.check;
    spielzugnr = 1;
    stellungSpeichern(0, brett);
    spielliste[0][kPlayedMove] = 0;
    eroeffnungszugnr = 0;
}

// Plays a book move as a game move, so that en passant and take-back see it.
void buchZugSpielen(int move) {
    partieZugAusfuehren(brett, move, 0);
    if (spielzugnr - 1 < kOpeningLineMoves) eroeffnungszuege[spielzugnr - 1] = move;
    ++spielzugnr;
    eroeffnungszugnr = spielzugnr - 1;
}

void zugAblehnen(const Token& t, long buchzeile, const char* grund) {
    std::fprintf(stderr, "schach.boo, line %ld: \"%s\" %s; book line %06ld ends there\n", t.textzeile, t.text, grund,
                 buchzeile);
}

// Why the token cannot be played as the next move of the book line, or null.
const char* ablehnungsGrund(int move) {
    if (!zugLegalHier(move)) return "is no legal move here";
    // The game record holds the line's moves; it has room for several hundred.
    if (spiellisteVoll()) return "makes the book line too long";
    return nullptr;
}

}  // namespace

BuchAblage buchPositionEintragen(BuchEintrag* table, int sideToMove, bool bad) {
    for (int j = 0; j <= kBookProbeSlots; ++j) {
        BuchEintrag& r = table[buchSlot(hashkey, sideToMove, j)];
        if (r.check == 0) {
            r.check = hashbd;
            r.key = hashkey;
            gewichten(r, bad);
            return BuchAblage::kNeu;
        }
        if (r.check == hashbd) {
            if (r.key != hashkey) return BuchAblage::kKollision;
            gewichten(r, bad);
            return BuchAblage::kGefunden;
        }
    }
    return BuchAblage::kKollision;
}

BuchStatistik buchUebersetzen(std::FILE* text, BuchEintrag* table) {
    BuchStatistik s{};
    Grundstellung start;
    std::memcpy(start.brett, brett, sizeof start.brett);
    start.key = hashkey;
    start.check = hashbd;

    BuchLeser leser(text);
    Token t = leser.naechstes();  // the first token only opens the book
    while (t.art != TokenArt::kEnde) {
        ++s.zeilen;
        std::printf("Buchzeile: %06ld\n", s.zeilen);
        zeileBeginnen(start);
        bool beendet = false;
        while ((t = leser.naechstes()).art == TokenArt::kZug) {
            if (beendet) continue;
            const int move = tokenZug(t, brett[kSideToMove]);
            if (const char* grund = ablehnungsGrund(move); grund != nullptr) {
                // A token that is no move of this position would corrupt the
                // board and every position after it: the book line ends.
                ++s.abgelehnt;
                zugAblehnen(t, s.zeilen, grund);
                beendet = true;
                continue;
            }
            buchZugSpielen(move);
            switch (buchPositionEintragen(table, brett[kSideToMove], t.schlecht)) {
                case BuchAblage::kNeu: ++s.positionen; break;
                case BuchAblage::kGefunden: break;
                case BuchAblage::kKollision: ++s.kollisionen; break;
            }
        }
    }
    alleZuege(brett, 1);
    return s;
}

BuchStatistik buchErstellen() {
    const int lernen = bPosLearn;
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
    auto* table = static_cast<BuchEintrag*>(std::calloc(kBookRecords, sizeof(BuchEintrag)));
    if (table == nullptr) std::exit(1);
    // The zero records first: the file has its full size even if the final write fails.
    std::fwrite(table, sizeof(BuchEintrag), kBookRecords, bin);

    neuesSpiel(brett);
    const BuchStatistik s = buchUebersetzen(text, table);

    std::fseek(bin, 0, SEEK_SET);
    std::fwrite(table, sizeof(BuchEintrag), kBookRecords, bin);
    std::free(table);
    std::fclose(bin);
    std::fclose(text);
    bPosLearn = lernen;

    std::printf("\n\nPositions:       %09ld\nCollisions:      %09ld\n\n\nREADY!\n", s.positionen, s.kollisionen);
    std::fflush(stdout);
    return s;
}
