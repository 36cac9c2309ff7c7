#include "backup/system_backup.h"

#include "backup/setting_names.h"

#include <QStringList>

namespace velmar {

namespace {

void tally(BackupTally& tally, const ReadValue& value, const QString& where)
{
    if (value.value)
        ++tally.read;
    else
        tally.missing << where + QStringLiteral(": ") + value.missing;
}

} // namespace

BackupTally TallyOf(const SystemBackup& backup)
{
    BackupTally result;
    for (const QString& module : backup.unidentified)
        result.missing << module + QStringLiteral(": not identified by the status query; none of its settings were read");
    for (const TrackModuleBackup& module : backup.trackModules) {
        for (const TrackSettingBackup& setting : module.settings) {
            for (SettingsSet set : kBothSets)
                tally(result, setting.values[set],
                      QStringLiteral("%1 %2 (%3)").arg(TrackModuleName(module.index()), setting.key, SetName(set)));
        }
    }
    for (const PowerModuleBackup& module : backup.powerModules) {
        for (SettingsSet set : kBothSets) {
            const PowerSettings& settings = module[set];
            const QString where = QStringLiteral("%1 (%2) ").arg(PowerModuleName(module.address), SetName(set));
            tally(result, settings.defaultTiming, where + QStringLiteral("default timing"));
            for (int device = 0; device < kPowerDevices; ++device) {
                tally(result, settings.timing[device], where + QStringLiteral("device %1 timing").arg(device));
                tally(result, settings.power[device], where + QStringLiteral("device %1 power").arg(device));
            }
        }
    }
    return result;
}

QString TrackModuleName(int index)
{
    return index < kTrackAddresses ? QStringLiteral("Track %1").arg(index)
                                   : QStringLiteral("Track %1.1").arg(index - kTrackAddresses);
}

QString PowerModuleName(int address)
{
    return QStringLiteral("FzAq %1").arg(address);
}

QString SetName(SettingsSet set)
{
    return set == SettingsSet::Active ? QStringLiteral("active") : QStringLiteral("permanent");
}

} // namespace velmar
