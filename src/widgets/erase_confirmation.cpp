/*
 * Asks through the MessageBoxes interface, with OK and Cancel, before all settings of the named
 * units are erased. If the answer is not OK, a second box reports the cancel.
 */
#include "widgets/erase_confirmation.h"

#include "basics/message_boxes.h"

#include <QCoreApplication>

namespace velmar {

bool ConfirmEraseAll(MessageBoxes& messages, const QString& units)
{
    const MessageAnswer answer = messages.show(
        QCoreApplication::translate("velmar::EraseConfirmation",
                                    "Warning! This will permanently erase all settings of all selected ") +
            units,
        MessageIcon::Exclamation, MessageButtons::OkCancel);
    // Only an explicit OK confirms. Cancel, or any other answer a scripted MessageBoxes gives,
    // falls through to the cancel notice and false.
    if (answer == MessageAnswer::Ok)
        return true;
    messages.show(QCoreApplication::translate("velmar::EraseConfirmation", "Operation Cancelled"), MessageIcon::None,
                  MessageButtons::Ok);
    return false;
}

} // namespace velmar
