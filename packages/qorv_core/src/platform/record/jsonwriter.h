#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace qorv {

/// Streams compact JSON text. Keys come out in the order they are written (QJsonObject would
/// sort them) and doubles always carry a fraction part (50000.0), so a record's text is stable.
class JsonWriter
{
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(QLatin1StringView name);
    void key(const QString &name);

    void null();
    void value(bool v);
    void value(qint64 v);
    void value(int v) { value(qint64(v)); }
    void value(double v);
    void value(const QString &v);
    void value(const QJsonValue &v);
    /// Inserts already encoded JSON text as one value.
    void raw(const QByteArray &json);

    [[nodiscard]] const QByteArray &text() const { return m_out; }
    [[nodiscard]] QByteArray take() { return std::move(m_out); }

    /// The shortest text that reads back as the same double, with ".0" when it is whole;
    /// NaN and infinities have no JSON form and are written as null.
    static QByteArray formatDouble(double v);
    static void appendString(QByteArray &out, const QString &s);

private:
    void separate();

    QByteArray m_out;
    // One flag per open container: true once it holds an element (so the next needs a comma).
    QList<bool> m_hasElement;
    bool m_afterKey = false;
};

} // namespace qorv
