#pragma once

#include "link/fz_setting_table.h"
#include "link/module_ref.h"
#include "link/protocol.h"
#include "status/interface_description.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace velmar {

// A module keeps two sets of settings; a backup holds both.
enum class SettingsSet { Active, Permanent };
inline constexpr std::array<SettingsSet, 2> kBothSets{SettingsSet::Active, SettingsSet::Permanent};

// A value as a read left it: the number, or why there is none. A number a module
// answered outside what its page accepts is no value to write back: it is kept as
// `answered`, beside the reason, for the user to see.
struct ReadValue {
    std::optional<int> value;
    QString missing;
    std::optional<int> answered;

    static ReadValue of(int v) { return {v, {}, {}}; }
    static ReadValue lacking(QString reason) { return {std::nullopt, std::move(reason), {}}; }
    static ReadValue unaccepted(int v, QString reason) { return {std::nullopt, std::move(reason), v}; }
    bool operator==(const ReadValue&) const = default;
};

// Both sets of one value.
struct SetPair {
    ReadValue active;
    ReadValue permanent;

    ReadValue& operator[](SettingsSet set) { return set == SettingsSet::Active ? active : permanent; }
    const ReadValue& operator[](SettingsSet set) const { return set == SettingsSet::Active ? active : permanent; }
    bool operator==(const SetPair&) const = default;
};

struct TrackSettingBackup {
    QString key; // the setting variant's key in the file
    SetPair values;
    bool operator==(const TrackSettingBackup&) const = default;
};

struct TrackModuleBackup {
    int address = 0; // bus address 0..15
    int part = 0;    // 1: the secondary part of a KvAx module
    int type = kKvUnknown;
    QString version;
    std::vector<TrackSettingBackup> settings; // empty for a kind whose panel reads nothing

    ModuleRef ref() const { return ModuleRef::track(address, part); }
};

// The values of one set of an accessory power module: one for each setting of
// FzSettingTable() and, for a per-device setting, each device.
class PowerSettings {
public:
    PowerSettings() : values_(static_cast<std::size_t>(FzValueCount())) {}
    bool operator==(const PowerSettings&) const = default;

    // The value of one setting; `device` goes with a per-device setting only.
    ReadValue& at(FzSetting setting, int device) { return values_.at(index(setting, device)); }
    const ReadValue& at(FzSetting setting, int device) const { return values_.at(index(setting, device)); }

    // How many of them hold a number.
    int valuesHeld() const;

private:
    static std::size_t index(FzSetting setting, int device)
    {
        return static_cast<std::size_t>(FzValueIndex(setting, device));
    }

    std::vector<ReadValue> values_;
};

struct PowerModuleBackup {
    int address = 0;
    QString version;
    PowerSettings active;
    PowerSettings permanent;

    ModuleRef ref() const { return ModuleRef::power(address); }
    PowerSettings& operator[](SettingsSet set) { return set == SettingsSet::Active ? active : permanent; }
    const PowerSettings& operator[](SettingsSet set) const { return set == SettingsSet::Active ? active : permanent; }
};

// The configuration and option bits as the interface page's boxes show them; no
// command reads them back from the module, so without a window they are not known.
struct InterfaceBits {
    int configuration = 0;
    int options = 0;
};

// The configuration of the whole system at one moment.
struct SystemBackup : InterfaceDescription {
    QString created; // ISO 8601, UTC
    QString toolVersion;
    std::optional<InterfaceBits> interfaceBits; // none: no window showed the boxes
    std::vector<TrackModuleBackup> trackModules;
    std::vector<PowerModuleBackup> powerModules;
    // Modules the status query could not identify ("Track 4", "FzAq 2"): they may be
    // there, but none of their settings could be read.
    QStringList unidentified;
    // Values of a loaded file that this tool refuses, "field: reason"; each is held as
    // missing, so a restore leaves it alone.
    QStringList refused;
};

// Keeps a value that a module answered outside what its page accepts as a value
// that is not written back, with the number it answered.
void SetAsideUnacceptedValues(SystemBackup& backup);

// A value, or a whole module, that a backup holds no number for.
struct MissingValue {
    QString module; // "Track 3.1 (KvAx)", "FzAq 2 (active)"
    QString value;  // "HFI-level (permanent)", "Device 5 Power"; empty for the whole module
    QString reason;

    // "Track 3.1 (KvAx) HFI-level (permanent): no answer within 2 s"
    QString text() const;
};

// The values a backup holds and which are missing, for the summary at the end.
struct BackupTally {
    int read = 0;
    // The values missing, and first among them, each as one whole module, the modules
    // the status query could not identify.
    std::vector<MissingValue> missing;
    QStringList unidentified;

    // The values missing, without the modules not identified: read and missing values
    // add up to what the progress counted.
    int missingValues() const { return static_cast<int>(missing.size()) - static_cast<int>(unidentified.size()); }

    // Each missing value's text, one a line.
    QStringList missingLines() const;
};
BackupTally TallyOf(const SystemBackup& backup);

// "Track 3.1 (KvAx)", "Track 0 (Kv-E)", "FzAq 4": a module as the user knows it, its
// address as the page's list shows it and its kind.
QString TrackModuleName(ModuleRef module, int type);
QString PowerModuleName(int address);

QString SetName(SettingsSet set);

} // namespace velmar
