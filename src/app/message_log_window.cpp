/*
 * Keeps a hidden or shown text view in step with a MessageLog. The log's signals feed lineBegun,
 * textAdded and lineEnded, which gather text in unshown_; appended then writes it into the view,
 * but only while the dialog is visible, and showWindow catches up on showing. When the pending
 * text grows too large, or the Times box changes, rebuildView_ is set and the next update rewrites
 * the whole view from the log's lines instead. Closing the dialog clears the log, and the next
 * logged line builds a fresh dialog through ensureWindow.
 */
#include "app/message_log_window.h"

#include "app/keyboard_shortcuts.h"
#include "app/tool_settings.h"
#include "basics/file_access.h"
#include "basics/message_boxes.h"
#include "link/message_log.h"
#include "widgets/file_dialogs.h"
#include "widgets/twips.h"

#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>

namespace velmar {

namespace {

// Limit on characters held in unshown_: past 1 << 20 = 1,048,576 UTF-16 units, the pending text is
// dropped and the view is rebuilt from the log.
constexpr qsizetype kMaxUnshown = 1 << 20;

} // namespace

// The dialog is not made here; the first log signal or showWindow makes it. With owner as QObject
// parent, this object is deleted with the owner.
MessageLogWindow::MessageLogWindow(MessageLog& log, std::function<FileDialogs&()> files,
                                   std::function<ToolSettings&()> settings, MessageBoxes& messages, QWidget* owner)
    : QObject(owner), log_(log), files_(std::move(files)), settings_(std::move(settings)), messages_(messages),
      owner_(owner)
{
    connect(&log_, &MessageLog::lineBegun, this, &MessageLogWindow::lineBegun);
    connect(&log_, &MessageLog::textAdded, this, &MessageLogWindow::textAdded);
    connect(&log_, &MessageLog::lineEnded, this, &MessageLogWindow::lineEnded);
    connect(&log_, &MessageLog::appended, this, &MessageLogWindow::appended);
    connect(&log_, &MessageLog::cleared, this, &MessageLogWindow::cleared);
}

MessageLogWindow::~MessageLogWindow()
{
    // window_ is a QPointer, so a dialog already destroyed on close leaves it null and this delete
    // does nothing.
    delete window_;
}

QDialog* MessageLogWindow::ensureWindow()
{
    // Built lazily and only once per dialog; after a close destroys the dialog, window_ is null
    // again and a new one is built.
    if (window_)
        return window_;
    // A parented dialog has no task-bar entry of its own; fixed size, no min/max box.
    auto* dialog = new QDialog(owner_, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setObjectName(QStringLiteral("dlgMsgLog"));
    dialog->setWindowTitle(tr("Message Log"));
    // Closing destroys the dialog, which nulls window_, view_ and times_.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    dialog->setFixedSize(twips::size(7320, 7605));
    // Lets eventFilter see the dialog's Close event and clear the log.
    dialog->installEventFilter(this);
    // A dialog's Escape would close it and with that discard the log: Escape puts the
    // window away instead, and the log stays for the next look.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), dialog), &QShortcut::activated, dialog, &QWidget::hide);

    auto* view = new QPlainTextEdit(dialog);
    view->setObjectName(QStringLiteral("txtMsgLog"));
    view->setAccessibleName(tr("Message Log"));
    twips::place(view, 120, 120, 7095, 6855);
    QFont font(QStringLiteral("Lucida Console"), 9);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    view->setFont(font);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The view keeps no more lines than the log does, dropping the oldest blocks first.
    view->setMaximumBlockCount(MessageLog::kMaxLines);
    view->setUndoRedoEnabled(false); // an undo history would keep every trimmed line alive
    // Tab leaves the box for the buttons below it, which a keyboard could not reach otherwise.
    view->setTabChangesFocus(true);

    auto* clear = new QPushButton(tr("Clear Log"), dialog);
    clear->setObjectName(QStringLiteral("cmdClear"));
    twips::place(clear, 120, 7080, 1215, 375);
    connect(clear, &QPushButton::clicked, &log_, &MessageLog::clear);

    auto* save = new QPushButton(tr("Save Log…"), dialog);
    save->setObjectName(QStringLiteral("cmdSaveLog"));
    twips::place(save, 1455, 7080, 1215, 375);
    connect(save, &QPushButton::clicked, this, &MessageLogWindow::cmdSave_Click);

    auto* times = new QCheckBox(tr("Times"), dialog);
    times->setObjectName(QStringLiteral("chkTimes"));
    times->setToolTip(tr("Start every line with the local time it was logged"));
    twips::place(times, 2880, 7140, 1095, 255);
    // The box starts as the settings last left it.
    times->setChecked(settings_().logTimes());
    connect(times, &QCheckBox::toggled, this, &MessageLogWindow::showTimes);

    auto* traffic = new QPushButton(tr("Traffic…"), dialog);
    traffic->setObjectName(QStringLiteral("cmdTraffic"));
    traffic->setToolTip(tr("Show every exchange in words, with a filter"));
    twips::place(traffic, 5985, 7080, 1215, 375);
    // openTraffic_ is read at click time, so an opener set after the dialog is built still
    // applies; with none set, the button does nothing.
    const auto openTraffic = [this] {
        if (openTraffic_)
            openTraffic_();
    };
    connect(traffic, &QPushButton::clicked, this, openTraffic);
    InstallShortcut(dialog, KeyAction::Traffic, openTraffic);
    ShowShortcutsOn(traffic, {KeyAction::Traffic});

    settings_().keepPlaceOf(*dialog);

    window_ = dialog;
    view_ = view;
    times_ = times;
    // A new view is empty while the log may already hold lines, so the first update must rebuild
    // it from the log.
    rebuildView_ = true;
    return dialog;
}

void MessageLogWindow::lineBegun(qint64 started)
{
    ensureWindow();
    // While a rebuild is pending, nothing is gathered, because the rebuild reads everything from
    // the log.
    if (times_->isChecked() && !rebuildView_)
        unshown_ += LogTimePrefix(started);
}

void MessageLogWindow::textAdded(QStringView text)
{
    ensureWindow();
    if (!rebuildView_)
        unshown_ += text;
}

void MessageLogWindow::lineEnded()
{
    if (!rebuildView_)
        unshown_ += QLatin1Char('\n');
}

void MessageLogWindow::appended()
{
    ensureWindow();
    if (rebuildView_)
        return;
    // The oversized pending text is dropped, not written, and the next update rebuilds from the
    // log.
    if (unshown_.size() > kMaxUnshown) {
        unshown_.clear();
        rebuildView_ = true;
    }
    // A hidden view is left stale; showWindow brings it up to date.
    if (window_->isVisible())
        bringViewUpToDate();
}

void MessageLogWindow::cleared()
{
    unshown_.clear();
    // The log is empty now, so there is nothing to rebuild; the view is just emptied.
    rebuildView_ = false;
    if (view_)
        view_->clear();
}

QString MessageLogWindow::viewText(qint64 started, const QString& text) const
{
    // times_ is null before the dialog exists, and then no prefix is added.
    return times_ && times_->isChecked() ? LogTimePrefix(started) + text : text;
}

void MessageLogWindow::bringViewUpToDate()
{
    QScrollBar* scroll = view_->verticalScrollBar();
    // Taken before the text changes: the view follows new lines only if it was scrolled to the
    // bottom, and keeps its place if the user had scrolled up.
    const bool atEnd = scroll->value() == scroll->maximum();
    if (rebuildView_) {
        QString all;
        for (const MessageLog::Line& line : log_.lines()) {
            all += viewText(line.started, line.text);
            all += QLatin1Char('\n');
        }
        // The unfinished last line is shown without a trailing newline, so later text for it
        // continues on the same view line.
        if (const MessageLog::Line* open = log_.openLine())
            all += viewText(open->started, open->text);
        view_->setPlainText(all);
        rebuildView_ = false;
    } else if (!unshown_.isEmpty()) {
        QTextCursor cursor(view_->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(unshown_);
    }
    unshown_.clear();
    if (atEnd)
        scroll->setValue(scroll->maximum());
}

void MessageLogWindow::showTimes(bool on)
{
    settings_().setLogTimes(on);
    // The times were kept with every line; ticking the box only changes the view.
    unshown_.clear();
    // Lines already in the view carry the old prefixing, so the whole view is rewritten from the
    // log.
    rebuildView_ = true;
    if (window_->isVisible())
        bringViewUpToDate();
}

bool MessageLogWindow::save(const QString& path, QString& error)
{
    ensureWindow();
    // Writes out pending text first, so a hidden window still saves the whole log.
    bringViewUpToDate();
    QString shown = view_->toPlainText();
    // Terminates an unfinished last line: "a\nb" is saved as "a\nb\n"; an empty view stays empty.
    if (!shown.isEmpty() && !shown.endsWith(QLatin1Char('\n')))
        shown += QLatin1Char('\n');
    return WriteTextFile(path, shown, error);
}

void MessageLogWindow::cmdSave_Click()
{
    // Asks for a path with this dialog as parent and hands it to save, which reports failure
    // through error.
    SaveAsAsked(files_(), messages_, window_,
                {tr("Save Log"), QStringLiteral("velmar-log.txt"), tr("Text files (*.txt);;All files (*)"),
                 QStringLiteral("log")},
                [this](const QString& path, QString& error) { return save(path, error); });
}

void MessageLogWindow::showWindow()
{
    QDialog* dialog = ensureWindow();
    dialog->show();
    // Updates after show because appended leaves a hidden view stale.
    bringViewUpToDate();
    dialog->raise();
    dialog->activateWindow();
}

void MessageLogWindow::closeWindow()
{
    // The Close event reaches eventFilter, which clears the log.
    if (window_)
        window_->close();
}

bool MessageLogWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Type first: while the dialog is being destroyed, comparing with window_ would
    // cast an object that is no longer a QDialog.
    if (event->type() == QEvent::Close && event->isAccepted() && watched == window_)
        log_.clear();
    // The event is passed on, never consumed here.
    return QObject::eventFilter(watched, event);
}

} // namespace velmar
