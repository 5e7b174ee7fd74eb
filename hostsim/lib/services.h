// The host's named services. The GUI service's boxes are scripted and recorded like the
// system's; the skin paints only when a test says so.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host/kx_services.h"

namespace hostsim {

struct GuiBox {
    bool confirm = false;  // ConfirmBox rather than MessageBox
    std::string text;      // GBK
    std::string caption;   // GBK
    UINT flags = 0;
    HWND owner = nullptr;
    std::string captions;  // button captions, each followed by a comma; empty for none
    int mode = 0;          // of a confirmation
    int result = 0;
};

class GuiService final : public IKxGUIUtility {
public:
    // Answers the next box; an unscripted box takes its first button (IDOK, or 1 to confirm).
    void answer(int result) { m_answers.push_back(result); }
    const std::vector<GuiBox>& boxes() const { return m_boxes; }
    void Clear();
    void SetObserver(std::function<void(const GuiBox&)> observer) {
        m_observer = std::move(observer);
    }

    int MessageBox(const char* text, const char* caption, UINT flags, HWND owner,
                   const char* captions) override;
    int ConfirmBox(const char* text, const char* caption, UINT flags, HWND owner, int mode,
                   const char* captions) override;
    void NotifyEditFocus() override { ++m_editFocusNotices; }
    // How often the module said one of its edits took the focus.
    int editFocusNotices() const { return m_editFocusNotices; }

private:
    int show(GuiBox box, int unscripted);

    std::deque<int> m_answers;
    std::vector<GuiBox> m_boxes;
    std::function<void(const GuiBox&)> m_observer;
    int m_editFocusNotices = 0;
};

class SkinService final : public IKxSkinUtility {
public:
    // While set, the skin paints backgrounds and answers colour requests with brush.
    void SetPainting(bool painting, HBRUSH brush = nullptr) {
        m_painting = painting;
        m_brush = brush;
    }
    int eraseCalls() const { return m_eraseCalls; }
    int colorCalls() const { return m_colorCalls; }

    BOOL CtlColor(HWND control, HDC dc, UINT controlType, HBRUSH* brush) override;
    BOOL EraseBackground(HWND window, HDC dc) override;

private:
    bool m_painting = false;
    HBRUSH m_brush = nullptr;
    int m_eraseCalls = 0;
    int m_colorCalls = 0;
};

// A service the core only looks up and keeps (comm, gina, note): identity is all it has.
struct OpaqueService {
    std::string name;
};

}  // namespace hostsim
