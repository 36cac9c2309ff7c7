#pragma once

#include "link/fz_setting_table.h"

#include <QString>

#include <cstdint>

namespace velmar {

// The columns of the configuration report. The report box uses a fixed-pitch font,
// so these widths are what lines the rows up under "Device  Timing  Power".

// The decimal digits of `value`, padded with spaces in front and cut to the last
// `width` characters (at most nine spaces are added).
QString RightAlignNumber(std::uint8_t value, std::uint8_t width);

// A timing in sixtieths of a second as milliseconds, 8 characters wide: 12 gives
// "   200ms"; 0 means the module's default timing applies and gives " Default".
QString FormatFzTiming(std::uint8_t t);

// The name of a power level; a value no module should send reads "Invalid setting".
QString FormatFzPower(std::uint8_t p);

// A value as the report shows it: a timing as FormatFzTiming gives it, a power level's
// name after two spaces.
QString FormatFzCell(FzValueKind kind, std::uint8_t value);
// The heading of a column of such values: right-aligned over a timing's 8 characters,
// after the two spaces before a power level's name.
QString FzColumnHeading(FzValueKind kind, const QString& words);

} // namespace velmar
