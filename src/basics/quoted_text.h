#pragma once

#include <QString>
#include <QStringView>

namespace velmar {

// Text that came from a file, as a message, a label or a message box shows it: in double
// quotes, with a quote and a backslash escaped and every control or format character
// written out (an ESC as \e, a line break as \n, BEL as \a, others as \xHH or \uHHHH), so
// that it can neither steer the terminal, nor break a message into several lines, nor
// end its quotes and pass for the tool's own words.
QString QuotedText(QStringView text);

} // namespace velmar
