/*
 * Parses and formats the text forms of a ModuleRef: the command-line number, the target-list
 * entry, and the display name that begins with the family's word from FamilyName.
 */
#include "link/module_ref.h"

#include "link/module_kinds.h"

#include <QRegularExpression>

namespace velmar {

std::optional<ModuleRef> ModuleRef::fromNumberText(QStringView text)
{
    // Accepts one or two digits, optionally followed by a dot and 0 or 1, and a missing part
    // counts as 0. "17" passes the pattern, but fromTrackFields rejects it as above 15.
    static const QRegularExpression number(QStringLiteral("^(\\d{1,2})(?:\\.([01]))?$"));
    const QRegularExpressionMatch match = number.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    return fromTrackFields(match.captured(1).toInt(), match.captured(2).isEmpty() ? 0 : match.captured(2).toInt());
}

QString ModuleRef::numberText(bool twoParts) const
{
    if (twoParts || isSecondaryPart())
        return QStringLiteral("%1.%2").arg(address).arg(part);
    return QString::number(address);
}

QString ModuleRef::listText(bool twoParts) const
{
    return QLatin1Char(' ') + numberText(twoParts);
}

QString ModuleRef::name(bool twoParts) const
{
    const QString number =
        family == kPowerModules || family == kGyModules ? QString::number(address) : numberText(twoParts);
    return FamilyName(family) + QLatin1Char(' ') + number;
}

} // namespace velmar
