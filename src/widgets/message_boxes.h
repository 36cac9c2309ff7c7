#pragma once

#include <QString>

class QWidget;

namespace velmar {

enum class MessageIcon { None, Exclamation, Critical };
// YesNoKeep: a question whose safe answer is No, which Enter and Escape give.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoKeep };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Every modal message of the tool goes through here, so that tests can answer
// the boxes from a script and see each one that was shown.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(const QString& text,
                               MessageIcon icon = MessageIcon::Exclamation,
                               MessageButtons buttons = MessageButtons::Ok,
                               const QString& detail = {}) = 0;
};

} // namespace velmar
