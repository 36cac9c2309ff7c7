/*
 * Pairs the modules of a backup file with those the system holds now and builds the table of
 * values a restore would write. The constructor makes one RestoreModule per file module: the track
 * modules first, sorted by address and part, then the power modules in file order. A module gets
 * its own address as target only when a module is there now, and for a track module only when it
 * is of the same kind. setTarget and setChosen adjust entries afterwards and never leave one
 * chosen without a target. rows() walks the entries in their order and, for each value the page
 * could write, pairs the file's value with the target's current one, once per set.
 */
#include "backup/restore_plan.h"

#include "basics/quoted_text.h"
#include "link/module_kinds.h"
#include "modules/track/kv_setting_table.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace velmar {

namespace {

// The "now" value of every row whose module has no target, or whose target the current read does
// not hold.
const ReadValue kNotThere = ReadValue::lacking(QStringLiteral("no module"));

// A null module gives kNotThere, a key the module's read lacks gives "not read", and otherwise the
// value of the requested set; each is a reference into static or plan-owned data, so it stays
// valid after return.
const ReadValue& trackValueNow(const TrackModuleBackup* module, const QString& key, SettingsSet set)
{
    if (!module)
        return kNotThere;
    const auto found = std::find_if(module->settings.begin(), module->settings.end(),
                                    [&key](const TrackSettingBackup& s) { return s.key == key; });
    // Static, so that the reference returned for a missing key does not outlive its object.
    static const ReadValue notRead = ReadValue::lacking(QStringLiteral("not read"));
    return found == module->settings.end() ? notRead : found->values[set];
}

} // namespace

RestorePlan::RestorePlan(SystemBackup file, SystemBackup now) : file_(std::move(file)), now_(std::move(now))
{
    // fileIndex is recorded before the sort below, so each entry can still find its file module
    // once the order changes.
    for (std::size_t i = 0; i < file_.trackModules.size(); ++i) {
        const TrackModuleBackup& module = file_.trackModules[i];
        RestoreModule entry;
        entry.fileIndex = static_cast<int>(i);
        entry.fileModule = module.ref();
        entry.type = module.type;
        entry.name = TrackModuleName(module.ref(), module.type);
        const TrackModuleBackup* present = nowTrack(entry.fileModule);
        if (!present) {
            entry.presence = QCoreApplication::translate("velmar::RestorePlan", "not present");
        } else if (present->type != module.type) {
            entry.presence =
                QCoreApplication::translate("velmar::RestorePlan", "present as %1").arg(TrackKindName(present->type));
        } else {
            entry.presence = QCoreApplication::translate("velmar::RestorePlan", "present");
            entry.target = entry.fileModule;
        }
        // A track module that has a target but no settings in the file starts unchosen.
        entry.chosen = entry.target.has_value() && !module.settings.empty();
        modules_.push_back(entry);
    }
    // As the module lists show them: a KvAx module's secondary part beside its primary
    // part, whatever order the file holds them in.
    std::stable_sort(modules_.begin(), modules_.end(), [](const RestoreModule& a, const RestoreModule& b) {
        // Keys are (address, part): a file holding 3.2 before 3.1 lists 3.1 first. Only the track
        // entries exist when this runs, so the power entries appended below stay after them, and
        // entries with equal keys keep the file's order.
        return std::pair(a.fileModule.address, a.fileModule.part) < std::pair(b.fileModule.address, b.fileModule.part);
    });
    for (std::size_t i = 0; i < file_.powerModules.size(); ++i) {
        const int address = file_.powerModules[i].address;
        RestoreModule entry;
        entry.fileIndex = static_cast<int>(i);
        entry.fileModule = ModuleRef::power(address);
        entry.name = PowerModuleName(address);
        entry.presence = nowPower(address) ? QCoreApplication::translate("velmar::RestorePlan", "present")
                                           : QCoreApplication::translate("velmar::RestorePlan", "not present");
        if (nowPower(address))
            entry.target = entry.fileModule;
        // A present power module is chosen whenever it has a target; unlike a track module, it
        // needs no check for settings in the file.
        entry.chosen = entry.target.has_value();
        modules_.push_back(entry);
    }
}

QString RestorePlan::otherSystem() const
{
    QStringList differences;
    // A licence counts as different only when both sides have one; a licence missing on either
    // side adds nothing.
    if (file_.licence && now_.licence && *file_.licence != *now_.licence)
        differences << QCoreApplication::translate("velmar::RestorePlan", "licence %1 in the file, %2 now")
                           .arg(*file_.licence)
                           .arg(*now_.licence);
    // The interface model is always compared, so an empty model on one side against a set one on
    // the other is reported.
    if (file_.interfaceModel != now_.interfaceModel)
        differences << QCoreApplication::translate("velmar::RestorePlan", "interface model %1 in the file, %2 now")
                           .arg(QuotedText(file_.interfaceModel), QuotedText(now_.interfaceModel));
    if (differences.isEmpty())
        return {};
    // With both differences, the sentence reads "This file comes from another system (licence A in
    // the file, B now; interface model … in the file, … now)."
    return QCoreApplication::translate("velmar::RestorePlan", "This file comes from another system (%1).")
        .arg(differences.join(QStringLiteral("; ")));
}

// The first current module with this address and part, or nullptr; the pointer refers into now_
// and lives as long as the plan.
const TrackModuleBackup* RestorePlan::nowTrack(ModuleRef module) const
{
    const auto found = std::find_if(now_.trackModules.begin(), now_.trackModules.end(),
                                    [module](const TrackModuleBackup& m) { return m.ref() == module; });
    return found == now_.trackModules.end() ? nullptr : &*found;
}

const PowerModuleBackup* RestorePlan::nowPower(int address) const
{
    const auto found = std::find_if(now_.powerModules.begin(), now_.powerModules.end(),
                                    [address](const PowerModuleBackup& m) { return m.address == address; });
    return found == now_.powerModules.end() ? nullptr : &*found;
}

// `module` indexes modules_ in its sorted order; at() throws on an index out of range. A track
// target may be any current module of the same type, the file's own address included; a power
// target may be any current power module.
std::vector<ModuleRef> RestorePlan::possibleTargets(int module) const
{
    const RestoreModule& entry = modules_.at(static_cast<std::size_t>(module));
    std::vector<ModuleRef> targets;
    if (entry.fileModule.isTrack()) {
        for (const TrackModuleBackup& present : now_.trackModules) {
            if (present.type == entry.type)
                targets.push_back(present.ref());
        }
    } else {
        for (const PowerModuleBackup& present : now_.powerModules)
            targets.push_back(ModuleRef::power(present.address));
    }
    return targets;
}

void RestorePlan::setTarget(int module, std::optional<ModuleRef> target)
{
    RestoreModule& entry = modules_.at(static_cast<std::size_t>(module));
    // A target outside possibleTargets is ignored and leaves the entry as it was; a target that is
    // accepted also chooses the module.
    if (target) {
        const auto allowed = possibleTargets(module);
        if (std::find(allowed.begin(), allowed.end(), *target) == allowed.end())
            return;
    }
    // Clearing the target (nullopt) skips the module and unchooses it.
    entry.target = target;
    entry.chosen = target.has_value();
}

void RestorePlan::setChosen(int module, bool chosen)
{
    RestoreModule& entry = modules_.at(static_cast<std::size_t>(module));
    // Asking to choose a module without a target leaves it unchosen.
    entry.chosen = chosen && entry.target.has_value();
}

std::vector<RestoreRow> RestorePlan::rows() const
{
    std::vector<RestoreRow> rows;
    for (std::size_t m = 0; m < modules_.size(); ++m) {
        const RestoreModule& entry = modules_[m];
        const int moduleIndex = static_cast<int>(m);
        if (entry.fileModule.isTrack()) {
            // fileIndex, not m, finds the file module, because the sort reordered modules_.
            const TrackModuleBackup& module = file_.trackModules[static_cast<std::size_t>(entry.fileIndex)];
            const TrackModuleBackup* now = entry.target ? nowTrack(*entry.target) : nullptr;
            // The target's part, or the file's own part while there is none, decides which
            // settings the page can set: a KvAx module's secondary part, for one, differs from its
            // primary.
            const int part = entry.target.value_or(entry.fileModule).part;
            for (const TrackSettingBackup& setting : module.settings) {
                // A value the page only reads (a KvAx module's master/slave mode) is never written.
                const auto variant = KvSettingByKey(setting.key);
                // A key the setting table does not know is also left out of the table.
                if (!variant || !KvSettingUseFor(module.type, part, *variant).settable)
                    continue;
                // A track setting gives two neighbouring rows, one for each set in kBothSets.
                for (SettingsSet set : kBothSets)
                    rows.push_back({.moduleInPlan = moduleIndex,
                                    .set = set,
                                    .kind = RestoreRow::Kind::TrackSetting,
                                    .key = setting.key,
                                    .power = FzSetting::DefaultTiming,
                                    .device = 0,
                                    .setting = variant->caption(),
                                    .file = setting.values[set],
                                    .now = trackValueNow(now, setting.key, set)});
            }
            continue;
        }
        const PowerModuleBackup& module = file_.powerModules[static_cast<std::size_t>(entry.fileIndex)];
        // With no target, or a target address the current read lacks, every row of this module
        // shows kNotThere as its value now.
        const PowerModuleBackup* now = entry.target ? nowPower(entry.target->address) : nullptr;
        // The set is the outer loop here, so all values of the first set come before any of the
        // second, unlike the track rows above.
        for (SettingsSet set : kBothSets) {
            ForEachFzValue([&](const FzSettingRow& row, int device) {
                // Values the FzAq page only reads get no row.
                if (!row.settable)
                    return;
                rows.push_back({.moduleInPlan = moduleIndex,
                                .set = set,
                                .kind = RestoreRow::Kind::PowerSetting,
                                .key = {},
                                .power = row.setting,
                                .device = device,
                                .setting = row.captionFor(device),
                                .file = module[set].at(row.setting, device),
                                .now = now ? (*now)[set].at(row.setting, device) : kNotThere});
            });
        }
    }
    return rows;
}

} // namespace velmar
