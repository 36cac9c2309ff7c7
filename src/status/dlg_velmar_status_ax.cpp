/*
 * Builds the extended status window from fixed coordinates. Accessory power modules (eight Fz
 * rows) sit on the left below the system rows, track modules (sixteen Kv rows, each with a type
 * box and a primary and secondary part) in the middle, and Gy modules (sixteen rows) on the right.
 * The constructor keeps each box it creates in member arrays, and fill() copies the matching
 * NewerStatusFields strings into those boxes by the same indices, so both must agree on the array
 * sizes.
 */
#include "status/dlg_velmar_status_ax.h"

#include "status/status_fields.h"

#include <QLabel>
#include <QLineEdit>

namespace velmar {

namespace {

// Left column below the system rows: the accessory power-module table.
constexpr int kFzLabelWidth = 660;
// The status box spans 825 to 1875 and the version box starts 45 later.
constexpr int kFzStatusLeft = 825;
constexpr int kFzStatusWidth = 1050;
constexpr int kFzVersionLeft = 1920;
constexpr int kFzVersionWidth = 1050;
// The Fz header sits in row 5, so Fz#0..Fz#7 take rows 6 to 13.
constexpr int kFzHeaderRow = 5;

// Middle: row label, type, then status and version of the primary and the secondary part.
constexpr int kKvLabelLeft = 3060;
constexpr int kKvLabelWidth = 600;
constexpr int kKvTypeLeft = 3705;
constexpr int kKvTypeWidth = 960;
// The primary part spans 4710 to 6870 and the secondary part 6915 to 9075, with the same 45 gap as
// elsewhere.
constexpr int kKvPrimaryLeft = 4710;
constexpr int kKvSecondaryLeft = 6915;
constexpr int kKvPartWidth = 2160;
constexpr int kKvStatusWidth = 1080;
// The version box ends where its part ends: primary at 4710 + 2160 - 1035 = 5835, which is 45
// after the status box ends at 5790.
constexpr int kKvVersionWidth = 1035; // what the status box and a gap leave of the part

// Right: row label, status, version.
constexpr int kGyLabelLeft = 9165;
constexpr int kGyLabelWidth = 600;
constexpr int kGyStatusLeft = 9810;
constexpr int kGyStatusWidth = 1005;
// The version box ends at 11865, inside the window width of 11985.
constexpr int kGyVersionLeft = 10860;
constexpr int kGyVersionWidth = 1005;

} // namespace

DlgVelmarStatusAx::DlgVelmarStatusAx(QWidget* owner)
    : StatusWindow(owner, QStringLiteral("dlgVelmarStatusAx"), 11985, 6480)
{
    addSystemRows(QStringLiteral("lblSystem"));

    const int fzHeader = rowTop(kFzHeaderRow);
    addLabel(QStringLiteral("lblFzmodule"), QStringLiteral("Module"), kLabelLeft, fzHeader, kFzLabelWidth);
    addLabel(QStringLiteral("lblFzstatus"), QStringLiteral("Status"), kFzStatusLeft, fzHeader, kFzStatusWidth);
    addLabel(QStringLiteral("lblFzversion"), QStringLiteral("Version"), kFzVersionLeft, fzHeader, kFzVersionWidth);
    for (int j = 0; j < 8; ++j) {
        const int top = rowTop(kFzHeaderRow + 1 + j);
        const QString row = QStringLiteral("Fz#%1").arg(j);
        addLabel(ArrayName(QStringLiteral("lblFz"), j), row, kLabelLeft, top, kFzLabelWidth);
        txtFzstatus_[j] = addBox(ArrayName(QStringLiteral("txtFzstatus"), j), row + QStringLiteral(" Status"),
                                 kFzStatusLeft, top, kFzStatusWidth);
        txtFzver_[j] = addBox(ArrayName(QStringLiteral("txtFzver"), j), row + QStringLiteral(" Version"),
                              kFzVersionLeft, top, kFzVersionWidth);
    }

    // The Kv and Gy headers use row 0, beside the system rows, and their module rows run from 1 to
    // 16.
    addLabel(QStringLiteral("lblKvmodule"), QStringLiteral("Module"), kKvLabelLeft, rowTop(0), kKvLabelWidth);
    addLabel(QStringLiteral("lblKvtype"), QStringLiteral("Type"), kKvTypeLeft, rowTop(0), kKvTypeWidth);
    addLabel(QStringLiteral("lblKvstatus"), QStringLiteral("Status - primary - Version"), kKvPrimaryLeft, rowTop(0),
             kKvPartWidth);
    addLabel(QStringLiteral("lblKvstatus2"), QStringLiteral("Status - second - Version"), kKvSecondaryLeft, rowTop(0),
             kKvPartWidth);
    for (int i = 0; i < 16; ++i) {
        const int top = rowTop(1 + i);
        const QString row = QStringLiteral("Kv#%1").arg(i);
        addLabel(ArrayName(QStringLiteral("lblKv"), i), row, kKvLabelLeft, top, kKvLabelWidth);
        txtKvtype_[i] = addBox(ArrayName(QStringLiteral("txtKvtype"), i), row + QStringLiteral(" Type"), kKvTypeLeft,
                               top, kKvTypeWidth);
        // Both parts of a KvAx: the primary part at i, the secondary part at i + 16.
        for (const int part : {0, 1}) {
            // For example, i = 3 gives index 3 for the primary part and 19 for the secondary part,
            // filling all 32 slots.
            const int index = i + 16 * part;
            const int left = part == 0 ? kKvPrimaryLeft : kKvSecondaryLeft;
            // Only the secondary part's box texts get the extra word.
            const QString suffix = part == 0 ? QString() : QStringLiteral(" secondary");
            txtKvstatus_[index] = addBox(ArrayName(QStringLiteral("txtKvstatus"), index),
                                         row + QStringLiteral(" Status") + suffix, left, top, kKvStatusWidth);
            txtKvversion_[index] = addBox(ArrayName(QStringLiteral("txtKvversion"), index),
                                          row + QStringLiteral(" Version") + suffix,
                                          left + kKvPartWidth - kKvVersionWidth, top, kKvVersionWidth);
        }
    }

    addLabel(QStringLiteral("lblGymodule"), QStringLiteral("Module"), kGyLabelLeft, rowTop(0), kGyLabelWidth);
    addLabel(QStringLiteral("lblGystatus"), QStringLiteral("Status"), kGyStatusLeft, rowTop(0), kGyStatusWidth);
    addLabel(QStringLiteral("lblGyversion"), QStringLiteral("Version"), kGyVersionLeft, rowTop(0), kGyVersionWidth);
    for (int m = 0; m < 16; ++m) {
        const int top = rowTop(1 + m);
        const QString row = QStringLiteral("Gy#%1").arg(m);
        addLabel(ArrayName(QStringLiteral("lblGy"), m), row, kGyLabelLeft, top, kGyLabelWidth);
        txtGystatus_[m] = addBox(ArrayName(QStringLiteral("txtGystatus"), m), row + QStringLiteral(" Status"),
                                 kGyStatusLeft, top, kGyStatusWidth);
        txtGyver_[m] = addBox(ArrayName(QStringLiteral("txtGyver"), m), row + QStringLiteral(" Version"),
                              kGyVersionLeft, top, kGyVersionWidth);
    }
}

// The indices must match the constructor's: Fz 0..7, Kv types 0..15, Kv parts 0..31 with the
// secondary part at i + 16, and Gy 0..15.
void DlgVelmarStatusAx::fill(const NewerStatusFields& fields)
{
    showSystemFields(fields.system);
    for (int j = 0; j < 8; ++j) {
        txtFzstatus_[j]->setText(fields.fzStatus[j]);
        txtFzver_[j]->setText(fields.fzVer[j]);
    }
    for (int i = 0; i < 16; ++i)
        txtKvtype_[i]->setText(fields.kvType[i]);
    for (int k = 0; k < 32; ++k) {
        txtKvstatus_[k]->setText(fields.kvStatus[k]);
        txtKvversion_[k]->setText(fields.kvVersion[k]);
    }
    for (int m = 0; m < 16; ++m) {
        txtGystatus_[m]->setText(fields.gyStatus[m]);
        txtGyver_[m]->setText(fields.gyVer[m]);
    }
}

} // namespace velmar
