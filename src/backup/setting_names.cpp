#include "backup/setting_names.h"

#include "link/protocol.h"

#include <array>

namespace velmar {

namespace {

// Indexed by parameter number; 0 is "Erase All", which is no setting.
const std::array<const char*, 16> kTrackKeys{
    nullptr,         "hfi",          "alarmOffDelay", "alarmOnDelay",  "switchOffDelayBank0", "switchOffDelayBank1",
    "switchOnDelayBank0", "switchOnDelayBank1", "dcShift", "pwmMultiplier", "ocdMode",      "masterSlave",
    "powerControl",  "loopCurrentA", "loopCurrentB",  "address"};

struct KindName {
    int type;
    const char* name;
};
const std::array<KindName, 4> kKinds{{{kKvE, "Kv-E"}, {kNeboR, "Nebo-r"}, {kKvAx, "KvAx"}, {kKvUnknown, "Unknown"}}};

} // namespace

QString TrackSettingKey(int parameter)
{
    if (parameter <= 0 || parameter >= static_cast<int>(kTrackKeys.size()))
        return {};
    return QString::fromLatin1(kTrackKeys[static_cast<std::size_t>(parameter)]);
}

std::optional<KvSettingVariant> TrackSettingByKey(const QString& key)
{
    for (const KvSettingVariant& setting : KvAllSettings()) {
        if (TrackSettingKey(setting.parameter) == key)
            return setting;
    }
    return std::nullopt;
}

QString TrackKindName(int type)
{
    for (const KindName& kind : kKinds) {
        if (kind.type == type)
            return QString::fromLatin1(kind.name);
    }
    return QStringLiteral("Unknown");
}

std::optional<int> TrackKindByName(const QString& name)
{
    for (const KindName& kind : kKinds) {
        if (name == QLatin1String(kind.name))
            return kind.type;
    }
    return std::nullopt;
}

} // namespace velmar
