#include "backup/backup_and_restore.h"

#include "backup/persistent_reads.h"
#include "backup/power_settings_collector.h"
#include "backup/progress.h"
#include "backup/setting_names.h"
#include "link/link.h"
#include "link/module_command.h"
#include "link/open_port_check.h"
#include "modules/track/kv_setting_access.h"

#include <algorithm>
#include <map>

namespace velmar {

namespace {

QString valueText(const ReadValue& value)
{
    return value.value ? QString::number(*value.value) : value.missing;
}

PowerValue powerValueOf(RestoreRow::Kind kind)
{
    switch (kind) {
    case RestoreRow::Kind::DeviceTiming: return PowerValue::DeviceTiming;
    case RestoreRow::Kind::DevicePower: return PowerValue::DevicePower;
    case RestoreRow::Kind::DefaultTiming:
    case RestoreRow::Kind::TrackSetting: break;
    }
    return PowerValue::DefaultTiming;
}

class Restorer {
public:
    Restorer(Link& link, const RestorePlan& plan, const std::vector<RestoreRow>& rows, SetsToWrite sets,
             Progress& progress)
        : link_(link), plan_(plan), rows_(rows), sets_(sets), progress_(progress)
    {
        result_.results.assign(rows.size(), RowResult::LeftAlone);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (chosen(rows[i]) && rows[i].file.value) {
                if (!sets.allValues && !rows[i].differs()) {
                    result_.results[i] = RowResult::AlreadyHeld;
                    continue;
                }
                result_.results[i] = RowResult::NotWritten;
                groups_[{rows[i].moduleInPlan, rows[i].set}].push_back(i);
            }
        }
        total_ = static_cast<int>(std::count(result_.results.begin(), result_.results.end(), RowResult::NotWritten));
    }

    RestoreResult run()
    {
        auto sequence = link_.beginSequence();
        result_.outcome = link_.sendEmptyFrame() ? writeAll() : RunOutcome::LinkFailed;
        result_.text = summary();
        if (result_.outcome == RunOutcome::Complete)
            result_.outcome = howItEnded();
        return std::move(result_);
    }

private:
    bool chosen(const RestoreRow& row) const
    {
        const RestoreModule& module = plan_.modules()[static_cast<std::size_t>(row.moduleInPlan)];
        return module.chosen && module.target && sets_.includes(row.set);
    }

    RunOutcome writeAll()
    {
        for (const auto& [group, indices] : groups_) {
            const RestoreModule& module = plan_.modules()[static_cast<std::size_t>(group.first)];
            const RunOutcome outcome = module.target->isTrack()
                                           ? writeTrack(*module.target, module.type, group.second, indices)
                                           : writePower(module.target->address, group.second, indices);
            if (outcome != RunOutcome::Complete)
                return outcome;
        }
        return RunOutcome::Complete;
    }

    RunOutcome writeTrack(ModuleRef module, int type, SettingsSet set, const std::vector<std::size_t>& indices)
    {
        const bool permanent = set == SettingsSet::Permanent;
        for (std::size_t i : indices) {
            if (progress_.cancelRequested())
                return RunOutcome::Cancelled;
            const RestoreRow& row = rows_[i];
            const auto setting = KvSettingByKey(row.key);
            const auto value = static_cast<std::uint8_t>(*row.file.value);
            if (!WriteKvSetting(link_, module, *setting, permanent, value))
                return RunOutcome::LinkFailed;
            result_.results[i] = RowResult::Written;
            const KvRead read = ReadKvSettingAskingAgain(link_, module, *setting, permanent);
            if (read.outcome == KvReadOutcome::LinkFailed)
                return RunOutcome::LinkFailed;
            const ReadValue back = read.outcome == KvReadOutcome::Answered
                                       ? ReadValue::of(read.value)
                                       : ReadValue::lacking(QStringLiteral("no answer"));
            verify(i, back, TrackModuleName(module, type));
        }
        return RunOutcome::Complete;
    }

    RunOutcome writePower(int address, SettingsSet set, const std::vector<std::size_t>& indices)
    {
        for (std::size_t i : indices) {
            if (progress_.cancelRequested())
                return RunOutcome::Cancelled;
            const RestoreRow& row = rows_[i];
            const bool sent = WritePowerValue(link_, address, powerValueOf(row.kind), row.device, set,
                                              static_cast<std::uint8_t>(*row.file.value));
            if (!sent)
                return RunOutcome::LinkFailed;
            result_.results[i] = RowResult::Written;
            progress_.step(
                QStringLiteral("%1: writing %2 (%3)").arg(PowerModuleName(address), row.setting, SetName(set)), done_,
                total_);
        }
        progress_.step(QStringLiteral("%1: reading back (%2)").arg(PowerModuleName(address), SetName(set)), done_,
                       total_);
        PowerSettings back;
        if (const RunOutcome outcome = ReadPowerSettingsAskingAgain(link_, address, set, back, progress_);
            outcome != RunOutcome::Complete)
            return outcome;
        for (std::size_t i : indices) {
            const RestoreRow& row = rows_[i];
            const ReadValue& value = row.kind == RestoreRow::Kind::DefaultTiming ? back.defaultTiming
                                     : row.kind == RestoreRow::Kind::DeviceTiming
                                         ? back.timing[static_cast<std::size_t>(row.device)]
                                         : back.power[static_cast<std::size_t>(row.device)];
            verify(i, value, PowerModuleName(address));
        }
        return RunOutcome::Complete;
    }

    // After a run that went through: short of what was asked where a value did not verify
    // or a module of the file had nowhere to go, and refused where the file held values
    // that could not be offered.
    RunOutcome howItEnded() const
    {
        const auto& modules = plan_.modules();
        const bool skipped =
            std::any_of(modules.begin(), modules.end(), [](const RestoreModule& m) { return !m.target; });
        if (!result_.everythingVerified() || skipped)
            return RunOutcome::Incomplete;
        return plan_.file().refused.isEmpty() ? RunOutcome::Complete : RunOutcome::Refused;
    }

    void verify(std::size_t i, const ReadValue& back, const QString& moduleName)
    {
        const RestoreRow& row = rows_[i];
        const bool same = back.value == row.file.value;
        result_.results[i] = same ? RowResult::Verified : RowResult::Mismatch;
        if (!same)
            mismatches_ << QStringLiteral("%1 %2 (%3): wrote %4, read back %5")
                               .arg(moduleName, row.setting, SetName(row.set), valueText(row.file), valueText(back));
        progress_.step(QStringLiteral("%1: %2 (%3)").arg(moduleName, row.setting, SetName(row.set)), ++done_, total_);
    }

    QString summary() const
    {
        const auto count = [this](RowResult r) {
            return static_cast<int>(std::count(result_.results.begin(), result_.results.end(), r));
        };
        // Of the rows left alone, those the user chose but the file has no value for: it
        // could not be read, or the module answered what the page does not accept.
        int withoutValue = 0;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (result_.results[i] == RowResult::LeftAlone && chosen(rows_[i]) && !rows_[i].file.value)
                ++withoutValue;
        }
        const int mismatched = count(RowResult::Mismatch);
        QString text;
        if (result_.outcome == RunOutcome::LinkFailed)
            text = QStringLiteral("Restore stopped: the line was lost.");
        else if (result_.outcome == RunOutcome::Cancelled)
            text = QStringLiteral("Restore cancelled.");
        else
            text = mismatched == 0
                       ? QStringLiteral("Restore complete.")
                       : QStringLiteral("Restore finished: %1 %2 not read back as written.")
                             .arg(mismatched)
                             .arg(mismatched == 1 ? QStringLiteral("value did") : QStringLiteral("values did"));
        text += QStringLiteral("\n%1 values written and verified, %2 did not match, %3 written but not verified, "
                               "%4 not written, %5 left as they were (the module held them already), "
                               "%6 have no value in the file to write back, %7 not chosen.")
                    .arg(count(RowResult::Verified))
                    .arg(mismatched)
                    .arg(count(RowResult::Written))
                    .arg(count(RowResult::NotWritten))
                    .arg(count(RowResult::AlreadyHeld))
                    .arg(withoutValue)
                    .arg(count(RowResult::LeftAlone) - withoutValue);
        for (const QString& mismatch : mismatches_)
            text += QStringLiteral("\nDoes not match: ") + mismatch;
        return text;
    }

    Link& link_;
    const RestorePlan& plan_;
    const std::vector<RestoreRow>& rows_;
    SetsToWrite sets_;
    Progress& progress_;
    RestoreResult result_;
    // The rows to write, by module and set, in the order of the table.
    std::map<std::pair<int, SettingsSet>, std::vector<std::size_t>> groups_;
    QStringList mismatches_;
    int done_ = 0;
    int total_ = 0;
};

} // namespace

bool RestoreResult::everythingVerified() const
{
    const bool wentThrough =
        outcome == RunOutcome::Complete || outcome == RunOutcome::Incomplete || outcome == RunOutcome::Refused;
    return wentThrough && std::none_of(results.begin(), results.end(), [](RowResult r) {
               return r == RowResult::Mismatch || r == RowResult::Written || r == RowResult::NotWritten;
           });
}

RestoreResult RunRestore(Link& link, const RestorePlan& plan, const std::vector<RestoreRow>& rows, SetsToWrite sets,
                         Progress& progress)
{
    if (!RequireOpenPort(link)) {
        RestoreResult result;
        result.outcome = RunOutcome::PortClosed;
        result.results.assign(rows.size(), RowResult::LeftAlone);
        result.text = QStringLiteral("No port is open. Nothing was written.");
        return result;
    }
    return Restorer(link, plan, rows, sets, progress).run();
}

} // namespace velmar
