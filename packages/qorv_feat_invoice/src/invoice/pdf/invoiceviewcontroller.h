#pragma once

#include "controller/basegetxcontroller.h"

#include <QUrl>

namespace qorv::invoice {

/// The PDF view of one invoice: the file the detail wrote, and the share action (on a phone the
/// system's share sheet; on a desktop an image of what the viewer shows, stored as
/// "invoice_<id>.png" and opened with the system's viewer). InvoiceViewControllerImp does the
/// work; PdfViewerPage binds to this.
class InvoiceViewController : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the invoice routes make their controllers")
    /// The PDF file to show; empty when the page was given none.
    Q_PROPERTY(QString filePath READ filePath NOTIFY fileChanged)
    Q_PROPERTY(QUrl fileUrl READ fileUrl NOTIFY fileChanged)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY fileChanged)
    /// The share action hands an image of the view over (desktops) rather than the file.
    Q_PROPERTY(bool sharesImage READ sharesImage CONSTANT)

public:
    using BaseGetxController::BaseGetxController;

    [[nodiscard]] QString filePath() const { return m_filePath; }
    [[nodiscard]] QUrl fileUrl() const { return m_filePath.isEmpty() ? QUrl() : QUrl::fromLocalFile(m_filePath); }
    [[nodiscard]] bool hasFile() const { return !m_filePath.isEmpty(); }
    [[nodiscard]] virtual bool sharesImage() const = 0;

    /// The app bar's share icon.
    Q_INVOKABLE virtual void shareInvoice() = 0;
    /// The captured image of the view (a QImage), on a desktop: stored, then opened.
    Q_INVOKABLE virtual void shareInvoiceWin(const QVariant &image) = 0;

Q_SIGNALS:
    void fileChanged();
    /// The page captures its viewer at `scale` times its size and hands the image to
    /// shareInvoiceWin.
    void captureRequested(qreal scale);

protected:
    void setFilePath(const QString &path);

private:
    QString m_filePath;
};

} // namespace qorv::invoice
