// The skin library loaded from the build, its operations found as callers
// find them: five by name, seven by ordinal.
#pragma once

#include "tools/art/common/art_inventory.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

struct SkinApi
{
    BOOL (*load)(const char*, int);
    BOOL (*remove)();
    BOOL (*change)(const char*, int);
    BOOL (*skinMainWindow)(HWND, DWORD);
    BOOL (*skinControl)(HWND, int);
    BOOL (*beforeHide)(HWND);
    HICON (*icon)(const char*);
    HBITMAP (*bitmap)(const char*);
    BOOL (*bitmapSize)(HBITMAP, int*, int*);
    HRGN (*region)(HBITMAP, COLORREF);
    BOOL (*dialogErase)(HWND, BOOL);
    BOOL (*backgroundDc)(HWND, HDC);
};

class SkinLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static std::string SkinIni() { return std::string(VORN_ART_DIR) + "\\skins\\skin1\\skin.ini"; }
    std::vector<ArtItem> Items(const std::vector<std::string>& groups, const std::string& format) const;

    // A shown top-level window of the given class colour, pumped until painted.
    HWND MakeWindow(DWORD style, DWORD exStyle, int x, int y, int w, int h, COLORREF fill, HWND parent = nullptr);
    static void Pump();
    static COLORREF ScreenPixel(int x, int y);

    HMODULE m_module = nullptr;
    SkinApi m_api = {};
    std::vector<ArtItem> m_items;
    std::vector<HWND> m_windows;
    std::vector<HBRUSH> m_brushes;
};
