/*
 * Turns one row of a cached answer into a confirmation question and an order request of function
 * 2002. The constructor copies the needed fields into strings, so Field, Confirmation and Order
 * work without going back to the row. Quantity, date and number are picked there once per broker,
 * and both the question and the request use those picks.
 */
#include "features/quoted_repo_services/auto_renewal/renewal_contract.h"

#include <cstdlib>

#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/quoted_repo_services/auto_renewal/renewal_actions.h"
#include "xml/res_string_table.h"

namespace {

// Entry i names the field kept in m_strFields[i], so the list must have exactly kFieldCount
// entries, 12 now.
constexpr int kReadFields[] = {150, 155, 153, 152, 127, 142, 154, 1227, 148, 144, 146, 1199};
constexpr int kTextSize = 32;
constexpr int kStateSize = 512;  // field 1227

constexpr UINT kTradeQuestion = 10031;  // "...成交数量:%s\r\n成交日期:%s\r\n成交编号:%s\r\n"
constexpr UINT kAmountQuestion = 30039;  // "...成交金额:%s\r\n成交日期:%s\r\n成交编号:%s\r\n"
constexpr const char* kOrderQuestion =
    "您选择的产品信息如下\r\n\r\n产品代码:%s\r\n委托金额:%s\r\n委托日期:%s\r\n委托编号:%s\r\n";

constexpr int kBrokerShowingOrders = 42;

}  // namespace

CRenewalContract::CRenewalContract(IKxJob& row, int broker) {
    m_strProduct = ReadField(row, 391, kTextSize);
    if (m_strProduct.IsEmpty()) m_strProduct = ReadField(row, 140, kTextSize);
    for (int i = 0; i < kFieldCount; ++i)
        m_strFields[i] =
            ReadField(row, kReadFields[i], kReadFields[i] == 1227 ? kStateSize : kTextSize);
    const bool orders = broker == kBrokerShowingOrders;
    m_strQuantity = Field(orders ? 148 : 152);
    m_strDate = Field(orders ? 142 : 150);
    m_strNumber = Field(orders ? 146 : 155);
}

CString CRenewalContract::Field(int id) const {
    for (int i = 0; i < kFieldCount; ++i)
        if (kReadFields[i] == id) return m_strFields[i];
    // An id outside kReadFields gives an empty text, not a late read from the row.
    return CString();
}

int CRenewalContract::RenewalState() const {
    return std::atoi(Field(1227));
}

CString CRenewalContract::Confirmation(int broker) const {
    CString text;
    // atoi reads leading digits only, so an empty text and "0.5" both count as 0 and lead to the
    // amount question, for broker 42 too.
    if (std::atoi(m_strQuantity) <= 0) {
        text.Format(GetResString(nullptr, kAmountQuestion), static_cast<const char*>(m_strProduct),
                    static_cast<const char*>(Field(154)), static_cast<const char*>(m_strDate),
                    static_cast<const char*>(m_strNumber));
        return text;
    }
    const char* format =
        broker == kBrokerShowingOrders ? kOrderQuestion : GetResString(nullptr, kTradeQuestion);
    text.Format(format, static_cast<const char*>(m_strProduct),
                static_cast<const char*>(m_strQuantity), static_cast<const char*>(m_strDate),
                static_cast<const char*>(m_strNumber));
    return text;
}

CFeatureRequest CRenewalContract::Order(int action, const RenewalChoice& choice,
                                        const char* shHolder) const {
    // For broker 42 the fields 150, 152 and 155 carry the row's 142, 148 and 146, which also go
    // out under their own ids.
    CFeatureRequest order(2002);
    order.Text(125, "1").Text(123, shHolder).Text(127, Field(127)).Text(142, Field(142));
    order.Text(115, "1").Text(115, IntToString(action));
    if (action == kStartRenewal || action == kModifyRenewal)
        order.Text(665, choice.renewFlag).Text(127, choice.endDate);
    order.Text(391, m_strProduct)
        .Text(144, choice.quantity ? *choice.quantity : Field(144))
        .Text(150, m_strDate)
        .Text(155, m_strNumber)
        .Text(153, Field(153))
        .Text(152, m_strQuantity)
        .Text(154, Field(154))
        .Text(1227, Field(1227))
        .Text(146, Field(146))
        .Text(148, Field(148));
    return order;
}
