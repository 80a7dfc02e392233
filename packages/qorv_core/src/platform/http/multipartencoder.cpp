/*
 * Writes a form as one readable body, part by part, each behind a boundary line and its own
 * headers. Texts and in-memory files are added as bytes, while files on disk are added as open
 * files. The boundary passed to encode must be the one announced by contentType, or the receiver
 * cannot find the parts.
 */
#include "multipartencoder.h"

#include <QFile>
#include <QRandomGenerator>

namespace qorv {

namespace {

bool validHeaderValue(const QByteArray &value)
{
    // A line break would let a value start a header (or a body) of its own.
    return !value.contains('\r') && !value.contains('\n') && !value.contains('\0');
}

// Escapes what could end the quoted value or its header line: a"b becomes a%22b. A percent sign is
// left alone, so a name already holding %22 goes out unchanged.
QByteArray quotedFormValue(const QString &text)
{
    QByteArray out = text.toUtf8();
    out.replace('"', "%22");
    out.replace('\r', "%0D");
    out.replace('\n', "%0A");
    return out;
}

} // namespace

QByteArray MultipartEncoder::newBoundary()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QByteArray raw(reinterpret_cast<const char *>(words), sizeof words);
    // The 16 random bytes become 32 hex digits, so the boundary is 40 characters long, within the
    // limit of 70 for multipart, and needs no quoting in the header.
    return "tillora-" + raw.toHex();
}

QByteArray MultipartEncoder::contentType(const QByteArray &boundary)
{
    return "multipart/form-data; boundary=" + boundary;
}

// On failure the partly built body is dropped and the reason is written through `error` without a
// null check, so callers must pass a valid pointer.
std::unique_ptr<UploadDevice> MultipartEncoder::encode(
    const HttpMultipart &form, const QByteArray &boundary, QString *error)
{
    auto body = std::make_unique<UploadDevice>();
    for (const HttpMultipartField &f : form.fields()) {
        QByteArray head = "--" + boundary + "\r\n";
        head += "Content-Disposition: form-data; name=\"" + quotedFormValue(f.name) + '"';
        if (f.isFile())
            head += "; filename=\"" + quotedFormValue(f.fileName) + '"';
        head += "\r\n";
        if (f.isFile()) {
            const QByteArray type
                = f.contentType.isEmpty() ? QByteArrayLiteral("application/octet-stream") : f.contentType.toUtf8();
            // Unlike names, the type is refused rather than escaped.
            if (!validHeaderValue(type)) {
                *error = QStringLiteral("The content type of the file field %1 is not valid").arg(f.name);
                return nullptr;
            }
            head += "Content-Type: " + type + "\r\n";
        }
        // The blank line ends the part's headers; what follows is content.
        head += "\r\n";
        body->appendBytes(head);
        switch (f.kind) {
        case HttpMultipartField::Kind::Text: body->appendBytes(f.value.toUtf8()); break;
        case HttpMultipartField::Kind::FileBytes: body->appendBytes(f.bytes); break;
        case HttpMultipartField::Kind::FilePath: {
            auto file = std::make_unique<QFile>(f.path);
            // Opening here makes an unreadable file fail the encoding, before a body is handed
            // back.
            if (!file->open(QIODevice::ReadOnly)) {
                *error = QStringLiteral("The file %1 of the field %2 could not be read").arg(f.fileName, f.name);
                return nullptr;
            }
            body->appendFile(std::move(file));
            break;
        }
        }
        // This line break belongs to the next boundary, not to the content, so a file arrives
        // without extra bytes.
        body->appendBytes(QByteArrayLiteral("\r\n"));
    }
    // The trailing "--" marks the end of the form; one without fields consists of this line alone.
    body->appendBytes("--" + boundary + "--\r\n");
    body->open(QIODevice::ReadOnly);
    return body;
}

} // namespace qorv
