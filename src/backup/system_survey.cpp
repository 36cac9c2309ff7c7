#include "backup/system_survey.h"

#include "backup/system_backup.h"
#include "link/ask_again.h"
#include "link/link.h"
#include "status/classic_query.h"
#include "status/newer_query.h"
#include "status/status_asking.h"
#include "status/status_fields.h"

namespace velmar {

namespace {

QString versionOrNothing(const QString& text)
{
    return text == kNoAnswerText || text == kUnknownText ? QString() : text;
}

QStringList namesOf(const StatusAsking& asking)
{
    QStringList names;
    for (int index : asking.unidentifiedTrack)
        names << TrackModuleName(index);
    for (int address : asking.unidentifiedPower)
        names << PowerModuleName(address);
    return names;
}

} // namespace

std::optional<SystemSurvey> SurveySystem(Link& link, ModuleRegistry& registry, const StatusHooks& hooks)
{
    auto sequence = link.beginSequence();
    StatusAsking asking{kReadRetries, {}, {}};
    const auto answers = RunOpeningExchanges(link, asking.retries);
    if (!answers)
        return std::nullopt;
    SystemSurvey survey{*answers, {}, {}, {}};
    if (ClassicViewChosen(false, answers->protocolVersion)) {
        RunClassicQuery(link, registry, hooks, *answers, asking);
        survey.unidentified = namesOf(asking);
        return survey;
    }
    const NewerStatusFields fields = RunNewerQuery(link, registry, hooks, *answers, asking);
    for (int index = 0; index < kTrackIndices; ++index)
        survey.trackVersion[index] = versionOrNothing(fields.kvVersion[index]);
    for (int address = 0; address < kPowerAddresses; ++address)
        survey.powerVersion[address] = versionOrNothing(fields.fzVer[address]);
    survey.unidentified = namesOf(asking);
    return survey;
}

} // namespace velmar
