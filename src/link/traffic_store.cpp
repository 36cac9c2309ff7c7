/*
 * Keeps exchange records in a deque of bounded size and folds repeated keep-alive exchanges, or
 * repeated answered watch exchanges, into one record that grows. add first forgets open runs that
 * have scrolled out. It then either extends a matching open run and emits extended, or it appends
 * a new record. A new record that may repeat is registered as an open run. The oldest record is
 * dropped once capacity is passed, and added is emitted. Any exchange that cannot repeat closes
 * all open runs, so a run only grows while nothing else comes between its exchanges.
 */
#include "link/traffic_store.h"

#include <algorithm>

namespace velmar {

TrafficStore::TrafficStore(int capacity, QObject* parent) : QObject(parent), capacity_(capacity) {}

namespace {

// The watch asks a handful of questions again and again; one that gets the answer it
// got before says nothing new.
constexpr std::size_t kMostOpenRuns = 64;

bool MayRepeat(const ExchangeRecord& record)
{
    return record.isKeepAlive() || (record.isWatch() && record.answered());
}

// The same question (the sequence bit aside) with the same answer.
bool SameWatchExchange(const ExchangeRecord& a, const ExchangeRecord& b)
{
    // Masking this bit out of the first sent byte lets two copies of a question match even when
    // only their sequence bit differs.
    constexpr std::uint8_t kSequenceBit = 64;
    if (!a.isWatch() || !b.isWatch() || a.sentSize != b.sentSize || a.replySize != b.replySize ||
        (a.sent[0] & ~kSequenceBit) != (b.sent[0] & ~kSequenceBit))
        return false;
    for (int k = 1; k <= a.sentCount(); ++k) {
        if (a.sentValue(k) != b.sentValue(k))
            return false;
    }
    // Only the first replySize bytes are compared, so bytes past the reply's end never stop a
    // match.
    return std::equal(a.reply.begin(), a.reply.begin() + a.replySize, b.reply.begin());
}

} // namespace

std::optional<qint64> TrafficStore::runFor(const ExchangeRecord& record) const
{
    for (const qint64 number : openRuns_) {
        const ExchangeRecord& run = at(number);
        if ((record.isKeepAlive() && run.isKeepAlive()) || SameWatchExchange(record, run))
            return number;
    }
    return std::nullopt;
}

void TrafficStore::add(const ExchangeRecord& record)
{
    // Numbers below first_ belong to records already popped from the deque, and looking them up
    // with at would index before its start.
    std::erase_if(openRuns_, [this](qint64 number) { return number < first_; });
    if (!MayRepeat(record)) {
        openRuns_.clear();
    } else if (const auto number = runFor(record)) {
        // The extended run takes the newest bytes, so the record always shows the latest copy of
        // the exchange.
        ExchangeRecord& run = records_[static_cast<std::size_t>(*number - first_)];
        run.lastTime = record.time;
        run.sent = record.sent;
        run.reply = record.reply;
        ++run.repeats;
        emit extended(*number);
        return;
    }
    records_.push_back(record);
    records_.back().lastTime = record.time;
    // Past kMostOpenRuns open runs, a new record that may repeat is still stored, but it cannot
    // grow.
    if (MayRepeat(record) && openRuns_.size() < kMostOpenRuns)
        openRuns_.push_back(endNumber() - 1);
    if (static_cast<int>(records_.size()) > capacity_) {
        records_.pop_front();
        ++first_;
    }
    emit added(endNumber() - 1);
}

} // namespace velmar
