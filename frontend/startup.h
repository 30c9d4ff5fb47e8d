// Start-up initialisation of the board, the tables and the game record.
#pragma once

// Sets up the initial position on `board`, fills every static table, resets
// the search tables, allocates and clears the transposition table and
// evaluation cache, computes the keys and clears the game record.
void startInitialisierung(int* board);
