// Search extensions: fractions of a ply added to a node's extension credit
// along forcing lines, turned into whole plies when the credit reaches 100.
#pragma once

// Depth, horizon and extension credit of a node, changed together.
struct NodeDepth {
    int depth;
    int horizon;
    int credit;
};

// Adds `amount` hundredths of a ply to the credit; a full ply raises depth and
// horizon by one. Returns whether a ply was added.
bool creditConvert(NodeDepth& d, int amount);

// Amount of an extension rule at `ply`: halved beyond twice the iteration depth.
int extensionAmount(int amount, int ply);

// The node-entry rules (check, recapture, pawn threat, one reply, capture near
// the king, queen or rook captured): the first that applies is counted and
// its amount returned; 0 when none applies.
int nodeExtension(const int* board, int ply, int horizon, bool inCheck, int pawnThreat);

// The rules after a null move that failed low with score v: the mate threat
// and the threat shown by the null move. `notExtended` is updated; hint bit
// 16 is set in `hint` when the null move showed no mate threat or the node
// was already extended.
void nullMoveExtensions(NodeDepth& d, int calledDepth, int ply, int v, int staticValue, int beta, bool& notExtended,
                        int& hint);
