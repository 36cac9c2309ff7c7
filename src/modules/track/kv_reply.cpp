/*
 * Matches a track-module answer to a setting row by its first argument, which must equal that
 * row's parameter byte for the current permanent state and variants.
 */
#include "modules/track/kv_reply.h"

#include "link/protocol.h"

namespace velmar {

std::optional<KvReplyValue> DecodeKvReply(const ReplyBytes& reply, int itemCode, bool permanent,
                                          const KvVariants& variants)
{
    // Negative item codes are group entries, and nothing is decoded for them.
    if (itemCode < 0)
        return std::nullopt;
    const ModuleAnswerView answer(reply);
    if (!answer.fromTrackModule(itemCode) || !answer.trackCommandIs(itemCode, kTrackAnswer))
        return std::nullopt;
    for (const KvSettingRow& row : KvSettingTable()) {
        if (answer.firstArgument() != ParameterByte(row, permanent, variants))
            continue;
        const int value = answer.secondArgument();
        // A known parameter carrying a value with no option button drops the answer instead of
        // trying further rows.
        if (!ShowableValue(row, value))
            return std::nullopt;
        return KvReplyValue{row.setting, value};
    }
    return std::nullopt;
}

} // namespace velmar
