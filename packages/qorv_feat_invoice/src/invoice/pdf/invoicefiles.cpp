/*
 * Names, decodes and stores the files of an invoice. A name made from a date or an id is joined to
 * the documents folder by pathIn, and the path then goes to writeReplacing. A failed step gives an
 * empty or absent result, which the caller checks before going on.
 */
#include "invoicefiles.h"

#include "invoicelog.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace qorv::invoice {

QString InvoiceFiles::pdfFileName(const QDate &day)
{
    if (!day.isValid())
        return {};
    return QStringLiteral("INV_") + day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".pdf");
}

std::optional<QString> InvoiceFiles::imageFileName(const QString &idText)
{
    // An id is a positive whole number: anything else (a sign, blanks, a separator, "..") could
    // name a file outside the documents folder or over another file.
    constexpr int kMaxDigits = 18;
    // Eighteen digits always fit a qint64, whose largest value has 19.
    if (idText.isEmpty() || idText.size() > kMaxDigits)
        return std::nullopt;
    // Compared with the ASCII range because QChar::isDigit also accepts the digits of other
    // scripts.
    for (const QChar c : idText) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return QStringLiteral("invoice_") + idText + QStringLiteral(".png");
}

std::optional<QString> InvoiceFiles::pathIn(const QString &folder, const QString &name)
{
    // An empty folder is how documentsFolder reports failure; QDir would take it for the current
    // directory.
    if (folder.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    return QDir(folder).filePath(name);
}

QString InvoiceFiles::documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        qCWarning(lcInvoice) << "the documents folder is not available:" << folder;
        return {};
    }
    return folder;
}

std::optional<QByteArray> InvoiceFiles::decodePdf(const QString &base64)
{
    const QByteArray text = base64.trimmed().toLatin1();
    if (text.isEmpty())
        return std::nullopt;
    // Without the abort option, invalid characters are skipped and a damaged text still yields
    // bytes. A character outside Latin-1 has become "?" by now, which is not Base64 either.
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return std::move(decoded.decoded);
}

bool InvoiceFiles::writeReplacing(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcInvoice) << "cannot open" << path << "for writing:" << file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        qCWarning(lcInvoice) << "cannot write" << path << ":" << file.errorString();
        file.cancelWriting();
        return false;
    }
    // Until this call the bytes sit in a temporary file, so the earlier returns leave the old file
    // untouched.
    if (!file.commit()) {
        qCWarning(lcInvoice) << "cannot finish" << path << ":" << file.errorString();
        return false;
    }
    return true;
}

} // namespace qorv::invoice
