/*
 * Implements a byte string over std::string that knows the double-byte characters of code page
 * 936. Lengths and positions count bytes, not characters. Character searches, Remove and the case
 * changes step over the second byte of a pair, because it can equal an ASCII letter or sign.
 * Formatting and resource loading replace the text, while GetBuffer and ReleaseBuffer bracket
 * direct writes by outside code.
 */
#include "platform/mfc/cstring.h"

#include <cstdio>
#include <cstring>
#include <vector>
#include <windows.h>

namespace
{
// Lead bytes of double-byte characters in code page 936.
bool IsLead(unsigned char ch)
{
    return ch >= 0x81 && ch <= 0xFE;
}
}

int CString::Compare(const char* text) const
{
    // Null compares like an empty string.
    return std::strcmp(m_text.c_str(), text ? text : "");
}

int CString::CompareNoCase(const char* text) const
{
    return lstrcmpiA(m_text.c_str(), text ? text : "");
}

int CString::Find(char ch, int start) const
{
    const int n = GetLength();
    for (int i = start < 0 ? 0 : start; i < n; i++)
    {
        if (m_text[i] == ch)
            return i;
        // Skips the trail byte: in the pair 0x81 0x5C the second byte is not a backslash. start
        // must therefore not point into the middle of a pair.
        if (IsLead(static_cast<unsigned char>(m_text[i])) && i + 1 < n)
            i++;
    }
    return -1;
}

int CString::Find(const char* sub, int start) const
{
    // A start equal to the length is allowed; an empty sub is found there.
    if (!sub || start < 0 || start > GetLength())
        return -1;
    const size_t at = m_text.find(sub, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const
{
    int found = -1;
    const int n = GetLength();
    // Scans forward although the last match is wanted, since from the end a trail byte cannot be
    // told from a single-byte character.
    for (int i = 0; i < n; i++)
    {
        if (m_text[i] == ch)
            found = i;
        else if (IsLead(static_cast<unsigned char>(m_text[i])) && i + 1 < n)
            i++;
    }
    return found;
}

CString CString::Left(int count) const
{
    if (count <= 0)
        return CString();
    return CString(m_text.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    // Without this test a count above the length would make the subtraction below wrap around.
    if (count >= GetLength())
        return *this;
    return CString(m_text.substr(m_text.size() - static_cast<size_t>(count)));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (first >= GetLength() || count <= 0)
        return CString();
    // substr stops at the end of the text: Mid(2, 10) of "abcdef" gives "cdef".
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

int CString::Replace(const char* from, const char* to)
{
    // An empty pattern would match at every position and the loop would not end.
    if (!from || !*from)
        return 0;
    // Copies, so that from and to may point into this very string while it changes.
    const std::string f(from), t(to ? to : "");
    int count = 0;
    size_t at = 0;
    while ((at = m_text.find(f, at)) != std::string::npos)
    {
        m_text.replace(at, f.size(), t);
        // Continues behind the inserted text, so replacing "a" by "aa" in "aaa" ends after 3
        // rounds with six letters.
        at += t.size();
        count++;
    }
    return count;
}

int CString::Remove(char ch)
{
    const size_t before = m_text.size();
    std::string kept;
    for (int i = 0; i < GetLength(); i++)
    {
        const unsigned char c = static_cast<unsigned char>(m_text[i]);
        // Pairs are kept whole, even where the second byte equals ch.
        if (IsLead(c) && i + 1 < GetLength())
        {
            kept += m_text[i];
            kept += m_text[++i];
        }
        else if (m_text[i] != ch)
            kept += m_text[i];
    }
    m_text.swap(kept);
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, const char* text)
{
    if (index < 0)
        index = 0;
    if (index > GetLength())
        index = GetLength();
    m_text.insert(static_cast<size_t>(index), text ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // An index outside the text changes nothing; a count that is too large deletes to the end.
    if (index >= 0 && index < GetLength() && count > 0)
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

CString& CString::TrimLeft()
{
    size_t i = 0;
    while (i < m_text.size() && (m_text[i] == ' ' || m_text[i] == '\t' || m_text[i] == '\r' || m_text[i] == '\n'))
        i++;
    m_text.erase(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    size_t n = m_text.size();
    // Going backwards works without a lead-byte test here: these four characters lie below 0x40,
    // where code page 936 has no trail bytes.
    while (n > 0 && (m_text[n - 1] == ' ' || m_text[n - 1] == '\t' || m_text[n - 1] == '\r' || m_text[n - 1] == '\n'))
        n--;
    m_text.resize(n);
    return *this;
}

CString& CString::MakeUpper()
{
    for (int i = 0; i < GetLength(); i++)
    {
        const unsigned char c = static_cast<unsigned char>(m_text[i]);
        // Trail bytes can fall in the range of a to z, and changing one would produce a different
        // character. Only ASCII letters are converted.
        if (IsLead(c))
            i++;
        else if (c >= 'a' && c <= 'z')
            m_text[i] = static_cast<char>(c - 'a' + 'A');
    }
    return *this;
}

CString& CString::MakeLower()
{
    for (int i = 0; i < GetLength(); i++)
    {
        const unsigned char c = static_cast<unsigned char>(m_text[i]);
        if (IsLead(c))
            i++;
        else if (c >= 'A' && c <= 'Z')
            m_text[i] = static_cast<char>(c - 'A' + 'a');
    }
    return *this;
}

void CString::FormatV(const char* format, va_list args)
{
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
    // second pass.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0)
    {
        m_text.clear();
        return;
    }
    // Formatting goes to a separate buffer, so an argument may point into the present text. The
    // extra byte holds the terminator, which n leaves out.
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    m_text.assign(buf.data(), static_cast<size_t>(n));
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    CString tail;
    va_list args;
    va_start(args, format);
    tail.FormatV(format, args);
    va_end(args);
    m_text += tail.m_text;
}

char* CString::GetBuffer(int minLength)
{
    // Grows the text with zero bytes but does not shrink it. The pointer holds until the string is
    // next changed, and ReleaseBuffer must follow to set the real length.
    if (minLength > GetLength())
        m_text.resize(static_cast<size_t>(minLength));
    return &m_text[0];
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length means up to the first zero byte: after GetBuffer(6) and a write of "hello"
    // the length becomes 5.
    if (newLength < 0)
        newLength = static_cast<int>(strnlen(m_text.c_str(), m_text.size()));
    if (newLength < GetLength())
        m_text.resize(static_cast<size_t>(newLength));
}

bool CString::LoadString(unsigned id)
{
    char buf[1024];
    // Reads from the executable's own resources. Text beyond 1023 bytes is cut off, and a missing
    // id leaves the string empty.
    const int n = ::LoadStringA(GetModuleHandleA(nullptr), id, buf, sizeof buf);
    m_text.assign(buf, n > 0 ? static_cast<size_t>(n) : 0);
    return n > 0;
}
