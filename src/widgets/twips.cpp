/*
 * Converts layout figures in twips to logical pixels, rounding to nearest, and places widgets with
 * them. A width or height of 0 falls back to the widget's size hint.
 */
#include "widgets/twips.h"

#include <QWidget>

namespace velmar::twips {

QSize size(int width, int height)
{
    return {toPixels(width), toPixels(height)};
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    const QSize hint = widget->sizeHint();
    const int w = width > 0 ? toPixels(width) : hint.width();
    const int h = height > 0 ? toPixels(height) : hint.height();
    widget->setGeometry(toPixels(left), toPixels(top), w, h);
}

void placeOnTab(QWidget* widget, int left, int top, int width, int height)
{
    // Shifting by the tab row means a top of 520 twips gives (0+7)/15 = 0, the page's first pixel
    // row.
    place(widget, left, top - kTabRow, width, height);
}

} // namespace velmar::twips
