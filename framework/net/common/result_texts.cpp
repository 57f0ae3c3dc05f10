/*
 * Keeps the texts in one table keyed by result code, and beside it three lists of codes, one for
 * each kind of lookup. The lists hold no text: TextIfListed first checks that the code is in the
 * list, then fetches the text through ResultCodeText. A new code therefore needs a row in the
 * table and an entry in each list whose lookup should show it.
 */
#include "framework/net/common/result_texts.h"

#include "framework/net/common/result_codes.h"

// A const at namespace scope is private to its file by default; the extern declarations in the
// header are what let other files link to these.
const char* const TEXT_NOT_CONNECTED = "与服务器连接断开。";
const char* const TEXT_REQUEST_TIMEOUT = "请求处理超时。";
const char* const TEXT_SEND_FAILED = "请求发送失败。";

namespace
{

struct CodeText
{
    std::int32_t code;
    const char* text;
};

// The codes about stakes that are ready or running are in none of the lists below, so only a
// direct ResultCodeText call finds them, as SafeBoxTransferText makes. Rows for one code must not
// be repeated, since the first match wins.
const CodeText kTexts[] = {
    {REQ_RESULT_NO_OBJECT, "对象不存在。"},
    {REQ_RESULT_OBJECT_EXISTS, "对象已存在。"},
    {REQ_RESULT_FAILED, "请求处理失败。"},
    {REQ_RESULT_BAD_PARAMETER, "无效的参数。"},
    {REQ_RESULT_WRONG_PASSWORD, "密码错误。"},
    {REQ_RESULT_TIMEOUT, TEXT_REQUEST_TIMEOUT},
    {REQ_RESULT_NOT_CONNECTED, TEXT_NOT_CONNECTED},
    {REQ_RESULT_UNSUPPORTED, "不支持的请求。"},
    {REQ_RESULT_NOT_AVAILABLE, "该功能暂不支持。"},
    {REQ_RESULT_MAINTENANCE, "非常抱歉，系统正在维护中，请稍候再操作。"},
    {REQ_RESULT_PASSWORD_TOO_SIMPLE, "密码太简单，容易被盗号，请换一个密码。"},
    {REQ_RESULT_DISCONNECTED, "与服务器连接已经断开。"},
    {REQ_RESULT_LOGIN_AGAIN, "请求失败，请您重新登录大厅进行身份验证。"},
    {REQ_RESULT_SAFE_BOX_LOCKED, "由于您连续的保护密码计算结果错误,系统禁止您在这段时间内取银子。"},
    {REQ_RESULT_NO_PERMISSION, "没有许可！"},
    {REQ_RESULT_BAD_PASSWORD_LENGTH, "密码位数不正确。"},
    {REQ_RESULT_NOT_LOGGED_IN, "请先登录游戏大厅。"},
    {REQ_RESULT_ROOM_CLOSED, "对不起，此房间已关闭，请到别的房间。"},
    {REQ_RESULT_BAD_NAME_LENGTH, "用户名位数不正确。"},
    {REQ_RESULT_ROOM_PAUSED, "该房间暂时关闭，请换一个房间。"},
    {REQ_RESULT_BAD_ID_NUMBER, "身份证号码无效，请准确输入您本人的身份证号码。"},
    {REQ_RESULT_BAD_REAL_NAME, "真实姓名无效，请准确输入您本人的真实姓名。"},
    {REQ_RESULT_ROOM_NOT_OPEN, "房间未开放。"},
    {REQ_RESULT_SERVER_BUSY, "服务器繁忙！"},
    {REQ_RESULT_ACCOUNT_DISABLED, "帐户已被禁用，请与管理员联系。"},
    {REQ_RESULT_AUTH_FAILED, "用户认证失败。"},
    {REQ_RESULT_GAME_NOT_READY, "游戏还没有准备好,请稍候再旁观。"},
    {REQ_RESULT_NO_WATCH_SEAT, "没有空余的旁观位置。"},
    {REQ_RESULT_ENTER_FAILED, "进入游戏失败，请重新开始。"},
    {REQ_RESULT_ENTER_FAILED2, "进入游戏失败，请重新开始。"},
    {REQ_RESULT_ENTER_FAILED3, "进入游戏失败，请重新开始。"},
    {REQ_RESULT_ALREADY_READY, "已经准备的游戏不能划帐。"},
    {REQ_RESULT_GAME_RUNNING, "正在玩的游戏不能划帐。"},
};

// A code with a row in the table but no entry here, such as REQ_RESULT_WRONG_PASSWORD, makes
// ReplyTextFor answer null.
const std::int32_t kReplyCodes[] = {
    REQ_RESULT_NO_OBJECT,      REQ_RESULT_OBJECT_EXISTS, REQ_RESULT_FAILED,
    REQ_RESULT_UNSUPPORTED,    REQ_RESULT_AUTH_FAILED,   REQ_RESULT_GAME_NOT_READY,
    REQ_RESULT_NO_WATCH_SEAT,  REQ_RESULT_ENTER_FAILED,  REQ_RESULT_ENTER_FAILED2,
    REQ_RESULT_ENTER_FAILED3,
};

// Codes left out get the general failure text even when the table has a row for them, as with
// REQ_RESULT_BAD_PARAMETER.
const std::int32_t kSafeBoxCodes[] = {
    REQ_RESULT_NOT_AVAILABLE,       REQ_RESULT_MAINTENANCE,   REQ_RESULT_DISCONNECTED,
    REQ_RESULT_LOGIN_AGAIN,         REQ_RESULT_BAD_PASSWORD_LENGTH, REQ_RESULT_NOT_LOGGED_IN,
    REQ_RESULT_ROOM_CLOSED,         REQ_RESULT_ROOM_PAUSED,   REQ_RESULT_ROOM_NOT_OPEN,
    REQ_RESULT_SERVER_BUSY,         REQ_RESULT_ACCOUNT_DISABLED,
};

// The widest of the three lists: it alone names the codes for a wrong password, a bad name length
// and a bad identity number.
const std::int32_t kAccountCodes[] = {
    REQ_RESULT_NO_OBJECT,       REQ_RESULT_OBJECT_EXISTS,   REQ_RESULT_FAILED,
    REQ_RESULT_BAD_PARAMETER,   REQ_RESULT_WRONG_PASSWORD,  REQ_RESULT_UNSUPPORTED,
    REQ_RESULT_NOT_AVAILABLE,   REQ_RESULT_MAINTENANCE,     REQ_RESULT_PASSWORD_TOO_SIMPLE,
    REQ_RESULT_DISCONNECTED,    REQ_RESULT_LOGIN_AGAIN,     REQ_RESULT_NO_PERMISSION,
    REQ_RESULT_BAD_PASSWORD_LENGTH, REQ_RESULT_NOT_LOGGED_IN, REQ_RESULT_ROOM_CLOSED,
    REQ_RESULT_BAD_NAME_LENGTH, REQ_RESULT_ROOM_PAUSED,     REQ_RESULT_BAD_ID_NUMBER,
    REQ_RESULT_BAD_REAL_NAME,   REQ_RESULT_ROOM_NOT_OPEN,   REQ_RESULT_SERVER_BUSY,
    REQ_RESULT_ACCOUNT_DISABLED,
};

// N is deduced from the array, so a list can grow without a count to keep in step.
template <std::size_t N>
const char* TextIfListed(const std::int32_t (&codes)[N], std::int32_t code)
{
    for (std::int32_t listed : codes)
    {
        if (listed == code)
            return ResultCodeText(code);
    }
    return nullptr;
}

}  // namespace

// The pointer is to a string literal, so it stays valid for the whole run and the caller must not
// free it.
const char* ResultCodeText(std::int32_t code)
{
    for (const CodeText& entry : kTexts)
    {
        if (entry.code == code)
            return entry.text;
    }
    return nullptr;
}

const char* ReplyTextFor(std::int32_t code)
{
    return TextIfListed(kReplyCodes, code);
}

const char* SafeBoxReplyTextFor(std::int32_t code)
{
    const char* text = TextIfListed(kSafeBoxCodes, code);
    // Never null, so SafeBoxTransferText can build a std::string straight from the result.
    return text ? text : "操作失败！";
}

const char* AccountErrorTextFor(std::int32_t code)
{
    return TextIfListed(kAccountCodes, code);
}
