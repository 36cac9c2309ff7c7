/*
 * Builds the frame of one setting from its table row: a Set and Get button pair, then either a
 * number box with spinner or a group of value options, plus any groups that choose the setting's
 * variant. A button press comes out as clicked(0) for Set or clicked(1) for Get; the owning page
 * then calls readValue and readVariants to build its command, and showReadBack to put a module's
 * answer on green. Every option group is kept by its array name in groups_ for later lookup, while
 * values_ marks the one group whose checked id is the value. Focus leaving either button clears
 * the green marks.
 */
#include "modules/pages/kv_setting_frame.h"

#include "modules/pages/read_back_mark.h"
#include "widgets/number_box.h"
#include "widgets/twips.h"
#include "widgets/up_down.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velmar {

namespace {

// Positions and sizes in twips, the unit the twips placement helpers take; the spinner starts
// where the box ends, at kBoxLeft + kBoxWidth.
constexpr int kSetLeft = 120;
constexpr int kSetWidth = 1815;
constexpr int kGetLeft = 5400;
// Wide enough for "Get Switch-delay"; the pair's Get button ends at the frame's edge.
constexpr int kButtonWidth = 1575;
constexpr int kButtonHeight = 375;
constexpr int kBoxLeft = 4440;
constexpr int kBoxWidth = 495;
constexpr int kSpinnerWidth = 255;
constexpr int kFieldHeight = 285;
// A text box sits a little lower than the buttons, so that their middles line up.
constexpr int kBoxBelowButton = 45;

// Builds an indexed object name, e.g. indexed("optBank", 1) gives "optBank(1)".
QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

// row_ holds a reference, so the row must outlive the frame.
KvSettingFrame::KvSettingFrame(const KvSettingRow& row, QWidget* page) : QFrame(page), row_(row)
{
    setObjectName(QLatin1String(row.frame));
    setFrameShape(QFrame::NoFrame);
    setAccessibleName(QLatin1String(row.name));
    twips::placeOnTab(this, 120, row.frameTop, row.frameWidth, row.frameHeight);

    buildButtons();
    if (row.number)
        buildNumberBox(*row.number);
    // Only the value options are kept in values_; variant groups are reached by name through
    // groups_.
    if (row.valueOptions)
        values_ = buildOptions(*row.valueOptions);
    for (const OptionArrayLayout& variant : row.variantOptions)
        buildOptions(variant);
}

void KvSettingFrame::buildButtons()
{
    // One rule for every Set and Get of the page, the master/slave Get's changing captions included.
    const QString caption = tr(row_.caption);
    // Index 0 is Set and 1 is Get; the lambda captures the index so clicked tells the page which
    // was pressed.
    for (int index = 0; index < 2; ++index) {
        auto* button = new QPushButton((index == 0 ? tr("Set %1") : tr("Get %1")).arg(caption), this);
        button->setObjectName(indexed(row_.buttons, index));
        // The filter lets a focus change on either button clear the read-back marks.
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, index] { emit clicked(index); });
        buttons_[static_cast<std::size_t>(index)] = button;
    }
    twips::place(button(0), kSetLeft, row_.buttonTop, kSetWidth, kButtonHeight);
    // When the row gives a page position, the Get button is moved onto the page and placed in page
    // coordinates; it stays in buttons_, keeps its connection and filter, and so still reports
    // through this frame.
    if (row_.getOnPageLeft > 0) {
        // This Get button stays on the page when the frame is hidden.
        button(1)->setParent(parentWidget());
        twips::placeOnTab(button(1), row_.getOnPageLeft, row_.getOnPageTop, kButtonWidth, kButtonHeight);
    } else {
        twips::place(button(1), kGetLeft, row_.buttonTop, kButtonWidth, kButtonHeight);
    }
    // Every Get button starts hidden; the page shows it according to the selected module.
    button(1)->hide();
}

void KvSettingFrame::buildNumberBox(const NumberBoxLayout& number)
{
    box_ = new QLineEdit(QLatin1String(number.initialText), this);
    box_->setObjectName(QLatin1String(number.box));
    box_->setAccessibleName(QLatin1String(row_.name));
    const int top = row_.buttonTop + kBoxBelowButton;
    twips::place(box_, kBoxLeft, top, kBoxWidth, kFieldHeight);

    spinner_ = new UpDown(box_, number.low, number.high, number.low, this);
    spinner_->setObjectName(QLatin1String(number.spinner));
    spinner_->setAccessibleName(QLatin1String(row_.name) + tr(" spinner"));
    twips::place(spinner_, kBoxLeft + kBoxWidth, top, kSpinnerWidth, kFieldHeight);
    // Moving the spinner clears the green mark from the box.
    connect(spinner_, &UpDown::changed, this, [this] { ClearReadBack(box_); });
}

QButtonGroup* KvSettingFrame::buildOptions(const OptionArrayLayout& options)
{
    QWidget* container = this;
    // With an inner frame, the options are placed inside it and their positions are taken relative
    // to it.
    if (options.innerFrame) {
        auto* inner = new QFrame(this);
        inner->setObjectName(QLatin1String(options.innerFrame));
        inner->setFrameShape(QFrame::NoFrame);
        twips::place(inner, options.innerLeft, options.innerTop, options.innerWidth, options.innerHeight);
        container = inner;
    }
    auto* group = new QButtonGroup(this);
    group->setObjectName(QLatin1String(options.name));
    for (const OptionButtonLayout& entry : options.buttons) {
        auto* option = new QRadioButton(QLatin1String(entry.caption), container);
        option->setObjectName(indexed(options.name, entry.index));
        twips::place(option, entry.left, options.top, entry.width, kFieldHeight);
        // The button's id is the table's index, so checkedId and button(value) work in table
        // indices, not in order of creation.
        group->addButton(option, entry.index);
    }
    // The first option starts checked; this needs at least one button in the layout.
    group->buttons().constFirst()->setChecked(true);
    // A second array of the same name replaces the earlier map entry.
    groups_[options.name] = group;
    return group;
}

QButtonGroup* KvSettingFrame::group(const char* array) const
{
    const auto found = groups_.find(array);
    // An unknown name gives nullptr.
    return found == groups_.end() ? nullptr : found->second;
}

QAbstractButton* KvSettingFrame::optionButton(const char* array, int index) const
{
    QButtonGroup* options = group(array);
    return options ? options->button(index) : nullptr;
}

std::uint8_t KvSettingFrame::readValue()
{
    // box_ exists only when the row has a number layout, so row_.number is set here.
    if (box_)
        return ReadNumberBox(box_, row_.number->low, row_.number->high);
    // checkedId is -1 when nothing is checked; that becomes value 0.
    const int selected = values_ ? values_->checkedId() : -1;
    return static_cast<std::uint8_t>(selected >= 0 ? selected : 0);
}

void KvSettingFrame::readVariants(KvVariants& variants) const
{
    for (const OptionArrayLayout& options : row_.variantOptions) {
        if (options.choice)
            variants.*options.choice = group(options.name)->checkedId() == 1;
    }
}

void KvSettingFrame::showReadBack(int value)
{
    if (box_) {
        box_->setText(QString::number(value));
        MarkReadBack(box_);
        return;
    }
    // A value with no option of that id changes nothing.
    if (QAbstractButton* option = values_ ? values_->button(value) : nullptr) {
        option->setChecked(true);
        MarkReadBack(option);
    }
}

void KvSettingFrame::clearReadBack()
{
    if (box_)
        ClearReadBack(box_);
    if (values_) {
        // Every option is cleared, since the mark may sit on any of them.
        for (QAbstractButton* option : values_->buttons())
            ClearReadBack(option);
    }
}

bool KvSettingFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == button(0) || watched == button(1))) {
        // Another window coming to the front leaves the focus where it was in this one.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A focus change by tab or mouse clears the marks; one caused by another window or a popup
        // keeps them.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            clearReadBack();
    }
    // The event is always passed on, never consumed.
    return QFrame::eventFilter(watched, event);
}

} // namespace velmar
