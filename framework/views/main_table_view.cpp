// The frame's header chain brings the socket headers before <windows.h>.
#include "framework/app/game_app.h"

#include "framework/views/main_table_view.h"

#include "framework/app/game_frame_wnd.h"
#include "framework/views/game_table_view.h"

CGameTableView* GetMainTableView()
{
    CGameFrameWnd* frame = dynamic_cast<CGameFrameWnd*>(AfxGetMainWnd());
    return frame ? frame->GetTableView() : nullptr;
}
