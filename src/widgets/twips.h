#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// The window layout is drawn in twips; 15 twips are one logical pixel.
namespace velmar::twips {

constexpr int kPerPixel = 15;
// Height of the tab row of the main window's tab control (520 twips). Positions on a
// tab page count from the tab control's top-left corner, tab row included.
constexpr int kTabRow = 520;

constexpr int toPixels(int twips)
{
    return (twips + kPerPixel / 2) / kPerPixel;
}
QSize size(int width, int height);
// Places a control inside its container; width and height 0 keep the control's own size hint.
void place(QWidget* widget, int left, int top, int width = 0, int height = 0);
// Places a control on a tab page from tab-control coordinates (tab row included).
void placeOnTab(QWidget* widget, int left, int top, int width = 0, int height = 0);

} // namespace velmar::twips
