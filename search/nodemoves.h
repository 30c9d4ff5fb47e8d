// Steps shared by the alpha-beta and quiescence nodes: making a move on the
// node's board copy with its per-ply flags, recording it in the game record,
// and the principal-variation row.
#pragma once

// Makes move `m` (order score `orderScore`) of the node at `ply` on `copy`
// and sets the per-ply flags of the move; returns whether it gives check.
// The check is found from the move's own lines, which is exact because a
// node returns before making moves when the side not to move is in check.
bool makeNodeMove(const int* board, int* copy, int ply, int m, int orderScore);

// Writes the move into the game record: entry n = spielzugnr + ply - 2 gets it
// with its half-move counter, entry n + 1 move 0 and the repetition key hashbd.
void recordNodeMove(const int* board, int ply, int m);

// The node has no line.
void clearLine(int ply);
// The line of a node: `move`, then the child's line up to its terminating 0.
void setLine(int ply, int move);
// A one-move line from a table hit (no room behind it at the deepest ply).
void setTableLine(int ply, int move);

// True when the side that just moved left its king capturable.
bool sideNotToMoveInCheck(int* board);

bool isKingCode(int c);
