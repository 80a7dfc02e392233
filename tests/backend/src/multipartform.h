#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qorv::backend {

/// A multipart/form-data body as a server reads it: its parts in the order sent.
class MultipartForm
{
public:
    struct Part
    {
        QString name;
        std::optional<QString> fileName; ///< set on a file part
        QByteArray contentType;          ///< the part's own header; empty when it has none
        QByteArray data;
        [[nodiscard]] QString text() const { return QString::fromUtf8(data); }
    };

    /// Reads `body` sent with the Content-Type `contentType`; nothing (and `error` says why) when
    /// it is not a well-formed form.
    [[nodiscard]] static std::optional<MultipartForm> parse(
        const QByteArray &contentType, const QByteArray &body, QString *error = nullptr);

    [[nodiscard]] const QList<Part> &parts() const { return m_parts; }
    /// The names of the parts, in order (a repeated name repeats).
    [[nodiscard]] QStringList names() const;
    /// The first part of that name.
    [[nodiscard]] const Part *part(const QString &name) const;
    [[nodiscard]] bool has(const QString &name) const { return part(name) != nullptr; }
    /// The text of the first text part of that name; none when there is none.
    [[nodiscard]] std::optional<QString> text(const QString &name) const;
    /// The texts of every text part of that name.
    [[nodiscard]] QStringList texts(const QString &name) const;

private:
    QList<Part> m_parts;
};

} // namespace qorv::backend
