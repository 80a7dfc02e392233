#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVariant>

namespace qorv {

/// A file field of a recorded multipart body: what it is, never its bytes.
struct LogFormFile
{
    QString fileName;
    QString contentType;
    qint64 length = -1; ///< bytes, -1 when unknown
};

/// A recorded multipart form body: its text fields (secret ones masked) and its file fields.
struct LogFormData
{
    QList<QPair<QString, QString>> fields;
    QList<QPair<QString, LogFormFile>> files;

    /// The text fields, then the file fields, each name with its value.
    [[nodiscard]] QList<QPair<QString, QVariant>> fieldMap() const
    {
        QList<QPair<QString, QVariant>> out;
        for (const auto &f : fields)
            out.append({f.first, f.second});
        for (const auto &f : files)
            out.append({f.first, QVariant::fromValue(f.second)});
        return out;
    }
};

} // namespace qorv

Q_DECLARE_METATYPE(qorv::LogFormFile)
Q_DECLARE_METATYPE(qorv::LogFormData)
