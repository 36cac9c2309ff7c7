#pragma once

#include "modules/track/kv_setting_table.h"
#include "status/module_registry.h"

#include <cstdint>
#include <vector>

namespace velmar {

class Link;

// One setting in one of its variants: the alarm delay with "On-delay", the switch
// delay with "Off-delay" and "Bank 1", and so on.
struct KvSettingVariant {
    const KvSettingRow* row;
    KvVariants variants;
    int parameter; // the parameter number the variant is read and written with
};

// Every setting, in every variant, that the track page offers a Get button for while
// the single module at `index` (0..31) is selected; empty for a module whose panel
// reads nothing.
std::vector<KvSettingVariant> KvGetSettings(int index, const ModuleRegistry& registry);

// Every setting in every variant, whatever a module's kind.
std::vector<KvSettingVariant> KvAllSettings();

// The values a setting's controls can hold: the clamp range of its number box, or the
// indices of its option buttons.
bool KvValueAccepted(const KvSettingRow& row, int value);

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
