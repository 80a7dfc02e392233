#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace qorv {

/// One field of a multipart form body: a text, or a file given by its bytes or by its path.
struct HttpMultipartField
{
    enum class Kind { Text, FileBytes, FilePath };
    Kind kind = Kind::Text;
    QString name;
    QString value;       ///< Text
    QString fileName;    ///< FileBytes, FilePath (the path's file name when empty)
    QString contentType; ///< FileBytes, FilePath ("application/octet-stream" when empty)
    QByteArray bytes;    ///< FileBytes
    QString path;        ///< FilePath

    [[nodiscard]] bool isFile() const { return kind != Kind::Text; }
};

/// A multipart/form-data body, its fields sent in the order they were added.
class HttpMultipart
{
public:
    HttpMultipart &addText(const QString &name, const QString &value);
    HttpMultipart &addFile(
        const QString &name, const QString &fileName, const QByteArray &bytes, const QString &contentType = {});
    HttpMultipart &addFileFromPath(
        const QString &name, const QString &path, const QString &fileName = {}, const QString &contentType = {});

    [[nodiscard]] const QList<HttpMultipartField> &fields() const { return m_fields; }

private:
    QList<HttpMultipartField> m_fields;
};

} // namespace qorv
