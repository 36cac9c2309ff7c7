/*
 * Fills one set of an accessory power module's settings from a configuration read, and sends
 * single writes to such a module. The collector first marks every value of the set as lacking. The
 * FzConfigReader then hands each answer to answered(), which overwrites one value, and asks
 * stopRequested(), which passes on the Progress's cancel request. ReadPowerSettings builds a
 * collector on the caller's settings, runs the reader and turns its outcome into a RunOutcome.
 * MarkUnanswered can later give whatever stayed unread another reason.
 */
#include "backup/power_settings_collector.h"

#include "backup/progress.h"
#include "link/link.h"
#include "link/module_command.h"
#include "modules/power/fz_write_command.h"

namespace velmar {

PowerSettingsCollector::PowerSettingsCollector(PowerSettings& settings, Progress& progress,
                                               std::function<void()> valueCame)
    : settings_(settings), progress_(progress), valueCame_(std::move(valueCame))
{
    // Every value is reset first, so a value the read never reaches shows "no answer" instead of
    // whatever the set held before.
    const ReadValue noAnswer = ReadValue::lacking(QStringLiteral("no answer"));
    ForEachFzValue([&](const FzSettingRow& row, int device) { settings_.at(row.setting, device) = noAnswer; });
}

void PowerSettingsCollector::answered(const FzAnsweredValue& answer)
{
    // An answer for a device number of kPowerDevices or above has no place in the set and is
    // dropped, yet valueCame_ still hears of it.
    if (answer.device < kPowerDevices)
        settings_.at(answer.row.setting, answer.device) = ReadValue::of(answer.value);
    if (valueCame_)
        valueCame_();
}

bool PowerSettingsCollector::stopRequested()
{
    return progress_.cancelRequested();
}

void MarkUnanswered(PowerSettings& settings, const QString& reason)
{
    ForEachFzValue([&](const FzSettingRow& row, int device) {
        ReadValue& value = settings.at(row.setting, device);
        // Only values still without a number take the new reason; a value that was read keeps it.
        if (!value.value)
            value.missing = reason;
    });
}

RunOutcome ReadPowerSettings(Link& link, int address, SettingsSet set, PowerSettings& settings, Progress& progress,
                             std::function<void()> valueCame)
{
    PowerSettingsCollector collector(settings, progress, std::move(valueCame));
    // The reader calls back into the collector for each answer and for stopping, so the collector
    // must outlive run(), as it does here.
    switch (FzConfigReader(link, static_cast<std::uint8_t>(address), set == SettingsSet::Permanent, collector).run()) {
    case FzConfigReader::Outcome::Complete: return RunOutcome::Complete;
    case FzConfigReader::Outcome::Stopped: return RunOutcome::Cancelled;
    // A closed port and a failed exchange both come back as a lost line.
    case FzConfigReader::Outcome::PortClosed:
    case FzConfigReader::Outcome::LinkFailed: return RunOutcome::LinkFailed;
    }
    // Reached only for an outcome none of the cases above name.
    return RunOutcome::LinkFailed;
}

bool WritePowerValue(Link& link, int address, FzSetting setting, int device, SettingsSet set, std::uint8_t byte)
{
    return SendModuleFrame(
        link, ModuleRef::power(address),
        FzSettingWrite(setting, static_cast<std::uint8_t>(device), byte, set == SettingsSet::Permanent));
}

} // namespace velmar
