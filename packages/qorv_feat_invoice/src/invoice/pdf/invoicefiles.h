#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

namespace qorv::invoice {

/// The files an invoice leaves on the machine: the day's PDF ("INV_yyyy-MM-dd.pdf") and the
/// captured image of one invoice ("invoice_<id>.png"), both in the documents folder. A name is
/// made from a date or from an invoice id of digits only, and joined to the folder with
/// QDir::filePath, so no text from outside can point a write anywhere else.
class InvoiceFiles
{
public:
    /// "INV_" + the day as "yyyy-MM-dd" + ".pdf"; empty for an invalid day.
    [[nodiscard]] static QString pdfFileName(const QDate &day);
    /// "invoice_" + the id + ".png" when `idText` is 1 to 18 ASCII digits; nothing otherwise.
    [[nodiscard]] static std::optional<QString> imageFileName(const QString &idText);
    /// `name` inside `folder` (a plain file name: one with a separator or "..' is refused).
    [[nodiscard]] static std::optional<QString> pathIn(const QString &folder, const QString &name);
    /// The application documents folder (made when missing); empty when it cannot be made.
    [[nodiscard]] static QString documentsFolder();

    /// The PDF carried as Base64 text: its bytes, or nothing when the text is empty or is not
    /// valid Base64 (such a text is never written as a file).
    [[nodiscard]] static std::optional<QByteArray> decodePdf(const QString &base64);

    /// Replaces the file at `path` with `bytes` as one step (a QSaveFile commit): the old file
    /// stays whole until the new one is complete, and a shorter content never keeps the tail of
    /// a longer one. False when the file could not be written.
    [[nodiscard]] static bool writeReplacing(const QString &path, const QByteArray &bytes);
};

} // namespace qorv::invoice
