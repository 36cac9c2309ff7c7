#pragma once

#include "link/protocol.h"
#include "modules/power/fz_config_reader.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace velmar {

class Link;

// The configuration of one accessory power module as the lines of a report (each
// ending in CR LF), written piece by piece as the answers arrive.
class FzConfigReport : private FzConfigListener {
public:
    using Sink = std::function<void(const QString& piece)>;

    FzConfigReport(Link& link, std::uint8_t address, bool permanent, Sink append);

    // Told as each device's row is closed by its power level: how many rows so far.
    void setRowProgress(std::function<void(int rows)> progress) { rowProgress_ = std::move(progress); }

    // Runs the whole report as one sequence. The first exchange without a valid reply
    // ends it; what was written so far stays written.
    FzConfigReader::Outcome run();

    // The values of one set, however they were read: nothing where no answer came.
    struct Values {
        std::optional<std::uint8_t> defaultTiming;
        std::array<std::optional<std::uint8_t>, kPowerDevices> timing;
        std::array<std::optional<std::uint8_t>, kPowerDevices> power;
    };
    // The same report of values read another way (asked again where a reply was
    // damaged): its lines as run() writes them, a row for each device whose timing and
    // power both came.
    void writeFrom(const Values& values);

    // Whether the default timing and a power level for every device came.
    bool complete() const { return defaultTimingSeen_ && rows_ == kPowerDevices; }
    int rows() const { return rows_; }
    bool defaultTimingCame() const { return defaultTimingSeen_; }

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
    std::function<void(int)> rowProgress_;
    bool defaultTimingSeen_ = false;
    int rows_ = 0;
};

} // namespace velmar
