// The form of the trade and the broker, arranged once when the window is made: rows hidden,
// moved or restacked, the purpose list in place of the purpose edit, the labels of the
// guarantee trade and the tab strip of broker 50.
#include <initializer_list>

#include "base/strings/fields.h"
#include "core/control_layout.h"
#include "core/settings.h"
#include "features/common/form_editor.h"
#include "features/pledge_financing/agreed_repurchase/dlg_ydgh_csjy.h"
#include "features/pledge_financing/agreed_repurchase/ydgh_csjy_ids.h"
#include "features/common/tab_width.h"
#include "xml/res_string_table.h"

using namespace ydgh;

namespace {

constexpr int kDiscountRow[] = {kDiscountLabel, kDiscount};
constexpr int kAgreedRow[] = {kAgreedLabel, kAgreed};
constexpr int kMarketRow[] = {kMarketLabel, kMarketPrice};
constexpr int kPurposeRow[] = {kPurposeLabel, kPurpose};
constexpr int kMaxAmountRow[] = {kMaxAmountLabel, kMaxAmount};
// From "产品期限:" down to "购回交易金额:".
constexpr int kFigureRows[] = {kProductTermLabel,
                               kProductTerm,
                               kTermLabel,
                               kTerm,
                               kRateLabel,
                               kRate,
                               kAmountLabel,
                               kAmount,
                               kRepurchaseAmountLabel,
                               kRepurchaseAmount};
// From "初始交易金额:" down to the order button.
constexpr int kAmountToOrder[] = {kAmountLabel,      kAmount,       kRepurchaseAmountLabel,
                                  kRepurchaseAmount, kPurposeLabel, kPurpose,
                                  kConsent,          kOrder};

// A row of the form: its label (0 for none) and its field.
struct FormRow {
    int label;
    int field;
};
constexpr FormRow kInitialStack[] = {
    {kMarketLabel, kMarketPrice},
    {kProductTermLabel, kProductTerm},
    {kTermLabel, kTerm},
    {kRateLabel, kRate},
    {kAmountLabel, kAmount},
    {kRepurchaseAmountLabel, kRepurchaseAmount},
    {kPurposeLabel, kPurpose},
    {0, kConsent},
    {0, kOrder},
};
constexpr FormRow kGuaranteeStack[] = {
    {kProductTermLabel, kProductTerm},
    {kTermLabel, kTerm},
    {kRateLabel, kRate},
    {kAmountLabel, kAmount},
    {kRepurchaseAmountLabel, kRepurchaseAmount},
    {0, kOrder},
};

constexpr const char* kTabPadding = "AAAAA";
constexpr UINT kAccordNotice = 30332;
constexpr UINT kBroker12Purposes[] = {30326, 30327, 30328, 30329, 30330};
constexpr int kPurposeLength = 199;

// The rows one pitch apart from the repurchase date down, where the rows hidden above them
// leave room.
template <size_t N>
void Restack(CFormEditor& form, const FormRow (&rows)[N], int pitch) {
    CWnd* dialog = &form.Dialog();
    int y = form.Bottom(kRepurchase);
    const int gap = pitch - form.Height(kRepurchase);
    for (const FormRow& row : rows) {
        if (row.label) StackCtrl(dialog, row.label, TRUE, &y, FALSE, gap);
        StackCtrl(dialog, row.field, FALSE, &y, FALSE, gap);
        y += pitch;
    }
}

// Broker 50's strip is as wide as its three captions and some room.
void NarrowTabs(CWnd& dialog, UINT firstTitle) {
    FitTabStripToTexts(dialog, kTabs,
                       {GetResString(nullptr, firstTitle), GetResString(nullptr, 30156),
                        GetResString(nullptr, 30158), kTabPadding},
                       0);
}

void ShowPurposeList(CFormEditor& form) {
    form.Hide({kPurpose});
    form.MoveTo(kPurposeList, form.Left(kPurpose), form.Top(kPurpose));
    form.Show({kPurposeList});
}

// "CSJYZJYT": the purposes separated by ";", up to the first empty one.
void FillConfiguredPurposes(CComboBox& combo) {
    combo.ResetContent();
    char purpose[kPurposeLength + 1];
    for (int n = 1; *GetFieldByChar(g_Settings.CSJYZJYT, purpose, sizeof purpose, n, ';'); ++n)
        combo.AddString(purpose);
    combo.SetCurSel(0);
}

}  // namespace

void CDLG_YDGH_CSJY::ArrangeForm() {
    CFormEditor form(*this);
    const int broker = g_nQSID;
    if (!Guarantee()) {
        const int pitch = form.Top(kCode) - form.Top(kAccount);
        if (broker == 50) {
            NarrowTabs(*this, 30155);
            form.Hide(Ctrls(kDiscountRow, kAgreedRow));
            Restack(form, kInitialStack, pitch);
        } else if (broker == 12) {
            form.Enable({kAmount, kInitial}, FALSE);
            form.MoveTopTo(Ctrls(kMaxAmountRow), form.Top(kAmountLabel));
            form.Show(Ctrls(kMaxAmountRow));
            form.MoveBy(Ctrls(kAmountToOrder), 0, form.Top(kRepurchaseAmount) - form.Top(kAmount));
            ShowPurposeList(form);
            form.SetString({kNotice}, kAccordNotice);
            form.Show({kNotice});
        } else if (broker == 40) {
            ShowPurposeList(form);
            FillConfiguredPurposes(m_cbPurpose);
        }
        m_bConsent = 1;
        UpdateData(FALSE);
    } else {
        form.SetString({kAccountLabel}, 30150);
        form.SetString({kRepurchaseAmountLabel}, 30151);
        form.SetString({kAmountLabel}, 30152);
        form.SetString({kAgreedLabel}, 30153);
        form.Enable({kRepurchase, kAmount}, FALSE);
        form.Hide({kConsent});
        form.Enable({kConsent}, FALSE);
        form.Hide(Ctrls(kMarketRow, kPurposeRow));
        const int pitch = form.Top(kRepurchase) - form.Top(kInitial);
        form.MoveBy(Ctrls(kFigureRows), 0, -pitch);
        form.MoveBy({kOrder}, 0, -3 * pitch);
        if (broker == 42) form.Enable({kCode}, FALSE);
        if (broker == 50) {
            NarrowTabs(*this, 30154);
            form.Hide(Ctrls(kDiscountRow, kAgreedRow));
            Restack(form, kGuaranteeStack, form.Top(kCode) - form.Top(kAccount));
        }
        if (broker == 12) form.Enable({kInitial}, FALSE);
    }
    if (broker == 12) {
        m_cbPurpose.ResetContent();
        for (UINT purpose : kBroker12Purposes)
            m_cbPurpose.AddString(GetResString(nullptr, purpose));
        m_cbPurpose.SetCurSel(0);
    }
}
