#pragma once

#include "modules/track/kv_setting_access.h"

#include <QString>

#include <optional>

namespace velmar {

// The names a backup file gives to what it holds. They are the file's vocabulary:
// once written, a name is never changed.

// "hfi", "alarmOnDelay", "switchOffDelayBank1" … for the parameter numbers 1..15.
QString TrackSettingKey(int parameter);
// The setting variant a key names.
std::optional<KvSettingVariant> TrackSettingByKey(const QString& key);

// "Kv-E", "Nebo-r", "KvAx", "Unknown" for the registry's types.
QString TrackKindName(int type);
std::optional<int> TrackKindByName(const QString& name);

} // namespace velmar
