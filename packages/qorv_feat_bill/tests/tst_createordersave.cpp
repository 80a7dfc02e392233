// Saving and paying a bill from the create-order screen against the in-process stand-in back-end:
// the request of a new bill key by key, paying through the payment sheet, the voucher check, the
// answers that carry no bill, one save at a time, the refused and failed requests (the cart kept,
// the actions usable again, nothing sent twice), a saved bill opened again, updated, completed and
// cancelled.

#include "createorder/subcontroller/orderhandlingctrlimp.h"
#include "createorder/subcontroller/producthandlingctrlimp.h"
#include "models/argumentmodel.h"
#include "models/listorderproductmb.h"
#include "print/printentry.h"
#include "utils/orderutils.h"
#include "utils/routepageorder.h"

#include "env/envswitcher.h"
#include "platform/record/recordio.h"
#include "request/baserequest.h"
#include "standinbackend.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>

#include "createordertesthelpers.h"
#include "savetesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;

namespace {
using Line = CreateOrderState::Line;

const QString kCreate = QStringLiteral("/api/client/page/bill/create");
const QString kUpdate = QStringLiteral("/api/client/page/bill/update");
const QString kCheckValid = QStringLiteral("/api/client/page/voucher/check-valid");
const QString kDone = QStringLiteral("/api/client/page/bill/done-by-id");
const QString kCancel = QStringLiteral("/api/client/page/bill/cancel-by-id");
const QString kReservation = QStringLiteral("/api/client/page/reservation/update");
const QString kScreen = QStringLiteral("/createorder_saved");

const QList<QByteArray> kBillKeys = splitKeys(
    "id,code,code2,comId,status,customerId,customerName,buyerName,creatorId,creatorName,createTime,deliveryType,"
    "quantity,amount,discountAmount,totalPreTax,vatRate,vatAmount,totalAmount,areaUnitId,areaName,areaUnitName,"
    "taxAuthorityCode,reservationId,typeInv,productDiscountAmount,description,billDate,statusInvoice,"
    "haveDiscountVat,discountVatRate,discountVatAmount,payment,products,vouchers,customerCard,productReturns");
const QList<QByteArray> kLineKeys = splitKeys(
    "id,productProductUnitId,productId,productName,productCode,quantity,unitId,unit,unitPrice,amount,displayAmount,"
    "discountAmount,discountVatRate,totalDiscount,displayTotalDiscount,totalPreTax,vatRate,vatAmount,totalAmount,"
    "feature,position,imageUrl,isTopping,parentProductId,haveTopping,inventoryTracking,inventoryCount,toppings,"
    "groupIds,notifiedQuantity,processingQuantity,processedQuantity,canceledQuantity,deliveredQuantity,"
    "processingArea,voucherProducts,isDefault,voucherId");
const QList<QByteArray> kPaymentKeys
    = splitKeys("creator,createTime,updater,updateTime,id,billId,paymentMethod,amount,cardAmount,refund,debtType,debt");

/// The text of one value of a JSON object, as compact JSON.
QByteArray valueText(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isObject())
        return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
    if (v.isArray())
        return QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
    return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

/// The payment a payment sheet closes with, as QML gives it (the map of its keys).
QVariantMap sheetPayment(const QString &method, double amount, double cardAmount = 0, double debt = 0)
{
    PaymentMB p;
    p.paymentMethod = method;
    p.amount = amount;
    p.cardAmount = cardAmount;
    p.debt = debt;
    return rec::toVariantMap(p);
}

/// The properties of the sheet on top.
QVariantMap openSheetProperties()
{
    const QVariantList open = UiBus::instance().sheets();
    return open.isEmpty() ? QVariantMap() : open.last().toMap().value(QStringLiteral("properties")).toMap();
}

/// What the cart holds, to tell that a failure left it alone.
QByteArrayList cartTexts(const CreateOrderCtrlImp &c)
{
    QByteArrayList out;
    for (const Line &l : c.state().listProductOrder)
        out << rec::toJsonText(*l);
    return out;
}
} // namespace

class TestCreateOrderSave : public QObject
{
    Q_OBJECT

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

    QList<backend::RecordedRequest> creates() const { return server.requestsTo(kCreate); }
    QJsonObject lastCreate() const { return creates().isEmpty() ? QJsonObject() : creates().last().jsonObject(); }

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

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        server.reset();
        s = std::make_unique<CartSession>();
        Router::instance().addRoutes({{kScreen, {},
            [](const QVariant &argument) -> QObject * { return CreateOrderCtrlImp::obtain(argument); }}});
    }
    void cleanup()
    {
        BaseRequest::setTimeoutMs(5000);
        s.reset();
    }

    // ---- the request of a new bill ----

    void aNewBillIsSentKeyByKey()
    {
        // GIVEN a café cashier with two products in the cart, no customer and no table
        CreateOrderCtrlImp *c = opened();
        const QList<Line> picked = pick(c, 2);
        QCOMPARE(picked.size(), 2);
        const double total = c->totalAmount();
        QVERIFY(total > 0);
        const QString billDate = c->billDate();
        const double amountSum = c->amountSum();

        // WHEN the bill is saved
        c->save();
        QVERIFY(c->isSaving());
        QTRY_VERIFY(!c->isSaving());

        // THEN one create request carries the bill's 37 keys in order
        QCOMPARE(creates().size(), 1);
        const QByteArray text = creates().first().body;
        QCOMPARE(writtenKeys(text), kBillKeys);
        const QJsonObject bill = lastCreate();
        const CustomerResponse walkIn = c->customerDefault();
        QCOMPARE(walkIn.code, QStringLiteral("KH1"));
        const QList<std::pair<const char *, QByteArray>> expected{
            {"id", "null"},
            {"code", "\"\""},
            {"code2", "\"\""},
            {"comId", "101"},
            {"status", "0"},
            {"customerId", QByteArray::number(walkIn.id)},
            {"customerName", "\"" + walkIn.name.toUtf8() + "\""},
            {"buyerName", "\"\""},
            {"creatorId", "0"},
            {"creatorName", "\"\""},
            {"createTime", "null"},
            {"deliveryType", "2"},
            {"quantity", "2"},
            {"discountAmount", "0"},
            {"vatRate", "-1"},
            {"vatAmount", "0"},
            {"totalAmount", QByteArray::number(total, 'g', 12)},
            {"areaUnitId", "null"},
            {"areaName", "\"\""},
            {"areaUnitName", "\"\""},
            {"taxAuthorityCode", "\"" + kDefaultTaxAuthorityCode.toUtf8() + "\""},
            {"reservationId", "null"},
            {"typeInv", "0"},
            {"productDiscountAmount", "0"},
            {"description", "\"\""},
            {"billDate", "\"" + billDate.toUtf8() + "\""},
            {"statusInvoice", "null"},
            {"discountVatAmount", "null"},
            {"vouchers", "[]"},
            {"customerCard", "null"},
            {"productReturns", "[]"},
        };
        for (const auto &[key, value] : expected)
            QVERIFY2(valueText(bill, key) == value, key);
        QCOMPARE(bill.value(QStringLiteral("amount")).toDouble(), amountSum);

        // AND a save carries an empty payment: every amount 0 and no method
        const QJsonObject payment = bill.value(QStringLiteral("payment")).toObject();
        QCOMPARE(payment,
            QJsonDocument::fromJson(
                J("{'creator':0,'createTime':null,'updater':0,'updateTime':null,'id':0,'billId':0,'paymentMethod':null,"
                  "'amount':0,'cardAmount':0,'refund':0,'debtType':0,'debt':0}"))
                .object());
        const qsizetype paymentAt = text.indexOf("\"payment\":");
        QCOMPARE(writtenKeys(text.mid(paymentAt + 10)), kPaymentKeys);

        // AND the lines: the cart's, numbered 1 and 2, with the 38 keys of a bill line
        const QJsonArray lines = bill.value(QStringLiteral("products")).toArray();
        QCOMPARE(lines.size(), 2);
        const qsizetype firstLine = text.indexOf("\"products\":[") + 12;
        QCOMPARE(writtenKeys(text.mid(firstLine)), kLineKeys);
        for (int i = 0; i < 2; ++i) {
            const QJsonObject line = lines[i].toObject();
            QCOMPARE(line.value(QStringLiteral("position")).toInt(), i + 1);
            QCOMPARE(line.value(QStringLiteral("productProductUnitId")).toInteger(), picked[i]->productProductUnitId);
            QCOMPARE(line.value(QStringLiteral("quantity")).toDouble(), 1.0);
            QCOMPARE(line.value(QStringLiteral("unitPrice")).toDouble(), picked[i]->salePrice);
            QCOMPARE(line.value(QStringLiteral("feature")).toInt(), 1);
            QCOMPARE(line.value(QStringLiteral("imageUrl")).toString(), QString());
        }

        // AND the voucher check went first, for the walk-in customer and no voucher
        const auto checks = server.requestsTo(kCheckValid);
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks.first().body, J("{'customerId':") + QByteArray::number(walkIn.id) + J(",'ids':[]}"));

        // AND the stored bill leaves an empty screen: a second tap stores nothing
        QTRY_VERIFY(c->state().listProductOrder.isEmpty());
        c->save();
        QCOMPARE(snackBars().last().first, QStringLiteral("order_noteListProd"));
        QCOMPARE(creates().size(), 1);
        QCOMPARE(server.bills(101).size(), 1);
    }

    void carrierLinesFollowTheGoods()
    {
        // GIVEN a bill with an order discount and a tax reduction note
        s->company->invoiceType = 1;
        CreateOrderCtrlImp *c = opened();
        pick(c, 1, 2);
        c->state().orderModel.discountAmountOrder = 5000;
        c->state().orderModel.haveDiscountVat = true;
        c->state().orderModel.discountVatRate = 5;
        c->state().orderModel.discountVatAmount = -1250;

        c->save();
        QTRY_VERIFY(!creates().isEmpty() && !c->isSaving());

        const QJsonArray lines = lastCreate().value(QStringLiteral("products")).toArray();
        QStringList codes;
        QList<int> positions;
        QList<int> features;
        for (const auto &v : lines) {
            codes << v.toObject().value(QStringLiteral("productCode")).toString();
            positions << v.toObject().value(QStringLiteral("position")).toInt();
            features << v.toObject().value(QStringLiteral("feature")).toInt();
        }
        QCOMPARE(codes.mid(1), (QStringList{"SPCK", "SPGC"}));
        QCOMPARE(positions, (QList<int>{1, 2, 3}));
        QCOMPARE(features, (QList<int>{1, 3, 4}));
        QCOMPARE(lines[1].toObject().value(QStringLiteral("quantity")).toDouble(), 0.0);
        QVERIFY(lines[2].toObject().value(QStringLiteral("productName")).toString().contains(QStringLiteral("1,250")));
        // The bill carries the reduction as a magnitude.
        QCOMPARE(lastCreate().value(QStringLiteral("discountVatAmount")).toDouble(), 1250.0);
        QCOMPARE(lastCreate().value(QStringLiteral("discountAmount")).toDouble(),
            c->state().orderModel.discountAmount + 5000);
    }

    void taxAuthorityCodeOfAStore()
    {
        s->company->taxAuthCodePrefix = QStringLiteral("C24TAA");
        s->company->deviceCode = QStringLiteral("017");
        s->company->invoicePattern = QStringLiteral("1C24TAA | mẫu");
        CreateOrderCtrlImp *c = opened();
        pick(c, 1);
        c->save();
        QTRY_VERIFY(!creates().isEmpty() && !c->isSaving());
        const QString code = lastCreate().value(QStringLiteral("taxAuthorityCode")).toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^M1-\\d{2}-C24TAA-017\\d{9}$")).match(code).hasMatch(),
            qPrintable(code));
    }

    void aFuelSaleGoesStraightThrough_data()
    {
        QTest::addColumn<bool>("owed");
        QTest::newRow("paid in cash") << false;
        QTest::newRow("owed") << true;
    }
    void aFuelSaleGoesStraightThrough()
    {
        // GIVEN a fuel cashier whose panel sold 200 000 of the first fuel
        QFETCH(bool, owed);
        s->company->businessType = 4;
        s->company->invoiceType = 1;
        s->company->id = 102;
        CreateOrderCtrlImp *c = opened(102);
        QVERIFY(c->isGas());
        c->selectProduct(1);
        const Line fuel = std::make_shared<OrderProductMB>(rec::copyOf(*c->table().product));
        fuel->isSelected = true;
        fuel->quantity = 200000 / fuel->salePrice;
        c->state().listProductOrder = {fuel};
        c->productHandlingCtrl().updateAmountProduct(fuel);
        PaymentBE panel;
        panel.isDebt = owed;
        c->setPayment(panel);
        const double total = c->totalAmount();
        QVERIFY(total > 0);
        const int pagesBefore
            = int(server.requestsTo(QStringLiteral("/api/client/page/product/get-with-paging")).size());

        // WHEN it is saved: no check, no payment sheet
        c->save();
        QTRY_VERIFY(!creates().isEmpty() && !c->isSaving());
        QVERIFY(sheets().isEmpty() || sheets().last() != QStringLiteral("PayBottomSheet.qml"));

        // THEN it goes as a fuel bill with the panel's payment
        const QJsonObject bill = lastCreate();
        QCOMPARE(bill.value(QStringLiteral("deliveryType")).toInt(), 2);
        QCOMPARE(bill.value(QStringLiteral("vatRate")).toInt(), 10);
        QCOMPARE(bill.value(QStringLiteral("status")).toInt(), 0);
        const QJsonObject payment = bill.value(QStringLiteral("payment")).toObject();
        QCOMPARE(payment.value(QStringLiteral("paymentMethod")).toString(), QStringLiteral("Tiền mặt"));
        QCOMPARE(payment.value(QStringLiteral("amount")).toDouble(), owed ? 0.0 : total);
        QCOMPARE(payment.value(QStringLiteral("debt")).toDouble(), owed ? total : 0.0);
        // AND the screen is ready for the next sale: told, emptied, the products reloaded
        QCOMPARE(snackBars().last().second, QVariant(true));
        QVERIFY(c->state().listProductOrder.isEmpty());
        QCOMPARE(c->paymentRecord(), PaymentBE());
        QTRY_VERIFY(server.requestsTo(QStringLiteral("/api/client/page/product/get-with-paging")).size() > pagesBefore);
    }

    // ---- paying through the payment sheet ----

    void payThroughTheSheet_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("cardAmount");
        QTest::addColumn<bool>("owed");

        QTest::newRow("cash") << QStringLiteral("Tiền mặt") << 0.0 << false;
        QTest::newRow("transfer") << QStringLiteral("Chuyển khoản") << 0.0 << false;
        QTest::newRow("card and cash") << QStringLiteral("Tiền mặt") << 20000.0 << false;
        QTest::newRow("owed") << QStringLiteral("Tiền mặt") << 0.0 << true;
    }
    void payThroughTheSheet()
    {
        QFETCH(QString, method);
        QFETCH(double, cardAmount);
        QFETCH(bool, owed);
        CreateOrderCtrlImp *c = opened();
        pick(c, 2, 2);
        const double total = c->totalAmount();

        // WHEN Pay is tapped, the payment sheet opens: small, titled, with the bill's total
        c->pay();
        QCOMPARE(sheets().last(), QStringLiteral("PayBottomSheet.qml"));
        const auto *shown = lastShown(QStringLiteral("sheet"));
        QVERIFY(shown);
        QCOMPARE(shown->text, QStringLiteral("order_confirmPaymentOrder"));
        const QVariantMap properties = openSheetProperties();
        QCOMPARE(properties.value(QStringLiteral("isMiniSize")).toBool(), true);
        const QVariantMap argument = properties.value(QStringLiteral("argument")).toMap();
        QCOMPARE(argument.value(QStringLiteral("totalAmount")).toDouble(), total);
        QCOMPARE(argument.value(QStringLiteral("isPayOff")).toBool(), false);
        QCOMPARE(argument.value(QStringLiteral("haveCard")).toBool(), false);
        QCOMPARE(argument.value(QStringLiteral("isReturn")).toBool(), false);
        QCOMPARE(argument.value(QStringLiteral("isRefund")).toBool(), false);
        QVERIFY(creates().isEmpty());

        // AND it closes with the payment confirmed
        const double amount = owed ? 0 : total - cardAmount;
        QVERIFY(closeSheet(sheetPayment(method, amount, cardAmount, owed ? total : 0)));
        QTRY_VERIFY(!creates().isEmpty() && !c->isSaving());

        // THEN the bill is sent paid with the sheet's payment
        const QJsonObject bill = lastCreate();
        QCOMPARE(bill.value(QStringLiteral("status")).toInt(), 1);
        const QJsonObject payment = bill.value(QStringLiteral("payment")).toObject();
        QCOMPARE(payment.value(QStringLiteral("paymentMethod")).toString(), method);
        QCOMPARE(payment.value(QStringLiteral("amount")).toDouble(), amount);
        QCOMPARE(payment.value(QStringLiteral("cardAmount")).toDouble(), cardAmount);
        QCOMPARE(payment.value(QStringLiteral("debt")).toDouble(), owed ? total : 0.0);
        QCOMPARE(creates().size(), 1);
    }

    void aSheetClosedWithoutPaymentSendsNothing()
    {
        CreateOrderCtrlImp *c = opened();
        const QByteArrayList before = (pick(c, 1), cartTexts(*c));
        c->pay();
        QVERIFY(closeSheet());
        QTest::qWait(100);
        QVERIFY(creates().isEmpty());
        QVERIFY(server.requestsTo(kCheckValid).isEmpty());
        QVERIFY(!c->isSaving());
        QCOMPARE(cartTexts(*c), before);
    }

    void aBillWorthNothingRefusedSendsNothing()
    {
        CreateOrderCtrlImp *c = opened();
        pick(c, 1);
        c->state().orderModel.totalAmount = 0; // as a full discount leaves it
        c->save();
        QVERIFY(UiBus::instance().topDialog());
        QCOMPARE(UiBus::instance().topDialog()->message,
            QStringLiteral("Đơn hàng chưa có giá trị [Tổng tiền hàng]. Bạn có muốn tiếp tục lưu đơn không?"));
        QVERIFY(pressDialogButton(QStringLiteral("cancel")));
        QTest::qWait(100);
        QVERIFY(creates().isEmpty());
    }

    // ---- the voucher check ----

    void voucherCheckBlocksTheSave_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");

        QTest::newRow("refused vouchers")
            << J("{'status':true,'message':[],'data':[{'id':3,'errorMessage':'Mã KM10 đã hết hạn'},"
                 "{'id':4,'errorMessage':'Mã KM20 đã hết hạn'}]}")
            << QStringLiteral("Mã KM10,Mã KM20 đã hết hạn");
        QTest::newRow("a refused check") << J(
            "{'status':false,'message':[{'code':'VOUCHER','message':'Không kiểm tra được mã'}],'data':[]}")
                                         << QStringLiteral("Không kiểm tra được mã");
    }
    void voucherCheckBlocksTheSave()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        CreateOrderCtrlImp *c = opened();
        pick(c, 1);
        const QByteArrayList before = cartTexts(*c);
        c->listTypePrint() = {3};
        server.addScript(Script::on("POST", kCheckValid).json(answer));

        c->save();
        QTRY_VERIFY(!c->isSaving());

        QVERIFY(creates().isEmpty());
        QCOMPARE(snackBars().last().first, message);
        QCOMPARE(snackBars().last().second, QVariant(false));
        QCOMPARE(cartTexts(*c), before);
        QVERIFY(c->listTypePrint().isEmpty());
    }

    // ---- refused and failed saves ----

    void aFailedSaveKeepsTheCart_data()
    {
        QTest::addColumn<bool>("pay");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("snackBar");
        QTest::addColumn<QString>("dialog");

        const QByteArray refused = J("{'status':false,'reason':'BILL_INVALID','message':[{'code':'BILL',"
                                     "'message':'Hóa đơn không hợp lệ'},{'code':'LINE','message':'Thiếu món'}]}");
        for (const bool pay : {false, true}) {
            const char *what = pay ? "pay" : "save";
            QTest::addRow("%s: refused", what) << pay << 200 << refused << int(Fault::None)
                                               << QStringLiteral("Hóa đơn không hợp lệ,Thiếu món") << QString();
            QTest::addRow("%s: HTTP 500", what) << pay << 500 << QByteArray("oops") << int(Fault::None) << QString()
                                                << QStringLiteral("error_errorInternalServer");
            QTest::addRow("%s: time-out", what) << pay << 200 << QByteArray() << int(Fault::NeverAnswer) << QString()
                                                << QStringLiteral("error_errorConnectTimeOut");
            QTest::addRow("%s: dropped", what)
                << pay << 200 << QByteArray() << int(Fault::DropConnection) << QString() << QStringLiteral("*");
            QTest::addRow("%s: malformed", what)
                << pay << 200 << QByteArray() << int(Fault::MalformedJson) << QString() << QStringLiteral("*");
        }
    }
    void aFailedSaveKeepsTheCart()
    {
        QFETCH(bool, pay);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, fault);
        QFETCH(QString, snackBar);
        QFETCH(QString, dialog);
        BaseRequest::setTimeoutMs(700);
        CreateOrderCtrlImp *c = opened();
        pick(c, 2);
        const QByteArrayList before = cartTexts(*c);
        const double total = c->totalAmount();
        c->listTypePrint() = {3};
        Script script = Script::on("POST", kCreate).status(status).fault(Fault(fault));
        if (!body.isEmpty())
            script.raw(body, "application/json");
        server.addScript(script);
        const int dialogsBefore = int(dialogs().size());

        // WHEN the bill is saved (or paid) and the back-end fails
        if (pay) {
            c->pay();
            QVERIFY(closeSheet(sheetPayment(QStringLiteral("Tiền mặt"), total)));
        } else {
            c->save();
        }
        QVERIFY(c->isSaving());
        QTRY_VERIFY_WITH_TIMEOUT(!c->isSaving(), 10000);

        // THEN the cashier is told, the cart is as it was, nothing went twice, no stale ticket
        if (!snackBar.isEmpty()) {
            QCOMPARE(snackBars().last().first, snackBar);
            QCOMPARE(snackBars().last().second, QVariant(false));
        }
        if (dialog == QStringLiteral("*"))
            QCOMPARE(int(dialogs().size()), dialogsBefore + 1);
        else if (!dialog.isEmpty())
            QCOMPARE(dialogs().last(), dialog);
        QCOMPARE(creates().size(), 1);
        QCOMPARE(cartTexts(*c), before);
        QCOMPARE(c->totalAmount(), total);
        QVERIFY(c->listTypePrint().isEmpty());
        QCOMPARE(Router::instance().currentRoute(), kScreen);

        // AND the next try goes through
        while (UiBus::instance().topDialog())
            QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        c->save();
        QTRY_COMPARE(creates().size(), 2);
        QTRY_VERIFY(!c->isSaving());
        QCOMPARE(server.bills(101).size(), 1);
    }

    void oneSaveAtATime()
    {
        CreateOrderCtrlImp *c = opened();
        pick(c, 1);
        server.addScript(Script::on("POST", kCreate).delay(400).json(J("{'status':false,'message':[]}")));
        QSignalSpy savingChanged(c, &CreateOrderCtrl::isSavingChanged);

        c->save();
        QVERIFY(c->isSaving());
        // A second tap, a pay and the menu's actions send nothing while the first is in flight.
        c->save();
        c->pay();
        c->handlingOrder();
        c->cancelOrder();
        QVERIFY(sheets().isEmpty() || sheets().last() != QStringLiteral("PayBottomSheet.qml"));
        QVERIFY(!UiBus::instance().topDialog());
        QTRY_VERIFY(!c->isSaving());

        QCOMPARE(creates().size(), 1);
        QCOMPARE(server.requestsTo(kCheckValid).size(), 1);
        QCOMPARE(savingChanged.size(), 2);
    }

    void aStoredBillWithoutBillInTheAnswerResetsTheScreen()
    {
        CreateOrderCtrlImp *c = opened();
        pick(c, 2);
        server.addScript(Script::on("POST", kCreate)
                             .json(J("{'status':true,'message':[{'code':'OK','message':'Đã lưu'}],'data':null}")));

        c->save();
        QTRY_VERIFY(!c->isSaving());

        QCOMPARE(snackBars().last().first, QStringLiteral("Lưu đơn hàng thành công"));
        QCOMPARE(snackBars().last().second, QVariant(true));
        QVERIFY(c->state().listProductOrder.isEmpty());
        QCOMPARE(c->totalAmount(), 0.0);
        // A second tap has nothing to store twice.
        c->save();
        QCOMPARE(snackBars().last().first, QStringLiteral("order_noteListProd"));
        QTest::qWait(50);
        QCOMPARE(creates().size(), 1);
    }

    // ---- a saved bill opened again ----

    void reopeningFillsTheCartAndTheSnapshots()
    {
        // GIVEN a stored bill with a voucher line, an order-discount line and a transfer payment
        OrderModelMB bill;
        bill.id = 7001;
        bill.code = QStringLiteral("HD7001");
        bill.status = 0;
        bill.customerId = 0;
        bill.deliveryType = 1;
        bill.billDate = QStringLiteral("2024-05-07 09:15:00");
        bill.amount = 120000;
        bill.totalPreTax = 105000;
        bill.totalAmount = 105000;
        PaymentMB payment;
        payment.paymentMethod = QStringLiteral("Chuyển khoản");
        payment.amount = 105000;
        bill.payment = payment;
        auto goods = product(21, QStringLiteral("Cà phê sữa đá"), 40000);
        goods->quantity = 3;
        goods->amount = 120000;
        goods->totalPreTax = 120000;
        goods->isSelected = true;
        auto voucherLine = product(901, QStringLiteral("Khuyến mại"), 0);
        voucherLine->productCode = QStringLiteral("SP1");
        voucherLine->isDefault = true;
        voucherLine->feature = 3;
        voucherLine->totalPreTax = 10000;
        voucherLine->amount = 10000;
        auto discountLine = product(902, QStringLiteral("Chiết khấu đơn hàng"), 0);
        discountLine->productCode = QStringLiteral("SPCK");
        discountLine->isDefault = true;
        discountLine->feature = 3;
        discountLine->totalPreTax = 5000;
        discountLine->amount = 5000;
        bill.products = {goods, voucherLine, discountLine};

        // WHEN it is opened from its table
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argumentOf(bill)));

        // THEN the cart holds the goods only, the discounts come from their lines
        QVERIFY(c->isUpdate());
        QCOMPARE(c->state().listProductOrder.size(), 1);
        QCOMPARE(c->state().listProductOrder.first()->productProductUnitId, qint64(21));
        QCOMPARE(c->state().orderModel.discountAmountOrder, std::optional<double>(5000));
        QCOMPARE(c->deliveryType(), 1);
        QCOMPARE(c->billDate(), QStringLiteral("2024-05-07 09:15:00"));
        // AND the payment is the bill's, by transfer
        QCOMPARE(c->paymentRecord().paymentMethod, std::optional<QString>(QStringLiteral("Chuyển khoản")));
        QCOMPARE(c->paymentRecord().methodIndex, 1);
        // AND the snapshots: nothing changed yet, the kitchen quantities of the cart
        QVERIFY(c->orderJsonOld() && !c->orderJsonOld()->isEmpty());
        c->checkUpdate();
        QVERIFY(!c->isChanged());
        QCOMPARE(c->kitchenQuantityOld(), ListOrderProductMB::toMapQuantity(c->state().listProductOrder));
        c->setBuyerName(QStringLiteral("Anh Tú"));
        QVERIFY(c->isChanged());
    }

    void cashPaymentOpensWithMethodIndexZero()
    {
        OrderModelMB bill;
        bill.id = 7002;
        bill.status = 1;
        PaymentMB payment;
        payment.paymentMethod = QStringLiteral("Tiền mặt");
        bill.payment = payment;
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argumentOf(bill, false)));
        QVERIFY(!c->isUpdate()); // a paid bill
        QCOMPARE(c->paymentRecord().methodIndex, 0);
        bill.payment.reset();
        auto again = s->controller();
        finish(again->orderHandlingCtrl().getDataArgument(argumentOf(bill)));
        QCOMPARE(again->paymentRecord(), PaymentBE()); // no payment: an empty one
    }

    void anUpdateClosesWithTheBillId()
    {
        // GIVEN a bill stored by this screen, opened again for editing
        CreateOrderCtrlImp *first = opened();
        const OrderModelMB stored = storedCafeBill(first);
        QVERIFY(stored.id);
        Router::instance().back();
        QTRY_VERIFY(!Registry::instance().isRegistered<CreateOrderCtrl>());
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argumentOf(stored)));
        QVERIFY(c->isUpdate());
        QCOMPARE(c->state().listProductOrder.size(), 2);

        // WHEN a line changes and the bill is updated
        c->setLineQuantity(0, QStringLiteral("3"));
        QTRY_VERIFY(c->isChanged());
        c->save();

        // THEN the update path carries the bill's id, the screen closes with it and says so
        QTRY_VERIFY(closedWith->has_value());
        const auto updates = server.requestsTo(kUpdate);
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates.first().jsonObject().value(QStringLiteral("id")).toInteger(), *stored.id);
        QCOMPARE(updates.first().jsonObject().value(QStringLiteral("status")).toInt(), 0);
        QCOMPARE(writtenKeys(updates.first().body), kBillKeys);
        QCOMPARE(closedWith->value().toLongLong(), *stored.id);
        QCOMPARE(snackBars().last().first, QStringLiteral("bills_updateOrderSuccess"));
        QCOMPARE(creates().size(), 1);
    }

    void theTableReservationIsTaken()
    {
        ArgumentModel argument;
        argument.table = std::make_shared<AreaTableModel>();
        argument.table->areaUnitId = 12;
        argument.table->reservationId = 31;
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argument));
        QCOMPARE(c->deliveryType(), 1);
        pick(c, 1);
        c->save();
        QTRY_VERIFY(!server.requestsTo(kReservation).isEmpty());
        QTRY_VERIFY(!c->isSaving());
        QCOMPARE(lastCreate().value(QStringLiteral("areaUnitId")).toInteger(), qint64(12));
        QCOMPARE(lastCreate().value(QStringLiteral("reservationId")).toInteger(), qint64(31));
        QCOMPARE(server.requestsTo(kReservation).first().body,
            J("{'id':31,'comId':101,'customerName':null,'customerPhone':null,'orderDate':null,'orderTime':null,"
              "'status':2,'arrivalTime':null,'peopleCount':null,'note':null}"));
    }

    // ---- a saved bill: completed later, cancelled ----

    void aSavedBillIsCompletedWithItsPayment()
    {
        CreateOrderCtrlImp *first = opened();
        const OrderModelMB stored = storedCafeBill(first);
        Router::instance().back();
        QTRY_VERIFY(!Registry::instance().isRegistered<CreateOrderCtrl>());
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argumentOf(stored)));

        c->handlingOrder();
        const auto *shown = lastShown(QStringLiteral("sheet"));
        QVERIFY(shown);
        QCOMPARE(sheets().last(), QStringLiteral("PayBottomSheet.qml"));
        QCOMPARE(shown->text, QStringLiteral("bills_confirmPayment"));
        QCOMPARE(openSheetProperties().value(QStringLiteral("isMiniSize")).toBool(), true);
        const QVariantMap argument = openSheetProperties().value(QStringLiteral("argument")).toMap();
        QCOMPARE(argument.value(QStringLiteral("totalAmount")).toDouble(), c->totalAmount());
        QCOMPARE(argument.value(QStringLiteral("cardMoney")).toDouble(), 0.0);
        QVERIFY(closeSheet(sheetPayment(QStringLiteral("Chuyển khoản"), c->totalAmount())));

        QTRY_VERIFY(closedWith->has_value());
        const auto done = server.requestsTo(kDone);
        QCOMPARE(done.size(), 1);
        const QJsonObject body = done.first().jsonObject();
        QCOMPARE(writtenKeys(done.first().body),
            splitKeys("billId,billCode,paymentMethod,paymentTime,amount,cardAmount,refund,debt"));
        QCOMPARE(body.value(QStringLiteral("billId")).toInteger(), *stored.id);
        QCOMPARE(body.value(QStringLiteral("billCode")).toString(), stored.code.value_or(QString()));
        QCOMPARE(body.value(QStringLiteral("paymentMethod")).toString(), QStringLiteral("Chuyển khoản"));
        QVERIFY(
            QDateTime::fromString(body.value(QStringLiteral("paymentTime")).toString(), kBillDatePattern).isValid());
        QCOMPARE(closedWith->value().toLongLong(), *stored.id);
        QCOMPARE(snackBars().last().first, QStringLiteral("order_updateStatusSuccess"));
        QCOMPARE(storedBill(server.bills(101).last()).status, 1);
    }

    void aSavedBillIsCancelled_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("kitchen");
        QTest::newRow("cancelled") << false << false;
        QTest::newRow("cancelled, the kitchen told") << false << true;
        QTest::newRow("refused") << true << false;
        QTest::newRow("refused, the kitchen on") << true << true;
    }
    void aSavedBillIsCancelled()
    {
        QFETCH(bool, refused);
        QFETCH(bool, kitchen);
        CreateOrderCtrlImp *first = opened();
        const OrderModelMB stored = storedCafeBill(first);
        Router::instance().back();
        QTRY_VERIFY(!Registry::instance().isRegistered<CreateOrderCtrl>());
        DisplayConfigModel kitchenEntry;
        kitchenEntry.code = QStringLiteral("KITCHEN");
        kitchenEntry.active = kitchen;
        AppInfor::instance().updateDisplayConfig({kitchenEntry});
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argumentOf(stored)));
        QCOMPARE(c->isKitchen(), kitchen);
        auto *record = dynamic_cast<RecordingPrintEntry *>(&c->printEntry());
        QVERIFY(record);
        record->clear();
        if (refused)
            server.addScript(
                Script::on("PUT", kCancel).json(J("{'status':false,'reason':'Hóa đơn đã thanh toán','message':[]}")));

        c->cancelOrder();
        QCOMPARE(UiBus::instance().topDialog()->message, QStringLiteral("order_showPopupCancelBill"));
        QVERIFY(server.requestsTo(kCancel).isEmpty()); // nothing before the cashier confirms
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_COMPARE(server.requestsTo(kCancel).size(), 1);
        QCOMPARE(server.requestsTo(kCancel).first().body,
            J("{'billId':") + QByteArray::number(*stored.id) + J(",'comId':0,'billCode':'")
                + stored.code.value_or(QString()).toUtf8() + J("'}"));

        if (refused) {
            QTRY_COMPARE(snackBars().last().first, QStringLiteral("Hóa đơn đã thanh toán"));
            QCOMPARE(snackBars().last().second, QVariant(false));
            QCOMPARE(Router::instance().currentRoute(), kScreen);
            QVERIFY(!c->isSaving());
            QVERIFY(record->calls().isEmpty()); // no cancel ticket for a bill still standing
            return;
        }
        QTRY_VERIFY(closedWith->has_value());
        // With the kitchen on, the kitchen gets the cancel ticket of the bill, known by its id.
        QCOMPARE(record->types(), kitchen ? QList<int>{3} : QList<int>{});
        if (kitchen)
            QCOMPARE(record->calls().first().billId, stored.id);
        QCOMPARE(closedWith->value().toLongLong(), *stored.id);
        QCOMPARE(snackBars().last().first, QStringLiteral("order_cancelSuccess"));
        QCOMPARE(storedBill(server.bills(101).last()).status, 2);
    }

    // ---- the table button ----

    void fromTheTablePageTheOrderGoesBack()
    {
        ArgumentModel argument;
        argument.table = std::make_shared<AreaTableModel>();
        argument.table->areaUnitId = 12;
        argument.table->areaUnitName = QStringLiteral("Bàn 12");
        argument.isFromTable = true;
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argument));
        c->setIsSelectProduct(true);
        const QList<Line> picked = pick(c, 2);

        c->gotoTablePage();

        QTRY_VERIFY(closedWith->has_value());
        QVERIFY(creates().isEmpty());
        const auto order = closedWith->value().value<OrderModelMB>();
        QCOMPARE(order.areaUnitId, std::optional<qint64>(12));
        QCOMPARE(order.status, 1);
        QCOMPARE(order.billDate, std::optional<QString>(c->billDate()));
        QCOMPARE(order.products.size(), 2);
        QCOMPARE(order.products.first().get(), c->state().listProductOrder.first().get());
    }
};

QTEST_GUILESS_MAIN(TestCreateOrderSave)
#include "tst_createordersave.moc"
