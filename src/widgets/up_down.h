#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace velmar {

// The small up/down spinner beside a number box. It steps by 1 between its limits,
// stops at a limit, and writes its own value into the buddy box's text; it does not
// read the box.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QLineEdit* buddy, int minimum, int maximum, int value, QWidget* parent);

    int value() const { return value_; }
    QLineEdit* buddy() const { return buddy_; }
    void stepUp() { setValue(value_ + 1); }
    void stepDown() { setValue(value_ - 1); }
    void setValue(int value);

signals:
    // The spinner moved (never at a limit it cannot pass).
    void changed(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QLineEdit* buddy_;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_;
    int maximum_;
    int value_;
};

} // namespace velmar
