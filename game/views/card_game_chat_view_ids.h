#pragma once
// The blank pane that stands in for the chat pane.
#define IDD_CHAT_VIEW2 259
