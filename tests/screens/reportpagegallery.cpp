/*
 * Prepares the report page and the profit page with loaded figures, so they can be drawn at once.
 * Product answers are scripted on the gallery's server first, then the controllers fetch them
 * through their normal requests, and only then is a page handed to QML. The chart controllers are
 * loaded separately from the page controller, which is made anew on each call. The seeded answers
 * and the date presets last for the process and are set up once.
 */
#include "reportpagegallery.h"

#include "gallerysettingssession.h"
#include "reportgallery.h"
#include "standinbackend.h"

#include "chart/flatchartcontroller.h"
#include "chart/linechartcontroller.h"
#include "chart/piechartcontroller.h"
#include "chart/reportcharts.h"
#include "page/reportpagecontroller.h"
#include "profit/productprofitstatscontroller.h"
#include "repository/reportrepository.h"

#include "datefilter/datefiltermanager.h"
#include "platform/registry/registry.h"
#include "session/permission/permissions.h"

#include <QCoroTask>
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

using namespace qorv;
using namespace qorv::report;

namespace {

// Wraps `data` in the server's usual success envelope. always() keeps the answer in place for
// repeated requests, which matters because the seeding runs once while the pages can be opened
// many times.
void answer(backend::StandInBackend &server, const QString &path, const QJsonValue &data)
{
    server.addScript(backend::Script::on("GET", path)
                         .json(QJsonObject{{"status", true}, {"message", QJsonArray{}}, {"reason", ""}, {"data", data}})
                         .always());
}

/// The café's products of the day: sold (by revenue), in stock, and their profit.
void seedProducts()
{
    static bool seeded = false;
    backend::StandInBackend *server = GallerySettingsSession::instance().server();
    // Without a server the flag stays false, so a later call can still seed.
    if (seeded || !server)
        return;
    seeded = true;
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    struct Product
    {
        int id;
        const char *name;
        const char *unit;
        double quantity;
        double revenue;
        double profit;
        double onHand;
        double value;
    };
    const QList<Product> products{
        {1, "Cà phê sữa đá", "Ly", 48, 1440000, 720000, 120, 3600000},
        {2, "Bạc xỉu", "Ly", 31, 1085000, 496000, 85, 2550000},
        {3, "Trà đào cam sả", "Ly", 26, 1170000, 650000, 42.5, 1275000},
        {4, "Bánh mì thịt", "Cái", 18, 450000, 162000, 0, 0},
        {5, "Sinh tố bơ", "Ly", 12, 540000, 228000, 16, 640000},
        {6, "Nước suối", "Chai", 40, 400000, 160000, 230, 1840000},
    };
    QJsonArray hot;
    QJsonArray profit;
    QJsonArray stock;
    double quantity = 0, revenue = 0, profitTotal = 0, onHand = 0, value = 0;
    // One table feeds all three answers, and the totals are summed in the same pass, so they match
    // their detail lines after any change to the table. As it stands they are 175 sold, revenue
    // 5,085,000, profit 2,416,000, and 493.5 in stock worth 9,905,000.
    for (const Product &p : products) {
        hot.append(QJsonObject{{"id", p.id}, {"name", p.name}, {"unitName", p.unit}, {"totalAmount", p.revenue},
            {"totalQuantity", p.quantity}, {"image", QJsonValue::Null}});
        profit.append(QJsonObject{{"id", p.id}, {"name", p.name}, {"unitName", p.unit}, {"quantity", p.quantity},
            {"revenue", p.revenue}, {"profit", p.profit}});
        // The id is padded with zeros to three digits, so product 1 gets the code SP001.
        stock.append(QJsonObject{{"id", p.id}, {"code2", QStringLiteral("SP%1").arg(p.id, 3, 10, QLatin1Char('0'))},
            {"name", p.name}, {"toOnHand", p.onHand}, {"toValue", p.value}});
        quantity += p.quantity;
        revenue += p.revenue;
        profitTotal += p.profit;
        onHand += p.onHand;
        value += p.value;
    }
    answer(*server, ReportRepository::kHotSales, QJsonObject{{"detail", hot}});
    answer(*server, ReportRepository::kProductProfit,
        QJsonObject{{"comId", 101}, {"fromDate", today}, {"toDate", today}, {"totalQuantity", quantity},
            {"totalRevenue", revenue}, {"totalProfit", profitTotal}, {"detail", profit}});
    answer(*server, ReportRepository::kInventory,
        QJsonObject{{"comId", 101}, {"keyword", QJsonValue::Null}, {"toOnHand", onHand}, {"toValue", value},
            {"createTime", today + QStringLiteral("T19:30:00")}, {"detail", stock}});
}

/// The date presets the period drop-downs list (the application's splash makes them).
void presets()
{
    // An already filled list is left alone, so presets made elsewhere are not set up a second
    // time.
    if (DateFilterManager::instance().suggestModels().isEmpty())
        DateFilterManager::instance().init();
}

// Called before the pointer reaches QML, which could otherwise collect a returned object that has
// no parent.
void keep(QObject *o)
{
    if (o)
        QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
}

} // namespace

QObject *ReportPageGallery::reportPage(int tab)
{
    // Bills, products and presets have to be ready before the fetches below, which read them.
    ReportGallery::seedToday();
    seedProducts();
    presets();
    Permissions::instance().apply({QStringLiteral("2701")});
    const Services &services = Services::process();
    // Each wait blocks until that chart has its data, so the page is never returned half loaded.
    QCoro::waitFor(ReportControllers::line(services)->fetchData());
    QCoro::waitFor(ReportControllers::flat(services)->fetchData());
    QCoro::waitFor(ReportControllers::pie(services)->fetchData());
    Registry::instance().remove<ReportPageController>();
    ReportPageController *page = ReportPageController::obtain(services);
    keep(page);
    // Limits `tab` to the last view, as the number of views can vary: with three views, tab 5
    // selects index 2. The size is cast because std::min needs both arguments of one type.
    page->setCurrentIndex(std::min(tab, int(page->tabViews().size()) - 1));
    return page;
}

QObject *ReportPageGallery::profit()
{
    seedProducts();
    presets();
    Registry::instance().remove<ProductProfitStatsController>();
    ProductProfitStatsController *c = ProductProfitStatsController::obtain(Services::process());
    keep(c);
    // The lines are loaded first, so that the taps below sort real data.
    QCoro::waitFor(c->fetchData());
    if (c->wide()) {
        // The second tap on the same column turns the order round, which leaves revenue
        // descending.
        c->tapWideColumn(int(ProfitSort::Column::Revenue));
        c->tapWideColumn(int(ProfitSort::Column::Revenue));
    } else {
        c->tapHeader(2);
    }
    return c;
}
