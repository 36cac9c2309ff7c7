#pragma once

#include "link/exchange_record.h"
#include "link/module_ref.h"

#include <QString>

#include <functional>

namespace velmar {

// What the link cannot know by itself, handed in by whoever shows the words.
struct ExchangeVocabulary {
    // The caption of a track-module setting by its parameter number 1..15 ("DC-Shift",
    // "Alarm-delay (On)"); empty for a number that no setting has.
    std::function<QString(int parameter)> trackSetting;
    // What a value of an option setting means ("Master" for 1 of the master/slave
    // mode); empty where the number says it all.
    std::function<QString(int parameter, int value)> trackValue;
    // What a track module is, as the registry holds it.
    std::function<int(ModuleRef module)> trackKind;
};

// One exchange in words: whom the frame is for and what it asks or sets, and what
// the reply says or what went wrong.
struct ExchangeWords {
    QString request;
    QString reply;
    bool failed = false;
};

// The text for a frame or a reply that does not have the shape of anything the
// system's protocol knows. It is shown as it is, never guessed at.
extern const QString kNotUnderstood;

// Puts one exchange into words, from its bytes alone: a module's answer that rides on
// the reply to a later frame names its module and setting by itself.
ExchangeWords DescribeExchange(const ExchangeRecord& exchange, const ExchangeVocabulary& vocabulary);

// The frame sent and the reply as the message log writes them: ">> 2C 00 23 08 08 21",
// "<< 0D 00 23 0A 08 05 43"; empty when nothing of a reply came.
QString SentHex(const ExchangeRecord& exchange);
QString ReplyHex(const ExchangeRecord& exchange);

} // namespace velmar
