/*
 * Counts what a system backup holds and lacks, keeps numbers a page would not accept as values
 * that are not written back, and builds the names modules and sets go by in the summary. Track
 * values are walked by setting key, and power values by row and device through ForEachFzValue, in
 * both sets each time. Each value without a number becomes one missing entry with its module,
 * value and reason.
 */
#include "backup/system_backup.h"

#include "link/module_kinds.h"
#include "modules/track/kv_setting_table.h"

#include <QStringList>

namespace velmar {

namespace {

// A value with a number only adds to the count; one without joins the missing list, carrying the
// reason the read left.
void tally(BackupTally& tally, const ReadValue& value, const QString& module, const QString& what)
{
    if (value.value)
        ++tally.read;
    else
        tally.missing.push_back({module, what, value.missing});
}

QString settingCaption(const QString& key)
{
    const auto setting = KvSettingByKey(key);
    // A key that names no known variant is shown as the file writes it.
    return setting ? setting->caption() : key;
}

// `accepted` names the values the page accepts ("0..15"), or is empty when it takes `number`.
void setAside(ReadValue& value, const QString& accepted)
{
    // An empty `accepted` means the number passed, and a value without a number has nothing to set
    // aside; both stay as they are. For example, 20 with "0..15" becomes no value that keeps
    // answered 20 and a reason quoting both.
    if (value.value && !accepted.isEmpty())
        value = ReadValue::unaccepted(*value.value, QStringLiteral("the module answered %1, which the page does not "
                                                                   "accept (%2); kept, never written back")
                                                        .arg(*value.value)
                                                        .arg(accepted));
}

QString outside(const ReadValue& value, int high)
{
    // With high 15, an answer of 16 or -1 gives "0..15" and is set aside, while 7 gives an empty
    // text and is kept.
    return value.value && (*value.value < 0 || *value.value > high) ? QStringLiteral("0..%1").arg(high) : QString();
}

} // namespace

QString MissingValue::text() const
{
    // With no value name, the module runs straight into the reason, as "FzAq 2: reason".
    return QStringLiteral("%1%2: %3").arg(module, value.isEmpty() ? QString() : QLatin1Char(' ') + value, reason);
}

QStringList BackupTally::missingLines() const
{
    QStringList lines;
    for (const MissingValue& value : missing)
        lines << value.text();
    return lines;
}

BackupTally TallyOf(const SystemBackup& backup)
{
    BackupTally result;
    result.unidentified = backup.unidentified;
    // The unidentified modules go in first, one whole-module entry each, which is what lets
    // missingValues subtract their count.
    for (const QString& module : backup.unidentified)
        result.missing.push_back(
            {module, {}, QStringLiteral("not identified by the status query; none of its settings were read")});
    for (const TrackModuleBackup& module : backup.trackModules) {
        const QString name = TrackModuleName(module.ref(), module.type);
        for (const TrackSettingBackup& setting : module.settings) {
            // Each track setting counts twice, its active value and then its permanent one.
            for (SettingsSet set : kBothSets)
                tally(result, setting.values[set], name,
                      QStringLiteral("%1 (%2)").arg(settingCaption(setting.key), SetName(set)));
        }
    }
    for (const PowerModuleBackup& module : backup.powerModules) {
        for (SettingsSet set : kBothSets) {
            const PowerSettings& settings = module[set];
            // A power module's name carries the set, so each of its two sets reads as a module of
            // its own in the summary.
            const QString name = QStringLiteral("%1 (%2)").arg(PowerModuleName(module.address), SetName(set));
            ForEachFzValue([&](const FzSettingRow& row, int device) {
                tally(result, settings.at(row.setting, device), name, row.captionFor(device));
            });
        }
    }
    return result;
}

void SetAsideUnacceptedValues(SystemBackup& backup)
{
    for (TrackModuleBackup& module : backup.trackModules) {
        for (TrackSettingBackup& setting : module.settings) {
            const auto variant = KvSettingByKey(setting.key);
            for (SettingsSet set : kBothSets) {
                ReadValue& value = setting.values[set];
                // A setting with no known variant cannot be checked and is kept unchanged.
                if (variant && value.value && !KvValueAccepted(*variant->row, *value.value))
                    setAside(value, KvAcceptedValuesText(*variant->row));
            }
        }
    }
    for (PowerModuleBackup& module : backup.powerModules) {
        for (SettingsSet set : kBothSets) {
            PowerSettings& settings = module[set];
            ForEachFzValue([&](const FzSettingRow& row, int device) {
                ReadValue& value = settings.at(row.setting, device);
                // The power rows carry only an upper bound: anything from 0 to row.high is
                // accepted.
                setAside(value, outside(value, row.high));
            });
        }
    }
}

int PowerSettings::valuesHeld() const
{
    int count = 0;
    ForEachFzValue([&](const FzSettingRow& row, int device) { count += at(row.setting, device).value ? 1 : 0; });
    return count;
}

QString TrackModuleName(ModuleRef module, int type)
{
    // The page's list shows both parts of a KvAx module as .0 and .1.
    return QStringLiteral("%1 (%2)").arg(module.name(type == kKvAx), TrackKindName(type));
}

QString PowerModuleName(int address)
{
    // A power module has one part, so its name never takes a part suffix.
    return ModuleRef::power(address).name(false);
}

QString SetName(SettingsSet set)
{
    return set == SettingsSet::Active ? QStringLiteral("active") : QStringLiteral("permanent");
}

} // namespace velmar
