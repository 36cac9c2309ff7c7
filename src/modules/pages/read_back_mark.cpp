#include "modules/pages/read_back_mark.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace velmar {

namespace {

void paintBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
}

} // namespace

void MarkReadBack(QWidget* widget)
{
    // An option button paints no background of its own unless told to.
    widget->setAutoFillBackground(true);
    paintBackground(widget, kReadBackColour);
}

void ClearReadBack(QWidget* widget)
{
    paintBackground(widget, QApplication::palette(widget).color(widget->backgroundRole()));
    widget->setAutoFillBackground(false);
}

} // namespace velmar
