// The card area's construction and its card bitmaps.
#include "game/views/card_area.h"

#include "framework/app/machine_settings.h"
#include "support/log.h"

// Opens the library of card pictures and fills each card area's bitmap table from it. The handle
// is a function static, so a failed load is logged once and not tried again; an area built with
// null simply has no bitmaps.
HMODULE GetCardLibrary()
{
    static HMODULE library = [] {
        CString path;
        path.Format("%swqcardres.dll", GetHallFolder().GetString());
        // The library only holds bitmaps: nothing of it is run.
        HMODULE module = ::LoadLibraryExA(path.GetString(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (!module)
            LogWrite("card library %s not loaded (%lu)", path.GetString(), ::GetLastError());
        return module;
    }();
    return library;
}

CCardArea::CCardArea(CTableCanvas* canvas, HMODULE cardLibrary) : m_canvas(canvas)
{
    ResetHandLayout();
    ResetPlayedLayout();
    LoadBitmaps(cardLibrary);
}

CCardArea::~CCardArea()
{
    // A bitmap still selected into a device context cannot be deleted, so the context lets go
    // before the prepared pictures are freed.
    m_pictureDC.Release();
    for (const auto& entry : m_prepared)
        ::DeleteObject(entry.second);
}

void CCardArea::LoadBitmaps(HMODULE library)
{
    if (!library)
        return;
    int missing = 0;
    for (int id = IDB_CARD_FIRST; id <= IDB_CARD_LAST; ++id)
    {
        // Between the marks and the faces lie ids the library does not hold.
        const bool used = id <= IDB_CARD_MASK_SMALL || id >= 28785
            || (id >= IDB_CARD_FACES_A && id < IDB_CARD_FACES_A + CARD_FACE_COUNT)
            || (id >= IDB_CARD_FACES_B && id <= IDB_CARD_SIDE_BIG_JOKER)
            || (id >= IDB_CARD_FACES_C && id < IDB_CARD_FACES_C + CARD_FACE_COUNT);
        if (!used)
            continue;
        // The slot is the id's distance from IDB_CARD_FIRST, so skipped and missing ids leave
        // empty slots and the others keep their places.
        HBITMAP bitmap = ::LoadBitmapA(library, MAKEINTRESOURCEA(id));
        if (bitmap)
            m_bitmaps[id - IDB_CARD_FIRST].Attach(bitmap);
        else
            ++missing;
    }
    if (missing)
        LogWrite("card library: %d bitmaps missing", missing);
    // A single missing picture is enough to make HasCardBitmaps false.
    m_loaded = missing == 0;
}
