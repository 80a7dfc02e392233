/*
 * Takes each sample ticket through the whole print path and saves what arrives at the far end. A
 * ticket goes from its model to a QML view in the window, to a captured picture, to PNG bytes,
 * over the loopback transport to the peer, and comes back as a decoded image. Tickets go one at a
 * time, because each is recognised by the peer's count rising by one. The first failure ends the
 * run with -1, and files already written stay.
 */
#include "printedtickets.h"

#include "escposdecoder.h"
#include "escpospeer.h"
#include "feat/preview/receiptcapture.h"
#include "feat/preview/receiptmodel.h"
#include "previewtesthelpers.h"
#include "receiptgallery.h"
#include "receiptprint.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

using namespace qorv;

namespace {

/// Runs the event loop until `done` or the time is up; whether it is done.
template<class F> bool waitFor(F done, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so a condition met during the last pass counts even if the deadline ran out
    // meanwhile.
    return done();
}

} // namespace

int printGalleryTickets(QQmlEngine &engine, QQuickWindow &window, const QString &out)
{
    tillora::escpos::EscPosPeer printer;
    if (!printer.listen()) {
        std::fprintf(stderr, "the loopback printer did not start\n");
        return -1;
    }
    // The port is read here, so the peer has to be listening already.
    qorv::test::LoopbackTransports transports(printer.port());
    ReceiptGallery gallery;
    const QList<std::pair<QString, QObject *>> tickets{{QStringLiteral("bill"), gallery.cafeBill()},
        {QStringLiteral("kitchen"), gallery.kitchenTicket()}, {QStringLiteral("cancel"), gallery.cancelTicket()}};
    int written = 0;
    for (const auto &[name, model] : tickets) {
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/Qorv/PrintConfig/qml/feat/preview/ReceiptView.qml")));
        std::unique_ptr<QObject> made(
            component.createWithInitialProperties(QVariantMap{{QStringLiteral("model"), QVariant::fromValue(model)}}));
        // A component that failed to load and a root that is no visual item both give null here.
        auto *view = qobject_cast<QQuickItem *>(made.get());
        if (!view) {
            std::fprintf(stderr, "the receipt view did not load: %s\n", qPrintable(component.errorString()));
            return -1;
        }
        // Sets the visual parent only; `made` remains the owner, so resetting it also takes the
        // view out of the window before the next ticket is drawn.
        view->setParentItem(window.contentItem());
        // The condition is never true, so this runs events for the full 100 ms.
        waitFor([] { return false; }, 100); // laid out and drawn once
        const std::optional<QImage> picture = QCoro::waitFor(captureReceipt(view));
        // A LAN printer takes as many rows as the receipt is high in points, as the preview sends.
        const int height = int(view->height());
        made.reset();
        QByteArray png;
        QBuffer buffer(&png);
        // Evaluated left to right, so the picture is not dereferenced when the capture gave none.
        if (!picture || !buffer.open(QIODevice::WriteOnly) || !picture->save(&buffer, "PNG")) {
            std::fprintf(stderr, "the %s ticket could not be captured\n", qPrintable(name));
            return -1;
        }
        const int before = printer.ticketCount();
        const PrintResult sent = QCoro::waitFor(
            printReceipt(transports, PrinterTarget{PrinterKind::Lan, QStringLiteral("127.0.0.1"), name}, png, height));
        // After a successful send, events run for up to 5 seconds until the peer counts exactly
        // one ticket more; read sooner, the result might not be decoded yet.
        if (!sent.ok() || !waitFor([&] { return printer.ticketCount() == before + 1; }, 5000)) {
            std::fprintf(stderr, "the %s ticket did not print\n", qPrintable(name));
            return -1;
        }
        const auto &decoded = printer.connections().last().decoded;
        if (!decoded.ok() || decoded.tickets.isEmpty()) {
            std::fprintf(
                stderr, "the printer could not read the %s ticket: %s\n", qPrintable(name), qPrintable(decoded.error));
            return -1;
        }
        const QString file = QDir(out).filePath(QStringLiteral("printed-%1.png").arg(name));
        if (!tillora::escpos::asPrinted(decoded.tickets.first()).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return -1;
        }
        std::printf("%s\n", qPrintable(file));
        ++written;
    }
    return written;
}
