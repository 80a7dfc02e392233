// The bill detail's action bar, menu, money card and line texts, as the view reads them: per bill
// status and offline flag, the buttons and menu rows and what each one runs, the VAT and
// tax-reduction labels, the rows of a return, and the lines counted.
#include "orderview/detail/orderdetailactions.h"
#include "orderview/detail/orderdetailctrl.h"
#include "orderview/detail/orderdetailholder.h"

#include "assets.h"
#include "platform/record/recordio.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;

namespace {

// Amount, debt and refund are set independently, and nothing is worked out from the others. That
// lets a row use a combination such as a negative debt. The refund is 0 unless given.
PaymentBE payment(double amount, double debt, double refund = 0)
{
    PaymentBE p;
    p.paymentMethod = QStringLiteral("Tiền mặt");
    p.amount = amount;
    p.debt = debt;
    p.refund = refund;
    return p;
}

// Without the second argument the bill has no payment at all, which the menu treats differently
// from a payment with a debt of 0. The money totals stay at their defaults, so tests that read
// them set them afterwards.
OrderModelBE bill(int status, std::optional<PaymentBE> paid = std::nullopt)
{
    OrderModelBE b;
    b.id = 77;
    b.code = QStringLiteral("HD0077");
    b.status = status;
    b.payment = std::move(paid);
    return b;
}

/// "text/action" per button, "-" for a hidden outlined button, then whether the menu shows.
QString barText(const DetailActionBar &bar)
{
    // The action is written as its number, since that is the form in which the controller's maps
    // carry it and runAction() takes it back.
    const auto button
        = [](const DetailButton &b) { return b.text + QLatin1Char('/') + QString::number(int(b.action)); };
    // Example: a processing bill gives "- bills_complete/N menu", where N is the number of
    // HandlingOrder. The outlined button is optional and is dereferenced only when it is there.
    return (bar.outlined ? button(*bar.outlined) : QStringLiteral("-")) + QLatin1Char(' ') + button(bar.main)
        + (bar.showsMenu ? QStringLiteral(" menu") : QStringLiteral(" nomenu"));
}

QStringList menuTexts(const QList<DetailMenuItem> &items)
{
    QStringList out;
    for (const DetailMenuItem &i : items)
        out << i.text;
    return out;
}

QString rowValue(const QList<DetailMoneyRow> &rows, const QString &id)
{
    for (const DetailMoneyRow &r : rows) {
        if (r.id == id)
            return r.value;
    }
    return QStringLiteral("<none>");
}

QString rowLabel(const QList<DetailMoneyRow> &rows, const QString &id)
{
    for (const DetailMoneyRow &r : rows) {
        if (r.id == id)
            return r.label;
    }
    return QStringLiteral("<none>");
}

// Keeps the order of the rows, so comparing the result checks both which rows there are and where
// they stand.
QStringList rowIds(const QList<DetailMoneyRow> &rows)
{
    QStringList out;
    for (const DetailMoneyRow &r : rows)
        out << r.id;
    return out;
}

/// A detail whose actions only count: the bar and the menu hand their values to runAction.
class RecordingDetail final : public OrderDetailCtrl
{
public:
    using OrderDetailCtrl::OrderDetailCtrl;

    // Puts the flag and the lines in place before the bill, so that whatever reacts to the new
    // bill already finds the values that belong to it. Leaving out lines empties the list from an
    // earlier call.
    void show(OrderModelBE b, bool offline, QList<ProductBE> lines = {})
    {
        setIsOfflineBill(offline);
        setListedLines(std::move(lines));
        setOrder(std::move(b));
    }

    // These overrides replace the real actions and note just their name, in the order called. A
    // test can therefore run an action through runAction() without printing, cancelling or loading
    // a bill.
    void showBill(qint64, bool) override { ran << QStringLiteral("showBill"); }
    void handlingOrder() override { ran << QStringLiteral("handlingOrder"); }
    void cancelOrder() override { ran << QStringLiteral("cancelOrder"); }
    void rePrint() override { ran << QStringLiteral("rePrint"); }
    void addNewBill() override { ran << QStringLiteral("addNewBill"); }
    void editOrder() override { ran << QStringLiteral("editOrder"); }

    // Grows until a test clears it, so clear it before checking a new group of actions.
    QStringList ran;
};

} // namespace

// Most tests call the free functions detailActionBar(), detailMenuItems(), detailMoneyRows() and
// detailLineTexts() on records built by hand. controllerForms() and lineTextsFromMap() then go
// through RecordingDetail to check the same values as variant maps, and that an action number
// taken from a map leads back to the right method. Button and menu texts are compared as keys such
// as bills_pay, the money rows as finished Vietnamese text.
class TestOrderDetailActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // If loading fails, Qt Test runs none of the test functions, so one failure is reported here
    // instead of many further down.
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }

    // The bar and the menu per bill: offline; processing; completed without and with a debt;
    // cancelled; returned; a return.
    void barAndMenu_data()
    {
        QTest::addColumn<OrderModelBE>("order");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QStringList>("menu");

        // The action numbers are taken from the enum, so reordering DetailAction does not break
        // these rows; a button tied to the wrong action does.
        const QString complete = QStringLiteral("bills_complete/%1").arg(int(DetailAction::HandlingOrder));
        const QString addNew = QStringLiteral("bills_addNewBill/%1").arg(int(DetailAction::AddNewBill));
        const QString rePrint = QStringLiteral("bills_rePrint/%1").arg(int(DetailAction::RePrint));
        const QStringList edit{QStringLiteral("bills_editBill"), QStringLiteral("bills_addNewBill")};
        const QString pay = QStringLiteral("bills_pay");
        const QString print = QStringLiteral("bills_rePrint");
        const QString cancel = QStringLiteral("bills_cancelBill");

        // The offline flag comes before the status: this row and the next differ in status and
        // payment, yet both get reprint, new bill and no menu.
        QTest::newRow("offline, processing")
            << bill(0) << true << rePrint + QLatin1Char(' ') + addNew + " nomenu" << QStringList{};
        QTest::newRow("offline, completed")
            << bill(1, payment(60000, 0)) << true << rePrint + QLatin1Char(' ') + addNew + " nomenu" << QStringList{};
        // A missing payment counts as still to be paid, so the pay row is there. The next row has
        // a payment with a debt of 0 and loses just that row.
        QTest::newRow("processing, no payment")
            << bill(0) << false << "- " + complete + " menu" << edit + QStringList{pay, print, cancel};
        QTest::newRow("processing, paid")
            << bill(0, payment(60000, 0)) << false << "- " + complete + " menu" << edit + QStringList{print, cancel};
        QTest::newRow("completed, no debt")
            << bill(1, payment(60000, 0)) << false << "- " + addNew + " menu" << QStringList{print, cancel};
        // Paid 40,000 with 20,000 owing: the debt brings the pay row back on a completed bill,
        // ahead of print and cancel.
        QTest::newRow("completed, a debt")
            << bill(1, payment(40000, 20000)) << false << "- " + addNew + " menu" << QStringList{pay, print, cancel};
        // The test is for a debt other than 0, not above 0, so -10,000 offers the pay row too.
        QTest::newRow("completed, a negative debt")
            << bill(1, payment(70000, -10000)) << false << "- " + addNew + " menu" << QStringList{pay, print, cancel};
        QTest::newRow("cancelled") << bill(2, payment(60000, 0)) << false << "- " + addNew + " nomenu" << QStringList{};
        // Elsewhere a missing payment brings the pay row; a cancelled bill gets no menu even so.
        QTest::newRow("cancelled, no payment") << bill(2) << false << "- " + addNew + " nomenu" << QStringList{};
        QTest::newRow("returned") << bill(3, payment(60000, 0)) << false << "- " + addNew + " menu"
                                  << QStringList{print};
        QTest::newRow("a return") << bill(4, payment(60000, 0)) << false << "- " + addNew + " menu"
                                  << QStringList{print};
        // A debt adds the pay row to a return as well, but the cancel row stays away, unlike on a
        // completed bill.
        QTest::newRow("a return with a debt")
            << bill(4, payment(50000, 10000)) << false << "- " + addNew + " menu" << QStringList{pay, print};
    }
    void barAndMenu()
    {
        QFETCH(OrderModelBE, order);
        QFETCH(bool, offline);
        QFETCH(QString, bar);
        QFETCH(QStringList, menu);
        // The bar and the menu come from two separate functions that have to agree: in the data, a
        // bar marked "nomenu" goes with an empty list and a bar marked "menu" with at least one
        // row.
        QCOMPARE(barText(detailActionBar(order, offline)), bar);
        QCOMPARE(menuTexts(detailMenuItems(order, offline)), menu);
    }

    // Each menu row carries its icon, what it runs and whether it is red: only the cancel row is.
    void menuRows()
    {
        // A processing bill without a payment is the case that yields all five rows, so a single
        // bill covers every kind of menu row.
        const QList<DetailMenuItem> items = detailMenuItems(bill(0), false);
        const QList<DetailMenuItem> expected{
            {QStringLiteral("bills_editBill"), QStringLiteral("edit"), DetailAction::EditOrder, false},
            {QStringLiteral("bills_addNewBill"), QStringLiteral("add"), DetailAction::AddNewBill, false},
            {QStringLiteral("bills_pay"), QStringLiteral("payment"), DetailAction::HandlingOrder, false},
            {QStringLiteral("bills_rePrint"), QStringLiteral("print"), DetailAction::RePrint, false},
            {QStringLiteral("bills_cancelBill"), QStringLiteral("cancel"), DetailAction::CancelOrder, true},
        };
        QCOMPARE(items, expected);
    }

    // The VAT row: none at 0; the size after "- " when negative; the rate's short name in
    // brackets for invoice type 1 only, the rate and "%" for one the list lacks.
    void vatRow_data()
    {
        QTest::addColumn<int>("typeInv");
        QTest::addColumn<int>("vatRate");
        QTest::addColumn<double>("vatAmount");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");

        // The amount alone decides whether the row exists: type 1 with a valid rate of 10 still
        // gives no row when the amount is 0.
        QTest::newRow("no VAT") << 1 << 10 << 0.0 << QStringLiteral("<none>") << QStringLiteral("<none>");
        QTest::newRow("negative") << 2 << 10 << -5000.0 << QStringLiteral("Tổng tiền thuế")
                                  << QStringLiteral("- 5,000 ₫");
        // The sign touches the value only; the label still gets its rate in brackets.
        QTest::newRow("type 1, negative")
            << 1 << 8 << -5000.0 << QStringLiteral("Tổng tiền thuế (8%)") << QStringLiteral("- 5,000 ₫");
        // Negative rates are codes, not percentages: -1 is written KCT and, in the next row, -2 is
        // written KTT, both without a "%".
        QTest::newRow("type 1, KCT") << 1 << -1 << 3000.0 << QStringLiteral("Tổng tiền thuế (KCT)")
                                     << QStringLiteral("3,000 ₫");
        QTest::newRow("type 1, KTT") << 1 << -2 << 3000.0 << QStringLiteral("Tổng tiền thuế (KTT)")
                                     << QStringLiteral("3,000 ₫");
        QTest::newRow("type 1, 10%") << 1 << 10 << 6000.0 << QStringLiteral("Tổng tiền thuế (10%)")
                                     << QStringLiteral("6,000 ₫");
        // A rate of 0 is a real rate and must appear as "(0%)", not be taken for a missing one.
        // The amount of 1 is there because an amount of 0 would remove the row.
        QTest::newRow("type 1, 0%") << 1 << 0 << 1.0 << QStringLiteral("Tổng tiền thuế (0%)") << QStringLiteral("1 ₫");
        QTest::newRow("type 1, not listed")
            << 1 << 7 << 4200.0 << QStringLiteral("Tổng tiền thuế (7%)") << QStringLiteral("4,200 ₫");
        QTest::newRow("type 2, not listed")
            << 2 << 7 << 4200.0 << QStringLiteral("Tổng tiền thuế") << QStringLiteral("4,200 ₫");
        // The rate of -1 would read KCT for type 1; here the label must stay bare.
        QTest::newRow("type 0") << 0 << -1 << 4200.0 << QStringLiteral("Tổng tiền thuế") << QStringLiteral("4,200 ₫");
    }
    void vatRow()
    {
        QFETCH(int, typeInv);
        QFETCH(int, vatRate);
        QFETCH(double, vatAmount);
        QFETCH(QString, label);
        QFETCH(QString, value);
        OrderModelBE b = bill(1, payment(60000, 0));
        b.typeInv = typeInv;
        b.vatRate = vatRate;
        b.vatAmount = vatAmount;
        // The line count of 1 has no bearing on this test, as it shows up in the label of the
        // first row and not in the VAT row.
        const QList<DetailMoneyRow> rows = detailMoneyRows(b, 1);
        QCOMPARE(rowLabel(rows, QStringLiteral("vat")), label);
        QCOMPARE(rowValue(rows, QStringLiteral("vat")), value);
    }

    // The tax-reduction row: shown for a reduction that is there and not 0; its rate in brackets
    // only for 1, 2, 3 or 5 with haveDiscountVat.
    void discountVatRow_data()
    {
        // All three inputs are optional because an absent field is a case of its own, next to 0
        // and false.
        QTest::addColumn<std::optional<double>>("amount");
        QTest::addColumn<std::optional<int>>("rate");
        QTest::addColumn<std::optional<bool>>("have");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");

        const QString plain = QStringLiteral("Giảm trừ thuế");
        const QString none = QStringLiteral("<none>");
        // Rate and flag are both good here, so it is the absent amount that removes the row. The
        // next row does the same with an amount of 0.
        QTest::newRow("absent") << std::optional<double>() << std::optional<int>(2) << std::optional<bool>(true) << none
                                << none;
        QTest::newRow("zero") << std::optional<double>(0) << std::optional<int>(2) << std::optional<bool>(true) << none
                              << none;
        // Rate 2, for example, gives the label "Giảm trừ thuế (2%)" and the value "- 1,200 ₫": the
        // amount is stored as a positive number and the minus is added for display.
        for (int rate : {1, 2, 3, 5}) {
            QTest::addRow("rate %d", rate)
                << std::optional<double>(1200) << std::optional<int>(rate) << std::optional<bool>(true)
                << plain + QStringLiteral(" (%1%)").arg(rate) << QStringLiteral("- 1,200 ₫");
        }
        // 4 lies inside the range 1 to 5 but is not an accepted rate, so a plain range check would
        // fail this row. The reduction itself is still shown, just without brackets.
        QTest::newRow("rate 4") << std::optional<double>(1200) << std::optional<int>(4) << std::optional<bool>(true)
                                << plain << QStringLiteral("- 1,200 ₫");
        QTest::newRow("rate 0") << std::optional<double>(1200) << std::optional<int>(0) << std::optional<bool>(true)
                                << plain << QStringLiteral("- 1,200 ₫");
        QTest::newRow("no rate") << std::optional<double>(1200) << std::optional<int>() << std::optional<bool>(true)
                                 << plain << QStringLiteral("- 1,200 ₫");
        QTest::newRow("not haveDiscountVat") << std::optional<double>(1200) << std::optional<int>(2)
                                             << std::optional<bool>(false) << plain << QStringLiteral("- 1,200 ₫");
        // An absent flag counts as false, so the rate is left out although 2 is an accepted one.
        QTest::newRow("haveDiscountVat absent") << std::optional<double>(1200) << std::optional<int>(2)
                                                << std::optional<bool>() << plain << QStringLiteral("- 1,200 ₫");
    }
    void discountVatRow()
    {
        QFETCH(std::optional<double>, amount);
        QFETCH(std::optional<int>, rate);
        QFETCH(std::optional<bool>, have);
        QFETCH(QString, label);
        QFETCH(QString, value);
        OrderModelBE b = bill(1, payment(60000, 0));
        b.discountVatAmount = amount;
        b.discountVatRate = rate;
        b.haveDiscountVat = have;
        const QList<DetailMoneyRow> rows = detailMoneyRows(b, 1);
        QCOMPARE(rowLabel(rows, QStringLiteral("discountVat")), label);
        QCOMPARE(rowValue(rows, QStringLiteral("discountVat")), value);
    }

    // The rows in their order: the discount pair only with a discount; a return shows what went
    // back and none of "Khách cần trả", "Khách còn nợ" and "Tiền thừa"; no payment reads 0.
    void moneyRows_data()
    {
        QTest::addColumn<OrderModelBE>("order");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("values");

        // The numbers fit together: 65,000 less a discount of 5,000 is 60,000 to pay, the customer
        // gave 70,000, so 10,000 goes back and the debt is 0.
        OrderModelBE completed = bill(1, payment(70000, 0, 10000));
        completed.amount = 65000;
        completed.discountAmount = 5000;
        completed.totalPreTax = 60000;
        completed.totalAmount = 60000;
        QTest::newRow("completed, a discount")
            << completed << 2
            << QStringList{"totalBill", "discount", "totalPay", "customerPays", "customerPaid", "debt", "refund"}
            << QStringList{"65,000 ₫", "- 5,000 ₫", "60,000 ₫", "60,000 ₫", "70,000 ₫", "0 ₫", "10,000 ₫"};

        // With no payment record the paid, debt and refund rows read 0. The debt row comes from
        // the payment, so it does not show the 30,000 that is still to be paid.
        OrderModelBE processing = bill(0);
        processing.amount = 30000;
        processing.totalAmount = 30000;
        QTest::newRow("processing, no payment")
            << processing << 1 << QStringList{"totalBill", "customerPays", "customerPaid", "debt", "refund"}
            << QStringList{"30,000 ₫", "30,000 ₫", "0 ₫", "0 ₫", "0 ₫"};

        // The debt of 3,000 and the refund of 2,000 are not 0 on purpose: a return must leave
        // their rows out because of its status, not because there is nothing to show.
        OrderModelBE giveBack = bill(4, payment(25000, 3000, 2000));
        giveBack.amount = 25000;
        giveBack.totalAmount = 25000;
        // A VAT amount other than 0 puts the VAT row between the two totals of the return.
        giveBack.vatAmount = -5000;
        QTest::newRow("a return") << giveBack << 1 << QStringList{"totalBill", "vat", "totalReturn"}
                                  << QStringList{"25,000 ₫", "- 5,000 ₫", "25,000 ₫"};
    }
    void moneyRows()
    {
        QFETCH(OrderModelBE, order);
        QFETCH(int, lines);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, values);
        const QList<DetailMoneyRow> rows = detailMoneyRows(order, lines);
        QCOMPARE(rowIds(rows), ids);
        QStringList shown;
        for (const DetailMoneyRow &r : rows)
            shown << r.value;
        QCOMPARE(shown, values);
        // The first row is the one that counts the lines, so 2 lines give "Tổng số (2)". first()
        // needs a list that is not empty, which the comparison of the ids above has already made
        // sure of.
        QCOMPARE(rows.first().label, QStringLiteral("Tổng số (%1)").arg(lines));
        if (order.status == 4)
            QCOMPARE(rowLabel(rows, QStringLiteral("totalReturn")), QStringLiteral("Tổng tiền hoàn"));
        else
            QCOMPARE(rowLabel(rows, QStringLiteral("customerPaid")), QStringLiteral("Khách thanh toán"));
    }

    // A line card: price x quantity with its unit, the discount only when there is one, the total
    // only for invoice type 2 when it differs from the pre-tax total and the line shows an amount.
    void lineTexts_data()
    {
        QTest::addColumn<int>("typeInv");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("displayAmount");
        QTest::addColumn<double>("totalPreTax");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("discountText");
        QTest::addColumn<QString>("totalText");

        // lineTexts() sets the total to 66,000, which differs from the pre-tax 60,000, and the
        // line shows an amount, so the total appears.
        QTest::newRow("type 2, with VAT")
            << 2 << QStringLiteral("Ly") << 0.0 << 60000.0 << 60000.0 << QStringLiteral("30,000 x 2 (Ly)") << QString()
            << QStringLiteral("66,000 ₫");
        // Here the pre-tax total is 66,000 as well. Equal totals mean there is nothing to add, and
        // the total text stays empty.
        QTest::newRow("type 2, no VAT") << 2 << QString() << 0.0 << 60000.0 << 66000.0 << QStringLiteral("30,000 x 2")
                                        << QString() << QString();
        // The totals differ, but a displayAmount of 0 suppresses the total. The unit has spaces
        // around it to check that they are trimmed before it goes into the brackets.
        QTest::newRow("type 2, no amount shown") << 2 << QStringLiteral(" Ly ") << 0.0 << 0.0 << 60000.0
                                                 << QStringLiteral("30,000 x 2 (Ly)") << QString() << QString();
        // The totals differ here too, 66,000 against 56,000; the invoice type is what keeps the
        // total away.
        QTest::newRow("type 1, a discount") << 1 << QString() << 4000.0 << 60000.0 << 56000.0
                                            << QStringLiteral("30,000 x 2") << QStringLiteral("- 4,000 ₫") << QString();
    }
    void lineTexts()
    {
        QFETCH(int, typeInv);
        QFETCH(QString, unit);
        QFETCH(double, discount);
        QFETCH(double, displayAmount);
        QFETCH(double, totalPreTax);
        QFETCH(QString, price);
        QFETCH(QString, discountText);
        QFETCH(QString, totalText);
        ProductBE l;
        l.productName = QStringLiteral("Cà phê sữa đá");
        l.unitPrice = 30000;
        l.quantity = 2;
        l.amount = 60000;
        // An empty column leaves the unit untouched, so these rows test a line without a unit,
        // whose price text must end after the quantity with no empty brackets.
        if (!unit.isEmpty())
            l.unit = unit;
        l.discountAmount = discount;
        l.displayAmount = displayAmount;
        l.totalPreTax = totalPreTax;
        l.totalAmount = 66000;
        const DetailLineTexts texts = detailLineTexts(l, typeInv);
        QCOMPARE(texts.priceText, price);
        // The same in every row, also with the discount of 4,000: the amount is 30,000 x 2, and
        // the discount is shown beside it rather than taken off.
        QCOMPARE(texts.amountText, QStringLiteral("60,000 ₫"));
        QCOMPARE(texts.discountText, discountText);
        QCOMPARE(texts.totalText, totalText);
    }

    // The controller's forms: the bar and the menu change with the bill and the offline flag,
    // each value handed back runs its action, the money rows count the lines listed.
    void controllerForms()
    {
        RecordingDetail detail;
        QSignalSpy actions(&detail, &OrderDetailCtrl::actionsChanged);
        // The empty bill before the first load: processing, so "Hoàn thành".
        QCOMPARE(
            detail.actionBarMap().value("main").toMap().value("text").toString(), QStringLiteral("bills_complete"));
        // A missing outlined button is a null value in the map, which a view can test for, not a
        // button with an empty text.
        QVERIFY(detail.actionBarMap().value("outlined").isNull());
        QVERIFY(detail.actionBarMap().value("showsMenu").toBool());

        ProductBE line;
        line.productName = QStringLiteral("Trà đào");
        line.unitPrice = 25000;
        // The same line twice: the list is counted by entries, not by distinct products, so the
        // first money row must say 2.
        detail.show(bill(1, payment(40000, 20000)), false, {line, line});
        // show() calls three setters and more than one of them may signal, so this asks for at
        // least one signal rather than an exact number.
        QVERIFY(actions.count() >= 1);
        const QVariantMap bar = detail.actionBarMap();
        QCOMPARE(bar.value("main").toMap().value("text").toString(), QStringLiteral("bills_addNewBill"));
        QVERIFY(bar.value("showsMenu").toBool());
        QStringList menu;
        // Walks the menu as a view would, handing each row's number back to runAction(). What ran
        // is then compared with the texts, row by row.
        for (const QVariant &item : detail.menuItemsList()) {
            menu << item.toMap().value("text").toString();
            detail.runAction(item.toMap().value("action").toInt());
        }
        QCOMPARE(menu, (QStringList{"bills_pay", "bills_rePrint", "bills_cancelBill"}));
        // The pay row runs handlingOrder, the same method that stands behind the complete button
        // of a processing bill.
        QCOMPARE(detail.ran, (QStringList{"handlingOrder", "rePrint", "cancelOrder"}));
        QCOMPARE(detail.moneyRowsList().first().toMap().value("label").toString(), QStringLiteral("Tổng số (2)"));
        QCOMPARE(detail.orderMap().value("amountIsZero").toBool(), false);

        actions.clear();
        // Same bill and lines as before, built anew, so the offline flag is the one thing that
        // changes. The whole of show() must then announce it once, not once per setter.
        detail.show(bill(1, payment(40000, 20000)), true, {line, line});
        QCOMPARE(actions.count(), 1);
        QCOMPARE(
            detail.actionBarMap().value("outlined").toMap().value("text").toString(), QStringLiteral("bills_rePrint"));
        QVERIFY(!detail.actionBarMap().value("showsMenu").toBool());
        QVERIFY(detail.menuItemsList().isEmpty());
        detail.ran.clear();
        // Offline, the outlined button is a full map with its own action, so both buttons go
        // through the same round trip as the menu rows.
        detail.runAction(detail.actionBarMap().value("outlined").toMap().value("action").toInt());
        detail.runAction(detail.actionBarMap().value("main").toMap().value("action").toInt());
        QCOMPARE(detail.ran, (QStringList{"rePrint", "addNewBill"}));

        detail.ran.clear();
        // The offline bill on show offers no edit row, yet the action runs: runAction() maps a
        // number to a method and does not check that the bar or menu offers it.
        detail.runAction(int(DetailAction::EditOrder));
        // Must come before the call that warns. It also makes the warning a requirement, since Qt
        // Test fails the test if the message never arrives.
        QTest::ignoreMessage(QtWarningMsg, "no bill action 99");
        detail.runAction(99);
        QCOMPARE(detail.ran, QStringList{"editOrder"});

        // Nothing paid and 60,000 owing: amountIsZero follows the amount paid, so it turns true
        // although the bill does have a payment record.
        detail.show(bill(1, payment(0, 60000)), false);
        QVERIFY(detail.orderMap().value("amountIsZero").toBool());
    }

    // The line's texts from its map, and the line as the shared order views read it.
    void lineTextsFromMap()
    {
        RecordingDetail detail;
        OrderModelBE b = bill(1, payment(60000, 0));
        // The invoice type comes from the bill on show, not from the line passed in. Without type
        // 2 the total text checked below would be empty.
        b.typeInv = 2;
        detail.show(b, false);
        ProductBE l;
        l.productName = QStringLiteral("Cà phê sữa đá");
        l.unitPrice = 30000;
        l.quantity = 2;
        l.amount = 60000;
        l.displayAmount = 60000;
        l.totalPreTax = 60000;
        l.totalAmount = 66000;
        l.vatRate = 10;
        // The line goes in as a map, the form in which a view holds it, and is read back into a
        // record before the texts are made.
        const QVariantMap texts = detail.lineTexts(rec::toVariantMap(l));
        QCOMPARE(texts.value("priceText").toString(), QStringLiteral("30,000 x 2"));
        QCOMPARE(texts.value("totalText").toString(), QStringLiteral("66,000 ₫"));
        // The converted line travels with its texts under cartLine, so its name and VAT rate must
        // survive the change of record type.
        const QVariantMap cart = texts.value("cartLine").toMap();
        QCOMPARE(cart.value("productName").toString(), QStringLiteral("Cà phê sữa đá"));
        QCOMPARE(cart.value("vatRate").toInt(), 10);
        // A value that is not a map gives one warning and empty texts rather than a failure. The
        // pattern leaves room for other text around the phrase.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("bill line is not a record map"));
        QCOMPARE(detail.lineTexts(QStringLiteral("nonsense")).value("priceText").toString(), QString());
    }

    // What the view's argument names: the route's record or the list's map; nothing for a bill
    // id of 0 or anything else, so the detail keeps its empty bill.
    void theViewsArgument_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<qint64>("billId");
        QTest::addColumn<bool>("isOffline");
        const QVariantMap offline{{"billId", 12}, {"isOffline", true}};
        QTest::newRow("the route's record")
            << QVariant::fromValue(ArgumentToOrderDetail{7, false}) << qint64(7) << false;
        // An id of 0 stands for no bill, so even a well-formed record reads as nothing.
        QTest::newRow("the record, nothing chosen")
            << QVariant::fromValue(ArgumentToOrderDetail{0, false}) << qint64(0) << false;
        QTest::newRow("the list's map, offline") << QVariant(offline) << qint64(12) << true;
        // A map without isOffline still names its bill; the flag is then taken as false.
        QTest::newRow("a map without a flag") << QVariant(QVariantMap{{"billId", 5}}) << qint64(5) << false;
        QTest::newRow("a map, nothing chosen")
            << QVariant(QVariantMap{{"billId", 0}, {"isOffline", false}}) << qint64(0) << false;
        QTest::newRow("a map without an id") << QVariant(QVariantMap{{"isOffline", true}}) << qint64(0) << false;
        // Text that is no number converts to 0 and so ends up as no bill, like a missing id.
        QTest::newRow("an id that is not a number")
            << QVariant(QVariantMap{{"billId", "abc"}, {"isOffline", false}}) << qint64(0) << false;
        QTest::newRow("nothing") << QVariant() << qint64(0) << false;
        // A bare number is not taken for a bill id, although 42 would be a usable one: the
        // argument has to be the record or a map.
        QTest::newRow("a number") << QVariant(42) << qint64(0) << false;
    }
    void theViewsArgument()
    {
        QFETCH(QVariant, argument);
        QFETCH(qint64, billId);
        QFETCH(bool, isOffline);
        const auto read = OrderDetailHolder::readArgument(argument);
        // A billId of 0 in the data means that nothing is expected back. The flag of such a row is
        // therefore not compared, as in the map without an id, whose isOffline is true.
        QCOMPARE(read.has_value(), billId != 0);
        if (read) {
            QCOMPARE(read->billId, billId);
            QCOMPARE(read->isOffline, isOffline);
        }
    }
};

// Starts a core application without a GUI: these tests compare values and draw nothing, so they
// need no display.
QTEST_GUILESS_MAIN(TestOrderDetailActions)
#include "tst_orderdetailactions.moc"
