#pragma once

#include "platform/record/recordio.h"

#include <QString>

namespace qorv::warehouse {

/// A whole number the back-end takes as "none" when it is 0: read as a number (absent or null
/// give 0), written as null when it is 0. Converts to and from qint64, so code uses it as one.
struct ZeroAsNull
{
    qint64 value = 0;

    ZeroAsNull() = default;
    ZeroAsNull(qint64 v)
        : value(v)
    {
    }
    operator qint64() const { return value; }
    friend bool operator==(const ZeroAsNull &, const ZeroAsNull &) = default;
};

/// A text the back-end takes as "none" when it is empty: read as a text (absent or null give ""),
/// written as null when it is empty. Converts to and from QString.
struct EmptyAsNull
{
    QString value;

    EmptyAsNull() = default;
    EmptyAsNull(const QString &v)
        : value(v)
    {
    }
    EmptyAsNull(const char *v)
        : value(QString::fromUtf8(v))
    {
    }
    operator QString() const { return value; }
    [[nodiscard]] bool isEmpty() const { return value.isEmpty(); }
    friend bool operator==(const EmptyAsNull &, const EmptyAsNull &) = default;
};

} // namespace qorv::warehouse

namespace qorv::rec {

template<> struct Kind<warehouse::ZeroAsNull>
{
    static warehouse::ZeroAsNull empty() { return {}; }
    static bool read(const QJsonValue &v, warehouse::ZeroAsNull &out, ReadContext &ctx)
    {
        return Kind<qint64>::read(v, out.value, ctx);
    }
    static void write(JsonWriter &w, const warehouse::ZeroAsNull &v)
    {
        if (v.value == 0)
            w.null();
        else
            w.value(v.value);
    }
    static QVariant toVariant(const warehouse::ZeroAsNull &v) { return QVariant::fromValue(v.value); }
};

template<> struct Kind<warehouse::EmptyAsNull>
{
    static warehouse::EmptyAsNull empty() { return {}; }
    static bool read(const QJsonValue &v, warehouse::EmptyAsNull &out, ReadContext &ctx)
    {
        return Kind<QString>::read(v, out.value, ctx);
    }
    static void write(JsonWriter &w, const warehouse::EmptyAsNull &v)
    {
        if (v.value.isEmpty())
            w.null();
        else
            w.value(v.value);
    }
    static QVariant toVariant(const warehouse::EmptyAsNull &v) { return v.value; }
};

} // namespace qorv::rec
