#pragma once

#include <cstdint>

namespace velmar::sim {

// Misbehaviour on demand. The counters count down: each one affects that many of the
// coming frames or replies and then switches itself off.
struct FaultSwitches {
    int silentFrames = 0;     // valid frames that are heard but neither acted upon nor answered
    int badCheckReplies = 0;  // replies whose check byte is corrupted
    int strayByteReplies = 0; // replies preceded by stray data bytes
    int splitReplies = 0;     // replies sent in pieces with pauses between them
    int splitPieces = 2;
    double splitPauseSeconds = 0.05;
    int restartReplies = 0; // replies that start, break off and start again with a second header
    bool wireTime = false;  // 19200 baud 8N1 on both directions
    // A noisy line: this share (0..1) of the frames meets one of the faults above, drawn
    // by chance from the seed (see LineNoise). Read when the system is built.
    double noiseShare = 0.0;
    std::uint32_t noiseSeed = 0;
};

} // namespace velmar::sim
