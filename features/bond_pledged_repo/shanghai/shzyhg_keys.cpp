// The keyboard: brokers 51 and 52 step along their combined forms' chain, Enter places the
// order from the counterparty trader and moves along the form elsewhere. The keys end in the
// plain dialog's translation, so the host's pre-translate hook never sees them.
#include "core/control_layout.h"
#include <span>

#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/shanghai/dlg_shzyhg.h"
#include "features/bond_pledged_repo/shanghai/shzyhg_ids.h"

using namespace shzyhg;

namespace {

// When a control of the chain takes the focus.
enum class When { kAlways, kEnabled, kVisible, kShownEnabled };
struct Target {
    int id;
    When when;
};
// From a control, the first target whose condition holds; none: the order is placed (when
// the step says so) or the key ends there.
struct ChainStep {
    int from;
    Target targets[3];
    bool ordersOtherwise;
};

constexpr ChainStep kForward[] = {
    {kHolder, {{kSecCode, When::kAlways}}, false},
    {kSecCode, {{kDirection, When::kEnabled}, {kQty, When::kAlways}}, false},
    {kDirection, {{kQty, When::kAlways}}, false},
    {kQty, {{kAmount, When::kEnabled}, {kDeclType, When::kAlways}}, false},
    {kAmount, {{kDeclType, When::kAlways}}, false},
    {kDeclType, {{kYield, When::kAlways}}, false},
    {kYield, {{kTraderCode, When::kAlways}}, false},
    {kTraderCode, {{kRemark, When::kAlways}}, false},
    {kRemark,
     {{kCpDealerCode, When::kEnabled}, {kCpTraderCode, When::kEnabled}, {kRepoDate, When::kAlways}},
     false},
    {kCpDealerCode, {{kCpTraderCode, When::kAlways}}, false},
    {kCpTraderCode, {{kRepoDate, When::kAlways}}, false},
    {kRefNo, {{kPledgeeType, When::kVisible}}, true},
    {kPledgeeType, {{kPledgeeName, When::kVisible}}, true},
    {kPledgeeName, {}, true},
};
// From the repurchase date the quote form goes on only to an open reference number.
constexpr ChainStep kQuoteDate = {kRepoDate, {{kRefNo, When::kShownEnabled}}, true};
constexpr ChainStep kAnswerDate = {kRepoDate, {{kRefNo, When::kAlways}}, true};

constexpr ChainStep kBackward[] = {
    {kPledgeeName, {{kPledgeeType, When::kAlways}}, false},
    {kPledgeeType, {{kRefNo, When::kShownEnabled}, {kRepoDate, When::kAlways}}, false},
    {kRefNo, {{kRepoDate, When::kAlways}}, false},
    {kRepoDate, {{kCpTraderCode, When::kEnabled}, {kRemark, When::kAlways}}, false},
    {kCpTraderCode, {{kCpDealerCode, When::kEnabled}, {kRemark, When::kAlways}}, false},
    {kCpDealerCode, {{kRemark, When::kAlways}}, false},
    {kRemark, {{kTraderCode, When::kAlways}}, false},
    {kTraderCode, {{kYield, When::kAlways}}, false},
    {kYield, {{kDeclType, When::kAlways}}, false},
    {kDeclType, {{kAmount, When::kEnabled}, {kQty, When::kAlways}}, false},
    {kAmount, {{kQty, When::kAlways}}, false},
    {kQty, {{kDirection, When::kEnabled}, {kSecCode, When::kAlways}}, false},
    {kDirection, {{kSecCode, When::kAlways}}, false},
    {kSecCode, {{kHolder, When::kAlways}}, false},
};

bool Holds(CWnd& dialog, const Target& target) {
    CWnd* control = dialog.GetDlgItem(target.id);
    if (!control) return false;
    switch (target.when) {
        case When::kAlways:
            return true;
        case When::kEnabled:
            return control->IsWindowEnabled() != FALSE;
        case When::kVisible:
            return (control->GetStyle() & WS_VISIBLE) != 0;
        case When::kShownEnabled:
            return (control->GetStyle() & WS_VISIBLE) != 0 && control->IsWindowEnabled();
    }
    return false;
}

// The dialog's child that holds the focus (a combo's edit counts as the combo); 0 for none.
int FocusedChild(CWnd& dialog) {
    HWND focus = ::GetFocus();
    while (focus && ::GetParent(focus) != dialog.m_hWnd) focus = ::GetParent(focus);
    return focus ? ::GetDlgCtrlID(focus) : 0;
}

}  // namespace

BOOL CDlgShzyhg::PreTranslateMessage(MSG* pMsg) {
    const bool remark = pMsg->hwnd == m_edRemark.m_hWnd;
    if (pMsg->message == WM_KEYUP && remark) Repaint({kRemark});
    if (pMsg->message != WM_KEYDOWN) return CZoomDialog::PreTranslateMessage(pMsg);
    const WPARAM key = pMsg->wParam;
    if ((g_nQSID == 51 || g_nQSID == 52) && IsCombinedCode(Code()) &&
        (key == VK_TAB || key == VK_DOWN || key == VK_RETURN || key == VK_UP)) {
        StepChain(key == VK_UP);
        return TRUE;
    }
    if (key == VK_RETURN) {
        const int focused = FocusedChild(*this);
        if (focused == kCpTraderCode) {
            CWnd* second = GetDlgItem(kAgreementNo2);
            if (g_nQSID == 15 && second && second->IsWindowVisible() && second->IsWindowEnabled())
                FocusCtrl(this, kAgreementNo2);
            else
                OnOrder();
            return TRUE;
        }
        if (CWnd* next = GetNextDlgTabItem(GetFocus())) next->SetFocus();
        return TRUE;
    }
    if (remark) Repaint({kRemark});
    return CZoomDialog::PreTranslateMessage(pMsg);
}

void CDlgShzyhg::StepChain(bool backward) {
    const int focused = FocusedChild(*this);
    auto find = [focused](std::span<const ChainStep> steps) -> const ChainStep* {
        for (const ChainStep& step : steps)
            if (step.from == focused) return &step;
        return nullptr;
    };
    const ChainStep* step = nullptr;
    if (backward) {
        step = find(kBackward);
    } else if (focused == kRepoDate) {
        step = Is(ShzyCode::kBjsb) ? &kQuoteDate : &kAnswerDate;
    } else {
        step = find(kForward);
    }
    if (!step) return;
    for (const Target& target : step->targets) {
        if (target.id == 0) break;
        if (Holds(*this, target)) {
            FocusCtrl(this, target.id);
            return;
        }
    }
    if (step->ordersOtherwise) OnOrder();
}
