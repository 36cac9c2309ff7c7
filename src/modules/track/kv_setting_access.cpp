#include "modules/track/kv_setting_access.h"

#include "link/clock.h"
#include "link/link.h"
#include "link/module_command.h"
#include "link/protocol.h"
#include "modules/track/kv_panel.h"
#include "modules/track/kv_reply.h"

#include <algorithm>

namespace velmar {

namespace {

// The variant choices a row's option arrays allow: "Bank 1" only where the page shows it.
std::vector<KvVariants> variantChoices(const KvSettingRow& row, bool bank1Shown)
{
    std::vector<KvVariants> choices{KvVariants{}};
    for (const OptionArrayLayout& options : row.variantOptions) {
        if (!options.choice || (options.choice == &KvVariants::bank1 && !bank1Shown))
            continue;
        const std::size_t count = choices.size();
        for (std::size_t i = 0; i < count; ++i) {
            KvVariants second = choices[i];
            second.*options.choice = true;
            choices.push_back(second);
        }
    }
    std::sort(choices.begin(), choices.end(), [&row](const KvVariants& a, const KvVariants& b) {
        return ParameterNumber(row, a) < ParameterNumber(row, b);
    });
    return choices;
}

} // namespace

std::vector<KvSettingVariant> KvGetSettings(int index, const ModuleRegistry& registry)
{
    const KvPanel panel = KvPanelFor(index, registry);
    if (panel.getMode != KvGetMode::SingleModule)
        return {};
    const KvFrameVisibility shown = KvFramesFor(panel.flags);
    std::vector<KvSettingVariant> settings;
    for (const KvSettingRow& row : KvSettingTable()) {
        const bool frameShown =
            shown.shows(row.group) || (row.setting == KvSetting::MasterSlave && panel.masterSlaveFrame);
        if (!frameShown)
            continue;
        for (const KvVariants& variants : variantChoices(row, shown.bank1))
            settings.push_back({&row, variants, ParameterNumber(row, variants)});
    }
    return settings;
}

std::vector<KvSettingVariant> KvAllSettings()
{
    std::vector<KvSettingVariant> settings;
    for (const KvSettingRow& row : KvSettingTable()) {
        for (const KvVariants& variants : variantChoices(row, true))
            settings.push_back({&row, variants, ParameterNumber(row, variants)});
    }
    return settings;
}

bool KvValueAccepted(const KvSettingRow& row, int value)
{
    if (row.number)
        return value >= row.number->low && value <= row.number->high;
    return ShowableValue(row, value);
}

KvRead ReadKvSetting(Link& link, int index, const KvSettingVariant& setting, bool permanent)
{
    if (!SendTrackModuleFrame(link, index, 2, kTrackSetting, ParameterByte(*setting.row, permanent, setting.variants)))
        return {KvReadOutcome::LinkFailed};
    const double start = link.clock().now();
    do {
        if (!link.sendEmptyFrame())
            return {KvReadOutcome::LinkFailed};
        const auto answer = DecodeKvReply(link.replyBytes(), index, permanent, setting.variants);
        if (answer && answer->setting == setting.row->setting)
            return {KvReadOutcome::Answered, answer->value};
    } while (link.clock().now() - start <= kKvAnswerWait);
    return {KvReadOutcome::NoAnswer};
}

bool WriteKvSetting(Link& link, int index, const KvSettingVariant& setting, bool permanent, std::uint8_t value)
{
    return SendTrackModuleFrame(link, index, 3, kTrackSetting, ParameterByte(*setting.row, permanent, setting.variants),
                                value);
}

} // namespace velmar
