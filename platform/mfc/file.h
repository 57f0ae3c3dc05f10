/*
 * Holds one file handle from Open to Close or destruction, with INVALID_HANDLE_VALUE as the closed
 * state.
 */
#pragma once
// A file handle with MFC's open flags; errors are results, not exceptions.
#include <windows.h>

#include "platform/mfc/cstring.h"

class CFile
{
public:
    enum OpenFlags : UINT
    {
        // Zero, so it cannot be tested with a mask: reading is what remains when both low bits are
        // clear.
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        // The share modes are numbers in one field, not single bits. 0x30 contains both 0x10 and
        // 0x20, so mask with 0x70 and compare the whole value.
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoTruncate = 0x0100,
        modeCreate = 0x1000,
    };
    enum SeekPosition
    {
        begin = FILE_BEGIN,
        current = FILE_CURRENT,
        end = FILE_END
    };

    CFile() = default;
    ~CFile() { Close(); }
    // Two objects with one handle would close it twice.
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    bool Open(const char* path, UINT flags);
    void Close();
    bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }
    // Bytes read; 0 at the end or on an error.
    UINT Read(void* buffer, UINT count);
    bool Write(const void* buffer, UINT count);
    LONGLONG Seek(LONGLONG offset, SeekPosition from);
    void SeekToBegin() { Seek(0, begin); }
    LONGLONG SeekToEnd() { return Seek(0, end); }
    ULONGLONG GetLength() const;
    bool Flush() { return ::FlushFileBuffers(m_hFile) != 0; }
    const CString& GetFilePath() const { return m_path; }

    HANDLE m_hFile = INVALID_HANDLE_VALUE;

private:
    CString m_path;
};
