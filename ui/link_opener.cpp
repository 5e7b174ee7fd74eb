/*
 * Turns a link's text into a shell request after checking its bytes and scheme. The two rich edit
 * functions copy the link into a local buffer and then go through OpenTextLink, while
 * OpenWebAddress makes its own check and passes the address on unchanged. What ShellExecuteA
 * returns is not looked at, so TRUE does not mean that a page opened.
 */
#include "ui/link_opener.h"

#include <shellapi.h>

#include <string>
#include <string_view>

#include "base/url/web_address.h"

namespace {

constexpr LONG kLinkBufferSize = 512;

// Only the text is lowered, so the prefix must be given in lower case: "MAILTO:" matches
// "mailto:".
bool startsWith(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))) != prefix[i])
            return false;
    return true;
}

// Selects the range and reads its text; false for a link too long for the buffer.
bool readRichEditLink(CRichEditCtrl& text, CHARRANGE range, char (&address)[kLinkBufferSize]) {
    text.SetSel(range);
    // 511 characters and the terminator just fill the buffer; 512 are refused, though the range
    // stays selected.
    if (range.cpMax - range.cpMin >= kLinkBufferSize) return false;
    text.GetSelText(address);
    return true;
}

}  // namespace

BOOL OpenTextLink(HWND owner, const char* link) {
    if (!link) return FALSE;
    const std::string_view text(link);
    if (text.empty() || !HoldsOnlyAddressBytes(text)) return FALSE;
    if (startsWith(text, "mailto:")) {
        ShellExecuteA(owner, "open", link, nullptr, nullptr, SW_SHOWNORMAL);
        return TRUE;
    }
    std::string address;
    if (IsWebAddress(text))
        address = text;
    else if (startsWith(text, "www."))
        address = "http://" + std::string(text);
    else
        return FALSE;
    // The quotes keep the address one argument of the browser's command line.
    const std::string argument = "\"" + address + "\"";
    ShellExecuteA(owner, "open", "iexplore", argument.c_str(), nullptr, SW_SHOWNORMAL);
    return TRUE;
}

BOOL OpenRichEditLink(HWND owner, CRichEditCtrl& text, CHARRANGE range) {
    char address[kLinkBufferSize] = "";
    return readRichEditLink(text, range, address) && OpenTextLink(owner, address);
}

BOOL OpenRichEditWebLink(HWND owner, CRichEditCtrl& text, CHARRANGE range) {
    char address[kLinkBufferSize] = "";
    return readRichEditLink(text, range, address) && IsWebAddress(address) &&
           OpenTextLink(owner, address);
}

BOOL OpenWebAddress(HWND owner, const char* address) {
    if (!address) return FALSE;
    const std::string_view text(address);
    if (!IsWebAddress(text)) return FALSE;
    ShellExecuteA(owner, "open", address, nullptr, nullptr, SW_SHOWNORMAL);
    return TRUE;
}
