#pragma once

#include "link/exchange_words.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QFont>
#include <QTimer>

#include <deque>
#include <vector>

namespace velmar {

class TrafficStore;

// The rows of the Traffic window over the raw store: one row per exchange (a run of
// keep-alive exchanges, or of the watch's same question, is one row), put into words only when a row is shown, searched
// or saved. The rows shown are a list of record numbers, kept in step with the store
// as records come and the oldest go.
class TrafficModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TimeColumn, SentColumn, ReplyColumn, RequestColumn, AnswerColumn, ColumnCount };
    // A column's name as a saved file's header gives it: the same in every language.
    static constexpr int FileHeaderRole = Qt::UserRole;

    TrafficModel(const TrafficStore& store, ExchangeVocabulary vocabulary, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text a cell shows, also what the CSV holds.
    QString cellText(int row, int column) const;
    bool failed(int row) const;

    // Keep-alive exchanges (an empty frame, an empty reply) are rows only when shown.
    void setShowKeepAlive(bool show);
    // The layout watch's questions, likewise.
    void setShowWatch(bool show);
    // Keeps the rows whose words or hex contain `text`, in any case; empty keeps all.
    void setFilter(const QString& text);
    // While paused no new rows come in; the store goes on collecting, and they come
    // in when the pause ends.
    void setPaused(bool paused);

private:
    void onAdded(qint64 number);
    void onExtended(qint64 number);
    void repaintGrownRuns();
    void dropGoneRows();
    void appendFrom(qint64 number);
    void rebuild();
    bool passes(qint64 number) const;
    bool matchesFilter(qint64 number) const;
    const ExchangeWords& wordsOf(qint64 number) const;
    QString timeText(qint64 number) const;

    const TrafficStore& store_;
    ExchangeVocabulary vocabulary_;
    std::deque<qint64> rows_;
    qint64 considered_ = 0; // records before this number have been given their row or passed over
    QString filter_;
    bool showKeepAlive_ = false;
    bool showWatch_ = false;
    bool paused_ = false;
    mutable QCache<qint64, ExchangeWords> words_{512}; // the rows on screen, decoded once
    QFont hexFont_;
    // The keep-alive's run grows twenty times a second: its row is repainted at a
    // reader's pace, not the line's, so an open window idles as cheaply as a closed one.
    static constexpr int kRepaintGrownMs = 250;
    std::vector<qint64> grownRuns_;
    QTimer repaintGrown_;
};

} // namespace velmar
