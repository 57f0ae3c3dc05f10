#pragma once
// What the chat input box sends and keeps.
#include <string>
#include <vector>

// The input cut to the longest chat text, never inside a double-byte character.
std::string CutChatInput(const std::string& text);

// The phrases of a text file, one a line: at most 1023 bytes of each line
// (cut on a character boundary), line ends and blanks at both ends removed,
// blank lines kept as empty phrases. A file that does not open gives none.
std::vector<std::string> ReadPhraseFile(const std::string& path);
