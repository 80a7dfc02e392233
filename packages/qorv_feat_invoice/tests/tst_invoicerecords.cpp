// The invoice records: what an answer reads as (absent number, status and check stay none; the
// dropped keys), the keys each request writes and their order, the badges of the cards and the
// rows grouped into date sections.
#include "list/invoicesectionmodel.h"
#include "list/invoicestatusbadge.h"
#include "model/invoicecustomerparam.h"
#include "model/invoicecustomerresponse.h"
#include "model/invoiceeditrequest.h"
#include "model/invoicemailrequest.h"
#include "model/invoiceparams.h"
#include "model/invoicerequestpublish.h"
#include "model/invoiceresponse.h"

#include "platform/record/recordio.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "testjson.h"

using namespace qorv;
using namespace qorv::invoice;

namespace {
// Reads a record from JSON text. Text that does not parse becomes an empty object, so a mistake in
// a test's literal shows up as missing keys. The result is empty when the record refuses the
// object, and `error`, if given, receives the reason.
template<class T> std::optional<T> read(const QByteArray &text, QString *error = nullptr)
{
    return rec::fromJson<T>(QJsonDocument::fromJson(text).object(), error);
}

// An invoice with only an id and a date; the other fields keep their defaults, which is all that
// the section tests and the re-date row need to start from.
InvoiceResponse invoiceOn(qint64 id, const QString &date)
{
    InvoiceResponse i;
    i.id = id;
    i.arisingDate = date;
    return i;
}

// The keys of a flat JSON object text, in the order written.
QStringList keysOf(const QByteArray &text)
{
    // The order is taken from the text because a QJsonObject sorts its keys and so loses the order
    // of writing. A key is a run of letters in quotes followed by a colon: {"page":0,"size":10}
    // gives page, size. The keys of a nested object would be mixed in, hence only flat text.
    QStringList keys;
    static const QRegularExpression key(QStringLiteral("\"([A-Za-z]+)\":"));
    auto it = key.globalMatch(QString::fromUtf8(text));
    while (it.hasNext())
        keys << it.next().captured(1);
    return keys;
}

// The ids in the order of the rows on screen, grouped by section, whereas items() gives them in
// the order loaded.
QList<qint64> rowIds(const InvoiceSectionModel &m)
{
    QList<qint64> out;
    for (int row = 0; row < m.count(); ++row)
        out << m.atRow(row).id;
    return out;
}
} // namespace

// Works on the records, badges and section model alone, without a back-end or a window. The tests
// share no state, so they can run in any order. Those of the records compare JSON text with fields
// in both directions; the one of the model follows a list through two pages, a selection and a
// clear.
class TestInvoiceRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Feeds an answer with nearly all keys present, then checks one field or more of each kind:
    // time, text, optional number, money and the nested product lines.
    void aWholeInvoiceReads()
    {
        const auto i = read<InvoiceResponse>(J(
            "{'createTime':'2024-05-12T08:30:00.000','updater':3,'updateTime':'2024-05-12T09:00:00.000','id':17,"
            "'billCode':'HD12','companyId':101,'billId':12,'customerId':4,'customerName':'Nguyễn Văn An',"
            "'customerAddress':'Hạ Long','customerTaxCode':'5701234567','taxCode':'0101','idNumber':'','customerPhone':"
            "'0912345678','pattern':'1C24TAA','no':25,'arisingDate':'12/05/2024','publishDate':'12/05/2024',"
            "'paymentMethod':'Tiền mặt','exchangeRate':1,'currencyUnit':'VND','discountAmount':5000,"
            "'totalPreTax':100000.5,'vatRate':8,'vatAmount':8000,'totalAmount':103000.5,'type':1,'status':1,"
            "'taxCheckStatus':-1,'taxAuthorityCode':'M1-24','taxErrorMessage':'','ikey':'IK17','refIkey':'',"
            "'extra':'','userId':9,'updateUserId':9,'amount':105000,'refund':2000,'errorPublish':'Lỗi ký số',"
            "'typeInv':0,'discountVatAmount':100,'discountVatRate':20,'haveDiscountVat':true,"
            "'invoiceProducts':[{'id':1,'billId':12,'productId':7,'code':'CF01','position':1,'feature':1,"
            "'name':'Cà phê sữa','quantity':2,'unit':'Ly','unitPrice':25000,'discountAmount':0,"
            "'totalPreTax':50000,'vatRate':8,'vatAmount':4000,'totalAmount':54000,'extra':'size=L'},"
            "{'id':2,'feature':4,'name':'Ít đường'}]}"));
        QVERIFY(i);
        QCOMPARE(i->id, 17);
        // The text has no time zone, so it is expected to read as local time, which is also what
        // this QDateTime constructor uses.
        QCOMPARE(i->createTime, QDateTime(QDate(2024, 5, 12), QTime(8, 30)));
        QCOMPARE(i->customerName, QStringLiteral("Nguyễn Văn An"));
        QCOMPARE(i->no, std::optional<qint64>(25));
        QCOMPARE(i->status, std::optional<int>(1));
        QCOMPARE(i->taxCheckStatus, std::optional<int>(-1));
        QCOMPARE(i->totalPreTax, 100000.5);
        QCOMPARE(i->discountAmount, 5000.0);
        QCOMPARE(i->vatRate, 8);
        QCOMPARE(i->ikey, QStringLiteral("IK17"));
        QCOMPARE(i->errorPublish, QStringLiteral("Lỗi ký số"));
        QCOMPARE(i->invoiceProducts.size(), 2);
        QCOMPARE(i->invoiceProducts.at(0).name, QStringLiteral("Cà phê sữa"));
        QCOMPARE(i->invoiceProducts.at(0).quantity, 2.0);
        QCOMPARE(i->invoiceProducts.at(0).extra, std::optional<QString>(QStringLiteral("size=L")));
        // The feature number tells the two kinds of line apart: the coffee has feature 1 and is a
        // product, while "Ít đường" has feature 4 and is a note.
        QVERIFY(!i->invoiceProducts.at(0).isNote());
        QVERIFY(i->invoiceProducts.at(1).isNote());
        // A missing extra stays none and does not turn into an empty text, so the two remain
        // distinguishable.
        QCOMPARE(i->invoiceProducts.at(1).extra, std::nullopt);
        // This invoice has number 25 and check status -1; either one alone would already rule out
        // selecting it.
        QVERIFY(!i->isSelectable());
        // The dropped keys are not written back.
        const QJsonObject back = rec::toJsonObject(*i);
        // All four keys stand in the answer above with values other than zero or false, so finding
        // one here would mean that the record had kept it. The key is passed as the message, to
        // name the one that failed.
        for (const char *dropped : {"refund", "discountVatAmount", "discountVatRate", "haveDiscountVat"})
            QVERIFY2(!back.contains(QLatin1String(dropped)), dropped);
    }

    // A key that is null counts as one that is absent: the optional fields become none, while
    // texts, amounts and lists become empty or zero.
    void absentKeysTakeTheirDefaults()
    {
        const auto i = read<InvoiceResponse>(J("{'id':3,'no':null,'customerName':null}"));
        QVERIFY(i);
        QCOMPARE(i->no, std::nullopt);
        QCOMPARE(i->status, std::nullopt);
        QCOMPARE(i->taxCheckStatus, std::nullopt);
        QCOMPARE(i->customerName, QString());
        QCOMPARE(i->totalAmount, 0.0);
        QVERIFY(i->invoiceProducts.isEmpty());
        QVERIFY(!i->createTime.isValid());
        // With neither a number nor a check status the invoice can be selected for publishing.
        QVERIFY(i->isSelectable());
        // Numbered but unchecked, or checked but unnumbered: not selectable.
        QVERIFY(!read<InvoiceResponse>(J("{'id':3,'no':1}"))->isSelectable());
        // A check status of 0 is still a status. The rule has to ask whether a value is present,
        // not whether it differs from zero.
        QVERIFY(!read<InvoiceResponse>(J("{'id':3,'taxCheckStatus':0}"))->isSelectable());
        // An unreadable time does not hide the invoice.
        QVERIFY(read<InvoiceResponse>(J("{'id':3,'createTime':'hôm qua'}")));
    }

    // Each row holds the text that a request writes and the text expected. The records are turned
    // into text while the rows are being built, so changing `inv` for a later row leaves the
    // earlier ones as they were.
    void requestsWriteTheirKeysInOrder_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("expected");

        // The all tab writes its status as null and empty dates as empty texts; no key is left
        // out, so the list query has the same six keys whatever the filter.
        QTest::newRow("list query, all tab, no dates")
            << rec::toJsonText(InvoiceParams{})
            << QByteArray(R"({"taxCheckStatus":null,"page":0,"customerName":"","fromDate":"","toDate":"","size":10})");
        InvoiceParams checked;
        checked.taxCheckStatus = -2;
        checked.page = 3;
        checked.customerName = QStringLiteral("An");
        checked.fromDate = QStringLiteral("2024-05-01");
        checked.toDate = QStringLiteral("2024-05-31");
        QTest::newRow("list query, a tab and a period")
            << rec::toJsonText(checked)
            << QByteArray(R"({"taxCheckStatus":-2,"page":3,"customerName":"An","fromDate":"2024-05-01",)"
                          R"("toDate":"2024-05-31","size":10})");

        // Reused by the mail row below once its ikey is set. The re-date must copy the amounts
        // exactly as they stand, without working them out again; only the date moves, from
        // 11/05/2024 to 12/05/2024.
        InvoiceResponse inv = invoiceOn(9, QStringLiteral("11/05/2024"));
        inv.customerId = 4;
        inv.paymentMethod = QStringLiteral("Chuyển khoản");
        inv.discountAmount = 1000;
        inv.totalPreTax = 90000;
        inv.vatRate = 10;
        inv.vatAmount = 9000;
        inv.totalAmount = 98000;
        inv.amount = 91000;
        QTest::newRow("re-date: the invoice's own values, today's date")
            << rec::toJsonText(InvoiceEditRequest::redated(inv, QStringLiteral("12/05/2024")))
            << QByteArray(R"({"id":9,"customerId":4,"arisingDate":"12/05/2024","paymentMethod":"Chuyển khoản",)"
                          R"("discountAmount":1000.0,"totalPreTax":90000.0,"vatRate":10,"vatAmount":9000.0,)"
                          R"("totalAmount":98000.0,"amount":91000.0})");

        inv.ikey = QStringLiteral("IK9");
        // The second address has spaces around it: each address is trimmed and then joined with a
        // bare comma.
        QTest::newRow("mail to two addresses")
            << rec::toJsonText(
                   InvoiceMailRequest::of(inv, {QStringLiteral("an@example.vn"), QStringLiteral(" binh@example.vn ")}))
            << QByteArray(R"({"invoiceId":9,"ikey":"IK9","emails":"an@example.vn,binh@example.vn"})");
        QTest::newRow("one invoice to publish") << rec::toJsonText(InvoiceRequestPublish{9, QStringLiteral("IK9")})
                                                << QByteArray(R"({"invoiceId":9,"invoiceIKey":"IK9"})");
        // The defaults alone already make a complete query: the first page of 10, with no sort or
        // keyword, and type 1.
        QTest::newRow("customer picker query") << rec::toJsonText(CustomerParam{})
                                               << QByteArray(R"({"page":0,"size":10,"sort":"","keyword":"","type":1})");
    }
    void requestsWriteTheirKeysInOrder()
    {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, expected);
        // Whole numbers of a money field may be written either way; compare the parsed values
        // and the key order.
        const QJsonObject w = QJsonDocument::fromJson(written).object();
        const QJsonObject e = QJsonDocument::fromJson(expected).object();
        // Equality of JSON objects ignores the order of keys, so the next comparison is needed for
        // the order and this one for the values.
        QCOMPARE(w, e);
        QCOMPARE(keysOf(written), keysOf(expected));
    }

    void aCustomerOfThePickerNeedsItsIdentity()
    {
        const auto c = read<CustomerResponse>(J("{'id':5,'comId':101,'name':'Lê Văn Cường','phoneNumber':'0903'}"));
        QVERIFY(c);
        // Absent optional parts of a customer fall back to type 0, inactive and no creator.
        QCOMPARE(c->type, 0);
        QCOMPARE(c->active, false);
        QCOMPARE(c->creator, std::nullopt);
        QString error;
        // Unlike the invoice, which fills its gaps with defaults, a customer without comId is
        // refused as a whole, and the error names the missing key.
        QVERIFY(!read<CustomerResponse>(J("{'id':5,'name':'X'}"), &error));
        QVERIFY(error.contains(QLatin1String("comId")));
    }

    // The status travels as a QVariant so that an invalid one can stand for an invoice with no
    // status, next to the real value 0.
    void badges_data()
    {
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("textColor");
        QTest::newRow("0") << QVariant(0) << "invoice_invoiceStatusNewly"
                           << "#44ACA0"
                           << "#FFFFFF";
        QTest::newRow("1") << QVariant(1) << "invoice_invoiceStatusPublished"
                           << "#34A853"
                           << "#FFFFFF";
        // The only status whose text is not white.
        QTest::newRow("2") << QVariant(2) << "invoice_invoiceStatusTaxDeclared"
                           << "#394BA0"
                           << "#09B409";
        QTest::newRow("3") << QVariant(3) << "invoice_invoiceStatusReplaced"
                           << "#EF4444"
                           << "#FFFFFF";
        QTest::newRow("4") << QVariant(4) << "invoice_invoiceStatusHandle"
                           << "#FD754A"
                           << "#FFFFFF";
        QTest::newRow("5") << QVariant(5) << "invoice_invoiceStatusCanceled"
                           << "#E73526"
                           << "#FFFFFF";
        QTest::newRow("6") << QVariant(6) << "invoice_invoiceStatusApproved"
                           << "#690FBB"
                           << "#FFFFFF";
        QTest::newRow("-1") << QVariant(-1) << "invoice_invoiceStatusWait"
                            << "#088AEC"
                            << "#FFFFFF";
        QTest::newRow("none") << QVariant() << "invoice_invoiceStatusNotYetPublish"
                              << "#ECBB00"
                              << "#FFFFFF";
        // A status the table does not know gets the same badge as no status at all, so a new value
        // from the back-end still shows something.
        QTest::newRow("unknown") << QVariant(9) << "invoice_invoiceStatusNotYetPublish"
                                 << "#ECBB00"
                                 << "#FFFFFF";
    }
    void badges()
    {
        QFETCH(QVariant, status);
        QFETCH(QString, key);
        QFETCH(QString, color);
        QFETCH(QString, textColor);
        // isValid() and not the number decides here: 0 is a valid variant and must reach
        // forStatus() as 0, not as none.
        const auto b
            = InvoiceStatusBadge::forStatus(status.isValid() ? std::optional<int>(status.toInt()) : std::nullopt);
        QCOMPARE(b.key, key);
        QCOMPARE(b.color, color);
        QCOMPARE(b.textColor, textColor);
    }

    void taxCheckBadges()
    {
        // Here none and an unknown value give no badge, whereas forStatus() falls back to a
        // default one. The arrows below are allowed only because 0, -1, 1 and -2 are known values.
        QCOMPARE(InvoiceStatusBadge::forTaxCheck(std::nullopt), std::nullopt);
        QCOMPARE(InvoiceStatusBadge::forTaxCheck(7), std::nullopt);
        QCOMPARE(InvoiceStatusBadge::forTaxCheck(0)->textColor, QStringLiteral("#FFD54F"));
        QCOMPARE(InvoiceStatusBadge::forTaxCheck(-1)->key, QStringLiteral("invoice_invoiceStatusChecking"));
        QCOMPARE(InvoiceStatusBadge::forTaxCheck(1)->color, QStringLiteral("#E6F1F8"));
        QCOMPARE(InvoiceStatusBadge::forTaxCheck(-2)->textOpacity, 0.8);
        // "Chưa phát hành" has 14 characters: 50 + 70.
        QCOMPARE(InvoiceStatusBadge::widthFor(QStringLiteral("Chưa phát hành")), 120.0);
    }

    // Follows the row order by hand through two pages. A section stands where its date was first
    // seen, not where the date would sort, and a later invoice of that date goes to the end of its
    // section.
    void sectionsByDateInFirstSeenOrder()
    {
        InvoiceSectionModel m;
        // Checks the model's own rules, such as matching begin and end calls and valid indexes, on
        // each signal it sends during the test, and reports a breach as a test failure.
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Made before the first page arrives, so that the totals below cover both pages.
        QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
        // Invoice 1 opens the section of the 12th, 2 opens that of the 11th, and 3 joins the first
        // one ahead of 2: rows 1, 3, 2.
        m.appendPage({invoiceOn(1, "12/05/2024"), invoiceOn(2, "11/05/2024"), invoiceOn(3, "12/05/2024")});
        QCOMPARE(m.sections(), (QList<QPair<QString, int>>{{"12/05/2024", 2}, {"11/05/2024", 1}}));
        QCOMPARE(rowIds(m), (QList<qint64>{1, 3, 2}));
        QCOMPARE(m.countOf("12/05/2024"), 2);

        // The next page joins its sections where they are, row by row.
        m.appendPage({invoiceOn(4, "11/05/2024"), invoiceOn(5, "12/05/2024"), invoiceOn(6, "")});
        QCOMPARE(rowIds(m), (QList<qint64>{1, 3, 5, 2, 4, 6}));
        QCOMPARE(m.sections(), (QList<QPair<QString, int>>{{"12/05/2024", 3}, {"11/05/2024", 2}, {"", 1}}));
        // Two pages of three rows give six signals, one for each row. A page's rows can land in
        // different sections, so they do not form one block.
        QCOMPARE(inserted.size(), 6);
        // A reset would make an attached view rebuild all its rows just because another page was
        // loaded.
        QCOMPARE(reset.size(), 0);
        // The load order is kept for the list itself.
        QList<qint64> loaded;
        for (const InvoiceResponse &i : m.items())
            loaded << i.id;
        QCOMPARE(loaded, (QList<qint64>{1, 2, 3, 4, 5, 6}));

        QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
        m.setSelectedIds({3, 4});
        // Ids 3 and 4 stand at rows 1 and 4, and only those two rows are announced as changed.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(m.data(m.index(1), InvoiceSectionModel::SelectedRole).toBool(), true);
        m.setDetailId(2);
        // The detail is set by id but read by row: invoice 2 has moved to row 3 after the second
        // page.
        QCOMPARE(m.data(m.index(3), InvoiceSectionModel::IsDetailRole).toBool(), true);
        // invoiceOn() sets no amount, and a total of zero shows as "0", not as an empty text.
        QCOMPARE(m.data(m.index(0), InvoiceSectionModel::TotalTextRole).toString(), QStringLiteral("0"));
        m.clear();
        QCOMPARE(m.count(), 0);
    }
};

// These tests need an event loop but no window, so the application is made without the GUI.
QTEST_GUILESS_MAIN(TestInvoiceRecords)
#include "tst_invoicerecords.moc"
