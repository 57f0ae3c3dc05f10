#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// Posted by the CRC worker to its progress window's parent when it is done:
// wParam the worker's thread handle, which passes to the receiver to close
// (null when the work ran on the caller's thread); lParam the CRC.
const UINT WM_CRC_DONE = 44465;

// The CRC-32 of data with the caller's table (filled by Crc32BuildTable); no
// data or length 0 gives 0. Without a progress window the answer is the CRC.
// With one, a worker thread runs over a copy of the data, moving the
// progress bar, and the CRC comes with WM_CRC_DONE; the answer is then 0,
// since the CRC is not known yet.
std::uint32_t Crc32Compute(const std::uint32_t* table, const void* data, std::size_t length,
                           HWND progress);

// The worker's entry; its parameter is the job Crc32Compute made, which the
// worker frees. The exit code is the CRC.
DWORD WINAPI Crc32WorkerThread(LPVOID job);
