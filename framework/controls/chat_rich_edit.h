#pragma once
// The read-only display of a chat pane: appends ChatMarkup messages at the
// end, keeps the last line in view and remembers the target of every link
// text it has shown.
#include <map>
#include <string>

#include "framework/controls/common/chat_markup.h"
#include "platform/mfc/rich_edit_ctrl.h"

// Makes Rich Edit 2.0 ("RICHED20.DLL") available; loaded once per process.
bool EnsureRichEdit2();

class CChatRichEdit : public CRichEditCtrl
{
public:
    CChatRichEdit() = default;

    virtual void EnableAutoUrlDetect(bool enable) { SendMessage(EM_AUTOURLDETECT, enable); }
    virtual bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetMaxCharHeight(int twips) { m_maxCharHeight = twips; }
    void SetFaceDir(const char* folder) { m_faceDir = folder ? folder : ""; }
    void EnableLinks(bool enable) { m_linksEnabled = enable; }
    void SetDefaultFont();

    void AppendMarkup(const char* message);
    // False when an inline image failed in OLE: the rest of the message is dropped.
    bool AppendPiece(const ChatPiece& piece);
    bool ParseTag(const std::string& tag, LinkFormat& link);
    bool InsertFace(int number);
    // The target stored for exactly this link text and its sign flag; empty
    // and the flag untouched when none.
    CString GetLinkTarget(const char* linkText, int& sign) const;

private:
    int m_maxCharHeight = 2000;
    CFont m_font;
    CString m_faceDir;
    bool m_linksEnabled = true;
    std::map<std::string, LinkFormat> m_links;
};
