/*
 * Builds the controllers behind the invoice pages and hands them to QML ready to show. Each entry
 * point first calls release(), so pages start without sheets or controllers left by an earlier
 * one. The detail pages script the server's answer, obtain the controller and wait for it to load,
 * while the editor receives its invoice directly and the PDF view gets a file path. Sheets that
 * belong over a page are opened by a short timer after the controller has been returned.
 */
#include "invoicedetailgallery.h"

#include "gallerysettingssession.h"

#include "detail/invoicesdetailctrlimp.h"
#include "edit/invoiceseditctrlimp.h"
#include "edit/selectcustomerinvoicecontroller.h"
#include "pdf/invoicefiles.h"
#include "pdf/invoiceviewcontrollerimp.h"
#include "repository/invoiceurl.h"

#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "script.h"
#include "standinbackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

using namespace qorv;
using namespace qorv::invoice;

namespace {

// Two ids keep the new and the published invoice apart, both in the scripted URL and in the
// registry; release() has to remove both.
constexpr qint64 kNewId = 41;
constexpr qint64 kPublishedId = 42;

QJsonObject invoiceJson(qint64 id, bool published)
{
    QJsonArray lines{
        QJsonObject{{"id", 1}, {"code", "SP1"}, {"name", "Hàng hoá mặc định"}, {"quantity", 1}},
        QJsonObject{{"id", 2}, {"code", "CF01"}, {"name", "Cà phê sữa đá"}, {"quantity", 2}, {"unit", "Ly"},
            {"totalAmount", 58000}},
        QJsonObject{{"id", 3}, {"code", "GC"}, {"feature", 4}, {"name", "Ít đường, nhiều đá"}},
        QJsonObject{{"id", 4}, {"code", "BM02"}, {"name", "Bánh mì chả cá Hạ Long"}, {"quantity", 1}, {"unit", "Ổ"},
            {"totalAmount", 30000}},
    };
    // The sums agree with the lines: 58000 + 30000 = 88000 amount, less 8000 discount = 80000
    // before tax, 8% VAT = 6400, total 86400. Change them together.
    QJsonObject o{{"id", id}, {"billCode", "HD000123"}, {"customerId", 55}, {"customerName", "Nguyễn Văn An"},
        {"pattern", "1C26TAA"}, {"arisingDate", "28/12/2026"}, {"paymentMethod", "Tiền mặt"}, {"discountAmount", 8000},
        {"totalPreTax", 80000}, {"vatRate", 8}, {"vatAmount", 6400}, {"totalAmount", 86400}, {"amount", 88000},
        {"ikey", "IK-" + QString::number(id)}, {"taxAuthorityCode", published ? "M1-26-ABCDE-00000000042" : ""},
        {"invoiceProducts", lines}};
    // The two states exclude each other: a published invoice has a number and status, an
    // unpublished one has the publishing error instead.
    if (published) {
        o["no"] = 42;
        o["status"] = 1;
        o["taxCheckStatus"] = -1;
    } else {
        o["errorPublish"] = QStringLiteral("Chưa cấu hình chứng thư số cho mẫu 1C26TAA");
    }
    return o;
}

void serve(const QJsonObject &invoice)
{
    // Null until the session has started; nothing is scripted then.
    backend::StandInBackend *server = GallerySettingsSession::instance().server();
    if (!server)
        return;
    server->addScript(
        backend::Script::on("GET", InvoiceUrl::byId(invoice.value("id").toInteger()))
            .json(QJsonObject{{"message", QJsonArray()}, {"reason", ""}, {"status", true}, {"data", invoice}})
            .always());
}

template<class F> void waitUntil(F done)
{
    // Gives up after two seconds without telling the caller, so a page may be returned with its
    // invoice still not loaded.
    const QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

InvoicesDetailCtrl *detailOf(qint64 id, bool published)
{
    InvoiceDetailGallery::release();
    // Scripted before the controller exists, so that its first request already finds this answer.
    serve(invoiceJson(id, published));
    auto *d = InvoicesDetailCtrlImp::obtain(id);
    // The registry keeps the controller until release(); QML must not collect it earlier.
    QQmlEngine::setObjectOwnership(d, QQmlEngine::CppOwnership);
    waitUntil([d] { return d->hasInvoice(); });
    return d;
}

InvoicesEditCtrlImp *editorOf()
{
    InvoiceDetailGallery::release();
    const auto invoice = rec::fromJson<InvoiceResponse>(invoiceJson(kNewId, false));
    auto *e = static_cast<InvoicesEditCtrlImp *>(InvoicesEditCtrlImp::obtain(QVariant::fromValue(*invoice)));
    QQmlEngine::setObjectOwnership(e, QQmlEngine::CppOwnership);
    return e;
}

} // namespace

QObject *InvoiceDetailGallery::newInvoice()
{
    return detailOf(kNewId, false);
}

QObject *InvoiceDetailGallery::publishedWithEmail()
{
    InvoicesDetailCtrl *d = detailOf(kPublishedId, true);
    InvoiceEmailState *email = d->emailState();
    // Adds the addresses only to an empty list, so existing chips are not doubled.
    if (email->listResult().isEmpty()) {
        email->append(QStringLiteral("ketoan@quanhalong.vn"));
        email->append(QStringLiteral("an.nguyen@example.vn"));
    }
    // Runs after this method has returned, giving the page time to take the controller. With d as
    // context the call is dropped if the controller is deleted first.
    QTimer::singleShot(150, d, [d] { static_cast<InvoicesDetailCtrlImp *>(d)->sendEmail(); });
    return d;
}

QObject *InvoiceDetailGallery::editor()
{
    return editorOf();
}

QObject *InvoiceDetailGallery::editorWithPicker()
{
    InvoicesEditCtrlImp *e = editorOf();
    // Delayed for the same reason as the e-mail sheet: the picker has to open over an editor
    // already on the page.
    QTimer::singleShot(150, e, [e] { e->getCustomerItem(); });
    return e;
}

QObject *InvoiceDetailGallery::pdfView()
{
    release();
    const QString sample = QStringLiteral(GALLERY_BACKEND_DATA_DIR "/invoice_sample.pdf");
    auto *v = InvoiceViewControllerImp::obtain(QVariantMap{{InvoiceViewControllerImp::kFilePathKey, sample},
        {InvoiceViewControllerImp::kIdInvoiceKey, QString::number(kPublishedId)}});
    QQmlEngine::setObjectOwnership(v, QQmlEngine::CppOwnership);
    return v;
}

void InvoiceDetailGallery::release()
{
    // Sheets are cleared first, since they may still be showing the controllers removed below.
    UiBus::instance().reset();
    Registry &registry = Registry::instance();
    registry.remove<SelectCustomerInvoiceController>();
    registry.remove<InvoicesEditCtrl>();
    registry.remove<InvoiceViewController>();
    // Detail controllers are registered under their id as text, so each needs its own removal.
    registry.remove<InvoicesDetailCtrl>(QString::number(kNewId));
    registry.remove<InvoicesDetailCtrl>(QString::number(kPublishedId));
}
