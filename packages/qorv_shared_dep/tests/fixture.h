#pragma once
// Test helpers for the record tests: fixture files and reading values out of compact JSON text
// without a JSON object (which would sort the keys).

#include <QByteArray>
#include <QFile>
#include <QList>

#ifndef QORV_TEST_DATA_DIR
#error "QORV_TEST_DATA_DIR must name the fixture folder"
#endif

inline QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(QORV_TEST_DATA_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

/// The text without the whitespace between tokens (texts keep theirs), key order unchanged.
inline QByteArray compactJson(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out.append(c);
            if (c == '\\' && i + 1 < text.size())
                out.append(text[++i]);
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
            out.append(c);
        } else if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            out.append(c);
        }
    }
    return out;
}

namespace detail {
// End of the value that starts at `i` in compact text.
inline qsizetype valueEnd(const QByteArray &t, qsizetype i)
{
    int depth = 0;
    bool inString = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']') {
            if (depth == 0)
                return i;
            --depth;
        } else if (c == ',' && depth == 0)
            return i;
    }
    return i;
}
} // namespace detail

/// The keys of a compact JSON object, in their written order.
inline QList<QByteArray> objectKeys(const QByteArray &t)
{
    QList<QByteArray> keys;
    qsizetype i = 1;
    while (i < t.size() && t[i] == '"') {
        const qsizetype close = t.indexOf('"', i + 1);
        keys.append(t.mid(i + 1, close - i - 1));
        i = detail::valueEnd(t, close + 2) + 1;
    }
    return keys;
}

/// The text of one value of a compact JSON object; empty when the key is not written.
inline QByteArray valueText(const QByteArray &t, const QByteArray &key)
{
    qsizetype i = 1;
    while (i < t.size() && t[i] == '"') {
        const qsizetype close = t.indexOf('"', i + 1);
        const qsizetype start = close + 2;
        const qsizetype end = detail::valueEnd(t, start);
        if (t.mid(i + 1, close - i - 1) == key)
            return t.mid(start, end - start);
        i = end + 1;
    }
    return {};
}
