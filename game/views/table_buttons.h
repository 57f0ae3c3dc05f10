#pragma once
// The play area's buttons: the font of the four skin-drawn play buttons,
// the eight icon buttons with their skin icons and tooltips, their places
// in the view and which of them a state shows. The table view owns one and
// binds it to its form's controls once they exist.
#include <windows.h>

#include "framework/controls/skin_button.h"
#include "game/common/table_buttons_layout.h"
#include "platform/mfc/gdi_object.h"
#include "platform/mfc/wnd.h"

// The member icons of seats 0..3 and the purchase buttons beside them.
constexpr int TABLE_BTN_MEMBER_ICON_FIRST = 1200;
constexpr int TABLE_BTN_BUY_FIRST = 1205;

class CTableButtons
{
public:
    explicit CTableButtons(CWnd* view) : m_view(view) {}
    CTableButtons(const CTableButtons&) = delete;
    CTableButtons& operator=(const CTableButtons&) = delete;

    // After the form's controls exist: the icon buttons are subclassed, the
    // play buttons get the button font. Controls the form lacks are left out.
    void Attach();
    // The icons of the current skin, as both the normal and the hot icon.
    void LoadIcons();

    // Every button at its place in a view of w by h; the automatic-play
    // button only for a player. False (nothing moved) before the start
    // button's window exists.
    bool Place(int w, int h, bool player);
    // The member icons beside the plates (view pixels) and the purchase
    // buttons at the place of each seat's member popup, where they exist.
    void PlaceMemberIcons(const RECT plates[4]);

    void ShowSortButtons(bool show, bool watching, int sortFlag);
    void ShowPlayButtons(bool show, bool watching);
    void UpdatePlayButtons(bool canThrow, bool canPass);
    // The member icons after a player sat down or left (leftChair, -1 for
    // none): shown for member chairs, never for the leaver.
    void ShowMemberIcons(int ownChair, const bool memberOfChair[4], int leftChair);

    CSkinButton* GetIconButton(int id);
    CFont& GetFont() { return m_font; }

private:
    void Show(int id, bool show);

    CWnd* m_view;
    CSkinButton m_icons[TABLE_ICON_BUTTON_COUNT];
    CFont m_font;
};
