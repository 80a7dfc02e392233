/*
 * Builds the list of fields that MultipartEncoder later writes out in the same order. Each call
 * appends one field and returns the form itself, so calls can be chained.
 */
#include "httpmultipart.h"

#include <QFileInfo>

namespace qorv {

HttpMultipart &HttpMultipart::addText(const QString &name, const QString &value)
{
    HttpMultipartField f;
    f.kind = HttpMultipartField::Kind::Text;
    f.name = name;
    f.value = value;
    m_fields.append(std::move(f));
    return *this;
}

HttpMultipart &HttpMultipart::addFile(
    const QString &name, const QString &fileName, const QByteArray &bytes, const QString &contentType)
{
    HttpMultipartField f;
    f.kind = HttpMultipartField::Kind::FileBytes;
    f.name = name;
    f.fileName = fileName;
    f.bytes = bytes;
    f.contentType = contentType;
    m_fields.append(std::move(f));
    return *this;
}

// Only the path is stored here; the file is opened when the form is encoded, so it must still
// exist and be readable then.
HttpMultipart &HttpMultipart::addFileFromPath(
    const QString &name, const QString &path, const QString &fileName, const QString &contentType)
{
    HttpMultipartField f;
    f.kind = HttpMultipartField::Kind::FilePath;
    f.name = name;
    f.path = path;
    // Without a given name, a path such as "/tmp/a.png" is sent as "a.png".
    f.fileName = fileName.isEmpty() ? QFileInfo(path).fileName() : fileName;
    f.contentType = contentType;
    m_fields.append(std::move(f));
    return *this;
}

} // namespace qorv
