// The barcode selling sheet's controller against the in-process stand-in: a code counted on in
// place, the cart's lines grown with their own fields kept, the store's rounding, the lines handed
// back, refused codes that send nothing, a code that finds nothing, the code as one path segment,
// and the offline copy read without a network.

#include "barcode/barcodeholder.h"
#include "createorder/controller/getdatactrl.h"
#include "data/boxdatahiveimp.h"

#include "env/envswitcher.h"
#include "platform/tr/tr.h"
#include "request/baserequest.h"
#include "session/appbox/sessionkeys.h"
#include "standinbackend.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "createordertesthelpers.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
using Quantities = QMap<qint64, double>; // product unit → quantity
constexpr qint64 kCafe = 101;
const QString kFindPrefix = QStringLiteral("/api/client/page/product/bill/find-by-barcode/");
const QString kCola = QStringLiteral("8935049500308");
const QString kBottle = QStringLiteral("8938505970021");

QVariantMap cartLine(qint64 unitId, const QString &name, double price, double quantity)
{
    return {{"id", 9001}, {"productProductUnitId", unitId}, {"productName", name}, {"salePrice", price},
        {"quantity", quantity}, {"amount", price * quantity}, {"totalPreTax", price * quantity},
        {"discountAmount", 5000}, {"notifiedQuantity", 2}, {"isSelected", true}};
}
} // namespace

class TestBarcode : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<CartSession> s;
    std::shared_ptr<BoxDataHiveImp> hive;
    std::unique_ptr<BarcodeHolder> holder;

    BarcodeCtrl *open(const QVariantList &cart = {})
    {
        holder = std::make_unique<BarcodeHolder>();
        holder->setLines(cart);
        holder->componentComplete();
        return holder->controller();
    }
    qsizetype finds() const
    {
        qsizetype n = 0;
        for (const auto &r : server.requests()) {
            if (r.path.startsWith(kFindPrefix))
                ++n;
        }
        return n;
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
        SessionFixture::setNetwork(true);
        s = std::make_unique<CartSession>(kCafe);
        QVERIFY(s->fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), kCafe)));
        QVERIFY(s->fx->box->put(SessionKeys::comId, kCafe));
        LocalStore *store = s->fx->store.get();
        hive = std::make_shared<BoxDataHiveImp>([store] { return store; });
        QVERIFY(finish(hive->initHiveOrder()));
        Registry::instance().put<BoxDataHive>(hive, {}, true);
    }
    void cleanup()
    {
        SessionFixture::setNetwork(true);
        UiBus::instance().reset();
        holder.reset();
        hive.reset();
        s.reset();
    }

    // The same code three times gives one line of 3 at 3 × 18,000.
    void sameCodeThreeTimes()
    {
        BarcodeCtrl *c = open();
        for (int i = 0; i < 3; ++i)
            finish(c->scanCode(kCola));
        QCOMPARE(c->lines().size(), 1);
        QCOMPARE(c->lines().first()->productProductUnitId, 321);
        QCOMPARE(c->lines().first()->quantity, 3.0);
        QCOMPARE(c->lines().first()->amount, 54000.0);
        QCOMPARE(c->countProductScan(), 1);
        QCOMPARE(c->totalAmountScan(), 54000);
        QCOMPARE(finds(), 3);
    }

    // A cart line of 2 plus a scan is 3, in place: its id, discount and kitchen counter stay.
    void cartLineGrowsInPlace()
    {
        BarcodeCtrl *c = open({cartLine(321, QStringLiteral("Coca-Cola lon"), 18000, 2)});
        QCOMPARE(c->countProductScan(), 1);
        finish(c->scanCode(kCola));
        QCOMPARE(c->lines().size(), 1);
        const auto &line = c->lines().first();
        QCOMPARE(line->quantity, 3.0);
        QCOMPARE(line->id, std::optional<qint64>(9001));
        QCOMPARE(line->discountAmount, 5000.0);
        QCOMPARE(line->notifiedQuantity, 2.0);
        QCOMPARE(line->amount, 54000.0);
    }

    // Amounts follow the store's rounding; the bar's total counts the whole parts.
    void rounding_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<double>("amount");
        QTest::addColumn<qint64>("total");
        QTest::newRow("2 × 15,500.5") << 15500.5 << QStringLiteral("2") << 31001.0 << qint64(31001);
        QTest::newRow("3 × 15,500.5") << 15500.5 << QStringLiteral("3") << 46502.0 << qint64(46502);
        QTest::newRow("1.5 × 18,000") << 18000.0 << QStringLiteral("1.5") << 27000.0 << qint64(27000);
    }
    void rounding()
    {
        QFETCH(double, price);
        QFETCH(QString, quantity);
        QFETCH(double, amount);
        QFETCH(qint64, total);
        BarcodeCtrl *c = open({cartLine(500, QStringLiteral("Bánh"), price, 1)});
        c->setQuantityBarcode(quantity, 0);
        QCOMPARE(c->lines().first()->amount, amount);
        QCOMPARE(c->totalAmountScan(), total);
    }

    // A quantity of 0 takes the line off; the count and total follow.
    void quantityZeroRemoves()
    {
        BarcodeCtrl *c = open({cartLine(321, QStringLiteral("Coca-Cola lon"), 18000, 2),
            cartLine(22, QStringLiteral("Cà phê sữa đá"), 79000, 1)});
        QCOMPARE(c->countProductScan(), 2);
        QCOMPARE(c->totalAmountScan(), 115000);
        c->setQuantityBarcode(QStringLiteral("0"), 0);
        QCOMPARE(c->countProductScan(), 1);
        QCOMPARE(c->totalAmountScan(), 79000);
        QCOMPARE(c->lines().first()->productProductUnitId, 22);
    }

    // "Tiếp tục" closes with the shown lines as maps, the cart's fields kept.
    void handBack()
    {
        BarcodeCtrl *c = open({cartLine(321, QStringLiteral("Coca-Cola lon"), 18000, 2)});
        finish(c->scanCode(kBottle));
        QSignalSpy closed(c, &BarcodeCtrl::closeRequested);
        c->continues();
        QCOMPARE(closed.size(), 1);
        const QVariantList lines = closed.first().first().toList();
        QCOMPARE(lines.size(), 2);
        const QVariantMap first = lines.at(0).toMap();
        QCOMPARE(first.value("productProductUnitId").toLongLong(), 321);
        QCOMPARE(first.value("quantity").toDouble(), 2.0);
        QCOMPARE(first.value("id").toLongLong(), 9001);
        QCOMPARE(first.value("discountAmount").toDouble(), 5000.0);
        const QVariantMap second = lines.at(1).toMap();
        QCOMPARE(second.value("productProductUnitId").toLongLong(), 22);
        QCOMPARE(second.value("quantity").toDouble(), 1.0);
        QCOMPARE(second.value("isSelected").toBool(), true);
    }

    // The selling screen hands its sold lines to the sheet and takes back what the sheet closes
    // with: a line grown on the sheet grows in the cart, a line set to 0 leaves it, a new product
    // joins it, and a sheet closed with nothing changes nothing.
    void handBackIntoTheCart_data()
    {
        QTest::addColumn<QString>("coffeeQuantity"); // typed on the sheet for the cart's coffee; "" none
        QTest::addColumn<int>("colaScans");
        QTest::addColumn<bool>("closedWithLines");
        QTest::addColumn<Quantities>("cart");
        QTest::newRow("a scan joins") << QString() << 1 << true << Quantities{{11, 2.0}, {321, 1.0}};
        QTest::newRow("a cart line grown") << QStringLiteral("3") << 2 << true << Quantities{{11, 3.0}, {321, 2.0}};
        QTest::newRow("a line set to 0 leaves") << QStringLiteral("0") << 1 << true << Quantities{{321, 1.0}};
        QTest::newRow("every line taken off") << QStringLiteral("0") << 0 << true << Quantities{};
        QTest::newRow("closed with nothing") << QStringLiteral("0") << 1 << false << Quantities{{11, 2.0}};
    }
    void handBackIntoTheCart()
    {
        QFETCH(QString, coffeeQuantity);
        QFETCH(int, colaScans);
        QFETCH(bool, closedWithLines);
        QFETCH(Quantities, cart);
        auto c = s->controller();
        const auto coffee = product(11, QStringLiteral("Cà phê sữa đá"), 29000);
        const auto tea = product(12, QStringLiteral("Trà đào"), 35000);
        showProducts(*c, {coffee, tea});
        c->selectProduct(gridRow(*c, coffee));
        c->selectProduct(gridRow(*c, coffee));
        QCOMPARE(c->state().listProductOrder.size(), 1);
        const qint64 coffeeId = c->state().listProductOrder.first()->id.value_or(0);

        c->createOrderWithBarcode();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        const QVariantMap shown = UiBus::instance().sheets().last().toMap();
        QCOMPARE(shown.value("title").toString(), QStringLiteral("Bán hàng"));
        QCOMPARE(shown.value("dismissible").toBool(), false); // a tap beside it keeps the scans
        BarcodeCtrl sheet(shown.value("properties").toMap().value("lines").toList(), c->state().scales);
        QCOMPARE(sheet.countProductScan(), 1);
        if (!coffeeQuantity.isEmpty())
            sheet.setQuantityBarcode(coffeeQuantity, 0);
        for (int i = 0; i < colaScans; ++i)
            finish(sheet.scanCode(kCola));
        QSignalSpy closed(&sheet, &BarcodeCtrl::closeRequested);
        sheet.continues();
        QCOMPARE(closed.size(), 1);
        QVERIFY(closeSheet(closedWithLines ? closed.first().first() : QVariant()));

        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        Quantities inCart;
        for (const auto &l : c->state().listProductOrder)
            inCart.insert(l->productProductUnitId, l->quantity);
        QCOMPARE(inCart, cart);
        QCOMPARE(c->listProductOrderModel()->count(), int(cart.size()));
        double goods = 0;
        for (const auto &l : c->state().listProductOrder)
            goods += l->salePrice * l->quantity;
        QCOMPARE(c->amountSum(), goods);
        if (cart.contains(11)) {
            const auto line = c->state().listProductOrder.first();
            QCOMPARE(line->productProductUnitId, 11);
            QCOMPARE(line->id.value_or(0), coffeeId); // the same cart line, grown in place
        } else {
            // The coffee left the cart: its grid entry is not picked any more.
            const auto entry = c->listProductModel()->lineAt(gridRow(*c, coffee));
            QVERIFY(entry);
            QVERIFY(!entry->isSelected);
        }
    }

    // A gift line follows its promotion: it is not handed to the sheet and stays in the cart.
    void giftLinesStayOffTheSheet()
    {
        auto c = s->controller();
        const auto coffee = product(11, QStringLiteral("Cà phê sữa đá"), 29000);
        showProducts(*c, {coffee});
        c->selectProduct(gridRow(*c, coffee));
        auto gift = product(11, QStringLiteral("Cà phê sữa đá"), 29000);
        gift->isPromotion = true;
        gift->quantity = 1;
        c->state().listProductOrder.append(gift);
        c->createOrderWithBarcode();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        const QVariantList handed
            = UiBus::instance().sheets().last().toMap().value("properties").toMap().value("lines").toList();
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed.first().toMap().value("isPromotion").toBool(), false);
        QVERIFY(closeSheet(QVariantList{}));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QVERIFY(c->state().listProductOrder.contains(gift));
    }

    // The badge of the continue bar: the number of lines, "99+" from 100 up.
    void badgeText_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << QStringLiteral("1");
        QTest::newRow("99") << 99 << QStringLiteral("99");
        QTest::newRow("100") << 100 << QStringLiteral("99+");
        QTest::newRow("120") << 120 << QStringLiteral("99+");
    }
    void badgeText()
    {
        QFETCH(int, lines);
        QFETCH(QString, text);
        QVariantList cart;
        for (int i = 0; i < lines; ++i)
            cart.append(cartLine(1000 + i, QStringLiteral("Sản phẩm %1").arg(i), 10000.5, 1));
        BarcodeCtrl *c = open(cart);
        QCOMPARE(c->countProductScan(), lines);
        QCOMPARE(c->countText(), text);
        QCOMPARE(c->lineModel()->count(), lines);
        QCOMPARE(c->totalAmountScan(), qint64(lines) * 10000); // whole parts only
    }

    // A box half typed keeps the line; the store's number text is read ("1,000" is a thousand).
    void typedQuantity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("quantity");
        QTest::newRow("still typing a fraction") << QStringLiteral("2.") << 2.0;
        QTest::newRow("a minus alone") << QStringLiteral("-") << 2.0;
        QTest::newRow("empty") << QString() << 2.0;
        QTest::newRow("grouped thousands") << QStringLiteral("1,000") << 1000.0;
        QTest::newRow("a fraction") << QStringLiteral("2.5") << 2.5;
    }
    void typedQuantity()
    {
        QFETCH(QString, text);
        QFETCH(double, quantity);
        BarcodeCtrl *c = open({cartLine(321, QStringLiteral("Coca-Cola lon"), 18000, 2)});
        c->setQuantityBarcode(text, 0);
        QCOMPARE(c->lines().first()->quantity, quantity);
        QCOMPARE(c->lineModel()->data(c->lineModel()->index(0), OrderLineListModel::QuantityRole).toDouble(), quantity);
    }

    // An empty code or one with control characters is refused with a message and sends nothing.
    void refusedCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << QStringLiteral("   ");
        QTest::newRow("new line") << QStringLiteral("893504\n9500308");
        QTest::newRow("tab") << QStringLiteral("8935049500308\t");
        QTest::newRow("nul") << QString(QStringLiteral("89350")) + QChar(0) + QStringLiteral("1");
        QTest::newRow("escape") << QString(QChar(0x1b)) + QStringLiteral("[A");
    }
    void refusedCodes()
    {
        QFETCH(QString, code);
        BarcodeCtrl *c = open();
        UiBus::instance().clearHistory();
        finish(c->scanCode(code));
        QCOMPARE(finds(), 0);
        QCOMPARE(c->lines().size(), 0);
        const auto bars = snackBars();
        QCOMPARE(bars.size(), 1);
        QCOMPARE(bars.first().first, QStringLiteral("order_barcodeInvalid"));
        QCOMPARE(tr_(bars.first().first), QStringLiteral("Mã vạch không hợp lệ"));
        QCOMPARE(bars.first().second, QVariant(false));
    }

    // Characters that would change the request stay inside the one segment.
    void codeIsOneSegment_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("slash") << QStringLiteral("89/35");
        QTest::newRow("dots") << QStringLiteral("../bill");
        QTest::newRow("query") << QStringLiteral("89?a=1");
        QTest::newRow("hash") << QStringLiteral("89#x");
    }
    void codeIsOneSegment()
    {
        QFETCH(QString, code);
        BarcodeCtrl *c = open();
        finish(c->scanCode(code));
        QCOMPARE(finds(), 1);
        const auto request = server.requests().last();
        QCOMPARE(request.path, kFindPrefix + code);
        QCOMPARE(request.encodedPath, kFindPrefix + QString::fromLatin1(QUrl::toPercentEncoding(code)));
        QVERIFY(request.query.isEmpty());
        QCOMPARE(c->lines().size(), 0);
    }

    // A code the back-end does not find shows its first message; the list stays as it was.
    void notFound()
    {
        BarcodeCtrl *c = open({cartLine(321, QStringLiteral("Coca-Cola lon"), 18000, 2)});
        UiBus::instance().clearHistory();
        finish(c->scanCode(QStringLiteral("0000000000000")));
        QCOMPARE(c->lines().size(), 1);
        QCOMPARE(c->lines().first()->quantity, 2.0);
        const auto bars = snackBars();
        QCOMPARE(bars.size(), 1);
        QCOMPARE(bars.first().first, QStringLiteral("Không tìm thấy sản phẩm"));
    }

    // An answer of another barcode is not taken.
    void otherBarcodeNotTaken()
    {
        server.addScript(Script::on("GET", kFindPrefix + QStringLiteral("893"))
                             .json(QJsonObject{{"status", true},
                                 {"data",
                                     QJsonObject{{"productProductUnitId", 321}, {"productName", "Coca-Cola lon"},
                                         {"salePrice", 18000}, {"barcode", kCola}}}}));
        BarcodeCtrl *c = open();
        UiBus::instance().clearHistory();
        finish(c->scanCode(QStringLiteral("893")));
        QCOMPARE(c->lines().size(), 0);
        QCOMPARE(snackBars().size(), 1);
    }

    // Offline the copy the pull stored is read by its exact barcode; the back-end is not asked.
    void offlineReadsTheCopy()
    {
        GetDataCtrl pulling(nullptr);
        finish(pulling.getAllFromBE());
        QVERIFY(hive->productBox()->length() > 0);
        SessionFixture::setNetwork(false);
        QVERIFY(AppConfig::instance().isOffline());
        server.clearRequests();
        BarcodeCtrl *c = open();
        finish(c->scanCode(kCola));
        finish(c->scanCode(kCola));
        QCOMPARE(finds(), 0);
        QCOMPARE(c->lines().size(), 1);
        QCOMPARE(c->lines().first()->productProductUnitId, 321);
        QCOMPARE(c->lines().first()->quantity, 2.0);
        UiBus::instance().clearHistory();
        finish(c->scanCode(QStringLiteral("893504")));
        QCOMPARE(c->lines().size(), 1);
        QCOMPARE(snackBars().size(), 1);
    }
};

QTEST_MAIN(TestBarcode)
#include "tst_barcode.moc"
