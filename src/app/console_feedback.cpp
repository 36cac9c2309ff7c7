#include "app/console_feedback.h"

#include <cstdio>

namespace velmar {

void PrintToStderr(const QString& line)
{
    std::fprintf(stderr, "velmarconfig: %s\n", qPrintable(line));
    std::fflush(stderr);
}

MessageAnswer ConsoleMessages::show(const QString& text, MessageIcon, MessageButtons buttons, const QString& detail)
{
    PrintToStderr(detail.isEmpty() ? text : text + QStringLiteral(" (") + detail + QStringLiteral(")"));
    // Nothing on the command line asks a question; should one, the safe answer is no.
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::OkCancel: return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoKeep: return MessageAnswer::No;
    }
    return MessageAnswer::Ok;
}

void ConsoleProgress::step(const QString& what, int done, int total)
{
    // A line per setting, but the many steps of an accessory power module's devices
    // share one.
    if (what == lastWhat_ && done != total)
        return;
    lastWhat_ = what;
    PrintToStderr(QStringLiteral("[%1/%2] %3").arg(done).arg(total).arg(what));
}

} // namespace velmar
