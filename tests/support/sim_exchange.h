#pragma once

#include "core/velmar_system.h"

#include <cstdint>
#include <vector>

// A reply of the simulated system as the tool's reply collector reads it.
struct SimReply {
    bool complete = false; // a header, its data bytes and a check byte arrived
    bool checkOk = false;
    std::uint8_t header = 0;
    std::vector<std::uint8_t> values; // data values, bit 7 cleared
    std::vector<std::uint8_t> raw;    // every byte on the line, stray ones included
    std::vector<velmar::sim::Emission> emissions;

    int status() const { return (header >> 4) & 3; }
};

// The request frame the tool writes for these data values (stop bit set by default).
std::vector<std::uint8_t> requestFrame(const std::vector<std::uint8_t>& values, bool stop = true,
                                       std::uint8_t seqToggle = 0);

// Feeds the emissions through the tool's reply collector.
SimReply collectReply(std::vector<velmar::sim::Emission> emissions);

// One exchange with the in-process system, without a port or a clock.
SimReply sendRequest(velmar::sim::VelmarSystem& system, const std::vector<std::uint8_t>& values, bool stop = true);

// A system described inline; fails the calling test (QVERIFY) on a description error.
velmar::sim::SystemDescription describeSystem(const char* json);
