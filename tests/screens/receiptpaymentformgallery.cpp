/*
 * Puts the receipt-and-payment form into a chosen state by driving its real controller. Each entry
 * point builds a request, discards the controllers of the previous screen through fresh() and then
 * opens, loads or fills the new one. An existing entry needs its server answer scripted before the
 * controller is made, since the controller may start reading at once. The picker is reached
 * through the form and then looked up in the Registry.
 */
#include "receiptpaymentformgallery.h"

#include "businesstype/picker/typereceiptpaymentctrlimp.h"
#include "form/createreceiptpaymentctrlimp.h"
#include "repository/receiptpaymentrepository.h"

#include "gallerysettingssession.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "script.h"
#include "standinbackend.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QJsonDocument>

using namespace qorv;
using namespace qorv::receiptpayment;

namespace {

// Runs the event loop in slices of at most 20 ms until `done` holds or 3 seconds have passed. A
// timeout is not reported, so callers carry on with whatever state was reached.
template<class F> void waitUntil(F done)
{
    const QDeadlineTimer deadline(3000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Without this the QML engine may take over a parentless object returned from an invokable and
// collect it while C++ still uses it. Null is accepted.
void keep(QObject *o)
{
    if (o)
        QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
}

CreateReceiptPaymentCtrl *fresh(const QVariant &argument)
{
    // Clearing the bus and both registrations first keeps an open sheet or typed values of an
    // earlier screen out of the new form.
    UiBus::instance().reset();
    Registry::instance().remove<TypeReceiptPaymentCtrl>();
    Registry::instance().remove<CreateReceiptPaymentCtrl>();
    CreateReceiptPaymentCtrl *c = CreateReceiptPaymentCtrlImp::obtain(argument);
    keep(c);
    return c;
}

/// The by-id answer of the next read.
void answerEntry(const QByteArray &entry)
{
    backend::StandInBackend *server = GallerySettingsSession::instance().server();
    if (!server)
        return;
    const QJsonObject body{
        {"status", true}, {"reason", ""}, {"message", QJsonArray()}, {"data", QJsonDocument::fromJson(entry).object()}};
    server->addScript(backend::Script::on("GET", ReceiptPaymentRepository::kById).json(body));
}

} // namespace

QObject *ReceiptPaymentFormGallery::newEntry(int type)
{
    ReceiptPaymentByIdRequest request;
    request.type = type;
    CreateReceiptPaymentCtrl *c = fresh(QVariant::fromValue(request));
    if (c->showEmptyState())
        c->openNew(type);
    return c;
}

QObject *ReceiptPaymentFormGallery::entry(bool linked)
{
    ReceiptPaymentByIdRequest request;
    request.comId = 101;
    request.type = linked ? 0 : 1;
    request.id = linked ? 61 : 57;
    answerEntry(linked ? QByteArray("{\"id\":61,\"comId\":101,\"billId\":812,\"type\":0,\"amount\":85000,"
                                    "\"note\":\"Thanh toán hoá đơn HD000812\",\"date\":\"2024-05-06 18:20:00\"}")
                       : QByteArray("{\"id\":57,\"comId\":101,\"type\":1,\"businessType\":4,"
                                    "\"businessTypeName\":\"Tiền nước\",\"typeDesc\":\"Phiếu chi\","
                                    "\"date\":\"2025-03-04 09:15:27\",\"amount\":2500000,"
                                    "\"note\":\"Tiền nước tháng 2\",\"no\":\"PC0057\"}"));
    CreateReceiptPaymentCtrl *c = fresh(QVariant::fromValue(request));
    // The tablet layout is loaded here by an explicit read followed by fillData(). In the other
    // layout no read is started here, so the code waits for the controller to reach edit mode by
    // itself.
    if (c->isTabletLayout()) {
        QCoro::waitFor(c->getReceiptPaymentDetail(request));
        c->fillData();
    } else {
        waitUntil([c] { return c->isEdit(); });
    }
    return c;
}

QObject *ReceiptPaymentFormGallery::empty()
{
    return fresh({});
}

void ReceiptPaymentFormGallery::openPicker(const QString &sheet)
{
    ReceiptPaymentByIdRequest request;
    request.type = 1;
    CreateReceiptPaymentCtrl *c = fresh(QVariant::fromValue(request));
    if (c->showEmptyState())
        c->openNew(1);
    // The form must hold the type before the picker opens, so that the picker starts from an
    // existing choice.
    CreateReceiptPaymentModel held;
    held.businessType = 4;
    held.businessTypeName = QStringLiteral("Tiền nước");
    c->fillDataBusinessType(held);
    c->pickBusinessType();
    auto *p = Registry::instance().find<TypeReceiptPaymentCtrl>();
    if (!p)
        return;
    keep(p);
    // The sheets work on the loaded types, so they wait for the rows. Any other `sheet` value
    // leaves the picker alone on screen.
    waitUntil([p] { return !p->rows().isEmpty(); });
    if (sheet == QLatin1String("addition")) {
        p->openAddition();
        p->setCreateName(QStringLiteral("Tiền internet"));
    } else if (sheet == QLatin1String("renameList")) {
        p->openRenameList();
    } else if (sheet == QLatin1String("rename")) {
        p->openRenameList();
        p->openRename(1);
        p->setEditName(QStringLiteral("Tiền nước sinh hoạt"));
    }
}
