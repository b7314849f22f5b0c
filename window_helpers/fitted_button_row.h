#pragma once

#include <initializer_list>

class QPushButton;

namespace window_helpers {

enum class AnchoredEdge { left, right };

// A row of buttons anchored at one edge of their window, in order from that edge. Each keeps its
// place and width unless its text needs more room: it then grows away from the edge, and the
// buttons after it move on by as much, so the gaps between them stay as they were.
void fit_button_row(std::initializer_list<QPushButton*> from_edge, AnchoredEdge edge);

}  // namespace window_helpers
