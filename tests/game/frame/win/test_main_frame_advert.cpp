// The server's advert address reaches the advert pane as a posted message
// through the game's notification handler and the real frame's panes.
#include "tests/game/frame/win/main_frame_fixture.h"

#include <string>
#include <vector>

#include "game/common/game_notify_ids.h"
#include "game/common/game_notify_records.h"
#include "game/views/ad_html_ctrl.h"
#include "game/views/advert_view.h"
#include "tests/platform/html/win/page_service_peer.h"

namespace
{
TEST_F(MainFrameHallTest, TheAdvertAddressIsPostedToThePaneWhichShowsThePage)
{
    ASSERT_EQ(CPageServicePeer::Get().Error(), "");
    CAdHistoryView* advert = m_frame->GetAdHistoryView();
    ASSERT_NE(advert, nullptr);
    const std::string url = CPageServicePeer::Get().Url("/second.html");
    std::vector<unsigned char> body(ADVERT_URL_NOTICE_SIZE, 0);
    WriteAdvertUrl(body.data(), url.c_str());
    m_app.GetCardNotifyHandler().Dispatch(REQ_ADVERT_URL, body.data(), static_cast<int>(body.size()));

    // Not navigated inside the handler: the pane has the address waiting.
    MSG waiting;
    EXPECT_TRUE(::PeekMessageA(&waiting, advert->m_hWnd, WM_ADVERT_URL, WM_ADVERT_URL, PM_NOREMOVE));
    CAdHtmlCtrl& web = advert->GetWebControl();
    ASSERT_TRUE(PumpUntil([&] { return web.HasDocument() && !web.GetBusy() && std::string(web.GetLocationURL()) == url; },
                          30000));
    EXPECT_EQ(url, m_app.GetCardNotifyHandler().GetAdvertUrl());
}
} // namespace
