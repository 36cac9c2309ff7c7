#include "link/message_log.h"

#include "ui/twips.h"

#include <QDialog>
#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace velmar {

MessageLog::MessageLog(QWidget* owner) : QObject(owner), owner_(owner) {}

MessageLog::~MessageLog()
{
    delete window_;
}

QDialog* MessageLog::ensureWindow()
{
    if (window_)
        return window_;
    // A parented dialog has no task-bar entry of its own; fixed size, no min/max box.
    auto* dialog = new QDialog(owner_, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setObjectName(QStringLiteral("dlgMsgLog"));
    dialog->setWindowTitle(QStringLiteral("Message Log"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    dialog->setFixedSize(twips::size(7320, 7605));

    auto* log = new QPlainTextEdit(dialog);
    log->setObjectName(QStringLiteral("txtMsgLog"));
    log->setAccessibleName(QStringLiteral("Message Log"));
    twips::place(log, 120, 120, 7095, 6855);
    QFont font(QStringLiteral("Lucida Console"), 9);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    log->setFont(font);
    log->setLineWrapMode(QPlainTextEdit::NoWrap);
    log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log->setMaximumBlockCount(kMaxLines);
    log->setUndoRedoEnabled(false); // an undo history would keep every trimmed line alive

    auto* clear = new QPushButton(QStringLiteral("Clear Log"), dialog);
    clear->setObjectName(QStringLiteral("cmdClear"));
    twips::place(clear, 120, 7080, 1215, 375);
    connect(clear, &QPushButton::clicked, this, &MessageLog::clear);

    window_ = dialog;
    text_ = log;
    return dialog;
}

void MessageLog::append(const QString& piece)
{
    ensureWindow();
    QTextCursor cursor(text_->document());
    cursor.movePosition(QTextCursor::End);
    QString plain = piece;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cursor.insertText(plain);
}

void MessageLog::clear()
{
    if (text_)
        text_->clear();
}

QString MessageLog::text() const
{
    return text_ ? text_->toPlainText() : QString();
}

void MessageLog::showWindow()
{
    QDialog* dialog = ensureWindow();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void MessageLog::closeWindow()
{
    if (window_)
        window_->close();
}

} // namespace velmar
