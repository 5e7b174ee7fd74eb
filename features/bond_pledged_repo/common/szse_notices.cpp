/*
 * Chooses the remark notice for a limit flag and a yearly rate. Flag 2 gives the full rules
 * whatever the rate is, flag 1 gives article 11 for a high rate, and other cases give null. The
 * returned pointers lead to constant arrays, so the caller never frees them.
 */
#include "features/bond_pledged_repo/common/szse_notices.h"

namespace {

// Five paragraphs, each but the last followed by an empty line.
constexpr const char kRules2023[] =
    "    根据《深圳证券交易所债券交易业务指引第4号——债券质押式协议回购风险控制》的要求，自2023年"
    "2月6日起，协议回购正回购方不得以本方或关联方发行的信用债券作为质押券，\r\n"
    "发起初始交易及到期续做交易委托申报“备注”栏目应填报以下信息：\r\n\r\n"
    "（1）协议回购正回购方为理财产品的，应向协议回购逆回购方披露该产品的相关信息，包括产品委托人"
    "和管理人信息，\r\n并就协议回购交易违约时的风险处置和责任承担作出明确约定；\r\n\r\n"
    "（2）回购双方利率报价和折算比例应当具备合理性， 年化回购利率在 8%以上、或者折算比例高于120%"
    "的，应当在交易申报中备注原因。折算比例=成交金额/中证估值（全价估值）*债券数量\r\n\r\n"
    "（3）是否同意在违约情形下由质权方对该违约交易项下的质押券直接以拍卖、变卖等方式进行处置。也可"
    "以在线下补充协议约定其他违约处置方式；\r\n\r\n"
    "（4）约定违约宽限期或线下签署补充协议。";

constexpr const char kArticle11[] =
    "深圳证券交易所债券交易业务指引第4号--债券质押式协议回购风险控制，第十一条\r\n"
    "回购双方利率报价和折算比例应当具备合理性， 年化回购利率在 8%以上、或者折\r\n"
    "算比例高于 120%的，应当在交易申报中备注原因。";

}  // namespace

const char* SzseRemarkRuleNotice(int fateLimit, double ratePercent) {
    if (fateLimit == 2) return kRules2023;
    // The bound itself does not count: a rate of 8.0 returns null and 8.01 returns the article.
    if (fateLimit == 1 && ratePercent > 8.0) return kArticle11;
    return nullptr;
}
