#pragma once

#include <QString>

#include <cstdint>

class QLineEdit;

namespace velmar {

// The decimal number at the start of a text: leading blanks skipped, an optional
// sign, digits, an optional fraction; no exponent. Text that does not start with a
// number counts as 0. The result is finite or +/- infinity for absurdly long digit runs.
double LeadingNumber(const QString& text);

// Nearest integer, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4).
double RoundHalfEven(double value);

// Reads a number box the way every setting command does: below `low` the text
// becomes `low`, then (reading the text afresh) above `high` it becomes `high`, and
// the value byte is the rounded number of the text as it now stands.
std::uint8_t ReadNumberBox(QLineEdit* box, int low, int high);

} // namespace velmar
