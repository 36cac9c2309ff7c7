#include "modules/track/kv_setting_table.h"

#include <algorithm>
#include <utility>

namespace velmar {

namespace {

constexpr int kFrameWidth = 6975;
constexpr int kFrameHeight = 615;
constexpr int kButtonTop = 120;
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

OptionArraySpec options(const char* name, std::vector<OptionButtonSpec> buttons,
                        bool KvVariants::*choice = nullptr)
{
    return OptionArraySpec{name, std::move(buttons), kOptionTop, choice};
}

// Off-delay and On-delay side by side, for the alarm and the switch delay.
std::vector<OptionButtonSpec> delayChoice(int left)
{
    return {{0, "Off-delay", left, 1140}, {1, "On-delay", left + 1140, 1140}};
}

std::vector<KvSettingSpec> buildTable()
{
    std::vector<KvSettingSpec> rows;
    auto row = [&rows](KvSetting setting, KvFrameGroup group, const char* name, const char* frame, int top,
                       const char* buttons, const char* setCaption, const char* getCaption,
                       int parameterBase) -> KvSettingSpec& {
        rows.push_back(KvSettingSpec{setting, group, name, frame, top, kFrameWidth, kFrameHeight, buttons, setCaption,
                                     getCaption, kButtonTop, 0, 0, parameterBase, nullptr, std::nullopt,
                                     std::nullopt, {}});
        return rows.back();
    };

    row(KvSetting::Hfi, KvFrameGroup::KvAxOrKvE, "HFI level", "frmHFI", 1080, "cmdHFI", "Set HFI-level", "Get HFI-level", 1).number =
        NumberBoxSpec{"txtHFI", "updownHFI", 0, 15, "0"};

    KvSettingSpec& alarm =
        row(KvSetting::AlarmDelay, KvFrameGroup::KvAxOrKvE, "Alarm delay", "frmAL", 1680, "cmdAL", "Set Alarm-delay", "Get Alarm-delay", 2);
    alarm.variantOffset = alarmOffset;
    alarm.number = NumberBoxSpec{"txtAL", "updownAL", 0, 127, "0"};
    alarm.variantOptions = {options("optAL", delayChoice(2040), &KvVariants::alarmOnDelay)};

    KvSettingSpec& switchDelay = row(KvSetting::SwitchDelay, KvFrameGroup::Always, "Switch delay", "frmSW", 2160, "cmdSW",
                                     "Set Switch-delay", "Get Switch-delay", 4);
    switchDelay.frameHeight = 855;
    switchDelay.buttonTop = 240;
    switchDelay.variantOffset = switchOffset;
    switchDelay.number = NumberBoxSpec{"txtSW", "updownSW", 0, 7, "0"};
    switchDelay.variantOptions = {
        OptionArraySpec{"optSW", delayChoice(0), 38, &KvVariants::switchOnDelay, "frmOnOff", 2040, 60, 2280, 360},
        OptionArraySpec{"optBank", {{0, "Bank 0", 0, 1140}, {1, "Bank 1", 1140, 1140}}, 38, &KvVariants::bank1, "frmBank", 2040, 450,
                        2280, 360},
    };

    row(KvSetting::DcShift, KvFrameGroup::KvAxOrKvE, "DC shift", "frmDCS", 2880, "cmdDCShift", "Set DC-Shift", "Get DC-Shift", 8).number =
        NumberBoxSpec{"txtDCShift", "updownDCShift", 0, 7, "0"};

    // The index of a multiplier button is the multiplier itself.
    row(KvSetting::PwmMultiplier, KvFrameGroup::KvAxOrKvE, "PWM multiplier", "frmPWMM", 3480, "cmdPWMM", "Set PWM-Mult.", "Get PWM-Mult.", 9)
        .valueOptions = options("optPWMM", {{2, "2", 2040, 600},
                                            {4, "4", 2640, 600},
                                            {8, "8", 3240, 600},
                                            {16, "16", 3840, 600},
                                            {32, "32", 4440, 600}});

    row(KvSetting::OcdMode, KvFrameGroup::KvAxOrKvE, "OCD mode", "frmOCD", 4080, "cmdOCD", "Set OCD-mode", "Get OCD-mode", 10).valueOptions =
        options("optOCD", {{0, "Fast", 2040, 960}, {1, "Moderate", 3000, 1200}, {2, "Slow", 4200, 960}});

    KvSettingSpec& masterSlave =
        row(KvSetting::MasterSlave, KvFrameGroup::KvE, "Master/slave mode", "frmMS", 4680, "cmdMS", "Set MS-mode", "Get MS-mode", 11);
    masterSlave.frameWidth = 5295;
    masterSlave.getOnPageLeft = 5520;
    masterSlave.getOnPageTop = 4800;
    masterSlave.valueOptions =
        options("optMS", {{0, "Auto", 2040, 960}, {1, "Master", 3000, 1080}, {2, "Slave", 4080, 960}});

    row(KvSetting::PowerControl, KvFrameGroup::KvE, "Power control", "frmPC", 5280, "cmdPC", "Set Power CTL", "Get Power CTL", 12)
        .valueOptions = options("optPC", {{0, "Single", 2040, 1200}, {1, "Double", 3240, 1200}});

    KvSettingSpec& loop = row(KvSetting::LoopCurrent, KvFrameGroup::NeboR, "Loop current", "FrmLC", 5880, "cmdLC", "Set Loop Current",
                              "Get Loop Current", 13);
    loop.variantOffset = loopOffset;
    loop.number = NumberBoxSpec{"txtLC", "UpDownLC", 20, 70, "50"};
    loop.variantOptions = {options("OptLC", {{0, "Loop A", 2040, 1140}, {1, "Loop B", 3180, 1140}}, &KvVariants::loopB)};

    row(KvSetting::Address, KvFrameGroup::NeboR, "Address", "frmAD", 6480, "cmdAD", "Set Address", "Get Address", 15).number =
        NumberBoxSpec{"txtAD", "updownAD", 0, 15, "15"};

    return rows;
}

} // namespace

std::span<const KvSettingSpec> KvSettingTable()
{
    static const std::vector<KvSettingSpec> table = buildTable();
    return table;
}

const KvSettingSpec& KvSettingRow(KvSetting setting)
{
    const auto table = KvSettingTable();
    return *std::find_if(table.begin(), table.end(),
                         [setting](const KvSettingSpec& spec) { return spec.setting == setting; });
}

int ParameterNumber(const KvSettingSpec& spec, const KvVariants& variants)
{
    return spec.parameterBase + (spec.variantOffset ? spec.variantOffset(variants) : 0);
}

std::uint8_t ParameterByte(const KvSettingSpec& spec, bool permanent, const KvVariants& variants)
{
    return static_cast<std::uint8_t>(64 * (permanent ? 1 : 0) + ParameterNumber(spec, variants));
}

bool ShowableValue(const KvSettingSpec& spec, int value)
{
    if (!spec.valueOptions)
        return true;
    const auto& buttons = spec.valueOptions->buttons;
    return std::any_of(buttons.begin(), buttons.end(),
                       [value](const OptionButtonSpec& button) { return button.index == value; });
}

} // namespace velmar
