#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace qorv {

class AdapterRegistry;

/// Writes values in the store's own encoding: a tag byte, then the payload, little-endian and
/// length-prefixed (see ValueTag). Records go through the adapter registered for their type.
class BinaryWriter
{
public:
    explicit BinaryWriter(const AdapterRegistry *adapters = nullptr)
        : m_adapters(adapters)
    {
    }

    /// Writes any supported value; false (see error()) for a type that has no encoding and no
    /// adapter, leaving the output unusable.
    bool writeValue(const QVariant &value);

    void writeNull();
    void writeBool(bool v);
    void writeInt(qint64 v);
    void writeDouble(double v);
    void writeText(const QString &v);
    void writeDateTime(const QDateTime &v);
    void writeBytes(const QByteArray &v);
    /// Starts a list of `count` values; the caller writes them next.
    void beginList(quint32 count);

    // Raw pieces without a tag, for adapters.
    void writeU8(quint8 v) { m_out.append(char(v)); }
    void writeU32(quint32 v);
    void writeI64(qint64 v);

    /// Marks the output as failed (an adapter that cannot write its value).
    bool fail(const QString &why);
    [[nodiscard]] bool ok() const { return m_error.isEmpty(); }
    [[nodiscard]] const QString &error() const { return m_error; }
    /// The failure was a value type without an adapter.
    [[nodiscard]] bool failedOnUnknownType() const { return m_unknownType; }

    [[nodiscard]] const QByteArray &data() const { return m_out; }
    [[nodiscard]] QByteArray take() { return std::move(m_out); }
    /// Starts over for the next value, keeping the buffer (and the last time converted): a writer
    /// reused over the records of one write, each copied out of data(), allocates once a record.
    void restart();

private:
    void writeLengthPrefixed(const QByteArray &bytes);

    const AdapterRegistry *m_adapters = nullptr;
    QByteArray m_out;
    QString m_error;
    bool m_unknownType = false;
    // The last time written and its milliseconds since the epoch: a local time costs a call into
    // the C library (which looks at the zone file each time), and the times of one save are
    // mostly one instant.
    QDateTime m_lastTime;
    qint64 m_lastTimeMs = 0;
};

} // namespace qorv
