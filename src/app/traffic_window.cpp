/*
 * Builds the Traffic window: a filter field, three ticks and a Save button above a table over a
 * TrafficModel it owns. The controls call the model's setters directly. The filter text is
 * restored from the settings and written back to them on each change. The table follows new rows
 * while its scroll bar sits at the maximum, tracked in `atEnd_`, and jumps to the bottom after
 * every model reset. Save writes the rows shown, with untranslated headers, as CSV.
 */
#include "app/traffic_window.h"

#include "app/tool_settings.h"
#include "app/traffic_model.h"
#include "basics/file_access.h"
#include "basics/message_boxes.h"
#include "widgets/file_dialogs.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace velmar {

namespace {

// A field as RFC 4180 writes it: quoted when it holds a comma, a quote or a line break.
QString csvField(const QString& text)
{
    // A text with no comma, quote or line feed is written as it is. Example: a"b,c becomes
    // "a""b,c", with the inner quote doubled and the whole field quoted.
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

TrafficWindow::TrafficWindow(const TrafficStore& store, ExchangeVocabulary vocabulary,
                             std::function<FileDialogs&()> files, MessageBoxes& messages, ToolSettings& settings,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), files_(std::move(files)), messages_(messages)
{
    // The object name is the key under which the settings remember this window's place and size.
    setObjectName(QStringLiteral("frmTraffic"));
    setWindowTitle(tr("Traffic"));
    // Closing deletes the window and the model with it; the store, which only the model reads,
    // stays as it is.
    setAttribute(Qt::WA_DeleteOnClose);
    model_ = new TrafficModel(store, std::move(vocabulary), this);

    auto* filterLabel = new QLabel(tr("&Filter"), this);
    txtFilter_ = new QLineEdit(this);
    txtFilter_->setObjectName(QStringLiteral("txtFilter"));
    txtFilter_->setClearButtonEnabled(true);
    txtFilter_->setPlaceholderText(QStringLiteral("Kv-E 3, FzAq, failed, 2C 00 …"));
    txtFilter_->setToolTip(tr("Keep the rows whose words or hex contain this text"));
    filterLabel->setBuddy(txtFilter_);

    chkKeepAlive_ = new QCheckBox(tr("Show &keep-alive"), this);
    chkKeepAlive_->setObjectName(QStringLiteral("chkKeepAlive"));
    chkKeepAlive_->setToolTip(tr("Also show the empty frames that got an empty reply"));
    chkWatch_ = new QCheckBox(tr("Show &watch"), this);
    chkWatch_->setObjectName(QStringLiteral("chkWatchTraffic"));
    chkWatch_->setToolTip(tr("Also show the questions of the layout watch"));
    chkPause_ = new QCheckBox(tr("&Pause"), this);
    chkPause_->setObjectName(QStringLiteral("chkPause"));
    chkPause_->setToolTip(tr("Stop adding new rows; they are still collected and come in when unticked"));
    auto* save = new QPushButton(tr("&Save…"), this);
    save->setObjectName(QStringLiteral("cmdSave"));
    save->setToolTip(tr("Write the rows shown to a CSV file"));

    grdTraffic_ = new QTableView(this);
    grdTraffic_->setObjectName(QStringLiteral("grdTraffic"));
    grdTraffic_->setAccessibleName(tr("Traffic"));
    grdTraffic_->setModel(model_);
    grdTraffic_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTraffic_->setWordWrap(false);
    grdTraffic_->setTabKeyNavigation(false); // Tab leaves the table, as in every other window
    grdTraffic_->verticalHeader()->hide();
    // Rows of one height, so a long store costs nothing to lay out.
    grdTraffic_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows one font height plus 6 pixels tall; the starting height below is 36 of them.
    grdTraffic_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Wide enough for the longest frame of each column; the words take the rest.
    const int margin = 2 * fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // The hex columns are measured in the same fixed system font the model gives their cells.
    const QFontMetrics hex(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const int longestFrame = hex.horizontalAdvance(QStringLiteral(">> 00 00 00 00 00 00 00 00 00")) + margin;
    grdTraffic_->setColumnWidth(TrafficModel::TimeColumn,
                                fontMetrics().horizontalAdvance(QStringLiteral("00:00:00.000")) + margin);
    grdTraffic_->setColumnWidth(TrafficModel::SentColumn, longestFrame);
    grdTraffic_->setColumnWidth(TrafficModel::ReplyColumn, longestFrame);
    grdTraffic_->setColumnWidth(
        TrafficModel::RequestColumn,
        fontMetrics().horizontalAdvance(QStringLiteral("Set HFI-level 9 · group All_Kvxx: Kv-E 0 · permanent")));
    grdTraffic_->horizontalHeader()->setStretchLastSection(true);

    auto* top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(txtFilter_, 1);
    top->addWidget(chkKeepAlive_);
    top->addWidget(chkWatch_);
    top->addWidget(chkPause_);
    top->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdTraffic_);
    // The starting width is the two hex columns plus three times the request column; a remembered
    // size replaces this later in `keepPlaceOf`.
    resize(2 * longestFrame + 3 * grdTraffic_->columnWidth(TrafficModel::RequestColumn),
           36 * (fontMetrics().height() + 6));

    // The model is connected before the saved filter is set, so the restored text filters the
    // rows. The settings are connected after it, so restoring does not write the same value back.
    connect(txtFilter_, &QLineEdit::textChanged, model_, &TrafficModel::setFilter);
    txtFilter_->setText(settings.trafficFilter());
    connect(txtFilter_, &QLineEdit::textChanged, this,
            [&settings](const QString& text) { settings.setTrafficFilter(text); });
    connect(chkKeepAlive_, &QCheckBox::toggled, model_, &TrafficModel::setShowKeepAlive);
    connect(chkWatch_, &QCheckBox::toggled, model_, &TrafficModel::setShowWatch);
    connect(chkPause_, &QCheckBox::toggled, model_, &TrafficModel::setPaused);
    connect(save, &QPushButton::clicked, this, &TrafficWindow::cmdSave_Click);

    // Follow the newest row unless the user has scrolled up to read.
    QScrollBar* scroll = grdTraffic_->verticalScrollBar();
    // `atEnd_` is worked out again on every scroll, so scrolling back to the bottom resumes
    // following.
    connect(scroll, &QScrollBar::valueChanged, this, [this, scroll] { atEnd_ = scroll->value() == scroll->maximum(); });
    // Rows are only ever appended at the end, so an insert is the moment to keep the newest row in
    // view.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &TrafficWindow::followIfAtEnd);
    // A reset from a changed filter or tick jumps to the bottom whether or not the user had
    // scrolled up.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { grdTraffic_->scrollToBottom(); });
    grdTraffic_->scrollToBottom();

    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    // Called last, after the default size is set, so a remembered place and size win over it.
    settings.keepPlaceOf(*this);
}

void TrafficWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Showing or resizing moves the scroll bar's maximum, so a window that was following is put
    // back at its end.
    followIfAtEnd();
}

void TrafficWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    followIfAtEnd();
}

void TrafficWindow::followIfAtEnd()
{
    if (atEnd_)
        grdTraffic_->scrollToBottom();
}

bool TrafficWindow::saveCsv(const QString& path, QString& error) const
{
    // The whole file is built in memory first, then written in one call.
    QString text;
    QStringList fields;
    for (int column = 0; column < TrafficModel::ColumnCount; ++column)
        fields << csvField(model_->headerData(column, Qt::Horizontal, TrafficModel::FileHeaderRole).toString());
    // Lines end in CRLF, as RFC 4180 writes them.
    text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    // Only the rows shown are written: hidden keep-alive and watch rows, filtered rows and rows
    // held back by a pause are left out.
    for (int row = 0; row < model_->rowCount(); ++row) {
        fields.clear();
        for (int column = 0; column < TrafficModel::ColumnCount; ++column)
            fields << csvField(model_->cellText(row, column));
        text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return WriteTextFile(path, text, error);
}

void TrafficWindow::cmdSave_Click()
{
    // The dialog texts and `saveCsv` are handed to SaveAsAsked together with the window and the
    // message boxes.
    SaveAsAsked(files_(), messages_, this,
                {tr("Save Traffic"), QStringLiteral("velmar-traffic.csv"), tr("CSV files (*.csv);;All files (*)"),
                 QStringLiteral("traffic")},
                [this](const QString& path, QString& error) { return saveCsv(path, error); });
}

} // namespace velmar
