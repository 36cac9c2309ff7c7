/*
 * Turns a status listing into aligned text or a JSON document, and runs the status query on the
 * console. QueryStatusOnConsole asks the session with a retrying StatusAsking and console
 * progress, then converts the answer with ListStatus. RunStatusCommand prints that listing through
 * StatusText or StatusJson and takes its exit code from the listing's unanswered modules. Only the
 * classic view adds remaining capacity and DIP switches, in both forms. HooksWithProgress copies
 * the session's status hooks and replaces only their progress.
 */
#include "cli/status_command.h"

#include "cli/command_line_job.h"
#include "cli/console_feedback.h"
#include "core/module_argument.h"
#include "core/system_session.h"
#include "link/ask_again.h"
#include "link/link.h"
#include "link/module_kinds.h"
#include "status/display_steps.h"
#include "status/status_words.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace velmar {

namespace {

QString orUnknown(const QString& text)
{
    // An empty text is written as "Unknown", so that no field of the system line is left blank.
    return text.isEmpty() ? QStringLiteral("Unknown") : text;
}

QString moduleName(const ListedModule& module)
{
    return ModuleArgumentName(module.module, module.twoParts);
}

bool isClassic(const StatusListing& listing)
{
    return listing.view == StatusView::Classic;
}

// What the listing's module kinds, states and versions read as: the status windows'
// words, untranslated.
QString kindWord(const ListedModule& module, StatusView view)
{
    // Only track modules get a kind word from their registry kind and the view; every other family
    // repeats its family name in the Kind column.
    return module.module.family == kTrackModules ? TrackKindWord(module.kind, view).text()
                                                 : FamilyName(module.module.family);
}

QString systemLine(const StatusListing& listing)
{
    // A licence that was not given (an empty optional) is written as "Unknown", like the other
    // missing values.
    QString line = QStringLiteral("System %1, protocol %2, %3 %4, licence %5")
                       .arg(SystemStatusText(listing.system.systemStatus), orUnknown(listing.protocolVersion),
                            listing.interfaceModel, orUnknown(listing.interfaceVersion),
                            listing.licence ? QString::number(*listing.licence) : QStringLiteral("Unknown"));
    if (isClassic(listing)) {
        QStringList dip;
        // One word per DIP switch, in the listing's order; a position whose word is empty reads
        // "Unknown", and the words are joined by single spaces.
        for (const std::optional<bool> position : listing.dipSwitchOn)
            dip << orUnknown(DipSwitchWord(position).text());
        line += QStringLiteral(", remaining capacity %1, DIP switches %2")
                    .arg(listing.remainingCapacity ? QString::number(*listing.remainingCapacity)
                                                   : QStringLiteral("Unknown"),
                         dip.join(QLatin1Char(' ')));
    }
    return line;
}

QJsonValue textOrNull(const QString& text)
{
    // JSON readers get null rather than an empty string for a value that is not there.
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QString familyKey(ModuleFamily family)
{
    switch (family) {
    case kPowerModules: return QStringLiteral("fzaq");
    case kGyModules: return QStringLiteral("gy");
    // Every family not named above, track modules included, is keyed "track".
    default: return QStringLiteral("track");
    }
}

} // namespace

QString StatusText(const StatusListing& listing)
{
    // The header is the first row, so its captions count towards the column widths too.
    std::vector<QStringList> rows{{QStringLiteral("Module"), QStringLiteral("Family"), QStringLiteral("Kind"),
                                   QStringLiteral("State"), QStringLiteral("Version")}};
    for (const ListedModule& module : listing.modules) {
        const QString version = ToldVersion(module.status);
        rows.push_back({moduleName(module), FamilyName(module.module.family), kindWord(module, listing.view),
                        ModuleStateWord(module.status, listing.view).text(),
                        version.isEmpty() ? QStringLiteral("-") : version});
    }
    // Each column is as wide as its longest cell; for example, a column holding "Module" (6) and
    // "15.1" (4) is 6 wide and padded to 8, which leaves at least two spaces before the next
    // column.
    std::vector<qsizetype> widths(rows.front().size(), 0);
    for (const QStringList& row : rows) {
        for (qsizetype column = 0; column < row.size(); ++column)
            widths[static_cast<std::size_t>(column)] =
                std::max(widths[static_cast<std::size_t>(column)], row[column].size());
    }
    QString text = systemLine(listing) + QLatin1Char('\n');
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype column = 0; column < row.size(); ++column)
            line += row[column].leftJustified(widths[static_cast<std::size_t>(column)] + 2);
        // Trimming drops the padding after the last column, so no line ends in spaces.
        text += line.trimmed() + QLatin1Char('\n');
    }
    return text;
}

QByteArray StatusJson(const StatusListing& listing)
{
    QJsonObject system{{QStringLiteral("status"), SystemStatusText(listing.system.systemStatus)},
                       {QStringLiteral("protocolVersion"), textOrNull(listing.protocolVersion)},
                       {QStringLiteral("interfaceModel"), listing.interfaceModel},
                       {QStringLiteral("interfaceVersion"), textOrNull(listing.interfaceVersion)},
                       {QStringLiteral("licence"), listing.licence ? QJsonValue(*listing.licence) : QJsonValue()}};
    // Readers learn from "view" whether these two classic-only fields are present.
    if (isClassic(listing)) {
        system[QStringLiteral("remainingCapacity")] =
            listing.remainingCapacity ? QJsonValue(*listing.remainingCapacity) : QJsonValue();
        QJsonArray dip;
        for (const std::optional<bool> position : listing.dipSwitchOn)
            dip.append(textOrNull(DipSwitchWord(position).text()));
        system[QStringLiteral("dipSwitches")] = dip;
    }
    QJsonArray modules;
    for (const ListedModule& module : listing.modules)
        modules.append(QJsonObject{{QStringLiteral("module"), moduleName(module)},
                                   {QStringLiteral("family"), familyKey(module.module.family)},
                                   {QStringLiteral("address"), module.module.address},
                                   {QStringLiteral("part"), module.module.part},
                                   {QStringLiteral("kind"), kindWord(module, listing.view)},
                                   {QStringLiteral("state"), ModuleStateWord(module.status, listing.view).text()},
                                   {QStringLiteral("version"), textOrNull(ToldVersion(module.status))}});
    // "format" and "formatVersion" let a reader check what it was given before it reads the rest.
    const QJsonObject root{
        {QStringLiteral("format"), QStringLiteral("VelmarConfig status")},
        {QStringLiteral("formatVersion"), kStatusJsonVersion},
        {QStringLiteral("view"), isClassic(listing) ? QStringLiteral("classic") : QStringLiteral("newer")},
        {QStringLiteral("system"), system},
        {QStringLiteral("modules"), modules},
        {QStringLiteral("unanswered"), QJsonArray::fromStringList(listing.unanswered)}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

namespace {

std::function<void(const QString&, int, int)> progressTo(Progress& progress)
{
    // The lambda keeps a reference to `progress`, which must outlive the returned function.
    return [&progress](const QString& what, int done, int total) { progress.step(what, done, total); };
}

} // namespace

StatusHooks HooksWithProgress(const SystemSession& session, Progress& progress)
{
    // Every hook of the session is kept; only progress is redirected to the console.
    StatusHooks hooks = session.statusHooks();
    hooks.progress = progressTo(progress);
    return hooks;
}

std::optional<StatusListing> QueryStatusOnConsole(SystemSession& session)
{
    ConsoleProgress progress;
    // A script cannot press "Status" again: a question without a valid answer is asked again.
    StatusAsking asking{kReadRetries, {}, {}};
    const auto result = session.queryStatus(false, asking, progressTo(progress));
    if (!result) {
        PrintToStderr(QCoreApplication::translate("velmar::StatusCommand",
                                                  "The interface module did not answer the status query."));
        return std::nullopt;
    }
    // The raw answer is turned into the listing that both printers and the exit code use.
    return ListStatus(*result);
}

int RunStatusCommand(SystemSession& session, bool json)
{
    const auto listing = QueryStatusOnConsole(session);
    if (!listing)
        return kExitNotDone;
    if (json)
        PrintToStdout(QString::fromUtf8(StatusJson(*listing)));
    else
        PrintToStdout(StatusText(*listing));
    // The listing is printed in full even when some modules gave no valid answer, but the exit
    // code then still says not done.
    if (listing->unanswered.isEmpty())
        return kExitDone;
    PrintToStderr(QStringLiteral("no valid answer from: %1").arg(listing->unanswered.join(QStringLiteral(", "))));
    return kExitNotDone;
}

} // namespace velmar
