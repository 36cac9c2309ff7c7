#include "backup/json_splice.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <map>
#include <vector>

namespace velmar {

namespace {

// Where a value stands in the text, and for an object or array where its parts do.
struct Member;
struct Node {
    qsizetype begin = 0;
    qsizetype end = 0; // one past the value's last byte
    bool object = false;
    bool array = false;
    std::vector<Member> members;
    std::vector<Node> elements;
};
struct Member {
    QString key;
    qsizetype keyBegin = 0;
    Node value;
};

// Reads the spans of a text that the JSON parser has taken already, so it may trust
// the grammar and needs only to find where each thing begins and ends.
class SpanReader {
public:
    explicit SpanReader(const QByteArray& text) : text_(text) {}

    std::optional<Node> document()
    {
        Node root;
        if (!value(root, 0) || !root.object)
            return std::nullopt;
        return root;
    }

private:
    // As deep as the JSON parser itself goes.
    static constexpr int kMaxDepth = 1024;

    char at(qsizetype i) const { return i < text_.size() ? text_[i] : '\0'; }

    void skipSpace()
    {
        while (pos_ < text_.size() && (at(pos_) == ' ' || at(pos_) == '\t' || at(pos_) == '\n' || at(pos_) == '\r'))
            ++pos_;
    }

    bool string()
    {
        if (at(pos_) != '"')
            return false;
        for (++pos_; pos_ < text_.size(); ++pos_) {
            if (at(pos_) == '\\')
                ++pos_;
            else if (at(pos_) == '"') {
                ++pos_;
                return true;
            }
        }
        return false;
    }

    QString key(qsizetype begin, qsizetype end) const
    {
        const QByteArray quoted = text_.mid(begin, end - begin);
        if (!quoted.contains('\\'))
            return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
        return QJsonDocument::fromJson('[' + quoted + ']').array().at(0).toString();
    }

    bool value(Node& node, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        skipSpace();
        node.begin = pos_;
        const char first = at(pos_);
        if (first == '{') {
            node.object = true;
            ++pos_;
            skipSpace();
            while (at(pos_) != '}') {
                Member member;
                member.keyBegin = pos_;
                if (!string())
                    return false;
                member.key = key(member.keyBegin, pos_);
                skipSpace();
                if (at(pos_++) != ':' || !value(member.value, depth + 1))
                    return false;
                node.members.push_back(std::move(member));
                skipSpace();
                if (at(pos_) == ',') {
                    ++pos_;
                    skipSpace();
                } else if (at(pos_) != '}') {
                    return false;
                }
            }
            ++pos_;
        } else if (first == '[') {
            node.array = true;
            ++pos_;
            skipSpace();
            while (at(pos_) != ']') {
                Node element;
                if (!value(element, depth + 1))
                    return false;
                node.elements.push_back(std::move(element));
                skipSpace();
                if (at(pos_) == ',') {
                    ++pos_;
                } else if (at(pos_) != ']') {
                    return false;
                }
            }
            ++pos_;
        } else if (first == '"') {
            if (!string())
                return false;
        } else {
            // A number, true, false or null: up to what ends a value.
            while (pos_ < text_.size() && !QByteArrayView(",]} \t\r\n").contains(at(pos_)))
                ++pos_;
            if (pos_ == node.begin)
                return false;
        }
        node.end = pos_;
        return true;
    }

    const QByteArray& text_;
    qsizetype pos_ = 0;
};

// Bytes [begin, end) of the text become `with`.
struct Edit {
    qsizetype begin;
    qsizetype end;
    QByteArray with;
};

class Splicer {
public:
    explicit Splicer(const QByteArray& text) : text_(text), multiline_(text.contains('\n')) {}

    std::vector<Edit> edits;

    void value(const Node& node, const QJsonValue& before, const QJsonValue& after)
    {
        if (before == after)
            return;
        if (node.object && before.isObject() && after.isObject()) {
            object(node, before.toObject(), after.toObject());
        } else if (node.array && before.isArray() && after.isArray() &&
                   before.toArray().size() == after.toArray().size() &&
                   static_cast<qsizetype>(node.elements.size()) == before.toArray().size()) {
            const QJsonArray was = before.toArray();
            const QJsonArray now = after.toArray();
            for (qsizetype i = 0; i < was.size(); ++i)
                value(node.elements[static_cast<std::size_t>(i)], was.at(i), now.at(i));
        } else {
            edits.push_back({node.begin, node.end, written(after, indentAt(node.begin))});
        }
    }

private:
    // The blanks that begin the line in which `position` stands.
    QByteArray indentAt(qsizetype position) const
    {
        const qsizetype start = position > 0 ? text_.lastIndexOf('\n', position - 1) + 1 : 0;
        qsizetype end = start;
        while (end < position && (text_[end] == ' ' || text_[end] == '\t'))
            ++end;
        return text_.mid(start, end - start);
    }

    // A value as the JSON writer writes it, its lines after the first indented to sit
    // on a line that begins with `indent`; on one line in a file written on one line.
    QByteArray written(const QJsonValue& value, const QByteArray& indent) const
    {
        if (!multiline_) {
            const QByteArray compact = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
            return compact.mid(1, compact.size() - 2);
        }
        // "[\n    VALUE\n]\n": the value's lines, each indented one level too far.
        QList<QByteArray> lines = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Indented).split('\n');
        lines = lines.mid(1, lines.size() - 3);
        QByteArray text;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                text += '\n' + indent;
            text += lines[i].mid(4);
        }
        return text;
    }

    QByteArray member(const QString& key, const QJsonValue& value, const QByteArray& indent) const
    {
        const QByteArray name = QJsonDocument(QJsonArray{key}).toJson(QJsonDocument::Compact);
        return name.mid(1, name.size() - 2) + (multiline_ ? ": " : ":") + written(value, indent);
    }

    void object(const Node& node, const QJsonObject& before, const QJsonObject& after)
    {
        const auto& members = node.members;
        const std::size_t count = members.size();
        // The parser keeps the last of two members of one name.
        std::map<QString, std::size_t> last;
        for (std::size_t i = 0; i < count; ++i)
            last[members[i].key] = i;
        std::vector<bool> removed(count, false);
        for (std::size_t i = 0; i < count; ++i)
            removed[i] = !after.contains(members[i].key);
        for (std::size_t i = 0; i < count; ++i) {
            if (!removed[i] && last[members[i].key] == i)
                value(members[i].value, before.value(members[i].key), after.value(members[i].key));
        }

        // A removed member goes with the comma after it; the last ones with the comma
        // before them, as no member follows.
        std::size_t trailing = count;
        while (trailing > 0 && removed[trailing - 1])
            --trailing;
        for (std::size_t i = 0; i < trailing; ++i) {
            if (removed[i])
                edits.push_back({members[i].keyBegin, members[i + 1].keyBegin, {}});
        }
        if (trailing < count) {
            const qsizetype from = trailing > 0 ? members[trailing - 1].value.end : members[trailing].keyBegin;
            edits.push_back({from, members[count - 1].value.end, {}});
        }

        // New members follow the last one, on lines of their own like it.
        const QByteArray indent = count > 0 ? indentAt(members[0].keyBegin) : QByteArray();
        QByteArray added;
        bool first = trailing == 0;
        for (auto it = after.begin(); it != after.end(); ++it) {
            if (last.count(it.key()) != 0)
                continue;
            if (!first)
                added += multiline_ && count > 0 ? ",\n" + indent : QByteArray(multiline_ ? ", " : ",");
            added += member(it.key(), it.value(), indent);
            first = false;
        }
        if (!added.isEmpty()) {
            const qsizetype at = count > 0 ? members[count - 1].value.end : node.begin + 1;
            edits.push_back({at, at, added});
        }
    }

    const QByteArray& text_;
    const bool multiline_;
};

} // namespace

std::optional<QByteArray> SpliceJson(const QByteArray& original, const QJsonObject& before, const QJsonObject& after)
{
    const auto root = SpanReader(original).document();
    if (!root)
        return std::nullopt;
    Splicer splicer(original);
    splicer.value(*root, before, after);
    // From the end back, so that every place found in the original still holds.
    std::stable_sort(splicer.edits.begin(), splicer.edits.end(),
                     [](const Edit& a, const Edit& b) { return a.begin > b.begin; });
    QByteArray text = original;
    for (const Edit& edit : splicer.edits)
        text.replace(edit.begin, edit.end - edit.begin, edit.with);
    // What the reader could not place right must not reach a file.
    if (QJsonDocument::fromJson(text).object() != after)
        return std::nullopt;
    return text;
}

} // namespace velmar
