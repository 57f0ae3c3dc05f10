/*
 * Runs real dialogs from a resource template, both modeless and modal. One test dialog counts what
 * reaches it, while two subclassed children answer their own notifications. Windows sends such
 * notifications to the parent, which offers them to the child's OnChildNotify first; a true result
 * ends the matter there. In the modal test a timer drives the whole run: it posts a key on one
 * tick and ends the dialog on the next.
 */
#include <gtest/gtest.h>

#include "platform/mfc/afxwin.h"
#include "tests/platform/mfc/win/pump.h"
#include "tests/platform/mfc/win/test_dialog_ids.h"

namespace
{
// A button that answers its own click and colours its own label.
class COwnButton : public CWnd
{
public:
    int m_clicks = 0;

protected:
    bool OnChildNotify(UINT msg, WPARAM wp, LPARAM, LRESULT* result) override
    {
        // The high word of wp carries the notification code, so other button notifications fall
        // through to the parent.
        if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED)
            return false;
        m_clicks++;
        *result = 0;
        return true;
    }
};

class CRedLabel : public CWnd
{
public:
    int m_colourAsks = 0;
    // Windows paints with the returned brush after the handler is done, so the brush has to live
    // as long as the label.
    CBrush m_brush{RGB(255, 0, 0)};

protected:
    bool OnChildNotify(UINT msg, WPARAM, LPARAM, LRESULT* result) override
    {
        if (msg != WM_CTLCOLORSTATIC)
            return false;
        m_colourAsks++;
        *result = reinterpret_cast<LRESULT>(static_cast<HBRUSH>(m_brush));
        return true;
    }
};

class CTestDialog : public CDialog
{
public:
    CTestDialog() : CDialog(IDD_TEST_DIALOG) {}
    int m_inits = 0;
    int m_plainClicks = 0;
    int m_ownClicksSeenByParent = 0;
    int m_timerTicks = 0;
    int m_keysSeen = 0;
    // Must be set before the dialog is created, since OnInitDialog reads it to start the timer.
    bool m_endOnTimer = false;
    COwnButton m_own;
    CRedLabel m_label;

protected:
    BOOL OnInitDialog() override
    {
        m_inits++;
        // The controls exist by now, made from the template; binding them here routes their
        // messages through the members.
        m_own.SubclassDlgItem(IDC_OWN_BUTTON, this);
        m_label.SubclassDlgItem(IDC_LABEL, this);
        if (m_endOnTimer)
            SetTimer(7, 20);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wp, LPARAM lp) override
    {
        if (LOWORD(wp) == IDC_PLAIN_BUTTON)
        {
            m_plainClicks++;
            return TRUE;
        }
        // Stays at zero as long as the button claims its click; a count here means reflection
        // failed.
        if (LOWORD(wp) == IDC_OWN_BUTTON)
            m_ownClicksSeenByParent++;
        return CDialog::OnCommand(wp, lp);
    }
    void OnTimer(UINT_PTR id) override
    {
        if (id != 7)
            return;
        m_timerTicks++;
        // Posted messages are fetched ahead of WM_TIMER, so the key is seen before the third tick
        // ends the loop.
        if (m_timerTicks == 2)
        {
            // A key for the button goes through the modal loop's PreTranslateMessage.
            ::PostMessageA(m_own.m_hWnd, WM_KEYDOWN, 'Q', 0);
        }
        if (m_timerTicks == 3)
        {
            KillTimer(7);
            EndDialog(42);
        }
    }
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN && msg->wParam == 'Q')
        {
            m_keysSeen++;
            // TRUE swallows the key, so it is not dispatched to the button it was posted to.
            return TRUE;
        }
        return CDialog::PreTranslateMessage(msg);
    }
};
}

TEST(Dialog, ModelessFromTemplateRoutesClicksAndReflections)
{
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_DIALOG));
    ASSERT_NE(dlg.m_hWnd, nullptr);
    // OnInitDialog has already run by the time Create returns.
    EXPECT_EQ(dlg.m_inits, 1);
    EXPECT_EQ(CWnd::FromHandlePermanent(dlg.m_hWnd), &dlg);
    EXPECT_EQ(CWnd::FromHandlePermanent(::GetDlgItem(dlg.m_hWnd, IDC_OWN_BUTTON)), &dlg.m_own);
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_STREQ(caption, "测试对话框");
    dlg.ShowWindow(SW_SHOW);

    // A plain button's click reaches the dialog's handler.
    ::SendMessageA(::GetDlgItem(dlg.m_hWnd, IDC_PLAIN_BUTTON), BM_CLICK, 0, 0);
    // BM_CLICK is sent, not posted, so the count is settled when the call returns.
    EXPECT_EQ(dlg.m_plainClicks, 1);

    // The subclassed button answers its own click; the dialog never sees it.
    ::SendMessageA(dlg.m_own.m_hWnd, BM_CLICK, 0, 0);
    EXPECT_EQ(dlg.m_own.m_clicks, 1);
    EXPECT_EQ(dlg.m_ownClicksSeenByParent, 0);

    // Painting the label asks the dialog for its colour, which the label gives.
    dlg.m_label.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // At least one, since Windows may ask for the colour more than once per paint.
    EXPECT_GE(dlg.m_label.m_colourAsks, 1);

    ASSERT_TRUE(dlg.DestroyWindow());
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    // The child's window died with the dialog, and its object has let go of the handle.
    EXPECT_EQ(dlg.m_own.m_hWnd, nullptr);
}

TEST(Dialog, ModalRunsTimersAndPreTranslateUntilEnded)
{
    CTestDialog dlg;
    dlg.m_endOnTimer = true;
    // The value given to EndDialog on the third tick comes back as the result.
    EXPECT_EQ(dlg.DoModal(), 42);
    EXPECT_EQ(dlg.m_timerTicks, 3);
    EXPECT_EQ(dlg.m_keysSeen, 1);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST(Dialog, ModalEndsWithCancelFromTheCloseBox)
{
    class CClosing : public CTestDialog
    {
    protected:
        BOOL OnInitDialog() override
        {
            // Posted, so it waits in the queue until the modal loop fetches it, after
            // initialisation is over.
            PostMessage(WM_CLOSE);
            return CTestDialog::OnInitDialog();
        }
    } dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(Dialog, MissingTemplateFails)
{
    CDialog dlg(4321);
    // Failure to create gives -1, which differs from the button ids a dialog ends with.
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}
