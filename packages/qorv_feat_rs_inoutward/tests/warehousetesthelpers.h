#pragma once
// Test helpers of the warehouse screens: a session of the demo café on the in-process stand-in
// with the permissions and display entries the test gives, the layout it chooses, documents put
// straight into the stand-in, and the controllers registered as their routes register them.

#include "detail/warehousedetailctrlimp.h"
#include "list/warehousectrlimp.h"
#include "model/warehousearguments.h"

#include "standinbackend.h"
#include "storetestsession.h"
#include "tryverify.h"
#include "uibusreader.h"
#include "warehouseendpoints.h"

#include "datefilter/datefiltermanager.h"
#include "session/appinfor/appinfor.h"
#include "utils/appconfig.h"

#include <QJsonArray>
#include <QTest>

namespace qorv::test {

struct WarehouseSession : StoreTestSession
{
    static inline const QSize kPhone{390, 844};
    static inline const QSize kTablet{1280, 800};
    static inline const QStringList kAllCodes{QStringLiteral("2202"), QStringLiteral("2302")};

    explicit WarehouseSession(backend::StandInBackend &backendServer)
        : StoreTestSession(backendServer, Time::FakeClock,
            {QStringLiteral("/warehouse_detail"), QStringLiteral("/selectProductImportWarehouse"),
                QStringLiteral("/createImportWarehouse")})
    {
        AppConfig::instance().setIsOffline(false);
        DateFilterManager::instance().init();
    }
    ~WarehouseSession()
    {
        closeAll();
        fx.reset();
    }

    static DisplayConfigModel entry(const QString &code, bool active, int position = 0, const QString &name = {})
    {
        DisplayConfigModel d;
        d.code = code;
        d.displayName = name;
        d.position = position;
        d.active = active;
        d.parentCode = QStringLiteral("RS_INOUT_WARD");
        return d;
    }
    static QList<DisplayConfigModel> bothEntries()
    {
        return {entry(QStringLiteral("NK"), true, 1), entry(QStringLiteral("XK"), true, 2)};
    }

    /// Logs the café's owner in on a phone or a tablet with `codes` granted.
    void login(QSize layout = kPhone, const QList<DisplayConfigModel> &entries = bothEntries(),
        const QStringList &codes = kAllCodes)
    {
        AppConfig::instance().setViewSize(layout);
        enterStore(101, QStringLiteral("minhkhoa"));
        if (QTest::currentTestFailed())
            return;
        grant(codes);
        AppInfor::instance().updateDisplayConfig(entries);
    }

    /// A document put straight into the stand-in (of the café), with one line of product unit 341.
    QJsonObject addDocument(qint64 id, int type, const QString &date, double total, const QString &code = {},
        const QString &customer = QStringLiteral("Công ty Cà phê Tây Nguyên"))
    {
        const QString no = (type == 1 ? QStringLiteral("NK") : QStringLiteral("XK"))
            + QString::number(id).rightJustified(6, QLatin1Char('0'));
        QJsonObject doc{{"id", id}, {"comId", 101}, {"type", type}, {"typeDesc", type == 1 ? "Nhập kho" : "Xuất kho"},
            {"date", date}, {"no", no}, {"businessTypeCode", code.isEmpty() ? (type == 1 ? "N5" : "X8") : code},
            {"customerName", customer}, {"customerId", 7}, {"supplierName", type == 1 ? customer : QString()},
            {"supplierId", type == 1 ? 7 : 0}, {"quantity", 3}, {"amount", total + 5000 - 2000},
            {"discountAmount", 5000}, {"costAmount", 2000}, {"totalAmount", total}, {"description", "Giao buổi sáng"},
            {"creator", ""}, {"billId", 0}, {"productTypes", 1},
            {"detail",
                QJsonArray{QJsonObject{{"id", 1}, {"position", 0}, {"productProductUnitId", 341}, {"productId", 34},
                    {"unitId", 3}, {"quantity", 3}, {"unitPrice", 18000}, {"amount", 54000}, {"discountAmount", 0},
                    {"totalAmount", 54000}, {"productName", "Sữa tươi"}, {"productCode", "ST01"}, {"unitName", "Hộp"},
                    {"lotNo", ""}}}}};
        return server.collection(backend::WarehouseEndpoints::documentCollection)->insert(doc);
    }

    /// The list's controller, registered as its route registers it, with its first page loaded.
    warehouse::WarehouseCtrl *openList()
    {
        const int before = listRequests();
        auto *c = warehouse::WarehouseCtrlImp::obtain();
        if (!c->listFilter().isEmpty())
            tryVerify([&] { return listRequests() > before; }, "the first load");
        waitIdle();
        return c;
    }
    /// The phone detail route's controller for `id` with the business-type code `code`, loaded.
    warehouse::WarehouseDetailCtrl *openDetail(qint64 id, const QString &code)
    {
        auto *c = warehouse::WarehouseDetailCtrlImp::obtain(
            QVariant::fromValue(warehouse::DetailWarehouseArguments{id, code}));
        waitIdle();
        return c;
    }
    [[nodiscard]] int listRequests() const
    {
        return int(server.requestsTo(backend::WarehouseEndpoints::listPath).size());
    }
    /// The query of the last list request.
    [[nodiscard]] QUrlQuery lastListQuery() const
    {
        const auto requests = server.requestsTo(backend::WarehouseEndpoints::listPath);
        return requests.isEmpty() ? QUrlQuery() : requests.last().query;
    }

    void waitIdle(int ms = 60)
    {
        int before = -1;
        while (before != int(server.requests().size())) {
            before = int(server.requests().size());
            QTest::qWait(ms);
        }
    }

    void closeAll()
    {
        UiBus::instance().reset();
        Router::instance().clear();
        Registry::instance().reset();
        QTest::qWait(50);
    }
};

} // namespace qorv::test
