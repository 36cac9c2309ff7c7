#pragma once

#include "widgets/message_boxes.h"

class QWidget;

namespace velmar {

// Message boxes on screen, owned by the main window.
class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    MessageAnswer show(const QString& text, MessageIcon icon, MessageButtons buttons, const QString& detail) override;

private:
    QWidget* parent_;
};

} // namespace velmar
