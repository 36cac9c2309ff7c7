/*
 * Builds the decoder test group box and sends one decoder function frame per button click. The
 * constructor places two number boxes (block and decoder), five group buttons and eight pattern
 * check boxes, all positioned in twips. A click first checks that the port is open. It then reads
 * and range-checks both numbers, packs the ticked boxes into a pattern byte and sends the frame
 * while a link sequence is held.
 */
#include "modules/pages/decoder_test_panel.h"

#include "basics/message_boxes.h"
#include "link/link.h"
#include "modules/interface/decoder_function_frame.h"
#include "ports/serial_port.h"
#include "widgets/accessibility.h"
#include "widgets/number_box.h"
#include "widgets/twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmar {

namespace {

QLineEdit* makeNumberBox(QWidget* panel, int labelIndex, const QString& caption, const char* name, const QString& text,
                         int top)
{
    auto* label = new QLabel(caption, panel);
    // The label's object name carries the index, so the two labels stay distinct.
    label->setObjectName(QStringLiteral("Label_Test(%1)").arg(labelIndex));
    twips::place(label, 240, top);
    auto* box = new QLineEdit(text, panel);
    box->setObjectName(QLatin1String(name));
    twips::place(box, 1320, top, 735, 285);
    NameAfterLabel(label, box);
    return box;
}

} // namespace

DecoderTestPanel::DecoderTestPanel(Link& link, QWidget* parent)
    : QGroupBox(QCoreApplication::translate("velmar::DecoderTestPanel", "Test"), parent), link_(link)
{
    setObjectName(QStringLiteral("Frame_Test"));

    textBlock_ = makeNumberBox(this, 0, QCoreApplication::translate("velmar::DecoderTestPanel", "Block"), "Text_Block",
                               QStringLiteral("0"), 360);
    textDecoder_ = makeNumberBox(this, 1, QCoreApplication::translate("velmar::DecoderTestPanel", "Decoder"),
                                 "Text_Decoder", QStringLiteral("1"), 840);

    struct ButtonSpec {
        FunctionGroup group;
        const char* caption;
        int left;
        int top;
    };
    // Buttons are listed in screen order, not enum order: F9..F12 sits under F5..F8, and F21..F28
    // sits under F13..F20. Each object name still carries the enum value, for example Command1(3)
    // for F13..F20.
    const ButtonSpec buttons[] = {
        {FunctionGroup::F1toF4Light, "F1..F4+L", 2280, 240}, {FunctionGroup::F5toF8, "F5..F8", 3240, 240},
        {FunctionGroup::F13toF20, "F13..F20", 4200, 240},    {FunctionGroup::F9toF12, "F9..F12", 3240, 840},
        {FunctionGroup::F21toF28, "F21..F28", 4200, 840},
    };
    for (const ButtonSpec& spec : buttons) {
        auto* button = new QPushButton(QLatin1String(spec.caption), this);
        button->setObjectName(QStringLiteral("Command1(%1)").arg(static_cast<int>(spec.group)));
        twips::place(button, spec.left, spec.top, 855, 375);
        // The group is captured by value, so each button sends its own group even though spec goes
        // out of scope.
        connect(button, &QPushButton::clicked, this, [this, group = spec.group] { Command1_Click(group); });
    }

    // Boxes 0 to 3 form the left column and boxes 4 to 7 the right column, with each top at 240
    // plus 240 per row. Box 4 is captioned as the light because bit 4 of the F1..F4+L pattern is
    // the light.
    for (int k = 0; k < 8; ++k) {
        const QString caption = k == 4 ? QStringLiteral("F+4(L)") : QStringLiteral("F+%1").arg(k);
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(QStringLiteral("Check_Pattern(%1)").arg(k));
        const int left = k < 4 ? 5280 : 6000;
        twips::place(box, left, 240 + 240 * (k % 4), 0, 240); // as wide as the caption needs
        checkPattern_[k] = box;
    }
}

std::uint8_t DecoderTestPanel::pattern() const
{
    // Each ticked box k adds bit k; for example, ticking F+0 and F+4(L) gives 1 + 16 = 17.
    int sum = 0;
    for (int k = 0; k < 8; ++k) {
        if (checkPattern_[k]->isChecked())
            sum += 1 << k;
    }
    return static_cast<std::uint8_t>(sum);
}

std::optional<int> DecoderTestPanel::readFrameable(QLineEdit* box, const QString& what, int high)
{
    // The range check runs on the rounded value, so the limits apply to the very number that would
    // go into the frame.
    const double value = RoundHalfEven(LeadingNumber(box->text()));
    if (value >= 0 && value <= high)
        return static_cast<int>(value);
    link_.messages().show(
        QCoreApplication::translate("velmar::DecoderTestPanel", "%1 number must be 0 to %2. Nothing was sent.")
            .arg(what)
            .arg(high),
        MessageIcon::Exclamation);
    return std::nullopt;
}

void DecoderTestPanel::Command1_Click(FunctionGroup group)
{
    // Nothing is validated or sent while the port is closed, so a closed port gives only this
    // prompt and never a range message.
    if (!link_.port().isOpen()) {
        link_.messages().show(QCoreApplication::translate("velmar::DecoderTestPanel", "Please select com-port"),
                              MessageIcon::None, MessageButtons::Ok);
        return;
    }
    // Block is checked before decoder, so when both are out of range only the block message
    // appears.
    const std::optional<int> block =
        readFrameable(textBlock_, QCoreApplication::translate("velmar::DecoderTestPanel", "Block"), kMaxBlock);
    if (!block)
        return;
    const std::optional<int> decoder = readFrameable(
        textDecoder_, QCoreApplication::translate("velmar::DecoderTestPanel", "Decoder"), kMaxDecoderNumber);
    if (!decoder)
        return;

    const DecoderFunctionFrame frame = BuildDecoderFunctionFrame(group, static_cast<std::uint8_t>(*block),
                                                                 static_cast<std::uint16_t>(*decoder), pattern());
    // The sequence object lives until the function returns, so the frame is sent while it exists.
    auto sequence = link_.beginSequence();
    link_.SendFrame(frame.count, frame.values);
}

} // namespace velmar
