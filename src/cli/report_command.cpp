/*
 * Runs the FzAq configuration report from the command line. It parses the address, runs the status
 * query and refuses when no power module was found there. The whole settings set is then read,
 * with damaged replies asked again. The values read feed the same report writer the page uses,
 * whose pieces are gathered into one string and printed at once. The exit status then tells
 * whether the line was lost or rows are missing, after whatever did come has already gone to
 * standard output.
 */
#include "cli/report_command.h"

#include "backup/reads_asked_again.h"
#include "cli/command_line_job.h"
#include "cli/console_feedback.h"
#include "cli/status_command.h"
#include "core/module_argument.h"
#include "core/system_session.h"
#include "link/link.h"
#include "link/open_port_check.h"
#include "link/protocol.h"
#include "modules/power/fz_config_report.h"

#include <QCoreApplication>

namespace velmar {

namespace {

// Names the power modules the query found, for the refusal message, or "none" when there are none.
QString foundPowerModules(const ModuleRegistry& registry)
{
    QStringList names;
    for (const ModuleRef module : registry.presentPowerModules())
        names << ModuleArgumentName(module, false);
    return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
}

std::optional<std::uint8_t> byteOf(const ReadValue& value)
{
    // A setting that did not come stays empty rather than turning into zero.
    return value.value ? std::optional(static_cast<std::uint8_t>(*value.value)) : std::nullopt;
}

// The devices whose row the report can write: every per-device setting came.
int rowsHeld(const PowerSettings& settings)
{
    // A device counts only when every per-device row holds a value for it; settings that are not
    // per device are not checked here. With all 64 devices read but timing.5 missing, the count is
    // 63.
    int rows = 0;
    for (int device = 0; device < kPowerDevices; ++device) {
        bool whole = true;
        for (const FzSettingRow& row : FzSettingTable())
            whole = whole && (!row.perDevice || settings.at(row.setting, device).value);
        rows += whole ? 1 : 0;
    }
    return rows;
}

} // namespace

std::optional<int> ParseReportModule(const QString& text, QString& error)
{
    // A bare number is taken only if it is a valid power address. Otherwise the module syntax is
    // tried, and only a module of the power family is accepted, so a track module gets the FzAq
    // error too.
    if (const auto address = ParseDecimal(text); address && *address >= 0 && *address < kPowerAddresses)
        return address;
    if (const auto module = ParseModuleArgument(text, error); module && module->family == kPowerModules)
        return module->address;
    error =
        QCoreApplication::translate("velmar::ReportCommand", "--report %1: expected an FzAq module 0..7 (or fz0..fz7)")
            .arg(text);
    return std::nullopt;
}

int RunReportCommand(SystemSession& session, const QString& module, bool permanent)
{
    QString error;
    // The error text is not used here; text that does not parse falls back to address 0.
    const int address = ParseReportModule(module, error).value_or(0);
    if (!QueryStatusOnConsole(session))
        return kExitNotDone;
    if (!session.registry().isPresent(ModuleRef::power(address))) {
        PrintToStderr(
            QCoreApplication::translate("velmar::ReportCommand",
                                        "--report %1: the status query found no FzAq module at address %2; found: %3")
                .arg(module)
                .arg(address)
                .arg(foundPowerModules(session.registry())));
        return kExitRefused;
    }

    // Read as a backup reads it, a read whose reply was damaged asked again; a script
    // cannot press the button again.
    PowerSettings settings;
    ConsoleProgress progress;
    const QString what = QCoreApplication::translate("velmar::ReportCommand", "FzAq %1: device rows").arg(address);
    // Called as reads arrive: progress is the number of complete device rows, counted afresh from
    // the settings each time.
    const auto rowCame = [&] { progress.step(what, rowsHeld(settings), kPowerDevices); };
    const SettingsSet set = permanent ? SettingsSet::Permanent : SettingsSet::Active;
    RunOutcome outcome = RunOutcome::PortClosed;
    // With the port closed nothing is read and the outcome stays PortClosed. The report is then
    // written from empty settings and followed by the lost-line error.
    if (RequireOpenPort(session.link())) {
        auto sequence = session.link().beginSequence();
        outcome = ReadPowerSettingsAskingAgain(session.link(), address, set, settings, progress, rowCame);
    }

    QString text;
    FzConfigReport report(session.link(), static_cast<std::uint8_t>(address), permanent,
                          [&text](const QString& piece) { text += piece; });
    report.writeFrom(
        [&settings](const FzSettingRow& row, int device) { return byteOf(settings.at(row.setting, device)); });
    // Printed before any error check, so the rows that did come reach standard output even when
    // the run then fails.
    PrintToStdout(text);
    if (outcome == RunOutcome::LinkFailed || outcome == RunOutcome::PortClosed) {
        PrintToStderr(QCoreApplication::translate(
            "velmar::ReportCommand", "The line was lost: an exchange got no answer; the report stops there."));
        return kExitNotDone;
    }
    // Incomplete means either some device rows or the module-wide default timing did not come; the
    // message states both.
    if (!report.complete()) {
        PrintToStderr(
            QCoreApplication::translate("velmar::ReportCommand",
                                        "The report is incomplete: %1 of %2 device rows came, the default timing %3.")
                .arg(report.rows())
                .arg(kPowerDevices)
                .arg(report.moduleValuesCame() ? QStringLiteral("came") : QStringLiteral("did not")));
        return kExitNotDone;
    }
    return kExitDone;
}

} // namespace velmar
