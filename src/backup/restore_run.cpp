/*
 * Carries out a restore plan on the line and reports what became of each row of its table.
 * RunRestore checks the port first. A Restorer then groups the chosen rows that have a file value
 * by module and set, keeping back the rows the module already holds unless all values are asked
 * for. After an empty frame opens the sequence, it writes group after group through
 * WriteAndReadBack: a track value is written and read back on its own, while a power set is
 * written whole and read back once. settle and verify turn each write and its read-back into a
 * RowResult, and summary() puts the outcome, the counts and each mismatch into text.
 */
#include "backup/backup_and_restore.h"

#include "backup/checked_writes.h"
#include "backup/power_settings_collector.h"
#include "backup/progress.h"
#include "backup/reads_asked_again.h"
#include "link/ask_again.h"
#include "link/link.h"
#include "link/module_command.h"
#include "link/open_port_check.h"
#include "modules/track/kv_setting_access.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>

namespace velmar {

namespace {

QString valueText(const ReadValue& value)
{
    // The number, or the reason it is missing, as the mismatch lines show it.
    return value.value ? QString::number(*value.value) : value.missing;
}

class Restorer {
public:
    Restorer(Link& link, const RestorePlan& plan, const std::vector<RestoreRow>& rows, SetsToWrite sets,
             Progress& progress)
        : link_(link), plan_(plan), rows_(rows), sets_(sets), progress_(progress)
    {
        // Every row starts as LeftAlone; only a chosen row with a file value changes here.
        result_.results.assign(rows.size(), RowResult::LeftAlone);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (chosen(rows[i]) && rows[i].file.value) {
                // Unless all values are asked for, a row whose module already holds the file's
                // value is not sent. File 7 with now 7 is AlreadyHeld; file 7 with now missing
                // still differs and is written.
                if (!sets.allValues && !rows[i].differs()) {
                    result_.results[i] = RowResult::AlreadyHeld;
                    continue;
                }
                result_.results[i] = RowResult::NotWritten;
                // The map orders the groups by module index and then set, so they are written in
                // that order; the indices within a group keep the table's order.
                groups_[{rows[i].moduleInPlan, rows[i].set}].push_back(i);
            }
        }
        // total_ is the number of rows to send, against which progress counts done_.
        total_ = static_cast<int>(std::count(result_.results.begin(), result_.results.end(), RowResult::NotWritten));
    }

    RestoreResult run()
    {
        // The sequence is kept for the whole run, across every group.
        auto sequence = link_.beginSequence();
        // An empty frame changes nothing: one whose reply was lost is sent again.
        const bool opened = AskWithRetries(
            link_, kReadRetries, [this] { return link_.sendEmptyFrame(); }, [](bool sent) { return !sent; });
        result_.outcome = opened ? writeAll() : RunOutcome::LinkFailed;
        // Only a write pass that went through is reassessed as Incomplete or Refused; a lost line
        // or a cancel keeps its own outcome.
        if (result_.outcome == RunOutcome::Complete)
            result_.outcome = howItEnded();
        result_.text = summary();
        return std::move(result_);
    }

private:
    bool chosen(const RestoreRow& row) const
    {
        const RestoreModule& module = plan_.modules()[static_cast<std::size_t>(row.moduleInPlan)];
        // A row counts only when its module is chosen, has a target, and its set is among those to
        // write.
        return module.chosen && module.target && sets_.includes(row.set);
    }

    RunOutcome writeAll()
    {
        // The first group that does not complete ends the run, and the rows of later groups stay
        // NotWritten.
        for (const auto& [group, indices] : groups_) {
            const RestoreModule& module = plan_.modules()[static_cast<std::size_t>(group.first)];
            // module.type is the file module's type, which any track target shares, because
            // possibleTargets offers only modules of the same type.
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
            // rows() makes track rows only for keys KvSettingByKey knows, and the dereferences
            // below rely on that.
            const auto setting = KvSettingByKey(rows_[i].key);
            std::vector<CheckedWrite> writes{writeOf(i, [this, module, setting, permanent](std::uint8_t value) {
                return WriteKvSetting(link_, module, *setting, permanent, value);
            })};
            const auto readBack = [&](std::vector<CheckedWrite>& written) {
                const KvRead read = ReadKvSettingAskingAgain(link_, module, *setting, permanent);
                if (read.outcome == KvReadOutcome::LinkFailed)
                    return RunOutcome::LinkFailed;
                // There is only one write. A module that stays silent on the read-back gives "no
                // answer", which verify then counts as a Mismatch.
                written.front().back = read.outcome == KvReadOutcome::Answered
                                           ? ReadValue::of(read.value)
                                           : ReadValue::lacking(QStringLiteral("no answer"));
                return RunOutcome::Complete;
            };
            const RunOutcome outcome = WriteAndReadBack(link_, progress_, writes, readBack);
            // The row is settled before the outcome is checked, so the row that stopped the run
            // still gets its result.
            settle(i, writes.front(), outcome, TrackModuleName(module, type));
            if (outcome != RunOutcome::Complete)
                return outcome;
        }
        return RunOutcome::Complete;
    }

    // The values of one set are written first, then the whole set is read back once.
    RunOutcome writePower(int address, SettingsSet set, const std::vector<std::size_t>& indices)
    {
        const QString moduleName = PowerModuleName(address);
        std::vector<CheckedWrite> writes;
        for (std::size_t i : indices) {
            const RestoreRow& row = rows_[i];
            // row and moduleName are captured by reference, and the lambda runs only inside
            // WriteAndReadBack below, while both still exist. Progress names each value before it
            // is sent but does not advance until verify.
            writes.push_back(writeOf(i, [this, &row, &moduleName, address, set](std::uint8_t value) {
                progress_.step(QCoreApplication::translate("velmar::RestoreRun", "%1: writing %2 (%3)")
                                   .arg(moduleName, row.setting, SetName(set)),
                               done_, total_);
                return WritePowerValue(link_, address, row.power, row.device, set, value);
            }));
        }
        const auto readBack = [&](std::vector<CheckedWrite>& written) {
            progress_.step(QCoreApplication::translate("velmar::RestoreRun", "%1: reading back (%2)")
                               .arg(moduleName, SetName(set)),
                           done_, total_);
            // A fresh set: the read marks every value "no answer" before filling it, and only the
            // written values are taken from it.
            PowerSettings back;
            // A read-back that was cancelled or lost its line returns that outcome, and settle
            // then decides each write by its tries.
            if (const RunOutcome outcome = ReadPowerSettingsAskingAgain(link_, address, set, back, progress_);
                outcome != RunOutcome::Complete)
                return outcome;
            for (std::size_t w = 0; w < written.size(); ++w) {
                const RestoreRow& row = rows_[indices[w]];
                // writes were pushed in the order of indices, so written[w] belongs to the row
                // indices[w].
                written[w].back = back.at(row.power, row.device);
            }
            return RunOutcome::Complete;
        };
        const RunOutcome outcome = WriteAndReadBack(link_, progress_, writes, readBack);
        // Each write of the set is settled, even after a run that stopped.
        for (std::size_t w = 0; w < writes.size(); ++w)
            settle(indices[w], writes[w], outcome, moduleName);
        return outcome;
    }

    // The write of the file's value of row `i`, sent by `send`.
    CheckedWrite writeOf(std::size_t i, std::function<bool(std::uint8_t)> send) const
    {
        // Every grouped row has a file value, since the constructor groups only those rows.
        const int value = *rows_[i].file.value;
        return {[send = std::move(send), value] { return send(static_cast<std::uint8_t>(value)); }, value};
    }

    // A value read back is verified or not; when the run stopped before its read-back,
    // it is written (as far as anyone knows) or not written at all.
    void settle(std::size_t i, const CheckedWrite& write, RunOutcome outcome, const QString& moduleName)
    {
        // The read-back is compared when the run went through, or when the CheckedWrite itself is
        // verified; otherwise a write tried at least once is Written and one never tried is
        // NotWritten.
        if (outcome == RunOutcome::Complete || write.verified())
            verify(i, write.back, moduleName);
        else
            result_.results[i] = write.tries > 0 ? RowResult::Written : RowResult::NotWritten;
    }

    // After a run that went through: short of what was asked where a value did not verify
    // or a module of the file had nowhere to go, and refused where the file held values
    // that could not be offered.
    RunOutcome howItEnded() const
    {
        // One mismatch or one module without a target makes the run Incomplete, even when the file
        // also refused values; Refused applies only when everything verified and nothing was
        // skipped.
        if (!result_.everythingVerified() || skippedModules() > 0)
            return RunOutcome::Incomplete;
        return plan_.file().refused.isEmpty() ? RunOutcome::Complete : RunOutcome::Refused;
    }

    int skippedModules() const
    {
        const auto& modules = plan_.modules();
        // Every module without a target counts, chosen or not.
        return static_cast<int>(
            std::count_if(modules.begin(), modules.end(), [](const RestoreModule& m) { return !m.target; }));
    }

    // The summary's first sentence, which says how the run ended as its outcome does: a
    // reader of the text alone must not take a restore that fell short for a complete one.
    QString firstSentence(int mismatched) const
    {
        switch (result_.outcome) {
        case RunOutcome::LinkFailed:
            return QCoreApplication::translate("velmar::RestoreRun", "Restore stopped: the line was lost.");
        case RunOutcome::Cancelled: return QCoreApplication::translate("velmar::RestoreRun", "Restore cancelled.");
        case RunOutcome::Complete: return QCoreApplication::translate("velmar::RestoreRun", "Restore complete.");
        // Incomplete, Refused and any other outcome go on to list what fell short, e.g. "Restore
        // finished: 2 values did not read back as written; 1 module of the file was skipped."
        default: break;
        }
        const auto counted = [](int n, const char* one, const char* many) {
            // The singular wording is used only for exactly one; each count is added only when
            // above zero.
            return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
        };
        QStringList shortOf;
        if (mismatched > 0)
            shortOf << counted(mismatched, "value did", "values did") +
                           QCoreApplication::translate("velmar::RestoreRun", " not read back as written");
        if (const int skipped = skippedModules(); skipped > 0)
            shortOf << counted(skipped, "module of the file was", "modules of the file were") +
                           QCoreApplication::translate("velmar::RestoreRun", " skipped");
        if (const auto refused = static_cast<int>(plan_.file().refused.size()); refused > 0)
            shortOf << counted(refused, "value of the file was", "values of the file were") +
                           QCoreApplication::translate("velmar::RestoreRun", " refused and left alone");
        return QCoreApplication::translate("velmar::RestoreRun", "Restore finished: %1.")
            .arg(shortOf.join(QStringLiteral("; ")));
    }

    void verify(std::size_t i, const ReadValue& back, const QString& moduleName)
    {
        const RestoreRow& row = rows_[i];
        // A read-back with no value never equals the file's value, which is always present here,
        // so it counts as a Mismatch.
        const bool same = back.value == row.file.value;
        result_.results[i] = same ? RowResult::Verified : RowResult::Mismatch;
        if (!same)
            mismatches_ << QCoreApplication::translate("velmar::RestoreRun", "%1 %2 (%3): wrote %4, read back %5")
                               .arg(moduleName, row.setting, SetName(row.set), valueText(row.file), valueText(back));
        // done_ advances only here, so progress counts the rows whose read-back has been compared.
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
            // A row left alone counts as "no value in the file" only when it was chosen; the rest
            // of LeftAlone is reported as not chosen.
            if (result_.results[i] == RowResult::LeftAlone && chosen(rows_[i]) && !rows_[i].file.value)
                ++withoutValue;
        }
        const int mismatched = count(RowResult::Mismatch);
        QString text = firstSentence(mismatched);
        text += QCoreApplication::translate(
                    "velmar::RestoreRun",
                    "\n%1 values written and verified, %2 did not match, %3 written but not verified, "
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
            text += QCoreApplication::translate("velmar::RestoreRun", "\nDoes not match: ") + mismatch;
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
    // A run that was cancelled, lost its line or found the port closed is never fully verified,
    // whatever its rows say; AlreadyHeld and LeftAlone rows do not count against it.
    const bool wentThrough =
        outcome == RunOutcome::Complete || outcome == RunOutcome::Incomplete || outcome == RunOutcome::Refused;
    return wentThrough && std::none_of(results.begin(), results.end(), [](RowResult r) {
               return r == RowResult::Mismatch || r == RowResult::Written || r == RowResult::NotWritten;
           });
}

RestoreResult RunRestore(Link& link, const RestorePlan& plan, const std::vector<RestoreRow>& rows, SetsToWrite sets,
                         Progress& progress)
{
    // With the port closed, nothing is sent and every row is reported as LeftAlone.
    if (!RequireOpenPort(link)) {
        RestoreResult result;
        result.outcome = RunOutcome::PortClosed;
        result.results.assign(rows.size(), RowResult::LeftAlone);
        result.text = QCoreApplication::translate("velmar::RestoreRun", "No port is open. Nothing was written.");
        return result;
    }
    return Restorer(link, plan, rows, sets, progress).run();
}

} // namespace velmar
