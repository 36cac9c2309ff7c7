/*
 * Turns text into a double-quoted form one code point at a time: a surrogate pair is first joined
 * into one code point, which then gets its C-style escape if it has one, a hex escape sized to its
 * value if its Unicode category makes it unprintable, or is copied unchanged.
 */
#include "basics/quoted_text.h"

namespace velmar {

namespace {

// The escapes a C programmer reads at sight.
const char* namedEscape(char32_t c)
{
    switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case 0x07: return "\\a";
    case 0x08: return "\\b";
    case 0x09: return "\\t";
    case 0x0a: return "\\n";
    case 0x0b: return "\\v";
    case 0x0c: return "\\f";
    case 0x0d: return "\\r";
    case 0x1b: return "\\e";
    default: return nullptr;
    }
}

// Control characters, the invisible ones that reorder or join text (bidirectional
// overrides among them), line and paragraph separators, and half a surrogate pair.
bool unprintable(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
    }
}

QString hex(char32_t c, int digits)
{
    return QStringLiteral("%1").arg(static_cast<uint>(c), digits, 16, QLatin1Char('0'));
}

} // namespace

QString QuotedText(QStringView text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += QLatin1Char('"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype length = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        if (const char* escape = namedEscape(c))
            quoted += QLatin1String(escape);
        else if (unprintable(c))
            quoted += c < 0x100     ? QStringLiteral("\\x") + hex(c, 2)
                      : c < 0x10000 ? QStringLiteral("\\u") + hex(c, 4)
                                    : QStringLiteral("\\U") + hex(c, 8);
        else
            quoted += text.mid(i, length);
        // After a pair this moves i onto its low half, which the loop's ++i then steps over.
        i += length - 1;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

} // namespace velmar
