/*
 * Loads a backup file into a document that keeps two readings of it: the file's own JSON, and what
 * the backup loader makes of that JSON, each both as it is now and as it was last saved. A change
 * is written into the JSON entry of one module, and the whole JSON is then run through the loader
 * again, so the values shown are the ones a restore of the saved file would see. If the loader
 * refuses the result, the change is undone. Saving splices only the changed values into the saved
 * bytes, falling back to the JSON written whole, and makes what was written the new saved state.
 */
#include "backup/layout_document.h"

#include "backup/backup_file.h"
#include "backup/json_splice.h"
#include "basics/file_access.h"
#include "basics/quoted_text.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace velmar {

namespace {

// Also written into the file as a missing value's reason: a file's text, not translated.
const QString kNotInFile = QStringLiteral("not in the file");
// Key under which a track module's entry holds its settings object, one member per setting key.
const QString kSettings = QStringLiteral("settings");

// Returns the position of the first module whose ref matches, or -1 when the list has none.
template <typename Module>
int indexOf(const std::vector<Module>& modules, ModuleRef module)
{
    const auto found =
        std::find_if(modules.begin(), modules.end(), [module](const Module& m) { return m.ref() == module; });
    return found == modules.end() ? -1 : static_cast<int>(found - modules.begin());
}

// The JSON of one module's entry, handed to `change` and put back.
void changeModule(QJsonObject& root, const QString& list, int index, const std::function<void(QJsonObject&)>& change)
{
    // The array and the entry are copies of what root holds, so each is changed and then inserted
    // back; without the two writes back, root would keep the old entry.
    QJsonArray modules = root.value(list).toArray();
    QJsonObject module = modules[index].toObject();
    change(module);
    modules[index] = module;
    root.insert(list, modules);
}

// Puts a value into a module's JSON: `value`, or with none the file's own JSON of the
// place as it was saved.
void putTrackValue(QJsonObject& module, const ValuePlace& place, const std::optional<QJsonValue>& value,
                   const QJsonObject& savedModule)
{
    // Each setting key holds a pair object with one member per set, named by SetName.
    QJsonObject settings = module.value(kSettings).toObject();
    const QString key = place.setting.key();
    const QString set = SetName(place.set);
    QJsonObject pair = settings.value(key).toObject();
    // A key the module lacks gets both sets filled as missing first, so the set not being written
    // still reads as "not in the file" rather than being absent from the pair.
    if (!settings.contains(key)) {
        for (SettingsSet other : kBothSets)
            pair.insert(SetName(other), ReadValueToJson(ReadValue::lacking(kNotInFile)));
    }
    const QJsonObject savedSettings = savedModule.value(kSettings).toObject();
    // Undefined when the saved file held nothing for this key and set.
    const QJsonValue saved = savedSettings.value(key).toObject().value(set);
    if (value)
        pair.insert(set, *value);
    else
        pair.insert(set, saved.isUndefined() ? ReadValueToJson(ReadValue::lacking(kNotInFile)) : saved);
    // A setting filled in and taken back again leaves the file as it was.
    const QJsonObject notInFile{{SetName(SettingsSet::Active), ReadValueToJson(ReadValue::lacking(kNotInFile))},
                                {SetName(SettingsSet::Permanent), ReadValueToJson(ReadValue::lacking(kNotInFile))}};
    // Example: a setting absent from the saved file is set to 5 and then taken back. The pair ends
    // as both sets "not in the file", equals notInFile, and the key is removed, so the JSON
    // matches the saved root again.
    if (!savedSettings.contains(key) && pair == notInFile)
        settings.remove(key);
    else
        settings.insert(key, pair);
    module.insert(kSettings, settings);
}

// A power module's entry holds one object per set, keyed by the set's name, with each row's value
// under the row's key; a per-device row holds an array indexed by device. With no value, the saved
// JSON of that name or that device's element is copied back.
void putPowerValue(QJsonObject& module, const ValuePlace& place, const std::optional<QJsonValue>& value,
                   const QJsonObject& savedModule)
{
    const QString set = SetName(place.set);
    QJsonObject settings = module.value(set).toObject();
    const QJsonObject savedSettings = savedModule.value(set).toObject();
    const FzSettingRow& row = FzSettingRowOf(place.setting.power);
    const QString name = QString::fromLatin1(row.key);
    if (!row.perDevice) {
        settings.insert(name, value ? *value : savedSettings.value(name));
    } else {
        QJsonArray devices = settings.value(name).toArray();
        devices[place.setting.device] = value ? *value : savedSettings.value(name).toArray().at(place.setting.device);
        settings.insert(name, devices);
    }
    module.insert(set, settings);
}

} // namespace

// Power values are read from the set's table at the power setting and device. Track values come
// from the first held setting whose key matches. A missing module or key reads as missing with
// kNotInFile.
ReadValue ValueInBackup(const SystemBackup& backup, ModuleRef module, const LayoutSetting& setting, SettingsSet set)
{
    if (module.isPower()) {
        const int index = indexOf(backup.powerModules, module);
        if (index < 0)
            return ReadValue::lacking(kNotInFile);
        return backup.powerModules[static_cast<std::size_t>(index)][set].at(setting.power, setting.device);
    }
    const int index = indexOf(backup.trackModules, module);
    if (index < 0)
        return ReadValue::lacking(kNotInFile);
    for (const TrackSettingBackup& held : backup.trackModules[static_cast<std::size_t>(index)].settings) {
        if (held.key == setting.key())
            return held.values[set];
    }
    return ReadValue::lacking(kNotInFile);
}

// A power module has no kind of its own, so one the backup holds reads as kKvUnknown.
std::optional<int> KindInBackup(const SystemBackup& backup, ModuleRef module)
{
    if (module.isPower())
        return indexOf(backup.powerModules, module) < 0 ? std::nullopt : std::optional<int>(kKvUnknown);
    const int index = indexOf(backup.trackModules, module);
    if (index < 0)
        return std::nullopt;
    return backup.trackModules[static_cast<std::size_t>(index)].type;
}

std::vector<LayoutSetting> LayoutSettingsOf(const SystemBackup& backup, ModuleRef module)
{
    const auto kind = KindInBackup(backup, module);
    if (!kind)
        return {};
    return module.isPower() ? PowerLayoutSettings() : TrackLayoutSettings(*kind, module.part);
}

// A read failure is reworded to name the file; a loader error is passed on as ParseBackup wrote
// it. The saved copies start equal to the current ones, so a freshly opened document is not
// modified.
std::optional<LayoutDocument> LayoutDocument::Open(const QString& path, QString& error)
{
    const auto bytes = ReadInputFile(path, error);
    if (!bytes) {
        error = QCoreApplication::translate("velmar::LayoutDocument", "%1: cannot be read: %2")
                    .arg(QuotedText(path), error);
        return std::nullopt;
    }
    LayoutDocument document;
    document.path_ = path;
    document.savedBytes_ = *bytes;
    auto backup = ParseBackup(*bytes, QuotedText(path), error);
    if (!backup)
        return std::nullopt;
    document.backup_ = *backup;
    document.saved_ = std::move(*backup);
    // A separate parse of the raw JSON, which keeps fields the loader does not take into the
    // backup.
    document.root_ = QJsonDocument::fromJson(*bytes).object();
    document.savedRoot_ = document.root_;
    return document;
}

ReadValue LayoutDocument::value(const ValuePlace& place) const
{
    return ValueInBackup(backup_, place.module, place.setting, place.set);
}

ReadValue LayoutDocument::savedValue(const ValuePlace& place) const
{
    return ValueInBackup(saved_, place.module, place.setting, place.set);
}

bool LayoutDocument::setValue(const ValuePlace& place, const ReadValue& value)
{
    // A value equal to the saved one is put back as the file's own JSON instead of being encoded
    // again. Only values that are not taken back are checked with accepts; a missing value skips
    // that check.
    const bool takenBack = value == savedValue(place);
    if (!takenBack && value.value && !place.setting.accepts(*value.value))
        return false;
    const bool power = place.module.isPower();
    // The index found in the loaded backup is used as the entry's position in the file's JSON
    // list, so the two lists are taken to share one order.
    const int index = power ? indexOf(backup_.powerModules, place.module) : indexOf(backup_.trackModules, place.module);
    if (index < 0)
        return false;
    const QString list = QLatin1String(power ? kPowerModulesKey : kTrackModulesKey);
    // Taken back, the value is the file's own JSON again, also where the loader did not
    // take it as it stood (a number out of range it refused).
    const std::optional<QJsonValue> json = takenBack ? std::nullopt : std::optional(ReadValueToJson(value));
    const QJsonObject savedModule = savedRoot_.value(list).toArray().at(index).toObject();
    // Kept so that a change the loader refuses can be undone. backup_ is untouched in that case,
    // because reload only assigns it on success.
    const QJsonObject before = root_;
    changeModule(root_, list, index, [&](QJsonObject& module) {
        if (power)
            putPowerValue(module, place, json, savedModule);
        else
            putTrackValue(module, place, json, savedModule);
    });
    if (QString error; !reload(error)) {
        root_ = before;
        return false;
    }
    return true;
}

bool LayoutDocument::reload(QString& error)
{
    // The current JSON is serialised and loaded again, so backup_ always reflects root_.
    auto backup = ParseBackup(QJsonDocument(root_).toJson(), QuotedText(path_), error);
    if (!backup)
        return false;
    backup_ = std::move(*backup);
    return true;
}

QString LayoutDocument::changedOnDisk() const
{
    QString error;
    const auto bytes = ReadInputFile(path_, error);
    if (!bytes)
        return QCoreApplication::translate("velmar::LayoutDocument", "it cannot be read now: %1").arg(error);
    // The comparison is by bytes, so even a change in whitespace made by another program counts.
    if (*bytes != savedBytes_)
        return QCoreApplication::translate("velmar::LayoutDocument", "another program changed it since it was opened");
    return {};
}

bool LayoutDocument::saveAs(const QString& path, QString& error)
{
    // The file's own bytes with only the changed values written anew; should the text
    // ever not take them so, the values written whole are still the right ones.
    const QByteArray json =
        SpliceJson(savedBytes_, savedRoot_, root_).value_or(QJsonDocument(root_).toJson(QJsonDocument::Indented));
    // On failure nothing in the document changes, so the old path and saved state still hold.
    if (!SaveBackupJson(json, path, error))
        return false;
    path_ = path;
    // The written bytes become the reference for changedOnDisk and for the next splice. saved_
    // takes backup_, so changed() is false everywhere afterwards.
    savedBytes_ = json;
    savedRoot_ = root_;
    saved_ = backup_;
    return true;
}

} // namespace velmar
