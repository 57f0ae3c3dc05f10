/*
 * Shows the player's prompts: message boxes, the wait text, chat lines, and the messages about
 * silver and low income. A modal box blocks and returns its answer, while a modeless one is a
 * notice that ends the client. The wait text travels as a heap copy to the communication thread,
 * which shows it.
 */
#include "framework/app/game_app.h"

#include <cstring>

#include "framework/app/app_messages.h"
#include "framework/app/comm_forward.h"
#include "platform/mfc/wnd.h"
#include "framework/app/common/app_prompt_texts.h"
#include "framework/app/game_comm_thread.h"
#include "framework/views/msg_box.h"
#include "framework/views/msg_box_ids.h"
#include "framework/views/msg_box_link.h"
#include "support/le_int32.h"
#include "support/log.h"

namespace
{
const int kStyleQuestion = 33;
const int kStyleTwoButtons = 65;
const int kPromptSeconds = 10;
// The last integer read from a silver reply starts at offset 12 and takes four bytes, so a shorter
// body cannot be read.
const size_t kSilverBodySize = 16;
}

// The seconds pointer works both ways: null means no countdown, otherwise it gives the starting
// value and receives what the box's countdown holds after closing. A negative result means the box
// could not be shown; it is logged and still returned.
int CGameApp::MessageBoxModal(const char* text, const char* caption1, const char* caption2, int* seconds, int style,
                              int extraHeight, int extraWidth, BOOL singleButton, BOOL focusFirst)
{
    CGameMessageBox box(AfxGetMainWnd());
    box.SetButtonTexts(caption1, caption2);
    box.SetTextColor(0);
    box.SetText(text);
    if (seconds)
        box.SetCountdown(*seconds);
    box.SetStyle(style);
    box.SetExtraHeight(extraHeight);
    box.SetExtraWidth(extraWidth);
    box.SetSingleButton(singleButton);
    box.SetFocusOk(focusFirst);
    const int result = static_cast<int>(box.DoModal());
    if (result < 0)
        LogWrite("the message box could not be shown (template %d)", IDD_GAME_MESSAGE_BOX);
    if (seconds)
        *seconds = box.GetCountdown();
    return result;
}

// The linked notice without a link. The main window closes after it too, so it does not suit
// messages the game should outlast.
void CGameApp::MessageBoxModeless(const char* text, const char* caption1, const char* caption2, int seconds, int style,
                                  int extraHeight, int extraWidth, BOOL singleButton, BOOL focusFirst)
{
    LinkMessageBoxModeless(text, caption1, caption2, nullptr, FALSE, seconds, style, extraHeight, extraWidth,
                           singleButton, focusFirst);
}

void CGameApp::LinkMessageBoxModeless(const char* text, const char* caption1, const char* caption2, const char* url,
                                      BOOL withSign, int seconds, int style, int extraHeight, int extraWidth,
                                      BOOL singleButton, BOOL focusFirst)
{
    // A final notice: the box closes the main window when it goes.
    CLinkMessageBox* box = new CLinkMessageBox();
    box->SetButtonTexts(caption1, caption2);
    box->SetText(text);
    if (url && *url)
        box->SetUrl(url, withSign);
    box->SetCountdown(seconds);
    box->SetStyle(style);
    box->SetExtraHeight(extraHeight);
    box->SetExtraWidth(extraWidth);
    box->SetSingleButton(singleButton);
    box->SetFocusOk(focusFirst);
    // After a successful Show the pointer is given up here; only a box that failed to show is
    // deleted by this method.
    if (box->Show(AfxGetMainWnd()))
        return;
    // Without the box the notice still ends the client.
    LogWrite("the notice box could not be shown (template %d)", IDD_GAME_MESSAGE_BOX);
    delete box;
    if (CWnd* main = AfxGetMainWnd())
        ::PostMessageA(main->m_hWnd, WM_CLOSE, 0, 0);
}

// Hiding is sent as a null text, and 0 seconds keeps a shown text until it is replaced or hidden.
void CGameApp::ShowWaitText(const char* text, BOOL show)
{
    ShowTimedWaitText(show ? text : nullptr, 0);
}

void CGameApp::ShowTimedWaitText(const char* text, int seconds)
{
    CGameCommThread* thread = GetCommThread();
    if (!thread)
        return;
    char* copy = nullptr;
    if (text)
    {
        const size_t length = std::strlen(text);
        // The array is zero-filled and longer than the text, which supplies the terminator that
        // memcpy leaves out.
        copy = new char[length + 2]();
        std::memcpy(copy, text, length);
    }
    const WPARAM record = reinterpret_cast<WPARAM>(copy);
    // Issued before the post, because the other thread may receive the message at once and uses a
    // text only if TakePostedRecord accepts it.
    if (copy)
        IssuePostedRecord(WM_COMM_WAIT_TEXT, record, seconds);
    // If the post fails, the copy is deleted only when its record could be withdrawn, so it has
    // one owner at a time. A hide has no copy to free.
    if (!thread->PostThreadMessage(WM_COMM_WAIT_TEXT, record, seconds) && copy &&
        WithdrawPostedRecord(WM_COMM_WAIT_TEXT, record, seconds))
        delete[] copy;
}

void AppendChatText(const char* text)
{
    CGameApp* app = GetGameApp();
    // SendMessage returns after the chat window has handled the text, so the caller's buffer need
    // only last for this call. Without an application or a chat window the line is dropped.
    if (HWND chat = app ? app->GetChatViewWindow() : nullptr)
        ::SendMessageA(chat, WM_CHAT_APPEND, reinterpret_cast<WPARAM>(text), 0);
}

void CGameApp::PromptTakeSilver(const unsigned char* body, int size)
{
    if (!body || size < static_cast<int>(kSilverBodySize))
    {
        LogWrite("too-little-silver reply of %d bytes", size);
        return;
    }
    // The body's first eight bytes are not used here; the carried amount is at offset 8 and the
    // limit at 12, both little-endian.
    const int carried = GetInt32LE(body + 8);
    const int minimum = GetInt32LE(body + 12);
    // A local copy is needed because MessageBoxModal writes the countdown back through the
    // pointer.
    int seconds = kPromptSeconds;
    if (!CanUseSafeBox())
    {
        MessageBoxModeless("客官您的银子不够啦，取点银子再来吧！", "确定", "取消", seconds, kStyleTwoButtons);
        return;
    }
    // No safe-box panel exists in this program to take the answer.
    MessageBoxModal(TakeSilverQuestion(minimum, carried).c_str(), "确定", "取消", &seconds, kStyleQuestion);
}

void CGameApp::PromptStoreSilver(const unsigned char* body, int size)
{
    if (!body || size < static_cast<int>(kSilverBodySize))
    {
        LogWrite("too-much-silver reply of %d bytes", size);
        return;
    }
    // The layout is that of PromptTakeSilver, with the upper limit at offset 12.
    const int carried = GetInt32LE(body + 8);
    const int maximum = GetInt32LE(body + 12);
    int seconds = kPromptSeconds;
    if (!CanUseSafeBox())
    {
        MessageBoxModeless("客官，您的银子也太多了，快去存起来吧！", "确定", "取消", seconds, kStyleTwoButtons);
        return;
    }
    MessageBoxModal(StoreSilverQuestion(maximum, carried).c_str(), "确定", "取消", &seconds, kStyleQuestion);
}

// Success shows nothing; only a failure writes a chat line.
void CGameApp::OnLowIncomeConfig(BOOL success, const char* errorText, int, const unsigned char*)
{
    if (!success)
        AppendChatText(LowIncomeChatLine(errorText, "获取低保活动配置失败!").c_str());
}

void CGameApp::OnLowIncomeTaken(BOOL success, const char* errorText, int, int, int amount)
{
    if (!success)
    {
        AppendChatText(LowIncomeChatLine(errorText, "领取银子失败!").c_str());
        return;
    }
    // The final TRUE asks for a single button: there is nothing to decide, so the result is
    // dropped.
    int seconds = kPromptSeconds;
    MessageBoxModal(LowIncomeGiftText(amount).c_str(), "确定", "取消", &seconds, kStyleTwoButtons, 0, 0, TRUE);
}
