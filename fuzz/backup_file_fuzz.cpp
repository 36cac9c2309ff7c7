// Backup files get copied between machines and edited by hand. Whatever the bytes,
// reading one either gives a backup that says the same when written out and read
// again, with every module where a module can be and every value a data value, or
// one line that names the file and gives nothing.

#include "fuzz_check.h"

#include "backup/backup_file.h"

#include <QByteArray>

#include <set>
#include <utility>

using velmar::fuzz::require;
using namespace velmar;

namespace {

const QString kFileName = QStringLiteral("copied.json");

bool valueFits(const ReadValue& value)
{
    return !value.value || (*value.value >= 0 && *value.value <= 127);
}

bool settingsFit(const PowerSettings& settings)
{
    bool fit = true;
    ForEachFzValue(
        [&](const FzSettingRow& row, int device) { fit = fit && valueFits(settings.at(row.setting, device)); });
    return fit;
}

void requireSound(const SystemBackup& backup)
{
    std::set<ModuleRef> trackModules;
    for (const TrackModuleBackup& module : backup.trackModules) {
        require(module.address >= 0 && module.address < kTrackAddresses, "track module address out of range");
        require(module.part == 0 || module.part == 1, "track module part out of range");
        require(trackModules.insert(module.ref()).second, "a track module twice");
        for (const TrackSettingBackup& setting : module.settings)
            require(valueFits(setting.values.active) && valueFits(setting.values.permanent),
                    "track setting outside 0..127");
    }
    std::set<int> powerAddresses;
    for (const PowerModuleBackup& module : backup.powerModules) {
        require(module.address >= 0 && module.address < kPowerAddresses, "power module address out of range");
        require(powerAddresses.insert(module.address).second, "a power module twice");
        require(settingsFit(module.active) && settingsFit(module.permanent), "power setting outside 0..127");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const std::optional<SystemBackup> backup = ParseBackup(bytes, kFileName, error);
    if (!backup) {
        require(error.startsWith(kFileName + QStringLiteral(": ")), "error does not name the file");
        require(!error.contains(QLatin1Char('\n')), "error of more than one line");
        return 0;
    }
    require(error.isEmpty(), "a backup and an error");
    requireSound(*backup);

    // What the tool read, it writes again as it read it.
    const QByteArray written = BackupToJson(*backup);
    QString again;
    const std::optional<SystemBackup> reread = ParseBackup(written, kFileName, again);
    require(reread.has_value(), "a backup read from a file cannot be read back once written");
    require(BackupToJson(*reread) == written, "a backup changes when written and read again");
    return 0;
}
