#pragma once

#include "backup/backup_and_restore.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTableWidget;

namespace velmar {

// "Restore…": the modules of the file with their targets, and every value with what
// the module holds now, differences marked, before anything is sent. "Restore" writes
// the values that differ (or, ticked, every chosen value) and verifies them; the table
// stays up with each value's result. Escape leaves it open: closing it loses what was
// read and written; "Close" closes it.
class RestoreDialog : public QDialog {
    Q_OBJECT
public:
    using Runner = std::function<RestoreResult(const RestorePlan&, const std::vector<RestoreRow>&, SetsToWrite)>;

    RestoreDialog(RestorePlan plan, const QString& fileName, Runner run, QWidget* parent = nullptr);

    const RestorePlan& plan() const { return plan_; }

    // What the table shows is no longer known to be what the system holds: nothing is
    // written from it; `why` says so to the user.
    void refuseToWrite(const QString& why);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildModuleTable();
    void fillValueTable();
    void showResults(const RestoreResult& result);
    void restoreClicked();
    void showDifferencesOnly(bool only);
    SetsToWrite chosenSets() const;

    RestorePlan plan_;
    Runner run_;
    std::vector<RestoreRow> rows_;
    QTableWidget* modules_ = nullptr;
    QTableWidget* values_ = nullptr;
    QButtonGroup* sets_ = nullptr;
    QCheckBox* differencesOnly_ = nullptr;
    QCheckBox* allValues_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* restore_ = nullptr;
    QString refusal_; // why nothing is written, once the table went stale
};

} // namespace velmar
