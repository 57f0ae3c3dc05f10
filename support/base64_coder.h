#pragma once
// Base64 of RFC 4648 (alphabet A-Z a-z 0-9 + /, pad "=").
#include <string>

class CBase64Coder
{
public:
    CBase64Coder() = default;
    virtual ~CBase64Coder() = default;

    // Base64 text of the bytes, without line breaks (HTTP headers).
    virtual std::string Encode(const std::string& bytes);
    // The same with a CR LF after every 72 characters of Base64.
    virtual std::string EncodeText(const std::string& bytes);
    // Skips blanks, tabs and line ends, stops at "="; an invalid character,
    // or a last group of a single character, empties bytes and answers false.
    virtual bool Decode(const std::string& base64, std::string& bytes);
    virtual bool DecodeText(const char* text, std::string& bytes);

protected:
    virtual void BuildDecodeTable();

private:
    std::string EncodeLines(const std::string& bytes, size_t lineLength);

    // Per character: its value, kInvalid or kSkip; built on first use.
    signed char m_decode[256] = {};
    bool m_tableBuilt = false;
};
