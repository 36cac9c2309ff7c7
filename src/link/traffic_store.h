#pragma once

#include "link/exchange_record.h"

#include <QObject>

#include <deque>
#include <optional>
#include <vector>

namespace velmar {

// Every exchange of the run, raw and bounded: the newest `capacity` records, older
// ones go first. A run of keep-alive exchanges is one record that grows, and so is a
// run of the watch's questions that got the same answer, also when the two take
// turns: an idle hour, watched or not, does not push the traffic that matters out of
// the store. Adding costs a copy of a few dozen bytes; nothing is put into words here.
class TrafficStore : public QObject {
    Q_OBJECT
public:
    explicit TrafficStore(int capacity, QObject* parent = nullptr);

    void add(const ExchangeRecord& record);

    // Records are numbered from 0 in the order they came; the store holds the numbers
    // firstNumber() .. endNumber() - 1.
    qint64 firstNumber() const { return first_; }
    qint64 endNumber() const { return first_ + static_cast<qint64>(records_.size()); }
    const ExchangeRecord& at(qint64 number) const { return records_[static_cast<std::size_t>(number - first_)]; }
    int capacity() const { return capacity_; }

signals:
    // A new record with this number; records before firstNumber() are gone.
    void added(qint64 number);
    // The record with this number, a run, took one more exchange.
    void extended(qint64 number);

private:
    std::optional<qint64> runFor(const ExchangeRecord& record) const;

    std::deque<ExchangeRecord> records_;
    // The runs since the last exchange of another kind: only they may grow.
    std::vector<qint64> openRuns_;
    qint64 first_ = 0;
    int capacity_;
};

} // namespace velmar
