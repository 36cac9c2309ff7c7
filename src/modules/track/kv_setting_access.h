#pragma once

#include "modules/track/kv_setting_table.h"
#include "status/module_registry.h"

#include <cstdint>
#include <vector>

namespace velmar {

class Link;

// Every setting, in every variant, that the track page offers a Get button for while
// the single module at `index` (0..31) is selected; empty for a module whose panel
// reads nothing.
std::vector<KvSettingVariant> KvGetSettings(int index, const ModuleRegistry& registry);

enum class KvReadOutcome { Answered, NoAnswer, LinkFailed };
struct KvRead {
    KvReadOutcome outcome;
    int value = 0;
};

// Asks the module at `index` for one setting with Get, then exchanges empty frames
// until its answer rides on one of their replies, recognised exactly as the page
// recognises it, or until kAnswerWait has passed.
constexpr double kKvAnswerWait = 2.0;
KvRead ReadKvSetting(Link& link, int index, const KvSettingVariant& setting, bool permanent);

// Writes one setting with Set. False when the exchange failed.
bool WriteKvSetting(Link& link, int index, const KvSettingVariant& setting, bool permanent, std::uint8_t value);

} // namespace velmar
