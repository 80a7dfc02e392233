#pragma once

#include <QByteArray>
#include <QString>

namespace qorv {

/// Undoes an answer's Content-Encoding. The client asks for gzip and deflate itself, so the
/// network layer hands bodies over as they came; they are inflated here, where a stream that does
/// not inflate, or ends early, is an error and never passes for an empty or shorter body.
class ContentDecoder
{
public:
    /// What the client says it understands.
    static inline const QString AcceptEncoding = QStringLiteral("gzip, deflate");

    /// Decodes `raw` by `contentEncoding` (a list, applied last first; empty or "identity" leaves
    /// it). False, with `error` saying why, for an unknown encoding, a broken or cut stream, or a
    /// body that grows beyond `maxBytes`.
    [[nodiscard]] static bool decode(
        const QString &contentEncoding, const QByteArray &raw, qint64 maxBytes, QByteArray *out, QString *error);
};

} // namespace qorv
