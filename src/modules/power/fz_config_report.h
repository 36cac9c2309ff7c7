#pragma once

#include "modules/power/fz_config_reader.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace velmar {

class Link;

// The configuration of one accessory power module as the lines of a report (each
// ending in CR LF), written piece by piece as the answers arrive.
class FzConfigReport : private FzConfigListener {
public:
    using Sink = std::function<void(const QString& piece)>;

    FzConfigReport(Link& link, std::uint8_t address, bool permanent, Sink append);

    // Runs the whole report as one sequence. The first exchange without a valid reply
    // ends it; what was written so far stays written.
    void run();

private:
    void begun() override;
    void defaultTiming(std::uint8_t timing) override;
    void devicesBegun() override;
    void deviceTiming(std::uint8_t device, std::uint8_t timing) override;
    void devicePower(std::uint8_t device, std::uint8_t power) override;

    FzConfigReader reader_;
    std::uint8_t address_;
    bool permanent_;
    Sink append_;
};

} // namespace velmar
