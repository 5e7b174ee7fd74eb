/*
 * Looks up an action's display name in a small table that holds two wordings, chosen by broker.
 */
#include "features/quoted_repo_services/auto_renewal/renewal_actions.h"

namespace {

struct ActionNames {
    int action;
    const char* name;
    const char* extensionName;  // brokers 56 and 75
};

constexpr ActionNames kNames[] = {
    {kStartRenewal, "自动续作", "申请展期"},
    {kStopRenewal, "停止续作", "终止展期"},
    {kModifyRenewal, "续作修改", "展期修改"},
};

}  // namespace

const char* RenewalActionName(int action, int broker) {
    const bool extension = broker == 56 || broker == 75;
    for (const ActionNames& names : kNames)
        if (names.action == action) return extension ? names.extensionName : names.name;
    // An unknown action, kNoRenewalAction included, gives an empty string and not null, so callers
    // can format the result directly.
    return "";
}
