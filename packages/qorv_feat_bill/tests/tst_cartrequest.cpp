// The cart at the two ends of a bill's life: the request lines a save sends (one running sequence
// of positions, the carriers of the voucher discount, the order discount and the tax-reduction
// note, return mode), the money each bill-level voucher records, and a saved bill loaded back into
// the cart (its own line identities, gift links and prices). No request is sent.

#include "createorder/subcontroller/orderhandlingctrlimp.h"
#include "createorder/utils/lineutils.h"

#include "platform/record/recordio.h"

#include "createordertesthelpers.h"

using namespace qorv;
using namespace qorv::test;

namespace {
using Line = CreateOrderState::Line;

/// A cart line of `quantity` at `price` with `gifts` gift lines and `toppings` toppings, its
/// figures as the cart keeps them.
Line cartLine(qint64 unitId, double quantity, double price, int gifts = 0, int toppings = 0)
{
    // Amount, pre-tax and total are all quantity times price, with no discount or tax: 2 at 100000
    // gives 200000 in each. A Line is a handle to a shared object, so a test can still change the
    // line after putting it in the cart.
    auto l = product(unitId, QStringLiteral("Món %1").arg(unitId), price);
    l->quantity = quantity;
    l->isSelected = true;
    l->amount = quantity * price;
    l->totalPreTax = l->amount;
    l->totalAmount = l->amount;
    for (int i = 0; i < gifts; ++i) {
        auto g = product(unitId * 100 + i, QStringLiteral("Quà %1").arg(i), 10000);
        g->feature = OrderProductMB::PromotionLine;
        g->parentProductId = unitId;
        g->amount = 10000;
        g->totalPreTax = 10000;
        l->voucherProducts.append(g);
    }
    for (int i = 0; i < toppings; ++i) {
        // Toppings are held by value, unlike gifts: the appended copy is the line's own, so it
        // must be filled in before the append.
        ProductToppingMB t;
        t.productProductUnitId = unitId * 1000 + i;
        t.productName = QStringLiteral("Topping %1").arg(i);
        t.quantity = 1;
        t.unitPrice = 5000;
        t.amount = 5000;
        t.totalPreTax = 5000;
        l->toppings.append(t);
    }
    l->haveTopping = toppings > 0;
    return l;
}

// The name is the code itself, which lets a test see whether the name of a request line was
// rewritten while its template's name was not.
OrderProductMB defaultProduct(qint64 unitId, const QString &code)
{
    OrderProductMB p;
    p.productProductUnitId = unitId;
    p.productCode = code;
    p.productName = code;
    p.isDefault = true;
    return p;
}

/// Every position of the request, in request order: a line, its gifts, its toppings.
QList<int> positionsOf(const QList<Line> &lines)
{
    // Gifts and toppings are read in the place they have under their line, so a gap, a repeat or a
    // swapped order in the numbering shows in the comparison.
    QList<int> out;
    for (const Line &l : lines) {
        out << l->position;
        for (const Line &g : std::as_const(l->voucherProducts))
            out << g->position;
        for (const ProductToppingMB &t : std::as_const(l->toppings))
            out << t.position;
    }
    return out;
}

/// The lines' JSON texts, to tell a change of any field.
QByteArrayList textsOf(const QList<Line> &lines)
{
    // The texts are a snapshot. Keeping the handles instead would prove nothing, since they would
    // point to the same objects after a change.
    QByteArrayList out;
    for (const Line &l : lines)
        out << rec::toJsonText(*l);
    return out;
}

QStringList codesOf(const QList<Line> &lines)
{
    QStringList out;
    for (const Line &l : lines)
        out << l->productCode;
    return out;
}

Voucher billVoucher(qint64 id, int type, qint64 discountValue, int discountPercent, double minValue = 0)
{
    // The voucher has a single tier, selected, giving either money or a percent. A minValue of 0
    // lets the tier hold for a bill of any positive amount.
    Voucher v;
    v.id = id;
    v.type = type;
    v.isSelected = true;
    Conditions tier;
    tier.minValue = minValue;
    tier.discountValue = discountValue;
    tier.discountPercent = discountPercent;
    v.conditions = {tier};
    return v;
}
} // namespace

using Shape = QList<QPair<int, int>>; // (gifts, toppings) of each cart line
// Qt Test columns need the types registered. Shape has to be an alias, because the comma inside
// QPair<int, int> would split the macro's argument.
Q_DECLARE_METATYPE(Shape)
Q_DECLARE_METATYPE(qorv::Voucher)

class TestCartRequest : public QObject
{
    Q_OBJECT

    std::unique_ptr<CartSession> s;

    // Tests that build request lines start from here: SP1 carries the voucher discount, SPCK the
    // order discount and SPGC the tax-reduction note. Their units 901 to 903 stay clear of the
    // units used for goods.
    std::unique_ptr<CreateOrderCtrlImp> withCarriers()
    {
        auto c = s->controller();
        c->setDefaultProducts(defaultProduct(901, QStringLiteral("SP1")), defaultProduct(902, QStringLiteral("SPCK")),
            defaultProduct(903, QStringLiteral("SPGC")));
        return c;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }
    // Each data row gets its own session, so a business or invoice type set on the company by one
    // row does not reach the next. The controllers are locals of the tests and are gone before
    // cleanup() drops the session.
    void init() { s = std::make_unique<CartSession>(); }
    void cleanup() { s.reset(); }

    void positionsRunInOneSequence_data()
    {
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<QList<int>>("positions");

        // A takes 1, its gift 2, its toppings 3 and 4, and B goes on with 5; the count does not
        // restart for a line or for a kind of entry.
        QTest::newRow("A with a gift and two toppings, then B") << Shape{{1, 2}, {0, 0}} << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("plain lines") << Shape{{0, 0}, {0, 0}, {0, 0}} << QList<int>{1, 2, 3};
        QTest::newRow("toppings only, then gifts only")
            << Shape{{0, 2}, {2, 0}, {0, 0}} << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("one line with everything") << Shape{{2, 3}} << QList<int>{1, 2, 3, 4, 5, 6};
    }
    void positionsRunInOneSequence()
    {
        QFETCH(Shape, shape);
        QFETCH(QList<int>, positions);
        auto c = withCarriers();
        qint64 unit = 11;
        for (const auto &[gifts, toppings] : shape)
            c->state().listProductOrder.append(cartLine(unit++, 1, 20000, gifts, toppings));
        // Taken before the conversion, to be compared with the cart after it.
        const QByteArrayList cartBefore = textsOf(c->state().listProductOrder);

        c->productHandlingCtrl().convertListProductRequest();

        QCOMPARE(positionsOf(c->productHandlingCtrl().listRequestLines()), positions);
        // The request is made of copies: the cart keeps its own positions and figures.
        QCOMPARE(textsOf(c->state().listProductOrder), cartBefore);
        // This compares the handles and not the contents: the request must hold another object, or
        // numbering it would renumber the cart.
        QVERIFY(c->productHandlingCtrl().listRequestLines().first() != c->state().listProductOrder.first());
        int toppings = 0;
        for (const auto &[g, t] : shape)
            toppings += t;
        // The toppings of all lines are also gathered in one flat list; the first row, with 2 and
        // 0, expects 2 entries.
        QCOMPARE(c->productHandlingCtrl().listToppingRequest().size(), toppings);
    }

    void carriersFollowTheLines_data()
    {
        QTest::addColumn<double>("voucherAmount");
        QTest::addColumn<double>("orderDiscount");
        QTest::addColumn<double>("taxReduction");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QList<int>>("positions");

        // With the three amounts at 0 no carrier is added. The empty string is the goods line
        // itself, which has no product code here.
        QTest::newRow("no carrier") << 0.0 << 0.0 << 0.0 << QStringList{QString()} << QList<int>{1};
        QTest::newRow("voucher") << 15000.0 << 0.0 << 0.0 << QStringList{QString(), "SP1"} << QList<int>{1, 2};
        QTest::newRow("order discount") << 0.0 << 5000.0 << 0.0 << QStringList{QString(), "SPCK"} << QList<int>{1, 2};
        // The carriers come after the goods line in a fixed order, voucher, order discount, then
        // tax note, and carry on its numbering with 2, 3 and 4.
        QTest::newRow("all three") << 15000.0 << 5000.0 << -12500.0 << QStringList{QString(), "SP1", "SPCK", "SPGC"}
                                   << QList<int>{1, 2, 3, 4};
    }
    void carriersFollowTheLines()
    {
        QFETCH(double, voucherAmount);
        QFETCH(double, orderDiscount);
        QFETCH(double, taxReduction);
        QFETCH(QStringList, codes);
        QFETCH(QList<int>, positions);
        auto c = withCarriers();
        c->state().listProductOrder = {cartLine(11, 2, 100000)};
        OrderModelMB &bill = c->state().orderModel;
        bill.discountAmountVoucher = voucherAmount;
        bill.discountAmountOrder = orderDiscount;
        // The reduction needs both the flag and the amount, and the bill keeps the amount as a
        // negative number.
        if (taxReduction != 0) {
            bill.haveDiscountVat = true;
            bill.discountVatAmount = taxReduction;
        }

        c->productHandlingCtrl().convertListProductRequest();

        const auto &lines = c->productHandlingCtrl().listRequestLines();
        QCOMPARE(codesOf(lines), codes);
        QCOMPARE(positionsOf(lines), positions);
        // Starts at 1 to pass over the goods line. A carrier has quantity 0, so it adds no goods;
        // the tax note has feature 4 and the two discounts 3. In the row without carriers the loop
        // does not run.
        for (qsizetype i = 1; i < lines.size(); ++i) {
            QCOMPARE(lines[i]->quantity, 0.0);
            QCOMPARE(lines[i]->feature, lines[i]->productCode == QStringLiteral("SPGC") ? 4 : 3);
        }
    }

    void taxReductionNoteNamesItsMoney()
    {
        auto c = withCarriers();
        c->state().listProductOrder = {cartLine(11, 1, 250000)};
        c->state().orderModel.haveDiscountVat = true;
        // The bill holds -12500, but the note prints the money without its sign and with grouped
        // thousands: 12,500.
        c->state().orderModel.discountVatAmount = -12500;

        c->productHandlingCtrl().convertListProductRequest();

        // The note is the last carrier, so last() finds it without a search.
        const Line note = c->productHandlingCtrl().listRequestLines().last();
        QCOMPARE(note->productCode, QStringLiteral("SPGC"));
        QCOMPARE(note->productName,
            QStringLiteral("Đã giảm 12,500 đồng tương ứng 20% mức tỷ lệ % để tính thuế giá trị gia tăng theo Nghị "
                           "quyết số 101/2023/QH15"));
        // The template keeps its own name for the next bill.
        QCOMPARE(c->productTaxReduction().productName, QStringLiteral("SPGC"));
    }

    void returnModeSendsWhatIsGivenBack()
    {
        // GIVEN a return where nothing of line A is given back but one of its two gifts is
        auto c = withCarriers();
        // Of the three flags only the second is on, and it puts the cart in return mode.
        c->setModes(false, true, false);
        const Line a = cartLine(11, 0, 20000, 2);
        // cartLine makes gifts without regard to returns, so the quantities given back are set
        // here: one of the first gift, none of the second.
        a->voucherProducts[0]->quantity = 1;
        a->voucherProducts[1]->quantity = 0;
        const Line b = cartLine(12, 1, 30000);
        c->state().listProductOrder = {a, b};

        c->productHandlingCtrl().convertListProductRequest();

        // THEN A is not sent, its returned gift travels on its own, and B stays
        const auto &lines = c->productHandlingCtrl().listRequestLines();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0]->productProductUnitId, a->voucherProducts[0]->productProductUnitId);
        // The positions are those of the full run, in which A is 1, its gifts 2 and 3, and B 4.
        // Leaving out A and the second gift does not close the gaps, so 2 and 4 are sent.
        QCOMPARE(lines[0]->position, 2);
        QCOMPARE(lines[1]->productProductUnitId, qint64(12));
        QCOMPARE(lines[1]->position, 4);
    }

    void fuelLinesAreNumberedOnly()
    {
        // Business type 4 is the fuel store, for which isGas() is true; it is set before the
        // controller is made.
        s->company->businessType = 4;
        auto c = withCarriers();
        QVERIFY(c->isGas());
        const Line fuel = cartLine(31, 12.5, 24000);
        fuel->amount = 300000;
        c->state().listProductOrder = {fuel};

        c->productHandlingCtrl().convertListProductRequest();

        const auto &lines = c->productHandlingCtrl().listRequestLines();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0]->position, 1);
        QCOMPARE(lines[0]->amount, 300000.0); // the fuel's figures travel as the panel set them
    }

    void voucherValuesShareWhatIsLeft_data()
    {
        QTest::addColumn<double>("amountSum");
        QTest::addColumn<QList<Voucher>>("vouchers");
        QTest::addColumn<QList<double>>("values");

        // The first voucher takes its full 60000; of the second's 50000 only 100000 - 60000 =
        // 40000 is left to record.
        QTest::newRow("two tiered discounts of 60 000 and 50 000")
            << 100000.0 << QList<Voucher>{billVoucher(1, 100, 60000, 0), billVoucher(2, 100, 50000, 0)}
            << QList<double>{60000, 40000};
        // 10 % of 100000 would be 10000, but after 95000 only 5000 of the bill remains, so the
        // value is capped there.
        QTest::newRow("10 % after 95 000 takes what is left, not 10 000")
            << 100000.0 << QList<Voucher>{billVoucher(1, 100, 95000, 0), billVoucher(2, 300, 0, 10)}
            << QList<double>{95000, 5000};
        // The second voucher records 10 % of 200000, which is 20000. Taken from the 180000 left
        // after the first, it would be 18000.
        QTest::newRow("the percent is of the whole amount")
            << 200000.0 << QList<Voucher>{billVoucher(1, 300, 20000, 0), billVoucher(2, 300, 0, 10)}
            << QList<double>{20000, 20000};
        // The first tier needs 500000 and the bill has 100000, so it records 0 and uses up
        // nothing; the second gets its whole 10000.
        QTest::newRow("a tier that does not hold takes nothing")
            << 100000.0 << QList<Voucher>{billVoucher(1, 100, 30000, 0, 500000), billVoucher(2, 100, 10000, 0)}
            << QList<double>{0, 10000};
        // Types 102 and 200 give goods and not money, so the 10000 in their tiers is not recorded.
        QTest::newRow("gift promotions record nothing")
            << 100000.0 << QList<Voucher>{billVoucher(1, 102, 10000, 0), billVoucher(2, 200, 10000, 0)}
            << QList<double>{0, 0};
    }
    void voucherValuesShareWhatIsLeft()
    {
        QFETCH(double, amountSum);
        QFETCH(QList<Voucher>, vouchers);
        QFETCH(QList<double>, values);
        auto c = s->controller();
        c->state().amountSum = amountSum;
        c->state().listVoucher = vouchers;

        // The values are written into the vouchers held by the cart state, so they are read back
        // from there and not from the fetched list.
        c->productHandlingCtrl().updateVoucherValue();

        QList<double> got;
        for (const Voucher &v : std::as_const(c->state().listVoucher))
            got << v.voucherValue;
        QCOMPARE(got, values);
    }

    // ---- the bill request made from the screen ----

    void requestFollowsTheModeAndTheTable_data()
    {
        QTest::addColumn<int>("typeInv");
        QTest::addColumn<bool>("gas");
        QTest::addColumn<int>("deliveryType");
        QTest::addColumn<int>("vatRate");
        QTest::addColumn<int>("sentDeliveryType");
        QTest::addColumn<bool>("sendsTable");
        QTest::addColumn<bool>("sendsReservation");

        // In these three rows, which are not fuel, the table and the reservation go only with
        // delivery type 1, and the delivery type is sent as chosen.
        QTest::newRow("sales invoice, at a table") << 0 << false << 1 << -1 << 1 << true << true;
        QTest::newRow("one rate, take away with a table") << 1 << false << 2 << 8 << 2 << false << false;
        QTest::newRow("a rate per line, delivery") << 2 << false << 3 << 0 << 3 << false << false;
        // Fuel rows send delivery type 2 whatever was chosen, and send the table even when 2 was
        // chosen. The reservation still follows the choice made on the screen: sent here for 1,
        // left out in the next row for 2.
        QTest::newRow("fuel, one rate") << 1 << true << 1 << 10 << 2 << true << true;
        QTest::newRow("fuel, sales invoice") << 0 << true << 2 << -1 << 2 << true << false;
    }
    void requestFollowsTheModeAndTheTable()
    {
        QFETCH(int, typeInv);
        QFETCH(bool, gas);
        QFETCH(int, deliveryType);
        QFETCH(int, vatRate);
        QFETCH(int, sentDeliveryType);
        QFETCH(bool, sendsTable);
        QFETCH(bool, sendsReservation);
        s->company->invoiceType = typeInv;
        s->company->businessType = gas ? 4 : 2;
        auto c = s->controller();
        AreaTableModel table;
        table.areaUnitId = 12;
        table.areaUnitName = QStringLiteral("Bàn 12");
        table.areaName = QStringLiteral("Tầng 1");
        table.reservationId = 31;
        c->setTable(table);
        c->setDeliveryType(deliveryType);
        c->state().orderModel.vatRate = 8;
        // The excess over 2 must be gone from the request, which is expected to carry 2 exactly.
        c->state().orderModel.quantity = 2.004;
        c->state().orderModel.discountAmount = 3000;
        // Line discounts and the order discount are added up in the request: 3000 + 2000 = 5000.
        c->state().orderModel.discountAmountOrder = 2000;
        // Negative on the bill, sent as a positive 800.
        c->state().orderModel.discountVatAmount = -800;
        c->state().amountSum = 90000;

        const OrderModelBE r = c->orderHandlingCtrl().initData(true, std::nullopt);

        QCOMPARE(r.vatRate, vatRate);
        QCOMPARE(r.deliveryType, sentDeliveryType);
        // The optional is compared as a whole, so a table that must not be sent has to be absent
        // and not merely 0.
        QCOMPARE(r.areaUnitId, sendsTable ? std::optional<qint64>(12) : std::nullopt);
        QCOMPARE(r.reservationId, sendsReservation ? std::optional<qint64>(31) : std::nullopt);
        // The table's names travel whatever the way of serving.
        QCOMPARE(r.areaUnitName, QStringLiteral("Bàn 12"));
        QCOMPARE(r.areaName, QStringLiteral("Tầng 1"));
        QCOMPARE(r.status, 0);
        QCOMPARE(r.quantity, 2.0);
        QCOMPARE(r.amount, 90000.0);
        QCOMPARE(r.discountAmount, 5000.0);
        QCOMPARE(r.discountVatAmount, std::optional<double>(800));
        QCOMPARE(r.typeInv, typeInv);
        QCOMPARE(r.comId, qint64(101)); // the session's store (the box has no "key_com_id")
    }

    void theRequestsPayment_data()
    {
        QTest::addColumn<bool>("gas");
        QTest::addColumn<bool>("owed");
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("debt");
        QTest::addColumn<QString>("method");

        QTest::newRow("a save") << false << false << false << 0.0 << 0.0 << QString();
        QTest::newRow("a payment: the sheet's") << false << false << true << 70000.0 << 0.0 << "Chuyển khoản";
        // Without a payment sheet, a fuel bill is paid by the gas panel: the whole total of 150000
        // counts as cash received.
        QTest::newRow("fuel paid in cash") << true << false << false << 150000.0 << 0.0 << "Tiền mặt";
        // The same 150000 moves from amount to debt, while the method stays cash.
        QTest::newRow("fuel owed") << true << true << false << 0.0 << 150000.0 << "Tiền mặt";
    }
    void theRequestsPayment()
    {
        QFETCH(bool, gas);
        QFETCH(bool, owed);
        QFETCH(bool, sheet);
        QFETCH(double, amount);
        QFETCH(double, debt);
        QFETCH(QString, method);
        s->company->businessType = gas ? 4 : 2;
        auto c = s->controller();
        c->state().orderModel.totalAmount = 150000;
        PaymentBE panel;
        panel.isDebt = owed;
        c->setPayment(panel);
        // Stays empty unless the row has a sheet. Its 70000 differs from the total of 150000, so
        // the check can tell the sheet's own figure from one worked out from the bill.
        std::optional<PaymentBE> given;
        if (sheet) {
            given = PaymentBE();
            given->amount = 70000;
            given->paymentMethod = QStringLiteral("Chuyển khoản");
        }

        // A plain save passes true and no payment and gets status 0; a payment passes false with
        // the sheet's record and gets status 1.
        const OrderModelBE r = c->orderHandlingCtrl().initData(!sheet, given);

        QVERIFY(r.payment);
        QCOMPARE(r.payment->amount, amount);
        QCOMPARE(r.payment->debt, debt);
        // An absent method is read as an empty text, which is what the plain save expects.
        QCOMPARE(r.payment->paymentMethod.value_or(QString()), method);
        QCOMPARE(r.status, sheet ? 1 : 0);
        // The gas panel's payment is brought up to date in every case.
        QCOMPARE(c->paymentRecord().amount, owed ? 0.0 : 150000.0);
        QCOMPARE(c->paymentRecord().paymentMethod, std::optional<QString>(QStringLiteral("Tiền mặt")));
    }

    void aBillWithoutCustomerGoesAsTheWalkInOne()
    {
        auto c = s->controller();
        CustomerResponse walkIn = CustomerResponse::empty();
        walkIn.id = 1;
        walkIn.name = QStringLiteral("Khách lẻ");
        c->setCustomerDefault(walkIn);
        // The bill has no customer yet, so the request takes the default one. The second call, on
        // the same controller, shows that a customer set on the bill comes before the default.
        OrderModelBE r = c->orderHandlingCtrl().initData(true, std::nullopt);
        QCOMPARE(r.customerId, qint64(1));
        QCOMPARE(r.customerName, QStringLiteral("Khách lẻ"));
        c->state().orderModel.customerId = 5;
        c->state().orderModel.customerName = QStringLiteral("Chị Lan");
        r = c->orderHandlingCtrl().initData(true, std::nullopt);
        QCOMPARE(r.customerId, qint64(5));
        QCOMPARE(r.customerName, QStringLiteral("Chị Lan"));
    }

    void returnModeAdjustsTheGiftLinks()
    {
        // The four lines stand for the four cases: goods, a gift whose link stays, a gift whose
        // link is dropped, and the voucher discount's carrier. The lines are changed in place.
        QList<ProductBE> lines(4);
        lines[0].productCode = QStringLiteral("CF01");
        lines[1].parentProductId = 21;
        lines[1].voucherId = 7; // a buy-X-get-Y gift: kept
        lines[2].parentProductId = 21;
        lines[2].voucherId = 9; // its voucher is not a buy-X-get-Y one: dropped
        lines[3].productCode = QStringLiteral("SP1");
        // Types decide the outcome: 7 is of type 200, so its gift keeps the link; 9 is of type
        // 300, so its gift loses it; 4 is the only one of type 100, so SP1 is given its id.
        const QList<Voucher> vouchers{billVoucher(7, 200, 0, 0), billVoucher(9, 300, 0, 10), billVoucher(4, 100, 0, 5)};

        OrderHandlingCtrlImp::handleListProductReturn(lines, vouchers);

        QCOMPARE(lines[1].voucherId, std::optional<qint64>(7));
        QCOMPARE(lines[2].voucherId, std::optional<qint64>());
        QCOMPARE(lines[3].voucherId, std::optional<qint64>(4)); // the one tiered discount
        QCOMPARE(lines[0].voucherId, std::optional<qint64>());
        // Two tiered discounts: the voucher line is left as it is.
        lines[3].voucherId.reset();
        // The link was cleared just before, so an empty value afterwards is this call's doing.
        // With both 4 and 5 of type 100, nothing tells which one the line belongs to.
        OrderHandlingCtrlImp::addVoucherIdToProductVoucher(
            lines, {billVoucher(4, 100, 0, 5), billVoucher(5, 100, 1000, 0)});
        QCOMPARE(lines[3].voucherId, std::optional<qint64>());
    }

    void loadingTheSameLineTwiceKeepsItOnce()
    {
        auto c = s->controller();
        OrderModelMB bill;
        const Line a = cartLine(21, 1, 29000);
        // The same handle stands twice in the bill, and the bill is loaded twice; out of these
        // four offers the cart must keep one line.
        bill.products = {a, a};
        c->productHandlingCtrl().getListProductCreateOrder(bill);
        c->productHandlingCtrl().getListProductCreateOrder(bill);
        QCOMPARE(c->state().listProductOrder.size(), 1);
        c->orderChanged(); // the cart's list model takes each object once
        QCOMPARE(c->listProductOrderModel()->count(), 1);
    }

    void loadingKeepsTwoLinesOfOneProduct()
    {
        auto c = s->controller();
        OrderModelMB bill;
        bill.products = {cartLine(21, 1, 29000), cartLine(21, 2, 29000)};

        c->productHandlingCtrl().getListProductCreateOrder(bill);

        QCOMPARE(c->state().listProductOrder.size(), 2);
        // Both lines have unit 21, so the unit cannot tell them apart; loading gives each its own
        // idUpdateTopping.
        QVERIFY(c->state().listProductOrder[0]->idUpdateTopping != c->state().listProductOrder[1]->idUpdateTopping);
        QVERIFY(c->state().listProductOrder[0]->idUpdateTopping < 900000);
    }

    void aLoadedBillGiftStaysApartAndIsSentAsItsProduct()
    {
        // GIVEN a bill with a goods line of X and a bill-gift line of X, its promotion applied
        auto c = withCarriers();
        // The promotion asks for 50000 and the bill comes to 80000, so its tier holds.
        c->state().listVoucher = {billVoucher(7, 102, 0, 0, 50000)};
        OrderModelMB bill;
        bill.amount = 80000;
        const Line goods = cartLine(21, 2, 40000);
        const Line gift = cartLine(21, 1, 40000);
        // Only the feature marks the gift in the loaded bill; isPromotion is set by the loading,
        // as checked below.
        gift->feature = OrderProductMB::PromotionLine;
        bill.products = {goods, gift};

        // The loading works on the bill's own line objects, so goods and gift can be read
        // afterwards without looking them up in the cart.
        c->productHandlingCtrl().getListProductCreateOrder(bill);

        // THEN the gift holds a temporary identity and its tier is free
        QVERIFY(gift->isPromotion);
        // The real unit is kept in idOld while a temporary one takes its place, so that the gift
        // can later be sent as the product it is.
        QCOMPARE(gift->idOld, qint64(21));
        QVERIFY(gift->productProductUnitId != 21);
        QCOMPARE(gift->idAddPromotion, std::optional<qint64>(gift->productProductUnitId));
        QVERIFY(gift->conditions);
        // Free means 100 % off through the tier; the gift's amount stays at its full 40000.
        QCOMPARE(gift->conditions->discountPercent, 100);
        QCOMPARE(gift->amount, 40000.0);

        // WHEN X is tapped on the grid, it adds to the goods line only
        showProducts(*c, {product(21, QStringLiteral("Món 21"), 40000)});
        getListAfterApplyFilter(c->state());
        c->syncLists();
        c->selectProduct(1);
        QCOMPARE(c->state().listProductOrder.size(), 2);
        // The tap adds 1 to the goods line's 2. The gift stays at 1 because its temporary unit no
        // longer matches the 21 that was tapped.
        QCOMPARE(goods->quantity, 3.0);
        QCOMPARE(gift->quantity, 1.0);

        // AND the request sends the gift with X's own product unit as a promotion line
        c->productHandlingCtrl().convertListProductRequest();
        const auto &lines = c->productHandlingCtrl().listRequestLines();
        // Searched by isPromotion, since in the request the goods line and the gift have unit 21
        // alike.
        const auto sentGift = std::find_if(lines.cbegin(), lines.cend(), [](const Line &l) { return l->isPromotion; });
        QVERIFY(sentGift != lines.cend());
        QCOMPARE((*sentGift)->productProductUnitId, qint64(21));
        QCOMPARE((*sentGift)->feature, int(OrderProductMB::PromotionLine));
    }

    void aLoadedGiftIsPricedByItsTier_data()
    {
        QTest::addColumn<int>("discountPercent");
        QTest::addColumn<qint64>("discountValue");
        QTest::addColumn<bool>("voucherKept");
        QTest::addColumn<double>("discountAmount");
        QTest::addColumn<double>("totalPreTax");

        // 100 % of 30000 comes off, so nothing is left before tax. The 1000 loaded with the gift
        // is replaced and not added to.
        QTest::newRow("a free gift") << 100 << qint64(0) << true << 30000.0 << 0.0;
        QTest::newRow("half price") << 50 << qint64(0) << true << 15000.0 << 15000.0;
        // The discount is capped at the gift's amount: 50000 off 30000 gives 30000, and the
        // pre-tax money stops at 0.
        QTest::newRow("money off above the amount") << 0 << qint64(50000) << true << 30000.0 << 0.0;
        // With no voucher to price by, the loaded figures stay: 1000 off 30000 leaves 29000.
        QTest::newRow("its voucher is gone: as loaded") << 100 << qint64(0) << false << 1000.0 << 29000.0;
    }
    void aLoadedGiftIsPricedByItsTier()
    {
        QFETCH(int, discountPercent);
        QFETCH(qint64, discountValue);
        QFETCH(bool, voucherKept);
        QFETCH(double, discountAmount);
        QFETCH(double, totalPreTax);
        auto c = s->controller();
        Voucher buyGet = billVoucher(8, 200, discountValue, discountPercent);
        // The tier names unit 41, the goods line below, as the product to buy; this ties the line
        // to the voucher.
        buyGet.conditions[0].buyProductProductUnitId = {41};
        buyGet.differentExtConditions = DifferentExtConditions();
        buyGet.differentExtConditions->isFixedQuantity = true;
        // Left out in the last row, where the gift still names voucher 8 but the cart does not
        // have it.
        if (voucherKept)
            c->state().listVoucher = {buyGet};
        OrderModelMB bill;
        bill.customerId = 5;
        const Line goods = cartLine(41, 1, 60000, 1);
        const Line gift = goods->voucherProducts.first();
        gift->voucherId = 8;
        // Replaces the 10000 from cartLine with a gift as a saved bill would hold it, the three
        // figures agreeing: 30000 - 1000 = 29000.
        gift->amount = 30000;
        gift->discountAmount = 1000;
        gift->totalPreTax = 29000;
        bill.products = {goods};

        c->productHandlingCtrl().getListProductCreateOrder(bill);

        QCOMPARE(gift->discountAmount, discountAmount);
        QCOMPARE(gift->totalPreTax, totalPreTax);
        // The goods line gets a tier only if the voucher is found. Without one the test stops
        // here, since the checks below read through that optional.
        QCOMPARE(goods->conditions.has_value(), voucherKept);
        if (!voucherKept)
            return;
        QCOMPARE(goods->conditions->idVoucher, std::optional<qint64>(8));
        QCOMPARE(goods->conditions->customerId, std::optional<qint64>(5));
        QCOMPARE(goods->conditions->isFixedQuantity, std::optional<bool>(true));
        // It stays 29000 even in the free-gift row, where the gift's own pre-tax ends at 0, so the
        // sum is of the figures before repricing.
        QCOMPARE(goods->conditions->totalAmount, 29000.0); // the gifts' pre-tax money as loaded
        QCOMPARE(gift->conditions->idVoucher, std::optional<qint64>(8));
        QVERIFY(goods->listCondition && goods->listCondition->size() == 1);
    }
};

// No window is opened here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestCartRequest)
#include "tst_cartrequest.moc"
