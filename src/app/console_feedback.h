#pragma once

#include "backup/progress.h"
#include "widgets/message_boxes.h"

namespace velmar {

// On the command line the tool has no window: what would be a message box or a
// progress dialog becomes a line on standard error.
class ConsoleMessages final : public MessageBoxes {
public:
    MessageAnswer show(const QString& text, MessageIcon icon, MessageButtons buttons, const QString& detail) override;
};

class ConsoleProgress final : public Progress {
public:
    void step(const QString& what, int done, int total) override;
    bool cancelRequested() override { return false; }

private:
    QString lastWhat_;
};

// One line to standard error, prefixed with the program's name.
void PrintToStderr(const QString& line);

} // namespace velmar
