#pragma once
// The size rules of the panes of the main window.

// The client size a pane keeps: true, and width and height become cx and
// cy, when both are non-zero and not the stored size already.
bool AcceptViewSize(int cx, int cy, int& width, int& height);

// A pane covers one pixel more on every side of the place it is given, so
// that its border falls outside its splitter cell. Only what is being
// changed moves: the position unless noMove, the size unless noSize.
void GrowPanePlace(int& x, int& y, int& cx, int& cy, bool noMove, bool noSize);
