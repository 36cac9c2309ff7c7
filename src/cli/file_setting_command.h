#pragma once

#include "cli/setting_command.h"

#include <QString>

namespace velmar {

// `--file FILE --get MODULE SETTING [--permanent]`: the value the layout file holds;
// prints and answers as --get does against the system. No port is opened.
int RunFileGetCommand(const QString& file, const SettingArgument& setting, bool permanent, bool json);
// `--file FILE --set MODULE SETTING VALUE [--permanent]`: changes that one value of the
// layout file, which is written whole or not at all; nothing else in it changes (a
// value it holds already leaves the file untouched). No port is opened.
int RunFileSetCommand(const QString& file, const SettingArgument& setting, int value, bool permanent);

} // namespace velmar
