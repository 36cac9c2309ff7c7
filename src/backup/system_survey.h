#pragma once

#include "status/module_registry.h"
#include "status/opening_exchanges.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace velmar {

class Link;
struct StatusHooks;

// What a status query found, as a backup needs it: the registry is filled as by
// "Status" (and the pages' lists rebuilt through the hooks), plus the versions.
struct SystemSurvey {
    OpeningAnswers answers;
    std::array<QString, kTrackIndices> trackVersion;
    std::array<QString, kPowerAddresses> powerVersion;
    // Modules that may be there but that the query could not identify, by name.
    QStringList unidentified;
};

// Runs the status query without showing a status window: the newer questions where
// the interface module knows them, the classic ones otherwise (which tell no
// versions). A question without a valid answer is asked again, up to kReadRetries
// times. Empty when the interface module did not answer.
std::optional<SystemSurvey> SurveySystem(Link& link, ModuleRegistry& registry, const StatusHooks& hooks);

// Whether the line was lost during the survey: modules left unidentified are then no
// finding about the system. The port went away, or the line answers no empty frame,
// asked again kReadRetries times.
bool LineLostDuring(Link& link, const SystemSurvey& survey);

} // namespace velmar
