#pragma once

#include <cstdint>

// Texts the client shows for result codes. Each lookup answers null where the
// caller's text is to stay as it was.

// The plain text of a result code, null for codes without one (success, the
// codes whose text needs the reply body, and unknown codes).
const char* ResultCodeText(std::int32_t code);

// What every reply is given: the common refusals only.
const char* ReplyTextFor(std::int32_t code);

// The safe-box operations' texts; "操作失败！" for any code they do not name.
const char* SafeBoxReplyTextFor(std::int32_t code);

// The account and password texts.
const char* AccountErrorTextFor(std::int32_t code);

// Texts the client makes itself.
extern const char* const TEXT_NOT_CONNECTED;
extern const char* const TEXT_REQUEST_TIMEOUT;
extern const char* const TEXT_SEND_FAILED;
