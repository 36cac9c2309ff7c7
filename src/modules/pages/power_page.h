#pragma once

#include "link/module_command.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velmar {

struct PageContext;

// The tab page "FzAq": device settings of the accessory power modules and the
// configuration report.
class PowerPage : public QWidget {
    Q_OBJECT
public:
    explicit PowerPage(PageContext& context, QWidget* parent = nullptr);

    // Refills `cboFz` from the registry and, when it selected an entry, updates the panel.
    void RebuildFzList();
    // Offers the report for a single module, not for "All".
    void UpdateFzPanel();
    TargetSelection fzTargets() const;

    // Asks the user where "Save Result…" writes the report; empty: cancelled.
    using SaveNameSource = std::function<QString(const QString& suggested)>;
    void setReportFileChooser(SaveNameSource chooser) { chooseReportFile_ = std::move(chooser); }

    // Shows "Get Configuration" or not; always hides the report and "Hide Result",
    // leaving the report's text in place.
    void ShowFzReportButton(bool show);

private:
    void buildSelectionRow();
    void buildDeviceRows();
    void buildReport();

    void cmdDeviceTime_Click();
    void cmdDevicePower_Click();
    void cmdTIME_Click();
    void cmdFzerase_Click();
    void cmdGetFzConfig_Click();
    void cmdHideFzConfig_Click();
    void cmdSaveFzConfig_Click();

    std::uint8_t powerLevel() const;
    void appendToReport(const QString& piece);

    PageContext& context_;
    QComboBox* cboFz_ = nullptr;
    QCheckBox* chkFzperm_ = nullptr;
    QLineEdit* txtFzdevice_ = nullptr;
    QLineEdit* txtFztime_ = nullptr;
    QButtonGroup* optFzpower_ = nullptr;
    QPushButton* cmdGetFzConfig_ = nullptr;
    QPushButton* cmdHideFzConfig_ = nullptr;
    QPushButton* cmdSaveFzConfig_ = nullptr;
    QPlainTextEdit* textFzReport_ = nullptr;
    SaveNameSource chooseReportFile_;
};

} // namespace velmar
