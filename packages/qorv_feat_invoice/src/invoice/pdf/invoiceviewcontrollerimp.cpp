/*
 * Checks the file and id of the route, then runs the share action along one of two ways. When an
 * image is shared, shareInvoice waits and emits captureRequested, and the image that comes back
 * through shareInvoiceWin is encoded, stored and opened. Otherwise shareFile awaits the sharer and
 * reports in a snack bar. onInit has to run first: without its path sharing does nothing, and
 * without its id no image is stored.
 */
#include "invoiceviewcontrollerimp.h"

#include "invoicefiles.h"
#include "invoicelog.h"

#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace qorv::invoice {

QUrl InvoiceViewControllerImp::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Invoice/qml/invoice/pdf/PdfViewerPage.qml"));
}

InvoiceViewController *InvoiceViewControllerImp::obtain(const QVariant &routeArgument, const Services &services)
{
    return services.registry->put<InvoiceViewController>(makeShared<InvoiceViewControllerImp>(routeArgument, services));
}

bool InvoiceViewControllerImp::isPhonePlatform()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return true;
#else
    return false;
#endif
}

// An empty `opener` falls back to the desktop service, so m_opener can be called without a check;
// m_sharer may stay empty and is tested before use.
InvoiceViewControllerImp::InvoiceViewControllerImp(const QVariant &routeArgument, const Services &services,
    UrlOpener opener, FileSharer sharer, bool sharesImage, QObject *parent)
    : InvoiceViewController(services, parent)
    , m_routeArgument(routeArgument)
    , m_opener(opener ? std::move(opener) : UrlOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); }))
    , m_sharer(std::move(sharer))
    , m_sharesImage(sharesImage)
{
}

void InvoiceViewControllerImp::onInit()
{
    // An argument that is not a map reads as an empty one: no file is shown and the id is refused.
    const QVariantMap args = m_routeArgument.toMap();
    const QString path = args.value(kFilePathKey).toString();
    if (!path.isEmpty() && QFileInfo(path).isFile())
        setFilePath(path);
    else if (!path.isEmpty())
        qCWarning(lcInvoice) << "the PDF view was given no file:" << path;
    // The id passes the same check that later names the image. With "12a" m_idInvoice stays empty,
    // yet the PDF is still shown.
    const QString id = args.value(kIdInvoiceKey).toString();
    if (InvoiceFiles::imageFileName(id))
        m_idInvoice = id;
    else
        qCWarning(lcInvoice) << "the PDF view refused the invoice id" << id;
    InvoiceViewController::onInit();
}

void InvoiceViewControllerImp::shareInvoice()
{
    if (!hasFile())
        return;
    if (!m_sharesImage) {
        shareFile();
        return;
    }
    // The viewer is captured as it is drawn a moment later; the rest follows the image.
    if (m_capturing)
        return;
    // Further taps are dropped until the timer fires, so one wait gives one capture.
    m_capturing = true;
    const QPointer<InvoiceViewControllerImp> self(this);
    QTimer::singleShot(kCaptureDelayMs, this, [self] {
        if (!self)
            return;
        // Cleared before the signal, so a capture that never comes back does not block the next
        // share.
        self->m_capturing = false;
        Q_EMIT self->captureRequested(kCaptureScale);
    });
}

void InvoiceViewControllerImp::shareInvoiceWin(const QVariant &image)
{
    // A variant that holds no image converts to a null QImage, which storeImage turns away.
    storeImage(qvariant_cast<QImage>(image));
}

QString InvoiceViewControllerImp::storeImage(const QImage &image)
{
    // No image (the viewer was not laid out) or an id that was refused: nothing is written.
    if (image.isNull() || m_idInvoice.isEmpty())
        return {};
    const auto name = InvoiceFiles::imageFileName(m_idInvoice);
    const auto path = name ? InvoiceFiles::pathIn(InvoiceFiles::documentsFolder(), *name) : std::nullopt;
    if (!path)
        return {};
    // Encoded in memory first, so a failed encoding leaves an earlier image of this invoice as it
    // was.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        qCWarning(lcInvoice) << "the captured invoice could not be encoded";
        return {};
    }
    if (!InvoiceFiles::writeReplacing(*path, png))
        return {};
    // The system's viewer opens it when there is one; no message either way.
    if (!m_opener(QUrl::fromLocalFile(*path)))
        qCInfo(lcInvoice) << "no application opened" << *path;
    // The path is returned even when no application opened it: the result tells about storing
    // only.
    return *path;
}

QCoro::Task<> InvoiceViewControllerImp::shareFile()
{
    // The page may close while the share sheet is up: only the bus and the texts are used after.
    UiBus &ui = m_ui;
    Tr &tr = m_tr;
    std::optional<QString> target;
    // Without a sharer the target stays none, which ends like a dismissed share sheet.
    if (m_sharer)
        target = co_await m_sharer(filePath());
    const QString text = target ? tr.t(QStringLiteral("configPrint_shareFor")).replace(QStringLiteral("@raw"), *target)
                                : QStringLiteral("configPrint_shareCancel");
    ui.showSnackBar(text, BaseGetxController::snackBarDuration(text, 2000), std::nullopt);
}

} // namespace qorv::invoice
