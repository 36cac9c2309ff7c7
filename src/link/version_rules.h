#pragma once

#include <QString>

namespace velmar {

// A version travels as two data values a and b, each holding two decimal digits
// in octal fashion: a = 25, b = 1 is 3101.
int DecodeVersion(int a, int b);

// "3.10 A" for 3101: first digit, point, next two digits, and for a last digit 1..9
// a revision letter A..I. Of five-digit versions only the first three digits show.
// v must not be negative; callers keep -1 for "no version" and show nothing then.
QString VersionText(int v);

} // namespace velmar
