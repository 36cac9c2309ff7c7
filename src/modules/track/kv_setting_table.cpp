/*
 * Holds the table of track-module settings and the helpers built on it. Each row gives a setting's
 * frame layout, its value input (either a number box or option buttons) and its base parameter
 * number. A variant, chosen by option buttons such as on-delay or bank, adds an offset to that
 * base. KvSettingVariants expands every row into its named variants, whose parameter numbers serve
 * as keys for lookup. KvSettingUseFor combines a row's frame group with KvPanelForKind and
 * KvFramesFor to decide whether a variant is shown, readable or settable for a module type.
 */
#include "modules/track/kv_setting_table.h"

#include "link/protocol.h"
#include "modules/track/kv_panel.h"

#include <QStringList>

#include <algorithm>

namespace velmar {

namespace {

// Top offset of the option buttons inside a frame, shared by most rows.
constexpr int kOptionTop = 165;

int alarmOffset(const KvVariants& v)
{
    return v.alarmOnDelay ? 1 : 0;
}

int switchOffset(const KvVariants& v)
{
    // On-delay counts 2 and Bank 1 counts 1. For example, on-delay with bank 1 gives 3, so Switch
    // delay uses parameter 4+3 = 7.
    return 2 * (v.switchOnDelay ? 1 : 0) + (v.bank1 ? 1 : 0);
}

int loopOffset(const KvVariants& v)
{
    return v.loopB ? 1 : 0;
}

// Off-delay and On-delay side by side, for the alarm and the switch delay.
std::vector<OptionButtonLayout> delayChoice(int left)
{
    return {{0, "Off-delay", left, 1140}, {1, "On-delay", left + 1140, 1140}};
}

// The bases and offsets give each variant its own number from 1 to 15 with no gaps: HFI 1, alarm
// 2-3, switch 4-7, DC shift 8, PWM 9, OCD 10, master/slave 11, power control 12, loop current
// 13-14, address 15. KvSettingByParameter relies on this to find a single match.
const std::vector<KvSettingRow> kTable{
    {.setting = KvSetting::Hfi,
     .group = KvFrameGroup::KvAxOrKvE,
     .name = "HFI level",
     .frame = "frmHFI",
     .frameTop = 1080,
     .buttons = "cmdHFI",
     .caption = QT_TRANSLATE_NOOP("velmar::KvSettingFrame", "HFI-level"),
     .parameterBase = 1,
     .number = NumberBoxLayout{"txtHFI", "updownHFI", 0, 15, "0"},
     .variantNames = {{{}, "hfi", nullptr}}},
    {.setting = KvSetting::AlarmDelay,
     .group = KvFrameGroup::KvAxOrKvE,
     .name = "Alarm delay",
     .frame = "frmAL",
     .frameTop = 1680,
     .buttons = "cmdAL",
     .caption = QT_TRANSLATE_NOOP("velmar::KvSettingFrame", "Alarm-delay"),
     .parameterBase = 2,
     .variantOffset = alarmOffset,
     .number = NumberBoxLayout{"txtAL", "updownAL", 0, 127, "0"},
     .variantOptions = {{"optAL", delayChoice(2040), kOptionTop, &KvVariants::alarmOnDelay}},
     .variantNames = {{{}, "alarmOffDelay", "Off"}, {{.alarmOnDelay = true}, "alarmOnDelay", "On"}}},
    {.setting = KvSetting::SwitchDelay,
     .group = KvFrameGroup::Always,
     .name = "Switch delay",
     .frame = "frmSW",
     .frameTop = 2160,
     .frameHeight = 855,
     .buttons = "cmdSW",
     .caption = QT_TRANSLATE_NOOP("velmar::KvSettingFrame", "Switch-delay"),
     .buttonTop = 240,
     .parameterBase = 4,
     .variantOffset = switchOffset,
     .number = NumberBoxLayout{"txtSW", "updownSW", 0, 7, "0"},
     .variantOptions = {{"optSW", delayChoice(0), 38, &KvVariants::switchOnDelay, "frmOnOff", 2040, 60, 2280, 360},
                        {"optBank",
                         {{0, "Bank 0", 0, 1140}, {1, "Bank 1", 1140, 1140}},
                         38,
                         &KvVariants::bank1,
                         "frmBank",
                         2040,
                         450,
                         2280,
                         360}},
     .variantNames = {{{}, "switchOffDelayBank0", "Off, Bank 0"},
                      {{.bank1 = true}, "switchOffDelayBank1", "Off, Bank 1"},
                      {{.switchOnDelay = true}, "switchOnDelayBank0", "On, Bank 0"},
                      {{.switchOnDelay = true, .bank1 = true}, "switchOnDelayBank1", "On, Bank 1"}}},
    {.setting = KvSetting::DcShift,
     .group = KvFrameGroup::KvAxOrKvE,
     .name = "DC shift",
     .frame = "frmDCS",
     .frameTop = 2880,
     .buttons = "cmdDCShift",
     .caption = QT_TRANSLATE_NOOP("velmar::KvSettingFrame", "DC-Shift"),
     .parameterBase = 8,
     .number = NumberBoxLayout{"txtDCShift", "updownDCShift", 0, 7, "0"},
     .variantNames = {{{}, "dcShift", nullptr}}},
    // The index of a multiplier button is the multiplier itself.
    {.setting = KvSetting::PwmMultiplier,
     .group = KvFrameGroup::KvAxOrKvE,
     .name = "PWM multiplier",
     .frame = "frmPWMM",
     .frameTop = 3480,
     .buttons = "cmdPWMM",
     .caption = QT_TRANSLATE_NOOP("velmar::KvSettingFrame", "PWM-Mult."),
     .parameterBase = 9,
     .valueOptions = OptionArrayLayout{"optPWMM",
                                       {{2, "2", 2040, 600},
                                        {4, "4", 2640, 600},
                                        {8, "8", 3240, 600},
                                        {16, "16", 3840, 600},
                                        {32, "32", 4440, 600}},
                                       kOptionTop},
     .variantNames = {{{}, "pwmMultiplier", nullptr}}},
    {.setting = KvSetting::OcdMode,
     .group = KvFrameGroup::KvAxOrKvE,
     .name = "OCD mode",
     .frame = "frmOCD",
     .frameTop = 4080,
     .buttons = "cmdOCD",
     .caption = QT_TRANSLATE_NOOP("velmar::KvSettingFrame", "OCD-mode"),
     .parameterBase = 10,
     .valueOptions = OptionArrayLayout{"optOCD",
                                       {{0, "Fast", 2040, 960}, {1, "Moderate", 3000, 1200}, {2, "Slow", 4200, 960}},
                                       kOptionTop},
     .variantNames = {{{}, "ocdMode", nullptr}}},
    {.setting = KvSetting::MasterSlave,
     .group = KvFrameGroup::KvE,
     .name = "Master/slave mode",
     .frame = "frmMS",
     .frameTop = 4680,
     .frameWidth = 5295,
     .buttons = "cmdMS",
     .caption = QT_TRANSLATE_NOOP("velmar::KvSettingFrame", "MS-mode"),
     .getOnPageLeft = 5520,
     .getOnPageTop = 4800,
     .parameterBase = 11,
     .valueOptions = OptionArrayLayout{"optMS",
                                       {{0, "Auto", 2040, 960}, {1, "Master", 3000, 1080}, {2, "Slave", 4080, 960}},
                                       kOptionTop},
     .variantNames = {{{}, "masterSlave", nullptr}}},
    {.setting = KvSetting::PowerControl,
     .group = KvFrameGroup::KvE,
     .name = "Power control",
     .frame = "frmPC",
     .frameTop = 5280,
     .buttons = "cmdPC",
     .caption = QT_TRANSLATE_NOOP("velmar::KvSettingFrame", "Power CTL"),
     .parameterBase = 12,
     .valueOptions = OptionArrayLayout{"optPC", {{0, "Single", 2040, 1200}, {1, "Double", 3240, 1200}}, kOptionTop},
     .variantNames = {{{}, "powerControl", nullptr}}},
    {.setting = KvSetting::LoopCurrent,
     .group = KvFrameGroup::NeboR,
     .name = "Loop current",
     .frame = "FrmLC",
     .frameTop = 5880,
     .buttons = "cmdLC",
     .caption = QT_TRANSLATE_NOOP("velmar::KvSettingFrame", "Loop Current"),
     .parameterBase = 13,
     .variantOffset = loopOffset,
     .number = NumberBoxLayout{"txtLC", "UpDownLC", 20, 70, "50"},
     .variantOptions =
         {{"OptLC", {{0, "Loop A", 2040, 1140}, {1, "Loop B", 3180, 1140}}, kOptionTop, &KvVariants::loopB}},
     .variantNames = {{{}, "loopCurrentA", "Loop A"}, {{.loopB = true}, "loopCurrentB", "Loop B"}}},
    {.setting = KvSetting::Address,
     .group = KvFrameGroup::NeboR,
     .name = "Address",
     .frame = "frmAD",
     .frameTop = 6480,
     .buttons = "cmdAD",
     .caption = QT_TRANSLATE_NOOP("velmar::KvSettingFrame", "Address"),
     .parameterBase = 15,
     .number = NumberBoxLayout{"txtAD", "updownAD", 0, 15, "15"},
     .variantNames = {{{}, "address", nullptr}}},
};

} // namespace

std::span<const KvSettingRow> KvSettingTable()
{
    return kTable;
}

int ParameterNumber(const KvSettingRow& row, const KvVariants& variants)
{
    // A row without variantOffset has a single parameter, its base.
    return row.parameterBase + (row.variantOffset ? row.variantOffset(variants) : 0);
}

std::uint8_t ParameterByte(const KvSettingRow& row, bool permanent, const KvVariants& variants)
{
    // The permanent flag is added on top of the parameter number, and the sum is cast to one byte.
    return static_cast<std::uint8_t>(PermanentFlag(permanent) + ParameterNumber(row, variants));
}

bool ShowableValue(const KvSettingRow& row, int value)
{
    // Number-box rows pass every value here; their range is checked by KvValueAccepted.
    if (!row.valueOptions)
        return true;
    const auto& buttons = row.valueOptions->buttons;
    return std::any_of(buttons.begin(), buttons.end(),
                       [value](const OptionButtonLayout& button) { return button.index == value; });
}

bool KvValueAccepted(const KvSettingRow& row, int value)
{
    // For example, Loop current accepts 20..70, so 19 and 71 are rejected.
    if (row.number)
        return value >= row.number->low && value <= row.number->high;
    return ShowableValue(row, value);
}

QString KvAcceptedValuesText(const KvSettingRow& row)
{
    if (row.number)
        return QStringLiteral("%1..%2").arg(row.number->low).arg(row.number->high);
    QStringList allowed;
    // Every row in the table has either a number box or option buttons. PWM multiplier lists "2,
    // 4, 8, 16, 32".
    for (const OptionButtonLayout& button : row.valueOptions->buttons)
        allowed << QString::number(button.index);
    return allowed.join(QStringLiteral(", "));
}

QString KvSettingVariant::key() const
{
    return QLatin1String(name->key);
}

QString KvSettingVariant::caption() const
{
    const QString caption = QLatin1String(row->caption);
    // For example, the alarm delay's on-delay variant reads "Alarm-delay (On)". Rows with a single
    // variant have no qualifier.
    return name->qualifier ? QStringLiteral("%1 (%2)").arg(caption, QLatin1String(name->qualifier)) : caption;
}

std::vector<KvSettingVariant> KvSettingVariants()
{
    std::vector<KvSettingVariant> settings;
    for (const KvSettingRow& row : kTable) {
        for (const KvVariantName& name : row.variantNames)
            settings.push_back({&row, &name, ParameterNumber(row, name.variants)});
    }
    return settings;
}

std::optional<KvSettingVariant> KvSettingByKey(QStringView key)
{
    for (const KvSettingVariant& setting : KvSettingVariants()) {
        if (key == QLatin1String(setting.name->key))
            return setting;
    }
    return std::nullopt;
}

std::optional<KvSettingVariant> KvSettingByParameter(int parameter)
{
    for (const KvSettingVariant& setting : KvSettingVariants()) {
        if (setting.parameter == parameter)
            return setting;
    }
    return std::nullopt;
}

KvSettingUse KvSettingUseFor(int type, int part, const KvSettingVariant& setting)
{
    // Only a KvAx module has a secondary part.
    if (part != 0 && type != kKvAx)
        return {};
    const KvPanel panel = KvPanelForKind(type);
    const KvFrameVisibility frames = KvFramesFor(panel.flags);
    const KvSettingRow& row = *setting.row;
    // Bank 1 variants need the bank-1 option. KvAx alone leaves bank1 false, since bank1 requires
    // kvE or neboR, so its bank-1 switch variants are hidden.
    const bool variantShown = !setting.variants().bank1 || frames.bank1;
    // A KvAx module shows its master/slave frame with the Get button only.
    const bool withSet = frames.shows(row.group);
    // On a KvAx module, master/slave belongs to the KvE group and is hidden by the flags, but
    // masterSlaveFrame shows it readable yet not settable.
    const bool frameShown = withSet || (row.setting == KvSetting::MasterSlave && panel.masterSlaveFrame);
    KvSettingUse use;
    use.shown = frameShown && variantShown;
    // Only the SingleModule get mode reads. A Nebo-r module and a module of unknown type read
    // nothing.
    use.readable = use.shown && panel.getMode == KvGetMode::SingleModule;
    use.settable = withSet && variantShown;
    return use;
}

} // namespace velmar
