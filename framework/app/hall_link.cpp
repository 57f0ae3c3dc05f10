/*
 * Checks what comes from the hall's window and carries what the client sends to it. Incoming
 * blocks pass TakeBlock, which needs the hall window and the key set beforehand and yields plain
 * bytes for its callers to act on. Outgoing messages go out only while the hall's window exists. A
 * signature takes both directions: RequestSign registers a reference, posts it and blocks, and
 * OnSignReply completes that reference through the shared request list.
 */
#include "framework/app/hall_link.h"

#include "framework/app/common/hall_block_check.h"
#include "framework/app/common/hall_messages.h"
#include "framework/app/common/hall_records.h"
#include "support/log.h"

CHallLink& CHallLink::Instance()
{
    static CHallLink link;
    return link;
}

namespace
{
// The process that owns a window; 0 for none or a window that is gone.
uint32_t WindowProcess(HWND window)
{
    DWORD process = 0;
    if (window && ::GetWindowThreadProcessId(window, &process) == 0)
        process = 0;
    return static_cast<uint32_t>(process);
}
}  // namespace

bool CHallLink::IsHallAlive() const
{
    const HWND hall = GetHallWindow();
    return hall && ::IsWindow(hall);
}

// The text buffer is wiped whether or not it parses. On failure SetKey is not called, so a key set
// earlier stays in force.
bool CHallLink::LoadKey(const char* settingsPath)
{
    char text[80] = {};
    ::GetPrivateProfileStringA("GameHall", "HallKey", "", text, sizeof text, settingsPath);
    unsigned char key[HALL_KEY_BYTES];
    const bool parsed = ParseHallKey(text, key);
    SecureZeroMemory(text, sizeof text);
    if (!parsed)
    {
        LogWrite("hall key missing or malformed in %s ([GameHall] HallKey)", settingsPath);
        return false;
    }
    SetKey(key);
    SecureZeroMemory(key, sizeof key);
    return true;
}

void CHallLink::SetKey(const unsigned char key[HALL_KEY_BYTES])
{
    std::copy(key, key + HALL_KEY_BYTES, m_key);
    // Set last, so that a thread that sees the flag also sees the whole key.
    m_haveKey = true;
}

bool CHallLink::TakeBlock(WPARAM sender, const COPYDATASTRUCT* data, std::vector<unsigned char>* plain) const
{
    if (!data)
        return false;
    const int kind = static_cast<int>(data->dwData);
    const size_t size = data->cbData;
    // The check gets the processes that own the two windows, not the handles; a window that is
    // gone counts as process 0.
    const HallBlockVerdict verdict =
        CheckHallBlock(kind, size, WindowProcess(reinterpret_cast<HWND>(sender)), WindowProcess(GetHallWindow()));
    // Other programs can send WM_COPYDATA too, so a kind that is not the hall's is refused without
    // a log line.
    if (verdict == HALL_BLOCK_UNKNOWN_KIND)
        return false;
    if (verdict != HALL_BLOCK_OK)
    {
        LogWrite("hall block kind %d of %u bytes from window %p dropped: %s", kind, static_cast<unsigned>(size),
                 reinterpret_cast<void*>(sender), HallBlockVerdictText(verdict));
        return false;
    }
    if (!m_haveKey)
    {
        LogWrite("hall block kind %d dropped: no hall key", kind);
        return false;
    }
    // An empty block may come without a pointer; only a size with no data behind it is refused.
    if (size > 0 && !data->lpData)
        return false;
    if (!DecipherHallData(m_key, static_cast<const unsigned char*>(data->lpData), size, plain))
    {
        LogWrite("hall block kind %d dropped: the hall key was refused", kind);
        return false;
    }
    return true;
}

bool CHallLink::SendGameWindow(HWND mainWindow, int tableNo) const
{
    if (!IsHallAlive())
        return false;
    // The answer's value is not looked at: true says only that the hall handled the message in
    // time.
    DWORD_PTR answer = 0;
    return ::SendMessageTimeoutA(GetHallWindow(), WM_HALL_GAME_WINDOW, reinterpret_cast<WPARAM>(mainWindow), tableNo,
                                 SMTO_NORMAL, HALL_SEND_TIMEOUT_MS, &answer) != 0;
}

bool CHallLink::PostShowPlayer(HWND mainWindow, int userId) const
{
    // A post does not wait, so true means that the message was queued, not that the hall acted on
    // it.
    return IsHallAlive() &&
           ::PostMessageA(GetHallWindow(), WM_HALL_SHOW_PLAYER, reinterpret_cast<WPARAM>(mainWindow), userId) != 0;
}

bool CHallLink::PostTableNotify(HWND mainWindow, int value) const
{
    return IsHallAlive() &&
           ::PostMessageA(GetHallWindow(), WM_HALL_TABLE_NOTIFY, reinterpret_cast<WPARAM>(mainWindow), value) != 0;
}

std::string CHallLink::RequestSign(HWND waitDialog, int userId)
{
    if (!IsHallAlive())
        return std::string();
    const HCURSOR previous = ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
    // Registered before the post, so that even an immediate reply finds it.
    const uint32_t reference = m_signs.Register(userId);
    std::string sign;
    if (::PostMessageA(GetHallWindow(), WM_HALL_GET_SIGN, reinterpret_cast<WPARAM>(waitDialog),
                       static_cast<LPARAM>(reference)))
    {
        // This blocks the calling thread, so the reply has to be taken on another one.
        sign = m_signs.Wait(reference, HALL_SIGN_WAIT_MS);
        if (sign.empty())
            LogWrite("hall gave no signature for request %u", reference);
    }
    else
    {
        // The request never left, so its entry is taken off the list again.
        m_signs.Cancel(reference);
        LogWrite("signature request could not be posted to the hall (%lu)", ::GetLastError());
    }
    ::SetCursor(previous);
    return sign;
}

void CHallLink::OnSignReply(const std::vector<unsigned char>& plain)
{
    SignReply reply;
    if (!ReadSignReply(plain.data(), plain.size(), &reply))
        return;
    // The list checks both the reference and the user, so a signature meant for someone else is
    // logged and not handed to the requester.
    switch (m_signs.Complete(reply.reference, reply.userId, reply.sign))
    {
    case SIGN_UNKNOWN_REFERENCE:
        LogWrite("signature reply for request %u ignored: no request waits for it", reply.reference);
        break;
    case SIGN_WRONG_USER:
        LogWrite("signature reply for request %u names user %d, not the requester", reply.reference, reply.userId);
        break;
    case SIGN_STORED:
        break;
    }
}
