#include "backup/system_survey.h"

#include "link/link.h"
#include "status/classic_query.h"
#include "status/newer_query.h"
#include "status/status_fields.h"

namespace velmar {

namespace {

QString versionOrNothing(const QString& text)
{
    return text == kNoAnswerText || text == kUnknownText ? QString() : text;
}

} // namespace

std::optional<SystemSurvey> SurveySystem(Link& link, ModuleRegistry& registry, const StatusHooks& hooks)
{
    auto sequence = link.beginSequence();
    const auto answers = RunOpeningExchanges(link);
    if (!answers)
        return std::nullopt;
    SystemSurvey survey{*answers, {}, {}};
    if (ClassicViewChosen(false, answers->protocolVersion)) {
        RunClassicQuery(link, registry, hooks, *answers);
        return survey;
    }
    const NewerStatusFields fields = RunNewerQuery(link, registry, hooks, *answers);
    for (int index = 0; index < kTrackIndices; ++index)
        survey.trackVersion[index] = versionOrNothing(fields.kvVersion[index]);
    for (int address = 0; address < kPowerAddresses; ++address)
        survey.powerVersion[address] = versionOrNothing(fields.fzVer[address]);
    return survey;
}

} // namespace velmar
