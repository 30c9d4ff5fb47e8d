// The learning file "position.lrn".
#pragma once

// Loads the learned positions into the transposition table.
void loadLearnFile();
