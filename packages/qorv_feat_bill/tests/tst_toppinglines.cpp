// The sheet of one product's topping lines: which lines it shows, a quantity typed into a line
// (applied to the cart, or the line removed), another line of the product, the edit of one
// line's toppings, and the sheet closing when its last line goes.

#include "topping/controller/picktoppingctrl.h"
#include "topping/controller/toppingotherctrlimp.h"
#include "topping/toppingpages.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "tst_toppingfixture.h"
#include "uibusreader.h"

using namespace qorv;
using namespace qorv::test;
using namespace qorv::toppingtest;
using backend::Script;

namespace {
/// A cart line of the milk tea with toppings.
std::shared_ptr<OrderProductMB> teaLine(qint64 id, double quantity, QList<ProductToppingMB> toppings)
{
    auto line = milkTea(quantity);
    line->idUpdateTopping = id;
    line->isSelected = true;
    line->toppings = std::move(toppings);
    return line;
}
} // namespace

class TestToppingLines : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::shared_ptr<FakeCart> cart;
    std::shared_ptr<OrderProductMB> pearls, jelly;

    ToppingArgument linesArgument()
    {
        ToppingArgument a = cart->argumentFor(milkTea(), {});
        a.listProductTopping = cart->lines;
        return a;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startCafeBackend(server)); }
    void init()
    {
        QVERIFY(beginCafeSession(server, fx));
        AppConfig::instance().setViewSize(kDesktopView);
        UiBus::instance().reset();
        cart = FakeCart::make();
        pearls = teaLine(11, 2, {toppingOf(2001, QStringLiteral("Trân châu đen"), 2, 5000)});
        jelly = teaLine(12, 1, {toppingOf(2002, QStringLiteral("Thạch dừa"), 1, 7000)});
        cart->lines = {pearls, jelly};
    }
    void cleanup()
    {
        UiBus::instance().reset();
        cart.reset();
        fx.reset();
    }

    // Only the selected lines with a quantity are listed, each with its quantity in its field;
    // a line locked by the kitchen is marked so.
    void listsTheProductsLines()
    {
        auto unselected = teaLine(13, 1, {});
        unselected->isSelected = false;
        auto empty = teaLine(14, 0, {});
        jelly->isKitchen = true;
        ToppingArgument a = linesArgument();
        a.listProductTopping << unselected << empty;
        ToppingOtherCtrlImp c(a);
        QAbstractItemModelTester tester(c.linesModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(c.lines(), (QList<std::shared_ptr<OrderProductMB>>{pearls, jelly}));
        QCOMPARE(c.quantityField(0)->text(), QStringLiteral("2"));
        QCOMPARE(c.quantityField(1)->text(), QStringLiteral("1"));
        QCOMPARE(c.quantityField(2), nullptr);
        QVERIFY(!c.isKitchenLocked(0));
        QVERIFY(c.isKitchenLocked(1));
        const QVariantMap record = c.linesModel()->get(0);
        QCOMPARE(record.value(QStringLiteral("idUpdateTopping")).toLongLong(), 11);
    }

    void typedQuantity_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<int>("setQuantityCalls");
        QTest::addColumn<double>("totalAmountTopping");
        QTest::newRow("3 cups") << "3" << 3.0 << 1 << 30000.0;
        QTest::newRow("grouped") << "1,000" << 1000.0 << 1 << 10000000.0;
        QTest::newRow("more decimals than the scale") << "1.23456" << 1.234 << 1 << 12340.0;
        QTest::newRow("still typing: empty") << "" << 2.0 << 0 << 0.0;
        QTest::newRow("still typing: a comma") << "1," << 2.0 << 0 << 0.0;
        QTest::newRow("still typing: a minus") << "-" << 2.0 << 0 << 0.0;
        QTest::newRow("letters") << "ba" << 2.0 << 0 << 0.0;
    }
    // GIVEN the lines sheet, WHEN a quantity above 0 is typed into a line, THEN the line takes it
    // with its toppings' amount for that quantity, and the cart applies it (its stock check) and
    // recounts the product; a text that is no quantity yet changes nothing.
    void typedQuantity()
    {
        QFETCH(QString, typed);
        QFETCH(double, quantity);
        QFETCH(int, setQuantityCalls);
        QFETCH(double, totalAmountTopping);
        ToppingOtherCtrlImp c(linesArgument());
        QSignalSpy changed(c.linesModel(), &QAbstractItemModel::dataChanged);
        c.quantityField(0)->setText(typed);
        c.quantityChanged(0);
        QCOMPARE(pearls->quantity, quantity);
        QCOMPARE(pearls->totalAmountTopping, totalAmountTopping);
        QCOMPARE(cart->setQuantityCalls, setQuantityCalls);
        QCOMPARE(changed.size(), setQuantityCalls);
        if (setQuantityCalls > 0) {
            QCOMPARE(cart->lastQuantityText, typed);
            QCOMPARE(cart->totalQuantityFor, QList<qint64>{1101});
        }
        QCOMPARE(cart->lines.size(), 2);
    }

    // WHEN 0 is typed into a line, THEN it leaves the cart and the sheet; removing the last one
    // closes the sheet.
    void zeroRemovesAndTheLastCloses()
    {
        ToppingOtherCtrlImp c(linesArgument());
        QSignalSpy closed(&c, &ToppingOtherCtrl::closeRequested);
        c.quantityField(1)->setText(QStringLiteral("0"));
        c.quantityChanged(1);
        QCOMPARE(cart->lines, QList<std::shared_ptr<OrderProductMB>>{pearls});
        QCOMPARE(c.lines(), QList<std::shared_ptr<OrderProductMB>>{pearls});
        QCOMPARE(closed.size(), 0);
        c.quantityField(0)->setText(QStringLiteral("0"));
        c.quantityChanged(0);
        QVERIFY(cart->lines.isEmpty());
        QVERIFY(c.lines().isEmpty());
        QCOMPARE(closed.size(), 1);
    }

    // Without a cart (none given, or gone) a typed quantity changes the line alone and nothing
    // opens.
    void withoutACart()
    {
        ToppingArgument a = linesArgument();
        a.productHandlingCtrl.reset();
        ToppingOtherCtrlImp c(a);
        c.quantityField(0)->setText(QStringLiteral("4"));
        c.quantityChanged(0);
        QCOMPARE(pearls->quantity, 4.0);
        QCOMPARE(pearls->totalAmountTopping, 40000.0);
        finish(c.addMoreProduct());
        finish(c.editLine(0));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(cart->setQuantityCalls, 0);
    }

    // GIVEN the lines sheet open, WHEN "another line" is chosen and toppings picked, THEN a new
    // cart line is made from a copy of the product without toppings and both sheets close.
    void anotherLine()
    {
        server.addScript(Script::on("GET", kToppingPath).json(milkTeaGroups(false)).always());
        auto product = milkTea(3);
        product->toppings = {toppingOf(2001, QStringLiteral("Trân châu đen"), 2, 5000)};
        product->totalQuantity = 3;
        ToppingArgument a = linesArgument();
        a.product = product;
        auto sheet = ToppingPages::openToppingOther(a);
        auto *lines = Registry::instance().find<ToppingOtherCtrl>();
        QVERIFY(lines);
        QCOMPARE(UiBus::instance().sheets().last().toMap().value(QStringLiteral("title")).toString(),
            QStringLiteral("Trà sữa"));
        lines->tapAddMore();
        auto *picker = Registry::instance().find<PickToppingCtrl>();
        QVERIFY(picker);
        QVERIFY(picker->isAddMoreProduct());
        QVERIFY(picker->product()->toppings.isEmpty());
        QCOMPARE(picker->product()->totalQuantity, 0.0);
        QTRY_COMPARE(picker->listToppingGroup().size(), 2);
        QCOMPARE(picker->quantityController()->text(), QStringLiteral("1"));
        picker->tapTopping(1, 1); // Thạch dừa
        picker->confirm();
        QTRY_VERIFY(sheet.isReady());
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(cart->lines.size(), 3);
        QCOMPARE(cart->lines.last()->toppings.first().productProductUnitId, 2002);
        QCOMPARE(product->toppings.size(), 1); // the product given is not changed
    }

    // GIVEN the lines sheet, WHEN a line's edit is chosen, THEN the picker opens on that line's
    // toppings and what it hands back replaces the line.
    void editALine()
    {
        server.addScript(Script::on("GET", kToppingPath).json(milkTeaGroups(false)).always());
        auto sheet = ToppingPages::openToppingOther(linesArgument());
        auto *lines = Registry::instance().find<ToppingOtherCtrl>();
        lines->tapEdit(0);
        auto *picker = Registry::instance().find<PickToppingCtrl>();
        QVERIFY(picker->isUpdateTopping());
        QTRY_COMPARE(picker->listToppingSelected().size(), 1);
        QCOMPARE(picker->quantityController()->text(), QStringLiteral("2"));
        picker->tapTopping(1, 1);
        picker->confirm();
        QTRY_VERIFY(sheet.isReady());
        QCOMPARE(cart->lines.size(), 2);
        QCOMPARE(cart->lines.first()->idUpdateTopping, 11);
        QCOMPARE(cart->lines.first()->toppings.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestToppingLines)
#include "tst_toppinglines.moc"
