// The hand-over record of the plans' missing permission. When the user agrees to open the
// permission that the securities and bank-transfer plans need, the feature-open gate writes
// the record and lets the plan window open; that window reads and clears it on its activation
// and opens the permission feature in its place. One owner keeps the record's name and form.
#pragma once

#include "host/addin_port.h"

constexpr char kPlanPermissionHandover[] = "LC_TSHG_ZZJH_YZT";

// The gate's side: the command kPlanPermissionHandover with the value "123" and field 113 "1".
void WritePlanPermissionHandover(IAddinPort* host);

enum class PlanHandover {
    kNone,            // empty, or another feature's record: left as it is
    kOpenPermission,  // the record asked for the permission feature; now cleared
    kCleared,         // the record was there without that request; now cleared
};

// The plan window's side: reads a record of this name and clears it.
PlanHandover TakePlanPermissionHandover(IAddinPort* host);
