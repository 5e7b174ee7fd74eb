// The Shenzhen exchange's remark rules of bond pledged agreement repurchase as the Shenzhen
// windows show them to a broker-56 user on a Shenzhen account who left the remark empty: under
// "FATELIMITBZ" 2 the rules of 2023 in full, under 1 article 11 once the rate passes 8 per cent.
#pragma once

// The notice that stops the order, or null when the order goes on.
const char* SzseRemarkRuleNotice(int fateLimit, double ratePercent);
