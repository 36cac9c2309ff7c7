/*
 * Records each box it is asked to show. It then answers in this order: as if closed, when the box
 * was withdrawn during the whileShowing action; with the next scripted answer; or with a default
 * chosen by the button set.
 */
#include "message_recorder.h"

#include <utility>

using velmar::MessageAnswer;
using velmar::MessageButtons;

MessageAnswer MessageRecorder::show(const QString& text, velmar::MessageIcon icon, MessageButtons buttons,
                                    const QString& detail)
{
    shown_.append({text, icon, buttons, detail});
    if (whileShowing_) {
        const auto withdrawnBefore = withdrawn_.size();
        // exchange clears the action before running it, so the action runs only once, even if it
        // shows another box.
        std::exchange(whileShowing_, {})();
        // Only a withdrawal of this same text during the action counts as closing this box.
        if (withdrawn_.size() > withdrawnBefore && withdrawn_.last() == text)
            return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    if (!answers_.isEmpty())
        return answers_.takeFirst();
    if (buttons == MessageButtons::YesNoCancel)
        return MessageAnswer::Cancel;
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoKeep ? MessageAnswer::No
                                                                                    : MessageAnswer::Ok;
}

QStringList MessageRecorder::texts() const
{
    QStringList result;
    for (const Shown& box : shown_)
        result << box.text;
    return result;
}
