/*
 * Activates the widget's window, then waits through QTest::qWaitFor until QApplication reports it
 * active, or throws.
 */
#include "active_window.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <stdexcept>

void activate(QWidget* window)
{
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        throw std::runtime_error("the window did not become active");
}
