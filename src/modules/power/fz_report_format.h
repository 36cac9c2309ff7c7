#pragma once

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

} // namespace velmar
