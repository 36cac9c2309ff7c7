#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers real message boxes as a user would: watches for a message box on screen,
// notes its text and presses the scripted button (OK, or No for a Yes/No box, when
// nothing is scripted).
class DialogAnswerer : public QObject {
    Q_OBJECT
public:
    DialogAnswerer();
    void script(std::initializer_list<QMessageBox::StandardButton> answers) { answers_.append(answers); }
    const QStringList& texts() const { return texts_; }
    // What each box said below its text, in the same order (empty where nothing).
    const QStringList& informativeTexts() const { return informative_; }
    void clear()
    {
        texts_.clear();
        informative_.clear();
    }

private:
    void answerOpenBox();

    QTimer timer_;
    QList<QMessageBox::StandardButton> answers_;
    QStringList texts_;
    QStringList informative_;
};
