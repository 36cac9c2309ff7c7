#pragma once

#include "link/exchange_words.h"

namespace velmar {

class ModuleRegistry;

// The words the Traffic window needs from above the link: each track setting's
// caption as its Set button names it, with the variant it was read in ("Alarm-delay
// (On)", "Switch-delay (Off, Bank 1)"), the captions of an option setting's buttons
// for its values, and what the registry knows of each track module (read when a row
// is shown, so a later status query renames the modules of earlier rows too).
ExchangeVocabulary TrafficVocabulary(const ModuleRegistry& registry);

} // namespace velmar
