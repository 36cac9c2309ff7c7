#pragma once

#include <QString>

namespace velmar {

struct OpeningAnswers;
struct StatusHooks;

// "OK", "Hold", "Fault" or "Fault+Hold" for the status bits of a reply header.
QString SystemStatusText(int systemStatus);

// The display step both views share: the interface model labels the interface page,
// which shows the panels that fit the model.
void ShowInterfaceModel(const OpeningAnswers& answers, const StatusHooks& hooks);

} // namespace velmar
