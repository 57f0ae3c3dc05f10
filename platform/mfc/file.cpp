/*
 * Translates MFC open flags into CreateFile arguments and wraps the handle calls that follow. Open
 * closes the previous file first, so one object can serve several files in turn, and a failed Open
 * leaves it closed with an empty path.
 */
#include "platform/mfc/file.h"

bool CFile::Open(const char* path, UINT flags)
{
    Close();
    DWORD access = GENERIC_READ;
    if ((flags & 3) == modeWrite)
        access = GENERIC_WRITE;
    else if ((flags & 3) == modeReadWrite)
        access = GENERIC_READ | GENERIC_WRITE;
    DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    // The flags split into separate fields. For 0x1021 the low two bits give modeWrite, 0x20 gives
    // shareDenyWrite, so others may only read, and 0x1000 creates the file or truncates an
    // existing one.
    switch (flags & 0x70)
    {
    case shareExclusive:
        share = 0;
        break;
    case shareDenyWrite:
        share = FILE_SHARE_READ;
        break;
    case shareDenyRead:
        share = FILE_SHARE_WRITE;
        break;
    default:
        break;
    }
    DWORD create = OPEN_EXISTING;
    if (flags & modeCreate)
        create = (flags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    m_hFile = ::CreateFileA(path, access, share, nullptr, create, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_hFile == INVALID_HANDLE_VALUE)
        return false;
    m_path = path;
    return true;
}

void CFile::Close()
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        ::CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    m_path.Empty();
}

UINT CFile::Read(void* buffer, UINT count)
{
    DWORD got = 0;
    if (!::ReadFile(m_hFile, buffer, count, &got, nullptr))
        return 0;
    return got;
}

bool CFile::Write(const void* buffer, UINT count)
{
    DWORD put = 0;
    // A short write counts as failure even when the system call succeeds.
    return ::WriteFile(m_hFile, buffer, count, &put, nullptr) && put == count;
}

LONGLONG CFile::Seek(LONGLONG offset, SeekPosition from)
{
    LARGE_INTEGER move, now;
    move.QuadPart = offset;
    // Returns the new position from the start of the file, or -1 on failure.
    if (!::SetFilePointerEx(m_hFile, move, &now, static_cast<DWORD>(from)))
        return -1;
    return now.QuadPart;
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(m_hFile, &size))
        return 0;
    return static_cast<ULONGLONG>(size.QuadPart);
}
