// The cart of the create-order controller driven through the calls the screen makes: taps, typed
// quantities, the stock rule, the merge rule, removals, the typed VAT rate, the line editor's
// result and the back action. No request is sent.

#include "createorder/subcontroller/canceldishhanlingctrl.h"
#include "createorder/subcontroller/orderhandlingctrlimp.h"
#include "createorder/subcontroller/removevoucherctrl.h"
#include "createorder/utils/voucherutils.h"
#include "utils/orderutils.h"
#include "utils/routepageorder.h"

#include "platform/record/recordio.h"
#include "utils/currencyutils.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>

#include "createordertesthelpers.h"

using namespace qorv;
using namespace qorv::test;

namespace {
using Line = CreateOrderState::Line;

// Builds a promotion line as the cart would hold it: marked as promotion, selected, and carrying a
// tier of type GiftForBillAmount. The tier's minValue is the bill amount the gift depends on, so
// giftLine(122, 100000) can be tested against a bill of 50,000. It only builds the line; the
// matching promotion has to be put into listVoucher separately with billGift.
Line giftLine(qint64 unitId, double minValue)
{
    auto g = product(unitId, QStringLiteral("Bánh quy tặng"), 10000);
    g->isPromotion = true;
    g->isSelected = true;
    g->feature = OrderProductMB::PromotionLine;
    Conditions tier;
    tier.minValue = minValue;
    tier.type = Voucher::GiftForBillAmount;
    g->conditions = tier;
    return g;
}

// What the topping picker closes with: the finished line.
QVariant pickerResult(const OrderProductMB &made)
{
    // The line is copied into a fresh shared object, so the controller receives a product distinct
    // from the one the test built, and later changes to either do not reach the other.
    ToppingArgument result;
    result.product = std::make_shared<OrderProductMB>(rec::copyOf(made));
    return QVariant::fromValue(result);
}

// The promotion that pairs with giftLine. Tests give both the same minValue so that the line and
// the promotion stop holding at the same amount. Unlike a line, which carries a single tier, the
// promotion keeps its tiers in a list.
Voucher billGift(qint64 id, double minValue)
{
    Voucher v;
    v.id = id;
    v.type = Voucher::GiftForBillAmount;
    v.isSelected = true;
    Conditions tier;
    tier.minValue = minValue;
    v.conditions = {tier};
    return v;
}
} // namespace

// Each test gets its own CartSession in init() and changes the company settings through it before
// asking for a controller, so that the controller starts from those settings. Qt Test runs init()
// and cleanup() around each data row as well, so no cart, setting or message is meant to pass from
// one row to the next. The class is declared in a .cpp file, which is why the .moc file is
// included at the end.
class TestCreateOrderCart : public QObject
{
    Q_OBJECT

    std::unique_ptr<CartSession> s;

private Q_SLOTS:
    // Loaded once for the whole run, because several tests compare finished Vietnamese texts and
    // not just message keys. If loading fails here, Qt Test skips the test functions.
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }
    void init() { s = std::make_unique<CartSession>(); }
    // Runs after the test function has returned, so controllers held in its local variables have
    // been released by then. Destroying the session here, before the next init(), keeps two
    // sessions from overlapping.
    void cleanup() { s.reset(); }

    // Covers the sharing rule that the other tests lean on: a tapped product enters the cart as
    // the same object the grid shows, so a change of quantity or selection is seen in both places
    // without copying.
    void threeTapsMakeOneLineThatIsTheGridsObject()
    {
        // GIVEN a grid of two products
        auto c = s->controller();
        // The two testers watch the models while rows are inserted and changed, and report a
        // broken row count, index or signal order as a test failure. They have to be created
        // before the products are shown to see those steps.
        QAbstractItemModelTester gridTester(c->listProductModel());
        QAbstractItemModelTester cartTester(c->listProductOrderModel());
        const Line coffee = product(11, QStringLiteral("Cà phê sữa đá"), 29000);
        const Line tea = product(12, QStringLiteral("Trà đào"), 35000);
        showProducts(*c, {coffee, tea});
        // Two products and the leading "add" entry give 3 rows. A product's grid row is therefore
        // not its position in the list passed to showProducts, which is why the tests look rows up
        // with gridRow.
        QCOMPARE(c->listProductModel()->count(), 3); // "Thêm sản phẩm" first
        QVERIFY(c->listProductModel()->lineAt(0)->isAddProduct);

        // WHEN the cashier taps the coffee three times
        for (int i = 0; i < 3; ++i)
            c->selectProduct(gridRow(*c, coffee));

        // THEN one cart line of quantity 3, the grid's very object
        QCOMPARE(c->state().listProductOrder.size(), 1);
        // Pointers are compared on purpose: an equal copy would pass a comparison by value, but
        // then the grid would no longer follow the cart.
        QCOMPARE(c->state().listProductOrder.first().get(), coffee.get());
        QCOMPARE(c->listProductOrderModel()->lineAt(0).get(), coffee.get());
        QCOMPARE(coffee->quantity, 3.0);
        QVERIFY(coffee->isSelected);
        // The quantity is a double, but the role must deliver "3" and not "3.0".
        QCOMPARE(c->listProductModel()->data(
                     c->listProductModel()->index(gridRow(*c, coffee)), OrderLineListModel::QuantityTextRole),
            QVariant(QStringLiteral("3")));
        // 3 x 29,000 = 87,000. No discount or tax applies here, so the total, the sum of goods and
        // the selected total agree, while countProductSelected counts lines and stays at 1.
        QCOMPARE(c->totalAmount(), 87000.0);
        QCOMPARE(c->amountSum(), 87000.0);
        QCOMPARE(c->countProductSelected(), 1);
        QCOMPARE(c->totalProductSelected(), 87000.0);
        QCOMPARE(c->listedLineCount(), 1);
    }

    // Guards the order of the cart: goods lines stay together and promotion lines follow them,
    // whatever the moment at which a product is tapped.
    void aNewGoodsLineEntersBeforeThePromotionLines()
    {
        // GIVEN a cart [A, B, gift] with its bill-gift promotion applied
        auto c = s->controller();
        const Line a = product(21, QStringLiteral("A"), 20000);
        const Line b = product(22, QStringLiteral("B"), 20000);
        const Line cc = product(23, QStringLiteral("C"), 20000);
        showProducts(*c, {a, b, cc});
        c->selectProduct(gridRow(*c, a));
        c->selectProduct(gridRow(*c, b));
        // A minimum of 0 holds for any bill amount, so the gift cannot drop out because of its
        // tier while the test is looking at positions.
        c->state().listVoucher = {billGift(7, 0)};
        // The gift is appended to the state directly, bypassing the controller's calls, so
        // recompute() is needed to bring the derived figures in line before the next tap.
        c->state().listProductOrder.append(giftLine(99, 0));
        c->recompute();

        // WHEN C is tapped
        c->selectProduct(gridRow(*c, cc));

        // THEN it enters in front of the gift line
        QStringList names;
        // Names are collected in cart order. Appending C at the end would give A, B, gift, C and
        // fail.
        for (const Line &l : c->state().listProductOrder)
            names << l->productName;
        QCOMPARE(names, (QStringList{"A", "B", "C", "Bánh quy tặng"}));
    }

    // Each row gives the setting, the stock and the number of taps, then the expected end state. A
    // setting of 0 refuses to go beyond the stock; 1 and an absent setting both allow it.
    void stockRule_data()
    {
        QTest::addColumn<QVariant>("overStock"); // null: the store sets nothing
        QTest::addColumn<double>("stock");
        QTest::addColumn<int>("taps");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<bool>("inCart");
        QTest::addColumn<QString>("message");

        const QString over = QStringLiteral("Sản phẩm Bánh mì xuất quá số lượng tồn (3 Ly)");
        // With a stock of 3 the first three taps bring the line to 3. The fourth would make 4, so
        // it is refused with a message and the line stays in the cart.
        QTest::newRow("over-stock refused: the 4th tap stays at 3") << QVariant(0) << 3.0 << 4 << 3.0 << true << over;
        QTest::newRow("selling beyond the stock allowed") << QVariant(1) << 3.0 << 4 << 4.0 << true << QString();
        QTest::newRow("no setting allows it too") << QVariant() << 3.0 << 4 << 4.0 << true << QString();
        // A tap normally adds 1, but only 0.5 is left, so the line takes the remaining 0.5 and no
        // message is shown.
        QTest::newRow("fractional stock: one tap takes 0.5") << QVariant(0) << 0.5 << 1 << 0.5 << true << QString();
        // With a stock of 0 there is nothing to take, so the product must stay out of the cart and
        // unselected, and must not be left there as a line of quantity 0.
        QTest::newRow("nothing in stock: the first tap is refused") << QVariant(
            0) << 0.0 << 1 << 0.0 << false << QStringLiteral("Sản phẩm Bánh mì xuất quá số lượng tồn (0 Ly)");
    }
    void stockRule()
    {
        QFETCH(QVariant, overStock);
        QFETCH(double, stock);
        QFETCH(int, taps);
        QFETCH(double, quantity);
        QFETCH(bool, inCart);
        QFETCH(QString, message);
        // Absent and 0 are different settings: a null QVariant has to become nullopt, because
        // toInt() would turn it into 0 and switch the refusal on. The company is changed before
        // the controller is created.
        s->company->overStock = overStock.isNull() ? std::nullopt : std::optional<int>(overStock.toInt());
        auto c = s->controller();
        const Line bread = product(31, QStringLiteral("Bánh mì"), 20000);
        // The row's stock count is set together with tracking, so the product takes part in the
        // stock rule. The other tests leave tracking as the product helper sets it.
        bread->inventoryTracking = true;
        bread->inventoryCount = stock;
        showProducts(*c, {bread});

        for (int i = 0; i < taps; ++i)
            c->selectProduct(gridRow(*c, bread));

        QCOMPARE(bread->quantity, quantity);
        // Cart membership and the selected flag are checked against the same expected value, since
        // a refused first tap must leave neither behind.
        QCOMPARE(c->state().listProductOrder.contains(bread), inCart);
        QCOMPARE(bread->isSelected, inCart);
        const auto shown = snackBars();
        // Allowed taps must be silent, so the list has to be empty. For refusals only the last
        // message is compared, and its second value must be false.
        if (message.isEmpty()) {
            QVERIFY(shown.isEmpty());
        } else {
            QVERIFY(!shown.isEmpty());
            QCOMPARE(shown.last().first, message);
            QCOMPARE(shown.last().second, QVariant(false));
        }
    }

    // Text is taken as it stands in the input field, including half-typed input. Where the text is
    // not a usable number, the expected 2 is the quantity the line had before, so such input must
    // neither change nor remove the line.
    void typedQuantity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<double>("quantity");

        QTest::newRow("a number") << "5" << true << 5.0;
        // The comma groups thousands and is not a decimal sign: "1,200" is 1200, not 1.2.
        QTest::newRow("grouped") << "1,200" << true << 1200.0;
        QTest::newRow("0 removes the line") << "0" << false << 0.0;
        // If "1," were read as 1, the quantity would jump while the cashier is still on the way to
        // 1,200, so the line keeps its 2.
        QTest::newRow("still typing: a trailing comma") << "1," << true << 2.0;
        QTest::newRow("a minus alone") << "-" << true << 2.0;
        QTest::newRow("letters") << "abc" << true << 2.0;
        QTest::newRow("empty") << "" << true << 2.0;
        // Two decimals are kept: 2.555 becomes 2.55.
        QTest::newRow("more decimals than the scale are cut") << "2.555" << true << 2.55;
        // Twenty digits are accepted as a number but limited to 1e12, which keeps the amounts
        // worked out from the quantity within range.
        QTest::newRow("a huge number is capped") << "99999999999999999999" << true << 1e12;
    }
    void typedQuantity()
    {
        QFETCH(QString, text);
        QFETCH(bool, kept);
        QFETCH(double, quantity);
        auto c = s->controller();
        // The last argument is the line's VAT rate, here 8.
        const Line tea = product(41, QStringLiteral("Trà đào"), 35000, 8);
        showProducts(*c, {tea});
        // Two taps give a starting quantity of 2, which differs from each accepted number in the
        // table, so an ignored text can be told from an applied one.
        c->selectProduct(gridRow(*c, tea));
        c->selectProduct(gridRow(*c, tea));

        c->setLineQuantity(0, text);

        QCOMPARE(c->state().listProductOrder.contains(tea), kept);
        // Once the line has left the cart its quantity is not compared; for "0" the removal itself
        // is the result.
        if (kept)
            QCOMPARE(tea->quantity, quantity);
        // These limits hold for each row, but the capped one puts them to work: 1e12 x 35,000 is
        // 3.5e16, and the total still has to be finite and no larger than kMaxMoney.
        QVERIFY(std::isfinite(c->totalAmount()));
        QVERIFY(std::isfinite(c->amountSum()));
        QVERIFY(c->totalAmount() <= CurrencyUtils::kMaxMoney);
    }

    // The exception to the rule that 0 removes a line: with a return quantity of 1 the line still
    // has something to record, so it stays in the cart with quantity 0.
    void zeroKeepsALineWithAReturnQuantity()
    {
        auto c = s->controller();
        const Line tea = product(42, QStringLiteral("Trà đào"), 35000);
        showProducts(*c, {tea});
        c->selectProduct(gridRow(*c, tea));
        // Set after the tap, directly on the shared object, so the cart line carries it without a
        // further call.
        tea->returnQuantity = 1;

        c->setLineQuantity(0, QStringLiteral("0"));

        QVERIFY(c->state().listProductOrder.contains(tea));
        QCOMPARE(tea->quantity, 0.0);
    }

    // Protects the list view from needless work: a change of quantity must be announced for the
    // one row concerned, without a reset or a move that would make the view rebuild or lose its
    // place.
    void aQuantityChangeRedrawsOneRow()
    {
        // GIVEN three lines in the cart
        auto c = s->controller();
        QAbstractItemModelTester cartTester(c->listProductOrderModel());
        const Line a = product(51, QStringLiteral("A"), 10000);
        const Line b = product(52, QStringLiteral("B"), 20000);
        const Line d = product(53, QStringLiteral("D"), 30000);
        showProducts(*c, {a, b, d});
        for (const Line &l : {a, b, d})
            c->selectProduct(gridRow(*c, l));
        // The spies are created after the three taps, because adding the lines sends signals of
        // its own and those would be counted too.
        QSignalSpy cartChanged(c->listProductOrderModel(), &QAbstractItemModel::dataChanged);
        QSignalSpy gridChanged(c->listProductModel(), &QAbstractItemModel::dataChanged);
        QSignalSpy cartReset(c->listProductOrderModel(), &QAbstractItemModel::modelReset);
        QSignalSpy cartMoved(c->listProductOrderModel(), &QAbstractItemModel::rowsMoved);

        // WHEN the middle line's quantity changes
        c->setLineQuantity(1, QStringLiteral("4"));

        // THEN that row alone is redrawn, in the cart and on the grid
        QCOMPARE(b->quantity, 4.0);
        QCOMPARE(cartChanged.size(), 1);
        // The first two arguments of dataChanged are the top-left and bottom-right index. Both at
        // row 1 means the announced range covers the middle line alone.
        QCOMPARE(cartChanged.first().at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(cartChanged.first().at(1).value<QModelIndex>().row(), 1);
        QCOMPARE(gridChanged.size(), 1);
        // The grid row is looked up with gridRow because the grid has the "add" entry in front:
        // the same product has a different row number in the cart and on the grid.
        QCOMPARE(gridChanged.first().at(0).value<QModelIndex>().row(), gridRow(*c, b));
        QCOMPARE(cartReset.size(), 0);
        QCOMPARE(cartMoved.size(), 0);
        // 10,000 + 4 x 20,000 + 30,000 = 120,000, so the total follows although just one row was
        // redrawn.
        QCOMPARE(c->totalAmount(), 10000.0 + 80000 + 30000);
    }

    // The rows separate two kinds of discount: a fixed amount is kept or dropped as a whole, while
    // a percentage is worked out again from the new base.
    void lineDiscountFollowsTheQuantity_data()
    {
        QTest::addColumn<QVariant>("percent");
        QTest::addColumn<double>("discount");
        QTest::addColumn<QString>("newQuantity");
        QTest::addColumn<double>("expectedDiscount");
        QTest::addColumn<double>("expectedPreTax");

        // 3 x 20,000 with 50,000 off, lowered to 2 (a base of 40,000): the discount goes and the
        // line is worth its base.
        QTest::newRow("a fixed discount above the new base goes") << QVariant() << 50000.0 << "2" << 0.0 << 40000.0;
        // The new base is 2 x 20,000 = 40,000. The 10,000 still fits into it and leaves 30,000.
        QTest::newRow("a fixed discount below it stays") << QVariant() << 10000.0 << "2" << 10000.0 << 30000.0;
        // 6,000 is 10% of the old base of 60,000. At 5 pieces the base is 100,000, so the discount
        // becomes 10,000 and the line is worth 90,000.
        QTest::newRow("a percent follows the new base") << QVariant(10) << 6000.0 << "5" << 10000.0 << 90000.0;
    }
    void lineDiscountFollowsTheQuantity()
    {
        QFETCH(QVariant, percent);
        QFETCH(double, discount);
        QFETCH(QString, newQuantity);
        QFETCH(double, expectedDiscount);
        QFETCH(double, expectedPreTax);
        auto c = s->controller();
        const Line cake = product(61, QStringLiteral("Bánh ngọt"), 20000);
        showProducts(*c, {cake});
        for (int i = 0; i < 3; ++i)
            c->selectProduct(gridRow(*c, cake));
        // The discount is written straight onto the line with no recompute, so the stored totals
        // are out of date at this point. The setLineQuantity call that follows has to derive the
        // line's values again.
        cake->discountAmount = discount;
        // No percentage means a fixed amount. Turning a null into 0 would instead describe a line
        // with a discount of 0 percent.
        cake->discountPercent = percent.isNull() ? std::nullopt : std::optional<int>(percent.toInt());

        c->setLineQuantity(0, newQuantity);

        QCOMPARE(cake->discountAmount, expectedDiscount);
        QCOMPARE(cake->totalPreTax, expectedPreTax);
        QCOMPARE(c->totalAmount(), expectedPreTax);
    }

    // Removal has to reset the shared product object as well as take the line out of the cart,
    // because the grid goes on showing that same object.
    void removeAndPickAgain()
    {
        auto c = s->controller();
        const Line a = product(71, QStringLiteral("A"), 10000);
        const Line b = product(72, QStringLiteral("B"), 20000);
        showProducts(*c, {a, b});
        c->selectProduct(gridRow(*c, a));
        c->selectProduct(gridRow(*c, b));
        // The second tap brings B to 2, so a quantity that survived the removal would show up as 3
        // when B is picked again.
        c->selectProduct(gridRow(*c, b));

        c->removeLine(1);

        // The lists hold shared pointers, so this compares identity: the remaining line must be
        // A's own object.
        QCOMPARE(c->state().listProductOrder, (QList<Line>{a}));
        QVERIFY(!b->isSelected);
        QCOMPARE(c->totalAmount(), 10000.0);
        QCOMPARE(c->countProductSelected(), 1);
        // Picked again it starts from one.
        c->selectProduct(gridRow(*c, b));
        QCOMPARE(b->quantity, 1.0);
        QCOMPARE(c->totalAmount(), 30000.0);
    }

    // The empty cart is the edge case for the totals: they must fall back to 0 and not keep the
    // 10,000 of the line that has just gone.
    void removingTheLastLineEmptiesTheBill()
    {
        auto c = s->controller();
        const Line a = product(73, QStringLiteral("A"), 10000);
        showProducts(*c, {a});
        c->selectProduct(gridRow(*c, a));

        c->removeLine(0);

        QVERIFY(c->state().listProductOrder.isEmpty());
        QCOMPARE(c->totalAmount(), 0.0);
        QCOMPARE(c->countProductSelected(), 0);
        QCOMPARE(c->listedLineCount(), 0);
    }

    // The expected rate of -3 in the refused rows is the value the product starts with, so those
    // rows say that a refused text leaves the line's rate untouched. Whole numbers from 0 to 100
    // are accepted, both ends included.
    void typedVatRate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<int>("rate");

        QTest::newRow("a whole rate") << "8" << true << 8;
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("one hundred") << "100" << true << 100;
        QTest::newRow("blanks around it") << " 5 " << true << 5;
        QTest::newRow("above 100") << "101" << false << -3;
        QTest::newRow("negative") << "-5" << false << -3;
        // A fraction is refused, not rounded: 8.5 becomes neither 8 nor 9.
        QTest::newRow("a fraction") << "8.5" << false << -3;
        QTest::newRow("letters") << "abc" << false << -3;
        QTest::newRow("empty") << "" << false << -3;
        // The number does not fit into a 32-bit int, so it must fail as invalid input and not wrap
        // round into some rate that looks allowed.
        QTest::newRow("a huge number") << "99999999999" << false << -3;
    }
    void typedVatRate()
    {
        QFETCH(QString, typed);
        QFETCH(bool, applied);
        QFETCH(int, rate);
        // With this invoice type each line has its own VAT rate, which is what makes the tap on a
        // product at -3 ask for one.
        s->company->invoiceType = 2;
        auto c = s->controller();
        const Line water = product(81, QStringLiteral("Nước suối"), 10000, -3);
        showProducts(*c, {water});

        c->selectProduct(gridRow(*c, water));
        // The tap opens exactly one sheet. The typed text travels back as the result when
        // closeSheet closes it, and only then does the product enter the cart.
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QVERIFY(sheets().last().contains(QStringLiteral("UpdateText")));
        QVERIFY(closeSheet(typed));

        QCOMPARE(water->vatRate, rate);
        QCOMPARE(water->isSelected, applied);
        QCOMPARE(c->state().listProductOrder.contains(water), applied);
        if (applied) {
            QCOMPARE(water->quantity, 1.0); // the rate is asked on a tap that adds no unit
            // At 8 the VAT is 10,000 x 8 / 100 = 800. A rate of 0 is a valid answer: the line is
            // added and the VAT is 0.
            QCOMPARE(c->vatAmount(), rate > 0 ? 10000.0 * rate / 100 : 0.0);
        } else {
            // The message is sent as a key, so it is first compared as a key and then translated
            // to check the text the cashier reads.
            QCOMPARE(snackBars().last().first, QStringLiteral("order_vatRateInvalid"));
            QCOMPARE(
                Tr::instance().t(snackBars().last().first), QStringLiteral("Thuế suất phải là số nguyên từ 0 đến 100"));
        }
    }

    // Closing the sheet without a result is a cancellation, not an invalid rate: the product stays
    // out of the cart as it does for a wrong text, but no message appears.
    void typedVatRateClosedChangesNothing()
    {
        s->company->invoiceType = 2;
        auto c = s->controller();
        const Line water = product(82, QStringLiteral("Nước suối"), 10000, -3);
        showProducts(*c, {water});
        c->selectProduct(gridRow(*c, water));
        QVERIFY(closeSheet());
        QCOMPARE(water->vatRate, -3);
        QVERIFY(c->state().listProductOrder.isEmpty());
        QVERIFY(snackBars().isEmpty());
    }

    // The same product at -3, but with an invoice type that has one rate for the bill. The tap
    // must add it at once with quantity 1 and open no sheet.
    void aTypedRateIsNotAskedOutsideVatPerLine()
    {
        s->company->invoiceType = 1;
        auto c = s->controller();
        const Line water = product(83, QStringLiteral("Nước suối"), 10000, -3);
        showProducts(*c, {water});
        c->selectProduct(gridRow(*c, water));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(water->quantity, 1.0);
        QVERIFY(water->isSelected);
    }

    // The editor works on a copy and hands that copy back as its result. The controller then has
    // to put it in place of the old object in both lists, or the grid and the cart would show two
    // different objects for one product.
    void lineEditorResult()
    {
        // GIVEN a line of 2 x 30,000
        auto c = s->controller();
        const Line cake = product(91, QStringLiteral("Bánh flan"), 30000);
        showProducts(*c, {cake});
        c->selectProduct(gridRow(*c, cake));
        c->selectProduct(gridRow(*c, cake));

        // WHEN the line editor closes with a copy of 4 at 25,000 with 10,000 off
        c->productDetail(0);
        QVERIFY(sheets().last().contains(QStringLiteral("QuickCreateProductOrder")));
        // The copy keeps the line in the cart unchanged while values are edited. The sheet's
        // result is the shared pointer itself, so the object edited here is the one handed over.
        auto edited = std::make_shared<OrderProductMB>(rec::copyOf(*cake));
        edited->quantity = 4;
        edited->salePrice = 25000;
        edited->discountAmount = 10000;
        QVERIFY(closeSheet(QVariant::fromValue(edited)));

        // THEN the copy takes the line's place in the cart and on the grid
        QCOMPARE(c->state().listProductOrder.size(), 1);
        const Line now = c->state().listProductOrder.first();
        QCOMPARE(now->quantity, 4.0);
        // 4 x 25,000 - 10,000 = 90,000. The test sets no total on the copy, so the controller has
        // to work it out when it takes the result.
        QCOMPARE(now->totalPreTax, 90000.0);
        // state().listProduct starts with the product itself; the leading "add" entry belongs to
        // the grid model's rows. Hence first() here, where the model would need a row lookup.
        QCOMPARE(c->state().listProduct.first().get(), now.get());
        QCOMPARE(c->totalAmount(), 90000.0);
    }

    void lineEditorDismissedKeepsTheLine()
    {
        auto c = s->controller();
        const Line cake = product(92, QStringLiteral("Bánh flan"), 30000);
        showProducts(*c, {cake});
        c->selectProduct(gridRow(*c, cake));
        c->productDetail(0);
        QVERIFY(closeSheet());
        // Compared by pointer: after a dismissal the cart must still hold the original object, not
        // an equal copy of it.
        QCOMPARE(c->state().listProductOrder, (QList<Line>{cake}));
        QCOMPARE(c->totalAmount(), 30000.0);
    }

    // A product with toppings can stand in the cart several times, once for each choice, so cart
    // lines cannot be told apart by product alone. The grid shows it once, with the quantities of
    // its lines added up.
    void toppingLinesPerDistinctChoice()
    {
        // GIVEN a milk tea sold with toppings (tablet layout: the picker is a sheet)
        AppConfig::instance().setViewSize(QSizeF(1280, 800));
        auto c = s->controller();
        const Line milkTea = product(101, QStringLiteral("Trà sữa"), 30000);
        milkTea->haveTopping = true;
        showProducts(*c, {milkTea});
        // Plays one round of the picker: tap the product, expect the picker sheet, and close it
        // with a copy carrying the chosen topping. The product itself is not changed, because the
        // picker returns a finished line.
        const auto pick = [&](const QString &topping, double price, double quantity) {
            c->selectProduct(gridRow(*c, milkTea));
            QVERIFY(sheets().last().contains(QStringLiteral("PickTopping")));
            OrderProductMB made = rec::copyOf(*milkTea);
            made.quantity = quantity;
            made.isSelected = true;
            ProductToppingMB t;
            // The topping's unit id has to differ between the two choices: 901 for the topping at
            // 5,000 and 902 for any other price.
            t.productProductUnitId = price == 5000 ? 901 : 902;
            t.productName = topping;
            t.quantity = 1;
            t.unitPrice = price;
            made.toppings = {t};
            QVERIFY(closeSheet(pickerResult(made)));
        };

        // WHEN two lines are made with two choices (the second through the topping-lines sheet:
        // once picked the product opens that sheet, which adds another line)
        pick(QStringLiteral("Trân châu"), 5000, 2);
        QCOMPARE(c->state().listProductOrder.size(), 1);
        // The product is read again from listProduct for this tap. The same kind of tap that
        // opened the picker before now opens another sheet, because a line of the product is
        // already in the cart.
        c->selectProduct(gridRow(*c, c->state().listProduct.first()));
        QVERIFY(sheets().last().contains(QStringLiteral("ToppingOther")));
        QVERIFY(closeSheet());
        ToppingFlags more;
        // This flag asks for a further line. The picker's result then adds a line beside the
        // existing one and does not replace it.
        more.isAddMoreProduct = true;
        c->productHandlingCtrl().addTopping(milkTea, more);
        OrderProductMB second = rec::copyOf(*milkTea);
        second.quantity = 1;
        second.isSelected = true;
        ProductToppingMB jelly;
        jelly.productProductUnitId = 902;
        jelly.productName = QStringLiteral("Thạch");
        jelly.quantity = 1;
        jelly.unitPrice = 7000;
        second.toppings = {jelly};
        QVERIFY(closeSheet(pickerResult(second)));

        // THEN two cart lines, told apart by idUpdateTopping; the grid counts both
        QCOMPARE(c->state().listProductOrder.size(), 2);
        const Line first = c->state().listProductOrder.at(0);
        const Line other = c->state().listProductOrder.at(1);
        QVERIFY(first->idUpdateTopping != other->idUpdateTopping);
        // Toppings are charged for each unit of the line: 2 x 5,000 = 10,000 for the first line
        // and 1 x 7,000 for the second.
        QCOMPARE(first->totalAmountTopping, 10000.0);
        QCOMPARE(other->totalAmountTopping, 7000.0);
        // 2 from the first line and 1 from the second. The grid's total has to be gathered over
        // the lines, since neither of them holds 3.
        QCOMPARE(c->state().listProduct.first()->totalQuantity, 3.0);
        // 60,000 + 10,000 for the first line and 30,000 + 7,000 for the second make 107,000.
        QCOMPARE(c->amountSum(), 2 * 30000.0 + 10000 + 30000 + 7000);
        QCOMPARE(c->totalAmount(), 107000.0);
    }

    // When a dish has been notified to the kitchen, its quantity cannot simply be lowered below
    // what was notified. The change becomes a cancellation request and the line keeps its quantity
    // for the time being.
    void loweringANotifiedDishGoesToCancellation()
    {
        // GIVEN a saved bill edited with the kitchen on, a line of 5 of which 4 were notified
        auto c = s->controller();
        const Line soup = product(111, QStringLiteral("Lẩu"), 100000);
        showProducts(*c, {soup});
        // setQuantity takes a grid row, whereas setLineQuantity further down takes a cart row. The
        // product is then marked as selected and updateListProductCreateOrder brings the cart in
        // line with the grid.
        c->setQuantity(gridRow(*c, soup), QStringLiteral("5"));
        soup->isSelected = true;
        c->productHandlingCtrl().updateListProductCreateOrder();
        soup->notifiedQuantity = 4;
        // The first flag puts the controller into editing a saved bill, the same flag that
        // checkBackButton passes as isUpdate.
        c->setModes(true, false, false);
        DisplayConfigModel kitchen;
        kitchen.code = QStringLiteral("KITCHEN");
        kitchen.active = true;
        AppInfor::instance().updateDisplayConfig({kitchen});
        // The kitchen entry was stored after the controller was created, so the configuration has
        // to be read again. The check on isKitchen() confirms the precondition before the quantity
        // is touched.
        c->getConfig();
        QVERIFY(c->isKitchen());

        // WHEN it is lowered to 2
        c->setLineQuantity(0, QStringLiteral("2"));

        // THEN dish cancellation is asked and the line stays at 5
        QCOMPARE(c->cancelDishHanlingCtrl().requests(), 1);
        QCOMPARE(soup->quantity, 5.0);
        // Raising it is no cancellation.
        c->setLineQuantity(0, QStringLiteral("6"));
        // 6 is above both the old quantity and the notified 4, so it is applied directly and the
        // request count stays at 1.
        QCOMPARE(soup->quantity, 6.0);
        QCOMPARE(c->cancelDishHanlingCtrl().requests(), 1);
    }

    // Goods lines may carry a tier too, so a tier that no longer holds is not enough to remove a
    // line; it must also be a promotion line.
    void conditionRemovalKeepsGoodsLines()
    {
        // GIVEN a goods line whose buy-X tier does not hold for the amount, and a gift line whose
        // tier (from 100,000) no longer holds for 50,000
        auto c = s->controller();
        const Line goodsLine = product(121, QStringLiteral("Cà phê"), 50000);
        Conditions buyTier;
        // 1,000,000 is far above the bill's 50,000, so a removal that looked at the tier alone
        // would take the goods line as well.
        buyTier.minValue = 1000000;
        buyTier.buyQuantity = 3;
        goodsLine->conditions = buyTier;
        c->state().listProductOrder = {goodsLine, giftLine(122, 100000)};
        c->state().listVoucher = {billGift(5, 100000)};
        // The cart is written into the state directly and nothing is recomputed, so the amount the
        // tiers are checked against has to be set by hand.
        c->state().amountSum = 50000;

        c->removeVoucherCtrl().removeType102WithCondition();

        // THEN only the gift line and its promotion go
        QCOMPARE(c->state().listProductOrder, (QList<Line>{goodsLine}));
        QVERIFY(c->state().listVoucher.isEmpty());
    }

    // The gift needs 100,000. The amounts of 150,000 and 50,000 lie on either side of it, and the
    // last row repeats the lower amount in return mode, where nothing is withdrawn.
    void conditionRemoval_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<int>("linesLeft");
        QTest::addColumn<int>("vouchersLeft");

        QTest::newRow("the tier holds: all stay") << 150000.0 << false << 2 << 1;
        QTest::newRow("below the tier: the gift and its promotion go") << 50000.0 << false << 1 << 0;
        QTest::newRow("return mode: the gift stays") << 50000.0 << true << 2 << 1;
    }
    void conditionRemoval()
    {
        QFETCH(double, amount);
        QFETCH(bool, isReturn);
        QFETCH(int, linesLeft);
        QFETCH(int, vouchersLeft);
        auto c = s->controller();
        // The amount the tier is measured against comes from amountSum, set below, not from this
        // line's price of 150,000. That lets the 50,000 rows use the same cart.
        c->state().listProductOrder = {product(131, QStringLiteral("A"), 150000), giftLine(132, 100000)};
        c->state().listVoucher = {billGift(5, 100000)};
        c->state().amountSum = amount;
        c->state().isReturn = isReturn;

        c->removeVoucherCtrl().removeType102WithCondition();

        QCOMPARE(c->state().listProductOrder.size(), linesLeft);
        QCOMPARE(c->state().listVoucher.size(), vouchersLeft);
    }

    // The cart holds no gift line any more, so the gift promotion has nothing left to stand for
    // and goes. The promotion of another type has no gift line either, yet it must stay: the type
    // decides.
    void theLastGiftTakesItsPromotion()
    {
        auto c = s->controller();
        const Line a = product(141, QStringLiteral("A"), 150000);
        c->state().listProductOrder = {a};
        Voucher other;
        other.id = 8;
        other.type = Voucher::TieredBillDiscount;
        c->state().listVoucher = {billGift(5, 0), other};
        c->removeVoucherCtrl().removeListVoucherType102();
        QCOMPARE(c->state().listVoucher.size(), 1);
        QCOMPARE(c->state().listVoucher.first().id, 8);
    }

    // The gifts earned are the whole groups bought: with buy 3 get 1, a quantity of 2 earns none,
    // 4 earns one and 6 earns two. If more gifts are held than earned, the gifts and their
    // promotion are withdrawn together.
    void buyGetGiftCheck_data()
    {
        QTest::addColumn<double>("bought");
        QTest::addColumn<QList<double>>("gifts");
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<bool>("withdrawn");

        QTest::newRow("buy 3 get 1, lowered to 2") << 2.0 << QList<double>{1} << false << true;
        QTest::newRow("buy 3 get 1, raised to 6") << 6.0 << QList<double>{1} << false << false;
        QTest::newRow("two gifts held, one earned") << 4.0 << QList<double>{1, 1} << false << true;
        // Compare with the row before: {1, 1} and {2} both add up to 2 pieces, yet only the first
        // is withdrawn. What is measured against the one gift earned is the number of gift
        // entries, not their summed quantity.
        QTest::newRow("one gift above what is earned stays") << 4.0 << QList<double>{2} << false << false;
        QTest::newRow("return mode keeps it") << 2.0 << QList<double>{1} << true << false;
    }
    void buyGetGiftCheck()
    {
        QFETCH(double, bought);
        QFETCH(QList<double>, gifts);
        QFETCH(bool, isReturn);
        QFETCH(bool, withdrawn);
        auto c = s->controller();
        const Line line = product(151, QStringLiteral("Bánh mì"), 20000);
        Conditions tier;
        // The id ties the line's tier to the promotion with id 9 in listVoucher, and that link is
        // how the right promotion is found for removal.
        tier.idVoucher = 9;
        tier.buyQuantity = 3;
        tier.getQuantity = 1;
        line->conditions = tier;
        line->quantity = bought;
        // One gift entry is added to the line for each number in the row. Gifts of this kind hang
        // on the bought line itself in voucherProducts and are not cart lines of their own.
        for (double q : gifts) {
            auto g = product(152, QStringLiteral("Quà"), 5000);
            g->quantity = q;
            line->voucherProducts.append(g);
        }
        Voucher v;
        v.id = 9;
        v.type = Voucher::BuyGoodsGetGoods;
        c->state().listVoucher = {v};
        c->state().isReturn = isReturn;

        c->removeVoucherCtrl().removeListPromotionType200(*line);

        // Gifts and promotion are checked against the same expected value, because a promotion
        // without its gifts, or gifts without their promotion, would leave the bill inconsistent.
        QCOMPARE(line->voucherProducts.isEmpty(), withdrawn);
        QCOMPARE(c->state().listVoucher.isEmpty(), withdrawn);
    }

    // The line refers to two promotions by id, 3 and 4. When it leaves, only the
    // buy-goods-get-goods one goes with it; the tiered bill discount concerns the whole bill and
    // stays, although the line names it.
    void aLineLeavingTakesItsBuyGetPromotions()
    {
        auto c = s->controller();
        const Line line = product(161, QStringLiteral("Bánh mì"), 20000);
        Conditions t1;
        t1.idVoucher = 3;
        Conditions t2;
        t2.idVoucher = 4;
        line->listCondition = QList<Conditions>{t1, t2};
        Voucher buyGet;
        buyGet.id = 3;
        buyGet.type = Voucher::BuyGoodsGetGoods;
        Voucher tiered;
        tiered.id = 4;
        tiered.type = Voucher::TieredBillDiscount;
        c->state().listVoucher = {buyGet, tiered};
        c->removeVoucherCtrl().removeVoucherType200(*line);
        QCOMPARE(c->state().listVoucher.size(), 1);
        QCOMPARE(c->state().listVoucher.first().id, 4);
    }

    // Promotions sit in four places, and all four must be emptied together: gift lines in the
    // cart, gifts hanging on a goods line, the two promotion lists, and the voucher discount on
    // the bill. The goods line itself stays.
    void aNewCustomerClearsEveryPromotion()
    {
        auto c = s->controller();
        const Line a = product(171, QStringLiteral("A"), 20000);
        a->voucherProducts = {product(172, QStringLiteral("Quà"), 1000)};
        c->state().listProductOrder = {a, giftLine(173, 0)};
        c->state().listVoucher = {billGift(1, 0)};
        c->state().listVoucherAuto = {billGift(2, 0)};
        c->state().orderModel.discountAmountVoucher = 5000;
        c->removeVoucherCtrl().removeListProdVoucher();
        QCOMPARE(c->state().listProductOrder, (QList<Line>{a}));
        QVERIFY(a->voucherProducts.isEmpty());
        QVERIFY(c->state().listVoucher.isEmpty());
        QVERIFY(c->state().listVoucherAuto.isEmpty());
        QVERIFY(!c->state().orderModel.discountAmountVoucher);
    }

    // The number at the start of a row name is the rule it covers. Rows combine conditions to fix
    // which rule wins: on a tablet with the order panel shown, for example, the page closes
    // although something is picked.
    void checkBackButton_data()
    {
        QTest::addColumn<bool>("isUpdate");
        QTest::addColumn<bool>("isSelectProduct");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<bool>("gas");
        QTest::addColumn<QString>("outcome"); // "cart", "picker", "close", "closeWithId", "ask"

        QTest::newRow("1 edit, picker shown: back to the cart") << true << true << false << true << false << "cart";
        QTest::newRow("1 edit, cart shown: closes with the bill id")
            << true << false << false << true << false << "closeWithId";
        QTest::newRow("2 tablet, order panel: closes") << false << false << true << true << false << "close";
        QTest::newRow("3 nothing picked: closes") << false << true << false << false << false << "close";
        QTest::newRow("4 picked on the picker: asks") << false << true << false << true << false << "ask";
        // Nothing is picked here, and in the row numbered 3 the same situation closes the page at
        // once. The gas store alone makes the difference.
        QTest::newRow("4 gas store always asks") << false << true << false << false << true << "ask";
        QTest::newRow("5 phone cart: back to the picker") << false << false << false << true << false << "picker";
    }
    void checkBackButton()
    {
        QFETCH(bool, isUpdate);
        QFETCH(bool, isSelectProduct);
        QFETCH(bool, tablet);
        QFETCH(bool, picked);
        QFETCH(bool, gas);
        QFETCH(QString, outcome);
        if (gas) {
            s->company->businessType = 4;
            // The stored reference and the business type are both read as configuration, so they
            // are set before the controller is created.
            s->fx->box->put(SessionKeys::refId, 7);
        }
        // 1280 x 800 counts as the tablet layout and 390 x 844 as the phone layout. The size is
        // set for both cases, since AppConfig is shared by the whole run and would otherwise keep
        // the size from an earlier test.
        AppConfig::instance().setViewSize(tablet ? QSizeF(1280, 800) : QSizeF(390, 844));
        auto c = s->controller();
        const Line a = product(181, QStringLiteral("A"), 20000);
        showProducts(*c, {a});
        // The product is marked on the grid object only and the cart list stays empty, so the back
        // action must see the selection on the product itself.
        if (picked) {
            a->isSelected = true;
            a->quantity = 2;
        }
        c->state().orderModel.id = 555;
        c->setModes(isUpdate, false, false);
        // Set after the modes so that the row's own value decides which half of the screen is
        // shown when the back action runs.
        c->setSelectProduct(isSelectProduct);
        // Taken just before the action, so the checks compare against it: an equal depth means the
        // page stayed open, one less means it closed.
        const int depth = Router::instance().depth();

        c->checkBackButton();

        if (outcome == QLatin1String("cart")) {
            QVERIFY(!c->isSelectProduct());
            QCOMPARE(Router::instance().depth(), depth);
        } else if (outcome == QLatin1String("picker")) {
            QVERIFY(c->isSelectProduct());
            QCOMPARE(Router::instance().depth(), depth);
        } else if (outcome == QLatin1String("ask")) {
            QCOMPARE(Router::instance().depth(), depth);
            QCOMPARE(UiBus::instance().topDialog()->message, QStringLiteral("order_messageCreateOrder"));
            QCOMPARE(UiBus::instance().topDialog()->title, QStringLiteral("order_notificationCreateOrder"));
            // Cancelling must leave the page open, so the back action is run a second time to get
            // a new dialog, and confirming that one closes the page.
            QVERIFY(pressDialogButton(QStringLiteral("cancel")));
            QCOMPARE(Router::instance().depth(), depth);
            c->checkBackButton();
            QVERIFY(pressDialogButton(QStringLiteral("confirm")));
            QCOMPARE(Router::instance().depth(), depth - 1);
        } else {
            // Both closing outcomes end here: one page fewer, and no dialog may have been opened
            // on the way.
            QCOMPARE(Router::instance().depth(), depth - 1);
            QCOMPARE(UiBus::instance().openDialogCount(), 0);
        }
    }

    // Each row is a set of store settings and the nine flags the controller must derive from them.
    // The flags are compared as one list, so their order in the rows has to match the order in
    // which the test collects them.
    void getConfig_data()
    {
        // -1: the setting is absent
        QTest::addColumn<int>("discountType");
        QTest::addColumn<int>("invoiceType");
        QTest::addColumn<int>("discountVat");
        QTest::addColumn<int>("taxReductionType");
        QTest::addColumn<int>("businessType");
        QTest::addColumn<bool>("refId");
        QTest::addColumn<bool>("kitchenInConfig"); // an active "KITCHEN" entry, its text stored
        // isDiscountOrder, isDiscountProduct, typeInv, isTaxReductionProduct, isTaxReduction,
        // isGas, isGasWithoutRef, isSelectProduct, isKitchen
        QTest::addColumn<QList<int>>("flags");

        QTest::newRow("no discount setting: both kinds")
            << -1 << -1 << -1 << -1 << -1 << false << false << QList<int>{1, 1, 0, 0, 0, 0, 0, 1, 0};
        QTest::newRow("by order value") << 0 << 0 << 0 << 0 << 0 << false << false
                                        << QList<int>{1, 0, 0, 0, 0, 0, 0, 1, 0};
        QTest::newRow("by product") << 1 << 0 << 0 << 0 << 0 << false << false << QList<int>{0, 1, 0, 0, 0, 0, 0, 1, 0};
        QTest::newRow("both") << 2 << 0 << 0 << 0 << 0 << false << false << QList<int>{1, 1, 0, 0, 0, 0, 0, 1, 0};
        QTest::newRow("none") << 3 << 0 << 0 << 0 << 0 << false << false << QList<int>{0, 0, 0, 0, 0, 0, 0, 1, 0};
        // The two tax-reduction flags need invoice type 0 and discountVat 1. The next row adds the
        // per-line type, which switches on the product flag as well, and the rows with invoice
        // types 1 and 2 show both off.
        QTest::newRow("sales invoice, general tax reduction")
            << 2 << 0 << 1 << 0 << 0 << false << false << QList<int>{1, 1, 0, 0, 1, 0, 0, 1, 0};
        QTest::newRow("sales invoice, reduction per line")
            << 2 << 0 << 1 << 1 << 0 << false << false << QList<int>{1, 1, 0, 1, 1, 0, 0, 1, 0};
        QTest::newRow("one VAT rate: no tax reduction")
            << 2 << 1 << 1 << 1 << 0 << false << false << QList<int>{1, 1, 1, 0, 0, 0, 0, 1, 0};
        QTest::newRow("VAT per line: no tax reduction")
            << 2 << 2 << 1 << 0 << 0 << false << false << QList<int>{1, 1, 2, 0, 0, 0, 0, 1, 0};
        // With a stored reference the controller starts on the cart, so isSelectProduct is 0.
        // Without it, isGasWithoutRef is set and the picker comes first.
        QTest::newRow("gas store with a linked pump: the cart first")
            << 2 << 1 << 0 << 0 << 4 << true << false << QList<int>{1, 1, 1, 0, 0, 1, 0, 0, 0};
        QTest::newRow("gas store without one: the picker")
            << 2 << 1 << 0 << 0 << 4 << false << false << QList<int>{1, 1, 1, 0, 0, 1, 1, 1, 0};
        QTest::newRow("kitchen on") << 2 << 0 << 0 << 0 << 0 << false << true << QList<int>{1, 1, 0, 0, 0, 0, 0, 1, 1};
    }
    void getConfig()
    {
        QFETCH(int, discountType);
        QFETCH(int, invoiceType);
        QFETCH(int, discountVat);
        QFETCH(int, taxReductionType);
        QFETCH(int, businessType);
        QFETCH(bool, refId);
        QFETCH(bool, kitchenInConfig);
        QFETCH(QList<int>, flags);
        // Settings are optional numbers in the company record, while the table holds plain ints.
        // -1 becomes "absent", so that 0 remains available as a real setting.
        const auto setting = [](int v) { return v < 0 ? std::nullopt : std::optional<int>(v); };
        LastCompany &company = *s->company;
        company.discountType = setting(discountType);
        company.invoiceType = setting(invoiceType);
        company.discountVat = setting(discountVat);
        company.taxReductionType = setting(taxReductionType);
        company.businessType = setting(businessType);
        if (refId)
            s->fx->box->put(SessionKeys::refId, 12);
        if (kitchenInConfig) {
            DisplayConfigModel kitchen;
            kitchen.code = QStringLiteral("KITCHEN");
            kitchen.active = true;
            QVERIFY(AppInfor::instance().updateDisplayConfig({kitchen}));
        }

        auto c = s->controller();
        // Created after the controller, so that a configuration read during its creation is not
        // counted and the single signal comes from the call below.
        QSignalSpy changed(c.get(), &CreateOrderCtrl::configChanged);
        c->getConfig();

        QCOMPARE(changed.size(), 1);
        const QList<int> got{c->isDiscountOrder(), c->isDiscountProduct(), c->typeInv(), c->isTaxReductionProduct(),
            c->isTaxReduction(), c->isGas(), c->isGasWithoutRef(), c->isSelectProduct(), c->isKitchen()};
        QCOMPARE(got, flags);
    }

    void kitchenNeedsAStoredConfiguration()
    {
        // An active "KITCHEN" entry without a stored display configuration text leaves the kitchen off.
        DisplayConfigModel kitchen;
        kitchen.code = QStringLiteral("KITCHEN");
        kitchen.active = true;
        QVERIFY(AppInfor::instance().updateDisplayConfig({kitchen}));
        s->company->displayConfig = QString();
        auto c = s->controller();
        // The entry itself is present and active, so the kitchen being off must come from the
        // display configuration text and not from a missing entry.
        QVERIFY(AppInfor::instance().displayConfig(QStringLiteral("KITCHEN"))->active);
        QVERIFY(!c->isKitchen());
    }

    // The sheet answers with a map: "value" alone is an amount of money, and with "percent" the
    // discount is taken as a share of the goods. Results are kept between 0 and the value of the
    // goods.
    void orderDiscount_data()
    {
        QTest::addColumn<QVariantMap>("answer");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("total");

        // A cart of 100,000.
        QTest::newRow("money") << QVariantMap{{"value", 15000}} << 15000.0 << 85000.0;
        QTest::newRow("a percent") << QVariantMap{{"value", 10}, {"percent", 10}} << 10000.0 << 90000.0;
        QTest::newRow("more than the goods: the goods") << QVariantMap{{"value", 250000}} << 100000.0 << 0.0;
        // 150% is limited to 100%, which gives 100,000 off and not 150,000, so the total ends at 0
        // and does not turn negative.
        QTest::newRow("a percent above 100: 100") << QVariantMap{{"value", 150}, {"percent", 150}} << 100000.0 << 0.0;
        QTest::newRow("negative: none") << QVariantMap{{"value", -5000}} << 0.0 << 100000.0;
        QTest::newRow("not a number: none") << QVariantMap{{"value", "abc"}} << 0.0 << 100000.0;
    }
    void orderDiscount()
    {
        QFETCH(QVariantMap, answer);
        QFETCH(double, discount);
        QFETCH(double, total);
        auto c = s->controller();
        const Line a = product(201, QStringLiteral("A"), 50000);
        showProducts(*c, {a});
        c->selectProduct(gridRow(*c, a));
        c->selectProduct(gridRow(*c, a));

        c->changeDiscountOrder();
        QVERIFY(sheets().last().contains(QStringLiteral("UpdateMoney")));
        QVERIFY(closeSheet(answer));

        QCOMPARE(c->discountAmountOrder(), discount);
        QCOMPARE(c->totalAmount(), total);
        // The discount line stays visible even when the answer gave no discount.
        QCOMPARE(c->discountOrderLine().value(QStringLiteral("shown")), QVariant(true));
        // In two of the rows the total is 0, and the amount before tax must still be a finite
        // number there.
        QVERIFY(std::isfinite(c->totalPreTax()));
    }

    // Follows one bill through three sheets: VAT rate, VAT amount and date. The steps build on
    // each other, since each uses the figures left by the one before.
    void billDateAndVatAmountFromTheirSheets()
    {
        s->company->invoiceType = 1;
        auto c = s->controller();
        // Stores the untouched bill as the reference for isChanged(), which the last part of the
        // test reads.
        c->setOrderJsonOld(QString::fromUtf8(rec::toJsonText(c->state().orderModel)), {});
        const Line a = product(202, QStringLiteral("A"), 50000);
        showProducts(*c, {a});
        // The rate is chosen while the cart is still empty, so it must also apply to the line
        // added next: 10% of 50,000 is 5,000 and the total 55,000.
        c->selectVatRate(10);
        c->selectProduct(gridRow(*c, a));
        QCOMPARE(c->vatAmount(), 5000.0);
        QCOMPARE(c->totalAmount(), 55000.0);

        QCOMPARE(c->vatRateLine().value(QStringLiteral("shown")), QVariant(true));
        c->openVatRatePicker();
        QVERIFY(sheets().last().contains(QStringLiteral("VatRateSheet")));
        QVERIFY(closeSheet(8));
        QCOMPARE(c->vatRate(), 8);
        QCOMPARE(c->vatAmount(), 4000.0);
        c->openVatRatePicker();
        // Back to 10, so that the rate gives 5,000. The amount of 4,000 typed next can then be
        // told from a calculated one.
        QVERIFY(closeSheet(10));
        QCOMPARE(c->vatAmount(), 5000.0);

        c->changeVatAmountOrder();
        QVERIFY(closeSheet(QVariantMap{{"value", 4000}}));
        // The typed amount replaces the 5,000 worked out from the rate, and the total follows it:
        // 50,000 + 4,000.
        QCOMPARE(c->vatAmount(), 4000.0);
        QCOMPARE(c->totalAmount(), 54000.0);

        c->selectDateOrder();
        QVERIFY(sheets().last().contains(QStringLiteral("DateRangePicker")));
        QVERIFY(closeSheet(QStringLiteral("2024-05-06")));
        const QString picked = c->billDate();
        // The sheet returns a day without a time, and the controller adds one. The exact time is
        // unknown to the test, so only the day and the separating blank are compared.
        QVERIFY(picked.startsWith(QStringLiteral("2024-05-06 ")));
        QVERIFY(formatDateTime(picked).has_value());
        QCOMPARE(c->state().orderModel.billDate, std::optional<QString>(picked));
        QCOMPARE(c->billDateText(), QStringLiteral("06/05/2024"));
        QVERIFY(c->isChanged());
        // Closed without a date: nothing changes.
        c->selectDateOrder();
        QVERIFY(closeSheet());
        QCOMPARE(c->billDate(), picked);
    }

    void aPageNotBuiltOpensNothing()
    {
        // The barcode and tax-reduction pages are features still to come: their buttons open
        // nothing and change nothing.
        auto c = std::make_unique<CreateOrderCtrlImp>();
        // This controller is created directly, so its sub-controllers have to be set up by hand
        // before it is used.
        c->initControllers();
        // The tax-reduction and barcode pages are built now: counted as not built here.
        c->setPageCheck([](const QUrl &view) {
            // A page in the resources has a URL such as qrc:/x.qml, and QFile needs the same path
            // written as :/x.qml, hence the colon in front of the URL's path.
            return view != OrderSheets::discountVat() && view != OrderSheets::barcode()
                && QFile::exists(QLatin1Char(':') + view.path());
        });
        c->createOrderWithBarcode();
        c->changeDiscountVatOrder();
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        // No categories were loaded, so no group is selected; the value has to be the starting -1,
        // untouched by the two buttons.
        QCOMPARE(c->selectedGroupIndex(), -1);
        QCOMPARE(c->customer().id, 0);
        QVERIFY(c->state().listProductOrder.isEmpty());
        QVERIFY(!c->haveDiscountVat());
    }

    // The group page closes with the id of the chosen group. A null id is a real choice here, the
    // group without an id, and selects index 0.
    void groupPageResult()
    {
        SessionFixture::setNetwork(false); // the tab's products would come from the offline copy
        auto c = s->controller();
        ProductGroups all;
        all.name = QStringLiteral("Tất cả");
        c->setListCategory({all});
        c->openCategoryPage();
        QVERIFY(sheets().last().contains(QStringLiteral("CategoryPage")));
        QVERIFY(closeSheet(QVariant::fromValue(nullptr))); // "Tất cả"
        QCOMPARE(c->selectedGroupIndex(), 0);
    }

    // Groups are sorted in place, in descending order and without regard to case: t, c, b. With
    // case taken into account, the lower-case "cà phê" would come before "Trà" in a descending
    // list.
    void sortListCreate()
    {
        QList<ProductGroups> groups;
        for (const QString &name : {QStringLiteral("Bánh"), QStringLiteral("Trà"), QStringLiteral("cà phê")}) {
            ProductGroups g;
            g.name = name;
            groups << g;
        }
        QList<ProductGroups> &same = CreateOrderCtrl::sortListCreate(groups);
        // The addresses are compared to show that the function returns the list it was given and
        // not a sorted copy.
        QCOMPARE(&same, &groups);
        QStringList names;
        for (const auto &g : groups)
            names << g.name;
        QCOMPARE(names, (QStringList{"Trà", "cà phê", "Bánh"}));
    }

    // Neither an id that no group has nor a text that is not a number may move the selection: the
    // id stays null and the index stays on the first group.
    void unknownGroupIdIsIgnored()
    {
        auto c = s->controller();
        ProductGroups all;
        all.name = QStringLiteral("Tất cả");
        ProductGroups one;
        one.id = 1;
        one.name = QStringLiteral("Cà phê");
        c->setListCategory({all, one});
        QCOMPARE(c->selectedGroupIndex(), 0);

        c->selectGroupById(QVariant(qint64(77)));
        c->selectGroupById(QVariant(QStringLiteral("không phải số")));

        QCOMPARE(c->groupIdValue(), QVariant::fromValue(nullptr));
        QCOMPARE(c->selectedGroupIndex(), 0);
    }

    // The first two rows stop with a message and a confirmed count of 0. The table check applies
    // to delivery type 1 alone: type 2 passes without a table once there is a line.
    void saveChecksBeforeTheSeam_data()
    {
        QTest::addColumn<int>("deliveryType");
        QTest::addColumn<bool>("withLine");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("confirmed");

        QTest::newRow("at a table without a table") << 1 << true << "order_tableEmpty" << 0;
        QTest::newRow("an empty cart") << 2 << false << "order_noteListProd" << 0;
        QTest::newRow("a bill to store") << 2 << true << QString() << 1;
    }
    void saveChecksBeforeTheSeam()
    {
        QFETCH(int, deliveryType);
        QFETCH(bool, withLine);
        QFETCH(QString, message);
        QFETCH(int, confirmed);
        auto c = s->controller();
        const Line a = product(191, QStringLiteral("A"), 20000);
        showProducts(*c, {a});
        if (withLine)
            c->selectProduct(gridRow(*c, a));
        c->setDeliveryType(deliveryType);

        c->save();

        // confirmedCount shows how many bills got past the checks, which is how the test can
        // follow a save although no request is sent.
        QCOMPARE(c->orderHandlingCtrl().confirmedCount(), confirmed);
        if (!message.isEmpty())
            QCOMPARE(snackBars().last().first, message);
    }

    // A cart with a line but a value of 0 is no error, unlike an empty cart. It needs a
    // confirmation, and the bill counts as confirmed only once the dialog has been answered.
    void aBillWorthNothingAsksFirst()
    {
        auto c = s->controller();
        const Line gift = product(192, QStringLiteral("Nước miễn phí"), 0);
        showProducts(*c, {gift});
        c->selectProduct(gridRow(*c, gift));

        c->pay();

        QCOMPARE(c->orderHandlingCtrl().confirmedCount(), 0);
        QCOMPARE(UiBus::instance().topDialog()->message,
            QStringLiteral("Đơn hàng chưa có giá trị [Tổng tiền hàng]. Bạn có muốn tiếp tục tạo đơn không?"));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QCOMPARE(c->orderHandlingCtrl().confirmedCount(), 1);
    }

    // Buyer input is normalised before it is stored: descriptions are trimmed and limited to 512
    // characters, and an unknown delivery type leaves the current one in place.
    void buyerDescriptionAndDeliveryMarkAnEditedBill()
    {
        auto c = s->controller();
        // The stored copy is what later changes are measured against. checkUpdate() right
        // afterwards has to find no difference, or the flag set by the description would prove
        // nothing.
        c->setOrderJsonOld(QString::fromUtf8(rec::toJsonText(c->state().orderModel)), {});
        c->checkUpdate();
        QVERIFY(!c->isChanged());
        c->setDescription(QStringLiteral("  Ít đá  "));
        QCOMPARE(c->description(), QStringLiteral("Ít đá"));
        QVERIFY(c->isChanged());
        c->setDescription(QString(600, QLatin1Char('x')));
        QCOMPARE(c->description().size(), 512);
        c->setDeliveryType(9); // not a delivery type: ignored
        // 2 is the delivery type the controller held before, so the 9 was dropped and not replaced
        // by some default of its own.
        QCOMPARE(c->deliveryType(), 2);
        c->setDeliveryType(3);
        QCOMPARE(c->deliveryType(), 3);
        // The choice has to reach the bill's own record as well as the controller's property.
        QCOMPARE(c->state().orderModel.deliveryType, 3);
    }
};

// Runs on a QCoreApplication without a window system, so the controllers and models used here have
// to work without any GUI application object.
QTEST_GUILESS_MAIN(TestCreateOrderCart)
#include "tst_createordercart.moc"
