#pragma once

#include "httpmultipart.h"
#include "uploaddevice.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace qorv {

/// Writes a form as a multipart/form-data body (RFC 7578), its fields in order, files read from
/// disk as the body goes out.
class MultipartEncoder
{
public:
    /// A boundary no field will contain: a fixed prefix and 128 random bits.
    [[nodiscard]] static QByteArray newBoundary();
    /// "multipart/form-data; boundary=<boundary>".
    [[nodiscard]] static QByteArray contentType(const QByteArray &boundary);
    /// The body, opened for reading; nullptr (and `error` says why) when a file cannot be read or
    /// a content type is not a valid header value.
    [[nodiscard]] static std::unique_ptr<UploadDevice> encode(
        const HttpMultipart &form, const QByteArray &boundary, QString *error);
};

} // namespace qorv
