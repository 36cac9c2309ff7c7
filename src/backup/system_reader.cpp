/*
 * Reads the whole system for a backup: it checks the port, surveys the modules, and then reads
 * each present track module and each power module through one ConfigurationReader, all while the
 * link's sequence is held. The result keeps an outcome that the readOn lambda updates after each
 * module. OutcomeText then gives a sentence for each outcome that ended a run early.
 */
#include "backup/system_reader.h"

#include "backup/configuration_reader.h"
#include "backup/system_survey.h"
#include "link/link.h"
#include "link/open_port_check.h"

#include <QCoreApplication>

namespace velmar {

SystemRead ReadWholeSystem(Link& link, ModuleRegistry& registry, const StatusHooks& hooks, Progress& progress)
{
    SystemRead read;
    if (!RequireOpenPort(link)) {
        read.outcome = RunOutcome::PortClosed;
        return read;
    }
    auto sequence = link.beginSequence();
    const auto survey = SurveySystem(link, registry, hooks);
    if (!survey) {
        read.outcome = RunOutcome::NoSystem;
        return read;
    }
    // Unidentified modules count as a finding only if the line still answers; otherwise the survey
    // itself is not to be trusted.
    if (LineLostDuring(link, *survey)) {
        read.outcome = RunOutcome::LinkFailed;
        return read;
    }
    SystemBackup& backup = read.backup;
    // Only the interface description part of the backup is overwritten; its other fields are
    // filled below or by the caller.
    static_cast<InterfaceDescription&>(backup) = DescribeInterface(survey->answers);
    backup.unidentified = survey->unidentified;

    ConfigurationReader reader(link, registry, progress);
    const std::vector<ModuleRef> tracks = registry.presentTrackModules();
    const std::vector<ModuleRef> powers = registry.presentPowerModules();
    // The total is set before any read, so progress counts against every step of both lists.
    reader.setTotal(reader.stepsFor(tracks, powers));
    // Once the line is lost, the modules not yet read are kept with every value missing,
    // so that what was read is not lost with them.
    const auto readOn = [&read](RunOutcome outcome) {
        // Only LinkFailed and Cancelled are recorded, and the outcome never goes back. Only
        // Cancelled stops the loops.
        if (outcome == RunOutcome::LinkFailed || outcome == RunOutcome::Cancelled)
            read.outcome = outcome;
        return read.outcome != RunOutcome::Cancelled;
    };
    for (const ModuleRef found : tracks) {
        TrackModuleBackup module;
        module.address = found.address;
        module.part = found.part;
        module.type = registry.kindOf(found);
        module.version = survey->trackVersion[found.trackIndex()];
        // After a lost line, every remaining module is still pushed, with its values left missing
        // and no exchange tried. On cancel, the module being read is dropped.
        if (read.outcome == RunOutcome::LinkFailed)
            reader.leaveTrackModule(module);
        else if (!readOn(reader.readTrackModule(module)))
            return read;
        backup.trackModules.push_back(module);
    }
    for (const ModuleRef found : powers) {
        PowerModuleBackup module;
        module.address = found.address;
        // Power versions are indexed by bus address, while track versions use the track index.
        module.version = survey->powerVersion[found.address];
        if (read.outcome == RunOutcome::LinkFailed)
            ConfigurationReader::leavePowerModule(module);
        else if (!readOn(reader.readPowerModule(module)))
            return read;
        backup.powerModules.push_back(module);
    }
    return read;
}

QString OutcomeText(RunOutcome outcome)
{
    // The other outcomes end a whole backup or restore rather than a read, so this gives them no
    // sentence.
    switch (outcome) {
    case RunOutcome::PortClosed: return QCoreApplication::translate("velmar::SystemReader", "No port is open.");
    case RunOutcome::NoSystem:
        return QCoreApplication::translate("velmar::SystemReader",
                                           "The interface module did not answer the status query.");
    case RunOutcome::LinkFailed:
        return QCoreApplication::translate("velmar::SystemReader", "The line was lost: an exchange got no answer.");
    case RunOutcome::Cancelled: return QCoreApplication::translate("velmar::SystemReader", "Cancelled.");
    case RunOutcome::Complete:
    case RunOutcome::Incomplete:
    case RunOutcome::Refused:
    case RunOutcome::WriteFailed: break;
    }
    return {};
}

} // namespace velmar
