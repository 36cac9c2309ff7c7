#pragma once

#include "backup/progress.h"
#include "backup/run_outcome.h"
#include "backup/system_backup.h"
#include "modules/track/kv_setting_access.h"

#include <functional>

namespace velmar {

class Link;

// The reads of a backup and of a restore's read-back, made to survive a noisy line: a
// read whose exchange fails is asked again (kReadRetries times) before its value counts
// as missing, and the line counts as lost only when the retries fail too. A damaged
// reply is never taken as a value.

// ReadKvSetting, asked again while an exchange fails.
KvRead ReadKvSettingAskingAgain(Link& link, ModuleRef module, const KvSettingVariant& setting, bool permanent);

// ReadPowerSettings; where an exchange of it failed, every value it left missing is
// then asked for on its own. A module that answers none of the first two of these is
// not asked on. LinkFailed only when the retries failed too. `valueCame` hears of
// every answer taken, the asked-again ones included.
RunOutcome ReadPowerSettingsAskingAgain(Link& link, int address, SettingsSet set, PowerSettings& settings,
                                        Progress& progress, const std::function<void()>& valueCame = {});

} // namespace velmar
