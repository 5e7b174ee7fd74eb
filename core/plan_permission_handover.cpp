/*
 * Hands over a request to open a permission by way of the host. The writer sets a named command
 * and field 113 in the host's feature parameters; the taker looks for the same name and field in
 * the host's handover record, so both sides must keep using the same constants.
 */
#include "core/plan_permission_handover.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr char kHandoverValue[] = "123";
constexpr int kRequestField = 113;
constexpr char kOpenRequest[] = "1";

}  // namespace

void WritePlanPermissionHandover(IAddinPort* host) {
    IFeatureParams* params = host ? host->GetFeatureParams() : nullptr;
    if (!params) return;
    params->SetCommand(kPlanPermissionHandover, kHandoverValue);
    params->SetParam(kRequestField, kOpenRequest);
}

PlanHandover TakePlanPermissionHandover(IAddinPort* host) {
    IHandover* record = host ? host->GetHandover() : nullptr;
    if (!record || record->IsEmpty()) return PlanHandover::kNone;
    const char* name = record->GetName();
    // A record under another name is left uncleared for whoever it is meant for.
    if (!name || std::strcmp(name, kPlanPermissionHandover) != 0) return PlanHandover::kNone;
    const char* item = record->GetItem(kRequestField);
    // Settled before Clear, so the item's text is not read once the record has been emptied.
    const bool open = item && std::atoi(item) == 1;
    record->Clear();
    // kCleared means the record had the right name and was consumed, but its field was missing or
    // not 1.
    return open ? PlanHandover::kOpenPermission : PlanHandover::kCleared;
}
