/*
 * Feeds marked-up chat messages to a rich edit control piece by piece. AppendMarkup splits the
 * message; for each piece AppendPiece builds a format from the control's default and the tag,
 * inserts a face picture if the tag names one, then appends the text and formats it. Link texts go
 * into m_links, where GetLinkTarget finds them later. Create has to succeed first, since it also
 * makes the control's library available.
 */
#include "framework/controls/chat_rich_edit.h"

#include <cstdio>
#include <cstring>

#include "framework/controls/chat_bitmap_object.h"
#include "support/log.h"
#include "support/win/os_version_flags.h"

namespace
{
void ToCharFormat(const ChatCharFormat& in, CHARFORMATA& out)
{
    out.cbSize = sizeof out;
    out.dwMask = in.dwMask;
    out.dwEffects = in.dwEffects;
    out.yHeight = in.yHeight;
    out.yOffset = in.yOffset;
    out.crTextColor = in.crTextColor;
    out.bCharSet = in.bCharSet;
    out.bPitchAndFamily = in.bPitchAndFamily;
    static_assert(sizeof out.szFaceName == sizeof in.szFaceName, "face name sizes");
    std::memcpy(out.szFaceName, in.szFaceName, sizeof out.szFaceName);
}

void FromCharFormat(const CHARFORMATA& in, ChatCharFormat& out)
{
    out.dwMask = in.dwMask;
    out.dwEffects = in.dwEffects;
    out.yHeight = in.yHeight;
    out.yOffset = in.yOffset;
    out.crTextColor = in.crTextColor;
    out.bCharSet = in.bCharSet;
    out.bPitchAndFamily = in.bPitchAndFamily;
    std::memcpy(out.szFaceName, in.szFaceName, sizeof out.szFaceName);
    // A face name that fills the whole array loses its last byte so that the copy is terminated.
    out.szFaceName[sizeof out.szFaceName - 1] = '\0';
}
}

bool CChatRichEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!EnsureRichEdit2())
        return false;
    return CWnd::CreateEx(0, RICHEDIT_CLASSA, "", style, rect, parent, id);
}

void CChatRichEdit::SetDefaultFont()
{
    m_font.DeleteObject();
    m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, CHAT_CHARSET_GB2312, OUT_STROKE_PRECIS,
                      CLIP_STROKE_PRECIS, DRAFT_QUALITY, VARIABLE_PITCH, CHAT_DEFAULT_FACE);
    SetFont(&m_font, true);
}

void CChatRichEdit::AppendMarkup(const char* message)
{
    const int linesBefore = GetLineCount();
    for (const ChatPiece& piece : SplitChatMarkup(message))
    {
        if (!AppendPiece(piece))
            return;
    }
    const int linesAfter = GetLineCount();
    unsigned flags = 0;
    GetOsVersionFlags(&flags);
    // LineScroll moves relative to the current view, hence the difference: growing from 10 to 13
    // lines scrolls by 3. The other branch goes to the bottom whatever was added.
    if (flags < OSVER_NT4)
        LineScroll(linesAfter - linesBefore);
    else
        SendMessage(WM_VSCROLL, SB_BOTTOM);
}

bool CChatRichEdit::AppendPiece(const ChatPiece& piece)
{
    if (piece.tag.empty() && piece.text.empty())
        return true;
    LinkFormat link;
    CHARFORMATA cf = {};
    GetDefaultCharFormat(cf);
    FromCharFormat(cf, link.format);
    ApplyChatBaseFormat(link.format);
    if (!piece.tag.empty() && !ParseTag(piece.tag, link))
        return false;

    // The end is looked up only now because ParseTag may have inserted a face, which has to stand
    // before this text and outside its formatting.
    SetSel(-1, -1);
    CHARRANGE start = {};
    GetSel(start);
    ReplaceSel(piece.text.c_str(), false);
    // The visible text is the key, so a later link with the same text replaces the earlier target.
    if (link.format.dwEffects & CHAT_CFE_LINK)
        m_links[piece.text] = link;
    // Selects just what was appended: if the text went in at position 120, the range is 120 to the
    // end.
    SetSel(start.cpMin, -1);
    ToCharFormat(link.format, cf);
    SetSelectionCharFormat(cf);
    HideSelection(true, false);
    return true;
}

bool CChatRichEdit::ParseTag(const std::string& tag, LinkFormat& link)
{
    const ChatTagResult result = ParseChatTag(tag, m_maxCharHeight, m_linksEnabled, link);
    // The short circuit keeps InsertFace from running for a tag without a face; such a tag is
    // accepted.
    return !result.hasFace || InsertFace(result.faceNumber);
}

// The folder must bring its own separator: "face\" and number 7 give "face\7.bmp". A path that is
// too long, a missing file or an unreadable picture returns true, so the message goes on without
// the face.
bool CChatRichEdit::InsertFace(int number)
{
    char path[MAX_PATH];
    const int n = std::snprintf(path, sizeof path, "%s%d.bmp", m_faceDir.GetString(), number);
    if (n < 0 || n >= static_cast<int>(sizeof path))
        return true;
    const DWORD attributes = ::GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return true;
    HBITMAP bitmap = static_cast<HBITMAP>(::LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (!bitmap)
        return true;
    SetSel(-1, -1);
    IRichEditOle* ole = GetIRichEditOle();
    if (!ole)
    {
        ::DeleteObject(bitmap);
        return true;
    }
    // From here the bitmap belongs to the data object, even on failure, so it is not deleted below
    // as it is in the branch above.
    const HRESULT hr = InsertBitmapObject(ole, bitmap);
    ole->Release();
    if (FAILED(hr))
    {
        LogWrite("chat face %d not shown: OLE error 0x%08lX", number, static_cast<unsigned long>(hr));
        return false;
    }
    return true;
}

CString CChatRichEdit::GetLinkTarget(const char* linkText, int& sign) const
{
    const auto found = m_links.find(linkText ? linkText : "");
    if (found == m_links.end())
        return CString();
    sign = found->second.sign;
    return CString(found->second.target);
}
