#pragma once

#include "backup/progress.h"
#include "basics/message_boxes.h"

#include <cstdio>

namespace velmar {

// On the command line the tool has no window: what would be a message box or a
// progress dialog becomes a line on standard error.
class ConsoleMessages final : public MessageBoxes {
public:
    MessageAnswer show(const QString& text, MessageIcon icon, MessageButtons buttons, const QString& detail) override;
};

// The progress of a long action on standard error. On a terminal that can rewrite a
// line it is one line, rewritten in place at every step ("120 of 600, Track 3: hfi
// (active)"); anywhere else (a scheduled job's mail, a log file, TERM=dumb) a plain
// line at the start and at each quarter, so the record stays short. With --quiet
// nothing.
class ConsoleProgress final : public Progress {
public:
    // `stream` and `terminal` are for tests; by default standard error, and a terminal
    // when it is one that can rewrite a line.
    explicit ConsoleProgress(std::FILE* stream = stderr);
    ConsoleProgress(std::FILE* stream, bool terminal);
    // Clears the line it left on a terminal.
    ~ConsoleProgress() override;
    ConsoleProgress(const ConsoleProgress&) = delete;
    ConsoleProgress& operator=(const ConsoleProgress&) = delete;

    void step(const QString& what, int done, int total) override;
    // A stop signal (SIGINT, SIGTERM, SIGHUP) stops the run after the exchange under way.
    bool cancelRequested() override;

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
// Whether the window has somewhere to go: an X or Wayland display, or a Qt platform
// the caller chose (offscreen, say).
bool DisplayFound();

// Whether `stream` is a terminal that understands going back to the start of a line
// and wiping it; a dumb terminal or a pipe gets no control sequences at all.
bool CanRewriteLine(std::FILE* stream);

// --quiet: from now on only results (standard output) and errors (standard error),
// no progress and no line that only says how things went.
void SetQuiet(bool quiet);

// One line to standard error, prefixed with the program's name; a progress line
// shown on the terminal is cleared first. For what went wrong: --quiet keeps it.
void PrintToStderr(const QString& line);
// The same for a line that only says how things went (a summary, a caption): --quiet
// leaves it out.
void PrintNote(const QString& line);
// A line that says how an action went: a note when it went well, else an error.
void PrintOutcome(bool wentWell, const QString& line);
// `line` (which carries its own line ends, if any) to standard output, unchanged.
void PrintToStdout(const QString& text);
// Empty when all that was printed to standard output reached it; else why not ("No
// space left on device"), from the first write that failed.
QString StandardOutputFault();

} // namespace velmar
