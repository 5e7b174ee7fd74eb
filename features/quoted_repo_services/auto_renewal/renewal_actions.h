// What the automatic-renewal window does with a contract, numbered as field 115 of its order
// carries it, and the action's name in the window's messages.
#pragma once

constexpr int kNoRenewalAction = -1;
constexpr int kStartRenewal = 3;
constexpr int kStopRenewal = 4;
constexpr int kModifyRenewal = 8;

// Brokers 56 and 75 speak of extensions ("申请展期") where the others speak of renewal.
const char* RenewalActionName(int action, int broker);
