/*
 * Turns the layout watch's readings and events into the text and the one-line JSON that both the
 * window and the command line print. An event is a variant of a system, module or line change.
 * Both the text path and the JSON path test the first two with get_if and take a line change as
 * the remaining case. Modules are named by WatchedModuleName, and in JSON also by
 * ModuleArgumentName, so a JSON line carries both the command-line name and the name the user
 * sees. Every time stamp goes through WatchTimeText, which writes a numeric offset from UTC.
 */
#include "core/watch_words.h"

#include "backup/system_backup.h"
#include "core/module_argument.h"
#include "link/module_state.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdlib>

namespace velmar {

namespace {

const QString kArrow = QStringLiteral(" → ");

QString lineText(const LineChange& line)
{
    // A line that is not lost has come back. An empty device name means the line stopped answering
    // with its device still present.
    if (!line.lost)
        return QStringLiteral("Line: answers again");
    if (line.device.isEmpty())
        return QStringLiteral("Line: lost, no answer");
    return QStringLiteral("Line: lost, %1 went away").arg(line.device);
}

QJsonObject systemJson(const SystemReading& reading)
{
    // In JSON the hold caused by Stop is a separate boolean instead of the " (Stop ticked)" suffix
    // the text adds.
    return {{QStringLiteral("state"), SystemStateText(reading.state)},
            {QStringLiteral("heldByStop"), reading.heldByStop}};
}

// The module as --status --json names it, and as the user knows it.
QJsonObject moduleJson(ModuleRef module, KvType kind)
{
    // kind == kKvAx asks for the two-part name, so a KvAx's primary part is "3.0" and any other
    // track module at 3 is "3".
    return {{QStringLiteral("module"), ModuleArgumentName(module, kind == kKvAx)},
            {QStringLiteral("name"), WatchedModuleName(module, kind)}};
}

QByteArray oneLine(const QJsonObject& object)
{
    // Compact output contains no line breaks, so one object fits on one line; the caller adds the
    // line end.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

QString SystemReadingText(const SystemReading& reading)
{
    const QString word = SystemStateText(reading.state);
    return reading.heldByStop ? word + QStringLiteral(" (Stop ticked)") : word;
}

QString WatchedModuleName(ModuleRef module, KvType kind)
{
    // Track modules are named with their kind by TrackModuleName; other families by the module's
    // own name.
    return module.isTrack() ? TrackModuleName(module, kind) : module.name(false);
}

QString WatchTimeText(const QDateTime& time)
{
    // Written out also at UTC ("+00:00", where ISO dates in Qt say "Z"), so every line
    // reads alike wherever the machine stands.
    const int offset = time.offsetFromUtc();
    // An offset of 7200 s gives 120 minutes, written "+02:00"; an offset of -12600 s gives 210
    // minutes, written "-03:30"; an offset of 0 gives "+00:00".
    const int minutes = std::abs(offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
           QStringLiteral("%1%2:%3")
               .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString WatchChangeText(const WatchEvent& event)
{
    if (const auto* system = std::get_if<SystemChange>(&event.what))
        return QStringLiteral("System: ") + SystemReadingText(system->from) + kArrow + SystemReadingText(system->to);
    if (const auto* module = std::get_if<ModuleChange>(&event.what))
        return WatchedModuleName(module->module, module->kind) + QStringLiteral(": ") + ModuleStateText(module->from) +
               kArrow + ModuleStateText(module->to);
    // Anything that is neither a system change nor a module change is taken as a line change.
    return lineText(std::get<LineChange>(event.what));
}

QString WatchSnapshotText(const WatchSnapshot& snapshot)
{
    // The system reading comes first, then the modules in the snapshot's order, all joined by ";
    // ".
    QStringList parts{QStringLiteral("System: ") + SystemReadingText(snapshot.system)};
    for (const ModuleReading& module : snapshot.modules)
        parts << WatchedModuleName(module.module, module.kind) + QStringLiteral(": ") + ModuleStateText(module.state);
    return parts.join(QStringLiteral("; "));
}

QByteArray WatchChangeJson(const WatchEvent& event)
{
    // "time" is set first, and every kind of change adds "change" next to it.
    QJsonObject object{{QStringLiteral("time"), WatchTimeText(event.time)}};
    if (const auto* system = std::get_if<SystemChange>(&event.what)) {
        object[QStringLiteral("change")] = QStringLiteral("system");
        object[QStringLiteral("from")] = systemJson(system->from);
        object[QStringLiteral("to")] = systemJson(system->to);
    } else if (const auto* module = std::get_if<ModuleChange>(&event.what)) {
        object[QStringLiteral("change")] = QStringLiteral("module");
        const QJsonObject named = moduleJson(module->module, module->kind);
        // The module and name fields are copied into the top level instead of nested, so a module
        // line has module, name, from and to side by side.
        for (auto it = named.begin(); it != named.end(); ++it)
            object[it.key()] = it.value();
        object[QStringLiteral("from")] = ModuleStateText(module->from);
        object[QStringLiteral("to")] = ModuleStateText(module->to);
    } else {
        const auto& line = std::get<LineChange>(event.what);
        object[QStringLiteral("change")] = line.lost ? QStringLiteral("lineLost") : QStringLiteral("lineBack");
        if (line.lost)
            object[QStringLiteral("device")] = line.device.isEmpty() ? QJsonValue() : QJsonValue(line.device);
    }
    return oneLine(object);
}

QByteArray WatchSnapshotJson(const WatchSnapshot& snapshot)
{
    QJsonArray modules;
    for (const ModuleReading& module : snapshot.modules) {
        QJsonObject object = moduleJson(module.module, module.kind);
        object[QStringLiteral("state")] = ModuleStateText(module.state);
        modules.append(object);
    }
    // "start" marks the snapshot line, so readers can tell it from the change lines that follow;
    // "modules" is an empty array when the snapshot holds none.
    return oneLine({{QStringLiteral("time"), WatchTimeText(snapshot.time)},
                    {QStringLiteral("change"), QStringLiteral("start")},
                    {QStringLiteral("system"), systemJson(snapshot.system)},
                    {QStringLiteral("modules"), modules}});
}

} // namespace velmar
