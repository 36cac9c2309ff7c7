/*
 * Turns the two transmitted values into a decimal version and formats it; for example, a = 20, b =
 * 10 gives 2412, shown as "2.41 B".
 */
#include "link/version_rules.h"

namespace velmar {

int DecodeVersion(int a, int b)
{
    return (a / 8) * 1000 + (a % 8) * 100 + (b / 8) * 10 + b % 8;
}

QString VersionText(int v)
{
    const QString digits = QString::number(v).rightJustified(4, QLatin1Char('0'));
    QString text = digits.left(1) + QLatin1Char('.') + digits.mid(1, 2);
    const int revision = v % 10;
    if (revision >= 1 && revision <= 9)
        text += QLatin1Char(' ') + QChar(u'A' + revision - 1);
    return text;
}

} // namespace velmar
