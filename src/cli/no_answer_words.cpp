#include "cli/no_answer_words.h"

#include "core/traffic_vocabulary.h"
#include "link/exchange_words.h"
#include "link/traffic_store.h"

#include <algorithm>

namespace velmar {

namespace {

// A module's answer rides on one of the few empty frames right after its request.
constexpr qint64 kLookBack = 16;

// The newest frame with data before the failed one, which is the store's last record.
const ExchangeRecord* frameBefore(const TrafficStore& traffic)
{
    const qint64 first = std::max(traffic.firstNumber(), traffic.endNumber() - 1 - kLookBack);
    for (qint64 number = traffic.endNumber() - 2; number >= first; --number) {
        if (traffic.at(number).sentCount() > 0)
            return &traffic.at(number);
    }
    return nullptr;
}

} // namespace

std::function<QString(const ExchangeRecord&)> NoAnswerWords(const TrafficStore& traffic, const ModuleRegistry& registry)
{
    return [&traffic, vocabulary = TrafficVocabulary(registry)](const ExchangeRecord& failed) {
        const ExchangeWords words = DescribeExchange(failed, vocabulary);
        QString request = words.request;
        if (failed.sentCount() == 0) {
            if (const ExchangeRecord* before = frameBefore(traffic))
                request += QStringLiteral(" after ") + DescribeExchange(*before, vocabulary).request;
        }
        return QStringLiteral("%1; %2").arg(request, words.reply);
    };
}

} // namespace velmar
