// The bill wire records: the exact text of a whole bill (every key, in order), what a new bill
// writes, and how each record reads what the back-end may send: missing keys and nulls, garbled
// dates, whole numbers for money, lines without a price, and the keys read but never written.
#include "models/historyreturn.h"
#include "models/invoiceinfo.h"
#include "models/ordermodelbe.h"
#include "models/reservationrequest.h"

#include "platform/record/recordio.h"

#include <QTest>

#include "billrecordsfixture.h"
#include "testjson.h"

Q_DECLARE_METATYPE(qorv::ReservationRequest)

// The bill records copy field by field (no JSON text in between).
static_assert(qorv::rec::detail::copiesByField<qorv::OrderModelBE>);
static_assert(qorv::rec::detail::copiesByField<qorv::ProductBE>);
static_assert(qorv::rec::detail::copiesByField<qorv::PaymentBE>);

using namespace qorv;
using namespace qorv::billtest;

namespace {
OrderModelBE readBill(const QByteArray &text)
{
    QString error;
    const auto bill = rec::fromJsonText<OrderModelBE>(text, &error);
    if (!bill)
        qWarning() << "the bill does not read:" << error;
    return bill.value_or(OrderModelBE{});
}
} // namespace

class TestBillRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The whole bill, every key in the writer's order; the memory-only payment fields, the
    // returned vouchers, the reprint flag and the error message are not written.
    void fullBillText() { QCOMPARE(rec::toJsonText(billtest::fullBill()), billtest::fullBillText()); }

    // What the bill's text gives back reads as the same bill (the keyless fields aside).
    void fullBillReadsBack()
    {
        QString error;
        const auto read = rec::fromJsonText<OrderModelBE>(billtest::fullBillText(), &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(rec::toJsonText(*read), billtest::fullBillText());
        QVERIFY(!read->isReprint);
        QVERIFY(!read->errorMessage);
        QVERIFY(read->voucherIdReturns.isEmpty());
        QCOMPARE(read->payment->methodIndex, 0);
        QVERIFY(!read->payment->isDebt);
        QCOMPARE(read->products.first().processingArea->name, QStringLiteral("Quầy pha chế"));
    }

    // A bill made in memory: no id, empty texts and lists, zeros, nulls.
    void newBillText()
    {
        QCOMPARE(rec::toJsonText(OrderModelBE{}),
            J("{'id':null,'code':'','code2':'','comId':0,'status':0,'customerId':0,'customerName':'',"
              "'buyerName':null,'creatorId':0,'creatorName':'','createTime':null,'deliveryType':0,'quantity':0.0,"
              "'amount':0.0,'discountAmount':0.0,'totalPreTax':0.0,'vatRate':0,'vatAmount':0.0,'totalAmount':0.0,"
              "'areaUnitId':null,'areaName':'','areaUnitName':'','taxAuthorityCode':'','reservationId':null,"
              "'typeInv':0,'productDiscountAmount':0.0,'description':'','billDate':null,'statusInvoice':null,"
              "'haveDiscountVat':null,'discountVatRate':null,'discountVatAmount':null,'payment':null,"
              "'products':[],'vouchers':[],'customerCard':null,'productReturns':[]}"));
        // The 37 keys, and an empty object reads as the same bill.
        QCOMPARE(rec::toJsonObject(OrderModelBE{}).size(), 37);
        QCOMPARE(rec::toJsonText(readBill("{}")), rec::toJsonText(OrderModelBE{}));
    }

    void lineKeys()
    {
        QCOMPARE(rec::toJsonObject(coffeeLine()).size(), 38);
        QCOMPARE(rec::toJsonObject(PaymentBE{}).size(), 12);
    }

    // Missing keys and nulls take the table's defaults; a missing payment is written as null.
    void missingKeys_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no keys") << QByteArray("{}");
        QTest::newRow("nulls") << J("{'payment':null,'products':null,'vouchers':null,'productReturns':null,"
                                    "'customerCard':null,'voucherIdReturns':null}");
    }
    void missingKeys()
    {
        QFETCH(QByteArray, text);
        const OrderModelBE bill = readBill(text);
        QVERIFY(!bill.payment);
        QVERIFY(bill.products.isEmpty());
        QVERIFY(bill.vouchers.isEmpty());
        QVERIFY(bill.productReturns.isEmpty());
        QVERIFY(bill.voucherIdReturns.isEmpty());
        QVERIFY(!bill.customerCard);
        QVERIFY(rec::toJsonText(bill).contains(J("'payment':null,")));
    }

    // A bill's creation time, and its payment's times, are read leniently: a text that is not a
    // date gives none, and the rest of the bill reads.
    void lenientTimes_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("words") << QStringLiteral("hôm qua") << false;
        QTest::newRow("month 13") << QStringLiteral("2024-13-05T10:00:00") << false;
        QTest::newRow("back-end form") << QStringLiteral("2024-05-07 09:30:00") << true;
        QTest::newRow("iso") << QStringLiteral("2024-05-07T09:30:00") << true;
        QTest::newRow("iso with zone") << QStringLiteral("2024-05-07T09:30:00.000Z") << true;
    }
    void lenientTimes()
    {
        QFETCH(QString, time);
        QFETCH(bool, valid);
        QJsonObject o = rec::toJsonObject(billtest::fullBill());
        o.insert(QStringLiteral("createTime"), time);
        QJsonObject pay = o.value(QStringLiteral("payment")).toObject();
        pay.insert(QStringLiteral("createTime"), time);
        pay.insert(QStringLiteral("updateTime"), time);
        o.insert(QStringLiteral("payment"), pay);
        QString error;
        const auto bill = rec::fromJson<OrderModelBE>(o, &error);
        QVERIFY2(bill, qPrintable(error));
        QCOMPARE(bill->createTime.isValid(), valid);
        QCOMPARE(bill->payment->createTime.isValid(), valid);
        QCOMPARE(bill->payment->updateTime.isValid(), valid);
        QCOMPARE(bill->payment->amount, 54000.5);
        QCOMPARE(bill->products.size(), 1);
        if (valid)
            QCOMPARE(bill->createTime.date(), QDate(2024, 5, 7));
    }

    // The vouchers a return touched are read and never written back.
    void voucherIdReturnsReadNotWritten()
    {
        const OrderModelBE bill = readBill(J("{'id':5,'voucherIdReturns':[88,90]}"));
        QCOMPARE(bill.voucherIdReturns, (QList<qint64>{88, 90}));
        QVERIFY(!rec::toJsonText(bill).contains("voucherIdReturns"));
    }

    // A line without a unit price is no line: the bill that holds it does not read.
    void unitPriceRequired_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<double>("unitPrice");
        QTest::newRow("absent") << J("{'productProductUnitId':1}") << false << 0.0;
        QTest::newRow("null") << J("{'productProductUnitId':1,'unitPrice':null}") << false << 0.0;
        QTest::newRow("text") << J("{'productProductUnitId':1,'unitPrice':'29000'}") << false << 0.0;
        QTest::newRow("whole number") << J("{'productProductUnitId':1,'unitPrice':29000}") << true << 29000.0;
        QTest::newRow("fraction") << J("{'productProductUnitId':1,'unitPrice':0.5}") << true << 0.5;
        QTest::newRow("zero") << J("{'productProductUnitId':1,'unitPrice':0}") << true << 0.0;
    }
    void unitPriceRequired()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, reads);
        QFETCH(double, unitPrice);
        QString error;
        const auto bill = rec::fromJsonText<OrderModelBE>("{\"products\":[" + line + "]}", &error);
        QCOMPARE(bool(bill), reads);
        if (reads)
            QCOMPARE(bill->products.first().unitPrice, unitPrice);
        else
            QVERIFY2(error.contains(QStringLiteral("products.[0].unitPrice")), qPrintable(error));
    }

    // A line's gift list: absent reads as none, null is written as null, a list as a list.
    void voucherProducts_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("setNull");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("absent") << J("{'unitPrice':1}") << false << J("'voucherProducts':[]");
        QTest::newRow("null read") << J("{'unitPrice':1,'voucherProducts':null}") << false << J("'voucherProducts':[]");
        QTest::newRow("set null") << J("{'unitPrice':1}") << true << J("'voucherProducts':null");
        QTest::newRow("one gift") << J("{'unitPrice':1,'voucherProducts':[{'productProductUnitId':7}]}") << false
                                  << J("'voucherProducts':[{'id':null,'productProductUnitId':7,");
    }
    void voucherProducts()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, setNull);
        QFETCH(QByteArray, written);
        QString error;
        auto p = rec::fromJsonText<ProductBE>(line, &error);
        QVERIFY2(p, qPrintable(error));
        QVERIFY(p->voucherProducts);
        if (setNull)
            p->voucherProducts.reset();
        QVERIFY(rec::toJsonText(*p).contains(written));
    }

    // A returned line's amount reads whether it was written as a whole number or not.
    void returnedAmount_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("amount");
        QTest::newRow("whole") << J("{'amount':29000}") << 29000.0;
        QTest::newRow("whole as double") << J("{'amount':29000.0}") << 29000.0;
        QTest::newRow("fraction") << J("{'amount':14500.5}") << 14500.5;
        QTest::newRow("negative") << J("{'amount':-3}") << -3.0;
        QTest::newRow("absent") << J("{}") << 0.0;
    }
    void returnedAmount()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, amount);
        QString error;
        const auto r = rec::fromJsonText<ProductReturn>(text, &error);
        QVERIFY2(r, qPrintable(error));
        QCOMPARE(r->amount, amount);
    }

    void productReturnText()
    {
        ProductReturn r;
        r.productId = 12;
        r.productProductUnitId = 2001;
        r.productName = QStringLiteral("Trân châu đen");
        r.quantity = 1;
        r.parentProductId = 1201;
        QCOMPARE(rec::toJsonText(r),
            J("{'productId':12,'productProductUnitId':2001,'productCode':'','productName':'Trân châu đen',"
              "'quantity':1.0,'unitId':null,'unit':null,'unitPrice':0.0,'amount':0.0,'totalAmount':0.0,"
              "'voucherIds':[],'parentProductId':1201}"));
    }

    // The reservation update: every key written, null when not set.
    void reservationText_data()
    {
        QTest::addColumn<ReservationRequest>("request");
        QTest::addColumn<QByteArray>("text");
        ReservationRequest taken;
        taken.id = 12;
        taken.comId = 101;
        taken.status = 2;
        QTest::newRow("table taken") << taken
                                     << J("{'id':12,'comId':101,'customerName':null,'customerPhone':null,"
                                          "'orderDate':null,'orderTime':null,'status':2,'arrivalTime':null,"
                                          "'peopleCount':null,'note':null}");
        QTest::newRow("nothing set") << ReservationRequest{}
                                     << J("{'id':null,'comId':null,'customerName':null,'customerPhone':null,"
                                          "'orderDate':null,'orderTime':null,'status':null,'arrivalTime':null,"
                                          "'peopleCount':null,'note':null}");
        ReservationRequest all = taken;
        all.customerName = QStringLiteral("Chị Lan");
        all.customerPhone = QStringLiteral("0901234567");
        all.orderDate = QStringLiteral("2024-05-07");
        all.orderTime = QStringLiteral("19:00");
        all.arrivalTime = QStringLiteral("19:05");
        all.peopleCount = 4;
        all.note = QString();
        QTest::newRow("every field") << all
                                     << J("{'id':12,'comId':101,'customerName':'Chị Lan','customerPhone':'0901234567',"
                                          "'orderDate':'2024-05-07','orderTime':'19:00','status':2,"
                                          "'arrivalTime':'19:05','peopleCount':4,'note':''}");
    }
    void reservationText()
    {
        QFETCH(ReservationRequest, request);
        QFETCH(QByteArray, text);
        QCOMPARE(rec::toJsonText(request), text);
    }

    void invoiceInfo_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("all") << J("{'status':1,'ikey':'K-9001','taxCheckStatus':0}")
                             << J("{'status':1,'ikey':'K-9001','taxCheckStatus':0}");
        QTest::newRow("none") << J("{}") << J("{'status':null,'ikey':null,'taxCheckStatus':null}");
        QTest::newRow("extra keys") << J("{'ikey':'K','other':1}")
                                    << J("{'status':null,'ikey':'K','taxCheckStatus':null}");
    }
    void invoiceInfo()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, written);
        const auto info = rec::fromJsonText<InvoiceInfo>(text);
        QVERIFY(info);
        QCOMPARE(rec::toJsonText(*info), written);
    }

    void customerCard()
    {
        const auto none = rec::fromJsonText<CustomerCard>("{}");
        QVERIFY(none);
        QCOMPARE(*none, CustomerCard{});
        QVERIFY(!none->cardInformation);
        const auto card = rec::fromJsonText<CustomerCard>(
            J("{'pointBalance':120,'moneyBalance':50000,'cardInformation':{'cardId':4}}"));
        QVERIFY(card);
        QCOMPARE(card->pointBalance, 120);
        QCOMPARE(card->moneyBalance, 50000.0);
        QCOMPARE(card->cardInformation->cardId, 4);
    }

    // The field-by-field copy gives what the copy through the bill's text gives: the keyless
    // and read-only fields start again, a null gift list comes back as no gifts.
    void copies_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("full bill") << 0;
        QTest::newRow("new bill") << 1;
        QTest::newRow("null gift list") << 2;
        QTest::newRow("time without zone") << 3;
    }
    void copies()
    {
        QFETCH(int, variant);
        OrderModelBE bill = variant == 1 ? OrderModelBE{} : billtest::fullBill();
        if (variant == 2)
            bill.products.first().voucherProducts.reset();
        if (variant == 3)
            bill.createTime = QDateTime(QDate(2024, 5, 6), QTime(9, 30));
        const OrderModelBE byField = rec::copyOf(bill);
        const OrderModelBE byText = rec::copyByJsonText(bill);
        QCOMPARE(rec::toJsonText(byField), rec::toJsonText(byText));
        QCOMPARE(byField.isReprint, byText.isReprint);
        QCOMPARE(byField.errorMessage, byText.errorMessage);
        QCOMPARE(byField.voucherIdReturns, byText.voucherIdReturns);
        QVERIFY(!byField.isReprint);
        QVERIFY(byField.voucherIdReturns.isEmpty());
        if (variant == 2) { // written as null, read back as no gifts
            QVERIFY(byField.products.first().voucherProducts);
            QVERIFY(byField.products.first().voucherProducts->isEmpty());
        }
    }

    void historyReturnIsEmpty()
    {
        QCOMPARE(rec::toJsonText(HistoryReturn{}), QByteArray("{}"));
        QVERIFY(rec::fromJsonText<HistoryReturn>(J("{'anything':1}")));
    }
};

QTEST_GUILESS_MAIN(TestBillRecords)
#include "tst_billrecords.moc"
