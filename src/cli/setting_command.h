#pragma once

#include "backup/layout_setting.h"
#include "backup/system_backup.h"
#include "core/module_argument.h"
#include "modules/track/kv_setting_access.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace velmar {

class SystemSession;

// A setting as --get and --set name it: a track setting by its backup-file key
// ("hfi", "alarmOnDelay" …), or an FzAq value: "defaultTiming", "timing.N", "power.N"
// (device N, 0..63); of the module named.
struct SettingArgument : LayoutSetting {
    ModuleRef module;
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
int RunGetCommand(SystemSession& session, const SettingArgument& setting, bool permanent, bool json);
// `--set MODULE SETTING VALUE [--permanent]`: the status query, the page's Set, then its
// Get to read the value back. kExitDone only when it read back as written.
int RunSetCommand(SystemSession& session, const SettingArgument& setting, int value, bool permanent);

// Shared by the actions on the system and on a layout file (--file), so that both
// name modules and settings alike and say the same.

// Whether the module is there and its kind (a track module's registry type) has the
// setting for Get, or with `forSet` for Set; prints why not on standard error:
// `notThere` when `kind` is none.
bool ModuleHasSetting(const SettingArgument& setting, std::optional<int> kind, bool forSet, const QString& notThere);
// The modules, named as the command line takes them, in the order of the lists;
// `twoParts` tells a KvAx.
QString ModuleArgumentList(std::vector<ModuleRef> tracks, const std::function<bool(ModuleRef)>& twoParts,
                           const std::vector<ModuleRef>& powers);
// "KEY VALUE" (with `json` one JSON object) on standard output and the caption on
// standard error; `moduleName` as the command line writes it.
void PrintSettingValue(const SettingArgument& setting, const QString& moduleName, int value, bool permanent, bool json);
// "Track 3: HFI-level (permanent)", as messages name a value.
QString SettingPlaceText(const SettingArgument& setting, bool permanent);

} // namespace velmar
