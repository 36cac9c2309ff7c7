#pragma once

#include "basics/message_boxes.h"

#include <QList>
#include <QPointer>

class QMessageBox;
class QWidget;

namespace velmar {

// Message boxes on screen, owned by the main window.
class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    MessageAnswer show(const QString& text, MessageIcon icon, MessageButtons buttons, const QString& detail) override;
    void withdraw(const QString& text) override;

private:
    QWidget* parent_;
    QList<QPointer<QMessageBox>> shown_; // a box may open while another waits
};

} // namespace velmar
