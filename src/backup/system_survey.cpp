/*
 * Runs the status query for a backup and collects the opening answers, each module's told version
 * and the names of modules left unidentified. LineLostDuring then decides whether those
 * unidentified modules are a real finding.
 */
#include "backup/system_survey.h"

#include "backup/system_backup.h"
#include "link/ask_again.h"
#include "link/link.h"
#include "status/status_query.h"
#include "status/status_words.h"

namespace velmar {

namespace {

QStringList namesOf(const StatusAsking& asking)
{
    QStringList names;
    // Their kind is not known: named without it.
    for (const ModuleRef module : asking.unidentifiedTrack)
        names << module.name(false);
    for (const ModuleRef module : asking.unidentifiedPower)
        names << module.name(false);
    return names;
}

} // namespace

std::optional<SystemSurvey> SurveySystem(Link& link, ModuleRegistry& registry, const StatusHooks& hooks)
{
    // The two unidentified lists start empty, and the query fills them.
    StatusAsking asking{kReadRetries, {}, {}};
    const auto result = RunStatusQuery(link, registry, hooks, false, asking);
    if (!result)
        return std::nullopt;
    // The classic view tells no versions: ToldVersion leaves them empty.
    SystemSurvey survey{result->system, {}, {}, namesOf(asking)};
    for (int index = 0; index < kTrackIndices; ++index)
        survey.trackVersion[index] = ToldVersion(result->track[index]);
    for (int address = 0; address < kPowerAddresses; ++address)
        survey.powerVersion[address] = ToldVersion(result->power[address]);
    return survey;
}

bool LineLostDuring(Link& link, const SystemSurvey& survey)
{
    if (!link.port().isOpen())
        return true;
    // With no module left unidentified, there is nothing to cast doubt on, so no frame is sent.
    if (survey.unidentified.isEmpty())
        return false;
    // The line counts as lost only when the empty frame goes unanswered through all the tries.
    return !AskWithRetries(
        link, kReadRetries, [&link] { return link.sendEmptyFrame(); }, [](bool answered) { return !answered; });
}

} // namespace velmar
