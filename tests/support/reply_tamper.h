#pragma once

#include "frames.h"

#include "core/velmar_system.h"

#include <functional>

// Damages the reply to each frame whose data values `matches` picks, as a noisy line
// would, up to `times` replies (every one when negative); counts the "noise:" notes of
// the simulator.
struct ReplyTamper {
    int damaged = 0;
    int noiseNotes = 0;

    void install(velmar::sim::VelmarSystem& system, std::function<bool(const Bytes&)> matches, int times = -1);
};
