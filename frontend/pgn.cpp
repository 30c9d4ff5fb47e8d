// PGN files of the console: writing the game record and reading a game into it.
#include "frontend/pgn.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "board/attacks.h"
#include "board/board.h"
#include "board/fen.h"
#include "board/gamerecord.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "frontend/game.h"
#include "frontend/logs.h"
#include "frontend/setup.h"
#include "hash/keys.h"

namespace {

// Piece kinds as PGN names them.
enum class Kind { kNone, kPawn, kKnight, kBishop, kRook, kQueen, kKing };

Kind kindOf(int code) {
    switch (code < 0 ? -code : code) {
        case kPawn: case kPawnUnmoved: return Kind::kPawn;
        case kKnight: return Kind::kKnight;
        case kBishop: return Kind::kBishop;
        case kRook: case kRookUnmoved: return Kind::kRook;
        case kQueen: return Kind::kQueen;
        case kKing: case kKingUnmoved: return Kind::kKing;
        default: return Kind::kNone;
    }
}

char letterOf(Kind kind) {
    switch (kind) {
        case Kind::kKnight: return 'N';
        case Kind::kBishop: return 'B';
        case Kind::kRook: return 'R';
        case Kind::kQueen: return 'Q';
        case Kind::kKing: return 'K';
        default: return '\0';
    }
}

// The promotion piece code (positive) of a PGN letter, or 0.
int promotionOf(char letter) {
    switch (letter) {
        case 'N': case 'n': return kKnight;
        case 'B': case 'b': return kBishop;
        case 'R': case 'r': return kRook;
        case 'Q': case 'q': return kQueen;
        default: return 0;
    }
}

char fileLetter(int square) { return static_cast<char>('a' + fileDigitOf(square) - 2); }
char rankDigit(int square) { return static_cast<char>('0' + rankOf(square)); }

bool isCastling(const int* board, int move) {
    const int from = moveFrom(move), to = moveTo(move);
    return kindOf(board[from]) == Kind::kKing && (to - from == 20 || from - to == 20);
}

bool isPromotion(const int* board, int move) {
    const int r = rankOf(moveTo(move));
    return kindOf(board[moveFrom(move)]) == Kind::kPawn && (r == 8 || r == 1);
}

// The legal moves of `board` at `ply`, as the move generator leaves them.
void legalMoves(int* board, int ply) {
    alleZuege(board, ply);
    legaleZuege(board, ply);
}

// The position of game-record entry k, with its derived words, on `board`;
// the position keys are left as they were.
void entryPosition(int k, int* board) {
    const SavedKeys keys;
    std::memcpy(board, brett, kBoardWords * sizeof(int));
    stellungLaden(k, board);
    materialZaehlen(board);
}

// `move` (promoting to `piece`) made on a copy of `board` into `after`; the
// position keys are left as they were.
void madeOn(const int* board, int move, int piece, int* after) {
    const SavedKeys keys;
    std::memcpy(after, board, kBoardWords * sizeof(int));
    if (isPromotion(board, move) && piece != kQueen)
        makeUnderpromotion(after, move, piece);
    else
        zugAusfuehren(after, move);
}

bool sameStart(const int* a, const int* b) {
    for (int s = 21; s <= 98; ++s)
        if (isOnBoardSquare(s) && a[s] != b[s]) return false;
    return a[kSideToMove] == b[kSideToMove];
}

// The piece (positive) that `move` leaves on its target square: the
// promotion piece as `next`, the position after it, shows it, else a queen.
int promotedPiece(const int* board, const int* next, int move) {
    if (!isPromotion(board, move)) return kQueen;
    const int code = next[moveTo(move)];
    return code < 0 ? -code : code;
}

// True when the move kept at entry k is legal in its position and leads to
// the position of entry k + 1.
bool entryMoveLeadsOn(int k) {
    int board[kBoardWords], next[kBoardWords], after[kBoardWords];
    entryPosition(k, board);
    entryPosition(k + 1, next);
    const int move = spielliste[k][kPlayedMove];
    const int lastMove = k >= 1 ? spielliste[k - 1][kPlayedMove] : 0;
    if (!isLegalMove(board, move, lastMove)) return false;
    madeOn(board, move, promotedPiece(board, next, move), after);
    return sameStart(after, next);
}

// The entry the game starts from, up to `last`, the current one. A position
// set up from a FEN starts at entry 1: entry 0 holds no move that led to it,
// only the double step before it that the en passant rule reads.
int gameStartEntry(int last) {
    return last >= 1 && !entryMoveLeadsOn(0) ? 1 : 0;
}

// "+" or "#" after a move that gives check or mate; `after` is the position
// after it, whose legal moves are generated at `ply`.
const char* checkMark(int* after, int ply) {
    if (!imSchach(after)) return "";
    legalMoves(after, ply);
    return zugStack[ply][kMoveCount] == 0 ? "#" : "+";
}

// The en-passant field of `board` reached by `doubleStep` (0 when none): the
// square the pawn passed, when it is a pawn's double step to that board.
std::string enPassantField(const int* board, int doubleStep) {
    if (doubleStep == 0) return "-";
    const int from = moveFrom(doubleStep), to = moveTo(doubleStep);
    const int passed = (from + to) / 2;
    const int pawn = board[kSideToMove] == kWhite ? -kPawn : kPawn;
    if (fileDigitOf(from) != fileDigitOf(to) || (to - from != 2 && from - to != 2) || board[to] != pawn ||
        board[passed] != kEmpty || board[from] != kEmpty)
        return "-";
    const char field[3] = {fileLetter(passed), rankDigit(passed), '\0'};
    return field;
}

// The FEN of a set-up position reached by `doubleStep`: its en-passant
// square, its half-move clock 0 and its move number 1, as a game of the
// console starts from one.
std::string fenOf(const int* board, int doubleStep) {
    std::string fen;
    for (int rank = 8; rank >= 1; --rank) {
        int empty = 0;
        for (int f = 2; f <= 9; ++f) {
            const int code = board[squareOf(f, rank)];
            const char letter = code == kEmpty ? '\0' : (kindOf(code) == Kind::kPawn ? 'P' : letterOf(kindOf(code)));
            if (letter == '\0') {
                ++empty;
                continue;
            }
            if (empty > 0) fen += static_cast<char>('0' + empty);
            empty = 0;
            fen += code > 0 ? letter : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
        if (empty > 0) fen += static_cast<char>('0' + empty);
        if (rank > 1) fen += '/';
    }
    fen += board[kSideToMove] == kWhite ? " w " : " b ";
    std::string castling;
    if (board[61] == kKingUnmoved && board[91] == kRookUnmoved) castling += 'K';
    if (board[61] == kKingUnmoved && board[21] == kRookUnmoved) castling += 'Q';
    if (board[68] == -kKingUnmoved && board[98] == -kRookUnmoved) castling += 'k';
    if (board[68] == -kKingUnmoved && board[28] == -kRookUnmoved) castling += 'q';
    fen += castling.empty() ? "-" : castling;
    fen += ' ';
    fen += enPassantField(board, doubleStep);
    fen += " 0 1";
    return fen;
}

// The result of the game at entry n (the current position): mate, stalemate
// and the draws the console announces; "*" while it goes on.
const char* resultAt(int* board, int n) {
    legalMoves(board, 2);
    if (zugStack[2][kMoveCount] == 0) {
        if (!imSchach(board)) return "1/2-1/2";
        return board[kSideToMove] == kWhite ? "0-1" : "1-0";
    }
    if (fuenfzigZuegeErreicht(n) || wiederholungenZaehlen(n, 2) >= 2) return "1/2-1/2";
    if (board[kWhiteMaterial] == 0 && board[kBlackMaterial] == 0) return "1/2-1/2";
    return "*";
}

// Appends `word` to the movetext, breaking lines before 80 characters.
void appendWord(std::string& text, std::size_t& lineStart, const std::string& word) {
    if (text.size() > lineStart && text.size() - lineStart + 1 + word.size() > 79) {
        text += '\n';
        lineStart = text.size();
    } else if (text.size() > lineStart) {
        text += ' ';
    }
    text += word;
}

}  // namespace

void sanWithoutCheck(const int* board, int move, int piece, int ply, char* out, std::size_t size) {
    const int from = moveFrom(move), to = moveTo(move);
    const Kind kind = kindOf(board[from]);
    std::string san;
    if (isCastling(board, move)) {
        san = to > from ? "O-O" : "O-O-O";
    } else if (kind == Kind::kPawn) {
        if (fileDigitOf(from) != fileDigitOf(to)) {
            san += fileLetter(from);
            san += 'x';
        }
        san += fileLetter(to);
        san += rankDigit(to);
        if (isPromotion(board, move)) {
            san += '=';
            san += letterOf(kindOf(piece));
        }
    } else {
        san += letterOf(kind);
        bool rival = false, sameFile = false, sameRank = false;
        for (int i = 1; i <= zugStack[ply][kMoveCount]; ++i) {
            const int other = zugStack[ply][i];
            const int otherFrom = moveFrom(other);
            if (other == move || moveTo(other) != to || kindOf(board[otherFrom]) != kind) continue;
            rival = true;
            if (fileDigitOf(otherFrom) == fileDigitOf(from)) sameFile = true;
            if (rankOf(otherFrom) == rankOf(from)) sameRank = true;
        }
        if (rival && (!sameFile || sameRank)) san += fileLetter(from);
        if (rival && sameFile) san += rankDigit(from);
        if (board[to] != kEmpty) san += 'x';
        san += fileLetter(to);
        san += rankDigit(to);
    }
    std::snprintf(out, size, "%s", san.c_str());
}

bool writePgn(const char* name, char* reason, std::size_t size) {
    const int saved = spielzugnr;
    const int last = spielzugnr - 1;  // the entry of the current position
    const int first = gameStartEntry(last);
    int start[kBoardWords], initial[kBoardWords];
    entryPosition(first, start);
    std::memcpy(initial, brett, sizeof initial);
    grundstellungAufbauen(initial);

    std::string moves;
    std::size_t lineStart = 0;
    for (int k = first; k < last; ++k) {
        int board[kBoardWords], next[kBoardWords], after[kBoardWords];
        entryPosition(k, board);
        entryPosition(k + 1, next);
        const int move = spielliste[k][kPlayedMove];
        const int promoted = promotedPiece(board, next, move);
        // The en passant rule of the generator reads the move before entry k.
        spielzugnr = k + 1;
        legalMoves(board, 1);
        char san[16];
        sanWithoutCheck(board, move, promoted, 1, san, sizeof san);
        madeOn(board, move, promoted, after);
        std::string word = san;
        word += checkMark(after, 2);
        const int mover = board[kSideToMove];
        const int moveNumber = fullMoveNumber(mover, k - first + 1);
        if (mover == kWhite)
            appendWord(moves, lineStart, std::to_string(moveNumber) + ". " + word);
        else if (k == first)
            appendWord(moves, lineStart, std::to_string(moveNumber) + "... " + word);
        else
            appendWord(moves, lineStart, word);
    }
    int final[kBoardWords];
    entryPosition(last, final);
    spielzugnr = last + 1;
    const char* result = resultAt(final, last);
    spielzugnr = saved;
    legalMoves(brett, 1);
    appendWord(moves, lineStart, result);

    std::FILE* file = std::fopen(name, "w");
    if (file == nullptr) {
        std::snprintf(reason, size, "Die Datei %s kann nicht angelegt werden.", shortFileName(name));
        return false;
    }
    char date[16] = "????.??.??";
    const std::time_t now = std::time(nullptr);
    if (const std::tm* t = std::localtime(&now)) std::strftime(date, sizeof date, "%Y.%m.%d", t);
    std::fprintf(file, "[Event \"Morvik-Partie\"]\n[Site \"?\"]\n[Date \"%s\"]\n[Round \"-\"]\n", date);
    // In force mode nobody can tell who played: both names are unknown.
    const char* white = bForceMode ? "?" : computerSpieltWeiss ? "Morvik" : "Spieler";
    const char* black = bForceMode ? "?" : computerSpieltWeiss ? "Spieler" : "Morvik";
    std::fprintf(file, "[White \"%s\"]\n[Black \"%s\"]\n[Result \"%s\"]\n", white, black, result);
    // A game set up from a FEN starts at entry 1, behind the double step its
    // en-passant field implied.
    const int doubleStep = first == 1 ? spielliste[0][kPlayedMove] : 0;
    if (!sameStart(start, initial))
        std::fprintf(file, "[SetUp \"1\"]\n[FEN \"%s\"]\n", fenOf(start, doubleStep).c_str());
    std::fprintf(file, "\n%s\n\n", moves.c_str());
    const bool written = std::ferror(file) == 0;
    if (std::fclose(file) != 0 || !written) {
        std::snprintf(reason, size, "Die Datei %s kann nicht geschrieben werden.", shortFileName(name));
        return false;
    }
    return true;
}

namespace {

// A move of the movetext and the line of the file it stands on.
struct SanToken {
    std::string text;
    int line;
};

// The first game of a PGN text: its FEN tag (empty when none), whether it
// had any tag, and its moves.
struct PgnGame {
    std::string fen;
    bool tags = false;
    std::vector<SanToken> moves;
};

bool isResult(const std::string& token) {
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

bool isDelimiter(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '{' || c == '}' || c == '(' || c == ')' || c == '[' ||
           c == ']' || c == ';';
}

// Splits `text` into the tags and moves of its first game; false with the
// reason when it is no PGN that can be read.
bool parseGame(const std::string& text, PgnGame* game, char* reason, std::size_t size) {
    int line = 1;
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool movetext = false;
    const auto skipTo = [&](char end) {
        while (i < n && text[i] != end) {
            if (text[i] == '\n') ++line;
            ++i;
        }
        return i < n;
    };
    while (i < n) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '%' && (i == 0 || text[i - 1] == '\n')) {
            skipTo('\n');
        } else if (c == '[') {
            // A tag after the moves begins the next game.
            if (movetext) break;
            const std::size_t close = text.find(']', i);
            const std::size_t quote = text.find('"', i);
            const std::size_t endQuote = quote == std::string::npos ? quote : text.find('"', quote + 1);
            const std::size_t eol = text.find('\n', i);
            if (close == std::string::npos || quote == std::string::npos || endQuote == std::string::npos ||
                quote > close || (eol != std::string::npos && close > eol)) {
                std::snprintf(reason, size, "Zeile %d: die Kopfzeile ist kein [Name \"Wert\"].", line);
                return false;
            }
            const std::string name = text.substr(i + 1, text.find_first_of(" \t\"", i + 1) - i - 1);
            if (name.empty()) {
                std::snprintf(reason, size, "Zeile %d: die Kopfzeile hat keinen Namen.", line);
                return false;
            }
            if (name == "FEN") game->fen = text.substr(quote + 1, endQuote - quote - 1);
            game->tags = true;
            i = text.find(']', endQuote) + 1;
        } else if (c == '{') {
            const int begins = line;
            if (!skipTo('}')) {
                std::snprintf(reason, size, "Zeile %d: ein Kommentar { endet nicht.", begins);
                return false;
            }
            ++i;
        } else if (c == ';') {
            skipTo('\n');
        } else if (c == '(') {
            // Variations are skipped, however deep.
            const int begins = line;
            int depth = 0;
            for (; i < n; ++i) {
                if (text[i] == '\n') ++line;
                if (text[i] == '(') ++depth;
                if (text[i] == ')' && --depth == 0) break;
            }
            if (i == n) {
                std::snprintf(reason, size, "Zeile %d: eine Variante ( endet nicht.", begins);
                return false;
            }
            ++i;
        } else if (c == ')' || c == ']' || c == '}') {
            std::snprintf(reason, size, "Zeile %d: ein '%c' ohne Anfang.", line, c);
            return false;
        } else {
            std::size_t end = i;
            while (end < n && !isDelimiter(text[end])) ++end;
            std::string token = text.substr(i, end - i);
            i = end;
            movetext = true;
            if (isResult(token)) break;
            // NAGs, and the en passant mark some programs write as a word of its own.
            if (token[0] == '$' || token == "e.p.") continue;
            // A move number, alone ("12.", "12...") or before its move ("12.e4").
            if (std::isdigit(static_cast<unsigned char>(token[0])) && token.find('.') != std::string::npos) {
                std::size_t k = 0;
                while (k < token.size() && std::isdigit(static_cast<unsigned char>(token[k]))) ++k;
                while (k < token.size() && token[k] == '.') ++k;
                token = token.substr(k);
                if (token.empty()) continue;
            }
            game->moves.push_back({token, line});
        }
    }
    return true;
}

// The legal move of ply 1 that a SAN token names, with its promotion piece;
// 0 when none does, -1 when several do.
int sanMove(const int* board, const std::string& token, int* piece) {
    std::string t = token;
    while (!t.empty() && std::strchr("+#!?", t.back()) != nullptr) t.pop_back();
    if (t.size() > 4 && t.compare(t.size() - 4, 4, "e.p.") == 0) t.erase(t.size() - 4);
    *piece = kQueen;
    const int side = board[kSideToMove];
    int wanted = 0;
    if (t == "O-O" || t == "0-0") wanted = side == kWhite ? kWhiteShortCastle : kBlackShortCastle;
    if (t == "O-O-O" || t == "0-0-0") wanted = side == kWhite ? kWhiteLongCastle : kBlackLongCastle;
    if (wanted != 0) {
        for (int i = 1; i <= zugStack[1][kMoveCount]; ++i)
            if (zugStack[1][i] == wanted) return wanted;
        return 0;
    }
    Kind kind = Kind::kPawn;
    std::size_t p = 0;
    if (!t.empty() && std::strchr("KQRBN", t[0]) != nullptr) {
        kind = kindOf(t[0] == 'K' ? kKing : t[0] == 'Q' ? kQueen : t[0] == 'R' ? kRook : t[0] == 'B' ? kBishop : kKnight);
        p = 1;
    }
    std::string rest;
    for (; p < t.size(); ++p)
        if (t[p] != 'x' && t[p] != ':' && t[p] != '-') rest += t[p];
    int promotion = 0;
    if (!rest.empty() && promotionOf(rest.back()) != 0 && rest.size() >= 3 &&
        std::isdigit(static_cast<unsigned char>(rest[rest.size() - 2]))) {
        promotion = promotionOf(rest.back());
        rest.pop_back();
    } else if (rest.size() >= 2 && rest[rest.size() - 2] == '=' && promotionOf(rest.back()) != 0) {
        promotion = promotionOf(rest.back());
        rest.erase(rest.size() - 2);
    }
    if (!rest.empty() && rest.back() == '=') return 0;
    if (rest.size() < 2 || rest.size() > 4) return 0;
    const char toFile = rest[rest.size() - 2], toRank = rest[rest.size() - 1];
    if (toFile < 'a' || toFile > 'h' || toRank < '1' || toRank > '8') return 0;
    const int to = squareOf(toFile - 'a' + 2, toRank - '0');
    char fromFile = 0, fromRank = 0;
    for (std::size_t k = 0; k + 2 < rest.size(); ++k) {
        if (rest[k] >= 'a' && rest[k] <= 'h')
            fromFile = rest[k];
        else if (rest[k] >= '1' && rest[k] <= '8')
            fromRank = rest[k];
        else
            return 0;
    }
    int found = 0, count = 0;
    for (int i = 1; i <= zugStack[1][kMoveCount]; ++i) {
        const int m = zugStack[1][i];
        const int from = moveFrom(m);
        if (moveTo(m) != to || kindOf(board[from]) != kind || isCastling(board, m)) continue;
        if (fromFile != 0 && fileLetter(from) != fromFile) continue;
        if (fromRank != 0 && rankDigit(from) != fromRank) continue;
        found = m;
        ++count;
    }
    if (count > 1) return -1;
    if (count == 1 && isPromotion(board, found)) *piece = promotion != 0 ? promotion : kQueen;
    if (count == 1 && !isPromotion(board, found) && promotion != 0) return 0;
    return found;
}

// A saved copy of the game record while a game is tried on it.
int savedRecord[kGameRecordEntries][kGameRecordInts];

// The moves of `game` played from `start` on a copy of it, on the game record
// and the position keys, which are given back afterwards; false with the
// reason when a move cannot be played.
bool playOnLentRecord(const PgnGame& game, const int* start, int doubleStep, std::vector<int>* moves,
                      std::vector<int>* pieces, char* reason, std::size_t size) {
    const int savedNumber = spielzugnr;
    const SavedKeys keys;
    // The trial writes the entries of the game's positions: the start (two
    // with a double step before it) and one after each move.
    const std::size_t lent = std::min(game.moves.size() + 3, static_cast<std::size_t>(kGameRecordEntries));
    std::memcpy(savedRecord, spielliste, lent * sizeof spielliste[0]);

    int board[kBoardWords];
    std::memcpy(board, start, sizeof board);
    schluesselBerechnen(board, &hashkey, &hashbd);
    stellungSpeichern(0, board);
    spielliste[0][kPlayedMove] = 0;
    spielliste[0][kHalfMoveClock] = 0;
    spielzugnr = 1;
    if (doubleStep != 0) startBehindDoubleStep(board, doubleStep);
    const int first = spielzugnr - 1;
    bool ok = true;
    for (const SanToken& token : game.moves) {
        legalMoves(board, 1);
        int piece = kQueen;
        const int move = sanMove(board, token.text, &piece);
        const int mover = board[kSideToMove];
        const int number = fullMoveNumber(mover, spielzugnr - first);
        const char* dots = mover == kWhite ? "." : "...";
        if (move <= 0) {
            std::snprintf(reason, size, "Zeile %d: %d%s %.12s ist hier %s.", token.line, number, dots,
                          token.text.c_str(), move == 0 ? "kein m\x94glicher Zug" : "mehrdeutig");
            ok = false;
            break;
        }
        if (spiellisteVoll()) {
            std::snprintf(reason, size, "die Partie ist zu lang.");
            ok = false;
            break;
        }
        gegnerZugAusfuehren(board, move, piece);
        ++spielzugnr;
        moves->push_back(move);
        pieces->push_back(piece);
    }
    assert(spielzugnr + 1 <= static_cast<int>(lent));
    std::memcpy(spielliste, savedRecord, lent * sizeof spielliste[0]);
    spielzugnr = savedNumber;
    return ok;
}

// The moves of `game` played from its start position on a copy of the board,
// with the game record lent for the en passant rule and restored afterwards.
// The start position goes to start[] and the double step its FEN's
// en-passant field implies (0 when none) to *doubleStep, the moves and
// promotion pieces to the vectors; false with the reason when a move cannot
// be played.
bool tryGame(const PgnGame& game, int* start, int* doubleStep, std::vector<int>* moves, std::vector<int>* pieces,
             char* reason, std::size_t size) {
    std::memcpy(start, brett, kBoardWords * sizeof(int));
    *doubleStep = 0;
    if (game.fen.empty()) {
        grundstellungAufbauen(start);
    } else {
        const char* error = nullptr;
        if (!fenLesen(game.fen.c_str(), start, doubleStep, &error)) {
            std::snprintf(reason, size, "die FEN-Stellung ist nicht lesbar.");
            return false;
        }
    }
    materialZaehlen(start);
    if (const char* errorText = positionError(start)) {
        std::snprintf(reason, size, "%s", errorText);
        return false;
    }
    const bool ok = playOnLentRecord(game, start, *doubleStep, moves, pieces, reason, size);
    legalMoves(brett, 1);
    return ok;
}

}  // namespace

bool loadPgn(const char* name, char* reason, std::size_t size) {
    std::FILE* file = std::fopen(name, "rb");
    if (file == nullptr) {
        std::snprintf(reason, size, "Die Datei %s fehlt oder kann nicht gelesen werden.", shortFileName(name));
        return false;
    }
    std::string text;
    char buffer[4096];
    constexpr std::size_t kMaxBytes = 4 << 20;
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && text.size() <= kMaxBytes;)
        text.append(buffer, got);
    std::fclose(file);
    const char* shown = shortFileName(name);
    char why[128];
    if (text.find('\0') != std::string::npos || text.size() > kMaxBytes) {
        std::snprintf(reason, size, "Keine PGN-Datei: %s ist keine Textdatei.", shown);
        return false;
    }
    PgnGame game;
    if (!parseGame(text, &game, why, sizeof why)) {
        std::snprintf(reason, size, "PGN %s, %s", shown, why);
        return false;
    }
    if (!game.tags && game.moves.empty()) {
        std::snprintf(reason, size, "Keine PGN-Datei: %s enth\x84lt keine Partie.", shown);
        return false;
    }
    int start[kBoardWords];
    int doubleStep = 0;
    std::vector<int> moves, pieces;
    if (!tryGame(game, start, &doubleStep, &moves, &pieces, why, sizeof why)) {
        if (!game.tags && !game.moves.empty() && moves.empty())
            std::snprintf(reason, size, "Keine PGN-Datei: %s enth\x84lt keine Partie.", shown);
        else
            std::snprintf(reason, size, "PGN %s, %s", shown, why);
        return false;
    }
    std::memcpy(brett, start, sizeof start);
    newPositionStep(brett);
    if (doubleStep != 0) startBehindDoubleStep(brett, doubleStep);
    for (std::size_t k = 0; k < moves.size(); ++k) {
        gegnerZugAusfuehren(brett, moves[k], pieces[k]);
        ++spielzugnr;
    }
    legalMoves(brett, 1);
    return true;
}
