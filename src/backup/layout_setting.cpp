/*
 * A setting is either a track variant or a power row with a device, and each method dispatches on
 * whether track is set. Named values come from choices(): formatted levels for a power-level row,
 * and button captions for a track row. acceptedText, valueNamed and valueText are all built on
 * these choices. TrackLayoutSettings and PowerLayoutSettings list what a module may hold.
 */
#include "backup/layout_setting.h"

#include "modules/power/fz_report_format.h"

#include <QCoreApplication>
#include <QStringList>

namespace velmar {

QString LayoutSetting::key() const
{
    return track ? track->key() : powerRow().argumentKey(device);
}

QString LayoutSetting::caption() const
{
    return track ? track->caption() : powerRow().captionFor(device);
}

QString LayoutSetting::acceptedText() const
{
    QStringList names;
    // A choice whose word is only its own digits adds no name. Example: choices (0, "Off") and (1,
    // "1") list only "Off", giving "NUMBERS, or Off".
    for (const auto& [value, word] : choices()) {
        if (word != QString::number(value))
            names << word;
    }
    const QString numbers = track ? KvAcceptedValuesText(*track->row) : QStringLiteral("0..%1").arg(bounds().second);
    return names.isEmpty() ? numbers
                           : QCoreApplication::translate("velmar::LayoutSetting", "%1, or %2")
                                 .arg(numbers, names.join(QStringLiteral(", ")));
}

std::optional<int> LayoutSetting::valueNamed(QStringView word) const
{
    // Matching ignores case, and the first choice with that word wins.
    for (const auto& [value, name] : choices()) {
        if (word.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

bool LayoutSetting::accepts(int value) const
{
    return track ? KvValueAccepted(*track->row, value) : powerRow().accepts(value);
}

std::pair<int, int> LayoutSetting::bounds() const
{
    // A power row always starts at 0.
    if (!track)
        return {0, powerRow().high};
    if (const auto& number = track->row->number)
        return {number->low, number->high};
    // Without a number range, the bounds are the first and last button indices, which presumes the
    // buttons are listed in rising order and are not empty.
    const auto& buttons = track->row->valueOptions->buttons;
    return {buttons.front().index, buttons.back().index};
}

std::vector<std::pair<int, QString>> LayoutSetting::choices() const
{
    std::vector<std::pair<int, QString>> words;
    if (!track) {
        if (powerRow().values == FzValueKind::PowerLevel) {
            for (int level = 0; level <= powerRow().high; ++level)
                words.emplace_back(level, FormatFzPower(static_cast<std::uint8_t>(level)));
        }
        return words;
    }
    if (const auto& options = track->row->valueOptions) {
        for (const OptionButtonLayout& button : options->buttons)
            words.emplace_back(button.index, QLatin1String(button.caption));
    }
    return words;
}

QString LayoutSetting::valueText(int value) const
{
    // Example: 2 with a choice worded "Slow" gives "2 (Slow)"; a value with no named choice gives
    // just "2".
    for (const auto& [choice, word] : choices()) {
        if (choice == value && word != QString::number(value))
            return QStringLiteral("%1 (%2)").arg(value).arg(word);
    }
    return QString::number(value);
}

std::vector<LayoutSetting> TrackLayoutSettings(int type, int part)
{
    std::vector<LayoutSetting> settings;
    for (const KvSettingVariant& variant : KvSettingVariants()) {
        const KvSettingUse use = KvSettingUseFor(type, part, variant);
        // Only the variants readable for this kind and part are listed; settable is carried along
        // from the same use.
        if (use.readable)
            settings.push_back(
                {.track = variant, .power = FzSetting::DefaultTiming, .device = 0, .settable = use.settable});
    }
    return settings;
}

std::vector<LayoutSetting> PowerLayoutSettings()
{
    std::vector<LayoutSetting> settings;
    // One setting for each row and device, in the order ForEachFzValue yields them.
    ForEachFzValue([&](const FzSettingRow& row, int device) {
        settings.push_back({.track = std::nullopt, .power = row.setting, .device = device, .settable = row.settable});
    });
    return settings;
}

} // namespace velmar
