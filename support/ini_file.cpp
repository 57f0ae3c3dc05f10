/*
 * Holds a settings file as its raw lines and interprets them afresh on each lookup, so there is no
 * index to keep in step. Reads go through FindSection and then FindKey, which yield line numbers
 * or -1. SetString uses the same searches to replace or insert a single line. The profile
 * functions load the file on each call, and the writing one saves it again.
 */
#include "support/ini_file.h"

#include <climits>
#include <cstddef>
#include <cstdlib>
#include <fstream>

namespace {

std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return "";
    // CR is trimmed at the end only, since there it can be the remainder of a CR LF.
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool SameName(const std::string& a, const char* b)
{
    size_t n = 0;
    for (; b[n]; ++n)
    {
        if (n >= a.size())
            return false;
        unsigned char x = static_cast<unsigned char>(a[n]);
        unsigned char y = static_cast<unsigned char>(b[n]);
        // Only ASCII letters are folded; bytes from 0x80 up must match exactly, whatever the
        // locale.
        if (x < 0x80 && y < 0x80)
        {
            if (x >= 'A' && x <= 'Z')
                x = static_cast<unsigned char>(x + 32);
            if (y >= 'A' && y <= 'Z')
                y = static_cast<unsigned char>(y + 32);
        }
        if (x != y)
            return false;
    }
    // Rejects a longer name that merely starts with b, such as "Ports" against "Port".
    return n == a.size();
}

// The name of a "[name]" line, or false.
bool SectionName(const std::string& line, std::string* name)
{
    std::string t = Trim(line);
    if (t.size() < 2 || t[0] != '[')
        return false;
    // Text after the bracket is ignored, so "[Net] x" names Net; "[]" is a section with an empty
    // name.
    size_t close = t.find(']');
    if (close == std::string::npos)
        return false;
    *name = Trim(t.substr(1, close - 1));
    return true;
}

} // namespace

bool CIniFile::Load(const std::string& path)
{
    // Cleared before opening, so a failed load leaves no lines of an earlier file.
    m_lines.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line))
    {
        // The file is read in binary, so CR LF endings leave a CR here; files with plain LF load
        // to the same lines.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        m_lines.push_back(line);
    }
    return true;
}

bool CIniFile::Save(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    for (const std::string& line : m_lines)
        out << line << "\r\n";
    // Pushes buffered bytes out now, so that a write error shows in the stream's state tested
    // next.
    out.flush();
    return static_cast<bool>(out);
}

int CIniFile::FindSection(const char* section) const
{
    std::string name;
    // The first section of that name wins; a later duplicate is never searched.
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (SectionName(m_lines[i], &name) && SameName(name, section))
            return static_cast<int>(i);
    return -1;
}

// The line of the key inside the section starting at sectionLine, or -1.
int CIniFile::FindKey(int sectionLine, const char* key, std::string* value) const
{
    std::string name;
    for (size_t i = static_cast<size_t>(sectionLine) + 1; i < m_lines.size(); ++i)
    {
        const std::string& line = m_lines[i];
        if (SectionName(line, &name))
            break;
        std::string t = Trim(line);
        if (t.empty() || t[0] == ';')
            continue;
        // The first '=' splits the line: "a=b=c" is key a with value "b=c". Lines without one are
        // skipped.
        size_t eq = t.find('=');
        if (eq == std::string::npos || !SameName(Trim(t.substr(0, eq)), key))
            continue;
        if (value)
        {
            std::string v = Trim(t.substr(eq + 1));
            // Quotes come off after trimming, so blanks inside them survive. The size test keeps a
            // lone quote from counting as both ends.
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
                v = v.substr(1, v.size() - 2);
            *value = v;
        }
        return static_cast<int>(i);
    }
    return -1;
}

bool CIniFile::HasKey(const char* section, const char* key) const
{
    int s = FindSection(section);
    return s >= 0 && FindKey(s, key, nullptr) >= 0;
}

std::string CIniFile::GetString(const char* section, const char* key, const char* defaultValue) const
{
    std::string value;
    int s = FindSection(section);
    // A key that is present with an empty value gives the empty string, not the default.
    if (s >= 0 && FindKey(s, key, &value) >= 0)
        return value;
    return defaultValue ? defaultValue : "";
}

int CIniFile::GetInt(const char* section, const char* key, int defaultValue) const
{
    std::string value;
    int s = FindSection(section);
    if (s < 0 || FindKey(s, key, &value) < 0)
        return defaultValue;
    // strtoll stops at the first non-digit ("12ab" gives 12) and saturates on overflow, so the
    // clamps below also cover numbers too long for 64 bits.
    long long n = std::strtoll(value.c_str(), nullptr, 10);
    if (n > INT_MAX)
        return INT_MAX;
    if (n < INT_MIN)
        return INT_MIN;
    return static_cast<int>(n);
}

void CIniFile::SetString(const char* section, const char* key, const std::string& value)
{
    const std::string line = std::string(key) + "=" + value;
    int s = FindSection(section);
    if (s < 0)
    {
        m_lines.push_back(std::string("[") + section + "]");
        m_lines.push_back(line);
        return;
    }
    // FindKey sees only this section, so the same key in another section is left alone.
    int k = FindKey(s, key, nullptr);
    if (k >= 0)
    {
        m_lines[static_cast<size_t>(k)] = line;
        return;
    }
    // After the section's last non-empty line.
    size_t at = static_cast<size_t>(s) + 1;
    std::string name;
    // With "[A]", "x=1", a blank line and "[B]", at moves from 1 to 2, so the new key goes before
    // the blank line and the gap ahead of "[B]" stays. Comment lines count as non-empty.
    for (size_t i = at; i < m_lines.size() && !SectionName(m_lines[i], &name); ++i)
        if (!Trim(m_lines[i]).empty())
            at = i + 1;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), line);
}

void CIniFile::SetInt(const char* section, const char* key, int value)
{
    SetString(section, key, std::to_string(value));
}

std::string ReadProfileString(const std::string& path, const char* section, const char* key,
                              const char* defaultValue, size_t maxChars)
{
    CIniFile file;
    // The result can be ignored: a missing file leaves no lines, and the lookup then gives the
    // default.
    file.Load(path);
    std::string value = file.GetString(section, key, defaultValue);
    // The limit counts bytes, not characters.
    if (value.size() > maxChars)
        value.resize(maxChars);
    return value;
}

int ReadProfileInt(const std::string& path, const char* section, const char* key, int defaultValue)
{
    CIniFile file;
    file.Load(path);
    return file.GetInt(section, key, defaultValue);
}

bool WriteProfileString(const std::string& path, const char* section, const char* key, const std::string& value)
{
    CIniFile file;
    // Loading first lets the other lines survive the rewrite; a missing file starts empty and is
    // created by Save.
    file.Load(path);
    file.SetString(section, key, value);
    return file.Save(path);
}
