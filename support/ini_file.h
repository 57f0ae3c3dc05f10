// A settings file in the Windows profile format: [section] lines and
// key=value lines. Names compare without regard to ASCII case, values are
// bytes as they stand (GB2312 text stays GB2312), blanks around names and
// values are dropped, a value in a pair of double quotes loses the quotes,
// lines starting with ';' are comments. Writing keeps every other line.
#pragma once

#include <string>
#include <vector>

class CIniFile
{
public:
    // A missing file reads as empty (false); the object is usable either way.
    bool Load(const std::string& path);
    // Writes every line with CR LF; false when the file cannot be written.
    bool Save(const std::string& path) const;

    bool HasKey(const char* section, const char* key) const;
    std::string GetString(const char* section, const char* key, const char* defaultValue) const;
    // The leading decimal number of the value (0 when it has none); the
    // default only when the key is missing.
    int GetInt(const char* section, const char* key, int defaultValue) const;

    void SetString(const char* section, const char* key, const std::string& value);
    void SetInt(const char* section, const char* key, int value);

    // The same lines, as Save would write them.
    bool operator==(const CIniFile& other) const { return m_lines == other.m_lines; }

private:
    int FindSection(const char* section) const;
    int FindKey(int sectionLine, const char* key, std::string* value) const;

    std::vector<std::string> m_lines;
};

// One-call forms over a file, as the profile functions work.
std::string ReadProfileString(const std::string& path, const char* section, const char* key,
                              const char* defaultValue, size_t maxChars);
int ReadProfileInt(const std::string& path, const char* section, const char* key, int defaultValue);
bool WriteProfileString(const std::string& path, const char* section, const char* key, const std::string& value);
