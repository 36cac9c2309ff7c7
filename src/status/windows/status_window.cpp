/*
 * The base both status windows share. It sets the dialog's kind, caption, fixed size and font, and
 * makes labels and read-only boxes placed in twips through twips::place. addSystemRows creates the
 * four system boxes. It must run before showSystemFields or showSystemUnknown, which write to
 * those boxes through pointers that are null until then.
 */
#include "status/windows/status_window.h"

#include "status/status_words.h"
#include "widgets/accessibility.h"
#include "widgets/twips.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>

namespace velmar {

QString ArrayName(const QString& name, int index)
{
    // For example, ("txtKvstatus", 3) gives "txtKvstatus(3)".
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

StatusWindow::StatusWindow(QWidget* owner, const QString& objectName, int clientWidth, int clientHeight)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint)
{
    setObjectName(objectName);
    setWindowTitle(QCoreApplication::translate("velmar::StatusWindow", "VelmarConfig - Velmar Status"));
    // Closing deletes the dialog, and the QPointers in StatusWindows then read null. The next
    // query therefore builds a fresh window.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // The client size is converted from twips once and then fixed, so the layout never stretches.
    setFixedSize(twips::size(clientWidth, clientHeight));
    // The tables are drawn in twips for an 8-point face; a larger one would cut the captions.
    QFont face = font();
    face.setPointSize(kPointSize);
    setFont(face);
}

QLabel* StatusWindow::addLabel(const QString& name, const QString& caption, int left, int top, int width)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    twips::place(label, left, top, width, kBoxHeight);
    return label;
}

QLineEdit* StatusWindow::addBox(const QString& name, const QString& accessibleName, int left, int top, int width)
{
    // Each box starts with "Unknown" as spelt, untranslated, until a fill or showSystemUnknown
    // sets its shown word.
    auto* box = new QLineEdit(UnknownWord().text(), this);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setAccessibleName(accessibleName);
    twips::place(box, left, top, width, kBoxHeight);
    return box;
}

QLineEdit* StatusWindow::addLabelledBox(const QString& labelName, const QString& caption, const QString& boxName,
                                        int labelLeft, int labelWidth, int boxLeft, int top, int boxWidth)
{
    QLabel* label = addLabel(labelName, caption, labelLeft, top, labelWidth);
    // The accessible name is left empty here because NameAfterLabel takes it from the label
    // instead.
    QLineEdit* box = addBox(boxName, {}, boxLeft, top, boxWidth);
    NameAfterLabel(label, box);
    return box;
}

void StatusWindow::addSystemRows(const QString& statusLabelName)
{
    auto row = [&](const QString& labelName, const QString& caption, const QString& boxName, int index) {
        return addLabelledBox(labelName, caption, boxName, kLabelLeft, kLabelWidth, kBoxLeft, rowTop(index), kBoxWidth);
    };
    // The system rows take rows 0..3 of the left column, in the order system status, protocol
    // version, system version, licence.
    txtSystem_ = row(statusLabelName, QCoreApplication::translate("velmar::StatusWindow", "System Status"),
                     QStringLiteral("txtSystem"), 0);
    txtProtVer_ =
        row(QStringLiteral("lblProtVer"), QCoreApplication::translate("velmar::StatusWindow", "Protocol Version"),
            QStringLiteral("txtProtVer"), 1);
    txtSysVer_ = row(QStringLiteral("lblSysVer"), QCoreApplication::translate("velmar::StatusWindow", "System Version"),
                     QStringLiteral("txtSysVer"), 2);
    txtLicense_ = row(QStringLiteral("lblLicense"), QCoreApplication::translate("velmar::StatusWindow", "License code"),
                      QStringLiteral("txtLicense"), 3);
}

void StatusWindow::showSystemFields(const OpeningAnswers& system)
{
    const SystemWords words = SystemStatusWords(system);
    txtSystem_->setText(words.system.shown());
    txtSysVer_->setText(words.sysVer.shown());
    txtProtVer_->setText(words.protVer.shown());
    txtLicense_->setText(words.license.shown());
}

void StatusWindow::showSystemUnknown()
{
    for (QLineEdit* box : {txtSystem_, txtSysVer_, txtProtVer_, txtLicense_})
        box->setText(UnknownWord().shown());
}

} // namespace velmar
