/*
 * Turns a key-down into a focus move along a window's table and tells the window whether to run
 * its order. StepFocus finds the row whose control holds the focus, asks TargetOf for the
 * destination, moves the focus, and then decides the result from the control it started at. Id 0
 * means "none" throughout, so it cannot name a control in a chain.
 */
#include "features/common/focus_step.h"

#include <algorithm>

namespace {

unsigned StepKeyOf(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) return 0;
    switch (msg.wParam) {
        case VK_TAB:
            return kStepTab;
        case VK_DOWN:
            return kStepDown;
        case VK_RETURN:
            return kStepEnter;
        default:
            return 0;
    }
}

bool Holds(HWND item, HWND focus) {
    return item && focus && (focus == item || ::IsChild(item, focus));
}

// The first row matching both control and key wins, so one control may have several rows that lead
// different keys to different targets.
const FocusStep* StepFrom(const FocusChain& chain, int id, unsigned key) {
    const auto it = std::find_if(chain.steps.begin(), chain.steps.end(), [&](const FocusStep& s) {
        return s.from == id && (s.keys & key) != 0;
    });
    return it == chain.steps.end() ? nullptr : &*it;
}

bool Available(HWND item) {
    return item && ::IsWindowEnabled(item) && ::IsWindowVisible(item);
}

// The control the key moves the focus to from id; 0 for none.
int TargetOf(CWnd& dialog, const FocusChain& chain, int id, unsigned key) {
    const FocusStep* step = StepFrom(chain, id, key);
    // Without skipUnavailable the target is returned as it stands, even when disabled or hidden.
    if (!step || !chain.skipUnavailable) return step ? step->to : 0;
    // Each row is passed at most once, so a chain of unavailable controls cannot loop.
    for (size_t passed = 0; step && passed < chain.steps.size(); ++passed) {
        if (Available(::GetDlgItem(dialog.m_hWnd, step->to))) return step->to;
        // With rows 1 to 2 and 2 to 3 and control 2 disabled, a key on 1 rejects 2, takes the row
        // from 2 and returns 3. If 2 has no row for this key, the result is 0 and the focus stays.
        step = StepFrom(chain, step->to, key);
    }
    return 0;
}

}  // namespace

FocusKeyResult StepFocus(CWnd& dialog, const MSG& msg, const FocusChain& chain) {
    const unsigned key = StepKeyOf(msg);
    if (!key) return FocusKeyResult::Passed;
    // The control that had the focus when the key came decides both the step and the order.
    const HWND focus = ::GetFocus();
    int from = 0;
    for (const FocusStep& step : chain.steps)
        if (Holds(::GetDlgItem(dialog.m_hWnd, step.from), focus)) {
            from = step.from;
            break;
        }
    // A control may run the order without having a step of its own, so it is looked up here as
    // well.
    if (!from)
        for (int id : chain.orderOnEnter)
            if (Holds(::GetDlgItem(dialog.m_hWnd, id), focus)) {
                from = id;
                break;
            }
    if (!from) return FocusKeyResult::Passed;

    const int to = TargetOf(dialog, chain, from, key);
    if (to) ::SetFocus(::GetDlgItem(dialog.m_hWnd, to));
    // Tests from, not the current focus, which SetFocus may just have moved to another control.
    const bool orders = key == kStepEnter &&
                        std::find(chain.orderOnEnter.begin(), chain.orderOnEnter.end(), from) !=
                            chain.orderOnEnter.end();
    // Comes before the stepConsumes test, so an ordering Enter returns RunOrder whether or not a
    // step was taken.
    if (orders) return FocusKeyResult::RunOrder;
    return to && chain.stepConsumes ? FocusKeyResult::Consumed : FocusKeyResult::Passed;
}
