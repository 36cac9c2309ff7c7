/*
 * Builds the spinner from two auto-repeating arrow buttons stacked edge to edge. Clicks, arrow
 * keys and the wheel all go through setValue, which clamps the value, writes it into the buddy's
 * text and emits changed only when the value actually moves.
 */
#include "widgets/up_down.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace velmar {

UpDown::UpDown(QLineEdit* buddy, int minimum, int maximum, int value, QWidget* parent)
    : QWidget(parent), buddy_(buddy), minimum_(minimum), maximum_(maximum), value_(std::clamp(value, minimum, maximum))
{
    // The spinner takes focus and its buttons never do, so arrow keys reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up_, down_}) {
        // A held button keeps emitting clicked, so the value keeps stepping until a limit stops
        // it.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    up_->setAccessibleName(tr("Up"));
    down_->setAccessibleName(tr("Down"));
    connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::setValue(int value)
{
    value = std::clamp(value, minimum_, maximum_);
    // At a limit a step clamps back to the current value and returns here, leaving the text and
    // changed untouched. For example, with maximum 15 and value 15, stepUp asks for 16, gets 15
    // back and stops.
    if (value == value_)
        return;
    value_ = value;
    buddy_->setText(QString::number(value_));
    emit changed(value_);
}

void UpDown::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        stepUp();
    else if (event->key() == Qt::Key_Down)
        stepDown();
    else
        QWidget::keyPressEvent(event);
}

void UpDown::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() > 0)
        stepUp();
    else if (event->angleDelta().y() < 0)
        stepDown();
    // Accepted even with no vertical movement, so the wheel never scrolls a parent.
    event->accept();
}

} // namespace velmar
