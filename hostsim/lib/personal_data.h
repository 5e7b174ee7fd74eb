// A request of the personal-data function ("SorelGN.FN260") as a test or a scenario states it,
// the block the host builds of it, and what the function answered.
#pragma once

#include <string>

#include "host/personal_data.h"

namespace hostsim {

// Texts are GBK.
struct PersonalDataCall {
    int operation = kPersonalDataUpload;
    std::string key;
    std::string path;
    bool noPrompt = false;
    int type = 0;
    std::string loginText;
    std::string field1217;
    std::string name;
};

struct PersonalDataOutcome {
    int returned = 0;  // what Call returned
    int code = 0;
    std::string message;  // GBK
};

// The block, every text cut to its field and terminated where it fits.
PERSONAL_DATA_REQUEST MakePersonalDataRequest(const PersonalDataCall& call);
// The call as the trace shows it, the login text masked.
std::string DescribePersonalDataCall(const PersonalDataCall& call);

}  // namespace hostsim
