// The broker configuration a feature window runs under. The configuration loader fills these
// values from the host's profiles; until tests load fixture profiles, they are put in place
// directly, with the defaults an absent key gives.
#pragma once

#include <cstdint>
#include <vector>

namespace qvtest {

struct BrokerConfig {
    int qsid = 0;
    // "WTCONTROL"
    int errorGo = 0;
    int zxgaqzxMode = 0;
    int zxghqzyxx = 1;
    const char* sczxgts = "";
    const char* xzzxgts = "";
    int bHaveGDDM = 0;
    int bHaveZQ = 0;
    int bHaveZQZZRQ = 0;
    int haveMaxBuy = 0;
    int zzrqjg = 0;
    const char* lcBuyJydw = "";
    const char* bjhgLcBuyTipInfo = "";
    const char* tqghtsxx = "";
    const char* zzxztsxx = "";
    int lcBuyTstsxxfs = 0;
    const char* lcBuyQytztoid = "BJHGWQ";
    int lcBuyMinQuantity = 10;  // nLCBUYZXMRJEGY
    // The main holder codes the loader takes from the login accounts.
    const char* shanghaiHolder = "";
    const char* shenzhenHolder = "";
    int lcYycdNoTime = 0;
    int lcLsDayMax = 0;
    const char* wtbuytsxx = "";
    const char* jjgmTsxx = "";
    const char* ylwtcode = "";
    const char* csjyzjyt = "";  // purposes of funds, each ended by ";"
    int lyjyTyscBdzq = -1;      // -1: the broker's default (1 for broker 15, else 0)
    // The bond pledged repurchase windows' keys.
    int shzqzyhg = 0;  // "SHZQZYHG": the Shanghai windows' extended form
    int newGspt = 0;   // "NewGspt"
    const char* shzyjyycode = "";
    int fatelimitbz = 0;  // "FATELIMITBZ"
    const char* szzyjyycode = "";
    // "QSOEM"
    int ukeyPwdType = -1;
    int ukeyPwdMaxLength = -1;
    int newPwdMinLength = -1;
};

void LoadBrokerConfig(const BrokerConfig& config);

// An account of the settings object's table, as the configuration loader leaves it.
struct SettingsHolder {
    const char* code;
    int market;
    int field281 = 0;
};

// Replaces the settings object's account table.
void LoadSettingsHolders(const std::vector<SettingsHolder>& holders);
// The settings object's default holder of a market (flag 1: the user has an account there),
// in the market's own slot; a market without a slot is passed over.
void SetDefaultHolder(int market, const char* code, int16_t flag = 1);
// No market has a default holder; every feature window test ends so.
void ClearDefaultHolders();

}  // namespace qvtest
