// Fuel selling of a gas store driven through the fuel controller: the worked figures by money and
// by litre, the mode defaults and suggestions, hose switching, the session's reference id, and the
// reset after a save. No request is sent.

#include "createorder/subcontroller/sellgascontroller.h"

#include "session/appbox/sessionkeys.h"

#include "createordertesthelpers.h"

using namespace qorv;
using namespace qorv::test;

namespace {
AreaTableModel hose(qint64 id, const QString &name, const CreateOrderState::Line &fuel)
{
    AreaTableModel h;
    h.areaId = 9002;
    h.areaName = QStringLiteral("Đảo bơm số 1");
    h.areaUnitId = id;
    h.areaUnitName = name;
    h.product = fuel;
    h.productProductUnitId = fuel ? fuel->productProductUnitId : 0;
    return h;
}
} // namespace

class TestSellGas : public QObject
{
    Q_OBJECT

    std::unique_ptr<CartSession> s;

    // A gas store in VAT mode 1 (the fuel rate is 10 %), with a reference id unless told otherwise.
    std::unique_ptr<CreateOrderCtrlImp> gasController(bool withRef = true)
    {
        s->company->businessType = LastCompany::BusinessTypeGas;
        s->company->invoiceType = 1;
        if (withRef)
            s->fx->box->put(SessionKeys::refId, 9002);
        return s->controller();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }
    void init() { s = std::make_unique<CartSession>(102); }
    void cleanup() { s.reset(); }

    void sellingBuildsTheLineAndTheBill_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("preTax");
        QTest::addColumn<double>("vat");
        QTest::addColumn<double>("lineTotal");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("haveTax");
        QTest::addColumn<bool>("calculateVat");
        QTest::addColumn<double>("billTotal");

        QTest::newRow("100,000 by money")
            << 0 << 100000.0 << 23000.0 << 90909.0 << 9091.0 << 100000.0 << 3.95 << 100000.0 << false << 100000.0;
        QTest::newRow("5 litres") << 1 << 5.0 << 23000.0 << 115000.0 << 11500.0 << 126500.0 << 5.0 << 115000.0 << true
                                  << 126500.0;
        QTest::newRow("50,000 by money") << 0 << 50000.0 << 20000.0 << 45455.0 << 4545.0 << 50000.0 << 2.27 << 50000.0
                                         << false << 50000.0;
    }
    void sellingBuildsTheLineAndTheBill()
    {
        QFETCH(int, mode);
        QFETCH(double, value);
        QFETCH(double, price);
        // GIVEN a hose selling a fuel at the price
        auto c = gasController();
        SellGasController &gas = c->sellGasController();
        gas.getDataTable(hose(9101, QStringLiteral("Cột bơm 1"), product(611, QStringLiteral("Xăng RON 95"), price)));

        // WHEN the cashier sells the value in the mode
        gas.switchSellType(mode);
        gas.selectMoney(value);

        // THEN the one line and the bill carry the figures
        QCOMPARE(c->state().listProductOrder.size(), 1);
        const OrderProductMB &line = *c->state().listProductOrder.first();
        QCOMPARE(line.vatRate, 10);
        QTEST(line.amount, "preTax");
        QTEST(line.totalPreTax, "preTax");
        QTEST(line.vatAmount, "vat");
        QTEST(line.totalAmount, "lineTotal");
        QTEST(line.quantity, "quantity");
        QCOMPARE(line.unitPrice.value_or(0), price);
        QTEST(c->state().orderModel.totalHaveTax, "haveTax");
        QTEST(c->state().orderModel.isCalculateVat, "calculateVat");
        QTEST(c->state().orderModel.totalAmount, "billTotal");
        // the hose keeps its own product
        QCOMPARE(c->table().product->quantity, 1.0);
    }

    void theCaptionNamesTheHoseAndByLitreThePrice_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::newRow("money") << 0 << QStringLiteral("Đảo bơm số 1 - Cột bơm 1 - Xăng RON 95 ");
        QTest::newRow("litre") << 1 << QStringLiteral("Đảo bơm số 1 - Cột bơm 1 - Xăng RON 95 - 23,000 ₫");
    }
    void theCaptionNamesTheHoseAndByLitreThePrice()
    {
        QFETCH(int, mode);
        auto c = gasController();
        SellGasController &gas = c->sellGasController();
        gas.getDataTable(hose(9101, QStringLiteral("Cột bơm 1"), product(611, QStringLiteral("Xăng RON 95"), 23000)));
        gas.switchSellType(mode);
        QTEST(gas.nameArea(), "caption");
    }

    void switchingTheModeTakesItsSecondSuggestion_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<double>>("suggestions");
        QTest::newRow("litre") << 1 << 5.0 << QStringLiteral("5") << QList<double>{3, 5, 10, 15, 20, 50};
        QTest::newRow("money") << 0 << 50000.0 << QStringLiteral("50,000")
                               << QList<double>{30000, 50000, 100000, 150000, 200000, 500000};
    }
    void switchingTheModeTakesItsSecondSuggestion()
    {
        QFETCH(int, mode);
        QFETCH(double, value);
        auto c = gasController();
        SellGasController &gas = c->sellGasController();
        gas.getDataTable(hose(9101, QStringLiteral("Cột bơm 1"), product(611, QStringLiteral("Xăng RON 95"), 23000)));
        gas.switchSellType(mode == 0 ? 1 : 0);
        gas.selectMoney(mode == 0 ? 20 : 200000);

        gas.switchSellType(mode);

        QCOMPARE(gas.sellType(), mode);
        QCOMPARE(gas.sellValue(), value);
        QTEST(gas.valueText(), "text");
        QTEST(gas.listRecommend(), "suggestions");
        QVERIFY(gas.checkSelected(value));
        QVERIFY(!gas.checkSelected(gas.listRecommend().first()));
    }

    void aNewSaleStartsAt50000ByMoney()
    {
        auto c = gasController();
        SellGasController &gas = c->sellGasController();
        gas.getDataTable(hose(9101, QStringLiteral("Cột bơm 1"), product(611, QStringLiteral("Xăng RON 95"), 23000)));
        QCOMPARE(gas.sellType(), 0);
        QCOMPARE(gas.sellValue(), 50000.0);
        QCOMPARE(c->state().orderModel.totalAmount, 50000.0);
    }

    void withNoValueTheTypedTextChoosesTheSuggestion()
    {
        auto c = gasController();
        SellGasController &gas = c->sellGasController();
        gas.getDataTable(hose(9101, QStringLiteral("Cột bơm 1"), product(611, QStringLiteral("Xăng RON 95"), 23000)));
        gas.selectMoney(0);
        gas.setValueText(QStringLiteral("100,000"));
        QVERIFY(gas.checkSelected(100000));
        QVERIFY(!gas.checkSelected(50000));
    }

    void anotherHoseEmptiesTheCartAndSellsItsFuel()
    {
        // GIVEN a pump of two hoses, the first chosen, and a stray line in the cart
        auto c = gasController();
        SellGasController &gas = c->sellGasController();
        const auto petrol = product(611, QStringLiteral("Xăng RON 95"), 23000);
        const auto diesel = product(621, QStringLiteral("Dầu DO 0,05S"), 20000);
        const AreaTableModel one = hose(9101, QStringLiteral("Cột bơm 1"), petrol);
        const AreaTableModel two = hose(9102, QStringLiteral("Cột bơm 2"), diesel);
        c->setListTable({one, two});
        gas.chooseArea(one);
        gas.getDataTable(one);
        c->state().listProductOrder.append(product(99, QStringLiteral("Nước"), 10000));

        // WHEN the cashier picks the second hose
        gas.switchFaucet(two);

        // THEN the cart holds its fuel alone, sold for 50,000, and only it is marked
        QCOMPARE(c->state().listProductOrder.size(), 1);
        QCOMPARE(c->state().listProductOrder.first()->productProductUnitId, 621);
        QCOMPARE(c->table().areaUnitId, std::optional<qint64>(9102));
        QCOMPARE(c->state().orderModel.totalAmount, 50000.0);
        const auto &hoses = static_cast<RecordListModel<AreaTableModel> *>(c->listTableModel())->items();
        QVERIFY(!hoses.at(0).isSelected);
        QVERIFY(hoses.at(1).isSelected);
    }

    void theReferenceIdNamesThePump_data()
    {
        QTest::addColumn<bool>("withRef");
        QTest::addColumn<bool>("withoutRef");
        QTest::addColumn<qint64>("areaId");
        QTest::newRow("with key_ref_id") << true << false << qint64(9002);
        QTest::newRow("without key_ref_id") << false << true << qint64(0);
    }
    void theReferenceIdNamesThePump()
    {
        QFETCH(bool, withRef);
        auto c = gasController(withRef);
        QTEST(c->isGasWithoutRef(), "withoutRef");
        QTEST(c->sellGasController().getAreaId(), "areaId");
    }

    void withoutReferenceATappedFuelIsSold()
    {
        // GIVEN a store whose session names no pump: it waits for a fuel tap
        auto c = gasController(false);
        SellGasController &gas = c->sellGasController();
        QVERIFY(c->isGasWithoutRef());
        finish(gas.onInit());
        QVERIFY(c->state().listProductOrder.isEmpty());

        // WHEN a fuel is tapped on the grid
        gas.getDataNoArea(product(631, QStringLiteral("Xăng E5 RON 92"), 22000));
        gas.getDataTable(c->table());

        // THEN it is the one line, sold for 50,000, captioned by its name alone
        QVERIFY(!c->isSelectProduct());
        QCOMPARE(c->state().listProductOrder.size(), 1);
        QCOMPARE(c->state().listProductOrder.first()->productProductUnitId, 631);
        QCOMPARE(c->state().orderModel.totalAmount, 50000.0);
        QCOMPARE(gas.nameArea(), QStringLiteral("Xăng E5 RON 92 "));
    }

    void theResetSellsMoneyAgainWithANewPayment_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("debt");
        QTest::newRow("cash") << 0 << false;
        QTest::newRow("transfer") << 1 << false;
        QTest::newRow("debt") << 0 << true;
    }
    void theResetSellsMoneyAgainWithANewPayment()
    {
        QFETCH(int, method);
        QFETCH(bool, debt);
        // GIVEN 20 litres sold with a chosen payment
        auto c = gasController();
        SellGasController &gas = c->sellGasController();
        gas.getDataTable(hose(9101, QStringLiteral("Cột bơm 1"), product(611, QStringLiteral("Xăng RON 95"), 23000)));
        gas.switchSellType(1);
        gas.selectMoney(20);
        PaymentBE chosen;
        chosen.methodIndex = method;
        chosen.isDebt = debt;
        c->setPayment(chosen);

        // WHEN the bill was saved and the screen resets
        c->state().listProductOrder.clear();
        gas.resetWithTypeGas();

        // THEN a fresh payment, money mode, 50,000 on the same hose
        QCOMPARE(c->paymentRecord().methodIndex, 0);
        QCOMPARE(c->paymentRecord().isDebt, false);
        QCOMPARE(gas.sellType(), 0);
        QCOMPARE(gas.sellValue(), 50000.0);
        QCOMPARE(c->table().areaUnitId, std::optional<qint64>(9101));
        QVERIFY(c->state().listProductOrder.isEmpty());
        gas.getDataTable(c->table());
        QCOMPARE(c->state().listProductOrder.size(), 1);
        QCOMPARE(c->state().orderModel.totalAmount, 50000.0);
    }

    void aStoredBillEditedAgainStartsFromItsAmount_data()
    {
        QTest::addColumn<qint64>("hoseFuel");
        QTest::addColumn<qint64>("soldFuel");
        QTest::newRow("the bill's hose") << qint64(611) << qint64(611);
        QTest::newRow("a hose of another fuel") << qint64(621) << qint64(621);
    }
    void aStoredBillEditedAgainStartsFromItsAmount()
    {
        QFETCH(qint64, hoseFuel);
        // GIVEN a stored bill of 120,000 of fuel 611 opened for editing
        auto c = gasController();
        SellGasController &gas = c->sellGasController();
        CreateOrderState &st = c->state();
        st.isUpdate = true;
        st.amountOld = 120000;
        const auto billLine = product(611, QStringLiteral("Xăng RON 95"), 23000);
        st.orderModel.products = {billLine};
        st.listProductOrder = {billLine};

        // WHEN its hose is loaded
        gas.getDataTable(hose(9101, QStringLiteral("Cột bơm 1"),
            product(hoseFuel, hoseFuel == 611 ? QStringLiteral("Xăng RON 95") : QStringLiteral("Dầu DO"), 23000)));

        // THEN the panel starts from the bill's amount and sells the hose's fuel
        QCOMPARE(gas.sellType(), 0);
        QCOMPARE(gas.sellValue(), 120000.0);
        QCOMPARE(gas.valueText(), QStringLiteral("120,000"));
        QCOMPARE(st.listProductOrder.size(), 1);
        QTEST(st.listProductOrder.first()->productProductUnitId, "soldFuel");
        QCOMPARE(st.orderModel.totalAmount, 120000.0);
        // AND the bill's lines follow the cart; a later rebuild starts from 50,000
        QCOMPARE(st.orderModel.products.size(), 1);
        QCOMPARE(st.amountOld, 50000.0);
        // the stored line itself is not changed
        QCOMPARE(billLine->totalAmount, product(611, QStringLiteral("Xăng RON 95"), 23000)->totalAmount);

        // AND a new value sells it
        gas.selectMoney(200000);
        QCOMPARE(st.orderModel.totalAmount, 200000.0);
    }
};

QTEST_GUILESS_MAIN(TestSellGas)
#include "tst_sellgas.moc"
