#pragma once
// Test helpers of the report page and the hot-selling, stock and profit reports: a session of the
// café on the in-process stand-in (the process's clock at noon, 7 May 2024) with the permissions
// the test grants and the layout it chooses, and the report answers a test scripts.

#include "chart/reportcharts.h"
#include "chart/reportperiod.h"
#include "hotsales/producthotsalescontroller.h"
#include "inventory/inventorycommonstatscontroller.h"
#include "page/reportpagecontroller.h"
#include "profit/productprofitstatscontroller.h"
#include "repository/reportrepository.h"

#include "datefilter/datefiltermanager.h"
#include "datefilter/shareddatefilter.h"
#include "storetestsession.h"
#include "tryverify.h"
#include "utils/appconfig.h"

#include <QJsonArray>
#include <QTest>

namespace qorv::test {

struct ReportSession : StoreTestSession
{
    static inline const QSize kPhone{390, 844};
    static inline const QSize kDesktop{1280, 800};
    static inline const QString kProfit = report::ReportRepository::kProductProfit;
    static inline const QString kHotSales = report::ReportRepository::kHotSales;
    static inline const QString kInventory = report::ReportRepository::kInventory;

    explicit ReportSession(backend::StandInBackend &backendServer)
        : StoreTestSession(backendServer, Time::FakeClock, {QStringLiteral("/reportProfit")})
    {
        // Each test starts on today's range (the shared range outlives the registry).
        DateFilterManager &dates = DateFilterManager::instance();
        dates.init();
        if (SharedDateFilter *shared = dates.sharedDateFilter())
            shared->setModel(dates.defaultTimeFilterModel());
    }
    ~ReportSession()
    {
        Registry::instance().reset();
        QTest::qWait(30);
    }

    /// The café's manager in store 101 on a phone or a desktop, with `codes`.
    void login(QSize layout = kPhone, const QStringList &codes = {QStringLiteral("2701")})
    {
        AppConfig::instance().setViewSize(layout);
        enterStore(101, QStringLiteral("minhkhoa"));
        if (QTest::currentTestFailed())
            return;
        grant(codes);
    }

    /// `path` answers the envelope with `data` (`times` answers, 0 for every one), after `delayMs`.
    void answer(const QString &path, const QJsonValue &data, int times = 0, int delayMs = 0)
    {
        auto script
            = backend::Script::on("GET", path)
                  .json(QJsonObject{{"message", QJsonArray()}, {"reason", ""}, {"status", true}, {"data", data}});
        if (delayMs > 0)
            script.delay(delayMs);
        if (times > 0)
            script.times(times);
        else
            script.always();
        server.addScript(script);
    }
    /// `path` refuses once with `reason`.
    void refuse(const QString &path, const QString &reason = QStringLiteral("Lỗi máy chủ"))
    {
        server.addScript(backend::Script::on("GET", path)
                             .json(QJsonObject{{"message", QJsonArray{QJsonObject{{"code", "E"}, {"message", reason}}}},
                                 {"reason", reason}, {"status", false}})
                             .times(1));
    }

    /// A profit answer of 7 May 2024 with `detail` and its totals.
    static QJsonObject profit(const QJsonArray &detail, double quantity, double revenue, double profitTotal)
    {
        return {{"comId", 101}, {"fromDate", "2024-05-07"}, {"toDate", "2024-05-07"}, {"totalQuantity", quantity},
            {"totalRevenue", revenue}, {"totalProfit", profitTotal}, {"detail", detail}};
    }
    static QJsonObject line(
        int id, const QString &name, const QJsonValue &unit, double quantity, double revenue, double profitValue)
    {
        return {{"id", id}, {"name", name}, {"unitName", unit}, {"quantity", quantity}, {"revenue", revenue},
            {"profit", profitValue}};
    }
    /// The café's usual profit answer: three lines in the back-end's order.
    static QJsonObject cafeProfit()
    {
        return profit(
            QJsonArray{line(1, "Cà phê sữa", "Ly", 12, 300000, 120000),
                line(2, "Bánh mì", QJsonValue::Null, 2.5, 75000, 0), line(3, "Trà đào", " ", 7, 210000, 140000)},
            21.5, 585000, 260000);
    }

    static QJsonObject hotProduct(int id, const QString &name, const QJsonValue &unit, double amount, double quantity)
    {
        return {{"id", id}, {"name", name}, {"unitName", unit}, {"totalAmount", amount}, {"totalQuantity", quantity},
            {"image", QJsonValue::Null}};
    }

    /// One stock page: `count` products numbered from `first`.
    static QJsonObject stockPage(int first, int count, double onHand = 12.7, double value = 250000)
    {
        QJsonArray detail;
        for (int i = first; i < first + count; ++i) {
            detail.append(QJsonObject{{"id", i}, {"code2", QStringLiteral("SP%1").arg(i, 3, 10, QLatin1Char('0'))},
                {"name", QStringLiteral("Sản phẩm %1").arg(i)}, {"toOnHand", onHand}, {"toValue", value}});
        }
        return {{"comId", 101}, {"keyword", QJsonValue::Null}, {"toOnHand", 1520}, {"toValue", 15250000},
            {"createTime", "2024-05-07T12:00:00"}, {"detail", detail}};
    }

    [[nodiscard]] static report::ReportPeriod &period()
    {
        return report::ReportControllers::period(Services::process());
    }

    /// Waits until `path` has been asked `count` times and the requests of the moment ended.
    void waitAsked(const QString &path, int count)
    {
        tryVerify([&] { return int(server.requestsTo(path).size()) >= count; }, "the request");
        waitIdle();
    }
    void waitIdle(int ms = 60)
    {
        int before = -1;
        while (before != int(server.requests().size())) {
            before = int(server.requests().size());
            QTest::qWait(ms);
        }
    }
};

} // namespace qorv::test
