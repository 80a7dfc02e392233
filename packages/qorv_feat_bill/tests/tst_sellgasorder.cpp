// Fuel selling of the demo fuel station (store 102) against the in-process stand-in: the pump
// loaded by the session's reference id, the line by money and by litre, the stored bill's figures
// and payment, and the next sale.
#include "createorder/subcontroller/sellgascontroller.h"

#include "session/appbox/sessionkeys.h"

#include <QJsonArray>
#include <QSignalSpy>

#include "createordertesthelpers.h"
#include "savetesthelpers.h"

using namespace qorv;
using namespace qorv::test;

class TestSellGasOrder : public QObject, public SaveFixture
{
    Q_OBJECT

    // The fuel station's cashier in VAT mode 1; with a reference id the session names pump 9002.
    CreateOrderCtrlImp *openedAtPump(bool withRef = true)
    {
        s->company->businessType = LastCompany::BusinessTypeGas;
        s->company->invoiceType = 1;
        s->company->id = 102;
        s->company->roundScaleAmount = 0;
        if (withRef)
            s->fx->box->put(SessionKeys::refId, 9002);
        return opened(102);
    }

    [[nodiscard]] const QList<AreaTableModel> &hoses(CreateOrderCtrlImp *c) const
    {
        return static_cast<RecordListModel<AreaTableModel> *>(c->listTableModel())->items();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startCase()); }
    void init() { startTest(); }
    void cleanup() { endTest(); }

    void theReferenceIdLoadsThePumpAndItsFirstHose()
    {
        // WHEN the cashier of pump 9002 opens the screen
        CreateOrderCtrlImp *c = openedAtPump();
        QVERIFY(c);

        // THEN the pump's four hoses are listed, the first chosen, its fuel sold for 50,000
        QTRY_COMPARE(hoses(c).size(), 4);
        QVERIFY(!server.requestsTo(QStringLiteral("/api/client/page/area/by-id/9002")).isEmpty());
        QVERIFY(hoses(c).at(0).isSelected);
        QVERIFY(!hoses(c).at(1).isSelected);
        QCOMPARE(c->table().areaUnitId, std::optional<qint64>(9101));
        QCOMPARE(c->state().listProductOrder.size(), 1);
        QCOMPARE(c->state().listProductOrder.first()->productProductUnitId, 611);
        QCOMPARE(c->gas()->sellValue(), 50000.0);
        QCOMPARE(c->totalAmount(), 50000.0);
        QVERIFY(c->gas()->nameArea().startsWith(QStringLiteral("Đảo bơm số 1 - Cột bơm 1 - ")));
    }

    void withoutReferenceIdNoPumpIsAskedFor()
    {
        // WHEN a cashier whose session names no pump opens the screen
        CreateOrderCtrlImp *c = openedAtPump(false);
        QVERIFY(c);

        // THEN no pump is asked for and the cart waits for a fuel tap
        QVERIFY(c->isGasWithoutRef());
        QVERIFY(server.requestsTo(QStringLiteral("/api/client/page/area/by-id/0")).isEmpty());
        QVERIFY(hoses(c).isEmpty());
        QVERIFY(c->state().listProductOrder.isEmpty());
        QVERIFY(c->isSelectProduct());

        // AND a tapped fuel is sold by the panel's choice
        c->selectProduct(1);
        c->gas()->selectMoney(100000);
        QCOMPARE(c->state().listProductOrder.size(), 1);
        QCOMPARE(c->totalAmount(), 100000.0);
    }

    void theStoredBillCarriesThePanelsFigures_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("preTax");
        QTest::addColumn<double>("vat");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("quantity");
        // 23,450 a litre at the stand-in's first hose.
        QTest::newRow("100,000 by money") << 0 << 100000.0 << 90909.0 << 9091.0 << 100000.0 << 3.87;
        QTest::newRow("5 litres") << 1 << 5.0 << 117250.0 << 11725.0 << 128975.0 << 5.0;
    }
    void theStoredBillCarriesThePanelsFigures()
    {
        QFETCH(int, mode);
        QFETCH(double, value);
        QFETCH(double, total);
        // GIVEN the first hose chosen
        CreateOrderCtrlImp *c = openedAtPump();
        QTRY_COMPARE(c->state().listProductOrder.size(), 1);

        // WHEN the panel sells the value in the mode and the bill is saved
        c->gas()->switchSellType(mode);
        c->gas()->selectMoney(value);
        QCOMPARE(c->totalAmount(), total);
        c->save();
        QTRY_VERIFY(!creates().isEmpty() && !c->isSaving());

        // THEN the bill and its one line carry the figures (by money the litres are the pre-tax
        // amount over the price, cut at the quantity scale)
        const QJsonObject bill = lastCreate();
        QCOMPARE(bill.value(QStringLiteral("deliveryType")).toInt(), 2);
        QCOMPARE(bill.value(QStringLiteral("vatRate")).toInt(), 10);
        QTEST(bill.value(QStringLiteral("totalPreTax")).toDouble(), "preTax");
        QTEST(bill.value(QStringLiteral("vatAmount")).toDouble(), "vat");
        QTEST(bill.value(QStringLiteral("totalAmount")).toDouble(), "total");
        const QJsonArray lines = bill.value(QStringLiteral("products")).toArray();
        QCOMPARE(lines.size(), 1);
        const QJsonObject line = lines.first().toObject();
        QCOMPARE(line.value(QStringLiteral("productProductUnitId")).toInteger(), 611);
        QTEST(line.value(QStringLiteral("quantity")).toDouble(), "quantity");
        QTEST(line.value(QStringLiteral("totalAmount")).toDouble(), "total");
        QCOMPARE(server.bills(102).last().value(QStringLiteral("totalAmount")).toDouble(), total);
    }

    void thePaymentKinds_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("debt");
        QTest::addColumn<QString>("paymentMethod");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("owed");
        QTest::newRow("cash") << 0 << false << QStringLiteral("Tiền mặt") << 100000.0 << 0.0;
        QTest::newRow("transfer") << 1 << false << QStringLiteral("Chuyển khoản") << 100000.0 << 0.0;
        QTest::newRow("debt") << 0 << true << QStringLiteral("Tiền mặt") << 0.0 << 100000.0;
        QTest::newRow("transfer owed") << 1 << true << QStringLiteral("Chuyển khoản") << 0.0 << 100000.0;
    }
    void thePaymentKinds()
    {
        QFETCH(int, method);
        QFETCH(bool, debt);
        // GIVEN 100,000 sold with the payment chosen on the panel
        CreateOrderCtrlImp *c = openedAtPump();
        QTRY_COMPARE(c->state().listProductOrder.size(), 1);
        c->gas()->selectMoney(100000);
        QSignalSpy told(c->gas(), &SellGasController::paymentChanged);
        c->gas()->selectPaymentMethod(method);
        c->gas()->setDebt(debt);
        QCOMPARE(told.count(), 2);
        QCOMPARE(c->gas()->paymentMethodIndex(), method);
        QCOMPARE(c->gas()->isDebt(), debt);

        // WHEN it is saved
        c->save();
        QTRY_VERIFY(!creates().isEmpty() && !c->isSaving());

        // THEN the bill's payment says how it was paid
        const QJsonObject payment = lastCreate().value(QStringLiteral("payment")).toObject();
        QTEST(payment.value(QStringLiteral("paymentMethod")).toString(), "paymentMethod");
        QTEST(payment.value(QStringLiteral("amount")).toDouble(), "amount");
        QTEST(payment.value(QStringLiteral("debt")).toDouble(), "owed");
        // AND the next sale starts fresh: cash, no debt, 50,000 by money on the same hose
        QTRY_VERIFY(c->state().listProductOrder.isEmpty());
        QCOMPARE(c->gas()->paymentMethodIndex(), 0);
        QVERIFY(!c->gas()->isDebt());
        QCOMPARE(c->gas()->sellType(), 0);
        QCOMPARE(c->gas()->sellValue(), 50000.0);
        QCOMPARE(c->gas()->valueText(), QStringLiteral("50,000"));
        QCOMPARE(c->table().areaUnitId, std::optional<qint64>(9101));
    }

    void theNextSaleSellsANewLine()
    {
        // GIVEN a sale stored
        CreateOrderCtrlImp *c = openedAtPump();
        QTRY_COMPARE(c->state().listProductOrder.size(), 1);
        c->gas()->switchSellType(1);
        c->save();
        QTRY_VERIFY(!creates().isEmpty() && !c->isSaving());
        QTRY_VERIFY(c->state().listProductOrder.isEmpty());
        const double firstQuantity
            = lastCreate().value(QStringLiteral("products")).toArray().first().toObject().value("quantity").toDouble();

        // WHEN the panel sells 200,000 next
        c->gas()->selectMoney(200000);

        // THEN a new line is sold, and the stored one keeps its figures
        QCOMPARE(c->state().listProductOrder.size(), 1);
        QCOMPARE(c->totalAmount(), 200000.0);
        QCOMPARE(firstQuantity, 5.0);
        QCOMPARE(c->state().listProductOrder.first()->productProductUnitId, 611);
    }

    void aSaveSellsTheShownValue()
    {
        // GIVEN a sale stored: the panel shows 50,000 by money and the cart is empty
        CreateOrderCtrlImp *c = openedAtPump();
        QTRY_COMPARE(c->state().listProductOrder.size(), 1);
        c->save();
        QTRY_VERIFY(creates().size() == 1 && !c->isSaving());
        QTRY_VERIFY(c->state().listProductOrder.isEmpty());
        QCOMPARE(c->gas()->valueText(), QStringLiteral("50,000"));

        // WHEN the cashier pays again without tapping a value
        c->pay();
        QTRY_VERIFY(creates().size() == 2 && !c->isSaving());

        // THEN the shown 50,000 of the hose's fuel is what the bill sells
        const QJsonObject bill = lastCreate();
        QCOMPARE(bill.value(QStringLiteral("totalAmount")).toDouble(), 50000.0);
        const QJsonArray lines = bill.value(QStringLiteral("products")).toArray();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().toObject().value(QStringLiteral("productProductUnitId")).toInteger(), 611);
    }

    void noFuelChosenIsNotStored()
    {
        // GIVEN a cashier without a pump who tapped no fuel
        CreateOrderCtrlImp *c = openedAtPump(false);
        QVERIFY(c->state().listProductOrder.isEmpty());

        // WHEN "Thanh toán" is tapped
        c->pay();
        QTest::qWait(50);

        // THEN nothing is sent and the cashier is told the bill is empty
        QVERIFY(creates().isEmpty());
        QVERIFY(!snackBars().isEmpty());
        QCOMPARE(snackBars().last().first, QStringLiteral("order_noteListProd"));
        QCOMPARE(snackBars().last().second, QVariant(false));
    }

    void anotherHoseFromThePicker()
    {
        // GIVEN the pump's first hose chosen
        CreateOrderCtrlImp *c = openedAtPump();
        QTRY_COMPARE(hoses(c).size(), 4);

        // WHEN the picker closes with the second hose's row
        c->gas()->switchFaucetAt(1);

        // THEN its fuel alone is sold, and only it is marked
        QCOMPARE(c->table().areaUnitId, std::optional<qint64>(9102));
        QCOMPARE(c->state().listProductOrder.size(), 1);
        QCOMPARE(c->state().listProductOrder.first()->productProductUnitId, 621);
        QVERIFY(!hoses(c).at(0).isSelected);
        QVERIFY(hoses(c).at(1).isSelected);

        // AND a row out of range changes nothing
        c->gas()->switchFaucetAt(7);
        QCOMPARE(c->table().areaUnitId, std::optional<qint64>(9102));
    }

    void typedLitresAreCutAtTheQuantityScale_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::newRow("12.345 litres at scale 2")
            << 1 << 2 << QStringLiteral("12.345") << QStringLiteral("12.34") << 12.34;
        QTest::newRow("a point just typed") << 1 << 2 << QStringLiteral("12.") << QStringLiteral("12.") << 12.0;
        QTest::newRow("litres grouped") << 1 << 2 << QStringLiteral("1234") << QStringLiteral("1,234") << 1234.0;
        QTest::newRow("money grouped") << 0 << 2 << QStringLiteral("150000") << QStringLiteral("150,000") << 150000.0;
        // Money is whole: a fraction is rounded at the money scale 0.
        QTest::newRow("money is whole") << 0 << 2 << QStringLiteral("1000.5") << QStringLiteral("1,001") << 1001.0;
        QTest::newRow("emptied") << 1 << 2 << QString() << QString() << 0.0;
    }
    void typedLitresAreCutAtTheQuantityScale()
    {
        QFETCH(int, mode);
        QFETCH(int, scale);
        QFETCH(QString, typed);
        s->company->roundScaleQuantity = scale;
        CreateOrderCtrlImp *c = openedAtPump();
        QTRY_COMPARE(c->state().listProductOrder.size(), 1);
        c->gas()->switchSellType(mode);

        QTEST(c->gas()->typeValue(typed), "shown");
        QTEST(c->gas()->valueText(), "shown");
        QTEST(c->gas()->sellValue(), "value");
    }
};

QTEST_GUILESS_MAIN(TestSellGasOrder)
#include "tst_sellgasorder.moc"
