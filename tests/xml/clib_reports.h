// The conditions that internal checks reported (their "CLIBVERIFY" boxes), taken in order.
#pragma once

#include <string>
#include <vector>

#include "win32sim/win32sim.h"

namespace qvtest {

inline std::vector<std::string> TakeClibReports() {
    static const std::string kMarker = "EXCEPTION: ";
    std::vector<std::string> conditions;
    for (const win32sim::BoxRecord& box : win32sim::Boxes()) {
        if (box.caption != "CLIBVERIFY") continue;
        const size_t nAt = box.text.find(kMarker);
        conditions.push_back(nAt == std::string::npos ? box.text
                                                      : box.text.substr(nAt + kMarker.size()));
    }
    win32sim::ClearBoxes();
    return conditions;
}

}  // namespace qvtest
