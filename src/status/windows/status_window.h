#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

namespace velmar {

struct OpeningAnswers;

// What both status windows share: caption, window kind and lifetime, the system
// fields, and the way their labels and read-only boxes are made.
class StatusWindow : public QDialog {
    Q_OBJECT
protected:
    // Sizes in twips. Parented to `owner` so that it has no task-bar entry of its
    // own and goes with the main window; deleted when the user closes it.
    StatusWindow(QWidget* owner, const QString& objectName, int clientWidth, int clientHeight);

    static constexpr int kPointSize = 8;
    // Twips of one row and of a box's height; rows start at kTop.
    static constexpr int kTop = 120;
    static constexpr int kRowPitch = 360;
    static constexpr int kBoxHeight = 300;
    static constexpr int rowTop(int row) { return kTop + row * kRowPitch; }
    // The left column that both windows open with: labels, then their boxes.
    static constexpr int kLabelLeft = 120;
    static constexpr int kLabelWidth = 1335;
    static constexpr int kBoxLeft = 1500;
    static constexpr int kBoxWidth = 1470;

    QLabel* addLabel(const QString& name, const QString& caption, int left, int top, int width);
    // A read-only box; `accessibleName` is what a screen reader announces for it.
    QLineEdit* addBox(const QString& name, const QString& accessibleName, int left, int top, int width);
    // A box beside its own label, which names it. The label's top is the box's top.
    QLineEdit* addLabelledBox(const QString& labelName, const QString& caption, const QString& boxName, int labelLeft,
                              int labelWidth, int boxLeft, int top, int boxWidth);

    // The four system rows at the top of the left column; the first row's label is
    // called `statusLabelName`, which differs between the two windows.
    void addSystemRows(const QString& statusLabelName);
    void showSystemFields(const OpeningAnswers& system);
    // The system rows' reset texts, before any query.
    void showSystemUnknown();

private:
    QLineEdit* txtSystem_ = nullptr;
    QLineEdit* txtSysVer_ = nullptr;
    QLineEdit* txtProtVer_ = nullptr;
    QLineEdit* txtLicense_ = nullptr;
};

// The name of an element of a control array, "txtKvstatus(3)".
QString ArrayName(const QString& name, int index);

} // namespace velmar
