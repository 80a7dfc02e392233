/*
 * Shows the cash book with known entries by preparing the session and the server's data before the
 * list controller exists. Permissions, display settings and entries are shared by the whole
 * process, so the preparation adds only what is absent and can run again on each call. The
 * controller itself is made anew each time, loaded to the end, and then driven by the same taps a
 * user would make.
 */
#include "receiptpaymentgallery.h"

#include "gallerysettingssession.h"

#include "list/receiptpaymentctrlimp.h"

#include "platform/registry/registry.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "standinbackend.h"

#include <QCoroTask>
#include <QJsonObject>

using namespace qorv;
using namespace qorv::receiptpayment;

namespace {

/// The cashier may open the cash book; the store shows both type tabs.
void prepareSession()
{
    // Applied before the controller is obtained, so that it is created with the permission in
    // place.
    Permissions::instance().apply({QStringLiteral("2402")});
    QList<DisplayConfigModel> list = AppInfor::instance().listDisplayConfig();
    // Counts only the entries added here: with both codes absent TT gets 1 and TC gets 2, but if
    // TT is already there TC gets 1.
    int position = 1;
    for (const QString &code : {QStringLiteral("TT"), QStringLiteral("TC")}) {
        if (AppInfor::instance().displayConfig(code))
            continue;
        DisplayConfigModel entry;
        entry.code = code;
        entry.position = position++;
        entry.active = true;
        entry.parentCode = QStringLiteral("RECEIPT_PAYMENT");
        list.append(entry);
    }
    AppInfor::instance().updateDisplayConfig(list);
}

/// Entries of this month around today, put in once.
void seedEntries()
{
    backend::StandInBackend *server = GallerySettingsSession::instance().server();
    if (!server)
        return;
    backend::Collection *entries = server->collection(QStringLiteral("receipt_payment"));
    // Entry 8001 stands for the whole set: if it is present, nothing is inserted. An id added to
    // the list later therefore appears only on a server that has not been seeded yet.
    if (entries->get(101, 8001))
        return;
    const QDate today = QDate::currentDate();
    // Dates are counted back from the current day, so the list looks recent whenever it is opened.
    // With today the 10th, at(3, 9, 0) gives the 7th at 09:00:00.
    const auto at = [&](int daysBack, int hour, int minute) {
        return QDateTime(today.addDays(-daysBack), QTime(hour, minute)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    };
    struct Entry
    {
        qint64 id;
        int type;
        QString date;
        double amount;
        qint64 businessTypeId;
        QString businessType;
        QString note;
    };
    const QList<Entry> seeded{
        {8001, 0, at(0, 8, 15), 250000, 1, QStringLiteral("Lãi tiền gửi"), QStringLiteral("Lãi tiền gửi tháng trước")},
        {8002, 1, at(0, 10, 40), 1350000, 3, QStringLiteral("Tiền điện"),
            QStringLiteral("Hoá đơn tiền điện tháng này")},
        {8003, 0, at(0, 14, 5), 120000, 2, QStringLiteral("Thu khác"), QStringLiteral("Bán bã cà phê")},
        {8004, 1, at(1, 16, 30), 380000, 4, QStringLiteral("Tiền nước"), QStringLiteral("Hoá đơn nước")},
        {8005, 0, at(3, 9, 0), 2000000, 2, QStringLiteral("Thu khác"), QStringLiteral("Khách đặt tiệc cọc trước")},
    };
    for (const Entry &e : seeded) {
        // The type decides both the description and the number's prefix: 8001 of type 0 becomes
        // PT8001 and 8002 of type 1 becomes PC8002. Together the receipts come to 2,370,000 and
        // the payments to 1,730,000.
        entries->insert(QJsonObject{{"id", e.id}, {"comId", 101}, {"type", e.type},
            {"typeDesc", e.type == 0 ? "Phiếu thu" : "Phiếu chi"}, {"date", e.date},
            {"no", (e.type == 0 ? QStringLiteral("PT") : QStringLiteral("PC")) + QString::number(e.id)},
            {"amount", e.amount}, {"customerName", ""}, {"customerId", 0}, {"note", e.note},
            {"businessTypeId", e.businessTypeId}, {"businessTypeName", e.businessType}});
    }
}

void keep(QObject *o)
{
    if (o)
        QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
}

} // namespace

QObject *ReceiptPaymentGallery::list()
{
    Registry::instance().remove<ReceiptPaymentCtrl>();
    prepareSession();
    seedEntries();
    ReceiptPaymentCtrl *c = ReceiptPaymentCtrlImp::obtain();
    keep(c);
    // There may be no form beside the list; keep() accepts null for that case.
    keep(c->formController());
    QCoro::waitFor(c->getAllTransactions());
    // Today's entries shown; on a wide screen the newest of them in the form beside the list.
    if (c->rowsModel()->count() > 0)
        c->tapDay(0);
    // Row 0 is the day's header, so row 1 is its first entry once the day is open. The header
    // check covers a day that shows no entries, where row 1 would be the next day's header.
    if (c->formController() && c->rowsModel()->count() > 1 && !c->rowsModel()->rows().at(1).isHeader)
        QCoro::waitFor(c->navToEditReceiptPayment(c->rowsModel()->rows().at(1).entry));
    return c;
}
