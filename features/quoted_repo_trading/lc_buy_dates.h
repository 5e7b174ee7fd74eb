// The buy window's renewal end date: the date its picker first shows and the range it allows,
// by broker and mode. The picker's range runs from now; the first matching case decides.
#pragma once

#include <afxdisp.h>

struct EndDateInputs {
    int broker;
    bool shenzhen;
    bool accounts;  // bHaveGDDM
    int zzrqjg;     // broker 18's end-date interval
    COleDateTime now;
};

struct EndDatePlan {
    bool fillsAccounts = false;  // the account combo is filled first
    bool shows = true;           // else the picker keeps its date
    COleDateTime shown;
    COleDateTime lower;
    COleDateTime upper;
};

EndDatePlan PlanEndDate(const EndDateInputs& in);
