/*
 * Implements --get and --set against the system, along with the argument parsing and checks that
 * the file commands share. The module is parsed first, then a setting key whose form depends on
 * the module family, then a value given as a number or a name. A run then does the status query
 * and checks that the module is present and its kind offers the setting. Only after that does it
 * read or write, inside one link sequence. A set is read back and compared, and the exit status
 * tells whether the value was verified.
 */
#include "cli/setting_command.h"

#include "backup/checked_writes.h"
#include "backup/power_settings_collector.h"
#include "backup/reads_asked_again.h"
#include "cli/command_line_job.h"
#include "cli/console_feedback.h"
#include "cli/status_command.h"
#include "core/system_session.h"
#include "link/link.h"
#include "link/module_command.h"
#include "link/module_kinds.h"
#include "modules/track/kv_panel.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace velmar {

namespace {

bool usable(const KvSettingUse& use, bool forSet)
{
    // The page's use table decides: a set needs the setting to be settable, a get needs it to be
    // readable.
    return forSet ? use.settable : use.readable;
}

// The keys of the settings the page reads (or sets) for a module of that kind and part.
QString keysFor(int type, int part, bool forSet)
{
    QStringList keys;
    for (const KvSettingVariant& setting : KvSettingVariants()) {
        if (usable(KvSettingUseFor(type, part, setting), forSet))
            keys << setting.key();
    }
    // "none" keeps the message readable when the kind offers nothing for that use.
    return keys.isEmpty() ? QStringLiteral("none") : keys.join(QStringLiteral(", "));
}

QString allTrackKeys()
{
    // Every track key, whatever the kind; used when the key matches no track setting at all.
    QStringList keys;
    for (const KvSettingVariant& setting : KvSettingVariants())
        keys << setting.key();
    return keys.join(QStringLiteral(", "));
}

QString moduleLabel(ModuleRef module)
{
    return module.name(false);
}

// A track setting the module's kind lacks: what the page offers instead.
QString lacking(const SettingArgument& setting, const QString& kind, int type, bool forSet)
{
    // Example: a Get of a key the kind cannot read names the module and its kind, says "has no Get
    // for" the key, and then "reads:" followed by the keys it can read.
    return QCoreApplication::translate("velmar::SettingCommand", "%1 (%2) has no %3 for %4 on the page; it %5: %6")
        .arg(moduleLabel(setting.module), kind, forSet ? QStringLiteral("Set") : QStringLiteral("Get"), setting.key(),
             forSet ? QStringLiteral("sets") : QStringLiteral("reads"), keysFor(type, setting.module.part, forSet));
}

// The modules the status query registered, named as the command line takes them.
QString foundModules(const ModuleRegistry& registry)
{
    // The registry decides which track modules are two-part, which sets how each is named in the
    // list.
    return ModuleArgumentList(
        registry.presentTrackModules(), [&registry](ModuleRef module) { return registry.hasTwoParts(module); },
        registry.presentPowerModules());
}

// After the status query: the module is there and its kind has the setting. Says why
// not otherwise.
bool moduleHasIt(const ModuleRegistry& registry, const SettingArgument& setting, bool forSet)
{
    const ModuleRef module = setting.module;
    // A module the query did not find has no kind, which ModuleHasSetting turns into the "found no
    // module" message.
    const std::optional<int> kind = registry.isPresent(module) ? std::optional(registry.kindOf(module)) : std::nullopt;
    return ModuleHasSetting(
        setting, kind, forSet,
        QCoreApplication::translate("velmar::SettingCommand", "the status query found no module %1; found: %2")
            .arg(ModuleArgumentName(module, module.isSecondaryPart()), foundModules(registry)));
}

SettingsSet setOf(bool permanent)
{
    return permanent ? SettingsSet::Permanent : SettingsSet::Active;
}

// The outcome tells whether the link held. The value may still be missing, with a reason, while
// the outcome is Complete.
struct Reading {
    RunOutcome outcome = RunOutcome::Complete;
    ReadValue value;
};

// The value as the page's Get reads it: the track setting's Get, or the FzAq module's
// configuration read ("Get Configuration") of the whole set; a read changes nothing,
// so one whose exchange failed is asked again, as the backup does.
Reading readValue(Link& link, const SettingArgument& setting, bool permanent)
{
    if (setting.track) {
        const KvRead read = ReadKvSettingAskingAgain(link, setting.module, *setting.track, permanent);
        switch (read.outcome) {
        case KvReadOutcome::Answered: return {RunOutcome::Complete, ReadValue::of(read.value)};
        // A read that got no answer keeps the run going: the value is marked missing with that
        // reason. Only LinkFailed reports the line as lost.
        case KvReadOutcome::NoAnswer:
            return {RunOutcome::Complete,
                    ReadValue::lacking(QCoreApplication::translate("velmar::SettingCommand", "no answer within 2 s"))};
        case KvReadOutcome::LinkFailed: break;
        }
        return {RunOutcome::LinkFailed, {}};
    }
    // An FzAq value is not read alone: the whole set is read, and the one setting for its device
    // is picked out. The progress of that read goes to standard error.
    ConsoleProgress progress;
    PowerSettings settings;
    const RunOutcome outcome =
        ReadPowerSettingsAskingAgain(link, setting.module.address, setOf(permanent), settings, progress);
    return {outcome, settings.at(setting.power, setting.device)};
}

bool writeValue(Link& link, const SettingArgument& setting, int value, bool permanent)
{
    // The value goes out as a single byte, for a track setting and a power setting alike.
    const auto byte = static_cast<std::uint8_t>(value);
    if (setting.track)
        return WriteKvSetting(link, setting.module, *setting.track, permanent, byte);
    return WritePowerValue(link, setting.module.address, setting.power, setting.device, setOf(permanent), byte);
}

// An FzAq setting as the command line names it: its key, and ".N" for device N of a
// per-device setting ("defaultTiming", "timing.5").
std::optional<std::pair<FzSetting, int>> ParsePowerSettingKey(const QString& text)
{
    // Static, so the pattern is compiled once. It takes letters, a dot and one or two digits:
    // "timing.5" matches, "timing.100" does not.
    static const QRegularExpression deviceValue(QStringLiteral("^([A-Za-z]+)\\.(\\d{1,2})$"));
    const auto match = deviceValue.match(text);
    for (const FzSettingRow& row : FzSettingTable()) {
        const QLatin1String key(row.key);
        // A plain key must match exactly and gets device 0. A per-device key needs the ".N" form
        // with N below kPowerDevices, so "timing.64" finds nothing, and a key in the wrong form
        // finds no row.
        if (!row.perDevice && text == key)
            return std::pair(row.setting, 0);
        if (row.perDevice && match.hasMatch() && match.captured(1) == key && match.captured(2).toInt() < kPowerDevices)
            return std::pair(row.setting, match.captured(2).toInt());
    }
    return std::nullopt;
}

QString lineLost()
{
    return QCoreApplication::translate("velmar::SettingCommand", "The line was lost: an exchange got no answer.");
}

} // namespace

bool ModuleHasSetting(const SettingArgument& setting, std::optional<int> kind, bool forSet, const QString& notThere)
{
    // No kind: the caller's notThere text is printed, which says what was found instead.
    if (!kind) {
        PrintToStderr(notThere);
        return false;
    }
    // An FzAq module is always accepted because its key was checked when parsed. For a track
    // module the first test is false, so only then is *setting.track read and checked against the
    // use table for this kind and part.
    if (setting.module.isPower() || usable(KvSettingUseFor(*kind, setting.module.part, *setting.track), forSet))
        return true;
    PrintToStderr(lacking(setting, TrackKindName(*kind), *kind, forSet));
    return false;
}

QString ModuleArgumentList(std::vector<ModuleRef> tracks, const std::function<bool(ModuleRef)>& twoParts,
                           const std::vector<ModuleRef>& powers)
{
    // In the order of the list: each KvAx's secondary part right after its primary part.
    std::sort(tracks.begin(), tracks.end());
    QStringList names;
    for (const ModuleRef module : tracks)
        names << ModuleArgumentName(module, twoParts(module));
    for (const ModuleRef module : powers)
        names << ModuleArgumentName(module, false);
    // "none" when both lists are empty.
    return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
}

QString SettingPlaceText(const SettingArgument& setting, bool permanent)
{
    // Shared with the file commands, so notes and errors name a place alike: module label, caption
    // and set.
    return QStringLiteral("%1: %2 (%3)").arg(moduleLabel(setting.module), setting.caption(), SetName(setOf(permanent)));
}

void PrintSettingValue(const SettingArgument& setting, const QString& moduleName, int value, bool permanent, bool json)
{
    // JSON is one compact object on one line, so a script still reads one answer per line.
    if (json) {
        const QJsonObject read{{QStringLiteral("module"), moduleName},
                               {QStringLiteral("setting"), setting.key()},
                               {QStringLiteral("set"), SetName(setOf(permanent))},
                               {QStringLiteral("value"), value},
                               {QStringLiteral("caption"), setting.caption()}};
        PrintToStdout(QString::fromUtf8(QJsonDocument(read).toJson(QJsonDocument::Compact)) + QLatin1Char('\n'));
    } else {
        PrintToStdout(QStringLiteral("%1 %2\n").arg(setting.key()).arg(value));
    }
    // The readable note goes to standard error whatever the format, and --quiet leaves it out.
    PrintNote(QStringLiteral("%1 = %2").arg(SettingPlaceText(setting, permanent), setting.valueText(value)));
}

// On failure `error` is set, by ParseModuleArgument for a bad module and here for a bad setting.
std::optional<SettingArgument> ParseSettingArgument(const QString& moduleText, const QString& settingText, bool forSet,
                                                    QString& error)
{
    const auto module = ParseModuleArgument(moduleText, error);
    if (!module)
        return std::nullopt;
    SettingArgument setting;
    setting.module = *module;
    // Power modules take FzAq keys only; track keys are tried for every other family.
    if (module->family == kPowerModules) {
        if (const auto power = ParsePowerSettingKey(settingText)) {
            setting.power = power->first;
            setting.device = power->second;
            return setting;
        }
        error = QCoreApplication::translate(
                    "velmar::SettingCommand",
                    "%1 has no setting \"%2\"; an FzAq module has defaultTiming, timing.N and power.N "
                    "(device N 0..63)")
                    .arg(moduleText, settingText);
        return std::nullopt;
    }
    setting.track = KvSettingByKey(settingText);
    if (!setting.track) {
        error = QCoreApplication::translate("velmar::SettingCommand",
                                            "%1 has no setting \"%2\"; a track module's settings are %3")
                    .arg(moduleText, settingText, allTrackKeys());
        return std::nullopt;
    }
    // A secondary part is always a KvAx's: what it lacks is known before the query.
    if (module->isSecondaryPart() && !usable(KvSettingUseFor(kKvAx, 1, *setting.track), forSet)) {
        error = lacking(setting, TrackKindName(kKvAx), kKvAx, forSet);
        return std::nullopt;
    }
    return setting;
}

std::optional<int> ParseSettingValue(const SettingArgument& setting, const QString& text, QString& error)
{
    // A number is tried first and then a value name; either way the value must pass accepts. A
    // value of the right form but out of range gets the same error as an unknown name.
    std::optional<int> value = ParseDecimal(text);
    if (!value)
        value = setting.valueNamed(text);
    if (value && setting.accepts(*value))
        return value;
    error = QCoreApplication::translate("velmar::SettingCommand",
                                        "%1 %2: \"%3\" is not a value the page can set; it takes %4")
                .arg(moduleLabel(setting.module), setting.key(), text, setting.acceptedText());
    return std::nullopt;
}

int RunGetCommand(SystemSession& session, const SettingArgument& setting, bool permanent, bool json)
{
    // A failed status query gives kExitNotDone. A module that is absent or lacks the setting gives
    // kExitRefused. A lost line or a missing value gives kExitNotDone.
    if (!QueryStatusOnConsole(session))
        return kExitNotDone;
    if (!moduleHasIt(session.registry(), setting, false))
        return kExitRefused;
    // Held until the function returns, around every exchange of the read.
    auto sequence = session.link().beginSequence();
    const Reading read = readValue(session.link(), setting, permanent);
    if (read.outcome != RunOutcome::Complete) {
        PrintToStderr(lineLost());
        return kExitNotDone;
    }
    if (!read.value.value) {
        PrintToStderr(
            QStringLiteral("%1: %2: %3").arg(moduleLabel(setting.module), setting.caption(), read.value.missing));
        return kExitNotDone;
    }
    PrintSettingValue(setting, ModuleArgumentName(setting.module, session.registry().hasTwoParts(setting.module)),
                      *read.value.value, permanent, json);
    return kExitDone;
}

int RunSetCommand(SystemSession& session, const SettingArgument& setting, int value, bool permanent)
{
    if (!QueryStatusOnConsole(session))
        return kExitNotDone;
    if (!moduleHasIt(session.registry(), setting, true))
        return kExitRefused;
    Link& link = session.link();
    auto sequence = link.beginSequence();
    const QString what = SettingPlaceText(setting, permanent);
    // A track setting that the page can set but not read on this kind: the write goes out
    // unchecked. Even when it succeeds the status is kExitNotDone, since the value cannot be
    // verified.
    if (setting.track &&
        !KvSettingUseFor(session.registry().kindOf(setting.module), setting.module.part, *setting.track).readable) {
        if (!writeValue(link, setting, value, permanent)) {
            PrintToStderr(lineLost() +
                          QCoreApplication::translate("velmar::SettingCommand", " Nothing is known to be written."));
            return kExitNotDone;
        }
        PrintToStderr(QStringLiteral("%1: wrote %2; the page has no Get for it on this kind of module, so it is "
                                     "not verified.")
                          .arg(what)
                          .arg(value));
        return kExitNotDone;
    }
    // A single checked write: the lambda sends the value, and the value stored beside it is what
    // the read-back is compared with.
    std::vector<CheckedWrite> writes{{[&] { return writeValue(link, setting, value, permanent); }, value}};
    // The read-back fills the write's back value, and its outcome tells WriteAndReadBack whether
    // the link held.
    const auto readBack = [&](std::vector<CheckedWrite>& written) {
        const Reading read = readValue(link, setting, permanent);
        written.front().back = read.value;
        return read.outcome;
    };
    ConsoleProgress progress;
    const CheckedWrite& write = writes.front();
    if (WriteAndReadBack(link, progress, writes, readBack) != RunOutcome::Complete) {
        // The write's heard flag decides between saying the value was written but not verified and
        // saying nothing is known to be written; both end in kExitNotDone.
        if (write.heard)
            PrintToStderr(QCoreApplication::translate("velmar::SettingCommand", "%1: wrote %2; %3 It is not verified.")
                              .arg(what)
                              .arg(value)
                              .arg(lineLost()));
        else
            PrintToStderr(lineLost() +
                          QCoreApplication::translate("velmar::SettingCommand", " Nothing is known to be written."));
        return kExitNotDone;
    }
    // What was read back goes to standard output even when it differs, so a script sees what the
    // module holds.
    if (write.back.value)
        PrintToStdout(QStringLiteral("%1 %2\n").arg(setting.key()).arg(*write.back.value));
    if (write.verified()) {
        PrintNote(QCoreApplication::translate("velmar::SettingCommand", "%1: wrote %2, read back %2: verified.")
                      .arg(what, setting.valueText(value)));
        return kExitDone;
    }
    // A differing or missing read-back: the message gives the value read, or the reason it is
    // missing, and the run ends in kExitNotDone.
    PrintToStderr(QCoreApplication::translate("velmar::SettingCommand", "%1: wrote %2, read back %3: not verified.")
                      .arg(what, setting.valueText(value),
                           write.back.value ? setting.valueText(*write.back.value) : write.back.missing));
    return kExitNotDone;
}

} // namespace velmar
