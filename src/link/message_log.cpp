#include "link/message_log.h"

#include "link/log_record.h"
#include "widgets/message_boxes.h"
#include "widgets/twips.h"

#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFont>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextCursor>

namespace velmar {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
constexpr qsizetype kMaxUnshown = 1 << 20;

QString askSavePath(QWidget* parent)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save Log"), QStringLiteral("velmar-log.txt"),
                                        QStringLiteral("Text files (*.txt);;All files (*)"));
}

} // namespace

QString LogTimePrefix(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toString(QStringLiteral("HH:mm:ss.zzz ")); // local time
}

MessageLog::MessageLog(QWidget* owner, MessageBoxes* messages)
    : QObject(owner), owner_(owner), messages_(messages), chooseSavePath_(askSavePath)
{
}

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

    auto* save = new QPushButton(QStringLiteral("Save Log…"), dialog);
    save->setObjectName(QStringLiteral("cmdSaveLog"));
    twips::place(save, 1455, 7080, 1215, 375);
    connect(save, &QPushButton::clicked, this, &MessageLog::cmdSave_Click);

    auto* times = new QCheckBox(QStringLiteral("Times"), dialog);
    times->setObjectName(QStringLiteral("chkTimes"));
    times->setToolTip(QStringLiteral("Start every line with the local time it was logged"));
    twips::place(times, 2880, 7140, 1095, 255);
    connect(times, &QCheckBox::toggled, this, &MessageLog::showTimes);

    auto* traffic = new QPushButton(QStringLiteral("Traffic…"), dialog);
    traffic->setObjectName(QStringLiteral("cmdTraffic"));
    traffic->setToolTip(QStringLiteral("Show every exchange in words, with a filter"));
    twips::place(traffic, 5985, 7080, 1215, 375);
    connect(traffic, &QPushButton::clicked, this, [this] {
        if (openTraffic_)
            openTraffic_();
    });

    window_ = dialog;
    view_ = view;
    times_ = times;
    rebuildView_ = true;
    return dialog;
}

void MessageLog::append(const QString& piece)
{
    ensureWindow();
    const bool withTimes = times_->isChecked();
    QStringView rest(piece);
    while (!rest.isEmpty()) {
        if (!lineOpen_) {
            lineOpen_ = true;
            openLine_.started = QDateTime::currentMSecsSinceEpoch();
            if (record_)
                record_->beginLine(openLine_.started);
            if (withTimes && !rebuildView_)
                unshown_ += LogTimePrefix(openLine_.started);
        }
        const qsizetype end = rest.indexOf(kLineBreak);
        const QStringView part = end < 0 ? rest : rest.left(end);
        openLine_.text += part;
        if (record_)
            record_->add(part);
        if (!rebuildView_)
            unshown_ += part;
        if (end < 0)
            break;
        lines_.push_back(std::exchange(openLine_, Line{0, {}}));
        lineOpen_ = false;
        if (lines_.size() > kMaxLines)
            lines_.pop_front();
        if (record_)
            record_->endLine();
        if (!rebuildView_)
            unshown_ += QLatin1Char('\n');
        rest = rest.mid(end + kLineBreak.size());
    }

    if (rebuildView_)
        return;
    if (unshown_.size() > kMaxUnshown) {
        unshown_.clear();
        rebuildView_ = true;
    }
    if (window_->isVisible())
        bringViewUpToDate();
}

QString MessageLog::viewText(const Line& line) const
{
    return times_ && times_->isChecked() ? LogTimePrefix(line.started) + line.text : line.text;
}

void MessageLog::bringViewUpToDate()
{
    QScrollBar* scroll = view_->verticalScrollBar();
    const bool atEnd = scroll->value() == scroll->maximum();
    if (rebuildView_) {
        QString all;
        for (const Line& line : lines_) {
            all += viewText(line);
            all += QLatin1Char('\n');
        }
        if (lineOpen_)
            all += viewText(openLine_);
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

void MessageLog::showTimes(bool)
{
    // The times were kept with every line; ticking the box only changes the view.
    unshown_.clear();
    rebuildView_ = true;
    if (window_->isVisible())
        bringViewUpToDate();
}

void MessageLog::clear()
{
    lines_.clear();
    openLine_ = Line{0, {}};
    lineOpen_ = false;
    unshown_.clear();
    rebuildView_ = false;
    if (view_)
        view_->clear();
}

QString MessageLog::text() const
{
    QString all;
    qsizetype size = openLine_.text.size();
    for (const Line& line : lines_)
        size += line.text.size() + 1;
    all.reserve(size);
    for (const Line& line : lines_) {
        all += line.text;
        all += QLatin1Char('\n');
    }
    all += openLine_.text;
    return all;
}

bool MessageLog::save(const QString& path, QString& error)
{
    bringViewUpToDate();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    QString shown = view_->toPlainText();
    if (!shown.isEmpty() && !shown.endsWith(QLatin1Char('\n')))
        shown += QLatin1Char('\n');
    file.write(shown.toUtf8());
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

void MessageLog::cmdSave_Click()
{
    const QString path = chooseSavePath_ ? chooseSavePath_(window_) : QString();
    if (path.isEmpty())
        return;
    QString error;
    if (!save(path, error) && messages_)
        messages_->show(QStringLiteral("The log could not be saved to %1: %2").arg(path, error),
                        MessageIcon::Exclamation);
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
