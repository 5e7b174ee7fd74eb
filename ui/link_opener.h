// Opening a link that a text shown to the user holds (an agreement, a server text, a product
// description). The link comes from outside, so only what is plainly a web or mail address is
// handed to the shell, and as one quoted argument it cannot add options or commands to.
#pragma once

#include <afxcmn.h>
#include <windows.h>

// Web addresses ("http://", "https://", and "www." opened as "http://www.") go to the browser
// "iexplore" with the verb "open"; a "mailto:" link to the shell's "open" verb on the link
// itself. Any other scheme, and a link with a blank, a quote or a control character, is not
// opened. TRUE when the shell was asked.
BOOL OpenTextLink(HWND owner, const char* link);

// Opens the link of a rich edit's text range (one the control found): the range is selected and
// its text opened as above. The control copies a selection without a size, so a link of 512
// bytes or more is not read at all.
BOOL OpenRichEditLink(HWND owner, CRichEditCtrl& text, CHARRANGE range);
// The same for a text whose links only name web pages: an "http://" or "https://" link is
// opened in the browser, anything else (a bare "www.", a mail address, a file) is not.
BOOL OpenRichEditWebLink(HWND owner, CRichEditCtrl& text, CHARRANGE range);

// A web address ("http://" or "https://", any case) without a blank, a quote or a control
// character goes to the shell's "open" verb as the file itself, shown normally; anything else
// is not opened. TRUE when the shell was asked.
BOOL OpenWebAddress(HWND owner, const char* address);
