/*
 * Polls every 20 ms for a visible modal QMessageBox, records both its texts and clicks the
 * scripted button, or else No or Ok.
 */
#include "dialog_answerer.h"

#include <QAbstractButton>
#include <QApplication>

DialogAnswerer::DialogAnswerer()
{
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, &DialogAnswerer::answerOpenBox);
    timer_.start();
}

void DialogAnswerer::answerOpenBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    texts_ << box->text();
    informative_ << box->informativeText();
    QMessageBox::StandardButton answer =
        box->standardButtons().testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
    if (!answers_.isEmpty())
        answer = answers_.takeFirst();
    // When the box has no such button it is rejected instead, so it still closes.
    if (QAbstractButton* button = box->button(answer))
        button->click();
    else
        box->reject();
}
