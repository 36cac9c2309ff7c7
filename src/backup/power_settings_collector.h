#pragma once

#include "backup/progress.h"
#include "backup/run_outcome.h"
#include "backup/system_backup.h"
#include "modules/power/fz_config_reader.h"

#include <functional>

namespace velmar {

class Link;

// Fills one set of an accessory power module's settings from the answers of a
// configuration read; a value whose answer never comes stays missing. `valueCame`
// hears of every answer taken.
class PowerSettingsCollector final : public FzConfigListener {
public:
    PowerSettingsCollector(PowerSettings& settings, Progress& progress, std::function<void()> valueCame = {});

    void answered(const FzAnsweredValue& answer) override;
    bool stopRequested() override;

private:
    PowerSettings& settings_;
    Progress& progress_;
    std::function<void()> valueCame_;
};

// Gives every value of `settings` that has not been read the reason `reason`.
void MarkUnanswered(PowerSettings& settings, const QString& reason);

// Writes one value of one set of the module at `address` with the FzAq page's own Set
// command; false when the exchange failed.
bool WritePowerValue(Link& link, int address, FzSetting setting, int device, SettingsSet set, std::uint8_t byte);

// Reads one set of the module at `address` into `settings`, exactly as "Get
// Configuration" reads it; `valueCame` hears of every answer taken.
RunOutcome ReadPowerSettings(Link& link, int address, SettingsSet set, PowerSettings& settings, Progress& progress,
                             std::function<void()> valueCame = {});

} // namespace velmar
