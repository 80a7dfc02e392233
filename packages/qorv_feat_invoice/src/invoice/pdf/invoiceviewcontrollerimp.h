#pragma once

#include "invoiceviewcontroller.h"

#include <QCoroTask>
#include <QImage>

#include <functional>

namespace qorv::invoice {

/// The PDF view's controller. Its arguments come from the detail: "filePath", the written PDF,
/// and "idInvoice", the invoice id as text. A file that is not there is not shown; an id that
/// is not all digits is refused, and then nothing is ever stored under it.
class InvoiceViewControllerImp : public InvoiceViewController
{
    Q_OBJECT

public:
    static inline const QString kRoute = QStringLiteral("/invoice_pdf");
    static inline const QString kFilePathKey = QStringLiteral("filePath");
    static inline const QString kIdInvoiceKey = QStringLiteral("idInvoice");
    /// The capture is taken at three times the view's size.
    static constexpr qreal kCaptureScale = 3;
    static constexpr int kCaptureDelayMs = 20;

    /// Opens an address with the system's default application; false when it cannot.
    using UrlOpener = std::function<bool(const QUrl &)>;
    /// A phone's share sheet: completes with the target's identifier, or nothing when the user
    /// dismissed it or the machine has none.
    using FileSharer = std::function<QCoro::Task<std::optional<QString>>(QString path)>;

    [[nodiscard]] static QUrl page();
    static InvoiceViewController *obtain(const QVariant &routeArgument, const Services &services = Services::process());

    /// `opener`: QDesktopServices::openUrl by default. `sharer`: none on a desktop.
    explicit InvoiceViewControllerImp(const QVariant &routeArgument, const Services &services = Services::process(),
        UrlOpener opener = {}, FileSharer sharer = {}, bool sharesImage = !isPhonePlatform(),
        QObject *parent = nullptr);

    /// Takes the file argument, then the base start.
    void onInit() override;

    [[nodiscard]] bool sharesImage() const override { return m_sharesImage; }
    void shareInvoice() override;
    void shareInvoiceWin(const QVariant &image) override;
    /// Stores `image` as the invoice's PNG and opens it; the stored path, empty when nothing was
    /// stored.
    QString storeImage(const QImage &image);
    QCoro::Task<> shareFile();

    /// The invoice id the page was given, empty when it was refused.
    [[nodiscard]] const QString &idInvoice() const { return m_idInvoice; }
    [[nodiscard]] static bool isPhonePlatform();

private:
    const QVariant m_routeArgument;
    UrlOpener m_opener;
    FileSharer m_sharer;
    const bool m_sharesImage;
    QString m_idInvoice;
    bool m_capturing = false;
};

} // namespace qorv::invoice
