/*
 * Reads and writes single track-module settings over the link. A Get sends the setting command
 * with the parameter byte, then exchanges empty frames and searches replies until the answer
 * appears or kKvAnswerWait passes. A Set is a single frame with the value added. KvGetSettings
 * picks the readable variants using the same rules the page applies.
 */
#include "modules/track/kv_setting_access.h"

#include "link/clock.h"
#include "link/link.h"
#include "link/module_command.h"
#include "link/protocol.h"
#include "modules/track/kv_reply.h"

namespace velmar {

std::vector<KvSettingVariant> KvGetSettings(ModuleRef module, const ModuleRegistry& registry)
{
    const int type = registry.kindOf(module);
    std::vector<KvSettingVariant> settings;
    for (const KvSettingVariant& setting : KvSettingVariants()) {
        // Only variants the page would offer a Get button for are kept, as judged by
        // KvSettingUseFor for the module's registry type and part.
        if (KvSettingUseFor(type, module.part, setting).readable)
            settings.push_back(setting);
    }
    return settings;
}

KvRead AskTrackModule(Link& link, ModuleRef module, std::uint8_t parameterByte, const KvAnswerIn& answerIn,
                      KvAnswerLook look)
{
    if (!SendModuleFrame(link, module, ModuleCommand(kTrackSetting, parameterByte)))
        return {KvReadOutcome::LinkFailed};
    // In the Before mode the Get's own reply is searched first, on the first pass.
    const bool lookFirst = look == KvAnswerLook::BeforeEachEmptyFrame;
    const double start = link.clock().now();
    for (;;) {
        if (lookFirst) {
            if (const auto value = answerIn(link.replyBytes()))
                return {KvReadOutcome::Answered, *value};
        }
        if (!link.sendEmptyFrame())
            return {KvReadOutcome::LinkFailed};
        if (!lookFirst) {
            if (const auto value = answerIn(link.replyBytes()))
                return {KvReadOutcome::Answered, *value};
        }
        // The time check comes after the send and search, so in the After mode the reply that ran
        // past the wait is still searched.
        if (link.clock().now() - start > kKvAnswerWait)
            return {KvReadOutcome::NoAnswer};
    }
}

KvRead ReadKvSetting(Link& link, ModuleRef module, const KvSettingVariant& setting, bool permanent)
{
    const auto answerIn = [&](const ReplyBytes& reply) -> std::optional<int> {
        // The answer must carry the requested setting; another setting's answer on the same reply
        // is ignored.
        const auto answer = DecodeKvReply(reply, module.trackIndex(), permanent, setting.variants());
        if (answer && answer->setting == setting.row->setting)
            return answer->value;
        return std::nullopt;
    };
    return AskTrackModule(link, module, ParameterByte(*setting.row, permanent, setting.variants()), answerIn,
                          KvAnswerLook::AfterEachEmptyFrame);
}

bool WriteKvSetting(Link& link, ModuleRef module, const KvSettingVariant& setting, bool permanent, std::uint8_t value)
{
    const std::uint8_t parameter = ParameterByte(*setting.row, permanent, setting.variants());
    return SendModuleFrame(link, module, ModuleCommand(kTrackSetting, parameter, value));
}

} // namespace velmar
