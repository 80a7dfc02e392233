#pragma once

#include "platform/record/nestinglimit.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace qorv {

class AdapterRegistry;

/// Reads values of the store's own encoding (see ValueTag). Malformed or truncated input makes
/// the read fail with an error text: every length is checked against the bytes that are left
/// before anything is read or allocated, and nesting is bounded.
class BinaryReader
{
public:
    static constexpr int MaxDepth = MaxNestingDepth;

    explicit BinaryReader(QByteArrayView data, const AdapterRegistry *adapters = nullptr, int depth = 0)
        : m_data(data)
        , m_adapters(adapters)
        , m_depth(depth)
    {
    }
    /// The reader keeps a view: reading a temporary array would read freed memory.
    BinaryReader(QByteArray &&, const AdapterRegistry * = nullptr, int = 0) = delete;

    /// Reads one value: Int as qint64, List as QVariantList, Map as QVariantMap, Record as what its
    /// adapter gives (a std::shared_ptr<T>).
    bool readValue(QVariant &out);
    /// Steps over one value without decoding it; records are skipped by their length, so no
    /// adapter is needed.
    bool skipValue();

    // Raw pieces without a tag, for adapters.
    bool readU8(quint8 &v);
    bool readU32(quint32 &v);
    bool readI64(qint64 &v);

    // For typed reads of record fields (storedfield.h): the tag of the next value without
    // reading it, and the payloads that follow a tag, decoded as readValue decodes them.
    [[nodiscard]] bool peekTag(quint8 &tag) const;
    bool readTextPayload(QString &out) { return readUtf8(out); }
    bool readDateTimePayload(QDateTime &out) { return readDateTime(&out); }
    bool readBytesPayload(QByteArrayView &out) { return readLengthPrefixed(out); }
    /// Lists and records open around the next value.
    [[nodiscard]] int depth() const { return m_depth; }
    /// Reads one value as an element of a list (one level deeper), as readValue reads a list's.
    bool readElement(QVariant &out);

    bool fail(const QString &why);
    [[nodiscard]] bool ok() const { return m_error.isEmpty(); }
    [[nodiscard]] const QString &error() const { return m_error; }
    /// The failure was a record type id without an adapter.
    [[nodiscard]] bool failedOnUnknownType() const { return m_unknownType; }
    [[nodiscard]] qsizetype position() const { return m_pos; }
    [[nodiscard]] qsizetype remaining() const { return m_data.size() - m_pos; }
    [[nodiscard]] bool atEnd() const { return m_pos >= m_data.size(); }

private:
    bool readValue(QVariant *out); // nullptr: skip
    bool take(qsizetype n, QByteArrayView &out);
    bool readLengthPrefixed(QByteArrayView &out);
    bool readUtf8(QString &out);
    bool readDateTime(QDateTime *out);
    bool readRecord(QVariant *out);

    QByteArrayView m_data;
    const AdapterRegistry *m_adapters = nullptr;
    int m_depth = 0;
    qsizetype m_pos = 0;
    QString m_error;
    bool m_unknownType = false;
};

} // namespace qorv
