#include "backup/layout_setting.h"

#include "modules/power/fz_report_format.h"

#include <QCoreApplication>
#include <QStringList>

namespace velmar {

QString LayoutSetting::key() const
{
    if (track)
        return track->key();
    switch (power) {
    case PowerValue::DefaultTiming: break;
    case PowerValue::DeviceTiming: return QStringLiteral("timing.%1").arg(device);
    case PowerValue::DevicePower: return QStringLiteral("power.%1").arg(device);
    }
    return QStringLiteral("defaultTiming");
}

QString LayoutSetting::caption() const
{
    return track ? track->caption() : PowerValueCaption(power, device);
}

QString LayoutSetting::acceptedText() const
{
    if (!track)
        return QStringLiteral("0..%1").arg(bounds().second);
    QStringList names;
    if (const auto& options = track->row->valueOptions) {
        for (const OptionButtonLayout& button : options->buttons) {
            if (const QString name = KvValueName(*track->row, button.index); !name.isEmpty())
                names << name;
        }
    }
    const QString numbers = KvAcceptedValuesText(*track->row);
    return names.isEmpty() ? numbers
                           : QCoreApplication::translate("velmar::LayoutSetting", "%1, or %2")
                                 .arg(numbers, names.join(QStringLiteral(", ")));
}

bool LayoutSetting::accepts(int value) const
{
    if (track)
        return KvValueAccepted(*track->row, value);
    return value >= 0 && value <= bounds().second;
}

std::pair<int, int> LayoutSetting::bounds() const
{
    if (!track)
        return {0, power == PowerValue::DevicePower ? kMaxPowerLevel : kMaxPowerTiming};
    if (const auto& number = track->row->number)
        return {number->low, number->high};
    const auto& buttons = track->row->valueOptions->buttons;
    return {buttons.front().index, buttons.back().index};
}

std::vector<std::pair<int, QString>> LayoutSetting::choices() const
{
    std::vector<std::pair<int, QString>> words;
    if (!track) {
        if (power == PowerValue::DevicePower) {
            for (int level = 0; level <= kMaxPowerLevel; ++level)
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
        if (use.readable)
            settings.push_back(
                {.track = variant, .power = PowerValue::DefaultTiming, .device = 0, .settable = use.settable});
    }
    return settings;
}

std::vector<LayoutSetting> PowerLayoutSettings()
{
    std::vector<LayoutSetting> settings{{.track = std::nullopt, .power = PowerValue::DefaultTiming}};
    for (int device = 0; device < kPowerDevices; ++device) {
        settings.push_back({.track = std::nullopt, .power = PowerValue::DeviceTiming, .device = device});
        settings.push_back({.track = std::nullopt, .power = PowerValue::DevicePower, .device = device});
    }
    return settings;
}

} // namespace velmar
