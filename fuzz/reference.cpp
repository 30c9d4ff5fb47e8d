// The fuzz targets' own move generator.
#include "fuzz/reference.h"

#include <cctype>
#include <cstdlib>

namespace ref {

namespace {

int fileOf(int s) { return s % 8; }
int rankOf(int s) { return s / 8; }
bool isWhite(char c) { return c >= 'A' && c <= 'Z'; }
bool isBlack(char c) { return c >= 'a' && c <= 'z'; }
bool ownPiece(char c, bool white) { return white ? isWhite(c) : isBlack(c); }
bool enemyPiece(char c, bool white) { return white ? isBlack(c) : isWhite(c); }
char kind(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// The square `df` files and `dr` ranks from s, or -1 off the board.
int step(int s, int df, int dr) {
    // File and rank are bounded separately, because adding to the square number would wrap round
    // the edge: one file right of h1 (7) would be 8, which is a2, while here f becomes 8 and the
    // result is -1.
    const int f = fileOf(s) + df, r = rankOf(s) + dr;
    return f < 0 || f > 7 || r < 0 || r > 7 ? -1 : r * 8 + f;
}

constexpr int kKnightSteps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
constexpr int kKingSteps[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
constexpr int kDiagonals[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int kLines[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// True when a piece of the side `byWhite` attacks square s.
bool attacked(const Position& p, int s, bool byWhite) {
    const char pawn = byWhite ? 'P' : 'p', knight = byWhite ? 'N' : 'n', bishop = byWhite ? 'B' : 'b',
               rook = byWhite ? 'R' : 'r', queen = byWhite ? 'Q' : 'q', king = byWhite ? 'K' : 'k';
    // A pawn attacks forward: look one rank back from its point of view.
    for (int df : {-1, 1}) {
        // For a White attacker the pawn stands one rank below s: e4 (28) is attacked from d3 (19)
        // and f3 (21).
        const int t = step(s, df, byWhite ? -1 : 1);
        if (t >= 0 && p.square[t] == pawn) return true;
    }
    for (const auto& d : kKnightSteps) {
        const int t = step(s, d[0], d[1]);
        if (t >= 0 && p.square[t] == knight) return true;
    }
    for (const auto& d : kKingSteps) {
        const int t = step(s, d[0], d[1]);
        if (t >= 0 && p.square[t] == king) return true;
    }
    for (const auto& d : kDiagonals)
        for (int t = step(s, d[0], d[1]); t >= 0; t = step(t, d[0], d[1])) {
            if (p.square[t] == 0) continue;
            if (p.square[t] == bishop || p.square[t] == queen) return true;
            break;
        }
    for (const auto& d : kLines)
        for (int t = step(s, d[0], d[1]); t >= 0; t = step(t, d[0], d[1])) {
            if (p.square[t] == 0) continue;
            if (p.square[t] == rook || p.square[t] == queen) return true;
            break;
        }
    return false;
}

int kingSquare(const Position& p, bool white) {
    for (int s = 0; s < 64; ++s)
        if (p.square[s] == (white ? 'K' : 'k')) return s;
    // Without a king the answer is -1, so callers test for it before using it as an index: inCheck
    // then says false and legalMoves drops the move.
    return -1;
}

void addPawnMove(std::vector<Move>& out, int from, int to, bool white) {
    if (rankOf(to) == (white ? 7 : 0)) {
        for (char c : {'q', 'r', 'b', 'n'}) out.push_back({from, to, c});
    } else {
        out.push_back({from, to, 0});
    }
}

// Appends the moves of the side to move without asking whether they leave its own king attacked;
// legalMoves filters that afterwards. Castling is the exception that looks at attacks here, since
// the filter sees just the king's final square.
void pseudoLegal(const Position& p, std::vector<Move>& out) {
    const bool white = p.whiteToMove;
    for (int s = 0; s < 64; ++s) {
        const char c = p.square[s];
        if (!ownPiece(c, white)) continue;
        switch (kind(c)) {
            case 'P': {
                const int dir = white ? 1 : -1;
                const int one = step(s, 0, dir);
                if (one >= 0 && p.square[one] == 0) {
                    addPawnMove(out, s, one, white);
                    const int two = step(s, 0, 2 * dir);
                    // Nested under the single step, so a piece directly in front blocks the double
                    // step too.
                    if (rankOf(s) == (white ? 1 : 6) && (p.noDoubleStep >> s & 1) == 0 && two >= 0 && p.square[two] == 0)
                        out.push_back({s, two, 0});
                }
                for (int df : {-1, 1}) {
                    const int t = step(s, df, dir);
                    if (t < 0) continue;
                    if (enemyPiece(p.square[t], white)) addPawnMove(out, s, t, white);
                    // enPassant is -1 when there is none, which t cannot equal after the test
                    // above. Asking for an empty target keeps this from adding a second move next
                    // to the capture.
                    if (t == p.enPassant && p.square[t] == 0) out.push_back({s, t, 0});
                }
                break;
            }
            case 'N':
                for (const auto& d : kKnightSteps) {
                    const int t = step(s, d[0], d[1]);
                    if (t >= 0 && !ownPiece(p.square[t], white)) out.push_back({s, t, 0});
                }
                break;
            case 'K':
                for (const auto& d : kKingSteps) {
                    const int t = step(s, d[0], d[1]);
                    if (t >= 0 && !ownPiece(p.square[t], white)) out.push_back({s, t, 0});
                }
                break;
            default: {
                const char k = kind(c);
                auto slide = [&](const int(&dirs)[4][2]) {
                    for (const auto& d : dirs)
                        for (int t = step(s, d[0], d[1]); t >= 0; t = step(t, d[0], d[1])) {
                            if (ownPiece(p.square[t], white)) break;
                            out.push_back({s, t, 0});
                            if (p.square[t] != 0) break;
                        }
                };
                if (k == 'B' || k == 'Q') slide(kDiagonals);
                if (k == 'R' || k == 'Q') slide(kLines);
                break;
            }
        }
    }
    // Castling: the right, the squares between empty, the king not in check
    // and not passing or landing on an attacked square.
    const int home = white ? 4 : 60;
    const char king = white ? 'K' : 'k', rook = white ? 'R' : 'r';
    if (p.square[home] != king) return;
    const int right = white ? 0 : 2;
    if (p.castle[right] && p.square[home + 3] == rook && p.square[home + 1] == 0 && p.square[home + 2] == 0 &&
        !attacked(p, home, !white) && !attacked(p, home + 1, !white) && !attacked(p, home + 2, !white))
        out.push_back({home, home + 2, 0});
    // On the long side three squares must be empty, but the outermost may be attacked, as the king
    // does not cross it: for White 3, 2 and 1 must be empty, and 4, 3 and 2 unattacked.
    if (p.castle[right + 1] && p.square[home - 4] == rook && p.square[home - 1] == 0 && p.square[home - 2] == 0 &&
        p.square[home - 3] == 0 && !attacked(p, home, !white) && !attacked(p, home - 1, !white) &&
        !attacked(p, home - 2, !white))
        out.push_back({home, home - 2, 0});
}

// Drops the castling rights whose king or rook square a move touches.
void dropRights(Position& p, int s) {
    if (s == 4) p.castle[0] = p.castle[1] = false;
    if (s == 60) p.castle[2] = p.castle[3] = false;
    if (s == 7) p.castle[0] = false;
    if (s == 0) p.castle[1] = false;
    if (s == 63) p.castle[2] = false;
    if (s == 56) p.castle[3] = false;
}

}  // namespace

// Carries out m without checking it, so m has to come from the move generation. The colour is that
// of the moving piece. The en-passant test needs the target square still empty, so it runs before
// the piece is put down.
void play(Position& p, const Move& m) {
    const char c = p.square[m.from];
    const bool white = isWhite(c);
    int ep = -1;
    if (kind(c) == 'P') {
        if (m.to == p.enPassant && p.square[m.to] == 0 && fileOf(m.to) != fileOf(m.from))
            p.square[step(m.to, 0, white ? -1 : 1)] = 0;
        // The square passed over is the mean of both: e2 (12) to e4 (28) gives e3 (20).
        if (std::abs(rankOf(m.to) - rankOf(m.from)) == 2) ep = (m.from + m.to) / 2;
    }
    if (kind(c) == 'K' && std::abs(fileOf(m.to) - fileOf(m.from)) == 2) {
        const bool shortSide = m.to > m.from;
        // For White, a king going from 4 to 6 takes the rook from 7 to 5, and from 4 to 2 takes it
        // from 0 to 3.
        const int rookFrom = shortSide ? m.from + 3 : m.from - 4, rookTo = shortSide ? m.from + 1 : m.from - 1;
        p.square[rookTo] = p.square[rookFrom];
        p.square[rookFrom] = 0;
    }
    p.square[m.to] = m.promotion != 0 ? (white ? static_cast<char>(std::toupper(m.promotion)) : m.promotion) : c;
    p.square[m.from] = 0;
    dropRights(p, m.from);
    // The target counts as well, since a rook captured on its corner ends the right: any move to
    // h1 (7) clears castle[0].
    dropRights(p, m.to);
    p.noDoubleStep &= ~(std::uint64_t{1} << m.from | std::uint64_t{1} << m.to);
    p.enPassant = ep;
    p.whiteToMove = !p.whiteToMove;
}

bool inCheck(const Position& p) {
    const int k = kingSquare(p, p.whiteToMove);
    return k >= 0 && attacked(p, k, !p.whiteToMove);
}

std::vector<Move> legalMoves(const Position& p) {
    std::vector<Move> pseudo, out;
    pseudoLegal(p, pseudo);
    for (const Move& m : pseudo) {
        Position after = p;
        play(after, m);
        const int k = kingSquare(after, p.whiteToMove);
        // play has switched the side, so after.whiteToMove is the opponent, while the king looked
        // for is that of p's side to move. Judging the finished position covers pins, and en
        // passant, which takes two pawns off one rank at once.
        if (k >= 0 && !attacked(after, k, after.whiteToMove)) out.push_back(m);
    }
    return out;
}

// The file gives the tens and the rank the units: a1 is 21, e1 61, h1 91 and e8 68.
int engineSquare(int s) { return (fileOf(s) + 2) * 10 + rankOf(s) + 1; }

int squareOfEngine(int e) {
    const int f = e / 10 - 2, r = e % 10 - 1;
    return f < 0 || f > 7 || r < 0 || r > 7 ? -1 : r * 8 + f;
}

// Squares run from 21 to 98, so two decimal digits hold each: e2e4 is 62 and 64, thus 6264, and /
// 100 and % 100 take it apart again.
int engineCode(const Move& m) { return engineSquare(m.from) * 100 + engineSquare(m.to); }

bool fromBoard(const int* board, int previousMove, Position* out) {
    Position p;
    int kings[2] = {0, 0};
    for (int s = 0; s < 64; ++s) {
        const int c = board[engineSquare(s)];
        static const char kLetters[] = " PPNBRRKKQ";
        // Checked before the lookup, as kLetters has entries for 0 to 9 only. The sign is the
        // colour, so 3 becomes 'N' and -3 'n'.
        if (c < -9 || c > 9) return false;
        const char letter = kLetters[std::abs(c)];
        p.square[s] = c == 0 ? 0 : c > 0 ? letter : static_cast<char>(std::tolower(letter));
        if (std::abs(c) == 7 || std::abs(c) == 8) ++kings[c > 0 ? 1 : 0];
        if (c == 1 && rankOf(s) == 1) p.noDoubleStep |= std::uint64_t{1} << s;
        if (c == -1 && rankOf(s) == 6) p.noDoubleStep |= std::uint64_t{1} << s;
    }
    if (kings[0] != 1 || kings[1] != 1) return false;
    p.whiteToMove = board[194] == 1;
    // King 8 and rook 6 are the unmoved codes.
    p.castle[0] = board[61] == 8 && board[91] == 6;
    p.castle[1] = board[61] == 8 && board[21] == 6;
    p.castle[2] = board[68] == -8 && board[98] == -6;
    p.castle[3] = board[68] == -8 && board[28] == -6;
    const int from = squareOfEngine(previousMove / 100), to = squareOfEngine(previousMove % 100);
    // p.whiteToMove is already the side to reply, so the pawn on the target square must be the
    // other side's. 6264 with Black to move gives squares 12 and 28, hence 20 (e3).
    if (previousMove != 0 && from >= 0 && to >= 0 && fileOf(from) == fileOf(to) &&
        std::abs(rankOf(from) - rankOf(to)) == 2 && p.square[to] == (p.whiteToMove ? 'p' : 'P'))
        p.enPassant = (from + to) / 2;
    *out = p;
    return true;
}

bool fromFen(std::string_view fen, Position* out) {
    Position p;
    std::size_t i = 0;
    int rank = 7, file = 0;
    for (; i < fen.size() && fen[i] != ' '; ++i) {
        const char c = fen[i];
        if (c == '/') {
            // A slash is accepted just after exactly eight files and while ranks remain; with the
            // test after the loop this forces eight full ranks.
            if (file != 8 || rank == 0) return false;
            --rank;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 8) return false;
        } else {
            if (std::string_view("PNBRQKpnbrqk").find(c) == std::string_view::npos || file > 7) return false;
            p.square[rank * 8 + file++] = c;
        }
    }
    if (rank != 0 || file != 8) return false;
    // Hands out the next space-separated word and moves i past it, so the order of the calls
    // decides which field is which. At the end of the text it returns an empty word, which counts
    // as "-" for castling and en passant but is refused as a side.
    auto field = [&]() {
        while (i < fen.size() && fen[i] == ' ') ++i;
        const std::size_t a = i;
        while (i < fen.size() && fen[i] != ' ') ++i;
        return fen.substr(a, i - a);
    };
    const std::string_view side = field(), castling = field(), ep = field();
    if (side != "w" && side != "b") return false;
    p.whiteToMove = side == "w";
    if (!castling.empty() && castling != "-")
        for (char c : castling) {
            // The index in "KQkq" is also the index into castle: 'k' gives 2, so home is 60 and
            // the rook's corner 63.
            const std::size_t k = std::string_view("KQkq").find(c);
            if (k == std::string_view::npos) return false;
            const int home = k < 2 ? 4 : 60, rook = k == 0 ? 7 : k == 1 ? 0 : k == 2 ? 63 : 56;
            if (p.square[home] != (k < 2 ? 'K' : 'k') || p.square[rook] != (k < 2 ? 'R' : 'r')) return false;
            p.castle[k] = true;
        }
    if (!ep.empty() && ep != "-") {
        if (ep.size() != 2 || ep[0] < 'a' || ep[0] > 'h' || ep[1] < '1' || ep[1] > '8') return false;
        p.enPassant = (ep[1] - '1') * 8 + (ep[0] - 'a');
    }
    *out = p;
    return true;
}

bool uciMove(const Position& p, std::string_view text, Move* out) {
    if (text.size() < 4 || text.size() > 5) return false;
    for (const Move& m : legalMoves(p)) {
        const std::string t = moveText(m);
        if (t.compare(0, 4, text.substr(0, 4)) != 0) continue;
        const char wanted = text.size() == 5 ? static_cast<char>(std::tolower(static_cast<unsigned char>(text[4]))) : 0;
        // A promotion needs its letter to match, with none read as 'q': "e7e8" picks the queen out
        // of the four moves. Any other move takes four characters alone, so "e2e4q" finds nothing
        // here, and lineMove in the session check retries it without the letter. *out stays
        // untouched when nothing matches.
        if (m.promotion == 0 ? text.size() == 4 : m.promotion == (wanted == 0 ? 'q' : wanted)) {
            *out = m;
            return true;
        }
    }
    return false;
}

// Castling comes out as the king's two-file move, "e1g1" for 4 to 6.
std::string moveText(const Move& m) {
    std::string t = {static_cast<char>('a' + fileOf(m.from)), static_cast<char>('1' + rankOf(m.from)),
                     static_cast<char>('a' + fileOf(m.to)), static_cast<char>('1' + rankOf(m.to))};
    if (m.promotion != 0) t += m.promotion;
    return t;
}

}  // namespace ref
