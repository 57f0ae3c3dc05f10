#pragma once
// A new pane of class T in a splitter's cell of the main window; null when
// its window could not be made (the object is then freed here, as it never
// owned a window).
#include "framework/controls/skin_splitter_wnd.h"

template <class T>
T* MakeSplitterPane(CSkinSplitterWnd& splitter, int row, int col, int cx, int cy)
{
    T* pane = new T;
    pane->m_bAutoDelete = false;
    if (!splitter.CreateView(row, col, pane, SIZE{cx, cy}))
    {
        delete pane;
        return nullptr;
    }
    pane->m_bAutoDelete = true;
    return pane;
}
