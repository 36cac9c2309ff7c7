#include "modules/track/kv_reply.h"

namespace velmar {

namespace {

constexpr int kAddressValue = 2;
constexpr int kCommandValue = 3;
constexpr int kParameterValue = 4;
constexpr int kValue = 5;
constexpr int kAnswerCommand = 10;

} // namespace

std::optional<KvReplyValue> DecodeKvReply(const ReplyBytes& reply, int itemCode, bool permanent,
                                          const KvVariants& variants)
{
    if (itemCode < 0)
        return std::nullopt;
    // The module's bus address sits beside the family bits, the secondary-part flag of
    // a KvAx module beside the answer command.
    if (reply[kAddressValue] != 32 + itemCode % 16 || reply[kCommandValue] != 16 * (itemCode / 16) + kAnswerCommand)
        return std::nullopt;
    for (const KvSettingRow& row : KvSettingTable()) {
        if (reply[kParameterValue] != ParameterByte(row, permanent, variants))
            continue;
        const int value = reply[kValue];
        if (!ShowableValue(row, value))
            return std::nullopt;
        return KvReplyValue{row.setting, value};
    }
    return std::nullopt;
}

} // namespace velmar
