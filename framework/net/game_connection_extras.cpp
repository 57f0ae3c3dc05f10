// The requests that nothing in this program sends but games may: the safe
// box, the low-income allowance and the lottery draw.
#include "framework/net/game_connection.h"

#include <cstring>

#include "framework/net/common/low_income_record.h"
#include "framework/net/common/request_ids.h"
#include "framework/net/common/result_codes.h"
#include "framework/net/common/safe_box_records.h"
#include "framework/net/common/small_records.h"
#include "support/log.h"

namespace
{

// Copies a reply block only when the reply holds all of it.
bool CopyBlock(const unsigned char* reply, int length, unsigned char* block, std::size_t size)
{
    // A negative length is treated as 0, so it fails here and does not pass as a huge size.
    if (!BodyHolds(reply, length > 0 ? static_cast<std::size_t>(length) : 0, size))
    {
        LogWrite("reply of %d bytes is shorter than its block of %d", length, static_cast<int>(size));
        return false;
    }
    // A caller that passes no block still learns whether the reply was long enough.
    if (block)
        std::memcpy(block, reply, size);
    return true;
}

}  // namespace

// Sends one of the two safe box queries and ends in one of several ways. A failed request returns
// 0 with the text from SendRequest, and a result other than OK returns 0 with the safe box text
// for that code. An OK result returns 1 only if the reply fills the whole block; a shorter reply
// returns 0 and leaves the block untouched.
int CGameConnection::SendSafeBoxQuery(CString& text, std::int32_t requestId, unsigned char* block,
                                      std::size_t blockSize, std::int32_t& result)
{
    const RequestContext context = GetRequestContext();
    unsigned char record[SAFE_BOX_QUERY_RECORD_SIZE];
    WriteSafeBoxQueryRecord(record, context.head.userId, context.gameId, context.machineId.c_str());
    int length = static_cast<int>(sizeof record);
    unsigned char* reply = nullptr;
    if (!SendRequest(text, requestId, length, record, result, &reply, 1))
        return 0;
    int ok = 0;
    if (result == REQ_RESULT_OK)
        ok = CopyBlock(reply, length, block, blockSize) ? 1 : 0;
    else
        GetSafeBoxReplyText(text, result);
    delete[] reply;
    return ok;
}

int CGameConnection::OpenSafeBox(CString& text, unsigned char* block)
{
    // A watcher is turned away before text is touched, so a 0 from here comes without a message.
    if (GetRequestContext().watching)
        return 0;
    // Set ahead of the request to stand for failures that bring no text of their own, such as a
    // reply shorter than the block. It may still be there after a success, so callers go by the
    // return value.
    text = "保险箱打开失败。";
    std::int32_t result = 0;
    return SendSafeBoxQuery(text, REQ_OPEN_SAFE_BOX, block, SAFE_BOX_OPEN_BLOCK_SIZE, result);
}

int CGameConnection::QuerySafeBox(CString& text, unsigned char* block, std::int32_t& result)
{
    return SendSafeBoxQuery(text, REQ_QUERY_SAFE_BOX, block, SAFE_BOX_QUERY_BLOCK_SIZE, result);
}

int CGameConnection::SendSafeBoxTransfer(CString& text, std::int32_t direction, std::int32_t& amount,
                                         std::int32_t passwordAnswer, std::int32_t& result)
{
    const RequestContext context = GetRequestContext();
    // Returns before anything is sent, leaving text, amount and result as the caller had them.
    if (!context.canUseSafeBox)
        return 0;
    SafeBoxTransferRecord transfer;
    transfer.userId = context.head.userId;
    transfer.gameId = context.gameId;
    transfer.roomId = context.head.roomId;
    transfer.tableNo = context.head.tableNo;
    transfer.chairNo = context.head.chairNo;
    transfer.amount = amount;
    // The password answer goes along only when silver is taken out; a save sends 0 whatever was
    // passed.
    transfer.passwordAnswer = direction == SAFE_BOX_OUT_OF ? passwordAnswer : 0;
    transfer.machineId = context.machineId;
    transfer.silverInGame = context.silverInGame;
    transfer.direction = direction;
    unsigned char record[SAFE_BOX_TRANSFER_RECORD_SIZE];
    WriteSafeBoxTransferRecord(record, transfer);
    int length = static_cast<int>(sizeof record);
    unsigned char* reply = nullptr;
    // The direction picks the request id here and is also written into the record, so the two have
    // to agree.
    if (!SendRequest(text, direction == SAFE_BOX_INTO ? REQ_SAVE_TO_SAFE_BOX : REQ_TAKE_FROM_SAFE_BOX, length,
                     record, result, &reply, 1))
        return 0;
    int ok = 0;
    if (result == REQ_RESULT_OK)
    {
        ok = 1;
        // Only taking out has a success text. After a save, text is what SendRequest left in it.
        if (direction == SAFE_BOX_OUT_OF)
            text = "银子已经成功划入您指定的游戏。";
    }
    else
    {
        // The text may draw on the reply body, so the block is freed only afterwards. amount is
        // passed by address, which lets a refusal change the caller's figure.
        text = SafeBoxTransferText(result, reply, length > 0 ? static_cast<std::size_t>(length) : 0,
                                   direction == SAFE_BOX_OUT_OF, context.windowTitle.c_str(), &amount)
                   .c_str();
    }
    delete[] reply;
    return ok;
}

int CGameConnection::SaveToSafeBox(CString& text, std::int32_t& amount, std::int32_t& result)
{
    return SendSafeBoxTransfer(text, SAFE_BOX_INTO, amount, 0, result);
}

int CGameConnection::TakeFromSafeBox(CString& text, std::int32_t amount, std::int32_t passwordAnswer)
{
    std::int32_t result = 0;
    // amount is this method's own copy and result is local, so a change made to either on a
    // refusal does not reach the caller, unlike in SaveToSafeBox.
    return SendSafeBoxTransfer(text, SAFE_BOX_OUT_OF, amount, passwordAnswer, result);
}

int CGameConnection::GetLowIncomeConfig(CString& text, std::int32_t value, unsigned char* block)
{
    unsigned char record[LOW_INCOME_CONFIG_RECORD_SIZE];
    // Here the value takes bytes 20 to 23 of a 320-byte record, not the offset 16 that
    // PostTableValue uses.
    WriteHeadAndValue(record, sizeof record, GetRequestContext().head, LOW_INCOME_CONFIG_VALUE_OFFSET, value);
    int length = static_cast<int>(sizeof record);
    std::int32_t result = 0;
    unsigned char* reply = nullptr;
    if (!SendRequest(text, REQ_LOW_INCOME_CONFIG, length, record, result, &reply, 1))
        return 0;
    // The result is tested first, so the block is filled only from an accepted reply that holds
    // all of it.
    const int ok = result == REQ_RESULT_OK && CopyBlock(reply, length, block, LOW_INCOME_CONFIG_BLOCK_SIZE);
    delete[] reply;
    return ok;
}

int CGameConnection::SendLowIncome(CString& text, std::int32_t requestId, std::int32_t value, std::int32_t kind,
                                   std::int32_t& amount)
{
    const RequestContext context = GetRequestContext();
    // Only kinds 0 and 1 are sent. A watcher or a kind such as 2 gets 0 back at once, with amount
    // unchanged.
    if (context.watching || (kind != 0 && kind != 1))
        return 0;
    const bool extended = requestId == REQ_TAKE_LOW_INCOME_EX;
    // The buffer has the extended size for both forms, and length decides how much of it is sent.
    // In the plain form the writer gets a null machine id.
    unsigned char record[LOW_INCOME_RECORD_EX_SIZE];
    WriteLowIncomeRecord(record, context.head, context.userName.c_str(), value, kind,
                         extended ? context.machineId.c_str() : nullptr);
    int length = static_cast<int>(extended ? LOW_INCOME_RECORD_EX_SIZE : LOW_INCOME_RECORD_SIZE);
    std::int32_t result = 0;
    unsigned char* reply = nullptr;
    if (!SendRequest(text, requestId, length, record, result, &reply, 1))
        return 0;
    std::int32_t taken = 0;
    // An OK result without a readable number counts as a failure. Reading into taken keeps the
    // caller's amount unchanged in that case.
    const int ok = result == REQ_RESULT_OK &&
                   ReadFirstInt(reply, length > 0 ? static_cast<std::size_t>(length) : 0, taken);
    if (ok)
        amount = taken;
    delete[] reply;
    return ok;
}

int CGameConnection::TakeLowIncome(CString& text, std::int32_t value, std::int32_t kind, std::int32_t& amount)
{
    return SendLowIncome(text, REQ_TAKE_LOW_INCOME, value, kind, amount);
}

int CGameConnection::TakeLowIncomeEx(CString& text, std::int32_t value, std::int32_t kind, std::int32_t& amount)
{
    return SendLowIncome(text, REQ_TAKE_LOW_INCOME_EX, value, kind, amount);
}

int CGameConnection::DrawLottery()
{
    const RequestContext context = GetRequestContext();
    unsigned char record[LOTTERY_RECORD_SIZE];
    WriteLotteryRecord(record, context.head, context.userName.c_str(), context.machineId.c_str());
    CString text;
    std::int32_t result = 0;
    int length = static_cast<int>(sizeof record);
    // Sent without asking for a reply, so no outcome of the draw comes back through this call.
    SendRequest(text, REQ_LOTTERY_DRAW, length, record, result, nullptr, 0);
    return 1;
}
