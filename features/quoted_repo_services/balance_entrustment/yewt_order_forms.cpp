/*
 * Turns an order into the two things the window needs: the text the user confirms and the request
 * that is sent. For the text, action and broker pick a form, the form (with the product code for
 * broker 32) picks a pair of formats, and the tick for a changed amount picks one of the pair; the
 * action's question is appended last. The request is built in a switch, because its fields and
 * their order differ by action. Both functions read the order they are given and keep no state, so
 * the caller fills it in first.
 */
#include "features/quoted_repo_services/balance_entrustment/yewt_order_forms.h"

#include <cstdlib>
#include <cstring>

#include "xml/res_string_table.h"

namespace {

constexpr const char* kFirstProductCode = "LC_YEWT_SZ";
constexpr const char* kSecondProductCode = "LC_YEWTSnd_SZ";

enum class Form { kGuaranteed, kRetained, kByCode };

// The form of an order under a broker; every pairing not listed takes the guaranteed amount.
struct FormRow {
    YewtAction action;
    int broker;
    Form form;
};
using enum YewtAction;
constexpr FormRow kForms[] = {
    {kOpen, 32, Form::kByCode},     {kOpen, 56, Form::kRetained},   {kOpen, 78, Form::kRetained},
    {kModify, 56, Form::kRetained}, {kModify, 78, Form::kRetained}, {kCancel, 32, Form::kByCode},
    {kCancel, 56, Form::kRetained},
};

// A form's format with and without the new amount: a string of the table, or a literal.
struct FormFormat {
    UINT withNewAmount;
    UINT withoutNewAmount;
    const char* literalWithNewAmount = nullptr;
    const char* literalWithoutNewAmount = nullptr;
};
constexpr FormFormat kGuaranteed = {30521, 30522};
constexpr FormFormat kRetained = {
    0, 0, "股东代码: %s\r\n余额委托: %s\r\n原留存金额: %.2f\r\n新留存金额: %.2f",
    "股东代码: %s\r\n余额委托: %s\r\n原留存金额: %.2f"};
constexpr FormFormat kFirstProduct = {30515, 30517};
constexpr FormFormat kSecondProduct = {30516, 30518};

struct ActionText {
    YewtAction action;
    UINT question;
};
constexpr ActionText kQuestions[] = {
    {kOpen, 30519}, {kCancel, 30524}, {kPause, 30525}, {kResume, 30526}, {kModify, 30523},
};

// The first matching row wins. Opening under broker 78 gives kRetained, while cancelling under 78
// has no row and falls through to kGuaranteed.
Form FormOf(YewtAction action, int broker) {
    for (const FormRow& row : kForms)
        if (row.action == action && row.broker == broker) return row.form;
    return Form::kGuaranteed;
}

// Null for a product code of broker 32 that names neither product: no text then.
const FormFormat* FormatOf(Form form, const char* featureCode) {
    switch (form) {
        case Form::kGuaranteed:
            return &kGuaranteed;
        case Form::kRetained:
            return &kRetained;
        case Form::kByCode:
            if (std::strcmp(featureCode, kFirstProductCode) == 0) return &kFirstProduct;
            if (std::strcmp(featureCode, kSecondProductCode) == 0) return &kSecondProduct;
            return nullptr;
    }
    return nullptr;
}

// An id of 0 marks a format that is a literal, which is why kRetained starts with two zeros.
const char* Text(UINT id, const char* literal) {
    return id ? GetResString(nullptr, id) : literal;
}

}  // namespace

// Strings of the table must take the same arguments in the same order as the literals: holder
// code, status, set amount and, for the first of a pair, the new amount. The compiler cannot check
// a format that is loaded at run time.
CString YewtConfirmText(YewtAction action, const YewtOrder& order) {
    CString text;
    if (const FormFormat* format = FormatOf(FormOf(action, order.broker), order.featureCode)) {
        // atof gives 0 for empty or non-numeric text, so such an amount appears as zero instead of
        // stopping the confirmation.
        const double setAmount = std::atof(order.setAmount);
        if (order.changeTicked)
            text.Format(Text(format->withNewAmount, format->literalWithNewAmount),
                        static_cast<const char*>(order.holderCode),
                        static_cast<const char*>(order.status), setAmount,
                        std::atof(order.newAmount));
        else
            text.Format(Text(format->withoutNewAmount, format->literalWithoutNewAmount),
                        static_cast<const char*>(order.holderCode),
                        static_cast<const char*>(order.status), setAmount);
    }
    // Runs even when no form was found: broker 32 with an unknown product code gets the question
    // alone.
    for (const ActionText& question : kQuestions)
        if (question.action == action) text += GetResString(nullptr, question.question);
    return text;
}

CFeatureRequest YewtOrderRequest(YewtAction action, const YewtOrder& order) {
    CFeatureRequest request(kYewtOrderFunction);
    CString actionText;
    actionText.Format("%d", static_cast<int>(action));
    request.Text(1227, actionText);
    // Field 125 precedes 113, 115 and 123 for a cancellation and follows them otherwise. The two
    // conditions exclude each other, so it is set once.
    if (action == kCancel) request.Int(125, order.market);
    request.Text(113, "1").Text(115, "12").Text(123, order.holderCode);
    if (action != kCancel) request.Int(125, order.market);
    switch (action) {
        case kOpen:
            request.Text(1217, "SDX.ORDER,")
                .Text(1284, order.checkText)
                .Channel(order.featureCode)
                .Text(333, order.openFlag);
            // Two independent conditions: broker 32 with the change ticked sets field 153 twice,
            // the new amount last, and another broker without the tick does not set it.
            if (order.broker == 32) request.Text(153, order.setAmount);
            if (order.changeTicked) request.Text(153, order.newAmount);
            break;
        // The new amount goes in whether or not the change is ticked, ahead of field 1217;
        // resuming sets the same two fields the other way round.
        case kModify:
            request.Text(153, order.newAmount).Text(1217, "SDX.ORDER,");
            break;
        case kCancel:
            request.Text(1217, "SDX.ORDER,").Text(333, order.openFlag).Channel(order.featureCode);
            break;
        case kPause:
            request.Text(1217, "SDX.ORDER,");
            break;
        case kResume:
            request.Text(1217, "SDX.ORDER,").Text(153, order.newAmount);
            break;
    }
    return request;
}

// Ignores case, unlike the strcmp in FormatOf; a code other than the second product's gets the
// second text. Both results are literals, so the caller has nothing to free.
const char* YewtCheckProduct(const char* featureCode) {
    return CString(featureCode).CompareNoCase(kSecondProductCode) == 0
               ? "SDX.CHECK_RISK_PRODUCTCODE.MYQ.ZDWTSZ.QY,"
               : "SDX.CHECK_RISK_PRODUCTCODE.PJQB.ZDWTSZ.QY,";
}
