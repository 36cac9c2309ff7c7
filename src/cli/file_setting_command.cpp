/*
 * Reads or changes one setting in a layout file rather than in the system. It reuses the system
 * commands' checks and printing, so both give the same messages and exit statuses. Get opens the
 * file, checks that it holds the module and that the module's kind has the setting, then prints
 * the value. Set first takes a file lock and opens the file only once the lock is held. It leaves
 * the file untouched when the value is already there and refuses when the file changed on disk
 * after it was read. Only then does it set the value and save the whole file.
 */
#include "cli/file_setting_command.h"

#include "backup/layout_document.h"
#include "basics/file_change_lock.h"
#include "basics/quoted_text.h"
#include "cli/command_line_job.h"
#include "cli/console_feedback.h"
#include "core/module_argument.h"
#include "link/protocol.h"

#include <QCoreApplication>

namespace velmar {

namespace {

// Another run of the tool holds the file this long at most.
constexpr std::chrono::seconds kWaitForAnotherRun{10};

// Prints the reason a file could not be opened, so callers only need to return kExitRefused on an
// empty result.
std::optional<LayoutDocument> openFile(const QString& file)
{
    QString error;
    auto document = LayoutDocument::Open(file, error);
    if (!document)
        PrintToStderr(error);
    return document;
}

// A track module counts as two-part when its primary part's kind in the backup is KvAx; this
// decides how the module is named in lists and output.
bool twoPartsIn(const SystemBackup& backup, ModuleRef module)
{
    return module.isTrack() && KindInBackup(backup, module.primaryPart()) == kKvAx;
}

// The file holds the module and its kind has the setting; says why not otherwise, as
// the action against the system does.
bool fileHasIt(const LayoutDocument& document, const SettingArgument& setting, bool forSet)
{
    const SystemBackup& backup = document.backup();
    std::vector<ModuleRef> tracks;
    for (const TrackModuleBackup& module : backup.trackModules)
        tracks.push_back(module.ref());
    std::vector<ModuleRef> powers;
    for (const PowerModuleBackup& module : backup.powerModules)
        powers.push_back(module.ref());
    const ModuleRef module = setting.module;
    // The modules the file holds go into the refusal message, so a mistyped module shows what
    // could be chosen instead. ModuleHasSetting prints that message when the file gives no kind
    // for the module.
    const QString list = ModuleArgumentList(
        tracks, [&backup](ModuleRef m) { return twoPartsIn(backup, m); }, powers);
    return ModuleHasSetting(
        setting, KindInBackup(backup, module), forSet,
        QCoreApplication::translate("velmar::FileSettingCommand", "%1 holds no module %2; it holds: %3")
            .arg(document.path(), ModuleArgumentName(module, module.isSecondaryPart()), list));
}

ValuePlace placeOf(const SettingArgument& setting, bool permanent)
{
    // --permanent picks the permanent set, otherwise the active one.
    return {setting.module, setting, permanent ? SettingsSet::Permanent : SettingsSet::Active};
}

} // namespace

int RunFileGetCommand(const QString& file, const SettingArgument& setting, bool permanent, bool json)
{
    const auto document = openFile(file);
    if (!document)
        return kExitRefused;
    if (!fileHasIt(*document, setting, false))
        return kExitRefused;
    const ReadValue value = document->value(placeOf(setting, permanent));
    // The file was accepted but lacks this value: the file's stated reason is printed and the
    // answer is kExitNotDone rather than kExitRefused.
    if (!value.value) {
        // The reason is the file's text.
        PrintToStderr(QCoreApplication::translate("velmar::FileSettingCommand", "%1: %2: missing: %3")
                          .arg(file, SettingPlaceText(setting, permanent), QuotedText(value.missing)));
        return kExitNotDone;
    }
    PrintSettingValue(setting, ModuleArgumentName(setting.module, twoPartsIn(document->backup(), setting.module)),
                      *value.value, permanent, json);
    return kExitDone;
}

int RunFileSetCommand(const QString& file, const SettingArgument& setting, int value, bool permanent)
{
    // Held from the read to the write: another run waits its turn and then reads what
    // this one wrote.
    FileChangeLock lock(file);
    // If the lock fails and is not held by another run, the cause may be a file that cannot be
    // opened. openFile then prints that reason in place of the lock's error, and the exit status
    // is kExitRefused as without a lock.
    if (QString error; !lock.acquire(kWaitForAnotherRun, error)) {
        // A file that cannot be read is told as such, as without the lock.
        if (!lock.heldByAnother() && !openFile(file))
            return kExitRefused;
        PrintToStderr(
            QCoreApplication::translate("velmar::FileSettingCommand", "%1: not changed: %2.").arg(file, error));
        return kExitNotWritten;
    }
    // Opened only after the lock is taken, so the value compared below is the one a previous run
    // left.
    auto document = openFile(file);
    if (!document)
        return kExitRefused;
    if (!fileHasIt(*document, setting, true))
        return kExitRefused;
    const ValuePlace place = placeOf(setting, permanent);
    const ReadValue before = document->value(place);
    const QString what = SettingPlaceText(setting, permanent);
    // The value is already there: the key and value are printed as a successful set prints them,
    // and the file is not rewritten at all.
    if (before == ReadValue::of(value)) {
        PrintToStdout(QStringLiteral("%1 %2\n").arg(setting.key()).arg(value));
        PrintNote(QCoreApplication::translate("velmar::FileSettingCommand",
                                              "%1: %2 holds %3 already; the file is left as it was.")
                      .arg(file, what, setting.valueText(value)));
        return kExitDone;
    }
    // A program that takes no lock may still have written it since it was read.
    if (const QString change = document->changedOnDisk(); !change.isEmpty()) {
        PrintToStderr(QCoreApplication::translate("velmar::FileSettingCommand",
                                                  "%1: not changed: %2. Nothing was written; run it again.")
                          .arg(file, change));
        return kExitNotWritten;
    }
    QString error;
    // A failed setValue leaves error empty, so a generic message names the file, the place and the
    // value. A failed save carries its own reason, and the note adds that the file is as it was.
    if (!document->setValue(place, ReadValue::of(value)) || !document->saveAs(file, error)) {
        PrintToStderr(error.isEmpty()
                          ? QCoreApplication::translate("velmar::FileSettingCommand", "%1: %2: %3 could not be set")
                                .arg(file, what)
                                .arg(value)
                          : error +
                                QCoreApplication::translate("velmar::FileSettingCommand", " The file is as it was."));
        return kExitNotWritten;
    }
    // Standard output gets the key and the new value in the same form as Get's plain output, so a
    // script reads both alike.
    PrintToStdout(QStringLiteral("%1 %2\n").arg(setting.key()).arg(value));
    // The note gives the old value, or, when the file had none, the file's reason quoted after
    // "missing:".
    PrintNote(QCoreApplication::translate("velmar::FileSettingCommand", "%1: %2 = %3 (was %4)")
                  .arg(file, what, setting.valueText(value),
                       before.value ? setting.valueText(*before.value)
                                    : QCoreApplication::translate("velmar::FileSettingCommand", "missing: %1")
                                          .arg(QuotedText(before.missing))));
    return kExitDone;
}

} // namespace velmar
