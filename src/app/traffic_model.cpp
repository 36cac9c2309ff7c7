/*
 * Keeps a list of store record numbers as the table's rows and answers the view from it. Each
 * record the store adds first drops rows whose records the store has let go, then, unless paused,
 * appends the new records that pass the keep-alive, watch and text tests. A record that grows in
 * place has its cached words dropped, and its row is repainted by a single-shot timer.
 * `considered_` marks how far the store has been examined, so the end of a pause resumes from
 * there. A changed show tick, or a filter that does not narrow the last one, rebuilds every row
 * from the store's first record.
 */
#include "app/traffic_model.h"

#include "link/traffic_store.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontDatabase>

#include <algorithm>
#include <vector>

namespace velmar {

namespace {

// A failed exchange, one with no answer, is drawn in these colours in every column.
const QColor kFailedText(150, 0, 0);
const QColor kFailedBackground(255, 215, 215);

} // namespace

TrafficModel::TrafficModel(const TrafficStore& store, ExchangeVocabulary vocabulary, QObject* parent)
    : QAbstractTableModel(parent), store_(store), vocabulary_(std::move(vocabulary)),
      hexFont_(QFontDatabase::systemFont(QFontDatabase::FixedFont))
{
    repaintGrown_.setSingleShot(true);
    repaintGrown_.setInterval(kRepaintGrownMs);
    connect(&repaintGrown_, &QTimer::timeout, this, &TrafficModel::repaintGrownRuns);
    connect(&store_, &TrafficStore::added, this, &TrafficModel::onAdded);
    connect(&store_, &TrafficStore::extended, this, &TrafficModel::onExtended);
    // The first rows come from whatever the store already holds; `paused_` starts false, so
    // `considered_` becomes the store's end here.
    rebuild();
}

int TrafficModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TrafficModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TrafficModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal headers have text: DisplayRole gives the translated name, FileHeaderRole the
    // marked source text untranslated, for a CSV header that reads the same in every language.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != FileHeaderRole))
        return {};
    const char* name = nullptr;
    switch (section) {
    case TimeColumn: name = QT_TR_NOOP("Time"); break;
    case SentColumn: name = QT_TR_NOOP("Sent"); break;
    case ReplyColumn: name = QT_TR_NOOP("Reply"); break;
    case RequestColumn: name = QT_TR_NOOP("Request"); break;
    case AnswerColumn: name = QT_TR_NOOP("Reply says"); break;
    default: return {};
    }
    return role == FileHeaderRole ? QString::fromLatin1(name) : tr(name);
}

QString TrafficModel::timeText(qint64 number) const
{
    return QDateTime::fromMSecsSinceEpoch(store_.at(number).time).toString(QStringLiteral("HH:mm:ss.zzz"));
}

QString TrafficModel::cellText(int row, int column) const
{
    // `row` must lie below rowCount(); `data` checks this, and `saveCsv` counts only up to
    // rowCount().
    const qint64 number = rows_[static_cast<std::size_t>(row)];
    switch (column) {
    case TimeColumn: return timeText(number);
    case SentColumn: return SentHex(store_.at(number));
    case ReplyColumn: return ReplyHex(store_.at(number));
    case RequestColumn: return wordsOf(number).request;
    case AnswerColumn: return wordsOf(number).reply;
    default: return {};
    }
}

bool TrafficModel::failed(int row) const
{
    return !store_.at(rows_[static_cast<std::size_t>(row)]).answered();
}

QVariant TrafficModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return cellText(index.row(), index.column());
    case Qt::ForegroundRole: return failed(index.row()) ? QVariant(kFailedText) : QVariant();
    case Qt::BackgroundRole: return failed(index.row()) ? QVariant(kFailedBackground) : QVariant();
    case Qt::FontRole:
        if (index.column() == SentColumn || index.column() == ReplyColumn)
            return hexFont_;
        return {};
    default: return {};
    }
}

const ExchangeWords& TrafficModel::wordsOf(qint64 number) const
{
    // QCache owns what it is given and may evict it on a later insert, so the reference returned
    // is good only until then; `cellText` copies the string out at once.
    if (ExchangeWords* cached = words_.object(number))
        return *cached;
    auto* words = new ExchangeWords(DescribeExchange(store_.at(number), vocabulary_));
    words_.insert(number, words);
    return *words;
}

bool TrafficModel::matchesFilter(qint64 number) const
{
    // An empty filter matches everything, and no words are built for it.
    if (filter_.isEmpty())
        return true;
    const ExchangeRecord& exchange = store_.at(number);
    // Not through the cache: a search over the whole store would only churn it.
    const ExchangeWords words = DescribeExchange(exchange, vocabulary_);
    return words.request.contains(filter_, Qt::CaseInsensitive) || words.reply.contains(filter_, Qt::CaseInsensitive) ||
           SentHex(exchange).contains(filter_, Qt::CaseInsensitive) ||
           ReplyHex(exchange).contains(filter_, Qt::CaseInsensitive);
}

bool TrafficModel::passes(qint64 number) const
{
    // The keep-alive and watch tests come first, so a hidden record never pays for being put into
    // words.
    if (!showKeepAlive_ && store_.at(number).isKeepAlive())
        return false;
    if (!showWatch_ && store_.at(number).isWatch())
        return false;
    return matchesFilter(number);
}

void TrafficModel::dropGoneRows()
{
    // `rows_` rises in number order, so the gone rows are the leading ones below the store's first
    // number. Example: rows 10, 12, 15 with first number 13 give gone = 2, and rows 0 to 1 are
    // removed.
    std::size_t gone = 0;
    while (gone < rows_.size() && rows_[gone] < store_.firstNumber())
        ++gone;
    if (gone == 0)
        return;
    beginRemoveRows({}, 0, static_cast<int>(gone) - 1);
    rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(gone));
    endRemoveRows();
}

void TrafficModel::appendFrom(qint64 number)
{
    std::vector<qint64> fresh;
    // Starts no lower than the store's first number, because older records are gone. `considered_`
    // moves to the end even when nothing passes, so those records are not examined again.
    for (qint64 n = std::max(number, store_.firstNumber()); n < store_.endNumber(); ++n) {
        if (passes(n))
            fresh.push_back(n);
    }
    considered_ = store_.endNumber();
    if (fresh.empty())
        return;
    // Example: with 5 rows and 3 fresh ones, rows 5 to 7 are inserted.
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(fresh.size()) - 1);
    rows_.insert(rows_.end(), fresh.begin(), fresh.end());
    endInsertRows();
}

void TrafficModel::onAdded(qint64 number)
{
    // Gone rows are dropped even while paused, so `rows_` never holds a record the store no longer
    // has. Starting at the smaller of `number` and `considered_` skips no record between the last
    // one examined and this one.
    dropGoneRows();
    if (!paused_)
        appendFrom(std::min(number, considered_));
}

void TrafficModel::onExtended(qint64 number)
{
    // The run's words change as it grows, so its cached description is dropped. Each number is
    // listed once, and the timer gathers every growth within its interval into one repaint.
    words_.remove(number);
    if (std::find(grownRuns_.begin(), grownRuns_.end(), number) == grownRuns_.end())
        grownRuns_.push_back(number);
    if (!repaintGrown_.isActive())
        repaintGrown_.start();
}

void TrafficModel::repaintGrownRuns()
{
    // A run that grows need not be the last row: the watch's runs and the keep-alive's take turns.
    for (const qint64 number : grownRuns_) {
        // A binary search works because `rows_` is sorted. A run that is filtered out or already
        // gone is not found and is passed over.
        const auto found = std::lower_bound(rows_.begin(), rows_.end(), number);
        if (found != rows_.end() && *found == number) {
            const int row = static_cast<int>(found - rows_.begin());
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        }
    }
    grownRuns_.clear();
}

void TrafficModel::rebuild()
{
    beginResetModel();
    rows_.clear();
    // While paused, `considered_` stays where the pause began, so a rebuild shows only records up
    // to there; the rest come in when the pause ends.
    if (!paused_)
        considered_ = store_.endNumber();
    for (qint64 n = store_.firstNumber(); n < considered_; ++n) {
        if (passes(n))
            rows_.push_back(n);
    }
    endResetModel();
}

void TrafficModel::setShowKeepAlive(bool show)
{
    if (show == showKeepAlive_)
        return;
    showKeepAlive_ = show;
    rebuild();
}

void TrafficModel::setShowWatch(bool show)
{
    if (show == showWatch_)
        return;
    showWatch_ = show;
    rebuild();
}

void TrafficModel::setFilter(const QString& text)
{
    if (text == filter_)
        return;
    // Example: going from "Kv" to "Kv-E" narrows, so only the current rows are tested again. Going
    // from "Kv-E" to "Kv", or from an empty filter, rebuilds from the store.
    const bool narrower = !filter_.isEmpty() && text.contains(filter_, Qt::CaseInsensitive);
    filter_ = text;
    if (!narrower) {
        rebuild();
        return;
    }
    // Typing on: only the rows that matched before can match now.
    beginResetModel();
    // A reset rather than row removals, because the rows that fail may be scattered anywhere in
    // the list.
    std::erase_if(rows_, [this](qint64 number) { return !matchesFilter(number); });
    endResetModel();
}

void TrafficModel::setPaused(bool paused)
{
    if (paused == paused_)
        return;
    paused_ = paused;
    // Brings in every record collected during the pause; records the store dropped meanwhile are
    // skipped by `appendFrom`'s lower bound.
    if (!paused_)
        appendFrom(considered_);
}

} // namespace velmar
