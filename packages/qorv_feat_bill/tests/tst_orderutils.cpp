// The order utilities (message joiners, tax-authority code, bill-time reader, tax-reduction note,
// typed VAT rate), the over-stock check, the selling records' wire forms and the line list
// model's change signals.

#include "createorder/repository/productvoucherrequest.h"
#include "models/customerresponse.h"
#include "models/orderlinelistmodel.h"
#include "models/productrequestlist.h"
#include "utils/checkoverstock.h"
#include "utils/orderutils.h"

#include "assets.h"
#include "platform/record/recordio.h"
#include "platform/tr/tr.h"
#include "session/model/lastcompany.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "testjson.h"

using namespace qorv;

namespace {
using Line = CreateOrderState::Line;

// Each call makes a new object, so line(1) called twice gives two lines with the same unit id and
// name that are still different objects. The list model test relies on that when it swaps a2 for
// a.
Line line(qint64 unitId, double quantity = 1)
{
    auto l = std::make_shared<OrderProductMB>();
    l->productProductUnitId = unitId;
    l->productName = QStringLiteral("Món %1").arg(unitId);
    l->quantity = quantity;
    return l;
}
} // namespace

// QtTest runs a slot once for each row its partner ending in _data adds, and QFETCH finds a value
// by the column's name, so a column renamed in one place must be renamed in the other. The
// expected texts are the Vietnamese ones and depend on the loaded translations.
class TestOrderUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots. If it fails, QtTest runs none of them, so a translation
    // file that does not load shows as one failure here and not as a wrong text in many rows.
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }

    // The texts are joined in their given order by a comma with no blank after it, and an empty
    // list gives an empty string.
    void messageNotification_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList{} << QString();
        QTest::newRow("one") << QStringList{"Hết hàng"} << "Hết hàng";
        QTest::newRow("two in order") << QStringList{"Hết hàng", "Sai giá"} << "Hết hàng,Sai giá";
    }
    void messageNotification()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, expected);
        QList<Message> messages;
        for (const QString &t : texts)
            messages.append(Message{QStringLiteral("E"), t});
        // The qorv:: prefix is needed: inside the class the bare name finds this slot, which takes
        // no arguments and hides the function under test. The code "E" given to each message must
        // not turn up in the result.
        QCOMPARE(qorv::messageNotification(messages), expected);
    }

    // The expiry phrase is taken out of the texts that hold it, what is left is joined by commas,
    // and the phrase is put once at the end if at least one text held it. In the mixed row it
    // therefore lands after KM04's text, which keeps its own wording.
    void messageVoucherError_data()
    {
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two expired: the phrase once at the end")
            << QStringList{"Mã KM01 đã hết hạn", "Mã KM02 đã hết hạn"} << "Mã KM01,Mã KM02 đã hết hạn";
        QTest::newRow("one not expired: no phrase added")
            << QStringList{"Mã KM03 không áp dụng cho khách hàng này"} << "Mã KM03 không áp dụng cho khách hàng này";
        QTest::newRow("one of two expired") << QStringList{"Mã KM01 đã hết hạn", "Mã KM04 đã dùng hết lượt"}
                                            << "Mã KM01,Mã KM04 đã dùng hết lượt đã hết hạn";
        QTest::newRow("none") << QStringList{} << QString();
    }
    void messageVoucherError()
    {
        QFETCH(QStringList, errors);
        QFETCH(QString, expected);
        QList<VoucherErrorModel> list;
        for (const QString &e : errors)
            list.append(VoucherErrorModel{1, QStringLiteral("KM"), e});
        QCOMPARE(qorv::messageVoucherError(list, Tr::instance()), expected);
    }

    // The prefix, device and pattern are QVariants so that an invalid one can mean a field left
    // unset. An empty expected text does not mean an empty code: it tells the slot to work the
    // code out from the same inputs.
    void taxAuthorityCode_data()
    {
        QTest::addColumn<QVariant>("prefix");
        QTest::addColumn<QVariant>("device");
        QTest::addColumn<QVariant>("pattern");
        QTest::addColumn<QString>("expected");

        // 2026-03-04 05:06:07.890 local time; its milliseconds since the epoch give the tail.
        QTest::newRow("every piece") << QVariant("12345") << QVariant("001") << QVariant("1C26MTT|x") << "";
        // Device "000" counts as no device at all, so the whole code falls back to the default
        // instead of carrying the zeros.
        QTest::newRow("device 000") << QVariant("12345") << QVariant("000") << QVariant("1C26MTT")
                                    << "00-00-00000-00000000000";
        QTest::newRow("no prefix") << QVariant() << QVariant("001") << QVariant("1C26MTT") << "00-00-00000-00000000000";
        QTest::newRow("no device") << QVariant("12345") << QVariant() << QVariant("1C26MTT")
                                   << "00-00-00000-00000000000";
        QTest::newRow("empty pattern") << QVariant("12345") << QVariant("001") << QVariant("")
                                       << "00-00-00000-00000000000";
        // Unlike the empty pattern above, a pattern that is empty only after the cut at the bar
        // still gives a real code. The letter is just left out, so the code starts with "M-26-".
        QTest::newRow("a bar first gives no letter") << QVariant("12345") << QVariant("001") << QVariant("|1C26") << "";
    }
    void taxAuthorityCode()
    {
        QFETCH(QVariant, prefix);
        QFETCH(QVariant, device);
        QFETCH(QVariant, pattern);
        QFETCH(QString, expected);
        LastCompany company;
        // The field is assigned only for a valid QVariant. Converting an invalid one would store
        // an empty string, which is a different input from an unset prefix.
        if (prefix.isValid())
            company.taxAuthCodePrefix = prefix.toString();
        if (device.isValid())
            company.deviceCode = device.toString();
        company.invoicePattern = pattern.toString();
        // The moment is built in local time, so its milliseconds depend on the machine's time
        // zone. That is why the expected tail is computed from the same value below and not
        // written out in the table.
        const QDateTime at(QDate(2026, 3, 4), QTime(5, 6, 7, 890));
        const QString code = generateTaxAuthorityCode(&company, at);
        // Rows with a literal expectation end here, so the checks below, the one for a null
        // company included, run only for the rows whose code is computed.
        if (!expected.isEmpty()) {
            QCOMPARE(code, expected);
            return;
        }
        const QString millis = QString::number(at.toMSecsSinceEpoch());
        const QString letter = qorv::getPattern(pattern.toString()).left(1);
        // mid(1, 9) drops the first of the 13 digits and the last three. In UTC this moment is
        // 1772600767890, which leaves 772600767, and the first row's code is
        // M1-26-12345-001772600767.
        QCOMPARE(code, QStringLiteral("M") + letter + QStringLiteral("-26-12345-001") + millis.mid(1, 9));
        // Counted from 0, section 3 is the device code and the tail together: 3 + 9 = 12
        // characters. The count also holds when the letter is absent, because the dashes stay
        // where they are.
        QCOMPARE(code.section(QLatin1Char('-'), 3).size(), 12);
        // A null company is an accepted input and gives the default code.
        QCOMPARE(generateTaxAuthorityCode(nullptr, at), kDefaultTaxAuthorityCode);
    }

    // What stands before the bar is kept and trimmed on both sides; without a bar the whole text
    // is kept. A bar in first place leaves an empty string, which the tax code test uses for its
    // missing letter.
    void getPattern_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with a bar") << " 1C26MTT | 2 "
                                    << "1C26MTT";
        QTest::newRow("without") << "1C26MTT"
                                 << "1C26MTT";
        QTest::newRow("bar first") << "|x"
                                   << "";
    }
    void getPattern()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(qorv::getPattern(text), expected);
    }

    // The accepted form is year-month-day, a blank, then hours, minutes and seconds. A day-first
    // date such as 07/05/2024 must come back as no time and not as a guess at which part is the
    // month.
    void formatDateTime_data()
    {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("a bill time") << QVariant("2024-05-07 09:15:30")
                                     << QDateTime(QDate(2024, 5, 7), QTime(9, 15, 30));
        QTest::newRow("nothing") << QVariant() << QDateTime();
        QTest::newRow("not a time") << QVariant("07/05/2024") << QDateTime();
        QTest::newRow("empty") << QVariant("") << QDateTime();
    }
    void formatDateTime()
    {
        QFETCH(QVariant, text);
        QFETCH(QDateTime, expected);
        // An invalid QVariant becomes an empty optional and an empty text stays a text, so both
        // ways of having no time are tried. value_or() then turns an absent result into a null
        // QDateTime, the value those rows expect.
        const auto got = qorv::formatDateTime(text.isValid() ? std::optional<QString>(text.toString()) : std::nullopt);
        QCOMPARE(got.value_or(QDateTime()), expected);
    }

    // The sign is dropped and thousands are grouped with a comma, so -12500 reads "12,500". An
    // absent amount and a NaN both read "0", which keeps "nan" out of a note meant for the bill.
    void convertTaxReduction_data()
    {
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<QString>("shown");
        QTest::newRow("negative as computed") << QVariant(-12500.0) << "12,500";
        QTest::newRow("positive") << QVariant(3000.0) << "3,000";
        QTest::newRow("none") << QVariant() << "0";
        QTest::newRow("not a number") << QVariant(std::nan("")) << "0";
    }
    void convertTaxReduction()
    {
        QFETCH(QVariant, amount);
        QFETCH(QString, shown);
        const QString text = qorv::convertTaxReduction(
            amount.isValid() ? std::optional<double>(amount.toDouble()) : std::nullopt, Tr::instance());
        QCOMPARE(text,
            QStringLiteral("Đã giảm ") + shown
                + QStringLiteral(" đồng tương ứng 20% mức tỷ lệ % để tính thuế giá trị gia tăng theo Nghị quyết số "
                                 "101/2023/QH15"));
    }

    // The translated title comes back in brackets with a blank in front, ready to be put after
    // another text. Leaving out the last argument acts as true, and false gives an empty string,
    // without the blank or the brackets.
    void buildTitleDetail()
    {
        QCOMPARE(qorv::buildTitleDetail(QStringLiteral("order_vatIncluded"), Tr::instance()),
            QStringLiteral(" (Đã bao gồm thuế)"));
        QCOMPARE(qorv::buildTitleDetail(QStringLiteral("order_vatIncluded"), Tr::instance(), false), QString());
    }

    // Whole numbers from 0 to 100 are accepted, both ends included, after blanks around them are
    // removed. A fraction is refused, not rounded, so "5.5" never turns into 5 or 6.
    void parseVatRate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -1: refused
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("8") << "8" << 8;
        QTest::newRow("100") << "100" << 100;
        QTest::newRow("leading zero") << "05" << 5;
        QTest::newRow("blanks") << "  10 " << 10;
        QTest::newRow("101") << "101" << -1;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("a fraction") << "5.5" << -1;
        QTest::newRow("a comma") << "5," << -1;
        QTest::newRow("letters") << "mười" << -1;
        QTest::newRow("empty") << "" << -1;
        // These 21 digits do not fit a 64-bit integer, so the row makes sure that an overflowing
        // text is refused and does not wrap round to some small rate.
        QTest::newRow("huge") << "100000000000000000000" << -1;
    }
    void parseVatRate()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(qorv::parseVatRate(text).value_or(-1), expected);
    }

    // A line is held to its stock only when the setting is 0 and the product is tracked; a setting
    // of 1, or none at all, lets 6 go out of 5. The limit is inclusive: 5 out of 5 is accepted.
    void overStock_data()
    {
        QTest::addColumn<QVariant>("overStock");
        QTest::addColumn<bool>("tracking");
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<int>("decision"); // StockDecision

        const int ok = int(StockDecision::Accepted);
        const int refused = int(StockDecision::Refused);
        const int set = int(StockDecision::Undecided);
        QTest::newRow("5 in stock allows 5") << QVariant(0) << true << 5.0 << 5.0 << ok;
        QTest::newRow("5 in stock refuses 6") << QVariant(0) << true << 5.0 << 6.0 << refused;
        QTest::newRow("untracked allows anything") << QVariant(0) << false << 5.0 << 600.0 << ok;
        // One wanted from 0.5 is more than the stock, yet it is neither accepted nor refused, so a
        // caller must handle Undecided as a third answer. Two wanted from the same 0.5 is plainly
        // refused.
        QTest::newRow("0.5 in stock and 1 wanted: the caller's case") << QVariant(0) << true << 0.5 << 1.0 << set;
        QTest::newRow("0.5 in stock and 2 wanted: refused") << QVariant(0) << true << 0.5 << 2.0 << refused;
        QTest::newRow("selling beyond the stock") << QVariant(1) << true << 5.0 << 6.0 << ok;
        QTest::newRow("no setting allows it") << QVariant() << true << 5.0 << 6.0 << ok;
        // An ordering comparison with NaN is false, so "quantity greater than stock" does not hold
        // for it and the line is accepted.
        QTest::newRow("a quantity that is not a number never refuses")
            << QVariant(0) << true << 5.0 << std::nan("") << ok;
    }
    void overStock()
    {
        QFETCH(QVariant, overStock);
        QFETCH(bool, tracking);
        QFETCH(double, stock);
        QFETCH(double, quantity);
        QFETCH(int, decision);
        OrderProductMB l;
        l.inventoryTracking = tracking;
        l.inventoryCount = stock;
        const auto setting = overStock.isValid() ? std::optional<int>(overStock.toInt()) : std::nullopt;
        QCOMPARE(int(CheckOverStock::funcCheckOverStock(setting, l, quantity)), decision);
    }

    // The stock is written in its shortest form, so 3.0 reads "3" and 2.5 stays "2.5". Without a
    // unit the blank before it remains, which is why the last row ends in "(1 )".
    void overStockMessage_data()
    {
        QTest::addColumn<double>("stock");
        QTest::addColumn<QVariant>("unit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole stock without .0")
            << 3.0 << QVariant("Ly") << "Sản phẩm Trà đào xuất quá số lượng tồn (3 Ly)";
        QTest::newRow("fractional") << 2.5 << QVariant("Kg") << "Sản phẩm Trà đào xuất quá số lượng tồn (2.5 Kg)";
        QTest::newRow("no unit") << 1.0 << QVariant() << "Sản phẩm Trà đào xuất quá số lượng tồn (1 )";
    }
    void overStockMessage()
    {
        QFETCH(double, stock);
        QFETCH(QVariant, unit);
        QFETCH(QString, expected);
        OrderProductMB l;
        l.productName = QStringLiteral("Trà đào");
        l.inventoryCount = stock;
        if (unit.isValid())
            l.unit = unit.toString();
        QCOMPARE(CheckOverStock::message(l, Tr::instance()), expected);
    }

    // The JSON is compared as text, so the order of the keys is part of what is checked. An unset
    // groupId must be written as null and not left out.
    void productQueryWire()
    {
        ProductRequestList r;
        r.keyword = QStringLiteral("trà");
        QCOMPARE(
            rec::toJsonText(r), J("{'page':0,'size':20,'groupId':null,'sort':'','keyword':'trà','isDefault':false}"));
        r.groupId = 3;
        r.isDefault = true;
        QCOMPARE(rec::toJsonText(r), J("{'page':0,'size':20,'groupId':3,'sort':'','keyword':'trà','isDefault':true}"));
    }

    // Repeated ids are dropped and the first place of each is kept: 5, 3, 5, 9, 3 becomes 5, 3, 9.
    // The result is not sorted.
    void idsRequestWire()
    {
        const auto r = ProductVoucherRequest::of({5, 3, 5, 9, 3}, 101);
        QCOMPARE(rec::toJsonText(r), J("{'ids':[5,3,9],'comId':101}"));
    }

    void customerWire()
    {
        const auto c = rec::fromJsonText<CustomerResponse>(
            J("{'id':3,'comId':101,'name':'Chị Lan','code':'KH3','pointBalance':120,'moneyBalance':50000.5,"
              "'cardInformation':{'cardId':2,'cardName':'Vàng','redeemValue':1000}}"));
        // QVERIFY leaves the slot when the text could not be read, so the dereferences below are
        // reached only with a customer in hand.
        QVERIFY(c);
        QCOMPARE(c->name, QStringLiteral("Chị Lan"));
        QCOMPARE(c->pointBalance, qint64(120));
        QCOMPARE(c->moneyBalance, 50000.5);
        QCOMPARE(c->cardInformation->cardName, QStringLiteral("Vàng"));
        QCOMPARE(c->cardInformation->redeemValue, qint64(1000));
        // "id" and "comId" are required.
        QVERIFY(!rec::fromJsonText<CustomerResponse>(J("{'name':'x'}")));
        const CustomerResponse empty = CustomerResponse::empty();
        QCOMPARE(empty.id, 0);
        QCOMPARE(empty.type, 1);
        QVERIFY(!empty.cardInformation);
        // An untouched customer request asks for 10 rows a page, where the product request above
        // asks for 20, so the two defaults must not be merged.
        QCOMPARE(rec::toJsonText(CustomerRequest()), J("{'page':0,'size':10,'sort':'','keyword':'','type':1}"));
    }

    // sync() takes the whole new list and the model signals only the steps that lead there from
    // the old one. The spies count over the whole slot, so later checks build on the totals of
    // earlier ones, and the tester fails the slot if a signal does not fit the model's rows.
    void listModelFollowsItsLines()
    {
        OrderLineListModel model(OrderLineListModel::Kind::Cart);
        QAbstractItemModelTester tester(&model);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        const Line a = line(1), b = line(2), c = line(3), d = line(4);

        model.sync({a, b, c});
        QCOMPARE(model.count(), 3);
        // Three signals for three lines: the rows enter one at a time and not as one range.
        QCOMPARE(inserted.size(), 3);

        // Nothing changed: nothing signalled.
        model.sync({a, b, c});
        QCOMPARE(changed.size(), 0);

        // One line's quantity: that row only.
        b->quantity = 5;
        // b is changed in place, so this call passes the same objects as the last one. The model
        // can notice the new quantity only against what it kept from the sync before.
        model.sync({a, b, c});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.last().at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(model.data(model.index(1), OrderLineListModel::QuantityTextRole).toString(), QStringLiteral("5"));

        // A line entering before the last one.
        model.sync({a, b, d, c});
        QCOMPARE(inserted.size(), 4);
        // rowsInserted carries the parent, the first row and the last row, so argument 1 is the
        // place of d. Row 2 shows that c was pushed down and not removed and added again.
        QCOMPARE(inserted.last().at(1).toInt(), 2);

        // A removal and a move.
        model.sync({c, a, d});
        // From a, b, d, c to c, a, d means that b leaves and c goes to the front. The counts below
        // are lower bounds, so the model is free to choose how many moves it needs.
        QCOMPARE(model.lines(), (QList<Line>{c, a, d}));
        QVERIFY(removed.size() >= 1);
        QVERIFY(moved.size() >= 1);

        // One object standing in for another at its place (a grid entry becoming its cart line).
        const Line a2 = line(1, 3);
        const int changesBefore = int(changed.size());
        model.sync({c, a2, d});
        QCOMPARE(model.lines(), (QList<Line>{c, a2, d}));
        // a2 has the unit id of a but is another object with quantity 3. Exactly one dataChanged
        // is expected for the swap, and lines() must hold the new object, or later edits would go
        // to the old one.
        QCOMPARE(int(changed.size()), changesBefore + 1);

        model.sync({});
        QCOMPARE(model.count(), 0);
        // Even emptying the list goes through row signals. A reset would make an attached view
        // rebuild its rows and lose its scroll position.
        QCOMPARE(reset.size(), 0);
    }

    void listModelRowsShowTheRules()
    {
        OrderLineListModel grid(OrderLineListModel::Kind::Grid);
        OrderLineView view;
        view.scales.roundScaleQuantity = 2;
        view.typeInv = 2;
        view.voucherApply = true;
        view.customerId = 3;
        grid.setView(view);
        const Line l = line(1, 2.5);
        // The amounts fit together: 10000 x 2.5 = 25000, less 5000 gives 20000 before tax, and 8%
        // of that is 1600, making 21600. The VAT and total roles are checked against these
        // figures.
        l->salePrice = 10000;
        l->totalAmountMax = 25000;
        l->discountAmount = 5000;
        l->vatRate = 8;
        l->totalPreTax = 20000;
        l->totalAmount = 21600;
        Conditions forCustomer;
        forCustomer.customerId = 3;
        l->listCondition = QList<Conditions>{forCustomer};
        grid.sync({l});
        // This index is used through all the later syncs and view changes. That works because the
        // one line stays at row 0 throughout.
        const QModelIndex i = grid.index(0);
        // Not picked: the tile shows 0.
        QCOMPARE(grid.data(i, OrderLineListModel::QuantityTextRole).toString(), QStringLiteral("0"));
        l->isSelected = true;
        grid.sync({l});
        QCOMPARE(grid.data(i, OrderLineListModel::QuantityTextRole).toString(), QStringLiteral("2.5"));
        QCOMPARE(grid.data(i, OrderLineListModel::LineVatAmountRole).toDouble(), 1600.0);
        QCOMPARE(grid.data(i, OrderLineListModel::LineTotalRole).toDouble(), 21600.0);
        QCOMPARE(grid.data(i, OrderLineListModel::ShowTotalRowRole).toBool(), true);
        // The line's condition names customer 3, the same as the view's customer, and the view has
        // vouchers applied; together they bring the promotion icon.
        QCOMPARE(grid.data(i, OrderLineListModel::ShowPromotionIconRole).toBool(), true);
        view.customerId = 4;
        grid.setView(view);
        QCOMPARE(grid.data(i, OrderLineListModel::ShowGiftIconRole).toBool(), false);
        // A product with toppings shows the sum of its cart lines.
        l->haveTopping = true;
        l->totalQuantity = 4;
        // With toppings the tile shows totalQuantity, here 4, in place of the line's own quantity,
        // which is still 2.5.
        grid.sync({l});
        QCOMPARE(grid.data(i, OrderLineListModel::QuantityTextRole).toString(), QStringLiteral("4"));
        QCOMPARE(grid.data(i, OrderLineListModel::ShowToppingIconRole).toBool(), true);
        l->isKitchen = true;
        grid.sync({l});
        // The kitchen flag hides the topping icon although haveTopping is still set, so the flag
        // wins over it.
        QCOMPARE(grid.data(i, OrderLineListModel::ShowToppingIconRole).toBool(), false);
    }
};

// The models and texts need no window, so a plain QCoreApplication is enough. The moc file is
// included after the class because the Q_OBJECT class is declared in this .cpp and not in a
// header.
QTEST_GUILESS_MAIN(TestOrderUtils)
#include "tst_orderutils.moc"
