/*
 * Turns a SystemBackup into indented JSON and reads such a file back, checking every field. A
 * missing value is written as {"missing": reason}, with an optional "answered" beside it, and is
 * read back the same way. ParseBackup checks the JSON, the format name and the format version,
 * then walks the system, the track modules and the power modules through a Reader. A structural
 * fault refuses the whole file and names the path of the first broken field. A single value that
 * is not a whole number or lies outside its range is only noted in `refused` and held as missing.
 * LoadBackup, SaveBackup and SaveBackupJson add the file access, with the path quoted in their
 * messages.
 */
#include "backup/backup_file.h"

#include "basics/file_access.h"
#include "basics/quoted_text.h"
#include "link/fz_setting_table.h"
#include "link/module_kinds.h"
#include "modules/track/kv_setting_table.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <functional>
#include <vector>

namespace velmar {

namespace {

// Written into every file and compared exactly on reading; a file with any other format name is
// refused whole.
const QString kFormatName = QStringLiteral("VelmarConfig backup");
const QString kMissing = QStringLiteral("missing");
const QString kAnswered = QStringLiteral("answered");
// The reason written under "missing" when the interface bits are not known; readInterfaceBits then
// ignores the numbers beside it.
const QString kInterfaceBitsUnknown =
    QStringLiteral("not known: no window showed the boxes of the interface page (a backup from the command line)");

// The largest magnitude a whole number of the file may have before it is taken as an
// int; anything beyond is out of every range the file knows.
constexpr double kLargestNumber = 1e9;

// A per-device setting is a list of one value per device; QJsonObject orders the keys.
QJsonObject powerToJson(const PowerSettings& settings)
{
    // A setting that is not per device is written as one value, taken from device 0. A per-device
    // setting is written as a list of kPowerDevices values.
    QJsonObject object;
    for (const FzSettingRow& row : FzSettingTable()) {
        const QString key = QString::fromLatin1(row.key);
        if (!row.perDevice) {
            object.insert(key, ReadValueToJson(settings.at(row.setting, 0)));
            continue;
        }
        QJsonArray values;
        for (int device = 0; device < kPowerDevices; ++device)
            values.append(ReadValueToJson(settings.at(row.setting, device)));
        object.insert(key, values);
    }
    return object;
}

// Returns an empty text when v is within low..high inclusive, otherwise the fault. For example,
// within(0, 127) given 128 yields "128 is outside 0..127".
std::function<QString(int)> within(int low, int high)
{
    return [low, high](int v) {
        return v < low || v > high
                   ? QCoreApplication::translate("velmar::BackupFile", "%1 is outside %2..%3").arg(v).arg(low).arg(high)
                   : QString();
    };
}

QString cannotBeWritten(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("velmar::BackupFile", "%1: cannot be written: %2").arg(QuotedText(path), reason);
}

// Walks the document, keeping the path of the field at hand for the message of the
// first fault; after a fault every further step fails at once. A single value that is
// no whole number or out of its range breaks nothing around it: it is refused on its
// own and held as missing.
class Reader {
public:
    // fileName starts every message the Reader produces.
    explicit Reader(QString fileName) : fileName_(std::move(fileName)) {}

    // Only the first fault is kept, so the message names the first broken field. It always returns
    // false, so callers can write `return fail(...)`. With the field "system.licence" and the
    // reason "missing", the message reads "<fileName>: system.licence: missing".
    bool fail(const QString& field, const QString& reason)
    {
        if (error_.isEmpty())
            error_ = field.isEmpty() ? QStringLiteral("%1: %2").arg(fileName_, reason)
                                     : QStringLiteral("%1: %2: %3").arg(fileName_, field, reason);
        return false;
    }
    const QString& error() const { return error_; }
    const QStringList& refused() const { return refused_; }

    // Tests presence only, so a member may hold any type, including null; readSystem relies on
    // this for "licence".
    bool member(const QJsonObject& object, const QString& path, const QString& name, QJsonValue& out)
    {
        if (!object.contains(name))
            return fail(join(path, name), QStringLiteral("missing"));
        out = object.value(name);
        return true;
    }

    // The member `name`, when it is there and of the type `isType` tests for.
    bool typed(const QJsonObject& parent, const QString& path, const QString& name, bool (QJsonValue::*isType)() const,
               const char* typeName, QJsonValue& out)
    {
        if (!member(parent, path, name, out))
            return false;
        // Calls the QJsonValue test through a pointer to member; typeName completes the message,
        // as in "not a list".
        if (!(out.*isType)())
            return fail(join(path, name),
                        QCoreApplication::translate("velmar::BackupFile", "not %1").arg(QLatin1String(typeName)));
        return true;
    }

    bool object(const QJsonObject& parent, const QString& path, const QString& name, QJsonObject& out)
    {
        QJsonValue value;
        if (!typed(parent, path, name, &QJsonValue::isObject, "an object", value))
            return false;
        out = value.toObject();
        return true;
    }

    bool array(const QJsonObject& parent, const QString& path, const QString& name, int size, QJsonArray& out)
    {
        QJsonValue value;
        if (!typed(parent, path, name, &QJsonValue::isArray, "a list", value))
            return false;
        out = value.toArray();
        // A negative size accepts any length; readModules passes -1, and the power settings pass
        // kPowerDevices.
        if (size >= 0 && out.size() != size)
            return fail(join(path, name),
                        QCoreApplication::translate("velmar::BackupFile", "holds %1 entries instead of %2")
                            .arg(out.size())
                            .arg(size));
        return true;
    }

    bool text(const QJsonObject& parent, const QString& path, const QString& name, QString& out)
    {
        QJsonValue value;
        if (!typed(parent, path, name, &QJsonValue::isString, "a text", value))
            return false;
        out = value.toString();
        return true;
    }

    // A whole number for which `rangeFault` finds no fault (it names the fault).
    bool integer(const QJsonValue& value, const QString& field, const std::function<QString(int)>& rangeFault, int& out)
    {
        const QString fault = integerFault(value, rangeFault, out);
        // Here a fault in the number fails the whole file, unlike readValue, which refuses only
        // the value.
        return fault.isEmpty() || fail(field, fault);
    }

    bool integer(const QJsonObject& parent, const QString& path, const QString& name, int low, int high, int& out)
    {
        QJsonValue value;
        return member(parent, path, name, value) && integer(value, join(path, name), within(low, high), out);
    }

    // Such a number, or {"missing": reason}.
    bool readValue(const QJsonValue& value, const QString& field, const std::function<QString(int)>& rangeFault,
                   ReadValue& out)
    {
        // The missing form must carry a text "missing"; "answered" is optional but, when present,
        // must be a whole number in 0..127, or the file fails.
        if (value.isObject()) {
            const QJsonObject missing = value.toObject();
            QString reason;
            if (!text(missing, field, kMissing, reason))
                return false;
            out = ReadValue::lacking(reason);
            // What the module answered, beside the reason it was not kept as a value.
            int answered = 0;
            if (missing.contains(kAnswered) &&
                !integer(missing.value(kAnswered), join(field, kAnswered), within(0, 127), answered))
                return false;
            if (missing.contains(kAnswered))
                out.answered = answered;
            return true;
        }
        int number = 0;
        // A bad number is not fatal. It is logged in refused_ with its path and held as lacking
        // "refused: …", so the reading goes on. For example, 300 checked against within(0, 255) is
        // refused with "300 is outside 0..255". A text or a boolean lands here too, as "not a
        // whole number".
        if (const QString fault = integerFault(value, rangeFault, number); !fault.isEmpty()) {
            refused_ << QStringLiteral("%1: %2").arg(field, fault);
            out = ReadValue::lacking(QCoreApplication::translate("velmar::BackupFile", "refused: %1").arg(fault));
            return true;
        }
        out = ReadValue::of(number);
        return true;
    }

    // join("system", "licence") gives "system.licence"; an empty path gives the name alone.
    static QString join(const QString& path, const QString& name)
    {
        return path.isEmpty() ? name : path + QLatin1Char('.') + name;
    }
    // at("powers", 3) gives "powers[3]".
    static QString at(const QString& path, int index) { return QStringLiteral("%1[%2]").arg(path).arg(index); }

private:
    // Empty for a whole number in range, which is then in `out`; else what is wrong.
    // The range is checked on the double: a cast of a number beyond int is undefined.
    static QString integerFault(const QJsonValue& value, const std::function<QString(int)>& rangeFault, int& out)
    {
        const double number = value.toDouble();
        if (!value.isDouble() || !std::isfinite(number) || number != std::trunc(number))
            return QCoreApplication::translate("velmar::BackupFile", "not a whole number");
        if (std::abs(number) > kLargestNumber)
            return QCoreApplication::translate("velmar::BackupFile", "%1 is out of range").arg(number);
        // out is set even when rangeFault then finds a fault.
        out = static_cast<int>(number);
        return rangeFault(out);
    }

    QString fileName_;
    QString error_;
    QStringList refused_;
};

// The lambda captures the row by reference, so the row must outlive the returned function. Rows of
// numbers report their range, while other rows report the list of accepted values.
std::function<QString(int)> acceptedBy(const KvSettingRow& row)
{
    return [&row](int v) {
        if (KvValueAccepted(row, v))
            return QString();
        return (row.number ? QCoreApplication::translate("velmar::BackupFile", "%1 is outside %2")
                           : QCoreApplication::translate("velmar::BackupFile", "%1 is not one of %2"))
            .arg(v)
            .arg(KvAcceptedValuesText(row));
    };
}

// The pair must be an object with one member per set, named by SetName. A missing member fails the
// file, while a bad value is only refused.
bool readSetPair(Reader& reader, const QJsonObject& parent, const QString& path, const QString& name,
                 const std::function<QString(int)>& rangeFault, SetPair& out)
{
    QJsonObject pair;
    if (!reader.object(parent, path, name, pair))
        return false;
    const QString field = Reader::join(path, name);
    for (SettingsSet set : kBothSets) {
        QJsonValue value;
        if (!reader.member(pair, field, SetName(set), value) ||
            !reader.readValue(value, Reader::join(field, SetName(set)), rangeFault, out[set]))
            return false;
    }
    return true;
}

// The address must lie in 0..kTrackAddresses-1 and the part in 0..1. The kind text must match a
// TrackKindByFileName entry, whose registryValue becomes out.type.
bool readTrackModule(Reader& reader, const QJsonObject& object, const QString& path, TrackModuleBackup& out)
{
    QString kind;
    if (!reader.integer(object, path, QStringLiteral("address"), 0, kTrackAddresses - 1, out.address) ||
        !reader.integer(object, path, QStringLiteral("part"), 0, 1, out.part) ||
        !reader.text(object, path, QStringLiteral("kind"), kind) ||
        !reader.text(object, path, QStringLiteral("version"), out.version))
        return false;
    const ModuleKindRow* type = TrackKindByFileName(kind);
    if (!type)
        return reader.fail(
            Reader::join(path, QStringLiteral("kind")),
            QCoreApplication::translate("velmar::BackupFile", "%1 is no kind of track module").arg(QuotedText(kind)));
    out.type = type->registryValue;
    // A secondary part is allowed only for KvAx; a part of 1 on any other kind fails the file.
    if (out.part != 0 && out.type != kKvAx)
        return reader.fail(
            Reader::join(path, QStringLiteral("part")),
            QCoreApplication::translate("velmar::BackupFile", "only a KvAx module has a secondary part"));
    QJsonObject settings;
    if (!reader.object(object, path, QStringLiteral("settings"), settings))
        return false;
    const QString settingsPath = Reader::join(path, QStringLiteral("settings"));
    // Every key in the file must name a known setting that this kind and part can read. Keys the
    // file leaves out are simply absent from out.settings.
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        const auto setting = KvSettingByKey(it.key());
        if (!setting)
            return reader.fail(
                settingsPath,
                QCoreApplication::translate("velmar::BackupFile", "%1 is no such setting").arg(QuotedText(it.key())));
        // Only what the page reads from a module of this kind: a file must not reach
        // what the kind does not have (a Kv-E's bus address, say).
        const KvSettingUse use = KvSettingUseFor(out.type, out.part, *setting);
        if (!use.readable)
            return reader.fail(Reader::join(settingsPath, it.key()),
                               QString::fromLatin1(use.shown ? "the page does not read it from a %1 module"
                                                             : "a %1 module has no such setting")
                                   .arg(kind));
        TrackSettingBackup backup{it.key(), {}};
        // The active and permanent values go into backup.values, and only then is the setting
        // kept.
        if (!readSetPair(reader, settings, settingsPath, it.key(), acceptedBy(*setting->row), backup.values))
            return false;
        out.settings.push_back(backup);
    }
    return true;
}

// Two passes. The first checks every per-device list for presence and length, storing each by
// row.setting, and reads the single values at once. The second reads each list entry by device.
// The first pass already checked each list's length, so indexing by device stays within bounds.
bool readPowerSettings(Reader& reader, const QJsonObject& parent, const QString& path, const QString& name,
                       PowerSettings& out)
{
    QJsonObject settings;
    if (!reader.object(parent, path, name, settings))
        return false;
    const QString field = Reader::join(path, name);
    // The lists of the per-device settings are all looked at before any of their values.
    std::vector<QJsonArray> lists(FzSettingTable().size());
    for (const FzSettingRow& row : FzSettingTable()) {
        const QString key = QString::fromLatin1(row.key);
        if (row.perDevice) {
            if (!reader.array(settings, field, key, kPowerDevices, lists[static_cast<std::size_t>(row.setting)]))
                return false;
            continue;
        }
        QJsonValue value;
        if (!reader.member(settings, field, key, value) ||
            !reader.readValue(value, Reader::join(field, key), within(0, row.high), out.at(row.setting, 0)))
            return false;
    }
    bool read = true;
    ForEachFzValue([&](const FzSettingRow& row, int device) {
        // After the first failed read, every remaining call returns at once, so the fault reported
        // stays the first.
        if (!read || !row.perDevice)
            return;
        read = reader.readValue(lists[static_cast<std::size_t>(row.setting)][device],
                                Reader::at(Reader::join(field, QString::fromLatin1(row.key)), device),
                                within(0, row.high), out.at(row.setting, device));
    });
    return read;
}

// The address must lie in 0..kPowerAddresses-1. Each set is then a power settings object under the
// set's name.
bool readPowerModule(Reader& reader, const QJsonObject& object, const QString& path, PowerModuleBackup& out)
{
    if (!reader.integer(object, path, QStringLiteral("address"), 0, kPowerAddresses - 1, out.address) ||
        !reader.text(object, path, QStringLiteral("version"), out.version))
        return false;
    for (SettingsSet set : kBothSets) {
        if (!readPowerSettings(reader, object, path, SetName(set), out[set]))
            return false;
    }
    return true;
}

// Bits that are not known carry the reason as any missing value does; the numbers
// beside it are there for older tools, which need them, and mean nothing.
bool readInterfaceBits(Reader& reader, const QJsonObject& root, std::optional<InterfaceBits>& out)
{
    const QString path = QStringLiteral("interface");
    QJsonObject interface;
    if (!reader.object(root, {}, path, interface))
        return false;
    // When "missing" is there, the bits are not known, whatever numbers stand beside it; the
    // reason must still be a text, but it is not kept.
    if (interface.contains(kMissing)) {
        QString reason;
        out.reset();
        return reader.text(interface, path, kMissing, reason);
    }
    InterfaceBits bits;
    // Each of the two bytes must lie in 0..255, or the file fails.
    if (!reader.integer(interface, path, QStringLiteral("configuration"), 0, 255, bits.configuration) ||
        !reader.integer(interface, path, QStringLiteral("options"), 0, 255, bits.options))
        return false;
    out = bits;
    return true;
}

// The numbers are always written, as 0 when the bits are not known, with "missing" added in that
// case. readInterfaceBits looks for "missing" first, so those zeros are never taken as bits.
QJsonObject toJson(const std::optional<InterfaceBits>& bits)
{
    QJsonObject interface {
        {QStringLiteral("readFromModule"), false}, {QStringLiteral("configuration"), bits ? bits->configuration : 0},
        {
            QStringLiteral("options"), bits ? bits->options : 0
        }
    };
    if (!bits)
        interface.insert(kMissing, kInterfaceBitsUnknown);
    return interface;
}

// "licence" must be present, but it may be null, which leaves out.licence unset; otherwise it must
// be a whole number in 0..127. The interface bits are read last, from the root.
bool readSystem(Reader& reader, const QJsonObject& root, SystemBackup& out)
{
    QJsonObject system;
    if (!reader.text(root, {}, QStringLiteral("created"), out.created) ||
        !reader.text(root, {}, QStringLiteral("toolVersion"), out.toolVersion) ||
        !reader.object(root, {}, QStringLiteral("system"), system))
        return false;
    const QString path = QStringLiteral("system");
    QJsonValue licence;
    if (!reader.text(system, path, QStringLiteral("protocolVersion"), out.protocolVersion) ||
        !reader.text(system, path, QStringLiteral("interfaceModel"), out.interfaceModel) ||
        !reader.text(system, path, QStringLiteral("interfaceVersion"), out.interfaceVersion) ||
        !reader.member(system, path, QStringLiteral("licence"), licence))
        return false;
    if (!licence.isNull()) {
        int number = 0;
        if (!reader.integer(licence, Reader::join(path, QStringLiteral("licence")), within(0, 127), number))
            return false;
        out.licence = number;
    }
    return readInterfaceBits(reader, root, out.interfaceBits);
}

// A module stands in the file once: a second entry would be written over the first.
template <typename Module, typename ReadModule>
bool readModules(Reader& reader, const QJsonObject& root, const QString& name, std::vector<Module>& out,
                 ReadModule readModule)
{
    QJsonArray modules;
    if (!reader.array(root, {}, name, -1, modules))
        return false;
    for (int i = 0; i < modules.size(); ++i) {
        const QString path = Reader::at(name, i);
        if (!modules[i].isObject())
            return reader.fail(path, QCoreApplication::translate("velmar::BackupFile", "not an object"));
        Module module;
        if (!readModule(reader, modules[i].toObject(), path, module))
            return false;
        for (std::size_t earlier = 0; earlier < out.size(); ++earlier) {
            if (out[earlier].ref() == module.ref())
                return reader.fail(Reader::join(path, QStringLiteral("address")),
                                   QCoreApplication::translate("velmar::BackupFile", "the same module as %1")
                                       .arg(Reader::at(name, static_cast<int>(earlier))));
        }
        out.push_back(module);
    }
    return true;
}

} // namespace

// A value is written as a bare number. Without one, it becomes the missing object that readValue
// reads back, with "answered" only when it is set.
QJsonValue ReadValueToJson(const ReadValue& value)
{
    if (value.value)
        return *value.value;
    QJsonObject missing{{kMissing, value.missing}};
    if (value.answered)
        missing.insert(kAnswered, *value.answered);
    return missing;
}

// Each track setting becomes {active, permanent}, and the kind is written by its file name, which
// readTrackModule maps back. An unknown licence is written as null.
QByteArray BackupToJson(const SystemBackup& backup)
{
    QJsonArray tracks;
    for (const TrackModuleBackup& module : backup.trackModules) {
        QJsonObject settings;
        for (const TrackSettingBackup& setting : module.settings)
            settings.insert(setting.key,
                            QJsonObject{{SetName(SettingsSet::Active), ReadValueToJson(setting.values.active)},
                                        {SetName(SettingsSet::Permanent), ReadValueToJson(setting.values.permanent)}});
        tracks.append(QJsonObject{{QStringLiteral("address"), module.address},
                                  {QStringLiteral("part"), module.part},
                                  {QStringLiteral("kind"), QString::fromLatin1(TrackKind(module.type).fileName)},
                                  {QStringLiteral("version"), module.version},
                                  {QStringLiteral("settings"), settings}});
    }
    QJsonArray powers;
    for (const PowerModuleBackup& module : backup.powerModules)
        powers.append(QJsonObject{{QStringLiteral("address"), module.address},
                                  {QStringLiteral("version"), module.version},
                                  {SetName(SettingsSet::Active), powerToJson(module.active)},
                                  {SetName(SettingsSet::Permanent), powerToJson(module.permanent)}});
    QJsonObject root{
        {QStringLiteral("format"), kFormatName},
        {QStringLiteral("formatVersion"), kBackupFormatVersion},
        {QStringLiteral("created"), backup.created},
        {QStringLiteral("toolVersion"), backup.toolVersion},
        {QStringLiteral("system"),
         QJsonObject{{QStringLiteral("protocolVersion"), backup.protocolVersion},
                     {QStringLiteral("interfaceModel"), backup.interfaceModel},
                     {QStringLiteral("interfaceVersion"), backup.interfaceVersion},
                     {QStringLiteral("licence"), backup.licence ? QJsonValue(*backup.licence) : QJsonValue()}}},
        {QStringLiteral("interface"), toJson(backup.interfaceBits)},
        {QLatin1String(kTrackModulesKey), tracks},
        {QLatin1String(kPowerModulesKey), powers},
    };
    // Modules that may be there and that the file holds nothing of: a restore cannot
    // bring them back, and whoever reads the file should know.
    if (!backup.unidentified.isEmpty())
        root.insert(QStringLiteral("unidentified"), QJsonArray::fromStringList(backup.unidentified));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Empty when the path can be written, otherwise the fault under the same "cannot be written"
// wording as a failed save.
QString BackupTargetFault(const QString& path)
{
    const QString fault = WriteTargetFault(path);
    return fault.isEmpty() ? fault : cannotBeWritten(path, fault);
}

bool SaveBackup(const SystemBackup& backup, const QString& path, QString& error)
{
    return SaveBackupJson(BackupToJson(backup), path, error);
}

bool SaveBackupJson(const QByteArray& json, const QString& path, QString& error)
{
    // On failure, WriteFileWhole's own reason is wrapped with the quoted path.
    if (WriteFileWhole(path, json, error))
        return true;
    error = cannotBeWritten(path, error);
    return false;
}

// A read failure is reported with the quoted path. Otherwise the quoted path names the file in
// every parse message.
std::optional<SystemBackup> LoadBackup(const QString& path, QString& error)
{
    const auto bytes = ReadInputFile(path, error);
    if (!bytes) {
        error =
            QCoreApplication::translate("velmar::BackupFile", "%1: cannot be read: %2").arg(QuotedText(path), error);
        return std::nullopt;
    }
    return ParseBackup(*bytes, QuotedText(path), error);
}

// The checks run in order, and the first fault leaves ok false. The empty branches are there
// because text() and integer() have already recorded their fault.
std::optional<SystemBackup> ParseBackup(const QByteArray& json, const QString& fileName, QString& error)
{
    Reader reader(fileName);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    SystemBackup backup;
    int version = 0;
    QString format;
    bool ok = false;
    if (document.isNull()) {
        reader.fail({}, QCoreApplication::translate("velmar::BackupFile", "not JSON (%1 at byte %2)")
                            .arg(parseError.errorString())
                            .arg(parseError.offset));
    } else if (!document.isObject()) {
        reader.fail({},
                    QCoreApplication::translate("velmar::BackupFile", "not a backup: the document is not an object"));
    } else {
        const QJsonObject root = document.object();
        if (!reader.text(root, {}, QStringLiteral("format"), format)) {
        } else if (format != kFormatName) {
            reader.fail(QStringLiteral("format"), QCoreApplication::translate("velmar::BackupFile", "%1 is not %2")
                                                      .arg(QuotedText(format), QuotedText(kFormatName)));
        } else if (!reader.integer(root, {}, QStringLiteral("formatVersion"), 1, 1000000, version)) {
        } else if (version > kBackupFormatVersion) {
            reader.fail(
                QStringLiteral("formatVersion"),
                QCoreApplication::translate("velmar::BackupFile",
                                            "written in format %1 by a newer tool; this tool reads format %2 and older")
                    .arg(version)
                    .arg(kBackupFormatVersion));
        } else {
            // && stops at the first part that fails.
            ok = readSystem(reader, root, backup) &&
                 readModules(reader, root, QLatin1String(kTrackModulesKey), backup.trackModules, readTrackModule) &&
                 readModules(reader, root, QLatin1String(kPowerModulesKey), backup.powerModules, readPowerModule);
            // Each refused value is copied into backup.refused with the file name before it;
            // nothing is copied when the file fails.
            for (const QString& refused : reader.refused())
                backup.refused << QStringLiteral("%1: %2").arg(fileName, refused);
        }
    }
    // error is set only on failure; on success, the refused values travel in backup.refused
    // instead.
    if (!ok) {
        error = reader.error();
        return std::nullopt;
    }
    return backup;
}

} // namespace velmar
