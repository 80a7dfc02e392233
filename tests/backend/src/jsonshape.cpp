/*
 * Turns JSON text into a tree that keeps object keys in the order written. JsonShape::read first
 * has QJsonDocument validate the text, then hands it to JsonShapeReader, a recursive descent over
 * one shared cursor, m_pos. A value() call may start on blanks and leaves the cursor just past its
 * value, so nested calls follow on from each other without looking ahead.
 */
#include "jsonshape.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace qorv::backend {

// A reader of text that QJsonDocument has already accepted, so it only has to find the
// structure: scalars are skipped, keys decoded.
class JsonShapeReader
{
public:
    explicit JsonShapeReader(const QByteArray &text)
        : m_text(text)
    {
    }

    JsonShape value()
    {
        skipBlanks();
        JsonShape shape;
        if (at('{')) {
            shape.m_kind = JsonShape::Kind::Object;
            ++m_pos;
            skipBlanks();
            while (m_pos < m_text.size() && !at('}')) {
                // The key goes in before its value, one of each per pass, so index i of m_keys
                // belongs to m_values[i]; member() relies on this.
                shape.m_keys << string();
                skipBlanks();
                ++m_pos; // ':'
                shape.m_values.push_back(value());
                skipBlanks();
                if (at(','))
                    ++m_pos;
                skipBlanks();
            }
            ++m_pos;
        } else if (at('[')) {
            shape.m_kind = JsonShape::Kind::Array;
            ++m_pos;
            skipBlanks();
            while (m_pos < m_text.size() && !at(']')) {
                shape.m_values.push_back(value());
                skipBlanks();
                if (at(','))
                    ++m_pos;
                skipBlanks();
            }
            ++m_pos;
        } else if (at('"')) {
            (void)string();
        } else {
            while (m_pos < m_text.size() && !at(',') && !at('}') && !at(']') && !isBlank(m_text[m_pos]))
                ++m_pos;
        }
        return shape;
    }

private:
    [[nodiscard]] bool at(char c) const { return m_pos < m_text.size() && m_text[m_pos] == c; }
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    void skipBlanks()
    {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
    }

    // A string token; one with escapes is decoded by QJsonDocument itself (surrogates included).
    QString string()
    {
        const qsizetype start = m_pos++;
        while (m_pos < m_text.size() && m_text[m_pos] != '"') {
            // Stepping over the escaped character keeps the inner quote of `"a\"b"` from ending
            // the token early.
            if (m_text[m_pos] == '\\')
                ++m_pos;
            ++m_pos;
        }
        ++m_pos;
        const QByteArray token = m_text.mid(start, m_pos - start);
        if (!token.contains('\\'))
            return QString::fromUtf8(token.mid(1, token.size() - 2));
        // The token is wrapped in brackets because a QJsonDocument has an array or an object at
        // its root, not a bare string.
        return QJsonDocument::fromJson("[" + token + "]").array().first().toString();
    }

    // Held by reference, so the text must outlive the reader.
    const QByteArray &m_text;
    qsizetype m_pos = 0;
};

std::optional<JsonShape> JsonShape::read(const QByteArray &text)
{
    QJsonParseError error;
    QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return JsonShapeReader(text).value();
}

const JsonShape *JsonShape::member(const QString &key) const
{
    // Scalars and lists have no keys, so a lookup on them gives null as well.
    const qsizetype i = m_keys.indexOf(key);
    return i < 0 ? nullptr : &m_values[size_t(i)];
}

} // namespace qorv::backend
