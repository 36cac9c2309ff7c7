/*
 * Lays out the interface tab page in twips. In order, it places a Permanent check box, a hidden
 * model label, the configuration frame, a separator line, the option frame, a 64-device frame that
 * is never shown, and the hidden decoder test panel. In the configuration and option frames, a
 * command button sits beside eight check boxes, and each box's index is the bit it stands for.
 * Those buttons pack the ticked boxes into a byte and send it to the interface module through the
 * page context's dispatcher. ShowWbFrames later reveals frames and boxes to match the connected
 * interface.
 */
#include "modules/pages/interface_page.h"

#include "link/module_command.h"
#include "modules/pages/decoder_test_panel.h"
#include "status/page_context.h"
#include "widgets/twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace velmar {

namespace {

// These are the four column positions of a check-box array, and BoxSpec::column indexes into them.
constexpr int kBoxLefts[] = {2040, 3240, 4440, 5640};

struct BoxSpec {
    const char* caption;
    const char* toolTip; // may be null
    bool shownAtStart;   // false: a bit this tool never offers
    // Row 0 puts the box at the first-row top passed to makeBoxes; any other value puts it at the
    // second-row top.
    int row;
    int column;
};

QFrame* makeFrame(QWidget* page, const char* name, int left, int top, int width, int height)
{
    auto* frame = new QFrame(page);
    frame->setObjectName(QLatin1String(name));
    // The frame has no border; it only groups and positions its button and boxes.
    frame->setFrameShape(QFrame::NoFrame);
    twips::placeOnTab(frame, left, top, width, height);
    return frame;
}

QPushButton* makeButton(QWidget* frame, const char* name, const QString& caption, int left, int top)
{
    auto* button = new QPushButton(caption, frame);
    button->setObjectName(QLatin1String(name));
    twips::place(button, left, top, 1455, 375);
    return button;
}

// A check-box array in two rows inside its frame (row tops relative to the frame).
std::array<QCheckBox*, 8> makeBoxes(QFrame* frame, const char* arrayName, const std::array<BoxSpec, 8>& specs,
                                    int firstRowTop, int secondRowTop)
{
    std::array<QCheckBox*, 8> boxes{};
    for (int index = 0; index < 8; ++index) {
        const BoxSpec& spec = specs[index];
        auto* box = new QCheckBox(QLatin1String(spec.caption), frame);
        // Object names follow the array pattern, for example chkWbLconfig(5) for the Fz64 box.
        box->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(arrayName)).arg(index));
        if (spec.toolTip)
            box->setToolTip(QCoreApplication::translate("velmar::InterfacePage", spec.toolTip));
        // As wide as the caption needs: a larger desktop font must not cut it off.
        twips::place(box, kBoxLefts[spec.column], spec.row == 0 ? firstRowTop : secondRowTop, 0, 255);
        // A box that starts hidden stays hidden until ShowWbFrames turns it on.
        box->setVisible(spec.shownAtStart);
        boxes[index] = box;
    }
    return boxes;
}

} // namespace

InterfacePage::InterfacePage(PageContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    chkWbperm_ = new QCheckBox(tr("Permanent"), this);
    chkWbperm_->setObjectName(QStringLiteral("chkWbperm"));
    twips::placeOnTab(chkWbperm_, 2280, 600, 0, 315);

    lblWbtype_ = new QLabel(tr("Unknown"), this);
    lblWbtype_->setObjectName(QStringLiteral("lblWbtype"));
    twips::placeOnTab(lblWbtype_, 5880, 600);
    // The model label stays hidden until showWbType fills it in.
    lblWbtype_->hide();

    buildConfigFrame();

    auto* line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);
    // The width is the right edge minus the left edge: 6840 - 360 = 6480 twips.
    twips::placeOnTab(line1, 360, 2040, 6840 - 360, 30);

    buildOptionFrame();
    build64DeviceFrame();

    // The test panel sends through the context's link directly, not through the dispatcher, and it
    // stays hidden until showTestPanel is called.
    frameTest_ = new DecoderTestPanel(context_.link, this);
    twips::placeOnTab(frameTest_, 120, 5760, 6975, 1335);
    frameTest_->hide();
}

void InterfacePage::buildConfigFrame()
{
    frmConfig_ = makeFrame(this, "frmConfig", 240, 1080, 6855, 735);
    QPushButton* cmdConfig = makeButton(frmConfig_, "cmdConfig", QStringLiteral("WbL-Config"), 120, 240);
    connect(cmdConfig, &QPushButton::clicked, this, &InterfacePage::cmdConfig_Click);

    // The array index is the configuration bit. Row and column only position the box, so index 7
    // ("NU") sits at row 0, column 3 even though it comes last.
    const std::array<BoxSpec, 8> specs{{
        {"S1 38k4", QT_TRANSLATE_NOOP("velmar::InterfacePage", "Set channel 1 to 38k4 (standard = 19k2)"), true, 0, 0},
        {"S0 38k4", QT_TRANSLATE_NOOP("velmar::InterfacePage", "Set channel 0 to 38k4 (standard = 19k2)"), false, 0, 1},
        {"S0 DC", QT_TRANSLATE_NOOP("velmar::InterfacePage", "Use Channel 0 Downstream"), false, 0, 2},
        {"JxAq NA", QT_TRANSLATE_NOOP("velmar::InterfacePage", "Set JxAq Native Addressing"), true, 1, 0},
        {"JxAq RT", QT_TRANSLATE_NOOP("velmar::InterfacePage", "Use JxAq Reliable Transmission"), true, 1, 1},
        {"Fz64", QT_TRANSLATE_NOOP("velmar::InterfacePage", "Enable 64 devices per FzAq"), true, 1, 2},
        {"DCC FA", QT_TRANSLATE_NOOP("velmar::InterfacePage", "Fix all DCC locomotive addresses to 3"), true, 1, 3},
        {"NU", nullptr, false, 0, 3},
    }};
    chkWbLconfig_ = makeBoxes(frmConfig_, "chkWbLconfig", specs, 120, 480);
}

void InterfacePage::buildOptionFrame()
{
    frmOPT_ = makeFrame(this, "frmOPT", 240, 2280, 6735, 735);
    QPushButton* cmdOptions = makeButton(frmOPT_, "cmdOptions", QStringLiteral("WbL-Options"), 120, 120);
    connect(cmdOptions, &QPushButton::clicked, this, &InterfacePage::cmdOptions_Click);

    // Only bits 1, 4, 5 and 6 start visible, and ShowWbFrames switches each of them by interface
    // generation; the NU bits never show.
    const std::array<BoxSpec, 8> specs{{
        {"NU", nullptr, false, 0, 0},
        {"Ret.Report", nullptr, true, 0, 1},
        {"NU", nullptr, false, 0, 2},
        {"NU", nullptr, false, 0, 3},
        {"Transp.M", nullptr, true, 1, 0},
        {"Boot.Kv", nullptr, true, 1, 1},
        {"Debug.M", nullptr, true, 1, 2},
        {"NU", nullptr, false, 1, 3},
    }};
    chkWbLoptions_ = makeBoxes(frmOPT_, "chkWbLoptions", specs, 0, 360);
}

void InterfacePage::build64DeviceFrame()
{
    // Part of the page's layout, but no interface model offers it: the frame stays
    // hidden and its button has no command to send.
    QFrame* frm64DM = makeFrame(this, "frm64DM", 240, 4440, 6855, 615);
    makeButton(frm64DM, "cmdFzAqdm", QStringLiteral("FzAq - 64 DM"), 120, 120);
    std::array<BoxSpec, 8> specs{};
    static const char* const captions[] = {"#0", "#1", "#2", "#3", "#4", "#5", "#6", "#7"};
    // Box k goes to row k / 4 and column k % 4; for example, #5 lands in row 1, column 1.
    for (int index = 0; index < 8; ++index)
        specs[index] = {captions[index], nullptr, true, index / 4, index % 4};
    makeBoxes(frm64DM, "chkFzdevicemode", specs, 30, 330);
    frm64DM->hide();
}

// Box i sets bit i, so ticking boxes 0 and 3 gives 1 + 8 = 9.
std::uint8_t InterfacePage::tickedBits(const CheckArray& boxes)
{
    int bits = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i]->isChecked())
            bits |= 1 << i;
    }
    return static_cast<std::uint8_t>(bits);
}

void InterfacePage::cmdConfig_Click()
{
    // The configuration bits are turned into the low and high values the command carries, and the
    // Permanent box chooses which configuration command is used.
    const ConfigurationValues values = ConfigurationToValues(configurationBits());
    context_.dispatcher.SendModuleCommand(
        kInterfaceModule, ModuleCommand(ConfigurationCommand(chkWbperm_->isChecked()), values.low, values.high));
}

void InterfacePage::cmdOptions_Click()
{
    // Options have a single set; "Permanent" only concerns the configuration.
    context_.dispatcher.SendModuleCommand(kInterfaceModule, ModuleCommand(kWriteOptions, optionBits()));
}

void InterfacePage::ShowWbFrames(const WbFrameFlags& flags)
{
    // config shows the configuration frame, and the option frame shows when the interface is
    // extended or newer. Configuration boxes 0, 5 and 6 and option boxes 1 and 6 follow extended,
    // while option boxes 4 and 5 follow newer. Boxes not named here keep their start visibility.
    const auto [config, extended, newer] = flags;
    frmConfig_->setVisible(config);
    frmOPT_->setVisible(extended || newer);
    for (int index : {0, 5, 6})
        chkWbLconfig_[index]->setVisible(extended);
    for (int index : {1, 6})
        chkWbLoptions_[index]->setVisible(extended);
    for (int index : {4, 5})
        chkWbLoptions_[index]->setVisible(newer);
}

void InterfacePage::showWbType(int interfaceType)
{
    lblWbtype_->setText(InterfaceModelName(interfaceType));
    // Nothing in this page hides the label again once it has been shown.
    lblWbtype_->show();
}

void InterfacePage::showTestPanel()
{
    // The panel was created hidden in the constructor, and this page never hides it again.
    frameTest_->show();
}

} // namespace velmar
