#pragma once

#include <QString>

namespace velmar {

class MessageBoxes;

// Asks before "Erase All" wipes the settings of the selected `units` ("Kv-units",
// "FzAq-units"); on anything but OK it says "Operation Cancelled" and returns false.
bool ConfirmEraseAll(MessageBoxes& messages, const QString& units);

} // namespace velmar
