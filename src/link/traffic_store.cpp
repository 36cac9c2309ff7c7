#include "link/traffic_store.h"

namespace velmar {

TrafficStore::TrafficStore(int capacity, QObject* parent) : QObject(parent), capacity_(capacity) {}

void TrafficStore::add(const ExchangeRecord& record)
{
    if (record.isKeepAlive() && !records_.empty() && records_.back().isKeepAlive()) {
        ExchangeRecord& run = records_.back();
        run.lastTime = record.time;
        run.sent = record.sent;
        run.reply = record.reply;
        ++run.repeats;
        emit extended(endNumber() - 1);
        return;
    }
    records_.push_back(record);
    records_.back().lastTime = record.time;
    if (static_cast<int>(records_.size()) > capacity_) {
        records_.pop_front();
        ++first_;
    }
    emit added(endNumber() - 1);
}

} // namespace velmar
