// Filling the template rows with a bill's values for one print: each header and footer code, the
// product-line columns, the look-up address of the QR code (only for a web portal, its token
// escaped), the bill time with or without its hour, and the unit suffix of a line.

#include "convertsetting.h"

#include "platform/record/recordio.h"
#include "platform/store/box.h"
#include "session/appbox/sessionkeys.h"
#include "session/model/lastcompany.h"

#include <QTest>

#include "sessionfixture.h"
#include "testjson.h"

using namespace qorv;

namespace {
// Builds a stored template row for one code. A fresh detail is allocated on each call, so two rows
// made here share nothing, and a change seen in one cannot come from another.
LastPrintConfig row(const QString &code, const QString &name = {}, const QString &content = {})
{
    LastPrintConfig r;
    r.id = 7;
    r.comId = 101;
    r.name = name;
    r.type = 1;
    // The detail sits behind a shared_ptr, so a plain copy of a LastPrintConfig still points at
    // the same detail. That is why fillsEachCode also looks at the stored row after filling.
    r.lastPrintConfigDetail = std::make_shared<LastPrintConfigDetail>();
    r.lastPrintConfigDetail->code = code;
    r.lastPrintConfigDetail->content = content;
    r.lastPrintConfigDetail->isPrint = 1;
    return r;
}

// Adds to row() what a product-line column needs. The font size doubles as a marker:
// productColumns gives each row its own size and reads it back to tell which row landed in which
// column.
LastPrintConfig bodyRow(const QString &code, int fontSize, int isPrint = 1)
{
    LastPrintConfig r = row(code);
    r.lastPrintConfigDetail->fontSize = fontSize;
    r.lastPrintConfigDetail->isPrint = isPrint;
    r.lastPrintConfigDetail->isBody = 1;
    return r;
}

// A text that cannot be read gives a default order and a warning instead of stopping the test.
// When a case fails with empty or zero values, look for that warning first.
OrderModelMB order(const QByteArray &json)
{
    QString error;
    const auto o = rec::fromJsonText<OrderModelMB>(J(json.constData()), &error);
    if (!o)
        qWarning("unreadable order: %s", qPrintable(error));
    return o.value_or(OrderModelMB{});
}

// Written without a closing slash, since the expected addresses continue directly with
// "/Invoice/ViewFromFkey".
const QString kPortal = QStringLiteral("https://tracuu.example.vn");
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test of its own: it
// fills the table for the slot named before the suffix, which then runs once for each row.
class TestConvertSetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row holds a code, the stored name and content, an order, and the name and content
    // expected after filling. The name normally comes through unchanged; InvTime and Area are the
    // codes that write into it.
    void fillsEachCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<bool>("printHour");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<QString>("expectedContent");

        // The figures differ from one another, so a code that reads the wrong field shows up. They
        // also agree: 95,000 before tax plus 7,600 VAT is 102,600.
        const QByteArray totals = "{'totalPreTax':95000,'discountAmount':5000,'totalAmount':102600,'vatAmount':7600,"
                                  "'discountVatAmount':1900,'taxAuthorityCode':'M1-24-ABC','customerName':'Khách lẻ'}";
        // Cash and card differ, so their sum, 150,000, cannot be mistaken for either part.
        const QByteArray paid = "{'payment':{'paymentMethod':'Tiền mặt','amount':100000,'cardAmount':50000,"
                                "'refund':49300}}";
        // Same cash and card as in the paid order, but marked as a reprint: the expected paid
        // amount is then 100,000, the card's 50,000 left out.
        const QByteArray reprint = "{'isReprint':true,'payment':{'amount':100000,'cardAmount':50000}}";
        // Day 5 and month 3 differ, so swapping them in the printed date would be caught.
        const QByteArray dated = "{'code':'000000001','billDate':'2024-03-05 14:07:00'}";
        const QString sep = QStringLiteral("Nhãn");

        // The stored content "x" must be replaced, not added to.
        QTest::newRow("tax authority code")
            << "TaxAuthorityCode" << sep << "x" << totals << false << sep << "M1-24-ABC";
        QTest::newRow("customer") << "CustomerName" << sep << "" << totals << false << sep << "Khách lẻ";
        QTest::newRow("total") << "Total" << sep << "" << totals << false << sep << "95,000";
        QTest::newRow("discount") << "DiscountInv" << sep << "" << totals << false << sep << "- 5,000";
        // An order without a discount still prints the minus sign, as "- 0", not an empty text.
        QTest::newRow("discount of 0") << "DiscountInv" << sep << "" << QByteArray("{}") << false << sep << "- 0";
        QTest::newRow("total amount") << "TotalAmount" << sep << "" << totals << false << sep << "102,600";
        QTest::newRow("paid cash and card") << "CusAmount" << sep << "" << paid << false << sep << "150,000";
        QTest::newRow("paid, reprinted") << "CusAmount" << sep << "" << reprint << false << sep << "100,000";
        QTest::newRow("paid, no payment") << "CusAmount" << sep << "" << QByteArray("{}") << false << sep << "0";
        QTest::newRow("reprint, no payment")
            << "CusAmount" << sep << "" << QByteArray("{'isReprint':true}") << false << sep << "0";
        QTest::newRow("change") << "Refund" << sep << "" << paid << false << sep << "49,300";
        QTest::newRow("change, no payment") << "Refund" << sep << "" << QByteArray("{}") << false << sep << "0";
        // The content repeats the row's own name, then ": " and the method in capitals, accented
        // letters included. The name's trailing space is kept, hence the space before the colon.
        QTest::newRow("payment method") << "PaymentMethod"
                                        << "Thanh toán "
                                        << "" << paid << false << "Thanh toán "
                                        << "Thanh toán : TIỀN MẶT";
        // Without a payment the label and colon stay and nothing follows them.
        QTest::newRow("payment method, no payment") << "PaymentMethod"
                                                    << "Thanh toán"
                                                    << "" << QByteArray("{}") << false << "Thanh toán"
                                                    << "Thanh toán: ";
        // The bill's code takes the place of the row's name, while the time goes into the content.
        QTest::newRow("bill time") << "InvTime" << sep << "" << dated << false << "000000001"
                                   << "05/03/2024";
        QTest::newRow("bill time with hour") << "InvTime" << sep << "" << dated << true << "000000001"
                                             << "14:07 05/03/2024";
        // An empty date is not the same as an absent one: it prints as empty and does not fall
        // back to the current time.
        QTest::newRow("bill time empty") << "InvTime" << sep << "" << QByteArray("{'code':'HD1','billDate':''}")
                                         << false << "HD1"
                                         << "";
        // A date that is not in the stored form is printed exactly as it came, whatever the hour
        // setting.
        QTest::newRow("bill time in another form")
            << "InvTime" << sep << "" << QByteArray("{'code':'HD1','billDate':'05/03/2024 14:07'}") << true << "HD1"
            << "05/03/2024 14:07";
        // With no date at all the time comes from values.now, which the test fixes at 09:30 on 1
        // February 2025. The order has no code either, so the name becomes empty.
        QTest::newRow("bill time absent") << "InvTime" << sep << "" << QByteArray("{}") << true << ""
                                          << "09:30 01/02/2025";
        QTest::newRow("VAT") << "TotalVatAmount" << sep << "" << totals << false << sep << "7,600";
        // No field of the order holds 100,000; it is the 95,000 before tax with the 5,000 discount
        // added back.
        QTest::newRow("goods total") << "TotalProd" << sep << "" << totals << false << sep << "100,000";
        QTest::newRow("tax reduction") << "DiscountVat" << sep << "" << totals << false << sep << "1,900";
        QTest::newRow("tax reduction absent") << "DiscountVat" << sep << "" << QByteArray("{}") << false << sep << "0";
        QTest::newRow("fkey") << "Fkey" << sep << "" << totals << false << sep << "M1-24-ABC";
        // The note starts on a new line, and the line break is there even when the order has no
        // note, as the next case shows.
        QTest::newRow("note") << "Description" << sep << "" << QByteArray("{'description':'Ít đá'}") << false << sep
                              << "\nÍt đá";
        QTest::newRow("no note") << "Description" << sep << "" << QByteArray("{}") << false << sep << "\n";
        // The token's closing "=" must appear as %3D, because it is escaped before it goes into
        // the query.
        QTest::newRow("qr") << "QrSearch" << sep << "stored" << totals << false << sep
                            << "https://tracuu.example.vn/Invoice/ViewFromFkey?token=MUMyNFRBQV9fMHxNMS0yNC1BQkM%3D";
        // Without a tax authority code there is nothing to look up, so the stored content stays.
        QTest::newRow("qr without code") << "QrSearch" << sep << "stored" << QByteArray("{}") << false << sep
                                         << "stored";
        // Here the value goes into the name, area and table joined by " - ", and the content is
        // left alone.
        QTest::newRow("area and table") << "Area" << sep << "keep"
                                        << QByteArray("{'areaName':'Khu vực 1','areaUnitName':'Bàn 1'}") << false
                                        << "Khu vực 1 - Bàn 1"
                                        << "keep";
        // One half is not enough: without a table the name is emptied, not reduced to the area.
        QTest::newRow("area without table")
            << "Area" << sep << "keep" << QByteArray("{'areaName':'Khu vực 1'}") << false << ""
            << "keep";
        // Codes that take nothing from the order keep their stored text, even when it is empty.
        QTest::newRow("fixed text") << "StoreName" << sep << "Cà phê Sáng" << totals << false << sep << "Cà phê Sáng";
        QTest::newRow("fixed text empty") << "Footer" << sep << "" << totals << false << sep << "";
    }
    void fillsEachCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, content);
        QFETCH(QByteArray, order);
        QFETCH(bool, printHour);
        QFETCH(QString, expectedName);
        QFETCH(QString, expectedContent);

        PrintFillValues values;
        values.portalLink = kPortal;
        values.printHour = printHour;
        values.invoicePattern = QStringLiteral("1C24TAA");
        // A fixed clock makes the case without a bill date repeatable.
        values.now = QDateTime(QDate(2025, 2, 1), QTime(9, 30));
        const LastPrintConfig stored = row(code, name, content);
        // QFETCH has declared a local variable named order, which hides the helper function; the
        // leading :: reaches the function.
        const LastPrintConfig filled = convertSettingDB(stored, ::order(order), values);
        QCOMPARE(filled.name, expectedName);
        QVERIFY(filled.lastPrintConfigDetail);
        QCOMPARE(filled.lastPrintConfigDetail->content, expectedContent);
        QCOMPARE(filled.lastPrintConfigDetail->code, code);
        // The stored row is not written through the copy.
        QCOMPARE(stored.lastPrintConfigDetail->content, content);
        QCOMPARE(stored.name, name);
    }

    // The row must come back equal, with its null detail never dereferenced, even though the order
    // has a total that could fill it.
    void aRowWithoutDetailIsReturnedAsItIs()
    {
        LastPrintConfig r = row("Total", "Tổng");
        r.lastPrintConfigDetail.reset();
        const LastPrintConfig filled = convertSettingDB(r, order("{'totalPreTax':1000}"), PrintFillValues{});
        QVERIFY(filled == r);
    }

    // The first four rows give a full address; the others must give an empty string, which stands
    // for a refused portal.
    void lookUpAddress_data()
    {
        QTest::addColumn<QString>("portal");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("https") << kPortal << "M1-24-ABC"
                               << "1C24TAA"
                               << "https://tracuu.example.vn/Invoice/ViewFromFkey?token=MUMyNFRBQV9fMHxNMS0yNC1BQkM%3D";
        // Plain http is accepted as well as https, and an empty pattern still yields an address.
        QTest::newRow("http, no pattern") << "http://tracuu.example.vn"
                                          << "X"
                                          << ""
                                          << "http://tracuu.example.vn/Invoice/ViewFromFkey?token=X18wfFg%3D";
        // This code is picked so that the token contains a "/", which must be written as %2F.
        QTest::newRow("slash escaped") << kPortal << "M1-24-?>?"
                                       << "1C24TAA"
                                       << "https://tracuu.example.vn/Invoice/ViewFromFkey?token="
                                          "MUMyNFRBQV9fMHxNMS0yNC0%2FPj8%3D";
        // A raw "+" in a query is often read back as a space, which would change the token, so it
        // must become %2B. The accented letters go in as UTF-8, and both closing "=" are escaped.
        QTest::newRow("plus escaped, UTF-8") << kPortal << "Mã hóa đơn ~?"
                                             << "1C24TAA"
                                             << "https://tracuu.example.vn/Invoice/ViewFromFkey?token="
                                                "MUMyNFRBQV9fMHxNw6MgaMOzYSDEkcahbiB%2BPw%3D%3D";
        QTest::newRow("empty portal") << ""
                                      << "M1"
                                      << "1C"
                                      << "";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "M1"
                                << "1C"
                                << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "M1"
                              << "1C"
                              << "";
        // A bare host name is refused too; no scheme is filled in for it.
        QTest::newRow("no scheme") << "tracuu.example.vn"
                                   << "M1"
                                   << "1C"
                                   << "";
        // The look-up path is added at the end, so after "?a=1" it would become part of the
        // query's value instead of the path.
        QTest::newRow("with a query") << "https://tracuu.example.vn/?a=1"
                                      << "M1"
                                      << "1C"
                                      << "";
        // Browsers do not send what follows "#" to the server, so a path added there would never
        // reach the portal.
        QTest::newRow("with a fragment") << "https://tracuu.example.vn/#x"
                                         << "M1"
                                         << "1C"
                                         << "";
    }
    void lookUpAddress()
    {
        QFETCH(QString, portal);
        QFETCH(QString, code);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(getOrigInvUrl(portal, code, pattern), expected);
    }

    // Compare with "qr without code" above: there the stored content stays, but here the order has
    // a code and the portal is refused, so the content is cleared.
    void aRefusedPortalPrintsNoQr()
    {
        PrintFillValues values;
        values.portalLink = QStringLiteral("javascript:alert(1)");
        const LastPrintConfig filled
            = convertSettingDB(row("QrSearch", {}, "stored"), order("{'taxAuthorityCode':'M1'}"), values);
        QCOMPARE(filled.lastPrintConfigDetail->content, QString());
    }

    void printHourAndFillValuesComeFromTheBox()
    {
        test::SessionFixture fx;
        // Neither a null box nor one without the setting is an error; both mean that the hour is
        // not printed.
        QVERIFY(!checkPrintHour(nullptr));
        QVERIFY(!checkPrintHour(fx.box.get()));
        PrintFillValues none = PrintFillValues::fromBox(fx.box.get());
        QVERIFY(none.portalLink.isEmpty());
        QVERIFY(none.invoicePattern.isEmpty());
        QVERIFY(!none.printHour);

        // True under this key makes checkPrintHour answer true, so the value means "print the
        // hour", whatever the key's name suggests. Each put is verified, so a failed write is not
        // mistaken for a wrong read.
        QVERIFY(fx.box->put(QStringLiteral("key_only_print_date"), true));
        QVERIFY(fx.box->put(QStringLiteral("portal_link"), kPortal));
        auto company = std::make_shared<LastCompany>();
        company->invoicePattern = QStringLiteral("1C24TAA");
        // The pattern is not a setting of its own: it is read from the company stored in the
        // session, held as a shared_ptr inside a QVariant.
        QVERIFY(fx.box->put(SessionKeys::lastCompany, QVariant::fromValue(company)));
        QVERIFY(checkPrintHour(fx.box.get()));
        const PrintFillValues values = PrintFillValues::fromBox(fx.box.get());
        QVERIFY(values.printHour);
        QCOMPARE(values.portalLink, kPortal);
        QCOMPARE(values.invoicePattern, QStringLiteral("1C24TAA"));
    }

    // Nine rows go in for seven columns: ProductName comes twice, and Total, though marked as a
    // body row, has no column to go to.
    void productColumns()
    {
        const ConfigProd prod
            = convertProdDB({bodyRow("ProductName", 20), bodyRow("ProductUnit", 18), bodyRow("ProductUnitPrice", 19),
                bodyRow("ProductTotalPreTax", 21), bodyRow("ProductDiscount", 22), bodyRow("ProductVat", 23),
                bodyRow("ProductTotalAmount", 24), bodyRow("ProductName", 25), bodyRow("Total", 30)});
        // Checked first because the comparisons below dereference each column, and an empty one
        // must not be dereferenced.
        QVERIFY(prod.productName && prod.productUnit && prod.productUnitPrice && prod.productTotalPreTax
            && prod.productDiscount && prod.productVat && prod.productTotalAmount);
        QCOMPARE(prod.productName->fontSize, 25); // the later row of a code wins
        QCOMPARE(prod.productUnit->fontSize, 18);
        QCOMPARE(prod.productUnitPrice->fontSize, 19);
        QCOMPARE(prod.productTotalPreTax->fontSize, 21);
        QCOMPARE(prod.productDiscount->fontSize, 22);
        QCOMPARE(prod.productVat->fontSize, 23);
        QCOMPARE(prod.productTotalAmount->fontSize, 24);
        QCOMPARE(prod.productTotalAmount->code, QStringLiteral("ProductTotalAmount"));
    }

    // A column marked as not printed looks the same as one the template lacks: both are empty, so
    // the caller needs a single test. No rows at all give a default ConfigProd.
    void aColumnNotPrintedHoldsNothing()
    {
        const ConfigProd prod = convertProdDB({bodyRow("ProductName", 20), bodyRow("ProductVat", 23, 0)});
        QVERIFY(prod.productName);
        QVERIFY(!prod.productVat);
        QVERIFY(!prod.productUnit);
        QVERIFY(convertProdDB({}) == ConfigProd{});
    }

    // The suffix appears only if the column exists, is printed and the unit is more than blanks.
    // The optional keeps an absent unit apart from an empty one, and both give nothing.
    void unitSuffix_data()
    {
        QTest::addColumn<bool>("hasColumn");
        QTest::addColumn<int>("isPrint");
        QTest::addColumn<std::optional<QString>>("unit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("printed unit") << true << 1 << std::optional<QString>("Ly") << " (Ly)";
        QTest::newRow("column not printed") << true << 0 << std::optional<QString>("Ly") << "";
        QTest::newRow("blank unit") << true << 1 << std::optional<QString>("  ") << "";
        QTest::newRow("empty unit") << true << 1 << std::optional<QString>("") << "";
        QTest::newRow("no unit") << true << 1 << std::optional<QString>() << "";
        QTest::newRow("no unit column") << false << 1 << std::optional<QString>("Ly") << "";
    }
    void unitSuffix()
    {
        QFETCH(bool, hasColumn);
        QFETCH(int, isPrint);
        QFETCH(std::optional<QString>, unit);
        QFETCH(QString, expected);
        ConfigProd prod;
        // Without the column productUnit stays empty, and the row's isPrint value plays no part.
        if (hasColumn) {
            prod.productUnit = LastPrintConfigDetail{};
            prod.productUnit->code = QStringLiteral("ProductUnit");
            prod.productUnit->isPrint = isPrint;
        }
        QCOMPARE(convertProductUnit(prod, unit), expected);
    }
};

// Q_OBJECT is used in a .cpp file here, so the generated .moc must be included after the class or
// the program will not link.
QTEST_MAIN(TestConvertSetting)
#include "tst_convertsetting.moc"
