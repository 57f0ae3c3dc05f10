/*
 * Converts between bytes and Base64 text. Both encoders share one routine and differ only in line
 * length, where 0 means no breaks. Decoding looks each character up in a per-object table that the
 * first Decode call builds, so that first call changes the object.
 */
#include "support/base64_coder.h"

#include <cstring>

namespace
{
const char kAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Both markers are negative and so can't collide with the character values 0 to 63.
constexpr signed char kInvalid = -1;
constexpr signed char kSkip = -2;
}  // namespace

std::string CBase64Coder::Encode(const std::string& bytes)
{
    return EncodeLines(bytes, 0);
}

std::string CBase64Coder::EncodeText(const std::string& bytes)
{
    return EncodeLines(bytes, 72);
}

std::string CBase64Coder::EncodeLines(const std::string& bytes, size_t lineLength)
{
    std::string out;
    // Four characters per started group of three bytes, plus room for line breaks: a 72-character
    // line carries 54 bytes and costs 2 more characters, hence size / 27.
    out.reserve((bytes.size() + 2) / 3 * 4 + bytes.size() / 27 + 2);
    size_t lineUsed = 0;
    for (size_t i = 0; i < bytes.size(); i += 3)
    {
        const size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        // Up to three bytes are packed into 24 bits from the top down; missing ones stay zero and
        // show up as "=" below.
        unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
        if (n > 1)
            group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (n > 2)
            group |= static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += n > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[group & 63] : '=';
        lineUsed += 4;
        // A full line gets its break even when it is the last, so 54 bytes give 72 characters and
        // a CR LF, while a shorter last line gets none.
        if (lineLength && lineUsed >= lineLength)
        {
            out += "\r\n";
            lineUsed = 0;
        }
    }
    return out;
}

void CBase64Coder::BuildDecodeTable()
{
    std::memset(m_decode, kInvalid, sizeof m_decode);
    for (int i = 0; i < 64; ++i)
        m_decode[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    for (char c : {'\t', '\n', '\r', ' '})
        m_decode[static_cast<unsigned char>(c)] = kSkip;
    m_tableBuilt = true;
}

bool CBase64Coder::Decode(const std::string& base64, std::string& bytes)
{
    if (!m_tableBuilt)
        BuildDecodeTable();
    bytes.clear();
    unsigned group = 0;
    int count = 0;
    for (char c : base64)
    {
        // Whatever follows the first "=" is neither decoded nor checked.
        if (c == '=')
            break;
        const signed char value = m_decode[static_cast<unsigned char>(c)];
        if (value == kSkip)
            continue;
        if (value == kInvalid)
        {
            bytes.clear();
            return false;
        }
        group = (group << 6) | static_cast<unsigned>(value);
        if (++count == 4)
        {
            // The casts keep the low 8 bits, so no masking is needed.
            bytes += static_cast<char>(group >> 16);
            bytes += static_cast<char>(group >> 8);
            bytes += static_cast<char>(group);
            group = 0;
            count = 0;
        }
    }
    // A last group of 2 or 3 characters holds 1 or 2 bytes; 1 holds none.
    if (count == 1)
    {
        bytes.clear();
        return false;
    }
    // Two characters hold 12 bits and are shifted by 4, three hold 18 and are shifted by 10.
    // "TQ==" gives 19 * 64 + 16 = 1232, and 1232 >> 4 = 77, the letter M. The spare low bits are
    // dropped unchecked.
    if (count >= 2)
        bytes += static_cast<char>(group >> (6 * count - 8));
    if (count == 3)
        bytes += static_cast<char>(group >> 2);
    return true;
}

bool CBase64Coder::DecodeText(const char* text, std::string& bytes)
{
    return Decode(text ? text : "", bytes);
}
