// The kinds of alpha-beta node, which the node search and its selective rules
// both tell apart.
#pragma once

// Node kinds: 1 principal-variation (re-)search or verification, 2 null window.
constexpr int kPvNode = 1;
constexpr int kNullWindowNode = 2;
