/*
 * Fills two parallel image lists with portraits and maps portrait ids to positions in them.
 * LoadPortrait adds a picture once per id and LoadSeatPortraits does so for the occupied seats.
 * GetPortraitImage only looks up, so an id that was not loaded gives -1.
 */
#include "framework/app/game_app.h"

#include "framework/app/common/app_paths.h"

namespace
{
const UINT kDefaultPortraitIcon = 151;
const COLORREF kPortraitMask = RGB(0, 128, 128);

bool IsFile(const char* path)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}
}

void CGameApp::LoadPortrait(int portraitId)
{
    if (m_portraitIndex.count(portraitId))
        return;
    const std::string file = PortraitFileIn(GetPortraitFolder().GetString(), portraitId);
    int index = -1;
    if (IsFile(file.c_str()))
    {
        CBitmap bitmap;
        if (bitmap.Attach(::LoadImageA(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)))
            index = m_portraits32.Add(&bitmap, kPortraitMask);
    }
    // A missing file, a failed load and a failed add all arrive here and get the default icon.
    if (index < 0)
    {
        HICON icon = LoadIcon(kDefaultPortraitIcon);
        // Without the program's icon the system's keeps both lists on the same index.
        index = m_portraits32.Add(icon ? icon : ::LoadIconA(nullptr, IDI_APPLICATION));
    }
    // The id stays unrecorded, so a later call tries again.
    if (index < 0)
        return;
    // The small picture is made from the large one and added in the same order, so one index
    // serves both lists. The list keeps its own copy, hence the icon is destroyed.
    HICON small = m_portraits32.ExtractIcon(index);
    m_portraits16.Add(small);
    if (small)
        ::DestroyIcon(small);
    m_portraitIndex[portraitId] = index;
}

void CGameApp::LoadSeatPortraits()
{
    for (const PlayerEntry& seat : m_tables.seats)
    {
        if (seat.GetUserId() != 0)
            LoadPortrait(seat.GetPortraitId());
    }
}

int CGameApp::GetPortraitImage(int portraitId) const
{
    const auto found = m_portraitIndex.find(portraitId);
    return found == m_portraitIndex.end() ? -1 : found->second;
}
