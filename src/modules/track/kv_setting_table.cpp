#include "modules/track/kv_setting_table.h"

#include "link/protocol.h"

#include <algorithm>

namespace velmar {

namespace {

constexpr int kOptionTop = 165;

int alarmOffset(const KvVariants& v)
{
    return v.alarmOnDelay ? 1 : 0;
}

int switchOffset(const KvVariants& v)
{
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

const std::vector<KvSettingRow> kTable{
    {.setting = KvSetting::Hfi,
     .group = KvFrameGroup::KvAxOrKvE,
     .name = "HFI level",
     .frame = "frmHFI",
     .frameTop = 1080,
     .buttons = "cmdHFI",
     .setCaption = "Set HFI-level",
     .getCaption = "Get HFI-level",
     .parameterBase = 1,
     .number = NumberBoxLayout{"txtHFI", "updownHFI", 0, 15, "0"}},
    {.setting = KvSetting::AlarmDelay,
     .group = KvFrameGroup::KvAxOrKvE,
     .name = "Alarm delay",
     .frame = "frmAL",
     .frameTop = 1680,
     .buttons = "cmdAL",
     .setCaption = "Set Alarm-delay",
     .getCaption = "Get Alarm-delay",
     .parameterBase = 2,
     .variantOffset = alarmOffset,
     .number = NumberBoxLayout{"txtAL", "updownAL", 0, 127, "0"},
     .variantOptions = {{"optAL", delayChoice(2040), kOptionTop, &KvVariants::alarmOnDelay}}},
    {.setting = KvSetting::SwitchDelay,
     .group = KvFrameGroup::Always,
     .name = "Switch delay",
     .frame = "frmSW",
     .frameTop = 2160,
     .frameHeight = 855,
     .buttons = "cmdSW",
     .setCaption = "Set Switch-delay",
     .getCaption = "Get Switch-delay",
     .buttonTop = 240,
     .parameterBase = 4,
     .variantOffset = switchOffset,
     .number = NumberBoxLayout{"txtSW", "updownSW", 0, 7, "0"},
     .variantOptions = {{"optSW", delayChoice(0), 38, &KvVariants::switchOnDelay, "frmOnOff", 2040, 60, 2280, 360},
                        {"optBank", {{0, "Bank 0", 0, 1140}, {1, "Bank 1", 1140, 1140}}, 38, &KvVariants::bank1,
                         "frmBank", 2040, 450, 2280, 360}}},
    {.setting = KvSetting::DcShift,
     .group = KvFrameGroup::KvAxOrKvE,
     .name = "DC shift",
     .frame = "frmDCS",
     .frameTop = 2880,
     .buttons = "cmdDCShift",
     .setCaption = "Set DC-Shift",
     .getCaption = "Get DC-Shift",
     .parameterBase = 8,
     .number = NumberBoxLayout{"txtDCShift", "updownDCShift", 0, 7, "0"}},
    // The index of a multiplier button is the multiplier itself.
    {.setting = KvSetting::PwmMultiplier,
     .group = KvFrameGroup::KvAxOrKvE,
     .name = "PWM multiplier",
     .frame = "frmPWMM",
     .frameTop = 3480,
     .buttons = "cmdPWMM",
     .setCaption = "Set PWM-Mult.",
     .getCaption = "Get PWM-Mult.",
     .parameterBase = 9,
     .valueOptions = OptionArrayLayout{"optPWMM",
                                     {{2, "2", 2040, 600},
                                      {4, "4", 2640, 600},
                                      {8, "8", 3240, 600},
                                      {16, "16", 3840, 600},
                                      {32, "32", 4440, 600}},
                                     kOptionTop}},
    {.setting = KvSetting::OcdMode,
     .group = KvFrameGroup::KvAxOrKvE,
     .name = "OCD mode",
     .frame = "frmOCD",
     .frameTop = 4080,
     .buttons = "cmdOCD",
     .setCaption = "Set OCD-mode",
     .getCaption = "Get OCD-mode",
     .parameterBase = 10,
     .valueOptions = OptionArrayLayout{
         "optOCD", {{0, "Fast", 2040, 960}, {1, "Moderate", 3000, 1200}, {2, "Slow", 4200, 960}}, kOptionTop}},
    {.setting = KvSetting::MasterSlave,
     .group = KvFrameGroup::KvE,
     .name = "Master/slave mode",
     .frame = "frmMS",
     .frameTop = 4680,
     .frameWidth = 5295,
     .buttons = "cmdMS",
     .setCaption = "Set MS-mode",
     .getCaption = "Get MS-mode",
     .getOnPageLeft = 5520,
     .getOnPageTop = 4800,
     .parameterBase = 11,
     .valueOptions = OptionArrayLayout{
         "optMS", {{0, "Auto", 2040, 960}, {1, "Master", 3000, 1080}, {2, "Slave", 4080, 960}}, kOptionTop}},
    {.setting = KvSetting::PowerControl,
     .group = KvFrameGroup::KvE,
     .name = "Power control",
     .frame = "frmPC",
     .frameTop = 5280,
     .buttons = "cmdPC",
     .setCaption = "Set Power CTL",
     .getCaption = "Get Power CTL",
     .parameterBase = 12,
     .valueOptions = OptionArrayLayout{"optPC", {{0, "Single", 2040, 1200}, {1, "Double", 3240, 1200}}, kOptionTop}},
    {.setting = KvSetting::LoopCurrent,
     .group = KvFrameGroup::NeboR,
     .name = "Loop current",
     .frame = "FrmLC",
     .frameTop = 5880,
     .buttons = "cmdLC",
     .setCaption = "Set Loop Current",
     .getCaption = "Get Loop Current",
     .parameterBase = 13,
     .variantOffset = loopOffset,
     .number = NumberBoxLayout{"txtLC", "UpDownLC", 20, 70, "50"},
     .variantOptions = {{"OptLC", {{0, "Loop A", 2040, 1140}, {1, "Loop B", 3180, 1140}}, kOptionTop,
                         &KvVariants::loopB}}},
    {.setting = KvSetting::Address,
     .group = KvFrameGroup::NeboR,
     .name = "Address",
     .frame = "frmAD",
     .frameTop = 6480,
     .buttons = "cmdAD",
     .setCaption = "Set Address",
     .getCaption = "Get Address",
     .parameterBase = 15,
     .number = NumberBoxLayout{"txtAD", "updownAD", 0, 15, "15"}},
};

} // namespace

std::span<const KvSettingRow> KvSettingTable()
{
    return kTable;
}

int ParameterNumber(const KvSettingRow& row, const KvVariants& variants)
{
    return row.parameterBase + (row.variantOffset ? row.variantOffset(variants) : 0);
}

std::uint8_t ParameterByte(const KvSettingRow& row, bool permanent, const KvVariants& variants)
{
    return static_cast<std::uint8_t>(PermanentFlag(permanent) + ParameterNumber(row, variants));
}

bool ShowableValue(const KvSettingRow& row, int value)
{
    if (!row.valueOptions)
        return true;
    const auto& buttons = row.valueOptions->buttons;
    return std::any_of(buttons.begin(), buttons.end(),
                       [value](const OptionButtonLayout& button) { return button.index == value; });
}

} // namespace velmar
