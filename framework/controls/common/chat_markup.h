#pragma once
// The chat panes' inline mark-up: a message is cut into pieces at every "<";
// a piece "<tag>text" shows its text in the format the tag describes. Tags
// hold the keys "s=" (size in twips), "c=" (decimal COLORREF), "f=" (face),
// "l=" (link target), "e=" (effect letters u, b, i, l, p) and "z=" (face
// image number); "<>" is the tag defaults. Bytes are GB2312; no escapes.
#include <cstdint>
#include <string>
#include <vector>

// Rich Edit's CHARFORMAT bits that the mark-up sets.
constexpr uint32_t CHAT_CFM_BOLD = 0x00000001;
constexpr uint32_t CHAT_CFM_ITALIC = 0x00000002;
constexpr uint32_t CHAT_CFM_UNDERLINE = 0x00000004;
constexpr uint32_t CHAT_CFM_LINK = 0x00000020;
constexpr uint32_t CHAT_CFM_CHARSET = 0x08000000;
constexpr uint32_t CHAT_CFM_FACE = 0x20000000;
constexpr uint32_t CHAT_CFM_COLOR = 0x40000000;
constexpr uint32_t CHAT_CFM_SIZE = 0x80000000;
constexpr uint32_t CHAT_CFE_BOLD = 0x00000001;
constexpr uint32_t CHAT_CFE_ITALIC = 0x00000002;
constexpr uint32_t CHAT_CFE_UNDERLINE = 0x00000004;
constexpr uint32_t CHAT_CFE_LINK = 0x00000020;
constexpr uint32_t CHAT_CFE_AUTOCOLOR = 0x40000000;

// Every piece sets these fields and starts without these effects.
constexpr uint32_t CHAT_BASE_MASK = CHAT_CFM_BOLD | CHAT_CFM_ITALIC | CHAT_CFM_UNDERLINE | CHAT_CFM_LINK |
                                    CHAT_CFM_CHARSET | CHAT_CFM_FACE | CHAT_CFM_COLOR | CHAT_CFM_SIZE;
constexpr uint32_t CHAT_BASE_EFFECTS_KEEP =
    ~(CHAT_CFE_BOLD | CHAT_CFE_ITALIC | CHAT_CFE_UNDERLINE | CHAT_CFE_LINK | CHAT_CFE_AUTOCOLOR);
static_assert(CHAT_BASE_MASK == 0xE8000027 && CHAT_BASE_EFFECTS_KEEP == 0xBFFFFFD8, "base format bits");
constexpr uint8_t CHAT_CHARSET_GB2312 = 134;
constexpr int CHAT_DEFAULT_HEIGHT = 180;
constexpr int CHAT_FACE_NAME_SIZE = 32;
constexpr int CHAT_LINK_TARGET_SIZE = 256;
extern const char CHAT_DEFAULT_FACE[];  // "宋体"

// The character format fields the mark-up reads and writes, as in Rich
// Edit's CHARFORMAT; the Windows control copies them to and from it.
struct ChatCharFormat
{
    uint32_t dwMask = 0;
    uint32_t dwEffects = 0;
    int32_t yHeight = 0;
    int32_t yOffset = 0;
    uint32_t crTextColor = 0;
    uint8_t bCharSet = 0;
    uint8_t bPitchAndFamily = 0;
    char szFaceName[CHAT_FACE_NAME_SIZE] = {};
};

// What a chat pane keeps per link text.
struct LinkFormat
{
    ChatCharFormat format;
    char target[CHAT_LINK_TARGET_SIZE] = {};  // zero-terminated
    int sign = 0;                              // open as a signed address
};

// One piece of a message: the tag ("<...>" inclusive, empty when none) and
// the text shown after it.
struct ChatPiece
{
    std::string tag;
    std::string text;
};

// The pieces of a message in order; empty pieces are left out.
std::vector<ChatPiece> SplitChatMarkup(const char* message);

// The control's default format made into the base of every piece.
void ApplyChatBaseFormat(ChatCharFormat& format);

// What a tag asks for besides the format.
struct ChatTagResult
{
    bool hasFace = false;
    int faceNumber = 0;
};

// Fills the format, target and sign flag of a tag (defaults for absent
// keys); sizes above maxHeight are lowered to it, negative ones raised to 0;
// the letter "l" of "e="
// makes a link only when linksEnabled.
ChatTagResult ParseChatTag(const std::string& tag, int maxHeight, bool linksEnabled, LinkFormat& link);
