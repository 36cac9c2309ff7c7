#include "backup/system_survey.h"

#include "backup/system_backup.h"
#include "link/ask_again.h"
#include "link/link.h"
#include "status/status_fields.h"
#include "status/status_query.h"

namespace velmar {

namespace {

QString versionOrNothing(const QString& text)
{
    return text == kNoAnswerText || text == kUnknownText ? QString() : text;
}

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
    StatusAsking asking{kReadRetries, {}, {}};
    const auto findings = RunStatusQuery(link, registry, hooks, false, asking);
    if (!findings)
        return std::nullopt;
    SystemSurvey survey{findings->answers, {}, {}, namesOf(asking)};
    if (const auto* fields = std::get_if<NewerStatusFields>(&findings->fields)) {
        for (int index = 0; index < kTrackIndices; ++index)
            survey.trackVersion[index] = versionOrNothing(fields->kvVersion[index]);
        for (int address = 0; address < kPowerAddresses; ++address)
            survey.powerVersion[address] = versionOrNothing(fields->fzVer[address]);
    }
    return survey;
}

} // namespace velmar
