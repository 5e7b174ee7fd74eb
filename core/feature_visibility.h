// Which features the user sees, decided anew in every run of the configuration loader from the
// broker configuration, the user's restriction text and the login data; and whether the
// authentication-passphrase feature is offered to, or forced on, the user.
#pragma once

#include <set>

#include "host/addin_port.h"

// The "WTFUNC" switches of the broker configuration; a missing key is 0, but "LC_SZ" is 1.
struct RepurchaseSwitches {
    int LC_SZ = 1;
    int LC_BUY = 0;
    int LC_CD = 0;
    int LC_WTCD = 0;
    int LC_YYCD = 0;
    int LC_YYZZCX = 0;
    int LC_XYZZ = 0;
    int LC_XYCD = 0;
    int LC_XYZZEX = 0;
    int LC_XYZZZJBG = 0;
    int LC_XZZZYY = 0;
    int LC_XZZZYYCX = 0;
    int YDGH_DQHYCX = 0;
    int YDGH_BDZQCX = 0;
};

// What one loader run read that the rules decide on; lives for that run only.
struct VisibilityInputs {
    int brokerId = 0;
    bool restriction6 = false;  // the restriction text holds a '6'
    bool restrictionD = false;  // the restriction text holds a 'D'
    int loginValue281 = 0;      // read for broker 39 only
    int loginValue1243 = 0;
    RepurchaseSwitches switches;
    std::set<int> listedFunctions;  // back-end function numbers the "TOTAL" list names
    int forcePassphrase = 0;        // "QZSQ"
    int offerPassphrase = 0;        // "QVRZKL"
    const char* defaultShowList = "";
};

inline constexpr char kPassphraseFeature[] = "RZKLGL";

// The quoted-repurchase operations and the agreed-repurchase queries.
void ShowRepurchaseFeatures(IAddinPort& host, const VisibilityInputs& in);
// The query features by the function numbers listed, then the fixed set of broker 4.
void ShowQueryFeatures(IAddinPort& host, const VisibilityInputs& in);
// The default-show list and the passphrase feature. False when the broker does not offer the
// passphrase feature: the loader's run ends there.
bool ShowPassphraseFeature(IAddinPort& host, const VisibilityInputs& in);
// Broker 32: what the rights list of the current sub-account shows and hides.
void ApplySubAccountRights(IAddinPort& host);
// The loader's last steps: the passphrase feature, broker 32's sub-account rights and the offer.
void ApplyPassphraseRules(IAddinPort& host, IKxClient& client, const VisibilityInputs& in);
// Offers (or forces) the passphrase feature to a user whose account has not applied for one.
void OfferPassphrase(IAddinPort& host, IKxClient& client, const VisibilityInputs& in);
