// The customer records on the wire: the customer's nineteen written keys and its read defaults,
// the card's two written forms, the list query, the update and create bodies, the card history,
// the point change, the default card kind and the company lookup's answer.
#include "model/cardinformation.h"
#include "model/companyinfo.h"
#include "model/createcusrequest.h"
#include "model/customerfiltermodel.h"
#include "model/customerparam.h"
#include "model/customerresponse.h"
#include "model/historycard.h"
#include "model/infordefaultcard.h"
#include "model/savepointrequest.h"

#include "platform/record/recordio.h"

#include <QJsonDocument>
#include <QTest>

// Registers the parameter type with Qt's meta-type system. The customerQuery pair stores it in a
// test table column and fetches it back through QVariant, which works only for a registered type.
Q_DECLARE_METATYPE(qorv::customer::CustomerParam)

using namespace qorv;
using namespace qorv::customer;

namespace {
// Wraps the record reader so that a test names just the record type. The result is an empty
// optional when the text can't be read as that record, so tests check it before dereferencing. The
// error pointer may stay null when only the outcome matters.
template<class T> std::optional<T> read(const QByteArray &text, QString *error = nullptr)
{
    return rec::fromJsonText<T>(text, error);
}
} // namespace

// QtTest runs each private slot as a test of its own, and a slot ending in _data supplies the rows
// for the slot with the same name before the suffix. The class has no fields, so every test builds
// its own records and the order of the slots doesn't matter.
class TstCustomerRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Reads an answer carrying 24 keys, five more than the customer writes: pointBalance, gender,
    // moneyBalance, birthday and cardInformation are read but have no place in the written form.
    void customerReadsEveryKey()
    {
        // Gender and type are both 2 here, which is neither a read default (3 and 0) nor a value
        // from empty() (1 and 1), so a key that was skipped would show up in the comparisons.
        const auto c = read<CustomerResponse>(
            R"({"creator":5,"createTime":"2024-03-01T08:30:00.000Z","updater":6,"updateTime":null,"id":2,"comId":101,)"
            R"("name":"Nguyễn Thị Lan","code":"KH2","code2":"L-01","address":"Hạ Long","phoneNumber":"0912345678",)"
            R"("email":"lan@example.vn","taxCode":"5701234567","idNumber":"022190000123","description":"khách quen",)"
            R"("active":true,"type":2,"city":"Quảng Ninh","district":"Hồng Hải","pointBalance":120,"gender":2,)"
            R"("moneyBalance":150000.5,"birthday":"1990-05-12","cardInformation":{"cardId":1,"cardCode":1001,)"
            R"("cardName":"Thẻ Vàng","point":120,"amount":150000,"rank":2,"accumValue":3500000,"redeemValue":1000}})");
        QVERIFY(c);
        QCOMPARE(c->creator, 5);
        // The trailing Z makes the time UTC. Expecting a UTC value keeps the comparison
        // independent of the time zone of the machine running the test.
        QCOMPARE(c->createTime, QDateTime(QDate(2024, 3, 1), QTime(8, 30), Qt::UTC));
        // A null date doesn't make the record unreadable; it becomes an invalid QDateTime.
        QVERIFY(!c->updateTime.isValid());
        QCOMPARE(c->id, 2);
        QCOMPARE(c->comId, 101);
        QCOMPARE(c->name, QStringLiteral("Nguyễn Thị Lan"));
        QCOMPARE(c->type, 2);
        QCOMPARE(c->gender, 2);
        QCOMPARE(c->pointBalance, 120);
        QCOMPARE(c->moneyBalance, 150000.5);
        QCOMPARE(c->birthday, QStringLiteral("1990-05-12"));
        QVERIFY(c->cardInformation);
        QCOMPARE(c->cardInformation->cardId, 1);
        QCOMPARE(c->cardInformation->redeemValue, 1000);
        // The text has no action or reason, so these two check that absent keys leave an unset
        // optional and an empty string.
        QVERIFY(!c->action);
        QVERIFY(c->reason.isEmpty());
    }

    // Each row gives a text, whether it can be read, and the gender and type expected from it.
    // Rows that can't be read carry 0 for both only to fill the columns, since the test returns
    // before fetching them.
    void customerDefaults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("gender");
        QTest::addColumn<int>("type");
        // A missing gender reads as 3 and a missing type as 0. These differ from
        // CustomerResponse::empty(), which starts both at 1.
        QTest::newRow("no gender, type or card") << QByteArray(R"({"id":4,"comId":101})") << true << 3 << 0;
        // An explicit null has to behave just like an absent key: gender null gives 3, type null
        // gives 0, and a null name gives an empty string.
        QTest::newRow("nulls take the defaults")
            << QByteArray(R"({"id":4,"comId":101,"gender":null,"type":null,"cardInformation":null,"name":null})")
            << true << 3 << 0;
        // The id and the store are the keys a customer can't be read without. Leaving out either
        // one refuses the whole record instead of defaulting it to 0.
        QTest::newRow("no id") << QByteArray(R"({"comId":101,"name":"A"})") << false << 0 << 0;
        QTest::newRow("no store") << QByteArray(R"({"id":4,"name":"A"})") << false << 0 << 0;
        // The string "4" is not converted to the number 4, so an id of the wrong JSON kind counts
        // as unreadable.
        QTest::newRow("an id of another kind") << QByteArray(R"({"id":"4","comId":101})") << false << 0 << 0;
    }

    void customerDefaults()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        QString error;
        const auto c = read<CustomerResponse>(json, &error);
        // The explicit bool turns the optional into the type of the expected column, because
        // QCOMPARE wants the same type on both sides.
        QCOMPARE(bool(c), readable);
        if (!readable) {
            // A refusal must also say why, so the error text has to be filled. The return that
            // follows keeps the checks below from dereferencing an empty optional.
            QVERIFY(!error.isEmpty());
            return;
        }
        QFETCH(int, gender);
        QFETCH(int, type);
        QCOMPARE(c->gender, gender);
        QCOMPARE(c->type, type);
        QVERIFY(!c->cardInformation);
        QVERIFY(c->name.isEmpty());
        QCOMPARE(c->moneyBalance, 0.0);
        QVERIFY(!c->active);
    }

    // Compares the written text byte for byte, which fixes the key order as well as the values. An
    // unset creator, updater or date is written as null, while an unset text is written as "".
    void customerWritesNineteenKeysInOrder()
    {
        CustomerResponse c = CustomerResponse::empty();
        c.creator = 5;
        c.createTime = QDateTime(QDate(2024, 3, 1), QTime(8, 30), Qt::UTC);
        c.id = 2;
        c.comId = 101;
        c.name = QStringLiteral("Lan");
        c.code = QStringLiteral("KH2");
        c.phoneNumber = QStringLiteral("0912345678");
        c.active = true;
        c.type = 3;
        c.city = QStringLiteral("Quảng Ninh");
        // The two balances, gender, birthday and card are given values on purpose: the expected
        // text has none of them, so one leaking into the written form would break the comparison.
        c.pointBalance = 9;
        c.moneyBalance = 10;
        c.gender = 2;
        c.birthday = QStringLiteral("1990-05-12");
        // The aggregate order is cardId, cardCode, cardName, point, amount, redeemValue.
        // Reordering the fields of CardInformation would silently change what such initialisers
        // mean.
        c.cardInformation = CardInformation{1, 1001, QStringLiteral("Thẻ Vàng"), 9, 10.0, 1000};
        QCOMPARE(rec::toJsonText(c),
            QByteArray(R"({"creator":5,"createTime":"2024-03-01T08:30:00.000Z","updater":null,"updateTime":null,)"
                       R"("id":2,"comId":101,"name":"Lan","code":"KH2","code2":"","address":"",)"
                       R"("phoneNumber":"0912345678","email":"","taxCode":"","idNumber":"","description":"",)"
                       R"("active":true,"type":3,"city":"Quảng Ninh","district":""})"));
    }

    // Pins the blank customer that other tests start from. Its type and gender are 1, unlike the
    // read defaults of 0 and 3, so the two sets of defaults must not be merged.
    void emptyCustomer()
    {
        const CustomerResponse c = CustomerResponse::empty();
        QCOMPARE(c.id, 0);
        QCOMPARE(c.comId, 0);
        QCOMPARE(c.type, 1);
        QCOMPARE(c.gender, 1);
        QCOMPARE(c.pointBalance, 0);
        QCOMPARE(c.moneyBalance, 0.0);
        QVERIFY(!c.active);
        QVERIFY(!c.cardInformation);
        QVERIFY(!c.creator);
        QVERIFY(c.birthday.isEmpty());
    }

    // One card has two written forms. The ordinary one keeps five keys and createJson() keeps
    // three, dropping cardId and cardName. Neither writes rank, accumValue or redeemValue, though
    // redeemValue is read, as the check for 100 shows.
    void cardForms()
    {
        const auto card = read<CardInformation>(
            R"({"cardId":3,"cardCode":1003,"cardName":"Thẻ Thân thiết","point":150,"amount":20000.5,)"
            R"("rank":1,"accumValue":1500000,"redeemValue":100})");
        QVERIFY(card);
        QCOMPARE(card->redeemValue, 100);
        QCOMPARE(rec::toJsonText(*card),
            QByteArray(R"({"cardId":3,"cardCode":1003,"cardName":"Thẻ Thân thiết","point":150,"amount":20000.5})"));
        QCOMPARE(card->createJson(), QByteArray(R"({"cardCode":1003,"point":150,"amount":20000.5})"));
        // A card without values writes its numbers as null, not 0, in both forms. Only the name
        // falls back to an empty string.
        const CardInformation none;
        QCOMPARE(rec::toJsonText(none),
            QByteArray(R"({"cardId":null,"cardCode":null,"cardName":"","point":null,"amount":null})"));
        QCOMPARE(none.createJson(), QByteArray(R"({"cardCode":null,"point":null,"amount":null})"));
    }

    void customerQuery_data()
    {
        QTest::addColumn<CustomerParam>("param");
        QTest::addColumn<QByteArray>("json");
        // Type 0 stands for every type and goes out as null, and the blanks around the keyword are
        // trimmed, so "  Lan  " becomes "Lan".
        QTest::newRow("every type, blanks around the word") << CustomerParam{0, 10, {}, QStringLiteral("  Lan  "),
            0} << QByteArray(R"({"page":0,"size":10,"sort":"","keyword":"Lan","type":null})");
        // A type other than 0 goes out as its number, and an empty keyword stays as "" where an
        // unset type would be null.
        QTest::newRow("suppliers, second page") << CustomerParam{1, 20, QStringLiteral("name"), {},
            3} << QByteArray(R"({"page":1,"size":20,"sort":"name","keyword":"","type":3})");
    }

    void customerQuery()
    {
        QFETCH(CustomerParam, param);
        QFETCH(QByteArray, json);
        QCOMPARE(param.toJson(), json);
    }

    // The same request is written in two ways: toJson() for an update, with the id and the
    // five-key card, and createJson() for a new customer, without the id and with the three-key
    // card.
    void updateAndCreateBodies()
    {
        CreateCusRequest r;
        r.id = 7;
        r.comId = 101;
        r.name = QStringLiteral("Trang");
        r.type = 1;
        r.gender = 2;
        r.cardInformation = CardInformation{3, 1003, QStringLiteral("Thẻ Thân thiết"), 150, 20000.0, 100};
        r.birthday = QStringLiteral("1995-01-02");
        // An empty phone goes as null in both; an empty e-mail only in the create body.
        QCOMPARE(r.toJson(),
            QByteArray(R"({"id":7,"name":"Trang","code2":"","address":"","phoneNumber":null,"email":"",)"
                       R"("taxCode":"","idNumber":"","description":"","comId":101,"type":1,"city":"","district":"",)"
                       R"("gender":2,"cardInformation":{"cardId":3,"cardCode":1003,"cardName":"Thẻ Thân thiết",)"
                       R"("point":150,"amount":20000.0},"birthday":"1995-01-02"})"));
        // In the create body eight empty texts turn into null: address, phoneNumber, email,
        // taxCode, idNumber, description, city and district. An empty code2 is the exception and
        // stays "".
        QCOMPARE(r.createJson(),
            QByteArray(R"({"name":"Trang","code2":"","address":null,"phoneNumber":null,"email":null,)"
                       R"("taxCode":null,"idNumber":null,"description":null,"comId":101,"type":1,"city":null,)"
                       R"("district":null,"gender":2,"cardInformation":{"cardCode":1003,"point":150,)"
                       R"("amount":20000.0},"birthday":"1995-01-02"})"));
        // Once filled, these fields must appear with their values, which shows that null is used
        // only for the empty case.
        r.phoneNumber = QStringLiteral("0945123789");
        r.email = QStringLiteral("trang@example.vn");
        r.city = QStringLiteral("Hạ Long");
        // Parsing into an object loses the key order, which the byte comparisons above already
        // fix, so from here on only the number of keys and single values are checked.
        const QJsonObject update = QJsonDocument::fromJson(r.toJson()).object();
        QCOMPARE(update.size(), 16);
        QCOMPARE(update.value(QStringLiteral("phoneNumber")).toString(), QStringLiteral("0945123789"));
        const QJsonObject create = QJsonDocument::fromJson(r.createJson()).object();
        // One key fewer than the update body's sixteen, and the next check shows that the missing
        // one is id.
        QCOMPARE(create.size(), 15);
        QVERIFY(!create.contains(QStringLiteral("id")));
        QCOMPARE(create.value(QStringLiteral("email")).toString(), QStringLiteral("trang@example.vn"));
        QCOMPARE(create.value(QStringLiteral("city")).toString(), QStringLiteral("Hạ Long"));
    }

    // Checks the step from a customer that was read to a request that can be sent, as the edit
    // path needs it.
    void requestOfCustomer()
    {
        CustomerResponse c = CustomerResponse::empty();
        c.id = 4;
        c.comId = 101;
        c.name = QStringLiteral("Nhung");
        c.phoneNumber = QStringLiteral("0903111222");
        c.gender = 2;
        const CreateCusRequest r = CreateCusRequest::of(c);
        QCOMPARE(r.id, 4);
        QCOMPARE(r.comId, 101);
        QCOMPARE(r.name, c.name);
        QCOMPARE(r.phoneNumber, c.phoneNumber);
        QCOMPARE(r.gender, 2);
        // Type was not set in this test; the 1 comes from empty() and has to be carried over
        // unchanged.
        QCOMPARE(r.type, 1);
        // The customer has no card, but the request always holds one, so it gets a default card
        // whose numbers are written as null.
        QCOMPARE(r.cardInformation, CardInformation{});
    }

    void historyQueryAndEntry()
    {
        HistoryCardRequestParam p;
        p.comId = 101;
        p.customerId = 2;
        p.page = 1;
        p.size = 15;
        // Type was left unset and is written as null, while getWithPaging is true without being
        // set.
        QCOMPARE(p.toJson(),
            QByteArray(R"({"page":1,"size":15,"customerId":2,"type":null,"comId":101,"getWithPaging":true})"));
        p.type = 2;
        p.getWithPaging = false;
        QCOMPARE(p.toJson(),
            QByteArray(R"({"page":1,"size":15,"customerId":2,"type":2,"comId":101,"getWithPaging":false})"));

        const auto entry
            = read<HistoryCardResponse>(R"({"id":9,"usageDate":"2024-05-07 10:00:00","point":12.5,"type":1})");
        QVERIFY(entry);
        // Points in a history entry may be fractional, and the date is kept as the text that came.
        // Keys absent from the answer are written back as "" or 0.0.
        QCOMPARE(entry->point, 12.5);
        QCOMPARE(rec::toJsonText(*entry),
            QByteArray(R"({"id":9,"cardName":"","usageDate":"2024-05-07 10:00:00","typeName":"","billCode":"",)"
                       R"("amount":0.0,"point":12.5,"description":"","type":1})"));
    }

    void savePoint()
    {
        // The enum is cast to int because the record stores a plain number; ExchangePoint is
        // written as 3. Amount is a floating value, so 15000 becomes 15000.0, while point stays
        // the integer 15.
        const SavePointRequest r{101, {2, 18}, int(PointChange::ExchangePoint), 15000, 15, QStringLiteral("đổi điểm")};
        QCOMPARE(rec::toJsonText(r),
            QByteArray(R"({"comId":101,"customerIds":[2,18],"type":3,"amount":15000.0,"point":15,)"
                       R"("description":"đổi điểm"})"));
    }

    void defaultCard()
    {
        // The name is read from the key "name" but written under "cardName". The input holds both
        // keys to prove that an incoming cardName is ignored.
        const auto card = read<InforDefaultCard>(R"({"id":7,"name":"Thẻ Thường","cardName":"ignored"})");
        QVERIFY(card);
        QCOMPARE(card->id, 7);
        QCOMPARE(card->cardName, QStringLiteral("Thẻ Thường"));
        QCOMPARE(rec::toJsonText(*card), QByteArray(R"({"id":7,"cardName":"Thẻ Thường"})"));
        // Unlike a customer, a default card has no required key: an empty object is readable and
        // gives id 0.
        const auto none = read<InforDefaultCard>("{}");
        QVERIFY(none);
        QCOMPARE(none->id, 0);
    }

    void companyAnswer()
    {
        const auto found = read<BaseFillInforCus>(
            R"({"success":true,"data":{"ComName":"Công ty TNHH Hạ Long Xanh","ComAddress":"Bãi Cháy"},"error":null})");
        QVERIFY(found);
        QVERIFY(found->success);
        QVERIFY(found->data);
        QCOMPARE(found->data->comName, QStringLiteral("Công ty TNHH Hạ Long Xanh"));
        // The company's keys start with a capital and the address is written before the name,
        // whatever their order in the input.
        QCOMPARE(rec::toJsonText(*found),
            QByteArray(R"({"success":true,"data":{"ComAddress":"Bãi Cháy","ComName":"Công ty TNHH Hạ Long Xanh"},)"
                       R"("error":null})"));
        // An answer with only an error is still readable. The absent success reads as false, the
        // absent data as none, and error keeps its raw JSON value, so its code can be taken from
        // the object.
        const auto missing = read<BaseFillInforCus>(R"({"error":{"code":404,"text":"không tìm thấy"}})");
        QVERIFY(missing);
        QVERIFY(!missing->success);
        QVERIFY(!missing->data);
        QCOMPARE(missing->error.toObject().value(QStringLiteral("code")).toInt(), 404);
    }

    void variantMapHoldsEveryField()
    {
        CustomerResponse c = CustomerResponse::empty();
        c.id = 2;
        c.comId = 101;
        c.pointBalance = 120;
        c.moneyBalance = 150000.5;
        c.birthday = QStringLiteral("1990-05-12");
        c.cardInformation = CardInformation{1, 1001, QStringLiteral("Thẻ Vàng"), 120, 150000.5, 1000};
        const QVariantMap m = c.toVariantMap();
        // The map holds all 24 fields, including the five that the JSON text leaves out, so it
        // can't be replaced by a conversion of the written form.
        QCOMPARE(m.size(), 24);
        QCOMPARE(m.value("pointBalance").toLongLong(), 120);
        QCOMPARE(m.value("moneyBalance").toDouble(), 150000.5);
        QCOMPARE(m.value("gender").toInt(), 1);
        QCOMPARE(m.value("birthday").toString(), QStringLiteral("1990-05-12"));
        const QVariantMap card = m.value("cardInformation").toMap();
        QCOMPARE(card.value("cardName").toString(), QStringLiteral("Thẻ Vàng"));
        // The nested card map keeps redeemValue too, which the card's JSON forms drop.
        QCOMPARE(card.value("redeemValue").toLongLong(), 1000);
        c.cardInformation.reset();
        // Without a card the value is null and not an empty map, so a user of the map can tell the
        // two apart.
        QVERIFY(c.toVariantMap().value("cardInformation").isNull());
    }

    void filterTab()
    {
        // Aggregate order is type, name, position, the same as the written key order.
        const CustomerFilterModel tab{3, QStringLiteral("Nhà cung cấp"), 2};
        QCOMPARE(rec::toJsonText(tab), QByteArray(R"({"type":3,"name":"Nhà cung cấp","position":2})"));
    }
};

// The guiless main creates only a QCoreApplication, which is enough for records and JSON. The moc
// include after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstCustomerRecords)
#include "tst_customerrecords.moc"
