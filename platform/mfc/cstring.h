/*
 * Wraps one std::string in the interface of MFC's string class. Copies are independent values, and
 * a null char pointer counts as empty text when constructing, assigning or appending. Lengths and
 * indexes count bytes, so a double-byte character takes two positions. The operator+ overloads
 * that take a pointer or a char copy the left side and go through +=, which keeps the null rule in
 * one place.
 */
#pragma once
// ANSI string of the program's code page (GB2312 bytes). Character searches step
// over double-byte characters, so a trail byte never matches "\\" or "|".
#include <cstdarg>
#include <string>
#include <windows.h>

class CString
{
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    // Copies exactly length bytes without stopping at a terminator, so the caller must have that
    // many readable. Null text or a length of zero or less gives an empty string.
    CString(const char* text, int length) : m_text(text ? text : "", text && length > 0 ? length : 0) {}
    // CString('-', 3) holds "---"; a repeat of zero or less gives an empty string.
    CString(char ch, int repeat = 1) : m_text(repeat > 0 ? repeat : 0, ch) {}
    CString(const std::string& text) : m_text(text) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    // The pointer belongs to m_text: it ends with the next change to the string or with its
    // destruction.
    operator const char*() const { return m_text.c_str(); }
    const char* GetString() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    // at() throws std::out_of_range for a bad index. A negative index becomes a huge size_t and
    // throws too, as does an index equal to the length.
    char GetAt(int index) const { return m_text.at(static_cast<size_t>(index)); }
    void SetAt(int index, char ch) { m_text.at(static_cast<size_t>(index)) = ch; }
    char operator[](int index) const { return GetAt(index); }

    CString& operator=(const char* text) { m_text = text ? text : ""; return *this; }
    CString& operator+=(const char* text) { if (text) m_text += text; return *this; }
    CString& operator+=(const CString& other) { m_text += other.m_text; return *this; }
    CString& operator+=(char ch) { m_text += ch; return *this; }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const CString& a, const char* b) { CString r(a); r += b; return r; }
    friend CString operator+(const char* a, const CString& b) { CString r(a); r += b; return r; }
    friend CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }

    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    // Orders by byte value, so case matters.
    friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }

    // -1 when not found; start is a byte index.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    int Replace(const char* from, const char* to);
    int Remove(char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim() { TrimRight(); return TrimLeft(); }
    CString& MakeUpper();
    CString& MakeLower();

    void Format(const char* format, ...);
    void FormatV(const char* format, va_list args);
    void AppendFormat(const char* format, ...);

    // A writable buffer of at least minLength characters; ReleaseBuffer ends the edit.
    char* GetBuffer(int minLength = 0);
    void ReleaseBuffer(int newLength = -1);

    bool LoadString(unsigned id);

private:
    std::string m_text;
};
