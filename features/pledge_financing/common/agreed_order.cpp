/*
 * Builds the function 2098 request from an AgreedOrder, sends it, and repeats a kept order once
 * the user agrees. First orders and repeats both pass through SendAgreedOrder, so they carry the
 * same fields in the same sequence. Nothing is stored here; the window supplies the kept order.
 */
#include "features/pledge_financing/common/agreed_order.h"

#include "core/job_fields.h"

namespace {

constexpr int kQuestionField = 251;
constexpr int kQuestionSize = 1024;
// The flags of the host's Yes-and-No question box.
constexpr BoxText kQuestionBox = {0, 10000, 0x129};
constexpr BoxText kCancelledBox = {0, 10000, MB_ICONINFORMATION};
constexpr const char* kCancelled = "交易已取消！";

}  // namespace

CFeatureRequest AgreedOrderRequest(const AgreedOrder& order) {
    CFeatureRequest request(kAgreedFunction);
    // Every field is added even when empty, so an initial order still carries 146 and 1227.
    request.Text(121, order.account)
        .Text(113, order.type)
        .Text(140, order.code)
        .Text(144, order.quantity)
        .Text(148, order.amount)
        .Text(146, order.dealNumber)
        .Int(125, order.market)
        .Text(123, order.holder)
        .Text(1217, order.purpose)
        .Text(142, order.initialDate)
        .Text(1199, order.repurchaseDate)
        .Text(1227, order.record)
        .Text(114, order.flag);
    return request;
}

SendResult SendAgreedOrder(CFeatureRoad& road, const AgreedOrder& order, bool busy) {
    return road.Send(AgreedOrderRequest(order), kAgreedFunction, {.busy = busy});
}

void AskAndResend(CFeatureRoad& road, IKxJob& answer, const AgreedOrder& kept) {
    if (road.Show(ReadField(answer, kQuestionField, kQuestionSize), kQuestionBox) != IDYES) {
        road.Show(kCancelled, kCancelledBox);
        return;
    }
    // Works on a copy, so the window's kept order retains its own flag and deal number.
    AgreedOrder resend = kept;
    resend.flag = "0";
    resend.dealNumber.Empty();
    SendAgreedOrder(road, resend, false);
}
