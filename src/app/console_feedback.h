#pragma once

#include "backup/progress.h"
#include "widgets/message_boxes.h"

#include <cstdio>

namespace velmar {

// On the command line the tool has no window: what would be a message box or a
// progress dialog becomes a line on standard error.
class ConsoleMessages final : public MessageBoxes {
public:
    MessageAnswer show(const QString& text, MessageIcon icon, MessageButtons buttons, const QString& detail) override;
};

// The progress of a long action on standard error. On a terminal it is one line,
// rewritten in place at every step ("120 of 600, Track 3: hfi (active)"); anywhere
// else (a scheduled job's mail, a log file) a plain line at the start and at each
// quarter, so the record stays short.
class ConsoleProgress final : public Progress {
public:
    // `stream` and `terminal` are for tests; by default standard error, and a terminal
    // when it is one.
    explicit ConsoleProgress(std::FILE* stream = stderr);
    ConsoleProgress(std::FILE* stream, bool terminal);
    // Clears the line it left on a terminal.
    ~ConsoleProgress() override;
    ConsoleProgress(const ConsoleProgress&) = delete;
    ConsoleProgress& operator=(const ConsoleProgress&) = delete;

    void step(const QString& what, int done, int total) override;
    bool cancelRequested() override { return false; }

private:
    std::FILE* stream_;
    bool terminal_;
    int total_ = -1;
    int quarterShown_ = -1;
};

// A run without a window (an action, --help, a mistyped command) needs no display: it
// runs on the offscreen platform unless the caller chose one, and hears nothing of
// Qt's. Called before the application object exists.
void PrepareRunWithoutDisplay();

// One line to standard error, prefixed with the program's name; a progress line
// shown on the terminal is cleared first.
void PrintToStderr(const QString& line);
// `line` (which carries its own line ends, if any) to standard output, unchanged.
void PrintToStdout(const QString& text);
// Empty when all that was printed to standard output reached it; else why not ("No
// space left on device"), from the first write that failed.
QString StandardOutputFault();

} // namespace velmar
