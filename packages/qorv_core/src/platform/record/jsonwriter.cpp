/*
 * Appends JSON tokens to one buffer as the calls arrive, with no tree in between. Every value, key
 * and container start goes through separate(), which decides on the comma from a stack of flags
 * for the open containers and from whether a key was just written. The writer does not check the
 * call order: callers must pair each begin with its end and, inside objects, write a key before
 * each value.
 */
#include "jsonwriter.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace qorv {

void JsonWriter::separate()
{
    // The comma, if needed, was already written before the key, so the value after the colon takes
    // none.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // At the root no container is open, so no comma is written. For [1,2] the flag is false at 1,
    // which sets it, and true at 2, which writes the comma.
    if (!m_hasElement.isEmpty()) {
        if (m_hasElement.last())
            m_out.append(',');
        m_hasElement.last() = true;
    }
}

void JsonWriter::beginObject()
{
    separate();
    m_out.append('{');
    // Pushed after separate(), so that the comma test marks the enclosing container and not this
    // new one.
    m_hasElement.append(false);
}

void JsonWriter::endObject()
{
    m_out.append('}');
    m_hasElement.removeLast();
}

void JsonWriter::beginArray()
{
    separate();
    m_out.append('[');
    m_hasElement.append(false);
}

void JsonWriter::endArray()
{
    m_out.append(']');
    m_hasElement.removeLast();
}

void JsonWriter::key(QLatin1StringView name)
{
    key(QString(name));
}

void JsonWriter::key(const QString &name)
{
    separate();
    appendString(m_out, name);
    m_out.append(':');
    m_afterKey = true;
}

void JsonWriter::null()
{
    separate();
    m_out.append("null");
}

void JsonWriter::value(bool v)
{
    separate();
    m_out.append(v ? "true" : "false");
}

void JsonWriter::value(qint64 v)
{
    separate();
    m_out.append(QByteArray::number(v));
}

void JsonWriter::value(double v)
{
    separate();
    m_out.append(formatDouble(v));
}

void JsonWriter::value(const QString &v)
{
    separate();
    appendString(m_out, v);
}

void JsonWriter::raw(const QByteArray &json)
{
    separate();
    m_out.append(json);
}

void JsonWriter::value(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: null(); return;
    case QJsonValue::Bool: value(v.toBool()); return;
    case QJsonValue::Double: {
        // The parser keeps integral literals as integers; write them back without a fraction.
        const double d = v.toDouble();
        // The bound stays below 2^63 (about 9.22e18), so toInteger() can hold the number. It also
        // keeps digits a double would round: 9007199254740993 stays exact.
        if (std::trunc(d) == d && std::fabs(d) < 9.2e18)
            value(v.toInteger());
        else
            value(d);
        return;
    }
    case QJsonValue::String: value(v.toString()); return;
    case QJsonValue::Array: {
        beginArray();
        const QJsonArray a = v.toArray();
        for (const auto &e : a)
            value(e);
        endArray();
        return;
    }
    case QJsonValue::Object: {
        beginObject();
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            key(it.key());
            value(it.value());
        }
        endObject();
        return;
    }
    }
}

QByteArray JsonWriter::formatDouble(double v)
{
    if (!std::isfinite(v))
        return "null";
    if (v == 0)
        return std::signbit(v) ? "-0.0" : "0.0";
    // Plain digits between 1e-7 and 1e21 (200000.0, not 2e+05), the exponent form outside, as
    // the back end and the other clients write numbers.
    const double magnitude = std::fabs(v);
    const char format = magnitude >= 1e-7 && magnitude < 1e21 ? 'f' : 'g';
    QByteArray s = QByteArray::number(v, format, QLocale::FloatingPointShortest);
    // Shortest form drops the fraction of whole numbers: 50000 becomes 50000.0, while 1e+21
    // already reads as a double.
    if (!s.contains('.') && !s.contains('e') && !s.contains("inf") && !s.contains("nan"))
        s.append(".0");
    return s;
}

void JsonWriter::appendString(QByteArray &out, const QString &s)
{
    out.append('"');
    const QByteArray utf8 = s.toUtf8();
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        default:
            if (u < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out.append("\\u00");
                out.append(hex[u >> 4]);
                out.append(hex[u & 0xF]);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
}

} // namespace qorv
