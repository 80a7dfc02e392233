#pragma once
// Test helper: JSON written with single quotes, so fixtures read cleanly in C++ without raw
// string literals (moc does not parse them). A literal ' inside a text is written as \'.
#include <QByteArray>

inline QByteArray J(const char *singleQuoted)
{
    QByteArray out(singleQuoted);
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] == '\\' && i + 1 < out.size() && out[i + 1] == '\'') {
            out.remove(i, 1);
            continue;
        }
        if (out[i] == '\'')
            out[i] = '"';
    }
    return out;
}
