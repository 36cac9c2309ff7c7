/*
 * Turns a module name from the command line into a family and an address, and formats a family,
 * address and part back into that name. A track module's part is folded into the address, the
 * second part adding kTrackAddresses.
 */
#include "app/module_argument.h"

#include <QRegularExpression>

namespace velmar {

namespace {

const QString kAccepted = QStringLiteral(
    "expected a track module 0..15, the second half of a KvAx as 0.1..15.1, or an FzAq module fz0..fz7");

} // namespace

std::optional<ModuleArgument> ParseModuleArgument(const QString& text, QString& error)
{
    // One or two digits with an optional ".0" or ".1": "3.1" gives address 3, part 1, stored as 3
    // + kTrackAddresses.
    static const QRegularExpression track(QStringLiteral("^(\\d{1,2})(?:\\.([01]))?$"));
    static const QRegularExpression power(QStringLiteral("^fz(\\d)$"), QRegularExpression::CaseInsensitiveOption);
    if (const auto match = track.match(text); match.hasMatch()) {
        const int address = match.captured(1).toInt();
        const int part = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
        // A number that matches but is out of range, such as "99", falls through to the error.
        if (address < kTrackAddresses)
            return ModuleArgument{kTrackModules, address + kTrackAddresses * part};
    } else if (const auto match = power.match(text); match.hasMatch()) {
        const int address = match.captured(1).toInt();
        if (address < kPowerAddresses)
            return ModuleArgument{kPowerModules, address};
    }
    error = QStringLiteral("module \"%1\": %2").arg(text, kAccepted);
    return std::nullopt;
}

QString ModuleArgumentName(ModuleFamily family, int address, int part, bool twoParts)
{
    switch (family) {
    case kPowerModules: return QStringLiteral("fz%1").arg(address);
    case kGyModules: return QStringLiteral("gy%1").arg(address);
    default: break;
    }
    // The part is written only when twoParts is set: track 5, part 1 gives "5.1", otherwise "5".
    return twoParts ? QStringLiteral("%1.%2").arg(address).arg(part) : QString::number(address);
}

} // namespace velmar
