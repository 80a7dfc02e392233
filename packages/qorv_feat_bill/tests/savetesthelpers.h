#pragma once
// Helpers of the save and pay tests: the key order of a JSON text as written, and the stored bill
// read back into the cart model.

#include "models/billconversions.h"

#include "platform/record/recordio.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

namespace qorv::test {

/// The keys of the JSON object that `text` starts with, at its top level, in the order they are
/// written.
inline QList<QByteArray> writtenKeys(const QByteArray &text)
{
    QList<QByteArray> keys;
    int depth = 0;
    bool inString = false;
    bool expectKey = false;
    qsizetype keyStart = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (inString) {
            if (ch == '\\') {
                ++i;
            } else if (ch == '"') {
                inString = false;
                if (keyStart >= 0) {
                    keys.append(text.mid(keyStart, i - keyStart));
                    keyStart = -1;
                }
            }
            continue;
        }
        switch (ch) {
        case '"':
            inString = true;
            if (depth == 1 && expectKey)
                keyStart = i + 1;
            expectKey = false;
            break;
        case '{':
        case '[':
            ++depth;
            expectKey = depth == 1;
            break;
        case '}':
        case ']':
            if (--depth == 0)
                return keys; // the object ends here
            break;
        case ',': expectKey = depth == 1; break;
        default: break;
        }
    }
    return keys;
}

inline QList<QByteArray> splitKeys(const char *commaSeparated)
{
    return QByteArray(commaSeparated).split(',');
}

/// A stored bill's JSON (a stand-in answer's data) as the cart holds it.
inline OrderModelMB storedBill(const QJsonObject &json)
{
    const auto be = rec::fromJson<OrderModelBE>(json);
    return be ? mapToOrderModelMB(*be) : OrderModelMB();
}

} // namespace qorv::test
