/*
 * Decodes tagged values from a byte buffer into QVariants. The fixed-size and length-prefixed
 * reads go through take(), which checks the bounds and moves m_pos; readValue() reads a tag and
 * dispatches on it, calling itself for list and map contents and handing records to a registered
 * adapter with a reader of its own. The first error sticks and makes later reads fail, so a caller
 * may check once at the end. A null out pointer means skip: the bytes are passed over and no value
 * is built.
 */
#include "binaryreader.h"

#include "adapterregistry.h"
#include "valuetag.h"

#include <QStringDecoder>
#include <QTimeZone>
#include <QtEndian>

#include <cstring>

namespace qorv {

bool BinaryReader::fail(const QString &why)
{
    // Only the first error is kept, with the position where it arose; what fails later is a
    // consequence of it. The false result lets callers fail in a single return statement.
    if (m_error.isEmpty())
        m_error = QStringLiteral("%1 at byte %2").arg(why).arg(m_pos);
    return false;
}

bool BinaryReader::take(qsizetype n, QByteArrayView &out)
{
    if (!ok())
        return false;
    // A refused read leaves m_pos where it was. The negative check also catches a 32-bit length
    // that does not fit a 32-bit qsizetype.
    if (n < 0 || n > remaining())
        return fail(QStringLiteral("truncated data (%1 bytes wanted, %2 left)").arg(n).arg(remaining()));
    // A view into the input, not a copy: it is valid only as long as the input bytes are.
    out = m_data.sliced(m_pos, n);
    m_pos += n;
    return true;
}

bool BinaryReader::readU8(quint8 &v)
{
    QByteArrayView b;
    if (!take(1, b))
        return false;
    v = quint8(b[0]);
    return true;
}

bool BinaryReader::readU32(quint32 &v)
{
    QByteArrayView b;
    if (!take(4, b))
        return false;
    // Lowest byte first, whatever the machine: the bytes 05 01 00 00 give 5 + 256 = 261.
    v = qFromLittleEndian<quint32>(b.data());
    return true;
}

bool BinaryReader::readI64(qint64 &v)
{
    QByteArrayView b;
    if (!take(8, b))
        return false;
    v = qFromLittleEndian<qint64>(b.data());
    return true;
}

bool BinaryReader::readLengthPrefixed(QByteArrayView &out)
{
    quint32 n = 0;
    return readU32(n) && take(qsizetype(n), out);
}

bool BinaryReader::peekTag(quint8 &tag) const
{
    // The end of the data is reported as false without recording an error, so the reader stays
    // usable.
    if (!ok() || atEnd())
        return false;
    tag = quint8(m_data[m_pos]);
    return true;
}

bool BinaryReader::readUtf8(QString &out)
{
    QByteArrayView b;
    if (!readLengthPrefixed(b))
        return false;
    // The plain conversion gives the decoder's text; only a text with a replacement character
    // may hide bytes that are not UTF-8, and only that one pays for the checking decoder.
    out = QString::fromUtf8(b);
    // A text that really contains U+FFFD also goes on to the decoder, which finds no error in it
    // and lets it pass.
    if (!out.contains(QChar::ReplacementCharacter))
        return true;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    out = decoder.decode(b);
    if (decoder.hasError())
        return fail(QStringLiteral("text is not UTF-8"));
    return true;
}

bool BinaryReader::readDateTime(QDateTime *out)
{
    qint64 ms = 0;
    quint8 timeKind = 0;
    if (!readI64(ms) || !readU8(timeKind))
        return false;
    // The extra fields of a kind are read and checked even when out is null, since the next value
    // starts right after them.
    switch (DateTimeSpec(timeKind)) {
    case DateTimeSpec::Local:
        if (out)
            *out = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
        return true;
    case DateTimeSpec::Utc:
        if (out)
            *out = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
        return true;
    case DateTimeSpec::Offset: {
        quint32 offset = 0;
        if (!readU32(offset))
            return false;
        // The offset is stored in two's complement: 0xFFFFF1F0 becomes -3600, one hour behind UTC.
        // The limits are 57600 seconds either way.
        const auto seconds = qint32(offset);
        if (seconds < -16 * 3600 || seconds > 16 * 3600)
            return fail(QStringLiteral("UTC offset out of range"));
        if (out)
            *out = QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, seconds);
        return true;
    }
    case DateTimeSpec::TimeZone: {
        QByteArrayView id;
        if (!readLengthPrefixed(id))
            return false;
        if (out) {
            const QTimeZone zone(id.toByteArray());
            // A zone this machine does not know keeps the instant, in UTC.
            *out = zone.isValid() ? QDateTime::fromMSecsSinceEpoch(ms, zone)
                                  : QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
        }
        return true;
    }
    case DateTimeSpec::Invalid:
        if (out)
            *out = QDateTime();
        return true;
    }
    return fail(QStringLiteral("unknown date-time kind %1").arg(timeKind));
}

bool BinaryReader::readRecord(QVariant *out)
{
    quint8 typeId = 0;
    QByteArrayView payload;
    if (!readU8(typeId) || !readLengthPrefixed(payload))
        return false;
    // The length prefix alone is enough to skip a record, so this works for types with no adapter,
    // and the payload is not checked.
    if (!out)
        return true;
    const TypeAdapter *adapter = m_adapters ? m_adapters->byTypeId(typeId) : nullptr;
    if (!adapter) {
        // Kept apart from the error text so that a caller can tell a missing adapter from damaged
        // data.
        m_unknownType = true;
        return fail(QStringLiteral("unknown type id %1 (no adapter registered)").arg(typeId));
    }
    // The adapter sees only its own payload and cannot run into the next value; bytes it leaves
    // unread are passed over. Passing the depth on keeps nested records under the same limit.
    BinaryReader sub(payload, m_adapters, m_depth + 1);
    // Both are checked because an adapter may return true although one of its reads failed.
    if (!adapter->read(sub, *out) || !sub.ok()) {
        // Carries the flag up through each enclosing record. Positions in the inner error count
        // from the start of the payload, not of the whole data.
        m_unknownType = sub.failedOnUnknownType();
        return fail(QStringLiteral("record of type %1: %2")
                        .arg(typeId)
                        .arg(sub.ok() ? QStringLiteral("the adapter refused it") : sub.error()));
    }
    return true;
}

bool BinaryReader::readValue(QVariant &out)
{
    return readValue(&out);
}

bool BinaryReader::skipValue()
{
    return readValue(nullptr);
}

bool BinaryReader::readElement(QVariant &out)
{
    // Reads one level deeper than the present value, and the depth is put back on failure as well.
    ++m_depth;
    const bool ok = readValue(&out);
    --m_depth;
    return ok;
}

bool BinaryReader::readValue(QVariant *out)
{
    if (!ok())
        return false;
    // Bounds the recursion, so that deeply nested input ends in an error instead of exhausting the
    // stack. The outermost value is at depth 0.
    if (m_depth >= MaxDepth)
        return fail(QStringLiteral("values nested too deeply"));
    quint8 tag = 0;
    if (!readU8(tag))
        return false;
    // Each known tag returns from its case; an unknown one matches none and reaches the error
    // after the switch.
    switch (ValueTag(tag)) {
    case ValueTag::Null:
        if (out)
            *out = QVariant();
        return true;
    case ValueTag::Bool: {
        quint8 b = 0;
        if (!readU8(b))
            return false;
        if (b > 1)
            return fail(QStringLiteral("truth value %1 is neither 0 nor 1").arg(b));
        if (out)
            *out = QVariant(b == 1);
        return true;
    }
    case ValueTag::Int: {
        qint64 v = 0;
        if (!readI64(v))
            return false;
        if (out)
            *out = QVariant::fromValue(v);
        return true;
    }
    case ValueTag::Double: {
        // Read as an integer to get the byte order right; memcpy then takes over the same 64 bits
        // as a double without converting the number.
        qint64 bits = 0;
        if (!readI64(bits))
            return false;
        double d = 0;
        std::memcpy(&d, &bits, sizeof(d));
        if (out)
            *out = QVariant(d);
        return true;
    }
    case ValueTag::Text: {
        // Skipped text is not decoded, so bytes that are not UTF-8 go unnoticed here.
        if (!out) {
            QByteArrayView b;
            return readLengthPrefixed(b);
        }
        QString s;
        if (!readUtf8(s))
            return false;
        *out = QVariant(s);
        return true;
    }
    case ValueTag::DateTime: {
        QDateTime dt;
        if (!readDateTime(out ? &dt : nullptr))
            return false;
        if (out)
            *out = QVariant(dt);
        return true;
    }
    case ValueTag::Bytes: {
        QByteArrayView b;
        if (!readLengthPrefixed(b))
            return false;
        if (out)
            *out = QVariant(b.toByteArray());
        return true;
    }
    case ValueTag::List: {
        quint32 count = 0;
        if (!readU32(count))
            return false;
        // Every element takes at least one byte: a larger count is a lie, caught before reserving.
        if (qsizetype(count) > remaining())
            return fail(QStringLiteral("list of %1 elements in %2 bytes").arg(count).arg(remaining()));
        QVariantList list;
        if (out)
            list.reserve(count);
        ++m_depth;
        // The list stores a count but no total length, so skipping it also has to walk through
        // every element.
        for (quint32 i = 0; i < count; ++i) {
            QVariant v;
            if (!readValue(out ? &v : nullptr)) {
                --m_depth;
                return false;
            }
            if (out)
                list.append(std::move(v));
        }
        --m_depth;
        if (out)
            *out = QVariant(std::move(list));
        return true;
    }
    case ValueTag::Map: {
        quint32 count = 0;
        if (!readU32(count))
            return false;
        // An entry takes at least 5 bytes: 4 for the key's length and 1 for the value's tag. With
        // 12 bytes left, 12 / 5 = 2, so a count of 3 is refused.
        if (qsizetype(count) > remaining() / 5)
            return fail(QStringLiteral("map of %1 entries in %2 bytes").arg(count).arg(remaining()));
        QVariantMap map;
        ++m_depth;
        for (quint32 i = 0; i < count; ++i) {
            QString key;
            QVariant v;
            bool good = true;
            if (out) {
                good = readUtf8(key) && readValue(&v);
            } else {
                QByteArrayView k;
                good = readLengthPrefixed(k) && readValue(nullptr);
            }
            if (!good) {
                --m_depth;
                return false;
            }
            // A key that occurs twice keeps its last value, and the map orders entries by key, not
            // as they were stored.
            if (out)
                map.insert(key, std::move(v));
        }
        --m_depth;
        if (out)
            *out = QVariant(std::move(map));
        return true;
    }
    case ValueTag::Record: return readRecord(out);
    }
    --m_pos; // point the error at the tag
    return fail(QStringLiteral("unknown value tag %1").arg(tag));
}

} // namespace qorv
