#include "widgets/number_box.h"

#include <QLineEdit>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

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
    // Only the characters checked above reach the conversion. std::from_chars reads
    // them the same in every locale (the application runs in the user's locale, where
    // the decimal point may be a comma).
    const std::string number = text.mid(start, i - start).toStdString();
    const char* first = number.c_str();
    if (*first == '+')
        ++first; // from_chars takes a minus sign only
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, number.c_str() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // A thousand digits: beyond any bound, which then catches it; a thousand
        // zeros after the point: as good as zero.
        const bool negative = number.front() == '-';
        const auto integerDigits = std::min(number.find('.'), number.size());
        const bool large = std::any_of(number.begin(), number.begin() + static_cast<std::ptrdiff_t>(integerDigits),
                                       [](char c) { return c >= '1' && c <= '9'; });
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    return value;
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
