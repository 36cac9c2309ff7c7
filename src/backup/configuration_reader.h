#pragma once

#include "backup/progress.h"
#include "backup/run_outcome.h"
#include "backup/system_backup.h"
#include "status/module_registry.h"

namespace velmar {

class Link;

// Reads the settings of registered modules, both sets, with the same requests and the
// same recognition of the answers as the track page's Get buttons and the FzAq page's
// "Get Configuration". A value whose answer does not come is kept as missing. A read
// whose exchange fails is asked again (see reads_asked_again.h); one that still fails
// (a module whose answers arrive damaged, or the line) ends the read of that module,
// whose remaining values are kept as missing; a second one right after it, with no
// good exchange between, or a port whose device went away, means the line is lost.
class ConfigurationReader {
public:
    ConfigurationReader(Link& link, const ModuleRegistry& registry, Progress& progress);

    // The progress steps that reading these modules takes.
    int stepsFor(const std::vector<ModuleRef>& trackModules, const std::vector<ModuleRef>& powerModules) const;
    void setTotal(int total) { total_ = total; }

    // `out` carries address, kind and version already; the settings are filled in.
    // Incomplete: the module's exchanges failed, its values are marked missing and the
    // next module may be read; LinkFailed: two modules in a row failed, the line is lost.
    RunOutcome readTrackModule(TrackModuleBackup& out);
    RunOutcome readPowerModule(PowerModuleBackup& out);

    // After the line was lost: every value of the module is missing, none was asked,
    // and the count stays where it is.
    void leaveTrackModule(TrackModuleBackup& out) const;
    static void leavePowerModule(PowerModuleBackup& out);

private:
    // `done` values of `total_` are behind; `what` is being read.
    void stepTo(int done, const QString& what);
    // After a module whose exchanges failed: Incomplete, or LinkFailed when the module
    // before it failed as well. Only when the read goes on are the `givenUp` values of
    // this one behind: a lost line stops the count at the last value asked.
    RunOutcome moduleLeftIncomplete(int givenUp, const QString& what);

    Link& link_;
    const ModuleRegistry& registry_;
    Progress& progress_;
    int done_ = 0;
    int total_ = 0;
    bool lastModuleFailed_ = false;
};

} // namespace velmar
