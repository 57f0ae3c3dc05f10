/*
 * Cuts typed chat input to the sendable length and turns a text file into a list of phrases,
 * measuring both cuts with GbkCutLength so that they fall on character boundaries.
 */
#include "framework/views/common/chat_input.h"

#include <fstream>
#include <vector>

#include "records/text_fields.h"
#include "framework/net/common/chat_record.h"
#include "framework/net/common/wire_text.h"

namespace
{
const std::size_t PHRASE_MAX = 1023;
}

std::string CutChatInput(const std::string& text)
{
    return text.substr(0, GbkCutLength(text.c_str(), CHAT_TEXT_MAX));
}

std::vector<std::string> ReadPhraseFile(const std::string& path)
{
    std::vector<std::string> phrases;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (in && std::getline(in, line))
    {
        line.resize(GbkCutLength(line.c_str(), PHRASE_MAX));
        // The stream is binary, so a CRLF file's "abc\r\n" comes out of getline as "abc\r" and the
        // carriage return must go here.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        std::vector<char> buffer(line.begin(), line.end());
        buffer.push_back('\0');
        // A blank line stays, as an empty choice of the list.
        phrases.push_back(TrimSpaces(buffer.data()));
    }
    return phrases;
}
