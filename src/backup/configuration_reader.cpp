#include "backup/configuration_reader.h"

#include "backup/persistent_reads.h"
#include "backup/power_settings_collector.h"
#include "backup/progress.h"
#include "backup/setting_names.h"
#include "link/link.h"
#include "modules/track/kv_setting_access.h"

#include <utility>

namespace velmar {

namespace {

const QString kNoValidReply =
    QStringLiteral("no valid reply (\"Geen antwoord van Velmar\"); the rest of the module was not read");

const QString kSilentModule = QStringLiteral("not asked: the module answered none of its first requests");
constexpr int kSilentRequests = 2;

} // namespace

ConfigurationReader::ConfigurationReader(Link& link, const ModuleRegistry& registry, Progress& progress)
    : link_(link), registry_(registry), progress_(progress)
{}

int ConfigurationReader::stepsFor(const std::vector<ModuleRef>& trackModules,
                                  const std::vector<ModuleRef>& powerModules) const
{
    int steps = 0;
    for (const ModuleRef module : trackModules)
        steps += static_cast<int>(KvGetSettings(module, registry_).size() * kBothSets.size());
    steps += static_cast<int>(powerModules.size() * kBothSets.size()) * (kPowerDevices + 1);
    return steps;
}

void ConfigurationReader::step(const QString& what)
{
    progress_.step(what, ++done_, total_);
}

RunOutcome ConfigurationReader::moduleLeftIncomplete()
{
    const bool lineLost = std::exchange(lastModuleFailed_, true);
    return lineLost ? RunOutcome::LinkFailed : RunOutcome::Incomplete;
}

RunOutcome ConfigurationReader::readTrackModule(TrackModuleBackup& out)
{
    const ModuleRef module = out.ref();
    auto sequence = link_.beginSequence();
    const ReadValue damaged = ReadValue::lacking(kNoValidReply);
    const ReadValue silent = ReadValue::lacking(kSilentModule);
    bool failed = false;
    int answered = 0;
    int unanswered = 0;
    for (const KvSettingVariant& setting : KvGetSettings(module, registry_)) {
        // A module that has not answered its first two requests is not asked on: each
        // silent request costs the full wait.
        const bool givenUp = failed || (answered == 0 && unanswered >= kSilentRequests);
        TrackSettingBackup backup{setting.key(), {}};
        for (SettingsSet set : kBothSets) {
            if (givenUp) {
                backup.values[set] = failed ? damaged : silent;
                continue;
            }
            if (progress_.cancelRequested())
                return RunOutcome::Cancelled;
            const KvRead read = ReadKvSettingAskingAgain(link_, module, setting, set == SettingsSet::Permanent);
            failed = failed || read.outcome == KvReadOutcome::LinkFailed;
            switch (read.outcome) {
            case KvReadOutcome::Answered:
                backup.values[set] = ReadValue::of(read.value);
                ++answered;
                break;
            case KvReadOutcome::NoAnswer:
                backup.values[set] = ReadValue::lacking(QStringLiteral("no answer within %1 s").arg(kKvAnswerWait));
                ++unanswered;
                break;
            case KvReadOutcome::LinkFailed: backup.values[set] = damaged; break;
            }
            step(QStringLiteral("%1: %2 (%3)")
                     .arg(TrackModuleName(out.ref(), out.type), setting.caption(), SetName(set)));
        }
        out.settings.push_back(backup);
    }
    if (failed)
        return moduleLeftIncomplete();
    lastModuleFailed_ = false;
    return RunOutcome::Complete;
}

RunOutcome ConfigurationReader::readPowerModule(PowerModuleBackup& out)
{
    for (SettingsSet set : kBothSets) {
        const QString what = QStringLiteral("%1: devices (%2)").arg(PowerModuleName(out.address), SetName(set));
        const RunOutcome outcome =
            ReadPowerSettingsAskingAgain(link_, out.address, set, out[set], progress_, [this, what] { step(what); });
        if (outcome == RunOutcome::Cancelled)
            return outcome;
        if (outcome == RunOutcome::LinkFailed) {
            MarkUnanswered(out[set], kNoValidReply);
            if (set == SettingsSet::Active)
                MarkUnanswered(out[SettingsSet::Permanent], kNoValidReply);
            return moduleLeftIncomplete();
        }
    }
    lastModuleFailed_ = false;
    return RunOutcome::Complete;
}

} // namespace velmar
