/*
 * Looks up each named QLineEdit in the window and reports its current text beside the name.
 */
#include "box_texts.h"

#include <QLineEdit>

QStringList BoxTexts(const QWidget* window, const QStringList& expected)
{
    QStringList actual;
    for (const QString& item : expected) {
        // "txtCap=87" gives the name "txtCap".
        const QString name = item.section(QLatin1Char('='), 0, 0);
        const auto* box = window ? window->findChild<QLineEdit*>(name) : nullptr;
        actual << name + QLatin1Char('=') + (box ? box->text() : QStringLiteral("<missing>"));
    }
    return actual;
}
