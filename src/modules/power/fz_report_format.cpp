/*
 * Builds the fixed-width text cells and column headings of the power-module report. Each is padded
 * on the left and then cut to its width with right(), so that columns line up in a fixed-pitch
 * font.
 */
#include "modules/power/fz_report_format.h"

#include "link/frame.h"

namespace velmar {

namespace {

const QString kNineSpaces(9, QLatin1Char(' '));

} // namespace

QString RightAlignNumber(std::uint8_t value, std::uint8_t width)
{
    // Value 7 with width 6 gives "     7"; a width larger than the digits plus nine returns fewer
    // characters.
    return (kNineSpaces + QString::number(value)).right(width);
}

QString FormatFzTiming(std::uint8_t t)
{
    if (t == 0)
        return QStringLiteral(" Default");
    // The value is masked with kMaxDataValue, then sixtieths become milliseconds with integer
    // division: 12*100/6 = 200, and 1 gives 16.
    const int milliseconds = (t & kMaxDataValue) * 100 / 6;
    return (kNineSpaces + QString::number(milliseconds) + QStringLiteral("ms")).right(8);
}

QString FormatFzPower(std::uint8_t p)
{
    return FzPowerLevelName(p).value_or(QStringLiteral("Invalid setting"));
}

QString FormatFzCell(FzValueKind kind, std::uint8_t value)
{
    switch (kind) {
    case FzValueKind::Timing: return FormatFzTiming(value);
    case FzValueKind::PowerLevel: break;
    }
    // PowerLevel breaks out of the switch to this shared return.
    return QStringLiteral("  ") + FormatFzPower(value);
}

QString FzColumnHeading(FzValueKind kind, const QString& words)
{
    switch (kind) {
    case FzValueKind::Timing: return (kNineSpaces + words).right(8);
    case FzValueKind::PowerLevel: break;
    }
    return QStringLiteral("  ") + words;
}

} // namespace velmar
