/*
 * Undoes a list of content codings by running the body through zlib once per gzip or deflate
 * entry, each result feeding the next. inflateAll() works in 64 KiB chunks under a size limit and
 * tells a finished stream from one that was cut. The output is written only on success, so after a
 * failure the caller's buffer is untouched and the error text says why.
 */
#include "contentdecoder.h"

#include <QStringList>

#include <zlib.h>

namespace qorv {

namespace {

enum class Wrapper { Gzip, Zlib, Raw };

int windowBits(Wrapper w)
{
    switch (w) {
    // zlib reads the format from this number: with MAX_WBITS at 15, 31 expects a gzip header, 15 a
    // zlib header and -15 bare deflate data.
    case Wrapper::Gzip: return MAX_WBITS + 16;
    case Wrapper::Zlib: return MAX_WBITS;
    case Wrapper::Raw: break;
    }
    return -MAX_WBITS;
}

/// Inflates the whole of `in`. gzip may hold several members one after the other (RFC 1952);
/// anything after the end of a zlib or raw stream is an error.
bool inflateAll(const QByteArray &in, Wrapper wrapper, qint64 maxBytes, QByteArray *out, QString *error)
{
    z_stream zs{};
    if (inflateInit2(&zs, windowBits(wrapper)) != Z_OK) {
        *error = QStringLiteral("the decompressor could not start");
        return false;
    }
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
    zs.avail_in = uInt(in.size());
    QByteArray result;
    char chunk[64 * 1024];
    bool ended = false;
    for (;;) {
        zs.next_out = reinterpret_cast<Bytef *>(chunk);
        zs.avail_out = sizeof chunk;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const qsizetype produced = qsizetype(sizeof chunk - zs.avail_out);
        // Checked before appending, so the result never outgrows the limit: with maxBytes 100000,
        // a first chunk of 65536 fits, and a second of 40000 would make 105536 and is refused.
        if (result.size() + produced > maxBytes) {
            inflateEnd(&zs);
            *error = QStringLiteral("it inflates to more than %1 bytes").arg(maxBytes);
            return false;
        }
        result.append(chunk, produced);
        if (rc == Z_STREAM_END) {
            ended = true;
            if (zs.avail_in == 0)
                break;
            if (wrapper != Wrapper::Gzip) {
                inflateEnd(&zs);
                *error = QStringLiteral("bytes follow the end of the compressed stream");
                return false;
            }
            // The reset keeps next_in and avail_in, so inflation goes on at the following byte.
            // Clearing ended makes a cut later member fail as an early end.
            inflateReset(&zs); // the next gzip member
            ended = false;
            continue;
        }
        // Each pass offers a fresh output buffer, so no progress here means that input ran out.
        if (rc == Z_BUF_ERROR && zs.avail_in == 0)
            break; // all input used, the stream not ended
        if (rc != Z_OK) {
            inflateEnd(&zs);
            *error = QStringLiteral("the compressed stream is broken (%1)")
                         .arg(QString::fromLatin1(zs.msg ? zs.msg : "no reason"));
            return false;
        }
    }
    inflateEnd(&zs);
    if (!ended) {
        *error = QStringLiteral("the compressed stream ends early");
        return false;
    }
    *out = std::move(result);
    return true;
}

} // namespace

bool ContentDecoder::decode(
    const QString &contentEncoding, const QByteArray &raw, qint64 maxBytes, QByteArray *out, QString *error)
{
    QByteArray body = raw;
    const QStringList codings = contentEncoding.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Applied in the order listed, so undone from the last.
    for (auto it = codings.crbegin(); it != codings.crend(); ++it) {
        const QString coding = it->trimmed().toLower();
        // An empty body is skipped because inflating zero bytes would fail as a stream that ends
        // early.
        if (coding.isEmpty() || coding == QLatin1String("identity") || body.isEmpty())
            continue;
        QByteArray decoded;
        QString why;
        bool ok = false;
        if (coding == QLatin1String("gzip") || coding == QLatin1String("x-gzip")) {
            ok = inflateAll(body, Wrapper::Gzip, maxBytes, &decoded, &why);
        } else if (coding == QLatin1String("deflate")) {
            // "deflate" means a zlib stream, yet some servers send the bare deflate data.
            ok = inflateAll(body, Wrapper::Zlib, maxBytes, &decoded, &why);
            QString rawWhy;
            // When both attempts fail, the zlib attempt's reason is reported and rawWhy is
            // dropped.
            if (!ok && inflateAll(body, Wrapper::Raw, maxBytes, &decoded, &rawWhy))
                ok = true;
        } else {
            *error = QStringLiteral("the content encoding %1 is not one the client asked for").arg(coding);
            return false;
        }
        if (!ok) {
            *error = QStringLiteral("the %1 body does not decode: %2").arg(coding, why);
            return false;
        }
        body = std::move(decoded);
    }
    *out = std::move(body);
    return true;
}

} // namespace qorv
