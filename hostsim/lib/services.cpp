/*
 * Answers the module's boxes from a queue and logs them instead of showing them, and answers its
 * skin requests by one painting flag, counting them either way.
 */
#include "hostsim/lib/services.h"

#include "hostsim/lib/text.h"

namespace hostsim {

void GuiService::Clear() {
    m_answers.clear();
    m_boxes.clear();
}

int GuiService::show(GuiBox box, int unscripted) {
    box.result = unscripted;
    if (!m_answers.empty()) {
        box.result = m_answers.front();
        m_answers.pop_front();
    }
    m_boxes.push_back(box);
    // The box is already in the log here, and the observer gets the local copy, so it stays valid
    // even if the observer clears the log or opens another box.
    if (m_observer) m_observer(box);
    return box.result;
}

int GuiService::MessageBox(const char* text, const char* caption, UINT flags, HWND owner,
                           const char* captions) {
    return show({false, OrEmpty(text), OrEmpty(caption), flags, owner, OrEmpty(captions)}, IDOK);
}

int GuiService::ConfirmBox(const char* text, const char* caption, UINT flags, HWND owner, int mode,
                           const char* captions) {
    return show({true, OrEmpty(text), OrEmpty(caption), flags, owner, OrEmpty(captions), mode}, 1);
}

BOOL SkinService::CtlColor(HWND, HDC, UINT, HBRUSH* brush) {
    ++m_colorCalls;
    if (!m_painting) return FALSE;
    if (brush) *brush = m_brush;
    return TRUE;
}

BOOL SkinService::EraseBackground(HWND, HDC) {
    ++m_eraseCalls;
    return m_painting ? TRUE : FALSE;
}

}  // namespace hostsim
