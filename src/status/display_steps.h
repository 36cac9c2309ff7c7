#pragma once

#include <QString>

namespace velmar {

struct OpeningAnswers;
struct StatusHooks;
struct SystemFields;

// "OK", "Hold", "Fault" or "Fault+Hold" for the status bits of a reply header.
QString SystemStatusText(int systemStatus);

// The display steps both views share: system status, protocol version, interface
// model (which also labels the interface page and shows the panels that fit the
// model), system version and licence code.
void ShowSystemFields(SystemFields& fields, const OpeningAnswers& answers, const StatusHooks& hooks);

} // namespace velmar
