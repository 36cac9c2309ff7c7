#include "cli/report_command.h"

#include "cli/command_line_job.h"
#include "cli/console_feedback.h"
#include "cli/status_command.h"
#include "core/module_argument.h"
#include "core/system_session.h"
#include "link/protocol.h"
#include "modules/power/fz_config_report.h"

#include <QCoreApplication>

namespace velmar {

namespace {

QString foundPowerModules(const ModuleRegistry& registry)
{
    QStringList names;
    for (const ModuleRef module : registry.presentPowerModules())
        names << ModuleArgumentName(module, false);
    return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
}

} // namespace

std::optional<int> ParseReportModule(const QString& text, QString& error)
{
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

    QString text;
    FzConfigReport report(session.link(), static_cast<std::uint8_t>(address), permanent,
                          [&text](const QString& piece) { text += piece; });
    ConsoleProgress progress;
    const QString what = QCoreApplication::translate("velmar::ReportCommand", "FzAq %1: device rows").arg(address);
    report.setRowProgress([&](int rows) { progress.step(what, rows, kPowerDevices); });
    const FzConfigReader::Outcome outcome = report.run();
    PrintToStdout(text);
    if (outcome == FzConfigReader::Outcome::LinkFailed) {
        PrintToStderr(QCoreApplication::translate(
            "velmar::ReportCommand", "The line was lost: an exchange got no answer; the report stops there."));
        return kExitNotDone;
    }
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
