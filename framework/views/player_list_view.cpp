// The player list pane: its list, fonts and colours, the clicks on rows,
// the context menu and its commands, and the watch-request popup.
#include "framework/app/game_app.h"

#include "framework/views/player_list_view.h"

#include "framework/app/app_messages.h"
#include "framework/app/game_frame_wnd.h"
#include "framework/app/hall_link.h"
#include "framework/app/screen_scale.h"
#include "framework/net/common/small_records.h"
#include "framework/views/common/player_list_menu.h"
#include "framework/views/common/player_list_rows.h"
#include "framework/views/watch_popup.h"
#include "platform/mfc/winthread.h"

// Window messages enter through WindowProc, OnNotify and OnCommand, and what these do not handle
// goes on to the form view. WM_TABLE_ENTERED sets up the columns before the rows, because a cell
// is found by its column's caption. A row is tied to its player by the user id in its item data,
// which the painting, the double-click and the menu read. Opening the menu stores that id, and a
// chosen command works from the stored id rather than the row number, since rows can move or
// vanish while the menu is open.
IMPLEMENT_DYNAMIC(CGamePlayerView, CGameFormView)

namespace
{
// Signed client or screen coordinates of a mouse message.
int PointX(LPARAM lp)
{
    // The cast to short keeps the sign. Left of the primary monitor x is negative, and 0xFFFF has
    // to come out as -1, which OnContextMenu tests for, not as 65535.
    return static_cast<short>(LOWORD(lp));
}

int PointY(LPARAM lp)
{
    return static_cast<short>(HIWORD(lp));
}

constexpr int SOUND_CALL_PLAYER = 29013;
constexpr int SOUND_WATCH_REQUEST = 29015;
constexpr int SOUND_FLAG_ASYNC = 1;
// A COLORREF is laid out as 0x00BBGGRR, so this is blue 128, green 128 and red 0, a teal.
constexpr COLORREF WATCH_POPUP_COLOUR = 0x808000;
constexpr int WATCH_POPUP_STAY_SECONDS = 30;
// Report view that always shows its selection, as a visible child. The list
// only borrows the application's portrait images.
constexpr DWORD LIST_STYLE = WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS;
}

CGamePlayerView::CGamePlayerView(UINT templateId) : CGameFormView(templateId)
{
}

CGamePlayerView::~CGamePlayerView()
{
    m_watchAllowed.clear();
}

int CGamePlayerView::OnCreate(CREATESTRUCTA* cs)
{
    // Returning -1 makes Windows give up creating the window, so a failed CreateList fails the
    // pane as a whole.
    if (CGameFormView::OnCreate(cs) == -1 || !CreateList())
        return -1;
    CreateFonts();
    // The control uses the font's handle without copying it; m_normalFont stays the owner and has
    // to exist while the list draws with it.
    m_list.SetFont(&m_normalFont, false);
    return 0;
}

BOOL CGamePlayerView::CreateList()
{
    // The empty rectangle is enough here, because OnSize gives the list the pane's full client
    // area.
    if (!m_list.Create(LIST_STYLE, CRect(0, 0, 0, 0), this, IDC_PLAYER_LIST))
        return FALSE;
    m_list.AddExtendedStyle(LVS_EX_FULLROWSELECT);
    if (CGameApp* app = GetApp())
    {
        // In report view the small image list also sets the least row height, so this choice
        // affects how many rows fit as well as the portraits' size.
        CImageList& images = app->IsSmallScreen() ? app->GetPortraitImages16() : app->GetPortraitImages32();
        ListView_SetImageList(m_list.m_hWnd, images.GetSafeHandle(), LVSIL_SMALL);
    }
    return TRUE;
}

void CGamePlayerView::CreateFonts()
{
    LOGFONTA lf = {};
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    // The old handles go first, so that a second call does not leave them behind. The two fonts
    // differ in weight alone and share face and height.
    m_normalFont.DeleteObject();
    m_boldFont.DeleteObject();
    m_normalFont.CreateFontIndirect(&lf);
    lf.lfWeight = FW_BOLD;
    m_boldFont.CreateFontIndirect(&lf);
}

void CGamePlayerView::OnInitialUpdate()
{
    CGameFormView::OnInitialUpdate();
    // The form itself has nothing to scroll: the list fills it and scrolls its own rows.
    SetScrollSizes(MM_TEXT, SIZE{0, 0});
    CGameApp* app = GetApp();
    if (app == nullptr)
        return;
    const CString path = app->GetUserSettingsPath();
    // A missing key gives the fallback. The number in the file is a COLORREF with red in the
    // lowest byte, so 255 is pure red and 65280 pure green.
    auto read = [&](const char* key, uint32_t fallback) {
        return static_cast<COLORREF>(::GetPrivateProfileIntA(PLAYER_COLOURS_SECTION, key, static_cast<INT>(fallback),
                                                             path.GetString()));
    };
    m_friendColour = read(PLAYER_FRIEND_COLOUR_KEY, PLAYER_FRIEND_COLOUR_DEFAULT);
    m_knownColour = read(PLAYER_KNOWN_COLOUR_KEY, PLAYER_KNOWN_COLOUR_DEFAULT);
    m_unwelcomeColour = read(PLAYER_UNWELCOME_COLOUR_KEY, PLAYER_UNWELCOME_COLOUR_DEFAULT);
}

BOOL CGamePlayerView::OnSize(UINT type, int cx, int cy)
{
    const BOOL changed = CGameFormView::OnSize(type, cx, cy);
    if (m_list.IsWindow())
    {
        m_list.MoveWindow(0, 0, cx, cy);
        // Comes after the move, because the columns are fitted to the list's new client width.
        FitColumns();
    }
    return changed;
}

void CGamePlayerView::FitColumns()
{
    // The side pane is narrower than the columns' sum on common screens;
    // room is kept for the scroll bar that watchers' rows bring.
    if (!m_list.IsWindow())
        return;
    RECT client = {};
    m_list.GetClientRect(&client);
    // A visible bar is already left out of the client width, so its width is subtracted only while
    // it is hidden. With a list 200 pixels wide and a bar of 17 both cases give 183, and the
    // columns keep their widths when the bar appears.
    const bool barShown = (::GetWindowLongA(m_list.m_hWnd, GWL_STYLE) & WS_VSCROLL) != 0;
    m_list.FitColumns(client.right - (barShown ? 0 : ::GetSystemMetrics(SM_CXVSCROLL)));
}

void CGamePlayerView::SetColumns()
{
    CGameApp* app = GetApp();
    // The set of columns depends on the kind of room. The spec has to be in place before
    // RebuildColumns, and widths can be shared out only once the columns exist.
    m_list.SetColumnSpec(PlayerColumnSpec(app && app->IsSilverRoom()));
    m_list.RebuildColumns();
    FitColumns();
    // Friend, known and unwelcome colouring is switched off with each new set of columns, until
    // EnableColoring turns it on.
    m_coloring = FALSE;
}

LRESULT CGamePlayerView::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg)
    {
    case WM_TABLE_ENTERED:
        SetColumns();
        RebuildRows(true);
        return 0;
    // The list hands an unhandled WM_CONTEXTMENU to its parent, so a right click on a row arrives
    // here, in screen coordinates.
    case WM_CONTEXTMENU:
        OnContextMenu(CPoint(PointX(lp), PointY(lp)));
        return 0;
    default:
        return CGameFormView::WindowProc(msg, wp, lp);
    }
}

BOOL CGamePlayerView::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lp);
    // For the list's own notifications TRUE means handled, and *result is the answer the control
    // gets; it is 0 for all but custom drawing.
    if (header->hwndFrom != m_list.m_hWnd)
        return CGameFormView::OnNotify(wp, lp, result);
    switch (header->code)
    {
    case NM_CUSTOMDRAW:
        *result = OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW*>(lp));
        return TRUE;
    case NM_CLICK:
    {
        // A click on empty space reports item -1 but can leave the focus on a row. Without this
        // test the player focused earlier would be addressed again.
        if (reinterpret_cast<const NMITEMACTIVATE*>(lp)->iItem < 0)
            break;
        const int focused = ListView_GetNextItem(m_list.m_hWnd, -1, LVNI_FOCUSED);
        if (focused >= 0)
            OnPlayerClicked(focused);
        break;
    }
    // The first click of a double-click has already arrived as NM_CLICK, so the chat input is
    // filled as well.
    case NM_DBLCLK:
    {
        if (reinterpret_cast<const NMITEMACTIVATE*>(lp)->iItem < 0)
            break;
        const int focused = ListView_GetNextItem(m_list.m_hWnd, -1, LVNI_FOCUSED);
        if (focused < 0)
            break;
        // Stored before the handler runs, so that an override can read the remembered row and
        // user.
        m_rememberedRow = focused;
        m_rememberedUserId = static_cast<int>(m_list.GetItemData(focused));
        OnPlayerDoubleClicked(focused);
        break;
    }
    default:
        break;
    }
    *result = 0;
    return TRUE;
}

LRESULT CGamePlayerView::OnCustomDraw(NMLVCUSTOMDRAW* draw)
{
    switch (draw->nmcd.dwDrawStage)
    {
    // The control asks in stages, first for the whole list, then for each row, then for each cell,
    // and goes on to the finer stage only when the answer requests it. Font and background are set
    // at the cell stage.
    case CDDS_PREPAINT:
    case CDDS_ITEMPREPAINT:
        return CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        break;
    default:
        return CDRF_DODEFAULT;
    }
    CGameApp* app = GetApp();
    const int userId = static_cast<int>(draw->nmcd.lItemlParam);
    PlayerRowFacts facts;
    facts.own = app && userId == app->GetUserId();
    facts.colouring = m_coloring != FALSE;
    // The own row skips the three lookups, so it cannot be marked as friend, known or unwelcome.
    if (app && !facts.own)
    {
        facts.isFriend = app->IsFriendUser(userId) != FALSE;
        facts.known = app->IsKnownUser(userId) != FALSE;
        facts.unwelcome = app->IsUnwelcomeUser(userId) != FALSE;
    }
    // A user can be a friend and known at once; PickRowPaint settles on one paint. The font is
    // selected for normal rows too, because the device context is reused and the own row's bold
    // would otherwise carry over. CDRF_NEWFONT tells the control to work with the font selected
    // here.
    const PlayerRowPaint paint = PickRowPaint(facts);
    ::SelectObject(draw->nmcd.hdc, paint == ROW_PAINT_OWN ? m_boldFont.m_hObject : m_normalFont.m_hObject);
    if (paint == ROW_PAINT_FRIEND)
        draw->clrTextBk = m_friendColour;
    else if (paint == ROW_PAINT_KNOWN)
        draw->clrTextBk = m_knownColour;
    else if (paint == ROW_PAINT_UNWELCOME)
        draw->clrTextBk = m_unwelcomeColour;
    return CDRF_NEWFONT;
}

int CGamePlayerView::RememberedRowNow() const
{
    // The stored row number can be out of date: if row 0 is deleted, a player remembered at row 2
    // now stands at row 1, and his user id still finds him.
    return m_list.FindItemByData(static_cast<DWORD>(m_rememberedUserId));
}

void CGamePlayerView::PutIntoChatInput(const char* name)
{
    CGameApp* app = GetApp();
    HWND chat = app ? app->GetChatViewWindow() : nullptr;
    if (chat == nullptr || !::IsWindow(chat))
        return;
    // The name Anna becomes "Anna," in the input. The pointer refers to a local string, so the
    // message has to be sent and not posted: SendMessage returns only after the chat has handled
    // it.
    const CString text = CString(name) + ",";
    ::SendMessageA(chat, WM_CHAT_SET_INPUT, reinterpret_cast<WPARAM>(text.GetString()), 0);
}

void CGamePlayerView::PostShowPlayer(int userId)
{
    CWnd* main = AfxGetMainWnd();
    CHallLink::Instance().PostShowPlayer(main ? main->m_hWnd : nullptr, userId);
}

void CGamePlayerView::OnPlayerClicked(int row)
{
    // Takes the name as the row shows it, while the menu's name command asks the application by
    // user id.
    PutIntoChatInput(Cell(row, PLAYER_COL_NAME).GetString());
}

void CGamePlayerView::OnPlayerDoubleClicked(int row)
{
    PostShowPlayer(static_cast<int>(m_list.GetItemData(row)));
}

void CGamePlayerView::OnContextMenu(CPoint point)
{
    int row = -1;
    // The menu key and Shift+F10 send -1, -1 instead of a position. The menu then opens at the
    // middle of the selected row's icon: one from 4 to 20 across and 40 to 56 down gives 12, 48,
    // which is then turned into screen coordinates.
    if (point.x == -1 && point.y == -1)
    {
        row = ListView_GetNextItem(m_list.m_hWnd, -1, LVNI_SELECTED);
        if (row < 0)
            return;
        RECT icon = {};
        ListView_GetItemRect(m_list.m_hWnd, row, &icon, LVIR_ICON);
        point = CPoint((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2);
        m_list.ClientToScreen(&point);
    }
    else
    {
        RECT window;
        m_list.GetWindowRect(&window);
        if (!::PtInRect(&window, point))
        {
            m_list.ClearSelection();
            return;
        }
        CPoint local = point;
        m_list.ScreenToClient(&local);
        // The header is part of the list window, so its height is ruled out before the hit test
        // and a column title opens no player's menu. With a header 24 pixels high, y 23 returns
        // and y 24 goes on.
        RECT header = {};
        ::GetWindowRect(m_list.GetHeaderHandle(), &header);
        if (local.y < header.bottom - header.top)
            return;
        LVHITTESTINFO hit = {};
        hit.pt = local;
        row = ListView_HitTest(m_list.m_hWnd, &hit);
        if (row < 0)
            return;
    }
    // Stored before the menu opens, because OnCommand reads the user id once an item is chosen.
    m_rememberedRow = row;
    m_rememberedUserId = static_cast<int>(m_list.GetItemData(row));
    ShowPlayerMenu(row, point);
}

void CGamePlayerView::ShowPlayerMenu(int row, CPoint point)
{
    CGameApp* app = GetApp();
    CIconMenu menu;
    if (app == nullptr || !menu.LoadMenu(IDR_PLAYER_MENU))
        return;
    CIconMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    const PlayerEntry* entry = app->FindPlayerEntry(m_rememberedUserId);
    // Without an entry or a portrait the image is below 0, and the name item gets no picture.
    const int image = entry ? app->GetPortraitImage(entry->GetPortraitId()) : -1;
    popup->ModifyMenu(app->GetUserDisplayName(m_rememberedUserId).GetString(), ID_PLAYER_NAME,
                      image >= 0 ? &app->GetPortraitImages16() : nullptr, image);
    // In a silver room the silver item is taken out and put back in front of the level. It returns
    // with an empty text, so this has to come before the texts are set.
    if (app->IsSilverRoom())
    {
        popup->RemoveMenu(ID_PLAYER_SILVER, MF_BYCOMMAND);
        popup->InsertMenu(ID_PLAYER_LEVEL, MF_BYCOMMAND, ID_PLAYER_SILVER, "");
    }
    // The figures are copied from the row's cells, so the menu shows what the list shows. A column
    // this room lacks yields an empty string.
    popup->SetMenuText(ID_PLAYER_LEVEL, MenuLevelText(Cell(row, PLAYER_COL_LEVEL).GetString()).c_str(), MF_BYCOMMAND);
    popup->SetMenuText(ID_PLAYER_SCORE, MenuScoreText(Cell(row, PLAYER_COL_SCORE).GetString()).c_str(), MF_BYCOMMAND);
    popup->SetMenuText(ID_PLAYER_SILVER, MenuSilverText(Cell(row, PLAYER_COL_SILVER).GetString()).c_str(),
                       MF_BYCOMMAND);
    PlayerMenuFacts facts;
    facts.ownUserId = app->GetUserId();
    facts.ownWatching = app->IsWatching() != FALSE;
    facts.targetUserId = m_rememberedUserId;
    facts.targetIsWatcher = app->IsWatcherUser(m_rememberedUserId) != FALSE;
    if (!IsCallItemEnabled(facts))
        popup->EnableMenuItem(ID_PLAYER_CALL, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
    // The default item asks the hall for the player's details, as OnPlayerDoubleClicked does here.
    popup->SetDefaultItem(ID_PLAYER_DETAILS);
    OnBuildPlayerMenu(row, popup);
    // The choice comes back to this window as a command that carries only the item's id; the
    // player it is meant for is known from the remembered user id.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    menu.DestroyMenu();
}

void CGamePlayerView::OnBuildPlayerMenu(int, CIconMenu*)
{
}

void CGamePlayerView::OnMeasureItem(int id, MEASUREITEMSTRUCT* mis)
{
    // Windows asks the menu's owner window to measure and draw owner-drawn items. The menu class
    // gets the first try here and in OnDrawItem, and what it does not take goes to the form view.
    if (!CMenu::DispatchMeasureItem(mis))
        CGameFormView::OnMeasureItem(id, mis);
}

void CGamePlayerView::OnDrawItem(int id, DRAWITEMSTRUCT* dis)
{
    if (!CMenu::DispatchDrawItem(dis))
        CGameFormView::OnDrawItem(id, dis);
}

BOOL CGamePlayerView::OnCommand(WPARAM wp, LPARAM lp)
{
    CGameApp* app = GetApp();
    switch (LOWORD(wp))
    {
    case ID_PLAYER_NAME:
        // Nothing happens when the player's row has gone since the menu opened, but the command
        // still counts as handled.
        if (app && RememberedRowNow() >= 0)
            PutIntoChatInput(app->GetUserName(m_rememberedUserId).GetString());
        return TRUE;
    case ID_PLAYER_DETAILS:
        if (RememberedRowNow() >= 0)
            PostShowPlayer(m_rememberedUserId);
        return TRUE;
    case ID_PLAYER_CALL:
        CallRememberedPlayer();
        return TRUE;
    default:
        return CGameFormView::OnCommand(wp, lp);
    }
}

void CGamePlayerView::CallRememberedPlayer()
{
    CGameApp* app = GetApp();
    // Unlike the other two commands, this one checks the application's tables and not the list for
    // the player.
    if (app == nullptr || app->IsTableNumberHidden() || app->FindPlayerEntry(m_rememberedUserId) == nullptr)
        return;
    const int calleeChair = app->GetUserChair(m_rememberedUserId);
    if (CGameConnection* connection = app->GetConnection())
        connection->CallPlayer(m_rememberedUserId);
    app->PlayGameSound(SOUND_CALL_PLAYER, SOUND_FLAG_ASYNC);
    RequestHead head;
    head.userId = app->GetUserId();
    head.roomId = app->GetRoomId();
    head.tableNo = app->GetTableNo();
    head.chairNo = app->GetChairNo();
    // The record lives on the stack, so the chat pane can use the pointer only during the call to
    // OnPlayerCalled.
    unsigned char record[CALL_RECORD_SIZE];
    WriteCallRecord(record, head, m_rememberedUserId, calleeChair);
    HWND chatWindow = app->GetChatViewWindow();
    // FromHandlePermanent finds only a C++ object already attached to the window. The cast then
    // checks that this object takes chat notifications; if not, the call is not shown there.
    auto* chat = dynamic_cast<CGameChatNotifyPane*>(chatWindow ? CWnd::FromHandlePermanent(chatWindow) : nullptr);
    if (chat)
        chat->OnPlayerCalled(record, static_cast<int>(sizeof record));
}

void CGamePlayerView::ShowWatchRequest(int userId)
{
    CGameApp* app = GetApp();
    CWnd* main = AfxGetMainWnd();
    if (app == nullptr || main == nullptr)
        return;
    RECT frame;
    main->GetWindowRect(&frame);
    RECT work = {};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    app->PlayGameSound(SOUND_WATCH_REQUEST, SOUND_FLAG_ASYNC);
    auto* popup = new CPlayerPopupDlg(this, userId);
    popup->SetStartColor(WATCH_POPUP_COLOUR);
    popup->SetEndColor(WATCH_POPUP_COLOUR);
    popup->SetSize(ScaleX(160), ScaleY(80));
    // Unscaled, a frame whose right edge is at 1200 puts the popup at 1030, so it ends at 1190, 10
    // inside the frame. The raise is the distance from the work area's bottom to 10 above the
    // frame's bottom: 1040 + 10 - 1000 = 50.
    popup->SetLeft(frame.right - ScaleX(160) - ScaleX(10));
    popup->RaiseBottom(work.bottom + ScaleY(10) - frame.bottom);
    popup->SetStayTime(WATCH_POPUP_STAY_SECONDS);
    // When Show fails the popup still belongs to this method and is deleted; after a success it is
    // not touched here again.
    if (!popup->Show(IDD_WATCH_REQUEST, CWnd::FromHandle(::GetForegroundWindow())))
        delete popup;
}
