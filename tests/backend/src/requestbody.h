#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace qorv::backend {

/// Reads the typed values of a JSON request body as the back-end's deserializer does: a value of
/// the wrong kind is a bad request, an absent or null one is "not given".
class RequestBody
{
public:
    explicit RequestBody(QJsonObject body)
        : m_body(std::move(body))
    {
    }

    /// A whole number, also accepted as a decimal text ("12"); nullopt when absent or null.
    std::optional<qint64> integer(const QString &key);
    /// Any number; nullopt when absent or null.
    std::optional<double> number(const QString &key);
    /// A text; nullopt when absent or null.
    std::optional<QString> text(const QString &key);
    /// A list of whole numbers (each also accepted as a decimal text); empty when absent or null.
    QList<qint64> integers(const QString &key);

    /// True when every value read so far had the right kind.
    [[nodiscard]] bool ok() const { return m_error.isEmpty(); }
    /// The first kind error, for the 400 answer.
    [[nodiscard]] const QString &error() const { return m_error; }
    [[nodiscard]] const QJsonObject &object() const { return m_body; }

private:
    void fail(const QString &key, const char *expected);

    QJsonObject m_body;
    QString m_error;
};

} // namespace qorv::backend
