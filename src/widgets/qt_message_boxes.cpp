/*
 * Shows each message as a modal QMessageBox over parent_, maps the icon and button sets onto Qt's,
 * and turns the button pressed back into a MessageAnswer. While its exec runs, each box is listed
 * in shown_. This lets withdraw reject any open box with a given text, including one that opened
 * while another was still waiting beneath it.
 */
#include "widgets/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace velmar {

MessageAnswer QtMessageBoxes::show(const QString& text, MessageIcon icon, MessageButtons buttons, const QString& detail)
{
    QMessageBox box(parent_);
    box.setWindowTitle(QStringLiteral("VelmarConfig"));
    box.setText(text);
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    // Enter and Escape both give No, so a stray key press never confirms the question.
    case MessageButtons::YesNoKeep:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    // Escape answers Cancel here instead of No.
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // Texts may carry what a file holds: never markup.
    box.setTextFormat(Qt::PlainText);
    // Detail with several lines goes into the expandable detailed section. A single line shows as
    // informative text under the main text.
    if (detail.contains(QLatin1Char('\n')))
        box.setDetailedText(detail);
    else if (!detail.isEmpty())
        box.setInformativeText(detail);

    // A running sequence shows the wait cursor; the box itself wants an answer.
    const bool waiting = QApplication::overrideCursor() != nullptr;
    // A running sequence's wait cursor is swapped for an arrow while the box waits, then restored,
    // so the override-cursor stack is left as it was found.
    if (waiting)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    // The box lives on this stack frame, so it stays listed only while exec runs.
    shown_.append(&box);
    const int answer = box.exec();
    shown_.removeAll(&box);
    if (waiting)
        QApplication::restoreOverrideCursor();

    // Any result other than Cancel, Yes or No is decided by the button set below. That includes Ok
    // and a box rejected by withdraw.
    switch (answer) {
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: break;
    }
    // Without a matching button, an Ok or OkCancel set gives Ok, a YesNoCancel set gives Cancel,
    // and any other set gives No.
    switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel: return MessageAnswer::Ok;
    case MessageButtons::YesNoCancel: return MessageAnswer::Cancel;
    default: return MessageAnswer::No;
    }
}

void QtMessageBoxes::withdraw(const QString& text)
{
    // Rejecting ends that box's exec, after which show takes it off the list. The null check skips
    // a box already destroyed.
    for (const QPointer<QMessageBox>& box : std::as_const(shown_)) {
        if (box && box->text() == text)
            box->reject();
    }
}

} // namespace velmar
