/*
 * Scripts the server's answers for promotions, product groups and products, then opens the
 * promotion pages over them. freshList() sets the scripts and makes a new list controller; list()
 * and form() both begin with it, and openPicker() reaches it through form(0). A form is filled by
 * calls to its setters, where the order matters: the type comes first, then the tiers by index,
 * then the time conditions. The calendar and the time picker open straight on the UiBus and need
 * none of this.
 */
#include "promotiongallery.h"

#include "gallerysettingssession.h"

#include "repository/voucherrepository.h"
#include "util/weekdays.h"
#include "voucherdetail/voucherdetailcontrollerimp.h"
#include "voucherlist/voucherlistcontrollerimp.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "standinbackend.h"
#include "utils/appconfig.h"
#include "views/calendarpicker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>

using namespace qorv;
using namespace qorv::promotion;

namespace {

// Gives each form a name of its own, so form() does not come back with one that an earlier call
// filled.
int g_serial = 0;

// Waits by time alone, so a reply slower than `ms` is not there yet when the caller goes on.
void settle(int ms = 300)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The id is that of a product in one of its units, not of the product; fields not set here keep
// their defaults.
OrderProductMB product(qint64 unitId, const QString &code, const QString &name)
{
    OrderProductMB p;
    p.productProductUnitId = unitId;
    p.productCode = code;
    p.productName = name;
    return p;
}

ProductGroup group(qint64 id, const QString &name)
{
    ProductGroup g;
    g.id = id;
    g.name = name;
    return g;
}

// One promotion as the list's reply carries it. An empty `end` turns into a JSON null, as for
// MUA2TANG1, which has a start and no end date.
QJsonObject row(
    qint64 id, const QString &code, const QString &name, int status, int type, const QString &start, const QString &end)
{
    // Only the type number in the condition follows `type`; the 10 percent and the range of
    // 200,000 to 500,000 are the same for every row, gifts included.
    return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("code"), code}, {QStringLiteral("name"), name},
        {QStringLiteral("startTime"), start},
        {QStringLiteral("endTime"), end.isEmpty() ? QJsonValue() : QJsonValue(end)},
        {QStringLiteral("applyType"), QString()}, {QStringLiteral("status"), status}, {QStringLiteral("type"), type},
        {QStringLiteral("conditions"),
            QJsonArray{QJsonObject{{QStringLiteral("type"), type},
                {QStringLiteral("discountPercent"), QStringLiteral("10")}, {QStringLiteral("discountType"), true},
                {QStringLiteral("minValue"), 200000}, {QStringLiteral("maxValue"), 500000}}}},
        {QStringLiteral("extTimeConditions"),
            QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("days_of_the_week")},
                {QStringLiteral("values"), QJsonArray{QStringLiteral("SAT"), QStringLiteral("SUN")}}}}},
        {QStringLiteral("comId"), 101}};
}

// Gives fixed answers to three requests: the promotion page, the groups and the products. Without
// a server it does nothing, and the pages get whatever comes without scripts.
void scriptList()
{
    backend::StandInBackend *server = GallerySettingsSession::instance().server();
    if (!server)
        return;
    // Cleared first, so calling this for each new page replaces the answers and does not add to
    // them.
    server->clearScripts();
    // One row for each of the types 100, 102 and 200; the middle one has status 0 where the others
    // have 1.
    const QJsonArray rows{
        row(31, QStringLiteral("KM-T3"), QStringLiteral("Giảm 10% đơn từ 200.000đ cuối tuần"), 1, 100,
            QStringLiteral("2024-03-05"), QStringLiteral("2024-03-31")),
        row(32, QStringLiteral("TANG-LY"), QStringLiteral("Tặng 1 ly trà đào cho đơn từ 300.000đ"), 0, 102,
            QStringLiteral("2024-04-01"), QStringLiteral("2024-04-30")),
        row(33, QStringLiteral("MUA2TANG1"), QStringLiteral("Mua 2 cà phê sữa tặng 1 bánh mì"), 1, 200,
            QStringLiteral("2024-05-01"), QString()),
    };
    // The count is taken from the array itself, so a row added above keeps the two in step.
    server->addScript(backend::Script::on("GET", VoucherRepository::kPage)
                          .json(QJsonObject{{QStringLiteral("status"), true}, {QStringLiteral("message"), QJsonArray()},
                              {QStringLiteral("data"), rows}, {QStringLiteral("count"), rows.size()}})
                          .always());
    // Group 2 has the id and name that form() puts into the second gift tier, so the form and the
    // server's list agree.
    const QJsonArray groups{
        QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("Cà phê")},
            {QStringLiteral("productIds"), QJsonArray{1, 2}}},
        QJsonObject{{QStringLiteral("id"), 2}, {QStringLiteral("name"), QStringLiteral("Trà")},
            {QStringLiteral("productIds"), QJsonArray{3}}},
        QJsonObject{{QStringLiteral("id"), 3}, {QStringLiteral("name"), QStringLiteral("Bánh ngọt")},
            {QStringLiteral("productIds"), QJsonArray{4}}},
    };
    server->addScript(backend::Script::on("GET", VoucherRepository::kGroups)
                          .json(QJsonObject{{QStringLiteral("status"), true}, {QStringLiteral("message"), QJsonArray()},
                              {QStringLiteral("data"), groups}, {QStringLiteral("count"), groups.size()}})
                          .always());
    // Shapes one product of the reply; `unitId` is the same kind of id as in product() above,
    // which is what ties a picked product to its row.
    const auto item = [](qint64 unitId, const QString &code, const QString &name, const QString &unit, double price) {
        return QJsonObject{{QStringLiteral("productProductUnitId"), unitId}, {QStringLiteral("productCode"), code},
            {QStringLiteral("productName"), name}, {QStringLiteral("unit"), unit}, {QStringLiteral("salePrice"), price},
            {QStringLiteral("groups"), QJsonArray()}};
    };
    // Ids 11, 12 and 13 come back with the same codes and names in form() and openPicker(); change
    // them together. The last has an empty unit, so a row without one is shown too.
    const QJsonArray products{
        item(11, QStringLiteral("CF01"), QStringLiteral("Cà phê sữa đá"), QStringLiteral("Ly"), 29000),
        item(12, QStringLiteral("CF02"), QStringLiteral("Bạc xỉu"), QStringLiteral("Ly"), 32000),
        item(13, QStringLiteral("BM01"), QStringLiteral("Bánh mì thịt"), QString(), 25000)};
    server->addScript(backend::Script::on("POST", VoucherRepository::kProducts)
                          .json(QJsonObject{{QStringLiteral("status"), true}, {QStringLiteral("message"), QJsonArray()},
                              {QStringLiteral("data"), products}, {QStringLiteral("count"), products.size()}})
                          .always());
}

VoucherListControllerImp *freshList()
{
    // The scripts must stand before the controller is made, or its first request would miss them.
    // The registered list is removed so that obtain() does not come upon it.
    scriptList();
    Registry::instance().remove<VoucherListControllerImp>();
    auto *list = VoucherListControllerImp::obtain();
    QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
    settle(500);
    return list;
}

} // namespace

// Kind 0 gives the form untouched; 100, 102 and 200 fill it with tiers of that type and a common
// set of time conditions.
QObject *PromotionGallery::form(int kind)
{
    freshList();
    // The empty second argument means no stored promotion, so the form is that of a new one.
    auto *f = VoucherDetailControllerImp::obtain(QStringLiteral("gallery-form-%1").arg(++g_serial), {});
    QQmlEngine::setObjectOwnership(f, QQmlEngine::CppOwnership);
    settle(100);
    if (kind == 0)
        return f;
    // Code and name fall through to the texts of kind 200 for whatever is neither 100 nor 102.
    f->setCodeText(kind == 100 ? QStringLiteral("KM-T3")
            : kind == 102      ? QStringLiteral("TANG-LY")
                               : QStringLiteral("MUA2TANG1"));
    f->setNameText(kind == 100 ? QStringLiteral("Giảm giá theo bậc tổng tiền")
            : kind == 102      ? QStringLiteral("Tặng ly trà đào")
                               : QStringLiteral("Mua 2 cà phê tặng 1 bánh mì"));
    // Chosen before any tier is written, because the fields filled below depend on the type.
    f->chooseType(kind);
    // Both kinds go by the bill's total: the first tier runs from 200,000 to 500,000 and the
    // second from 500,001 with no maximum, so no amount falls into both.
    if (kind == 100 || kind == 102) {
        f->setTierNumber(0, QStringLiteral("minValue"), QStringLiteral("200000"));
        f->setTierNumber(0, QStringLiteral("maxValue"), QStringLiteral("500000"));
        if (kind == 100) {
            f->setDiscountText(0, QStringLiteral("10"));
        } else {
            f->setTierNumber(0, QStringLiteral("getQuantity"), QStringLiteral("1"));
            // The second argument tells the side of the goods: false for those given, true for
            // those to be bought, as kind 200 uses it.
            f->applyPickedGoods(0, false,
                ProductResponse{ProductResponse::Products,
                    {product(21, QStringLiteral("TD01"), QStringLiteral("Trà đào cam sả"))}, {}});
        }
        // Index 1 is valid only after this call.
        f->addTier();
        f->setTierNumber(1, QStringLiteral("minValue"), QStringLiteral("500001"));
        if (kind == 100) {
            // The mode changes before the text goes in, so that 80000 is taken as an amount and
            // not as a percentage.
            f->setDiscountMode(1, false);
            f->setDiscountText(1, QStringLiteral("80000"));
        } else {
            f->setTierNumber(1, QStringLiteral("getQuantity"), QStringLiteral("2"));
            f->applyPickedGoods(
                1, false, ProductResponse{ProductResponse::Groups, {}, {group(2, QStringLiteral("Trà"))}});
        }
    } else if (kind == 200) {
        // Two of either coffee, in any mix the form allows, give one bánh mì at 100 percent off,
        // that is, free.
        f->setTierNumber(0, QStringLiteral("buyQuantity"), QStringLiteral("2"));
        f->applyPickedGoods(0, true,
            ProductResponse{ProductResponse::Products,
                {product(11, QStringLiteral("CF01"), QStringLiteral("Cà phê sữa đá")),
                    product(12, QStringLiteral("CF02"), QStringLiteral("Bạc xỉu"))},
                {}});
        f->setDiscountText(0, QStringLiteral("100"));
        f->setTierNumber(0, QStringLiteral("getQuantity"), QStringLiteral("1"));
        f->applyPickedGoods(0, false,
            ProductResponse{
                ProductResponse::Products, {product(13, QStringLiteral("BM01"), QStringLiteral("Bánh mì thịt"))}, {}});
        f->setFixedQuantity(false);
    }
    // From here on the three kinds are alike. The ignored days, 19 and 30 May, lie within these
    // dates, and the 19th is a Sunday, which the weekday condition alone would let in.
    f->chooseStartDate(QDate(2024, 5, 1));
    f->chooseEndDate(QDate(2024, 5, 31));
    f->setDays({QStringLiteral("1"), QStringLiteral("15")});
    f->setMonths({QStringLiteral("5")});
    // This setter takes the labels shown on the page, so the codes go through labelOf(); the days
    // and months around it are passed as plain numbers in text.
    f->setWeekdays({WeekDays::labelOf(QStringLiteral("SAT")), WeekDays::labelOf(QStringLiteral("SUN"))});
    // The bare dash is a slot with neither start nor end, a row added but not filled in.
    f->setTimeSlots({QStringLiteral("07:00-10:00"), QStringLiteral("14:00-17:00"), QStringLiteral("-")});
    f->setIgnoreDayValues({QStringLiteral("2024-05-19"), QStringLiteral("2024-05-30")});
    f->setStatus(1);
    return f;
}

QObject *PromotionGallery::list(const QString &pane)
{
    VoucherListControllerImp *l = freshList();
    // Any other `pane` leaves the list alone, and so does "detail" when no rows have come, since
    // constFirst() needs at least one.
    if (pane == QLatin1String("create"))
        l->showCreate();
    else if (pane == QLatin1String("detail") && !l->rows().isEmpty())
        l->showDetail(l->rows().constFirst());
    return l;
}

void PromotionGallery::openPicker(bool products)
{
    auto *f = qobject_cast<VoucherDetailControllerImp *>(form(0));
    // Type 102 has goods to give, which is what the picker is for; the empty form alone has no
    // type chosen here.
    f->chooseType(102);
    // Applied before the picker opens, so that it starts with product 11 already chosen; the
    // scripted reply holds the same product.
    if (products)
        f->applyPickedGoods(0, false,
            ProductResponse{
                ProductResponse::Products, {product(11, QStringLiteral("CF01"), QStringLiteral("Cà phê sữa đá"))}, {}});
    // Not awaited: the sheet stays open for the picture.
    f->pickGoods(0, false);
    // Gives the picker's scripted goods time to arrive.
    settle(500);
}

// The dates are those form() sets: the two ignored days, within the promotion's range of 1 to 31
// May.
void PromotionGallery::openCalendar()
{
    // Not awaited: the sheet stays open for the picture.
    CalendarPicker::pickDates(
        UiBus::instance(), {QDate(2024, 5, 19), QDate(2024, 5, 30)}, QDate(2024, 5, 1), QDate(2024, 5, 31));
}

void PromotionGallery::openTimeSheet()
{
    // Not awaited either, so the call returns while the sheet is still open at 08:30.
    CalendarPicker::pickTime(UiBus::instance(), QTime(8, 30));
}
