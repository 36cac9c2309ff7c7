#pragma once

#include "link/exchange_record.h"

#include <QString>

#include <functional>

namespace velmar {

class ModuleRegistry;
class TrafficStore;

// Which exchange got no answer, in the Traffic window's words, for the command line
// to print beside "Geen antwoord van Velmar": "Get HFI-level · Kv-E 0 · active; failed:
// no reply within 2 s". An empty frame names the frame it followed, whose answer it
// was most likely waiting for.
std::function<QString(const ExchangeRecord&)> NoAnswerWords(const TrafficStore& traffic,
                                                            const ModuleRegistry& registry);

} // namespace velmar
