#pragma once

#include "link/frame.h"
#include "modules/track/kv_setting_table.h"

#include <optional>

namespace velmar {

// A module's answer that the page is to show: which setting, and the value.
struct KvReplyValue {
    KvSetting setting;
    int value;
};

// Decides whether a track-module answer in `reply` belongs to the module selected in
// cboKv (`itemCode`), to the "Permanent" state shown now and to the variants chosen
// now, and if so what it shows. Nothing is decoded for a group entry.
std::optional<KvReplyValue> DecodeKvReply(const ReplyBytes& reply, int itemCode, bool permanent,
                                          const KvVariants& variants);

} // namespace velmar
