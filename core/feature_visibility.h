// Which host features a configuration load shows or hides, and whether it offers the
// authentication-passphrase feature. The loader reads the inputs and applies the rules at
// four points of its run, in this order.
#pragma once

#include <set>
#include <string>

#include "host/kx_job.h"

class CAddinObject;

// The "WTFUNC" switches of the broker configuration, named after their keys.
struct FeatureSwitches {
    int LC_SZ;
    int LC_BUY;
    int LC_CD;
    int LC_WTCD;
    int LC_YYCD;
    int LC_YYZZCX;
    int LC_XYZZ;
    int LC_XYCD;
    int LC_XYZZEX;
    int LC_XYZZZJBG;
    int LC_XZZZYY;
    int LC_XZZZYYCX;
    int YDGH_DQHYCX;
    int YDGH_BDZQCX;
};

// What one loader run reads for the rules; it lives for that run only.
struct VisibilityInputs {
    IKxClient* pClient = nullptr;  // the run's client, held by the loader
    bool bRestricted6 = false;     // the user's restriction text holds '6'
    bool bRestrictedD = false;     // ... or 'D'
    int nLoginValue281 = 0;        // broker 39 only; 0 for every other broker
    FeatureSwitches switches{};
    std::set<std::string> queryFlags;  // codes of the query features the broker lists
    int nQZSQ = 0;                     // force the passphrase feature rather than open it
    int nQVRZKL = 0;                   // the passphrase feature is offered at all

    bool HasQueryFlag(const char* code) const { return queryFlags.count(code) != 0; }
};

// After the broker configuration is read: the quoted-repurchase operations, the Shenzhen
// features and the agreed-repurchase queries.
void ApplyOperationVisibility(CAddinObject& addin, const VisibilityInputs& inputs);
// After the listed query functions are read: the query features.
void ApplyQueryVisibility(CAddinObject& addin, const VisibilityInputs& inputs);
// After the passphrase rules: the default-show list and the passphrase feature itself.
void ApplyDefaultShowAndPassphraseFeature(CAddinObject& addin, const VisibilityInputs& inputs);
// Last, only when the passphrase feature is offered: the sub-account rights and the offer.
void ApplySubAccountRightsAndPassphraseOffer(CAddinObject& addin, const VisibilityInputs& inputs);
