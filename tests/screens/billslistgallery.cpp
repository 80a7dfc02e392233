#include "billslistgallery.h"

#include "gallerysettingssession.h"

#include "data/boxdatahiveimp.h"
#include "data/createorderofflinerepository.h"
#include "orderview/controller/orderviewctrlimp.h"
#include "orderview/controller/orderviewofflinectrl.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/store/localstore.h"
#include "session/login/login.h"
#include "standinbackend.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QDir>
#include <QJsonObject>

using namespace qorv;

namespace {
constexpr qint64 kCafe = 101;

// Dates count back from today so that the bills keep their place relative to the current day. The
// format ends in a space, to which the time is appended: 1 and "18:15:00" give yesterday at 18:15.
QString dayAt(int daysBack, const QString &time)
{
    return QDate::currentDate().addDays(-daysBack).toString(QStringLiteral("yyyy-MM-dd ")) + time;
}

/// A café bill sold offline at `time` today, with one line and its cash payment.
bool storeOfflineBill(BoxDataHiveImp &hive, const QString &customer, const QString &time, double total)
{
    // The bill, its line and its payment must tell the same sum. Quantity is 2, so the unit price
    // is half the total: 58000 gives 2 x 29000. No tax is added, hence the pre-tax sum equals the
    // total.
    OrderModelOffline bill;
    bill.comId = kCafe;
    bill.customerId = 1;
    bill.customerName = customer;
    bill.billDate = dayAt(0, time);
    bill.quantity = 2;
    bill.amount = total;
    bill.totalPreTax = total;
    bill.totalAmount = total;
    bill.status = 1;
    bill.areaName = QStringLiteral("Tầng 1");
    bill.areaUnitName = QStringLiteral("Bàn 2");
    auto line = std::make_shared<OrderProductOffline>();
    line->comId = kCafe;
    line->productId = 12;
    line->productName = QStringLiteral("Cà phê sữa đá");
    line->quantity = 2;
    line->unit = QStringLiteral("ly");
    line->unitPrice = total / 2;
    line->amount = total;
    line->totalPreTax = total;
    line->totalAmount = total;
    line->feature = 1;
    line->active = 1;
    line->position = 1;
    line->productProductUnitId = 1201;
    QList<std::shared_ptr<OrderProductOffline>> lines{line};
    PaymentOffline payment;
    payment.comId = kCafe;
    payment.paymentMethod = QStringLiteral("Tiền mặt");
    payment.totalBill = total;
    payment.amount = total;
    payment.active = 1;
    CreateOrderOfflineRepository repository(hive, Clock::instance());
    return repository.saveBill(bill, lines, payment).ok();
}
} // namespace

BillsListGallery::BillsListGallery() = default;
BillsListGallery::~BillsListGallery() = default;

BillsListGallery &BillsListGallery::instance()
{
    // Kept on the heap for the life of the process, so the store and its hive are not destroyed
    // during static clean-up at exit.
    static BillsListGallery *s = new BillsListGallery;
    return *s;
}

BillsListGallery *BillsListGallery::create(QQmlEngine *, QJSEngine *)
{
    // The engine would otherwise delete the object that instance() keeps returning.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void BillsListGallery::seedBackEnd()
{
    backend::StandInBackend *server = GallerySettingsSession::instance().server();
    // The flag is set only once a server is there, so a call made too early leaves the seeding to
    // a later one. After that it keeps repeated calls from adding the same bills again.
    if (m_seeded || !server)
        return;
    m_seeded = true;
    struct Seed
    {
        int status;
        int daysBack;
        const char *time;
        double total;
        const char *customer;
        double debt;
    };
    const Seed seeds[] = {
        {0, 0, "14:20:00", 185000, "Anh Minh", 0},
        {1, 0, "11:05:00", 64000, "Chị Lan", 0},
        {1, 0, "09:40:00", 250000, "Công ty Hải Âu", 100000},
        {2, 1, "18:15:00", 45000, "Khách lẻ", 0},
        {3, 1, "16:30:00", 120000, "Cô Hoa", 0},
        {0, 1, "08:10:00", 98000, "Bác Tư", 0},
    };
    // The seeds span today and yesterday and the status values 0 to 3, which gives the status tabs
    // different contents.
    for (const Seed &s : seeds) {
        QJsonObject fields;
        fields.insert(QStringLiteral("status"), s.status);
        fields.insert(QStringLiteral("billDate"), dayAt(s.daysBack, QLatin1String(s.time)));
        fields.insert(QStringLiteral("totalAmount"), s.total);
        fields.insert(QStringLiteral("customerName"), QString::fromUtf8(s.customer));
        server->seedBill(kCafe, fields);
    }
}

bool BillsListGallery::openOfflineStore(bool withBills)
{
    // The hive reaches the store through a callback, so it is dropped from the registry and from
    // this object before the store closes.
    Registry::instance().remove<BoxDataHive>();
    m_hive.reset();
    if (m_store)
        m_store->close();
    const QString folder = QDir::tempPath() + QStringLiteral("/tillora-gallery-bills");
    // The folder is emptied only after the old store has closed its files in it; the new store
    // then starts without bills.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    m_store = std::make_unique<LocalStore>();
    if (!m_store->open(folder))
        return false;
    // The callback reads m_store at each call instead of keeping a raw pointer, so it follows the
    // member when the store is replaced.
    m_hive = std::make_shared<BoxDataHiveImp>([this] { return m_store.get(); });
    Registry::instance().put<BoxDataHive>(m_hive, {}, true);
    // The order boxes must be ready before a bill can be saved, and the list needs them even when
    // no bill is stored.
    if (!QCoro::waitFor(m_hive->initHiveOrder()))
        return false;
    if (!withBills)
        return true;
    // The second bill is tried only if the first was saved; either failure makes bills() return
    // null.
    return storeOfflineBill(*m_hive, QStringLiteral("Khách lẻ"), QStringLiteral("10:30:00"), 58000)
        && storeOfflineBill(*m_hive, QStringLiteral("Anh Dũng"), QStringLiteral("12:45:00"), 87000);
}

QObject *BillsListGallery::bills(bool offline, bool selected)
{
    // The old controllers go before the store they may read is replaced, and their removal makes
    // findOrRegister() below build a new one.
    Registry::instance().remove<OrderViewOfflineCtrl>();
    Registry::instance().remove<OrderViewCtrl>();
    seedBackEnd();
    // The store's display configuration (the status tabs), as the login's loaders leave it.
    QCoro::waitFor(Login::login().getAppInfoConfigs());
    // The store is opened anew in both cases; `offline` only decides whether it holds bills.
    if (!openOfflineStore(offline))
        return nullptr;
    auto *list = static_cast<OrderViewCtrlImp *>(OrderViewCtrlImp::findOrRegister());
    QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
    // Its first page, and the end of its start (the loading overlay goes then).
    QCoro::waitFor(list->onRefresh());
    // The flag is tested first because waiting for a change that has already happened would never
    // end.
    if (list->isLoadingOverlay())
        QCoro::waitFor(qCoro(list, &BaseGetxController::isLoadingOverlayChanged));
    // This comes after the load because the row is addressed by its index in the filled list.
    if (selected)
        list->openDetailAt(0);
    return list;
}
