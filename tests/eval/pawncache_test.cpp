// The pawn cache: the evaluation's pawn terms through the cache equal the
// terms of each pawn computed on its own, on a miss, on a hit, and after a
// slot has been taken over by another pawn placement.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "eval/attackmap.h"
#include "eval/evalboard.h"
#include "eval/evaluate.h"
#include "eval/pawns.h"
#include "eval/piecelist.h"
#include "evalfixture.h"

namespace {

// The pawn and passed groups as the pawns computed one by one give them.
struct PawnGroups {
    int pawns, passed;
};

PawnGroups pawnByPawn() {
    phaseWhite = phaseIndex(brett[kWhitePieceMaterial]);
    phaseBlack = phaseIndex(brett[kBlackPieceMaterial]);
    BishopColours b{};
    buildAttackMaps(brett, brett[kWhiteMaterial] < 1500, brett[kBlackMaterial] < 1500, &b.whiteLight,
                    &b.whiteDark, &b.blackLight, &b.blackDark);
    clearPassedPawns();
    int pawns = 0;
    for (const int s : SquaresOf(~std::uint64_t{0}))
        if (isPawnOf(brett[s], kWhite) || isPawnOf(brett[s], kBlack)) pawns += pawnTerms(brett, s, b);
    return {pawns, passedPawnClosing()};
}

// The groups of the full evaluation (through the cache) for the position on
// brett; none of the positions here is one that a recogniser answers.
PawnGroups throughCache() {
    evaluatePosition(brett, 0);
    return {evalGroups[kGroupPawns], evalGroups[kGroupPassed]};
}

std::uint64_t pawnsOf(int colour) {
    std::uint64_t set = 0;
    for (const int s : SquaresOf(~std::uint64_t{0}))
        if (isPawnOf(brett[s], colour)) set |= squaresets::bitOf(s);
    return set;
}

// Every term kind of the pawns, for both colours, with pieces that change
// the terms the cache must not keep (blockers, attackers, kings, bishops,
// rooks behind passers, the phase scale). Neighbours in the list share
// their pawns and differ in such pieces, so that the second is a hit on the
// first one's entry.
const char* const kPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "4k3/8/8/8/8/8/2PP4/4K3 w - - 0 1",
    "4k3/8/8/8/8/3N4/2PP4/4K3 w - - 0 1",
    "4k3/3p4/8/8/3P4/3P4/8/4K3 w - - 0 1",
    "4k3/3p4/4n3/8/3P4/3P4/8/4K3 w - - 0 1",
    "4k3/8/1p6/8/2P5/1P6/8/4K3 w - - 0 1",
    "8/5pk1/6p1/1p1P4/1P3P2/6K1/8/8 w - - 0 40",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "6k1/5P2/4P3/1b6/8/8/R7/4K3 b - - 0 1",
    "1k6/8/P7/8/8/8/7b/R3K3 w - - 0 1",
    "rk6/8/P7/8/8/8/8/R3K3 w - - 0 1",
    "r3k3/8/8/3p4/2pP4/2P5/8/4K2R w - - 0 1",
    "r5k1/5ppp/8/p7/P7/8/r4PPP/R5K1 b - - 0 30",
    "3r2k1/pp3ppp/2p5/4P3/2P1n3/1P2B3/P4PPP/3R2K1 b - - 0 25",
};

TEST(PawnCache, MissAndHitGiveTheTermsOfEachPawnComputedAlone) {
    std::vector<PawnGroups> expected;
    for (const char* fen : kPositions) {
        clearPawnCache();
        setPosition(fen);
        expected.push_back(pawnByPawn());
        const PawnGroups miss = throughCache();
        EXPECT_EQ(miss.pawns, expected.back().pawns) << "miss: " << fen;
        EXPECT_EQ(miss.passed, expected.back().passed) << "miss: " << fen;
    }
    // In list order: each position after its neighbour with the same pawns.
    for (std::size_t i = 0; i < std::size(kPositions); ++i) {
        setPosition(kPositions[i]);
        const PawnGroups hit = throughCache();
        EXPECT_EQ(hit.pawns, expected[i].pawns) << "hit: " << kPositions[i];
        EXPECT_EQ(hit.passed, expected[i].passed) << "hit: " << kPositions[i];
    }
}

// A FEN with the two kings on e1 and e8 and pawns on the given squares.
std::string pawnFen(const std::vector<int>& white, const std::vector<int>& black) {
    char grid[8][9] = {};
    for (auto& row : grid)
        for (int f = 0; f < 8; ++f) row[f] = '.';
    const auto put = [&](int s, char c) { grid[8 - rankOf(s)][fileDigitOf(s) - 2] = c; };
    put(squareOf(6, 1), 'K');
    put(squareOf(6, 8), 'k');
    for (const int s : white) put(s, 'P');
    for (const int s : black) put(s, 'p');
    std::string fen;
    for (int r = 0; r < 8; ++r) {
        int gap = 0;
        for (int f = 0; f < 8; ++f) {
            if (grid[r][f] == '.') {
                ++gap;
                continue;
            }
            if (gap > 0) fen += std::to_string(gap);
            gap = 0;
            fen += grid[r][f];
        }
        if (gap > 0) fen += std::to_string(gap);
        if (r < 7) fen += '/';
    }
    return fen + " w - - 0 1";
}

// Pairs of placements that share a cache slot: one side has a pawn on e3
// (White) or e6 (Black) in both, the other side two pawns on ranks 3 to 6
// that differ.
std::vector<std::pair<std::string, std::string>> collidingPlacements(bool sameWhite) {
    const int fixed = sameWhite ? squareOf(6, 3) : squareOf(6, 6);
    std::vector<int> squares;
    for (int f = 2; f <= 9; ++f)
        for (int r = 3; r <= 6; ++r)
            if (squareOf(f, r) != fixed) squares.push_back(squareOf(f, r));
    std::map<std::uint64_t, std::vector<int>> seen;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i < squares.size(); ++i)
        for (std::size_t j = i + 1; j < squares.size(); ++j) {
            const std::vector<int> two = {squares[i], squares[j]};
            const std::uint64_t other = squaresets::bitOf(two[0]) | squaresets::bitOf(two[1]);
            const std::uint64_t slot = sameWhite ? pawnCacheIndex(squaresets::bitOf(fixed), other)
                                                 : pawnCacheIndex(other, squaresets::bitOf(fixed));
            const auto found = seen.find(slot);
            if (found == seen.end())
                seen[slot] = two;
            else if (sameWhite)
                pairs.emplace_back(pawnFen({fixed}, found->second), pawnFen({fixed}, two));
            else
                pairs.emplace_back(pawnFen(found->second, {fixed}), pawnFen(two, {fixed}));
        }
    return pairs;
}

TEST(PawnCache, SlotTakenOverByAnotherPlacementIsComputedAgain) {
    for (const bool sameWhite : {true, false}) {
        // The first colliding pair whose pawn terms differ, so that a stale
        // entry would show.
        std::string first, second;
        PawnGroups firstAlone{}, secondAlone{};
        for (const auto& [a, b] : collidingPlacements(sameWhite)) {
            setPosition(a);
            firstAlone = pawnByPawn();
            setPosition(b);
            secondAlone = pawnByPawn();
            if (firstAlone.pawns != secondAlone.pawns || firstAlone.passed != secondAlone.passed) {
                first = a;
                second = b;
                break;
            }
        }
        ASSERT_FALSE(first.empty()) << "no two placements with different terms share a slot";
        setPosition(second);
        const std::uint64_t secondWhite = pawnsOf(kWhite), secondBlack = pawnsOf(kBlack);

        clearPawnCache();
        for (int round = 0; round < 2; ++round) {
            setPosition(first);
            const PawnGroups a = throughCache();
            EXPECT_EQ(a.pawns, firstAlone.pawns) << first << " after " << second;
            EXPECT_EQ(a.passed, firstAlone.passed) << first << " after " << second;
            setPosition(second);
            const PawnGroups b = throughCache();
            EXPECT_EQ(b.pawns, secondAlone.pawns) << second << " after " << first;
            EXPECT_EQ(b.passed, secondAlone.passed) << second << " after " << first;
        }
        // The slot now holds the second placement, exactly as computed afresh.
        const PawnCacheEntry& e = probePawnCache(brett, secondWhite, secondBlack);
        const PawnCacheEntry fresh = pawnOnlyTerms(brett, secondWhite, secondBlack);
        EXPECT_EQ(e.white, secondWhite);
        EXPECT_EQ(e.black, secondBlack);
        EXPECT_EQ(e.passers, fresh.passers);
        EXPECT_EQ(e.weak, fresh.weak);
        EXPECT_EQ(e.structure, fresh.structure);
        EXPECT_EQ(e.candidate[0], fresh.candidate[0]);
        EXPECT_EQ(e.candidate[1], fresh.candidate[1]);
    }
}

}  // namespace
