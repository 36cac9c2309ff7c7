#pragma once

#include "link/module_ref.h"

#include <vector>

namespace velmar {

// How a status query asks, and what it could not find out. "Status" asks every
// question once; a backup asks a failed one again, and must know which modules stayed
// unknown, for their settings are then not read.
struct StatusAsking {
    int retries = 0;                          // times a question without a valid answer is asked again
    std::vector<ModuleRef> unidentifiedTrack; // track modules that may be there but were not identified
    std::vector<ModuleRef> unidentifiedPower; // accessory power modules likewise
};

} // namespace velmar
