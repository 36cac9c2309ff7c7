#pragma once

#include "link/protocol.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace velmar {

// The accessory power module's settings, in the order in which its configuration read
// asks for them and a backup file holds them.
enum class FzSetting {
    DefaultTiming,
    DeviceTiming,
    DevicePower,
};

// What the values of a setting mean.
enum class FzValueKind {
    Timing,     // sixtieths of a second; 0: the module's default timing
    PowerLevel, // an index into FzPowerLevels()
};

// One row per setting: everything the page, the configuration read, the backup, the
// restore, the file loader, the layout-file editor, --get/--set and the Traffic window
// know about it.
struct FzSettingRow {
    FzSetting setting;
    // Its name in a backup file and on the command line: a per-device setting is an
    // array of one value per device in the file and "key.N" on the command line. Once
    // written, never changed.
    const char* key;
    // As the restore table, the editor and the command line caption it; a per-device
    // setting's %1 is the device: "Device 5 Time (1/60 s)".
    const char* caption;
    // As the Traffic window words it; %1 is the device: "device 5 timing".
    const char* trafficWords;
    // As the configuration report names it: before the value of a setting that is not
    // per device ("Default Timing = ..."), else as its column's heading ("Timing").
    const char* reportWords;
    FzValueKind values;
    int high; // the values the page's Set can carry are 0..high
    bool perDevice;
    bool settable;
    std::uint8_t askCommand;   // plus PermanentFlag(); a per-device setting's device follows
    std::uint8_t answerCode;   // what the module's answer carries, plus PermanentFlag()
    std::uint8_t writeCommand; // plus PermanentFlag(); the device (if any) and the value follow

    // The number of data values of the module's answer: kToModule, address, code, the
    // device of a per-device setting, the value.
    int answerValues() const { return perDevice ? 5 : 4; }
    // "Default Time (1/60 s)", "Device 5 Power".
    QString captionFor(int device) const;
    // "default timing", "device 5 power".
    QString trafficWordsFor(int device) const;
    // "defaultTiming", "timing.5": as the command line and the layout file's rows name it.
    QString argumentKey(int device) const;
    bool accepts(int value) const { return value >= 0 && value <= high; }
};

std::span<const FzSettingRow> FzSettingTable();
const FzSettingRow& FzSettingRowOf(FzSetting setting);
// The per-device settings asked for first and last of each device.
const FzSettingRow& FzFirstDeviceSetting();
const FzSettingRow& FzLastDeviceSetting();
// The number of values in one set of a module: one for each setting that is not per
// device, kPowerDevices for each that is.
int FzValueCount();
// Where the value of `setting` (for `device`, if per device) comes in ForEachFzValue's
// order: 0..FzValueCount() - 1.
int FzValueIndex(FzSetting setting, int device);
// The setting whose answer code (without PermanentFlag()) and number of data values an
// answer carries; none for any other.
const FzSettingRow* FzSettingByAnswer(int code, int values);
// The setting a request of that command (without PermanentFlag()) and number of data
// values after kToModule and the address asks for; none for any other.
const FzSettingRow* FzSettingByAsk(int command, int values);
const FzSettingRow* FzSettingByWrite(int command, int values);

// Calls `visit(row, device)` for every value of one set of a module, in the order its
// configuration read asks for them: the default timing, then each device's timing and
// power (`device` is 0 for a setting that is not per device).
template <typename Visit>
void ForEachFzValue(Visit&& visit)
{
    for (const FzSettingRow& row : FzSettingTable()) {
        if (!row.perDevice)
            visit(row, 0);
    }
    for (int device = 0; device < kPowerDevices; ++device) {
        for (const FzSettingRow& row : FzSettingTable()) {
            if (row.perDevice)
                visit(row, device);
        }
    }
}

// The power levels a device can have, by value, as the page's option buttons caption
// them (translated where they are shown, in the context "velmar::PowerPage").
inline constexpr std::array<const char*, 4> kFzPowerLevelNames{
    QT_TRANSLATE_NOOP("velmar::PowerPage", "Normal"),
    QT_TRANSLATE_NOOP("velmar::PowerPage", "Low"),
    QT_TRANSLATE_NOOP("velmar::PowerPage", "High"),
    QT_TRANSLATE_NOOP("velmar::PowerPage", "Unlimited"),
};
// The name of a power level as the report and the Traffic window write it; none for a
// value that is no level.
std::optional<QString> FzPowerLevelName(int level);

} // namespace velmar
