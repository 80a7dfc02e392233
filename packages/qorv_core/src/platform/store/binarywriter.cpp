/*
 * Encodes QVariant values by appending to one buffer, m_out, so the order of calls is the order of
 * the bytes. writeValue() picks the encoding from the value's type and calls itself for list
 * elements and map values; a type without a case of its own goes to its adapter, which writes back
 * through the same writer. The first failure stays in m_error and stops later writeValue() calls
 * until restart(), and what was appended before it stays in the buffer.
 */
#include "binarywriter.h"

#include "adapterregistry.h"
#include "valuetag.h"

#include "platform/record/varianttypes.h"

#include <QTimeZone>
#include <QtEndian>

#include <cstring>
#include <limits>

namespace qorv {

namespace {
void put(QByteArray &out, ValueTag tag)
{
    out.append(char(tag));
}
} // namespace

// Numbers are written in place: a resize costs less than append's general insert, and a record
// writes several numbers a field.
void BinaryWriter::writeU32(quint32 v)
{
    const qsizetype at = m_out.size();
    m_out.resize(at + 4);
    // Low byte first on every platform: 258 is stored as 02 01 00 00.
    qToLittleEndian(v, m_out.data() + at);
}

void BinaryWriter::writeI64(qint64 v)
{
    const qsizetype at = m_out.size();
    m_out.resize(at + 8);
    qToLittleEndian(v, m_out.data() + at);
}

void BinaryWriter::writeLengthPrefixed(const QByteArray &bytes)
{
    // The prefix counts bytes, not characters: "é" is two bytes in UTF-8 and gives 02 00 00 00 C3
    // A9.
    writeU32(quint32(bytes.size()));
    m_out.append(bytes);
}

void BinaryWriter::writeNull()
{
    put(m_out, ValueTag::Null);
}

void BinaryWriter::writeBool(bool v)
{
    put(m_out, ValueTag::Bool);
    writeU8(v ? 1 : 0);
}

void BinaryWriter::writeInt(qint64 v)
{
    put(m_out, ValueTag::Int);
    writeI64(v);
}

void BinaryWriter::writeDouble(double v)
{
    put(m_out, ValueTag::Double);
    quint64 bits = 0;
    static_assert(sizeof(bits) == sizeof(v));
    // The bit pattern is copied, not the number converted, so fractions, -0.0 and NaN keep their
    // exact bits. 1.0 ends in the bytes F0 3F.
    std::memcpy(&bits, &v, sizeof(v));
    writeI64(qint64(bits));
}

void BinaryWriter::writeText(const QString &v)
{
    put(m_out, ValueTag::Text);
    writeLengthPrefixed(v.toUtf8());
}

void BinaryWriter::writeDateTime(const QDateTime &v)
{
    put(m_out, ValueTag::DateTime);
    if (!v.isValid()) {
        // An invalid time still writes its eight bytes, so the kind byte sits at the same place in
        // every DateTime.
        writeI64(0);
        writeU8(quint8(DateTimeSpec::Invalid));
        return;
    }
    // Equal times are one instant, whatever their kind (local, UTC, offset, zone): the kind is written from `v` below.
    if (!m_lastTime.isValid() || v != m_lastTime) {
        m_lastTimeMs = v.toMSecsSinceEpoch();
        m_lastTime = v;
    }
    writeI64(m_lastTimeMs);
    switch (v.timeSpec()) {
    case Qt::LocalTime: writeU8(quint8(DateTimeSpec::Local)); break;
    case Qt::UTC: writeU8(quint8(DateTimeSpec::Utc)); break;
    case Qt::OffsetFromUTC:
        writeU8(quint8(DateTimeSpec::Offset));
        // The offset is in seconds and may be negative; the cast keeps its two's complement bits.
        // Seven hours east is 25200, stored as 70 62 00 00.
        writeU32(quint32(qint32(v.offsetFromUtc())));
        break;
    case Qt::TimeZone:
        writeU8(quint8(DateTimeSpec::TimeZone));
        writeLengthPrefixed(v.timeZone().id());
        break;
    }
}

void BinaryWriter::writeBytes(const QByteArray &v)
{
    put(m_out, ValueTag::Bytes);
    writeLengthPrefixed(v);
}

void BinaryWriter::beginList(quint32 count)
{
    // Nothing here counts what follows, so the caller must write exactly `count` tagged values.
    put(m_out, ValueTag::List);
    writeU32(count);
}

void BinaryWriter::restart()
{
    m_out.resize(0); // keeps the capacity
    m_error.clear();
    m_unknownType = false;
}

bool BinaryWriter::fail(const QString &why)
{
    // The first reason wins: when an adapter has already failed with a precise text, the general
    // one added by writeValue() on the way out does not replace it.
    if (m_error.isEmpty())
        m_error = why;
    return false;
}

bool BinaryWriter::writeValue(const QVariant &value)
{
    if (!ok())
        return false;
    const QMetaType type = value.metaType();
    // Unsigned types are handled first because a value above the signed maximum would come out of
    // a signed conversion as another number. 9223372036854775807 is written, one more is refused.
    if (isUnsignedWholeNumberType(type.id())) {
        const qulonglong u = value.toULongLong();
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            return fail(QStringLiteral("whole number beyond the 64-bit signed range"));
        writeInt(qint64(u));
        return true;
    }
    if (isWholeNumberType(type.id())) {
        writeInt(value.toLongLong());
        return true;
    }
    switch (type.id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: writeNull(); return true;
    case QMetaType::Bool: writeBool(value.toBool()); return true;
    case QMetaType::Double:
    case QMetaType::Float: writeDouble(value.toDouble()); return true;
    case QMetaType::QString: writeText(value.toString()); return true;
    case QMetaType::QByteArray: writeBytes(value.toByteArray()); return true;
    case QMetaType::QDateTime: writeDateTime(value.toDateTime()); return true;
    // The same bytes as a QVariantList of the same strings, so the reader gives back a
    // QVariantList.
    case QMetaType::QStringList: {
        const QStringList list = value.toStringList();
        beginList(quint32(list.size()));
        for (const auto &s : list)
            writeText(s);
        return true;
    }
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        beginList(quint32(list.size()));
        for (const auto &v : list) {
            if (!writeValue(v))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        // A hash is written in key order too, so equal maps give equal bytes.
        const QVariantMap map = type.id() == QMetaType::QVariantMap ? value.toMap() : [&] {
            QVariantMap m;
            const QVariantHash h = value.toHash();
            for (auto it = h.begin(); it != h.end(); ++it)
                m.insert(it.key(), it.value());
            return m;
        }();
        put(m_out, ValueTag::Map);
        writeU32(quint32(map.size()));
        for (auto it = map.begin(); it != map.end(); ++it) {
            // Map keys carry no tag, only length and UTF-8; the value after each is tagged. {"a":
            // 1} takes 19 bytes: 5 for tag and count, 5 for the key, 9 for the Int.
            writeLengthPrefixed(it.key().toUtf8());
            if (!writeValue(it.value()))
                return false;
        }
        return true;
    }
    default: break;
    }

    const TypeAdapter *adapter = m_adapters ? m_adapters->byMetaType(type) : nullptr;
    if (!adapter) {
        // Lets Box::encode() report an unknown type apart from a value that cannot be written.
        m_unknownType = true;
        return fail(QStringLiteral("no adapter for the type %1").arg(QLatin1String(type.name())));
    }
    put(m_out, ValueTag::Record);
    writeU8(quint8(adapter->typeId()));
    // Length placeholder, patched once the adapter has written its bytes.
    const qsizetype lengthAt = m_out.size();
    writeU32(0);
    if (!adapter->write(*this, value))
        return fail(QStringLiteral("the adapter of type %1 could not write its value").arg(adapter->typeId()));
    if (!ok())
        return false;
    // The length leaves out its own four bytes. With the tag at 0 and the id at 1, lengthAt is 2;
    // after 10 bytes from the adapter the size is 16, and 16 - 2 - 4 gives 10. An offset is kept
    // rather than a pointer because the buffer may move as it grows.
    const qsizetype length = m_out.size() - lengthAt - 4;
    qToLittleEndian(quint32(length), m_out.data() + lengthAt);
    return true;
}

} // namespace qorv
