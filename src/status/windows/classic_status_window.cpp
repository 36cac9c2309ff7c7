/*
 * Builds the classic status window's fixed layout in twips and fills its boxes from a classic
 * StatusResult. The constructor lays out the system rows from StatusWindow, the capacity box, the
 * four DIP boxes and eight Fz rows on the left, and sixteen Kv rows of status and type on the
 * right. It keeps each box's pointer in an array indexed like the result's arrays. fill() and the
 * constructor's reset both end in showViewFields, so the reset shows exactly what an empty classic
 * result would.
 */
#include "status/windows/classic_status_window.h"

#include "status/status_result.h"
#include "status/status_words.h"
#include "widgets/twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace velmar {

namespace {

// Left column below the system rows: the DIP row holds four numbered boxes across
// the label and box columns.
constexpr int kDipPitch = 720;
constexpr int kDipNumberWidth = 165;
constexpr int kDipBoxOffset = 180;
constexpr int kDipBoxWidth = 480;
// Right column: row label, status, type.
constexpr int kKvLabelLeft = 3060;
constexpr int kKvLabelWidth = 600;
constexpr int kKvStatusLeft = 3705;
constexpr int kKvStatusWidth = 1245;
constexpr int kKvTypeLeft = 4995;
constexpr int kKvTypeWidth = 1200;

// Rows of the left column.
constexpr int kCapRow = 4;
// The capacity row follows system rows 0..3. The Fz header on row 7 puts Fz#0..Fz#7 on rows 8..15.
// The last Kv row, at rowTop(16) = 5880, ends at 6180, which is inside the 6480-twip height.
constexpr int kDipCaptionRow = 5;
constexpr int kDipRow = 6;
constexpr int kFzHeaderRow = 7;

} // namespace

ClassicStatusWindow::ClassicStatusWindow(QWidget* owner)
    : StatusWindow(owner, QStringLiteral("dlgVelmarStatus"), 6315, 6480)
{
    addSystemRows(QStringLiteral("lblStatus"));
    txtCap_ =
        addLabelledBox(QStringLiteral("lblCap"), QCoreApplication::translate("velmar::StatusWindow", "Remaining Cap"),
                       QStringLiteral("txtCap"), kLabelLeft, kLabelWidth, kBoxLeft, rowTop(kCapRow), kBoxWidth);

    // The label keeps the caption's trailing spaces. The accessible names trim them, giving for
    // example "DIP status 1".
    const QString dipCaption = QCoreApplication::translate("velmar::StatusWindow", "DIP status  ");
    addLabel(QStringLiteral("lblDIPstat"), dipCaption, kLabelLeft, rowTop(kDipCaptionRow), kLabelWidth);
    for (int i = 0; i < 4; ++i) {
        // For example, for switch 3 (i = 2), the number sits at 120 + 2·720 = 1560 and the box
        // runs from 1740 to 2220. The next number starts at 2280.
        const int left = kLabelLeft + i * kDipPitch;
        const QString number = QString::number(i + 1);
        QLabel* label =
            addLabel(ArrayName(QStringLiteral("lblDIP"), i), number, left, rowTop(kDipRow), kDipNumberWidth);
        // Right alignment sets each number flush against its box, which starts 15 twips past the
        // number's end.
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txtDIP_[i] = addBox(ArrayName(QStringLiteral("txtDIP"), i), dipCaption.trimmed() + QLatin1Char(' ') + number,
                            left + kDipBoxOffset, rowTop(kDipRow), kDipBoxWidth);
    }

    addLabel(QStringLiteral("lblFzmodule"), QCoreApplication::translate("velmar::StatusWindow", "Module"), kLabelLeft,
             rowTop(kFzHeaderRow), kLabelWidth);
    addLabel(QStringLiteral("lblFzstatus"), QCoreApplication::translate("velmar::StatusWindow", "Status"), kBoxLeft,
             rowTop(kFzHeaderRow), kBoxWidth);
    for (int j = 0; j < 8; ++j) {
        const int top = rowTop(kFzHeaderRow + 1 + j);
        // Fz rows are numbered from 0, while the DIP switches above them are numbered from 1.
        const QString row = QStringLiteral("Fz#%1").arg(j);
        addLabel(ArrayName(QStringLiteral("lblFz"), j), row, kLabelLeft, top, kLabelWidth);
        txtFzstatus_[j] =
            addBox(ArrayName(QStringLiteral("txtFzstatus"), j),
                   row + QCoreApplication::translate("velmar::StatusWindow", " Status"), kBoxLeft, top, kBoxWidth);
    }

    addLabel(QStringLiteral("lblKvmodule"), QCoreApplication::translate("velmar::StatusWindow", "Module"), kKvLabelLeft,
             rowTop(0), kKvLabelWidth);
    addLabel(QStringLiteral("lblKvstatus"), QCoreApplication::translate("velmar::StatusWindow", "Status"),
             kKvStatusLeft, rowTop(0), kKvStatusWidth);
    addLabel(QStringLiteral("lblKvtype"), QCoreApplication::translate("velmar::StatusWindow", "Type"), kKvTypeLeft,
             rowTop(0), kKvTypeWidth);
    for (int i = 0; i < 16; ++i) {
        const int top = rowTop(1 + i);
        const QString row = QStringLiteral("Kv#%1").arg(i);
        addLabel(ArrayName(QStringLiteral("lblKv"), i), row, kKvLabelLeft, top, kKvLabelWidth);
        txtKvstatus_[i] = addBox(ArrayName(QStringLiteral("txtKvstatus"), i),
                                 row + QCoreApplication::translate("velmar::StatusWindow", " Status"), kKvStatusLeft,
                                 top, kKvStatusWidth);
        txtKvtype_[i] =
            addBox(ArrayName(QStringLiteral("txtKvtype"), i),
                   row + QCoreApplication::translate("velmar::StatusWindow", " Type"), kKvTypeLeft, top, kKvTypeWidth);
    }

    // Before any query nothing is known, and the DIP switches are left empty.
    showSystemUnknown();
    // A default StatusResult has every optional empty and every module NotAsked with kind
    // kKvUnknown. Capacity and status boxes therefore read "Unknown", the DIP boxes are empty, and
    // the type boxes show what TrackKindWord gives for kKvUnknown.
    StatusResult nothingKnown;
    nothingKnown.view = StatusView::Classic;
    showViewFields(nothingKnown);
}

void ClassicStatusWindow::fill(const StatusResult& result)
{
    // Every box below the system rows is set again, so no text from an earlier query stays behind.
    showSystemFields(result.system);
    showViewFields(result);
}

void ClassicStatusWindow::showViewFields(const StatusResult& result)
{
    // Every box is worded in the classic view; result.view is not read here.
    constexpr StatusView view = StatusView::Classic;
    txtCap_->setText(CapacityWord(result.remainingCapacity).shown());
    for (int i = 0; i < 4; ++i)
        txtDIP_[i]->setText(DipSwitchWord(result.dipSwitchOn[i]).shown());
    for (int i = 0; i < 16; ++i) {
        // Only track entries 0..15, the primary parts, are shown here; the classic view asks no
        // secondary part.
        txtKvstatus_[i]->setText(ModuleStateWord(result.track[i], view).shown());
        txtKvtype_[i]->setText(TrackTypeBoxWord(result.track[i], view).shown());
    }
    for (int j = 0; j < 8; ++j)
        txtFzstatus_[j]->setText(ModuleStateWord(result.power[j], view).shown());
}

} // namespace velmar
