#pragma once

#include "backup/layout_setting.h"
#include "backup/system_backup.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace velmar {

// Where one value stands in a layout file.
struct ValuePlace {
    ModuleRef module;
    LayoutSetting setting;
    SettingsSet set = SettingsSet::Active;
};

// A backup file opened as a document, to be changed without the system and saved.
// It is loaded by the same loader as a restore, so a file the restore refuses is
// refused here with the same message. A change goes into the file's own JSON, so
// that everything else in it (fields of a newer tool, values it refused, its format
// version) is saved as it was; what the document shows is that JSON read back by the
// loader, so the editor and a restore of the saved file see the same values.
class LayoutDocument {
public:
    static std::optional<LayoutDocument> Open(const QString& path, QString& error);

    const QString& path() const { return path_; }
    const SystemBackup& backup() const { return backup_; }

    // The value now, and as the file held it when it was opened or last saved; a
    // setting the file does not hold for its module reads as missing.
    ReadValue value(const ValuePlace& place) const;
    ReadValue savedValue(const ValuePlace& place) const;
    bool changed(const ValuePlace& place) const { return value(place) != savedValue(place); }
    // Something differs from the file as it was opened or last saved.
    bool modified() const { return root_ != savedRoot_; }

    // Puts `value` in the place: a number the setting accepts, a missing value (a change
    // taken back), or the value the file held there, as the file held it. False, with
    // nothing changed, for a module the file does not hold or a number the setting
    // does not accept.
    bool setValue(const ValuePlace& place, const ReadValue& value);

    // Why the file on disk is no longer the one that was opened or last saved (another
    // program changed it, removed it...); empty when it is the same.
    QString changedOnDisk() const;
    // Writes the document whole to `path` or not at all ("FILE: cannot be written:
    // REASON"); from then on it is the document's file. Of the file's bytes only those
    // of the values changed are written anew: what this tool does not know keeps its
    // text exactly (numbers beyond a double's precision, -0.0, 7.0), and so do the
    // order of the keys and the indentation.
    bool saveAs(const QString& path, QString& error);

private:
    LayoutDocument() = default;
    bool reload(QString& error);

    QString path_;
    QJsonObject root_;
    QJsonObject savedRoot_;
    QByteArray savedBytes_;
    SystemBackup backup_;
    SystemBackup saved_;
};

// The value of `setting` for `module` in a backup; "not in the file" as missing when
// the backup does not hold it.
ReadValue ValueInBackup(const SystemBackup& backup, ModuleRef module, const LayoutSetting& setting, SettingsSet set);
// The settings a backup holds, or may hold, for one of its modules.
std::vector<LayoutSetting> LayoutSettingsOf(const SystemBackup& backup, ModuleRef module);
// The kind of a track module of the backup (kKvUnknown for an FzAq module); none when
// the backup does not hold the module.
std::optional<int> KindInBackup(const SystemBackup& backup, ModuleRef module);

} // namespace velmar
