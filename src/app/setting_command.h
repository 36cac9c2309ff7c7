#pragma once

#include "app/module_argument.h"
#include "backup/system_backup.h"
#include "modules/track/kv_setting_access.h"

#include <QString>

#include <optional>

namespace velmar {

class MainWindow;

// A setting as --get and --set name it: a track setting by its backup-file key
// ("hfi", "alarmOnDelay" …), or an FzAq value: "defaultTiming", "timing.N", "power.N"
// (device N, 0..63).
struct SettingArgument {
    ModuleRef module;
    QString key;
    std::optional<KvSettingVariant> track;        // track modules
    PowerValue power = PowerValue::DefaultTiming; // FzAq modules
    int device = 0;

    // As the page captions it: "HFI-level", "Device 5 Time (1/60 s)".
    QString caption() const;
    // The values the page's Set can carry, for a person: "0..15", "2, 4, 8, 16, 32".
    QString acceptedText() const;
    bool accepts(int value) const;
};

// What can be told before the line is touched: the module's name, the setting's name,
// and whether a module of that family and part has it (for Get, or with `forSet` for
// Set) at all. Empty, with `error` naming what was wrong and what would be accepted,
// otherwise.
std::optional<SettingArgument> ParseSettingArgument(const QString& module, const QString& setting, bool forSet,
                                                    QString& error);
// A value for --set: a whole number the page's Set can carry, written plainly in
// decimal, or the caption of the option button that stands for it ("Slow").
std::optional<int> ParseSettingValue(const SettingArgument& setting, const QString& text, QString& error);

// `--get MODULE SETTING [--permanent]`: the status query, then the page's Get; prints
// "KEY VALUE" (with `json` one JSON object) on standard output and the caption on
// standard error.
int RunGetCommand(MainWindow& window, const SettingArgument& setting, bool permanent, bool json);
// `--set MODULE SETTING VALUE [--permanent]`: the status query, the page's Set, then its
// Get to read the value back. kExitDone only when it read back as written.
int RunSetCommand(MainWindow& window, const SettingArgument& setting, int value, bool permanent);

} // namespace velmar
