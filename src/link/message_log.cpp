#include "link/message_log.h"

#include "widgets/twips.h"

#include <QEvent>
#include <QFont>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

namespace velmar {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
constexpr qsizetype kMaxUnshown = 1 << 20;

} // namespace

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
    dialog->installEventFilter(this);

    auto* view = new QPlainTextEdit(dialog);
    view->setObjectName(QStringLiteral("txtMsgLog"));
    view->setAccessibleName(QStringLiteral("Message Log"));
    twips::place(view, 120, 120, 7095, 6855);
    QFont font(QStringLiteral("Lucida Console"), 9);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    view->setFont(font);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setMaximumBlockCount(kMaxLines);
    view->setUndoRedoEnabled(false); // an undo history would keep every trimmed line alive

    auto* clear = new QPushButton(QStringLiteral("Clear Log"), dialog);
    clear->setObjectName(QStringLiteral("cmdClear"));
    twips::place(clear, 120, 7080, 1215, 375);
    connect(clear, &QPushButton::clicked, this, &MessageLog::clear);

    window_ = dialog;
    view_ = view;
    rebuildView_ = true;
    return dialog;
}

void MessageLog::append(const QString& piece)
{
    ensureWindow();
    qsizetype start = 0;
    while (true) {
        const qsizetype end = piece.indexOf(kLineBreak, start);
        if (end < 0)
            break;
        openLine_ += QStringView(piece).mid(start, end - start);
        lines_.push_back(std::exchange(openLine_, QString()));
        if (lines_.size() > kMaxLines)
            lines_.pop_front();
        start = end + kLineBreak.size();
    }
    openLine_ += QStringView(piece).mid(start);

    if (rebuildView_)
        return;
    unshown_ += piece;
    if (unshown_.size() > kMaxUnshown) {
        unshown_.clear();
        rebuildView_ = true;
    }
    if (window_->isVisible())
        bringViewUpToDate();
}

void MessageLog::bringViewUpToDate()
{
    QScrollBar* scroll = view_->verticalScrollBar();
    const bool atEnd = scroll->value() == scroll->maximum();
    if (rebuildView_) {
        view_->setPlainText(text());
        rebuildView_ = false;
    } else if (!unshown_.isEmpty()) {
        QTextCursor cursor(view_->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QString(unshown_).replace(kLineBreak, QStringLiteral("\n")));
    }
    unshown_.clear();
    if (atEnd)
        scroll->setValue(scroll->maximum());
}

void MessageLog::clear()
{
    lines_.clear();
    openLine_.clear();
    unshown_.clear();
    rebuildView_ = false;
    if (view_)
        view_->clear();
}

QString MessageLog::text() const
{
    QString all;
    qsizetype size = openLine_.size();
    for (const QString& line : lines_)
        size += line.size() + 1;
    all.reserve(size);
    for (const QString& line : lines_) {
        all += line;
        all += QLatin1Char('\n');
    }
    all += openLine_;
    return all;
}

void MessageLog::showWindow()
{
    QDialog* dialog = ensureWindow();
    dialog->show();
    bringViewUpToDate();
    dialog->raise();
    dialog->activateWindow();
}

void MessageLog::closeWindow()
{
    if (window_)
        window_->close();
}

bool MessageLog::eventFilter(QObject* watched, QEvent* event)
{
    // Type first: while the dialog is being destroyed, comparing with window_ would
    // cast an object that is no longer a QDialog.
    if (event->type() == QEvent::Close && event->isAccepted() && watched == window_)
        clear();
    return QObject::eventFilter(watched, event);
}

} // namespace velmar
