/*
 * Puts warehouse documents into the gallery's server and hands out list and detail controllers
 * loaded with them. list and detail share one preparation: old controllers leave the registry,
 * permissions and display entries are set, and the documents are seeded before a controller asks
 * for them. Their loading coroutines are then waited for, so that work is over before the
 * controller goes back to QML. openDiscount needs none of this and opens its page with fixed
 * figures.
 */
#include "warehousegallery.h"

#include "gallerysettingssession.h"

#include "detail/warehousedetailctrlimp.h"
#include "discount/discountpage.h"
#include "list/warehousectrlimp.h"
#include "model/detailwarehousearguments.h"

#include "platform/registry/registry.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "standinbackend.h"
#include "utils/appconfig.h"
#include "warehouseendpoints.h"

#include <QCoroTask>
#include <QJsonArray>

using namespace qorv;
using namespace qorv::warehouse;

namespace {

void forgetControllers()
{
    Registry::instance().remove<WarehouseCtrl>();
    Registry::instance().remove<WarehouseDetailCtrl>();
}

/// The stock keeper may make and change receipts and issues; the store shows both tabs.
void prepareSession()
{
    Permissions::instance().apply({QStringLiteral("2202"), QStringLiteral("2302")});
    QList<DisplayConfigModel> list = AppInfor::instance().listDisplayConfig();
    int position = 40;
    for (const QString &code : {QStringLiteral("NK"), QStringLiteral("XK")}) {
        // A code the store already has keeps its entry and uses up no position. With both missing,
        // NK gets 40 and XK 41; with only XK missing, XK gets 40.
        if (AppInfor::instance().displayConfig(code))
            continue;
        DisplayConfigModel entry;
        entry.code = code;
        entry.position = position++;
        entry.active = true;
        list.append(entry);
    }
    AppInfor::instance().updateDisplayConfig(list);
}

QJsonObject line(qint64 unit, const QString &name, const QString &unitName, double quantity, double price)
{
    // Lines carry no discount of their own, so amount and totalAmount are the same product: 12 ×
    // 18,000 gives 216,000 in both. seedDocuments adds up these very keys, so a renamed key would
    // count as 0 there.
    return QJsonObject{{"productProductUnitId", unit}, {"quantity", quantity}, {"unitPrice", price},
        {"amount", quantity * price}, {"discountAmount", 0}, {"totalAmount", quantity * price}, {"productName", name},
        {"unitName", unitName}, {"productCode", ""}, {"lotNo", ""}};
}

/// Documents of this month around today, put in once.
void seedDocuments()
{
    backend::StandInBackend *server = GallerySettingsSession::instance().server();
    if (!server)
        return;
    backend::Collection *docs = server->collection(backend::WarehouseEndpoints::documentCollection);
    // The first seeded document answers for the whole set, as they are inserted together. This
    // lets list and detail both call the function without putting the documents in twice.
    if (docs->get(101, 9001))
        return;
    // Read once, so that the documents keep their distance from each other even if midnight passes
    // meanwhile. With it, at(1, 16, 30) is yesterday at 16:30.
    const QDate today = QDate::currentDate();
    const auto at = [&](int daysBack, int hour, int minute) {
        return QDateTime(today.addDays(-daysBack), QTime(hour, minute)).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    };
    struct Doc
    {
        qint64 id;
        int type;
        QString date;
        QString party;
        QJsonArray lines;
        double discount;
        double cost;
    };
    const QList<Doc> seeded{
        {9001, 1, at(0, 8, 15), QStringLiteral("Công ty Cà phê Tây Nguyên"),
            {line(341, QStringLiteral("Sữa tươi không đường"), QStringLiteral("Hộp"), 12, 18000),
                line(321, QStringLiteral("Cà phê hạt Robusta"), QStringLiteral("Kg"), 3, 185000)},
            20000, 15000},
        {9002, 1, at(0, 10, 40), QStringLiteral("Đại lý Sữa Minh An"),
            {line(342, QStringLiteral("Sữa tươi không đường"), QStringLiteral("Thùng"), 2, 400000)}, 0, 0},
        {9003, 2, at(0, 14, 5), QStringLiteral("Quán Gió Biển chi nhánh 2"),
            {line(341, QStringLiteral("Sữa tươi không đường"), QStringLiteral("Hộp"), 6, 22000)}, 0, 0},
        {9004, 1, at(1, 16, 30), QStringLiteral("Công ty Cà phê Tây Nguyên"),
            {line(321, QStringLiteral("Cà phê hạt Robusta"), QStringLiteral("Kg"), 5, 185000)}, 25000, 0},
        {9005, 1, at(3, 9, 0), QStringLiteral("Đại lý Sữa Minh An"),
            {line(341, QStringLiteral("Sữa tươi không đường"), QStringLiteral("Hộp"), 24, 18000)}, 0, 30000},
    };
    for (const Doc &d : seeded) {
        // The document's sums come from its lines, so only the lines need editing. For 9001 the
        // quantity is 12 + 3 = 15 and the amount 216,000 + 555,000 = 771,000.
        double quantity = 0;
        double amount = 0;
        for (const QJsonValue &l : d.lines) {
            quantity += l.toObject().value("quantity").toDouble();
            amount += l.toObject().value("totalAmount").toDouble();
        }
        // Type 1 is a receipt and the rest are issues. This picks the description, the number's
        // prefix, the business type and whether the supplier fields are filled; the party is
        // written as customerName in both cases.
        const bool receipt = d.type == 1;
        // The discount is taken off and the cost added: 9001 totals 771,000 - 20,000 + 15,000 =
        // 766,000. The id is padded to six digits, so its number reads NK009001.
        docs->insert(QJsonObject{{"id", d.id}, {"comId", 101}, {"type", d.type},
            {"typeDesc", receipt ? "Nhập kho" : "Xuất kho"}, {"date", d.date},
            {"no",
                (receipt ? QStringLiteral("NK") : QStringLiteral("XK")) + QString::number(d.id).rightJustified(6, '0')},
            {"businessTypeCode", receipt ? "N5" : "X8"}, {"customerName", d.party}, {"customerId", 7},
            {"supplierName", receipt ? d.party : QString()}, {"supplierId", receipt ? 7 : 0}, {"quantity", quantity},
            {"amount", amount}, {"discountAmount", d.discount}, {"costAmount", d.cost},
            {"totalAmount", amount - d.discount + d.cost}, {"description", "Giao hàng buổi sáng, kiểm đủ số lượng"},
            {"creator", ""}, {"billId", 0}, {"productTypes", d.lines.size()}, {"detail", d.lines}});
    }
}

void keep(QObject *o)
{
    if (o)
        QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
}

} // namespace

QObject *WarehouseGallery::list()
{
    forgetControllers();
    prepareSession();
    seedDocuments();
    WarehouseCtrl *c = WarehouseCtrlImp::obtain();
    keep(c);
    keep(c->detailController());
    // The rows are read right below, so the filtered load has to end first.
    QCoro::waitFor(c->getWarehouseWithFilter());
    // Today's documents shown; on a wide screen the newest of them beside the list.
    for (int row = 0; row < c->rowsModel()->count(); ++row) {
        if (c->rowsModel()->rows().at(row).isHeader) {
            c->tapDay(row);
            break;
        }
    }
    if (auto *detail = qobject_cast<WarehouseDetailCtrl *>(c->detailController())) {
        // The search starts again from the top, since rows found before the day was tapped may
        // have moved. With no document row, the detail stays as it is.
        for (int row = 0; row < c->rowsModel()->count(); ++row) {
            if (!c->rowsModel()->rows().at(row).isHeader) {
                // This is a copy, so the id and business type used after the tap do not depend on
                // the model's rows staying as they were.
                const InOutWardList doc = c->rowsModel()->rows().at(row).document;
                c->tapDocument(row);
                QCoro::waitFor(
                    detail->getArguments(QVariant::fromValue(DetailWarehouseArguments{doc.id, doc.businessTypeCode})));
                break;
            }
        }
    }
    return c;
}

QObject *WarehouseGallery::detail()
{
    forgetControllers();
    prepareSession();
    seedDocuments();
    WarehouseDetailCtrl *d = WarehouseDetailCtrlImp::obtain(QVariant());
    keep(d);
    // The detail controller is obtained with an empty argument and told its document here. N5 is
    // the business type that seedDocuments gives to receipts such as 9001.
    QCoro::waitFor(d->getArguments(QVariant::fromValue(DetailWarehouseArguments{9001, QStringLiteral("N5")})));
    return d;
}

void WarehouseGallery::openDiscount()
{
    // The figures agree with each other: 25,000 is 10 % of 250,000.
    DiscountPage::open(DiscountModel{250000, 25000, 10, std::nullopt});
}
