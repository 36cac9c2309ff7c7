#include "modules/track/kv_setting_access.h"

#include "link/clock.h"
#include "link/link.h"
#include "link/module_command.h"
#include "link/protocol.h"
#include "modules/track/kv_reply.h"

namespace velmar {

std::vector<KvSettingVariant> KvGetSettings(int index, const ModuleRegistry& registry)
{
    // Only one module answers: a group or the "All_Kvxx" entry reads nothing.
    const auto module = ModuleRef::fromTrackIndex(index);
    if (!module)
        return {};
    const int type = registry.kindOf(*module);
    std::vector<KvSettingVariant> settings;
    for (const KvSettingVariant& setting : KvSettingVariants()) {
        if (KvSettingUseFor(type, module->part, setting).readable)
            settings.push_back(setting);
    }
    return settings;
}

KvRead ReadKvSetting(Link& link, int index, const KvSettingVariant& setting, bool permanent)
{
    if (!SendTrackModuleFrame(link, index, 2, kTrackSetting, ParameterByte(*setting.row, permanent, setting.variants())))
        return {KvReadOutcome::LinkFailed};
    const double start = link.clock().now();
    do {
        if (!link.sendEmptyFrame())
            return {KvReadOutcome::LinkFailed};
        const auto answer = DecodeKvReply(link.replyBytes(), index, permanent, setting.variants());
        if (answer && answer->setting == setting.row->setting)
            return {KvReadOutcome::Answered, answer->value};
    } while (link.clock().now() - start <= kKvAnswerWait);
    return {KvReadOutcome::NoAnswer};
}

bool WriteKvSetting(Link& link, int index, const KvSettingVariant& setting, bool permanent, std::uint8_t value)
{
    return SendTrackModuleFrame(link, index, 3, kTrackSetting, ParameterByte(*setting.row, permanent, setting.variants()),
                                value);
}

} // namespace velmar
