#include "message_recorder.h"

using velmar::MessageAnswer;
using velmar::MessageButtons;

MessageAnswer MessageRecorder::show(const QString& text, velmar::MessageIcon icon, MessageButtons buttons,
                                    const QString& detail)
{
    shown_.append({text, icon, buttons, detail});
    if (!answers_.isEmpty())
        return answers_.takeFirst();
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
