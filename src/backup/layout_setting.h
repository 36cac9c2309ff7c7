#pragma once

#include "backup/system_backup.h"
#include "link/fz_setting_table.h"
#include "modules/track/kv_setting_table.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace velmar {

// One setting of a module as the page offers it, and as a layout file, the editor and
// the command line name it: a track setting in one of its variants, or one value of an
// accessory power module (its default timing, a device's timing or power).
struct LayoutSetting {
    std::optional<KvSettingVariant> track;      // track modules
    FzSetting power = FzSetting::DefaultTiming; // FzAq modules
    int device = 0;
    // The page has a Set for it with such a module selected (a KvAx's master/slave
    // mode it only reads).
    bool settable = true;

    // As the file and the command line name it: "hfi", "defaultTiming", "timing.5".
    QString key() const;
    // As the page captions it: "HFI-level", "Device 5 Time (1/60 s)".
    QString caption() const;
    // The values the page's Set can carry, for a person: "0..15", "2, 4, 8, 16, 32".
    QString acceptedText() const;
    bool accepts(int value) const;
    // The smallest and largest value the page's Set can carry.
    std::pair<int, int> bounds() const;
    // The page's words for the values where it has them (its option buttons, the power
    // levels), in the page's order; empty for a number box.
    std::vector<std::pair<int, QString>> choices() const;
    // "7", "1 (Moderate)", "2 (High)".
    QString valueText(int value) const;
    // The value a word of valueText() stands for, in any case; none for a word it never writes.
    std::optional<int> valueNamed(QStringView word) const;

    bool sameAs(const LayoutSetting& other) const { return key() == other.key(); }

private:
    const FzSettingRow& powerRow() const { return FzSettingRowOf(power); }
};

// The settings a layout file holds for a track module of that kind and part: those the
// page reads from it, in the order of the page.
std::vector<LayoutSetting> TrackLayoutSettings(int type, int part);
// An accessory power module's: the default timing, then each device's timing and power.
std::vector<LayoutSetting> PowerLayoutSettings();

} // namespace velmar
