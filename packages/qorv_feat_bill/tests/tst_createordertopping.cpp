// The create-order controller with the real topping picker and line editor, against the stand-in's
// café menu: a product with toppings opens the picker, a choice becomes one cart line, the same
// choice again adds to that line, another choice makes a second line, the topping-lines sheet's
// typed quantity reaches the cart, and the line editor's discount moves the bill's totals.

#include "linedetail/controller/orderproductdetailctrl.h"
#include "topping/controller/picktoppingctrl.h"
#include "topping/controller/toppingotherctrl.h"
#include "topping/toppingpages.h"

#include "component/updatemoney.h"

#include <QAbstractItemModelTester>

#include "createordertesthelpers.h"
#include "tst_toppingfixture.h"

using namespace qorv;
using namespace qorv::test;

namespace {
using Line = CreateOrderState::Line;

// "Trà sữa truyền thống" (35 000, VAT 8 %): the required group "Chọn trân châu" (Trân châu đen
// 5 000, Trân châu trắng 7 000) and the optional "Topping thêm" (Thạch đào 6 000, ...).
constexpr qint64 kMilkTea = 181;
constexpr qint64 kBlackPearl = 451;
constexpr qint64 kWhitePearl = 461;
constexpr qint64 kPeachJelly = 481;

PickToppingCtrl *picker()
{
    return Registry::instance().find<PickToppingCtrl>();
}

/// Waits for the picker to show its groups, taps `units` and confirms.
bool chooseAndConfirm(const QList<qint64> &units)
{
    if (!tryVerify([] { return picker() && !picker()->listToppingGroup().isEmpty(); }, "the picker's groups"))
        return false;
    PickToppingCtrl *c = picker();
    for (qint64 unit : units) {
        bool found = false;
        const auto &groups = c->listToppingGroup();
        for (int g = 0; g < groups.size() && !found; ++g) {
            for (int i = 0; i < groups[g].products.size() && !found; ++i) {
                if (groups[g].products[i]->productProductUnitId == unit) {
                    c->tapTopping(g, i);
                    found = true;
                }
            }
        }
        if (!found) {
            qWarning() << "no topping" << unit << "in the picker";
            return false;
        }
    }
    c->confirm();
    return true;
}

QList<qint64> unitsOf(const OrderProductMB &line)
{
    QList<qint64> out;
    for (const ProductToppingMB &t : line.toppings)
        out << t.productProductUnitId;
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

class TestCreateOrderTopping : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<CartSession> s;

    /// The café's cashier on the create-order screen, started against the stand-in.
    CreateOrderCtrlImp *opened()
    {
        s->fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), 101));
        auto *c = qobject_cast<CreateOrderCtrlImp *>(CreateOrderCtrlImp::obtain({}));
        if (c)
            tryVerify([&] { return !c->isLoading(); }, "!c->isLoading()");
        return c;
    }

    /// The grid entry of product unit `unit`, searched for when the first page lacks it.
    static Line gridLine(CreateOrderCtrlImp &c, qint64 unit)
    {
        const auto find = [&c, unit]() -> Line {
            for (const Line &l : std::as_const(c.state().listProduct)) {
                if (l->productProductUnitId == unit)
                    return l;
            }
            return nullptr;
        };
        if (const Line l = find())
            return l;
        c.setSearchText(QStringLiteral("Trà sữa truyền thống"));
        finish(c.functionSearchAsync());
        return find();
    }

    /// A tap on the milk tea's tile and the choice made in the picker it opens.
    static bool pickMilkTea(CreateOrderCtrlImp &c, const QList<qint64> &units)
    {
        const Line tea = gridLine(c, kMilkTea);
        if (!tea)
            return false;
        c.selectProduct(gridRow(c, tea));
        if (tea->isSelected) {
            // Once picked, the tile opens its topping lines; another line is added from there.
            if (!tryVerify([] { return Registry::instance().find<ToppingOtherCtrl>(); }, "the topping lines"))
                return false;
            Registry::instance().find<ToppingOtherCtrl>()->tapAddMore();
        }
        return chooseAndConfirm(units) && tryVerify([] { return !picker(); }, "the picker closed");
    }

    /// The desktop screen with one cart line of two milk teas with black pearls (80 000); null
    /// when it could not be made.
    CreateOrderCtrlImp *withTwoBlackPearlTeas()
    {
        AppConfig::instance().setViewSize(QSizeF(toppingtest::kDesktopView));
        CreateOrderCtrlImp *c = opened();
        if (!c || !pickMilkTea(*c, {kBlackPearl}) || !pickMilkTea(*c, {kBlackPearl})
            || !tryVerify([] { return !Registry::instance().find<ToppingOtherCtrl>(); }, "the topping lines closed")
            || c->state().listProductOrder.size() != 1)
            return nullptr;
        return c;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(toppingtest::startCafeBackend(server)); }
    void init()
    {
        server.reset();
        s = std::make_unique<CartSession>();
        Router::instance().addRoutes({ToppingPages::pickToppingRouteDef()});
    }
    void cleanup()
    {
        UiBus::instance().reset();
        s.reset();
    }

    void aToppingChoiceBecomesOneCartLine_data()
    {
        QTest::addColumn<QSize>("view");
        QTest::newRow("desktop: a sheet") << QSize(1280, 800);
        QTest::newRow("phone: the route") << QSize(390, 844);
    }

    // GIVEN the café's screen, WHEN the milk tea is tapped, THEN the picker opens for it (a sheet
    // on the desktop, the route on a phone); WHEN black pearls are chosen, THEN one cart line of
    // 35 000 + 5 000 with that topping, and the grid's tile counts 1.
    void aToppingChoiceBecomesOneCartLine()
    {
        QFETCH(QSize, view);
        AppConfig::instance().setViewSize(QSizeF(view));
        CreateOrderCtrlImp *c = opened();
        QVERIFY(c);
        QAbstractItemModelTester cartTester(c->listProductOrderModel());
        const Line tea = gridLine(*c, kMilkTea);
        QVERIFY(tea);
        QVERIFY(tea->haveTopping);

        c->selectProduct(gridRow(*c, tea));
        QTRY_VERIFY(picker());
        if (view.width() > 600)
            QVERIFY(sheets().last().contains(QStringLiteral("PickToppingSheet")));
        else
            QCOMPARE(SessionFixture::route(), ToppingPages::pickToppingRoute);
        QCOMPARE(picker()->product()->productProductUnitId, kMilkTea);
        QVERIFY(c->state().listProductOrder.isEmpty()); // nothing before the choice
        QVERIFY(chooseAndConfirm({kBlackPearl}));
        QTRY_VERIFY(!picker());

        QCOMPARE(c->state().listProductOrder.size(), 1);
        const Line line = c->state().listProductOrder.first();
        QCOMPARE(unitsOf(*line), (QList<qint64>{kBlackPearl}));
        QCOMPARE(line->quantity, 1.0);
        QVERIFY(line->idUpdateTopping != 0);
        QCOMPARE(line->amount, 35000.0);
        QCOMPARE(line->totalAmountTopping, 5000.0);
        QCOMPARE(c->amountSum(), 40000.0);
        QCOMPARE(c->listProductOrderModel()->count(), 1);
        QCOMPARE(gridLine(*c, kMilkTea)->totalQuantity, 1.0);
    }

    // GIVEN a line with black pearls, WHEN the same choice is made again, THEN that line has
    // quantity 2 (80 000); WHEN another choice is made, THEN a second line (35 000 + 7 000 +
    // 6 000) and the tile counts 3.
    void oneLinePerDistinctChoice()
    {
        AppConfig::instance().setViewSize(QSizeF(1280, 800));
        CreateOrderCtrlImp *c = opened();
        QVERIFY(c);
        QVERIFY(pickMilkTea(*c, {kBlackPearl}));
        QCOMPARE(c->state().listProductOrder.size(), 1);
        const Line first = c->state().listProductOrder.first();
        const qint64 firstId = first->idUpdateTopping;

        QVERIFY(pickMilkTea(*c, {kBlackPearl}));
        QTRY_VERIFY(!Registry::instance().find<ToppingOtherCtrl>());
        QCOMPARE(c->state().listProductOrder.size(), 1);
        QCOMPARE(c->state().listProductOrder.first().get(), first.get());
        QCOMPARE(first->idUpdateTopping, firstId);
        QCOMPARE(first->quantity, 2.0);
        QCOMPARE(first->amount, 70000.0);
        QCOMPARE(first->totalAmountTopping, 10000.0);
        QCOMPARE(c->amountSum(), 80000.0);

        QVERIFY(pickMilkTea(*c, {kWhitePearl, kPeachJelly}));
        QTRY_VERIFY(!Registry::instance().find<ToppingOtherCtrl>());
        QCOMPARE(c->state().listProductOrder.size(), 2);
        const Line second = c->state().listProductOrder.at(1);
        QVERIFY(second->idUpdateTopping != firstId);
        QCOMPARE(unitsOf(*second), (QList<qint64>{kWhitePearl, kPeachJelly}));
        QCOMPARE(second->quantity, 1.0);
        QCOMPARE(second->totalAmountTopping, 13000.0);
        QCOMPARE(c->amountSum(), 80000.0 + 35000 + 13000);
        QCOMPARE(gridLine(*c, kMilkTea)->totalQuantity, 3.0);
    }

    // GIVEN a line of 2 with black pearls, WHEN its quantity is typed as 3 in the topping-lines
    // sheet, THEN the cart line takes it (105 000 + 15 000).
    void toppingLinesQuantityReachesTheCart()
    {
        CreateOrderCtrlImp *c = withTwoBlackPearlTeas();
        QVERIFY(c);
        const Line line = c->state().listProductOrder.first();

        c->selectProduct(gridRow(*c, gridLine(*c, kMilkTea)));
        QTRY_VERIFY(Registry::instance().find<ToppingOtherCtrl>());
        ToppingOtherCtrl *lines = Registry::instance().find<ToppingOtherCtrl>();
        QCOMPARE(lines->lines().size(), 1);
        QORVInputTextModel *field = lines->quantityField(0);
        QVERIFY(field);
        field->setText(QStringLiteral("3"));
        lines->quantityChanged(0);
        QTRY_COMPARE(line->quantity, 3.0);
        QCOMPARE(line->amount, 105000.0);
        QCOMPARE(c->amountSum(), 120000.0);
        QCOMPARE(gridLine(*c, kMilkTea)->totalQuantity, 3.0);
    }

    // GIVEN a line of 2 milk teas with black pearls (80 000), WHEN the line editor takes a
    // discount of 10 000 and "Cập nhật" is pressed, THEN the line and the bill follow: the line's
    // pre-tax amount is 60 000, and the bill's sum and total 60 000 + 10 000 of toppings.
    void lineEditorDiscountMovesTheTotals()
    {
        CreateOrderCtrlImp *c = withTwoBlackPearlTeas();
        QVERIFY(c);
        QCOMPARE(c->totalAmount(), 80000.0);

        c->productDetail(0);
        QTRY_VERIFY(Registry::instance().find<OrderProductDetailCtrl>());
        OrderProductDetailCtrl *editor = Registry::instance().find<OrderProductDetailCtrl>();
        QVERIFY(sheets().last().contains(QStringLiteral("QuickCreateProductOrder")));
        editor->tapDiscount();
        QTRY_VERIFY(sheets().last().contains(QStringLiteral("UpdateMoney")));
        UpdateMoneyOrderModel discount;
        discount.value = 10000;
        QVERIFY(closeSheet(UpdateMoney::toVariant(discount)));
        editor->confirm();
        QTRY_VERIFY(!Registry::instance().find<OrderProductDetailCtrl>());

        QCOMPARE(c->state().listProductOrder.size(), 1);
        const Line line = c->state().listProductOrder.first();
        QCOMPARE(line->quantity, 2.0);
        QCOMPARE(line->discountAmount, 10000.0);
        QCOMPARE(line->totalPreTax, 60000.0);
        QCOMPARE(unitsOf(*line), (QList<qint64>{kBlackPearl}));
        QCOMPARE(c->amountSum(), 70000.0); // the lines after their discounts
        QCOMPARE(c->totalAmount(), 70000.0);
    }

    // The picker closed without a choice leaves the cart empty and the tile unpicked.
    void pickerClosedAddsNothing()
    {
        AppConfig::instance().setViewSize(QSizeF(1280, 800));
        CreateOrderCtrlImp *c = opened();
        QVERIFY(c);
        const Line tea = gridLine(*c, kMilkTea);
        QVERIFY(tea);
        c->selectProduct(gridRow(*c, tea));
        QTRY_VERIFY(picker());
        picker()->close();
        QTRY_VERIFY(!picker());
        QVERIFY(c->state().listProductOrder.isEmpty());
        QVERIFY(!tea->isSelected);
        QCOMPARE(c->totalAmount(), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestCreateOrderTopping)
#include "tst_createordertopping.moc"
