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

    // Told as each device's row is closed by its last value: how many rows so far.
    void setRowProgress(std::function<void(int rows)> progress) { rowProgress_ = std::move(progress); }

    // Runs the whole report as one sequence. The first exchange without a valid reply
    // ends it; what was written so far stays written.
    FzConfigReader::Outcome run();

    // The value of one setting (of `device` for a per-device one) read another way;
    // nothing where no answer came.
    using ValueOf = std::function<std::optional<std::uint8_t>(const FzSettingRow& row, int device)>;
    // The same report of values read another way (asked again where a reply was
    // damaged): its lines as run() writes them, a row for each device whose every
    // setting came.
    void writeFrom(const ValueOf& valueOf);

    // Whether every value that is not per device (the default timing) and every
    // device's row came.
    bool complete() const { return moduleValuesCame() && rows_ == kPowerDevices; }
    int rows() const { return rows_; }
    bool moduleValuesCame() const;

private:
    void begun() override;
    void answered(const FzAnsweredValue& answer) override;
    void devicesBegun() override;

    FzConfigReader reader_;
    std::uint8_t address_;
    bool permanent_;
    Sink append_;
    std::function<void(int)> rowProgress_;
    int moduleValuesSeen_ = 0;
    int rows_ = 0;
};

} // namespace velmar
