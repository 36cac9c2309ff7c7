#include "ui/number_box.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace velmar {

double LeadingNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    const qsizetype digitsStart = i;
    while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
        ++i;
    bool anyDigit = i > digitsStart;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        const qsizetype fractionStart = i;
        while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
            ++i;
        anyDigit = anyDigit || i > fractionStart;
    }
    if (!anyDigit)
        return 0.0;
    // Only the characters checked above reach the conversion, so it cannot fail on
    // letters; a thousand digits overflow to infinity, which the bounds then catch.
    const std::string number = text.mid(start, i - start).toStdString();
    return std::strtod(number.c_str(), nullptr);
}

double RoundHalfEven(double value)
{
    return std::nearbyint(value); // the default rounding mode rounds halves to even
}

std::uint8_t ReadNumberBox(QLineEdit* box, int low, int high)
{
    if (!(LeadingNumber(box->text()) >= low))
        box->setText(QString::number(low));
    if (LeadingNumber(box->text()) > high)
        box->setText(QString::number(high));
    const double rounded = RoundHalfEven(LeadingNumber(box->text()));
    // After the two corrections the rounded value lies within low..high.
    return static_cast<std::uint8_t>(std::clamp(rounded, static_cast<double>(low), static_cast<double>(high)));
}

} // namespace velmar
