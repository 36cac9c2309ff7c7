/*
 * Reads the settings of track and power modules one module at a time, filling each backup in
 * place. It reports progress as a running count against total_, which stays 0 until setTotal. For
 * that reason setTotal, given stepsFor's count, belongs before the reads. Each read method returns
 * Complete, Cancelled, Incomplete or LinkFailed. A module that fails gets its remaining values
 * marked missing. lastModuleFailed_ is shared across calls and turns a second failed module in a
 * row into LinkFailed. After LinkFailed, the leave methods fill the remaining modules without
 * touching the line or the count.
 */
#include "backup/configuration_reader.h"

#include "backup/power_settings_collector.h"
#include "backup/progress.h"
#include "backup/reads_asked_again.h"
#include "link/link.h"
#include "modules/track/kv_setting_access.h"
#include "ports/serial_port.h"

#include <utility>

namespace velmar {

namespace {

const QString kNoValidReply =
    QStringLiteral("no valid reply (\"Geen antwoord van Velmar\"); the rest of the module was not read");

const QString kSilentModule = QStringLiteral("not asked: the module answered none of its first requests");
const QString kLineLost = QStringLiteral("not asked: the line was lost");
constexpr int kSilentRequests = 2;

} // namespace

ConfigurationReader::ConfigurationReader(Link& link, const ModuleRegistry& registry, Progress& progress)
    : link_(link), registry_(registry), progress_(progress)
{}

int ConfigurationReader::stepsFor(const std::vector<ModuleRef>& trackModules,
                                  const std::vector<ModuleRef>& powerModules) const
{
    int steps = 0;
    // A track module costs one step for each of its settings in each set of kBothSets. Each power
    // module costs FzValueCount() steps per set.
    for (const ModuleRef module : trackModules)
        steps += static_cast<int>(KvGetSettings(module, registry_).size() * kBothSets.size());
    steps += static_cast<int>(powerModules.size() * kBothSets.size()) * FzValueCount();
    return steps;
}

void ConfigurationReader::stepTo(int done, const QString& what)
{
    done_ = done;
    progress_.step(what, done_, total_);
}

RunOutcome ConfigurationReader::moduleLeftIncomplete(int givenUp, const QString& what)
{
    // A port whose device went away is a lost line at once.
    if (std::exchange(lastModuleFailed_, true) || !link_.port().isOpen())
        return RunOutcome::LinkFailed;
    // Only when the read goes on is the count moved past the values this module gave up.
    stepTo(done_ + givenUp, what);
    return RunOutcome::Incomplete;
}

void ConfigurationReader::leaveTrackModule(TrackModuleBackup& out) const
{
    for (const KvSettingVariant& setting : KvGetSettings(out.ref(), registry_))
        out.settings.push_back({setting.key(), {ReadValue::lacking(kLineLost), ReadValue::lacking(kLineLost)}});
}

void ConfigurationReader::leavePowerModule(PowerModuleBackup& out)
{
    for (SettingsSet set : kBothSets)
        MarkUnanswered(out[set], kLineLost);
}

RunOutcome ConfigurationReader::readTrackModule(TrackModuleBackup& out)
{
    const ModuleRef module = out.ref();
    // The sequence object is held until the function returns, so all of the module's requests fall
    // inside it.
    auto sequence = link_.beginSequence();
    const ReadValue damaged = ReadValue::lacking(kNoValidReply);
    const ReadValue silent = ReadValue::lacking(kSilentModule);
    bool failed = false;
    int answered = 0;
    int unanswered = 0;
    int givenUpAfterFailure = 0;
    QString what;
    for (const KvSettingVariant& setting : KvGetSettings(module, registry_)) {
        // A module that has not answered its first two requests is not asked on: each
        // silent request costs the full wait.
        const bool givenUp = failed || (answered == 0 && unanswered >= kSilentRequests);
        TrackSettingBackup backup{setting.key(), {}};
        for (SettingsSet set : kBothSets) {
            what = QStringLiteral("%1: %2 (%3)")
                       .arg(TrackModuleName(out.ref(), out.type), setting.caption(), SetName(set));
            // After a failed exchange the rest of the module is marked damaged and counted rather
            // than stepped. That way moduleLeftIncomplete can add all of them at once, or none if
            // the line turns out to be lost.
            if (failed) {
                backup.values[set] = damaged;
                ++givenUpAfterFailure;
                continue;
            }
            if (givenUp) {
                // A value given up is behind as well: the count keeps pace with the module.
                backup.values[set] = silent;
                stepTo(done_ + 1, what);
                continue;
            }
            // Cancel is checked only before a real request; given-up values pass without the
            // check.
            if (progress_.cancelRequested())
                return RunOutcome::Cancelled;
            const KvRead read = ReadKvSettingAskingAgain(link_, module, setting, set == SettingsSet::Permanent);
            // `failed` holds from this read onward. The switch marks the current value damaged,
            // and every later value takes the failed branch.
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
            // The count moves after every value that was asked, whether or not the module
            // answered.
            stepTo(done_ + 1, what);
        }
        out.settings.push_back(backup);
    }
    // `what` names the last value visited, and the progress shows it when the skipped values are
    // counted in.
    if (failed)
        return moduleLeftIncomplete(givenUpAfterFailure, what);
    // A module that got through clears the flag, so two failures count as a lost line only when
    // the modules are adjacent.
    lastModuleFailed_ = false;
    return RunOutcome::Complete;
}

RunOutcome ConfigurationReader::readPowerModule(PowerModuleBackup& out)
{
    // The count says how many values are behind: those read, asked again or not, and,
    // once a set is over, those it left missing.
    const int moduleStart = done_;
    for (SettingsSet set : kBothSets) {
        const QString what = QStringLiteral("%1: devices (%2)").arg(PowerModuleName(out.address), SetName(set));
        const int setStart = done_;
        PowerSettings& settings = out[set];
        // The count follows the values the set holds, so a value that is asked again is not
        // counted twice.
        const auto valueCame = [this, setStart, &settings, &what] { stepTo(setStart + settings.valuesHeld(), what); };
        const RunOutcome outcome =
            ReadPowerSettingsAskingAgain(link_, out.address, set, settings, progress_, valueCame);
        if (outcome == RunOutcome::Cancelled)
            return outcome;
        if (outcome == RunOutcome::LinkFailed) {
            MarkUnanswered(settings, kNoValidReply);
            // A failure in the Active set leaves Permanent unread as well, so both sets are
            // marked. A failure in Permanent leaves the Active values that were read.
            if (set == SettingsSet::Active)
                MarkUnanswered(out[SettingsSet::Permanent], kNoValidReply);
            // Everything from the current count to the module's end is given up. Say there are two
            // sets of 20 values: a failure at 25 of the module's 40 gives up 15.
            const int moduleEnd = moduleStart + static_cast<int>(kBothSets.size()) * FzValueCount();
            return moduleLeftIncomplete(moduleEnd - done_, what);
        }
        // The count is set to the full size of the set at its end, even when values went missing,
        // so the count lands on a set boundary.
        stepTo(setStart + FzValueCount(), what);
    }
    lastModuleFailed_ = false;
    return RunOutcome::Complete;
}

} // namespace velmar
