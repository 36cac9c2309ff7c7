/*
 * Builds the values each track-module part and accessory power module should hold, straight from a
 * system description's JSON. Each entry starts from documented defaults, takes the file's
 * settings, and then takes permanentSettings on a copy of that active set. BackupDifferences walks
 * a backup's modules, matches each one to the expected entry by index or address, compares every
 * value through Comparison and then erases the match. Whatever is left in the expected maps
 * afterwards is a module the backup lacks. Comparison counts each value it checks and collects one
 * line for each mismatch.
 */
#include "system_file_expectations.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <array>
#include <map>
#include <utility>

namespace {

using Settings = std::map<QString, int>;
using Names = std::map<QString, int>;

// The keys a backup holds for each kind: the documented backup format, Kv-E with
// both banks and power control, KvAx with bank 0 only; other kinds hold none.
const QStringList kKvEKeys{"hfi",
                           "alarmOffDelay",
                           "alarmOnDelay",
                           "switchOffDelayBank0",
                           "switchOffDelayBank1",
                           "switchOnDelayBank0",
                           "switchOnDelayBank1",
                           "dcShift",
                           "pwmMultiplier",
                           "ocdMode",
                           "masterSlave",
                           "powerControl"};
const QStringList kKvAxKeys{"hfi",     "alarmOffDelay", "alarmOnDelay", "switchOffDelayBank0", "switchOnDelayBank0",
                            "dcShift", "pwmMultiplier", "ocdMode",      "masterSlave"};

// The system file's names for values, as systems/README.md lists them.
const std::map<QString, Names> kSettingNames{
    {"ocdMode", {{"fast", 0}, {"moderate", 1}, {"slow", 2}}},
    {"masterSlave", {{"auto", 0}, {"master", 1}, {"slave", 2}}},
    {"powerControl", {{"single", 0}, {"double", 1}}},
};
const Names kPowerLevels{{"Normal", 0}, {"Low", 1}, {"High", 2}, {"Unlimited", 3}};

// A string is looked up in names, and names.at throws std::out_of_range for a string that is not
// listed, which means any string when names is the default empty map. Anything else goes through
// toInt, so an absent or non-numeric value reads as 0.
int number(const QJsonValue& value, const Names& names = {})
{
    if (value.isString())
        return names.at(value.toString());
    return value.toInt();
}

// Defaults of a track module's settings, as systems/README.md gives them.
Settings DefaultTrackSettings(int address)
{
    return {{"pwmMultiplier", 2}, {"loopCurrentA", 50}, {"loopCurrentB", 50}, {"address", address}};
}

void overlay(Settings& settings, const QJsonObject& given)
{
    for (auto it = given.begin(); it != given.end(); ++it) {
        // A "comment" member carries no setting and is skipped, so it never becomes a key.
        if (it.key() == QLatin1String("comment"))
            continue;
        const auto names = kSettingNames.find(it.key());
        // Only keys listed in kSettingNames take names; for example, {"ocdMode": "slow"} stores 2,
        // while a string under any other key throws.
        settings[it.key()] = number(it.value(), names == kSettingNames.end() ? Names{} : names->second);
    }
}

struct TrackPartValues {
    QString type; // "Kv-E", "KvAx", "Nebo-r" or a number's text
    Settings active;
    Settings permanent;
};

TrackPartValues trackPart(const QJsonObject& part, int address, const QString& type)
{
    // The permanent set starts as a copy of the active set after the file's settings are applied,
    // so permanentSettings only needs what differs. For example, settings {hfi: 3} with
    // permanentSettings {hfi: 5} give active hfi 3 and permanent hfi 5, and both keep
    // pwmMultiplier 2.
    TrackPartValues values{type, DefaultTrackSettings(address), {}};
    overlay(values.active, part["settings"].toObject());
    values.permanent = values.active;
    overlay(values.permanent, part["permanentSettings"].toObject());
    return values;
}

QString typeOf(const QJsonValue& type)
{
    // A numeric type becomes its decimal text, so type 14 compares as "14" and matches neither key
    // list.
    return type.isString() ? type.toString() : QString::number(type.toInt());
}

// Track parts by index (address + 16 × part).
std::map<int, TrackPartValues> trackParts(const QJsonObject& system)
{
    std::map<int, TrackPartValues> parts;
    for (const QJsonValue& m : system["trackModules"].toArray()) {
        const QJsonObject module = m.toObject();
        const int address = module["address"].toInt();
        const QString type = typeOf(module["type"]);
        // A repeated address overwrites the earlier entry.
        parts[address] = trackPart(module, address, type);
        if (module.contains("secondary")) {
            const QJsonObject secondary = module["secondary"].toObject();
            // The secondary part sits at address + 16 (address 3 gives index 19) and takes the
            // primary's type unless it names its own; its default address setting is still the
            // primary's address.
            parts[address + 16] =
                trackPart(secondary, address, secondary.contains("type") ? typeOf(secondary["type"]) : type);
        }
    }
    return parts;
}

// Without file values, defaultTiming is 12 and every device's timing and power are 0.
struct PowerSet {
    int defaultTiming = 12;
    std::array<int, 64> timing{};
    std::array<int, 64> power{};
};

void overlayDevices(std::array<int, 64>& values, const QJsonValue& given, const Names& names)
{
    // An absent member leaves the values as they are, so permanentSettings without timing keeps
    // the active timing.
    if (given.isUndefined())
        return;
    if (!given.isArray()) {
        // A single value applies to every one of the 64 devices; for example, "power": "High" sets
        // each to 2.
        values.fill(number(given, names));
        return;
    }
    const QJsonArray list = given.toArray();
    // A list shorter than 64 changes only its first entries, and the rest keep their earlier
    // values.
    for (qsizetype d = 0; d < list.size(); ++d)
        values[static_cast<std::size_t>(d)] = number(list[d], names);
}

void overlay(PowerSet& set, const QJsonObject& given)
{
    if (given.contains("defaultTiming"))
        set.defaultTiming = given["defaultTiming"].toInt();
    overlayDevices(set.timing, given["timing"], {});
    overlayDevices(set.power, given["power"], kPowerLevels);
}

std::map<int, std::pair<PowerSet, PowerSet>> powerModules(const QJsonObject& system)
{
    std::map<int, std::pair<PowerSet, PowerSet>> modules;
    for (const QJsonValue& m : system["powerModules"].toArray()) {
        const QJsonObject module = m.toObject();
        PowerSet active;
        overlay(active, module["settings"].toObject());
        // Copied after the active overlay, as for track parts, so permanentSettings holds only the
        // differences.
        PowerSet permanent = active;
        overlay(permanent, module["permanentSettings"].toObject());
        modules[module["address"].toInt()] = {active, permanent};
    }
    return modules;
}

class Comparison {
public:
    // Each call counts one comparison, even when the backup lacks the value. A value that is not a
    // number, including a missing one, counts as a difference without conversion and is printed
    // wrapped in a one-element JSON array, because a bare value cannot be a JSON document.
    void value(const QString& where, const QJsonValue& read, int expected)
    {
        ++compared;
        if (!read.isDouble())
            differences << QStringLiteral("%1: expected %2, backup holds %3")
                               .arg(where)
                               .arg(expected)
                               .arg(QString::fromUtf8(QJsonDocument(QJsonArray{read}).toJson(QJsonDocument::Compact)));
        else if (read.toInt() != expected)
            differences
                << QStringLiteral("%1: expected %2, backup holds %3").arg(where).arg(expected).arg(read.toInt());
    }

    QStringList differences;
    int compared = 0;
};

} // namespace

QJsonObject ReadSourceJson(const QString& path)
{
    // The path is joined to the source directory by literal concatenation. An unreadable file and
    // text that is not a JSON object both give an empty object instead of an error.
    QFile file(QStringLiteral(VELMAR_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QStringList BackupDifferences(const QJsonObject& backup, const QJsonObject& system, int& compared)
{
    Comparison c;
    std::map<int, TrackPartValues> parts = trackParts(system);
    for (const QJsonValue& m : backup["trackModules"].toArray()) {
        const QJsonObject module = m.toObject();
        // Matches the indexing in trackParts; for example, address 3 with part 1 gives index 19.
        const int index = module["address"].toInt() + 16 * module["part"].toInt();
        const QString name = QStringLiteral("track %1").arg(index);
        const auto part = parts.find(index);
        if (part == parts.end()) {
            c.differences << name + QStringLiteral(": in the backup, not in the system file");
            continue;
        }
        // Any kind other than Kv-E and KvAx gets an empty key list, so its settings object must be
        // empty and no values are compared for it.
        const QStringList keys = part->second.type == QLatin1String("Kv-E")   ? kKvEKeys
                                 : part->second.type == QLatin1String("KvAx") ? kKvAxKeys
                                                                              : QStringList{};
        const QJsonObject settings = module["settings"].toObject();
        // QJsonObject::keys() comes back sorted, so the expected list is sorted before comparing.
        // A missing or extra key gives one line that shows both lists.
        QStringList sortedKeys = keys;
        sortedKeys.sort();
        if (settings.keys() != sortedKeys)
            c.differences << QStringLiteral("%1: settings %2, expected %3")
                                 .arg(name, settings.keys().join(','), sortedKeys.join(','));
        for (const QString& key : keys) {
            // operator[] on the expected map inserts 0 for a key that neither the defaults nor the
            // file set, so such a setting is expected to be 0.
            c.value(QStringLiteral("%1 %2 active").arg(name, key), settings[key]["active"], part->second.active[key]);
            c.value(QStringLiteral("%1 %2 permanent").arg(name, key), settings[key]["permanent"],
                    part->second.permanent[key]);
        }
        // Erasing the match means a second backup entry for the same index is reported as not in
        // the system file, and whatever remains after the loop is missing from the backup.
        parts.erase(part);
    }
    for (const auto& [index, part] : parts)
        c.differences << QStringLiteral("track %1: in the system file, not in the backup").arg(index);

    auto modules = powerModules(system);
    for (const QJsonValue& m : backup["powerModules"].toArray()) {
        const QJsonObject module = m.toObject();
        const int address = module["address"].toInt();
        const QString name = QStringLiteral("FzAq %1").arg(address);
        const auto expected = modules.find(address);
        if (expected == modules.end()) {
            c.differences << name + QStringLiteral(": in the backup, not in the system file");
            continue;
        }
        // Both sets are checked alike: active against the file's settings, and permanent against
        // those settings overlaid with permanentSettings.
        for (const auto& [setName, set] : {std::pair{QStringLiteral("active"), expected->second.first},
                                           std::pair{QStringLiteral("permanent"), expected->second.second}}) {
            const QJsonObject read = module[setName].toObject();
            const QString where = name + QLatin1Char(' ') + setName;
            c.value(where + QStringLiteral(" default timing"), read["defaultTiming"], set.defaultTiming);
            for (int d = 0; d < 64; ++d) {
                // The lookup is undefined when the array is missing or too short, so each absent
                // device is reported as a difference.
                c.value(where + QStringLiteral(" device %1 timing").arg(d), read["timing"][d], set.timing[d]);
                c.value(where + QStringLiteral(" device %1 power").arg(d), read["power"][d], set.power[d]);
            }
        }
        modules.erase(expected);
    }
    for (const auto& [address, sets] : modules)
        c.differences << QStringLiteral("FzAq %1: in the system file, not in the backup").arg(address);
    compared = c.compared;
    return c.differences;
}
