#pragma once

#include "link/frame.h"
#include "link/module_ref.h"
#include "modules/track/kv_setting_table.h"
#include "status/module_registry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace velmar {

class Link;

// Every setting, in every variant, that the track page offers a Get button for while
// the single track module `module` is selected; empty for a module whose panel reads
// nothing.
std::vector<KvSettingVariant> KvGetSettings(ModuleRef module, const ModuleRegistry& registry);

enum class KvReadOutcome { Answered, NoAnswer, LinkFailed };
struct KvRead {
    KvReadOutcome outcome;
    int value = 0;
};

// How long a track module may take to answer a Get, measured on the link's monotonic clock.
constexpr double kKvAnswerWait = 2.0;

// Which replies are searched for the answer to a Get.
enum class KvAnswerLook {
    // The reply to each empty frame, right after it, the one that ran past the wait included.
    AfterEachEmptyFrame,
    // The reply in hand before each empty frame, starting with the Get's own reply; once
    // the wait is past, the reply to the last empty frame is not searched.
    BeforeEachEmptyFrame,
};

// The answer's value when `reply` carries the answer that is waited for.
using KvAnswerIn = std::function<std::optional<int>(const ReplyBytes& reply)>;

// Sends a Get for `parameterByte` to `module`, then exchanges empty frames until an
// answer rides on a reply that `look` searches or kKvAnswerWait has passed: a module
// answers a Get in the reply to a later frame.
KvRead AskTrackModule(Link& link, ModuleRef module, std::uint8_t parameterByte, const KvAnswerIn& answerIn,
                      KvAnswerLook look);

// Asks the track module `module` for one setting with Get and waits for its answer,
// recognised exactly as the page recognises it.
KvRead ReadKvSetting(Link& link, ModuleRef module, const KvSettingVariant& setting, bool permanent);

// Writes one setting with Set. False when the exchange failed.
bool WriteKvSetting(Link& link, ModuleRef module, const KvSettingVariant& setting, bool permanent, std::uint8_t value);

} // namespace velmar
