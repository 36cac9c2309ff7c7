#pragma once

#include "link/module_ref.h"

#include <QString>

#include <optional>

namespace velmar {

// A module as the command line names it, after the module lists: "3" the track
// module at address 3 (a KvAx's primary part, also "3.0"), "3.1" the secondary part
// of the KvAx at 3, "fz4" the FzAq at 4, "gy2" the Gy module at 2 (which only
// --status shows). Empty, with `error` saying what would be accepted, for anything else.
std::optional<ModuleRef> ParseModuleArgument(const QString& text, QString& error);

// A number as the command line takes it: decimal digits, a minus at most before them
// and nothing around them (" 5" and "+5" are no numbers). Empty for anything else and
// for a number beyond int.
std::optional<int> ParseDecimal(const QString& text);

// The name of a module as the command line writes it; `twoParts` gives a KvAx's
// primary part its ".0".
QString ModuleArgumentName(ModuleRef module, bool twoParts);

} // namespace velmar
