#pragma once
// Helpers of the save and pay tests: the key order of a JSON text as written, the stored bill read
// back into the cart model, and the stand-in session the tests open the screen in.

#include "createorder/controller/createorderctrlimp.h"
#include "models/argumentmodel.h"
#include "models/billconversions.h"

#include "env/envswitcher.h"
#include "platform/record/recordio.h"
#include "request/baserequest.h"
#include "standinbackend.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include "createordertesthelpers.h"
#include "testjson.h"
#include "uibusreader.h"

namespace qorv::test {

/// The keys of the JSON object that `text` starts with, at its top level, in the order they are
/// written.
inline QList<QByteArray> writtenKeys(const QByteArray &text)
{
    QList<QByteArray> keys;
    int depth = 0;
    bool inString = false;
    bool expectKey = false;
    qsizetype keyStart = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (inString) {
            if (ch == '\\') {
                ++i;
            } else if (ch == '"') {
                inString = false;
                if (keyStart >= 0) {
                    keys.append(text.mid(keyStart, i - keyStart));
                    keyStart = -1;
                }
            }
            continue;
        }
        switch (ch) {
        case '"':
            inString = true;
            if (depth == 1 && expectKey)
                keyStart = i + 1;
            expectKey = false;
            break;
        case '{':
        case '[':
            ++depth;
            expectKey = depth == 1;
            break;
        case '}':
        case ']':
            if (--depth == 0)
                return keys; // the object ends here
            break;
        case ',': expectKey = depth == 1; break;
        default: break;
        }
    }
    return keys;
}

inline QList<QByteArray> splitKeys(const char *commaSeparated)
{
    return QByteArray(commaSeparated).split(',');
}

/// A stored bill's JSON (a stand-in answer's data) as the cart holds it.
inline OrderModelMB storedBill(const QJsonObject &json)
{
    const auto be = rec::fromJson<OrderModelBE>(json);
    return be ? mapToOrderModelMB(*be) : OrderModelMB();
}

/// The keys of a bill request, of one of its lines and of its payment, in their written order.
inline const QList<QByteArray> kBillKeys = splitKeys(
    "id,code,code2,comId,status,customerId,customerName,buyerName,creatorId,creatorName,createTime,deliveryType,"
    "quantity,amount,discountAmount,totalPreTax,vatRate,vatAmount,totalAmount,areaUnitId,areaName,areaUnitName,"
    "taxAuthorityCode,reservationId,typeInv,productDiscountAmount,description,billDate,statusInvoice,"
    "haveDiscountVat,discountVatRate,discountVatAmount,payment,products,vouchers,customerCard,productReturns");
inline const QList<QByteArray> kLineKeys = splitKeys(
    "id,productProductUnitId,productId,productName,productCode,quantity,unitId,unit,unitPrice,amount,displayAmount,"
    "discountAmount,discountVatRate,totalDiscount,displayTotalDiscount,totalPreTax,vatRate,vatAmount,totalAmount,"
    "feature,position,imageUrl,isTopping,parentProductId,haveTopping,inventoryTracking,inventoryCount,toppings,"
    "groupIds,notifiedQuantity,processingQuantity,processedQuantity,canceledQuantity,deliveredQuantity,"
    "processingArea,voucherProducts,isDefault,voucherId");
inline const QList<QByteArray> kPaymentKeys
    = splitKeys("creator,createTime,updater,updateTime,id,billId,paymentMethod,amount,cardAmount,refund,debtType,debt");

/// The text of one value of a JSON object, as compact JSON.
inline QByteArray valueText(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isObject())
        return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
    if (v.isArray())
        return QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
    return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

/// The payment a payment sheet closes with, as QML gives it (the map of its keys).
inline QVariantMap sheetPayment(const QString &method, double amount, double cardAmount = 0, double debt = 0)
{
    PaymentMB p;
    p.paymentMethod = method;
    p.amount = amount;
    p.cardAmount = cardAmount;
    p.debt = debt;
    return rec::toVariantMap(p);
}

/// The properties of the sheet on top.
inline QVariantMap openSheetProperties()
{
    const QVariantList open = UiBus::instance().sheets();
    return open.isEmpty() ? QVariantMap() : open.last().toMap().value(QStringLiteral("properties")).toMap();
}

/// What the cart holds, to tell that a failure left it alone.
inline QByteArrayList cartTexts(const CreateOrderCtrlImp &c)
{
    QByteArrayList out;
    for (const CreateOrderState::Line &l : c.state().listProductOrder)
        out << rec::toJsonText(*l);
    return out;
}

/// The save tests' stand-in and session: the screen opened on top of the first page as the home
/// tile opens it, products picked from its grid, what the stand-in received.
class SaveFixture
{
public:
    using Line = CreateOrderState::Line;

    static inline const QString kCreate = QStringLiteral("/api/client/page/bill/create");
    static inline const QString kUpdate = QStringLiteral("/api/client/page/bill/update");
    static inline const QString kCheckValid = QStringLiteral("/api/client/page/voucher/check-valid");
    static inline const QString kDone = QStringLiteral("/api/client/page/bill/done-by-id");
    static inline const QString kCancel = QStringLiteral("/api/client/page/bill/cancel-by-id");
    static inline const QString kReservation = QStringLiteral("/api/client/page/reservation/update");
    static inline const QString kScreen = QStringLiteral("/createorder_saved");

    backend::StandInBackend server;
    std::unique_ptr<CartSession> s;
    /// What the screen closed with, once it closed.
    std::shared_ptr<std::optional<QVariant>> closedWith;

    /// Logs the cashier into `companyId` and opens the screen on top of the first page, as the
    /// home tile does; its controller is registered and started.
    CreateOrderCtrlImp *opened(qint64 companyId = 101, const QVariant &argument = {})
    {
        const QString user = companyId == 102 ? QStringLiteral("thungan.baichay") : QStringLiteral("minhkhoa");
        s->fx->box->put(SessionKeys::token, server.login(user, companyId));
        s->fx->box->put(SessionKeys::comId, companyId);
        closedWith = std::make_shared<std::optional<QVariant>>();
        [](std::shared_ptr<std::optional<QVariant>> out, QVariant arg) -> QCoro::Task<> {
            *out = co_await Router::instance().toNamed(kScreen, arg);
        }(closedWith, argument);
        auto *c = static_cast<CreateOrderCtrlImp *>(Registry::instance().find<CreateOrderCtrl>());
        if (!c)
            return nullptr;
        c->setPageCheck([](const QUrl &) { return true; }); // the test closes the sheets
        tryVerify([&] { return !c->isLoading(); }, "!c->isLoading()");
        return c;
    }

    /// Puts the first `n` plain products of the grid into the cart, `quantity` of each.
    QList<Line> pick(CreateOrderCtrlImp *c, int n, int quantity = 1)
    {
        QList<Line> picked;
        for (int row = 1; row < c->listProductModel()->count() && picked.size() < n; ++row) {
            const Line l = c->listProductModel()->lineAt(row);
            if (l->haveTopping || l->inventoryTracking)
                continue;
            for (int i = 0; i < quantity; ++i)
                c->selectProduct(row);
            picked << l;
        }
        return picked;
    }

    [[nodiscard]] QList<backend::RecordedRequest> creates() const { return server.requestsTo(kCreate); }
    [[nodiscard]] QJsonObject lastCreate() const
    {
        return creates().isEmpty() ? QJsonObject() : creates().last().jsonObject();
    }

    /// Saves a new café bill of two products and gives the stored bill as the cart reads it.
    OrderModelMB storedCafeBill(CreateOrderCtrlImp *c)
    {
        pick(c, 2);
        c->save();
        tryVerify([&] { return !creates().isEmpty() && !c->isSaving(); }, "the bill stored");
        const auto bills = server.bills(101);
        return bills.isEmpty() ? OrderModelMB() : storedBill(bills.last());
    }

    /// The argument of a saved bill at table 12.
    static ArgumentModel argumentOf(const OrderModelMB &bill, bool fromTable = true)
    {
        ArgumentModel argument;
        argument.table = std::make_shared<AreaTableModel>();
        argument.table->areaUnitId = 12;
        argument.table->areaUnitName = QStringLiteral("Bàn 12");
        argument.table->areaName = QStringLiteral("Tầng 1");
        argument.isFromTable = fromTable;
        argument.item = std::make_shared<OrderModelMB>(bill);
        return argument;
    }

    // The test's initTestCase, init and cleanup.
    bool startCase()
    {
        if (!Assets::loadTranslations() || !server.start())
            return false;
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
        return true;
    }
    void startTest()
    {
        server.reset();
        s = std::make_unique<CartSession>();
        Router::instance().addRoutes({{kScreen, {},
            [](const QVariant &argument) -> QObject * { return CreateOrderCtrlImp::obtain(argument); }}});
    }
    void endTest()
    {
        BaseRequest::setTimeoutMs(5000);
        s.reset();
    }
};

} // namespace qorv::test
