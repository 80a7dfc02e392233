// The cash-book records: what the list answer, its entries, the by-id answer and the business
// types read from the back-end's JSON (defaults, nulls kept null), and the exact texts of every
// body and query, keys in order, nulls written.
#include "businesstype/model/businesstypemodelresponse.h"
#include "businesstype/model/createbusinesstyperequest.h"
#include "businesstype/model/editbusinesstyperequest.h"
#include "businesstype/model/getlistbusinesstypemodel.h"
#include "businesstype/model/receiptpaymentargument.h"
#include "model/createreceiptpaymentmodel.h"
#include "model/receiptfiltermode.h"
#include "model/receiptpaymentbyidrequest.h"
#include "model/receiptpaymentmodel.h"
#include "model/receiptpaymentrequest.h"

#include "platform/record/recordio.h"
#include "testjson.h"

#include <QJsonDocument>
#include <QTest>

using namespace qorv;
using namespace qorv::receiptpayment;

namespace {
// Reads one record through the same reader as the application. Text that is not a JSON object
// becomes an empty object here, so a slip in a test's literal shows up as default values, not as a
// parse error.
template<class T> std::optional<T> read(const QByteArray &json)
{
    QString error;
    std::optional<T> out = rec::fromJson<T>(QJsonDocument::fromJson(json).object(), &error);
    // The reader's message is printed and nullopt returned, so the QVERIFY that follows in the
    // tests fails with a reason in the log.
    if (!out)
        qWarning("%s", qPrintable(error));
    return out;
}

// Keeps the order of the fields, so the tests fix the order as well as the names.
QStringList formNames(const HttpMultipart &form)
{
    QStringList out;
    for (const HttpMultipartField &f : form.fields())
        out << f.name;
    return out;
}

QStringList formValues(const HttpMultipart &form)
{
    QStringList out;
    for (const HttpMultipartField &f : form.fields()) {
        out << f.value;
        // A file adds an extra element after its value, so a field that turned into a file would
        // make the list longer and fail the comparison.
        if (f.isFile())
            out << QStringLiteral("<file>");
    }
    return out;
}
} // namespace

// The tests read a record from literal JSON, look at its fields, and compare what is written back
// byte by byte. Such a comparison also fixes the key order, the nulls and the form of numbers, for
// example 120000.0 for an amount, so adding, moving or renaming a key in a record means changing
// the texts here. J() lets the literals use single quotes.
class TestReceiptPaymentRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A key that is absent and a key that is null have to give the same result, so both rows share
    // one set of checks.
    void aListAnswerWithoutTotalsOrEntries_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("absent") << J("{'comId':101,'fromDate':'2025-02-01 00:00'}");
        QTest::newRow("null") << J("{'comId':101,'receiptAmount':null,'paymentAmount':null,'receiptPaymentList':null}");
    }
    void aListAnswerWithoutTotalsOrEntries()
    {
        QFETCH(QByteArray, json);
        const auto model = read<ReceiptPaymentModel>(json);
        QVERIFY(model);
        // The company is present in both rows, which shows that the defaults below come from the
        // missing keys and not from a failed read.
        QCOMPARE(model->comId, 101);
        QCOMPARE(model->receiptAmount, 0.0);
        QCOMPARE(model->paymentAmount, 0.0);
        QCOMPARE(model->balance(), 0.0);
        QVERIFY(model->receiptPaymentList.isEmpty());
        // The missing end date becomes an empty text, not an error.
        QCOMPARE(model->toDate, QString());
    }

    void theBalanceIsReceiptsLessPayments()
    {
        // 1500000 - 2000000.5 = -500000.5: the balance may be negative and keeps its fraction.
        const auto model = read<ReceiptPaymentModel>(J("{'receiptAmount':1500000,'paymentAmount':2000000.5}"));
        QVERIFY(model);
        QCOMPARE(model->balance(), -500000.5);
    }

    // The numbers and texts of an entry fall back to 0 or empty, while its links and the business
    // type's name have to stay unset.
    void anEntryKeepsItsMissingLinksNull_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("absent") << J("{'id':5,'type':1,'amount':120000}");
        QTest::newRow("null") << J("{'id':5,'type':1,'amount':120000,'note':null,'businessTypeId':null,"
                                   "'billId':null,'rsInOutWardId':null,'businessTypeName':null}");
    }
    void anEntryKeepsItsMissingLinksNull()
    {
        QFETCH(QByteArray, json);
        const auto item = read<ReceiptPaymentItem>(json);
        QVERIFY(item);
        QCOMPARE(item->id, 5);
        // Type 1 is what makes an entry a payment.
        QVERIFY(item->isPayment());
        QCOMPARE(item->amount, 120000.0);
        // A null note is read as empty text here, unlike in the by-id record, where a missing note
        // stays nullopt.
        QCOMPARE(item->note, QString());
        QCOMPARE(item->businessTypeId, std::nullopt);
        QCOMPARE(item->billId, std::nullopt);
        QCOMPARE(item->rsInOutWardId, std::nullopt);
        QCOMPARE(item->businessTypeName, std::nullopt);
        // Written back, the links stay null (not 0, not empty).
        QCOMPARE(rec::toJsonText(*item),
            J("{'id':5,'type':1,'typeDesc':'','date':'','no':'','amount':120000.0,'customerName':'',"
              "'customerId':0,'note':'','businessTypeId':null,'billId':null,'rsInOutWardId':null,"
              "'businessTypeName':null}"));
    }

    void aListAnswerRoundTripsInItsKeyOrder()
    {
        // The amounts are written with ".0" because that is how the writer prints them; without it
        // the round trip would differ in bytes although the values are equal.
        const QByteArray json
            = J("{'comId':101,'fromDate':'2025-02-01 00:00','toDate':'2025-02-28 00:00','receiptAmount':350000.0,"
                "'paymentAmount':90000.0,'receiptPaymentList':[{'id':9,'type':0,'typeDesc':'Thu','date':"
                "'2025-02-03 10:15:00','no':'PT0009','amount':350000.0,'customerName':'Khách lẻ','customerId':0,"
                "'note':'Bán hàng','businessTypeId':null,'billId':77,'rsInOutWardId':null,'businessTypeName':"
                "'Thu bán hàng'},{'id':10,'type':1,'typeDesc':'Chi','date':'2025-02-04 08:00:00','no':'PC0010',"
                "'amount':90000.0,'customerName':'','customerId':0,'note':'Tiền điện tháng 1','businessTypeId':3,"
                "'billId':null,'rsInOutWardId':null,'businessTypeName':'Tiền điện'}]}");
        const auto model = read<ReceiptPaymentModel>(json);
        QVERIFY(model);
        QCOMPARE(model->receiptPaymentList.size(), 2);
        // Each entry has one link set and the others null, so a link read from the wrong key would
        // show.
        QCOMPARE(model->receiptPaymentList.at(0).billId, 77);
        QCOMPARE(model->receiptPaymentList.at(1).businessTypeId, 3);
        // The text has to come back unchanged, which covers the nested entries as well as the
        // outer keys.
        QCOMPARE(rec::toJsonText(*model), json);
    }

    void theByIdAnswerKeepsEveryAbsentKeyNull()
    {
        // In this record a missing amount is nullopt and not 0, so the form can tell "not given"
        // from a real zero.
        const auto entry = read<CreateReceiptPaymentModel>(J("{'id':12,'type':1}"));
        QVERIFY(entry);
        QCOMPARE(entry->id, 12);
        QCOMPARE(entry->type, 1);
        QCOMPARE(entry->amount, std::nullopt);
        QCOMPARE(entry->note, std::nullopt);
        QCOMPARE(entry->comId, std::nullopt);
        QCOMPARE(entry->businessType, std::nullopt);
        QCOMPARE(entry->date, std::nullopt);
        // With neither a bill nor a warehouse document the entry counts as free.
        QVERIFY(!entry->isLinked());
    }

    // Either link is enough by itself, and the rows try them one at a time.
    void linkedEntries_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("linked");
        QTest::newRow("a bill") << J("{'id':1,'billId':40}") << true;
        QTest::newRow("a warehouse document") << J("{'id':1,'rsInOutWardId':8}") << true;
        // The test is whether an id is present, not whether it is above zero; a check on the value
        // would take this entry for a free one.
        QTest::newRow("a bill of id 0 is still a link") << J("{'id':1,'billId':0}") << true;
        QTest::newRow("no link") << J("{'id':1,'billId':null,'rsInOutWardId':null}") << false;
    }
    void linkedEntries()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, linked);
        const auto entry = read<CreateReceiptPaymentModel>(json);
        QVERIFY(entry);
        QCOMPARE(entry->isLinked(), linked);
    }

    void theCreateBodyHasNoIdAndTheUpdateBodyNoBill()
    {
        // A new receipt of 150,000 with no business type and an empty note.
        CreateReceiptPaymentModel entry;
        // Just five fields are set, so the nulls in the expected body belong to the ones left
        // alone.
        entry.comId = 101;
        entry.type = 0;
        entry.date = QStringLiteral("2025-03-04 09:15:00");
        entry.amount = 150000;
        // This sets the optional to an empty text, so the body carries '' for the note. Leaving
        // the field alone would write null.
        entry.note = QString();
        // No id key at all, not even a null one, while an unset bill is still written as null.
        QCOMPARE(entry.toJsonCreate(),
            J("{'comId':101,'billId':null,'type':0,'businessType':null,'businessTypeName':null,'typeDesc':null,"
              "'date':'2025-03-04 09:15:00','customerName':null,'customerId':null,'amount':150000.0,'note':'',"
              "'rsInOutWardId':null,'no':null}"));
        // The same entry now plays an existing one: the update body gains the id in first place
        // and the number at the end.
        entry.id = 33;
        entry.billId = 9; // never sent by an update
        entry.no = QStringLiteral("PT0033");
        QCOMPARE(entry.toJsonUpdate(),
            J("{'id':33,'comId':101,'type':0,'businessType':null,'businessTypeName':null,'typeDesc':null,"
              "'date':'2025-03-04 09:15:00','customerName':null,'customerId':null,'amount':150000.0,'note':'',"
              "'rsInOutWardId':null,'no':'PT0033'}"));
    }

    void theFormRecordRoundTripsWithEveryKey()
    {
        // All keys are present and in the writer's order, including the empty customer name and
        // the customer id 0, which have to come back as they are and not as null.
        const QByteArray json
            = J("{'id':4,'comId':101,'billId':null,'type':1,'businessType':3,'businessTypeName':'Tiền điện',"
                "'typeDesc':'Chi','date':'2025-03-04 09:15:27','customerName':'','customerId':0,'amount':90000.0,"
                "'note':'Điện tháng 2','rsInOutWardId':null,'no':'PC0004'}");
        const auto entry = read<CreateReceiptPaymentModel>(json);
        QVERIFY(entry);
        QCOMPARE(rec::toJsonText(*entry), json);
    }

    void theListQuery_data()
    {
        QTest::addColumn<std::optional<int>>("type");
        QTest::addColumn<std::optional<QString>>("keyword");
        QTest::addColumn<QByteArray>("expected");
        // Unset filters are still sent, as null; the keys are not left out.
        QTest::newRow("the all tab before any search")
            << std::optional<int>() << std::optional<QString>()
            << J("{'comId':101,'fromDate':'2025-02-01 00:00','toDate':'2025-02-28 00:00','type':null,'keyword':null,"
                 "'page':0,'size':40}");
        // The spaces around the word stay, so any trimming has to happen before the request is
        // filled.
        QTest::newRow("payments, searched as typed")
            << std::optional<int>(1) << std::optional<QString>(QStringLiteral(" điện "))
            << J("{'comId':101,'fromDate':'2025-02-01 00:00','toDate':'2025-02-28 00:00','type':1,"
                 "'keyword':' điện ','page':0,'size':40}");
    }
    void theListQuery()
    {
        QFETCH(std::optional<int>, type);
        QFETCH(std::optional<QString>, keyword);
        QFETCH(QByteArray, expected);
        ReceiptPaymentRequest request;
        // The defaults are checked before the test overwrites the size with 40 below.
        QCOMPARE(request.page, 0);
        QCOMPARE(request.size, 10);
        request.comId = 101;
        request.fromDate = QStringLiteral("2025-02-01 00:00");
        request.toDate = QStringLiteral("2025-02-28 00:00");
        request.type = type;
        request.keyword = keyword;
        request.size = 40;
        request.id = 5; // neither id nor number belongs to the list query
        request.no = QStringLiteral("PT1");
        // The body holds the seven list keys alone, although the record also carries an id and a
        // number by now.
        QCOMPARE(request.toJsonGetAll(), expected);
    }

    // The keyword and the start date are filled in on purpose: they would turn up in the body if
    // it were written from the whole record.
    void theDeleteBodyHasExactlyFourKeys()
    {
        ReceiptPaymentRequest request;
        request.comId = 101;
        request.id = 12;
        request.type = 1;
        request.keyword = QStringLiteral("x");
        request.fromDate = QStringLiteral("2025-02-01 00:00");
        // The number has not been set yet, and its key is there with null.
        QCOMPARE(request.toJsonDelete(), J("{'comId':101,'id':12,'type':1,'no':null}"));
        request.no = QStringLiteral("PC0012");
        QCOMPARE(request.toJsonDelete(), J("{'comId':101,'id':12,'type':1,'no':'PC0012'}"));
    }

    // The fields are given in the order company, type, id, which is also the order of the keys.
    void theByIdRequest()
    {
        const ReceiptPaymentByIdRequest open{101, 1, 12};
        QCOMPARE(open.toJson(), J("{'comId':101,'type':1,'id':12}"));
        // Without an id the request stands for a new entry; the key is still written, as null.
        const ReceiptPaymentByIdRequest fresh{std::nullopt, 0, std::nullopt};
        QCOMPARE(fresh.toJson(), J("{'comId':null,'type':0,'id':null}"));
    }

    // A route argument may be the record itself or a map made in QML. In the rows marked false,
    // type and id are mere fillers.
    void theByIdRequestAsARouteArgument_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("type");
        QTest::addColumn<std::optional<qint64>>("id");
        QTest::newRow("the record") << QVariant::fromValue(ReceiptPaymentByIdRequest{101, 1, 12}) << true << 1
                                    << std::optional<qint64>(12);
        QTest::newRow("a map from QML") << QVariant(
            QVariantMap{{QStringLiteral("type"), 1}, {QStringLiteral("id"), 12}})
                                        << true << 1 << std::optional<qint64>(12);
        // A type without an id asks for a new entry of that type.
        QTest::newRow("a map with the type alone")
            << QVariant(QVariantMap{{QStringLiteral("type"), 0}}) << true << 0 << std::optional<qint64>();
        // An empty map is still a map: the type falls back to 0, a receipt. The next row, an
        // invalid variant, is refused.
        QTest::newRow("an empty map: a new receipt") << QVariant(QVariantMap{}) << true << 0 << std::optional<qint64>();
        QTest::newRow("nothing") << QVariant() << false << 0 << std::optional<qint64>();
        // A bare number is not taken for an id.
        QTest::newRow("a number") << QVariant(12) << false << 0 << std::optional<qint64>();
    }
    void theByIdRequestAsARouteArgument()
    {
        QFETCH(QVariant, argument);
        QFETCH(bool, valid);
        QFETCH(int, type);
        QFETCH(std::optional<qint64>, id);
        const auto request = ReceiptPaymentByIdRequest::fromVariant(argument);
        QCOMPARE(request.has_value(), valid);
        // A refused argument has nothing more to compare, and reading through the empty optional
        // would be undefined.
        if (!request)
            return;
        QCOMPARE(request->type, type);
        QCOMPARE(request->id, id);
    }

    void theFilterTab()
    {
        // The all tab has no type, and it is written as null, so it can't be confused with
        // receipts, which are 0.
        const ReceiptFilterMode all{std::nullopt, QStringLiteral("Tất cả"), 0};
        QCOMPARE(rec::toJsonText(all), J("{'type':null,'name':'Tất cả','position':0}"));
    }

    void aBusinessTypeWithoutKeys()
    {
        // An object without a single key is still read: nothing in this record is required.
        const auto type = read<BusinessTypeModelResponse>(J("{}"));
        QVERIFY(type);
        QCOMPARE(type->id, std::nullopt);
        QCOMPARE(type->comId, std::nullopt);
        QCOMPARE(type->businessTypeCode, std::nullopt);
        QCOMPARE(type->businessTypeName, std::nullopt);
        // The missing name becomes an empty text here, so callers can show it without checking the
        // optional.
        QCOMPARE(type->displayName(), QString());
        QVERIFY(!type->isSelected);
        QCOMPARE(rec::toJsonText(*type),
            J("{'id':null,'comId':null,'businessTypeCode':null,'businessTypeName':null,'type':null,"
              "'isSelected':false}"));
    }

    // The kind may arrive as text or as a number and is written back in the form it came in: '1'
    // stays text, 1 stays a number.
    void aBusinessTypeKind_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("written");
        // The answer says that the type is selected, but the record is written with false: the
        // selection is not taken from the back-end.
        QTest::newRow("as text") << J("{'id':3,'comId':101,'businessTypeCode':'TD','businessTypeName':'Tiền điện',"
                                      "'type':'1','isSelected':true}")
                                 << J("{'id':3,'comId':101,'businessTypeCode':'TD','businessTypeName':'Tiền điện',"
                                      "'type':'1','isSelected':false}");
        // Nothing reads the kind, so a number there does not cost the whole list.
        QTest::newRow("as a number") << J("{'id':3,'businessTypeName':'Tiền điện','type':1}")
                                     << J("{'id':3,'comId':null,'businessTypeCode':null,"
                                          "'businessTypeName':'Tiền điện','type':1,'isSelected':false}");
    }
    void aBusinessTypeKind()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, written);
        const auto type = read<BusinessTypeModelResponse>(json);
        QVERIFY(type);
        QCOMPARE(type->displayName(), QStringLiteral("Tiền điện"));
        QCOMPARE(rec::toJsonText(*type), written);
    }

    void theBusinessTypeListQuery()
    {
        GetListBusinessTypeModel query;
        // A query that was never filled in still writes its three keys, as null.
        QCOMPARE(query.toJson(), J("{'comId':null,'type':null,'keyword':null}"));
        query.comId = 101;
        query.type = 1;
        QCOMPARE(query.toJson(), J("{'comId':101,'type':1,'keyword':null}"));
        query.keyword = QStringLiteral("điện");
        QCOMPARE(query.toJson(), J("{'comId':101,'type':1,'keyword':'điện'}"));
    }

    // These two requests go out as form fields, where numbers become text and nothing can be null.
    void theBusinessTypeWritesAreFormFields()
    {
        // The spaces around the name are kept, so the request itself does not trim.
        const HttpMultipart create = CreateBusinessTypeRequest{101, 1, QStringLiteral("  Thu lãi ")}.form();
        QCOMPARE(formNames(create), (QStringList{"comId", "type", "name"}));
        QCOMPARE(formValues(create), (QStringList{"101", "1", "  Thu lãi "}));
        // The edit form orders its fields differently from the create form: the id comes second
        // and the type last.
        const HttpMultipart edit = EditBusinessTypeRequest{101, 7, QStringLiteral("Lãi tiền gửi"), 0}.form();
        QCOMPARE(formNames(edit), (QStringList{"comId", "id", "name", "type"}));
        QCOMPARE(formValues(edit), (QStringList{"101", "7", "Lãi tiền gửi", "0"}));
        // A missing id becomes an empty field and is not left out, so there are still four values.
        const HttpMultipart noId = EditBusinessTypeRequest{101, std::nullopt, QStringLiteral("A"), 1}.form();
        QCOMPARE(formValues(noId), (QStringList{"101", "", "A", "1"}));
    }

    // Like the route argument above, the picker takes the record or a map from QML.
    void thePickerArgument_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<int>("kind");
        QTest::addColumn<std::optional<qint64>>("businessType");
        QTest::newRow("the record") << QVariant::fromValue(ReceiptPaymentArgument{1, 3}) << 1
                                    << std::optional<qint64>(3);
        // An empty map gives kind 0, receipts, and no business type chosen beforehand.
        QTest::newRow("no kind counts as receipts") << QVariant(QVariantMap{}) << 0 << std::optional<qint64>();
        QTest::newRow("a map") << QVariant(
            QVariantMap{{QStringLiteral("type"), 1}, {QStringLiteral("businessType"), 4}})
                               << 1 << std::optional<qint64>(4);
    }
    void thePickerArgument()
    {
        QFETCH(QVariant, argument);
        QFETCH(int, kind);
        QFETCH(std::optional<qint64>, businessType);
        const auto arg = ReceiptPaymentArgument::fromVariant(argument);
        QVERIFY(arg);
        // kind() gives a plain number even where no type was passed, while businessType stays
        // optional and tells "none chosen" apart from an id.
        QCOMPARE(arg->kind(), kind);
        QCOMPARE(arg->businessType, businessType);
    }

    void thePickerResultTravelsAsAVariant()
    {
        CreateReceiptPaymentModel result;
        // An id of 0 and an empty name are set values, not missing ones, and the trip through a
        // variant has to keep that difference.
        result.businessType = 0;
        result.businessTypeName = QString();
        const auto back = CreateReceiptPaymentModel::fromVariant(QVariant::fromValue(result));
        QVERIFY(back);
        QCOMPARE(*back, result);
        // A route can also hand back a plain true; that is not a picked type and has to give
        // nullopt.
        QVERIFY(!CreateReceiptPaymentModel::fromVariant(QVariant(true)));
        // A map from QML works as a result too, and the keys it lacks stay unset, as the id shows.
        const auto fromMap = CreateReceiptPaymentModel::fromVariant(QVariantMap{
            {QStringLiteral("businessType"), 3}, {QStringLiteral("businessTypeName"), QStringLiteral("Tiền điện")}});
        QVERIFY(fromMap);
        QCOMPARE(fromMap->businessType, 3);
        QCOMPARE(fromMap->id, std::nullopt);
    }
};

// A core application is enough, since the records need neither a window nor a display.
QTEST_GUILESS_MAIN(TestReceiptPaymentRecords)
#include "tst_receiptpaymentrecords.moc"
