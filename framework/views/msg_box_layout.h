#pragma once
// What both timed boxes do to their template's controls: icon, Cancel,
// countdown, growing for long texts and the lone centred OK button.
#include "platform/mfc/wnd.h"

// The window title of the application, or empty without one.
CString MsgBoxWindowTitle();
void MsgBoxShowIcon(CWnd* box, int style);
void MsgBoxDisableCancel(CWnd* box);
void MsgBoxShowCountdown(CWnd* box, int seconds);
void MsgBoxSetCaptions(CWnd* box, const CString& ok, const CString& cancel);
// The text's height beyond its control, measured with the control's width.
int MsgBoxMeasureText(CWnd* box, const CString& text);
void MsgBoxGrowHeight(CWnd* box, int height);
void MsgBoxGrowWidth(CWnd* box, int width);
void MsgBoxApplySingleButton(CWnd* box);
// Enter and Space press OK wherever the focus is.
bool MsgBoxIsOkKey(const MSG* msg);
