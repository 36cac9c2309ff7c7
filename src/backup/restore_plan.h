#pragma once

#include "backup/system_backup.h"
#include "link/module_ref.h"

#include <optional>
#include <vector>

namespace velmar {

// One module of the file and where on the system it would be restored.
struct RestoreModule {
    int fileIndex = 0;               // into the file's trackModules or powerModules
    ModuleRef fileModule;            // the module the file holds: a track or an accessory power module
    int type = kKvUnknown;           // track modules only
    QString name;                    // "Track 3.1 (KvAx)", "FzAq 4"
    QString presence;                // what the system holds at the file's address now
    std::optional<ModuleRef> target; // nothing: skipped
    bool chosen = true;
};

// One value of the table: where it goes, what the file holds, what the module holds now.
struct RestoreRow {
    enum class Kind { TrackSetting, PowerSetting };
    int moduleInPlan = 0; // into RestorePlan::modules()
    SettingsSet set = SettingsSet::Active;
    Kind kind = Kind::TrackSetting;
    QString key;                                // a track setting's key
    FzSetting power = FzSetting::DefaultTiming; // a power setting's row
    int device = 0;
    QString setting; // as the page captions it
    ReadValue file;
    ReadValue now;

    // Only a value the file holds can differ: a missing one is left alone.
    bool differs() const { return file.value && file.value != now.value; }
};

// Pairs the modules of a backup file with the modules the system holds now: a module
// goes to its own address when a module of the same kind is there, and is skipped
// otherwise unless a target is picked by hand.
class RestorePlan {
public:
    RestorePlan(SystemBackup file, SystemBackup now);

    const SystemBackup& file() const { return file_; }
    // Empty, or a sentence saying that the file comes from another system: its licence
    // or interface model differ from what the status query found now.
    QString otherSystem() const;
    const std::vector<RestoreModule>& modules() const { return modules_; }

    // The modules module `module` may be written to: those of the same kind now.
    std::vector<ModuleRef> possibleTargets(int module) const;
    void setTarget(int module, std::optional<ModuleRef> target);
    void setChosen(int module, bool chosen);

    // The table for the targets as they stand: every value of the file that the page
    // could write to the module; a skipped module's rows show no value now.
    std::vector<RestoreRow> rows() const;

    const TrackModuleBackup* nowTrack(ModuleRef module) const;
    const PowerModuleBackup* nowPower(int address) const;

private:
    SystemBackup file_;
    SystemBackup now_;
    std::vector<RestoreModule> modules_;
};

} // namespace velmar
