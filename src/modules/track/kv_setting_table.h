#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velmar {

// The track-module settings, in the order in which an answer's parameter byte is
// matched against them.
enum class KvSetting {
    Hfi,
    AlarmDelay,
    SwitchDelay,
    DcShift,
    PwmMultiplier,
    OcdMode,
    MasterSlave,
    PowerControl,
    LoopCurrent,
    Address,
};

// The option choices that pick which variant of a setting a command or an answer is
// about; each is true when the named button is selected.
struct KvVariants {
    bool alarmOnDelay = false;  // optAL(1) "On-delay"
    bool switchOnDelay = false; // optSW(1) "On-delay"
    bool bank1 = false;         // optBank(1) "Bank 1"
    bool loopB = false;         // OptLC(1) "Loop B"
};

// Geometry below is in twips, relative to the container named.
struct OptionButtonLayout {
    int index;
    const char* caption;
    int left;
    int width;
};

// An option-button array; its first button is selected at start.
struct OptionArrayLayout {
    const char* name;
    std::vector<OptionButtonLayout> buttons;
    int top;
    // The variant that the array's button 1 picks, for an array that chooses a variant.
    bool KvVariants::*choice = nullptr;
    // A borderless frame of its own inside the setting's frame, or nullptr.
    const char* innerFrame = nullptr;
    int innerLeft = 0;
    int innerTop = 0;
    int innerWidth = 0;
    int innerHeight = 0;
};

// A text box holding a decimal number, with its spinner directly to its right. The
// spinner's range is the clamp range of the commands, and it starts at the low bound.
struct NumberBoxLayout {
    const char* box;
    const char* spinner;
    int low;
    int high;
    const char* initialText;
};

// Which kinds of target a setting frame is shown for.
enum class KvFrameGroup {
    Always,    // every target
    KvAxOrKvE, // KvAx and Kv-E modules
    KvE,       // Kv-E modules
    NeboR,     // Nebo-r modules
};

// One variant of a setting as a backup file and the user know it.
struct KvVariantName {
    KvVariants variants;
    const char* key;       // its name in a backup file: once written, never changed
    const char* qualifier; // what the caption adds for this variant ("On", "Off, Bank 1"), or nullptr
};

// One row per setting: everything the page, the answer handling, the backup, the
// restore and the file loader know about it.
struct KvSettingRow {
    KvSetting setting;
    KvFrameGroup group;
    const char* name; // how a screen reader calls the setting; its frame has no caption
    const char* frame;
    int frameTop; // on the tab page
    int frameWidth = 6975;
    int frameHeight = 615;
    const char* buttons; // the Set/Get pair: index 0 Set, index 1 Get
    const char* caption; // as the buttons say it after "Set " and "Get ": "HFI-level" (translated only there)
    int buttonTop = 120; // in the frame
    // The Get button sits on the page at this place instead of in the frame (0: in the frame).
    int getOnPageLeft = 0;
    int getOnPageTop = 0;
    int parameterBase;
    // What the variant choices add to the parameter number; nullptr: no variants.
    int (*variantOffset)(const KvVariants&) = nullptr;
    // The value is a number box, or the index of the selected button of an option array.
    std::optional<NumberBoxLayout> number = std::nullopt;
    std::optional<OptionArrayLayout> valueOptions = std::nullopt;
    std::vector<OptionArrayLayout> variantOptions = {};
    // Every variant the page can pick, in the order of their parameter numbers; a
    // setting without variants has one, with no qualifier.
    std::vector<KvVariantName> variantNames = {};
};

std::span<const KvSettingRow> KvSettingTable();

// The parameter number (1..15) of a setting in the variant that the choices show.
int ParameterNumber(const KvSettingRow& row, const KvVariants& variants);
// 64 × permanent + parameter number, as carried in every Set, Get and answer.
std::uint8_t ParameterByte(const KvSettingRow& row, bool permanent, const KvVariants& variants);
// Whether a module's answer value can be shown by the setting's controls: any value
// for a number box, only the index of one of its buttons for an option array.
bool ShowableValue(const KvSettingRow& row, int value);

// The values the setting's controls can hold and a Set can carry: the clamp range of
// its number box, or the indices of its option buttons.
bool KvValueAccepted(const KvSettingRow& row, int value);
// The same for a person: "0..15", "2, 4, 8, 16, 32".
QString KvAcceptedValuesText(const KvSettingRow& row);

// One setting in one of its variants: the alarm delay with "On-delay", the switch
// delay with "Off-delay" and "Bank 1", and so on.
struct KvSettingVariant {
    const KvSettingRow* row;
    const KvVariantName* name;
    int parameter; // the parameter number the variant is read and written with

    const KvVariants& variants() const { return name->variants; }
    // Its name in a backup file: "alarmOnDelay".
    QString key() const;
    // As the page captions it: "Alarm-delay (On)", "Switch-delay (Off, Bank 1)".
    QString caption() const;
};

// Every setting in every variant, in the order of their parameter numbers.
std::vector<KvSettingVariant> KvSettingVariants();
std::optional<KvSettingVariant> KvSettingByKey(QStringView key);
std::optional<KvSettingVariant> KvSettingByParameter(int parameter);

// What the page offers for a setting variant while one module of a kind (its registry
// type) is selected; `part` 1 is the secondary part of a KvAx module.
struct KvSettingUse {
    bool shown = false;    // the module has it: its controls are on the page
    bool readable = false; // a Get button reads it
    bool settable = false; // a Set button writes it
};
KvSettingUse KvSettingUseFor(int type, int part, const KvSettingVariant& setting);

} // namespace velmar
