// The focus step of a feature window: on a key-down of Tab, Down or Enter the focus moves one
// step along the window's chain from the control that had it, and Enter on some controls runs
// the order. What differs between windows (the chain, which keys step where, where Enter
// orders, whether a step ends the key) is a table:
//
//   constexpr FocusStep kSteps[] = {{3017, 3018}, {3063, 3017, kStepTab | kStepDown}};
//   constexpr int kOrderOn[] = {3063};
//   constexpr FocusChain kChain{kSteps, kOrderOn};
//   switch (StepFocus(*this, *pMsg, kChain)) { ... }
#pragma once

#include <span>

#include <afxwin.h>

// The keys that take a step.
enum : unsigned {
    kStepTab = 1u << 0,
    kStepDown = 1u << 1,
    kStepEnter = 1u << 2,
    kStepKeys = kStepTab | kStepDown | kStepEnter,
};

struct FocusStep {
    int from;  // the control that has the focus (or holds it, as a combo holds its edit)
    int to;
    unsigned keys = kStepKeys;
};

struct FocusChain {
    std::span<const FocusStep> steps;
    // Enter with the focus on one of these runs the order, after the step the key takes there.
    std::span<const int> orderOnEnter;
    // A step ends the key; otherwise the key goes on to the window's own handling after it.
    bool stepConsumes = false;
    // A disabled or hidden target passes the step on along its own row for the same key.
    bool skipUnavailable = false;
};

enum class FocusKeyResult {
    Passed,    // not the chain's key, or the step leaves it to the window's own handling
    Consumed,  // the step ended the key
    RunOrder,  // the window runs its order; the key ends there
};

// One step for a WM_KEYDOWN of Tab, Down or Enter; every other message is Passed untouched.
FocusKeyResult StepFocus(CWnd& dialog, const MSG& msg, const FocusChain& chain);

// StepFocus for a window's PreTranslateMessage, the order run where the chain orders: TRUE when
// the key ended there, FALSE when it goes on to the window's own handling.
template <class Order>
BOOL StepFocusOrOrder(CWnd& dialog, const MSG& msg, const FocusChain& chain, Order&& order) {
    switch (StepFocus(dialog, msg, chain)) {
        case FocusKeyResult::RunOrder:
            order();
            return TRUE;
        case FocusKeyResult::Consumed:
            return TRUE;
        case FocusKeyResult::Passed:
            break;
    }
    return FALSE;
}
