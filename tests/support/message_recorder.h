#pragma once

#include "basics/message_boxes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Answers message boxes from a script and keeps every box that was shown.
class MessageRecorder final : public velmar::MessageBoxes {
public:
    struct Shown {
        QString text;
        velmar::MessageIcon icon;
        velmar::MessageButtons buttons;
        QString detail;
    };

    velmar::MessageAnswer show(const QString& text, velmar::MessageIcon icon, velmar::MessageButtons buttons,
                               const QString& detail) override;
    void withdraw(const QString& text) override { withdrawn_ << text; }

    // Answers for the next boxes, in order; when none is scripted a box gets Ok, or
    // No for a Yes/No box.
    void script(std::initializer_list<velmar::MessageAnswer> answers) { answers_.append(answers); }
    // Done while the next box is shown, before it is answered (a box withdrawn on the
    // way is answered as its close button would).
    void whileShowing(std::function<void()> action) { whileShowing_ = std::move(action); }
    const QStringList& withdrawn() const { return withdrawn_; }

    const QList<Shown>& shown() const { return shown_; }
    QStringList texts() const;
    void clear() { shown_.clear(); }

private:
    QList<velmar::MessageAnswer> answers_;
    QList<Shown> shown_;
    std::function<void()> whileShowing_;
    QStringList withdrawn_;
};
