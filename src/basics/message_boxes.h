#pragma once

#include <QString>

namespace velmar {

enum class MessageIcon { None, Exclamation, Critical };
// YesNoKeep: a question whose safe answer is No, which Enter and Escape give.
// YesNoCancel: Yes, No, or neither (Cancel, which Escape gives), as before closing a
// document with changes: save them, drop them, or go back to it.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoKeep, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Every modal message of the tool goes through here, so that tests can answer
// the boxes from a script and see each one that was shown.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // `detail`: a line of it is shown below the text; several lines wait behind a
    // button, so a long list does not fill the screen.
    virtual MessageAnswer show(const QString& text, MessageIcon icon = MessageIcon::Exclamation,
                               MessageButtons buttons = MessageButtons::Ok, const QString& detail = {}) = 0;
    // Takes a box with this text off the screen unanswered, when what it asks about
    // has gone by; its show() then returns the answer of its close button.
    virtual void withdraw(const QString& text) { (void)text; }
};

} // namespace velmar
