/*
 * Builds the newer status window in twips and fills it from a newer StatusResult. The Fz and Gy
 * tables share addModuleTable, which turns a ModuleTable description into named, placed labels and
 * status and version boxes. It writes the box pointers into the caller's arrays through spans. The
 * middle Kv table has one type box per address and two status/version pairs, stored by track index
 * so that txtKvstatus_ and txtKvversion_ line up with result.track. fill() writes every box with
 * the newer view's words.
 */
#include "status/windows/newer_status_window.h"

#include "link/module_ref.h"
#include "link/protocol.h"
#include "status/status_result.h"
#include "status/status_words.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <span>

namespace velmar {

namespace {

// Middle: row label, type, then status and version of the primary and the secondary part.
constexpr int kKvLabelLeft = 3060;
constexpr int kKvLabelWidth = 600;
constexpr int kKvTypeLeft = 3705;
constexpr int kKvTypeWidth = 960;
constexpr int kKvPrimaryLeft = 4710;
// The secondary part starts 45 twips past the primary part's end: 4710 + 2160 = 6870.
constexpr int kKvSecondaryLeft = 6915;
constexpr int kKvPartWidth = 2160;
constexpr int kKvStatusWidth = 1080;
constexpr int kKvVersionWidth = 1035; // what the status box and a gap leave of the part

// The status and the version of each module in its boxes.
void fillBoxes(std::span<QLineEdit* const> status, std::span<QLineEdit* const> version,
               std::span<const ModuleStatus> modules)
{
    // The loop is bounded by status.size() alone. `version` and `modules` must hold at least as
    // many entries, or the indexing runs past them.
    for (std::size_t k = 0; k < status.size(); ++k) {
        status[k]->setText(ModuleStateWord(modules[k], StatusView::Newer).shown());
        version[k]->setText(ModuleVersionWord(modules[k]).shown());
    }
}

} // namespace

// A table of one module family: a header row, then per module a row label, its status
// and its version. Geometry in twips.
struct NewerStatusWindow::ModuleTable {
    // This is a string literal. A pointer to it lives in the table only for the duration of the
    // addModuleTable call.
    const char* family; // "Fz", "Gy": the names are lbl<family>module, txt<family>status(i) and so on
    // The header's row number; the module rows follow from headerRow + 1 onwards.
    int headerRow;
    int labelLeft;
    int labelWidth;
    int statusLeft;
    int statusWidth;
    int versionLeft;
    int versionWidth;
};

NewerStatusWindow::NewerStatusWindow(QWidget* owner)
    : StatusWindow(owner, QStringLiteral("dlgVelmarStatusAx"), 11985, 6480)
{
    addSystemRows(QStringLiteral("lblSystem"));

    // Left column below the system rows: the accessory power modules.
    addModuleTable({"Fz", 5, kLabelLeft, 660, 825, 1050, 1920, 1050}, txtFzstatus_, txtFzver_);

    addLabel(QStringLiteral("lblKvmodule"), QCoreApplication::translate("velmar::StatusWindow", "Module"), kKvLabelLeft,
             rowTop(0), kKvLabelWidth);
    addLabel(QStringLiteral("lblKvtype"), QCoreApplication::translate("velmar::StatusWindow", "Type"), kKvTypeLeft,
             rowTop(0), kKvTypeWidth);
    addLabel(QStringLiteral("lblKvstatus"),
             QCoreApplication::translate("velmar::StatusWindow", "Status - primary - Version"), kKvPrimaryLeft,
             rowTop(0), kKvPartWidth);
    addLabel(QStringLiteral("lblKvstatus2"),
             QCoreApplication::translate("velmar::StatusWindow", "Status - second - Version"), kKvSecondaryLeft,
             rowTop(0), kKvPartWidth);
    for (int i = 0; i < 16; ++i) {
        const int top = rowTop(1 + i);
        const QString row = QStringLiteral("Kv#%1").arg(i);
        addLabel(ArrayName(QStringLiteral("lblKv"), i), row, kKvLabelLeft, top, kKvLabelWidth);
        txtKvtype_[i] =
            addBox(ArrayName(QStringLiteral("txtKvtype"), i),
                   row + QCoreApplication::translate("velmar::StatusWindow", " Type"), kKvTypeLeft, top, kKvTypeWidth);
        // Both parts of a KvAx: the primary part at i, the secondary part at i + 16.
        for (const int part : {0, 1}) {
            const int index = ModuleRef::track(i, part).trackIndex();
            const int left = part == 0 ? kKvPrimaryLeft : kKvSecondaryLeft;
            const QString suffix =
                part == 0 ? QString() : QCoreApplication::translate("velmar::StatusWindow", " secondary");
            // Boxes are named by track index, so Kv#3's secondary status box is txtKvstatus(19).
            txtKvstatus_[index] = addBox(ArrayName(QStringLiteral("txtKvstatus"), index),
                                         row + QCoreApplication::translate("velmar::StatusWindow", " Status") + suffix,
                                         left, top, kKvStatusWidth);
            // The version box sits flush with the part's right edge at left + 2160 - 1035 = left +
            // 1125. For the primary part that is 5835, 45 twips past the status box's end at 4710
            // + 1080 = 5790.
            txtKvversion_[index] =
                addBox(ArrayName(QStringLiteral("txtKvversion"), index),
                       row + QCoreApplication::translate("velmar::StatusWindow", " Version") + suffix,
                       left + kKvPartWidth - kKvVersionWidth, top, kKvVersionWidth);
        }
    }

    // Right: the Gy modules.
    addModuleTable({"Gy", 0, 9165, 600, 9810, 1005, 10860, 1005}, txtGystatus_, txtGyver_);
}

void NewerStatusWindow::addModuleTable(const ModuleTable& table, std::span<QLineEdit*> status,
                                       std::span<QLineEdit*> version)
{
    const QString family = QLatin1String(table.family);
    // This builds "lblFz", "txtGy" and so on. With the suffixes added below, the names become, for
    // example, lblFzversion and txtGyver(2).
    auto name = [&](const char* kind) { return QStringLiteral("%1%2").arg(QLatin1String(kind), family); };
    const int header = rowTop(table.headerRow);
    addLabel(name("lbl") + QStringLiteral("module"), QCoreApplication::translate("velmar::StatusWindow", "Module"),
             table.labelLeft, header, table.labelWidth);
    addLabel(name("lbl") + QStringLiteral("status"), QCoreApplication::translate("velmar::StatusWindow", "Status"),
             table.statusLeft, header, table.statusWidth);
    addLabel(name("lbl") + QStringLiteral("version"), QCoreApplication::translate("velmar::StatusWindow", "Version"),
             table.versionLeft, header, table.versionWidth);
    // The row count comes from the span's size: 8 for Fz and 16 for Gy. In the Gy table, header
    // row 0 puts Gy#15 on row 16, level with Kv#15.
    for (std::size_t k = 0; k < status.size(); ++k) {
        const int index = static_cast<int>(k);
        const int top = rowTop(table.headerRow + 1 + index);
        const QString row = QStringLiteral("%1#%2").arg(family).arg(index);
        addLabel(ArrayName(name("lbl"), index), row, table.labelLeft, top, table.labelWidth);
        // Writing through the span fills the member array that the caller passed in.
        status[k] = addBox(ArrayName(name("txt") + QStringLiteral("status"), index),
                           row + QCoreApplication::translate("velmar::StatusWindow", " Status"), table.statusLeft, top,
                           table.statusWidth);
        version[k] = addBox(ArrayName(name("txt") + QStringLiteral("ver"), index),
                            row + QCoreApplication::translate("velmar::StatusWindow", " Version"), table.versionLeft,
                            top, table.versionWidth);
    }
}

void NewerStatusWindow::fill(const StatusResult& result)
{
    showSystemFields(result.system);
    fillBoxes(txtFzstatus_, txtFzver_, result.power);
    // The type box takes its kind only from the primary part, index 0..15.
    for (int i = 0; i < 16; ++i)
        txtKvtype_[i]->setText(TrackTypeBoxWord(result.track[i], StatusView::Newer).shown());
    // All 32 track entries are shown: 0..15 are the primary parts and 16..31 the secondary ones,
    // matching the box indices the constructor set through trackIndex.
    fillBoxes(txtKvstatus_, txtKvversion_, result.track);
    fillBoxes(txtGystatus_, txtGyver_, result.gy);
}

} // namespace velmar
