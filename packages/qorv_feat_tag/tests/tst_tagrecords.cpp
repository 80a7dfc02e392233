// The member-card records: the keys each writes and their order, what an absent or null key
// reads as, and the answers that cannot be read (a kind without its identity, a number of
// another type).
#include "model/tagcondition.h"
#include "model/tagmodel.h"
#include "model/tagpolicyrequest.h"
#include "model/tagpolicyresponse.h"
#include "model/tagpolicyupdaterequest.h"
#include "model/tagrequest.h"
#include "model/tagsortrequest.h"

#include "platform/record/recordio.h"

#include <QJsonDocument>
#include <QTest>

#include "testjson.h"

using namespace qorv;
using namespace qorv::tag;

namespace {
// Parses JSON text and hands its object to the record reader, which gives nullopt when a record
// can't be read. The tests go both ways: they read a text into a record and check its fields, then
// write records out and compare the bytes, so key order and number format count too. Text that
// isn't valid JSON becomes an empty object here and not a parse error, so a typo in a literal
// shows up as missing keys.
template<class T> std::optional<T> read(const QByteArray &text, QString *error = nullptr)
{
    return rec::fromJson<T>(QJsonDocument::fromJson(text).object(), error);
}
} // namespace

// Lets TagRequest be the type of a test data column in theSaveBody_data(). The macro has to stand
// outside any namespace, hence the fully qualified name.
Q_DECLARE_METATYPE(qorv::tag::TagRequest)

class TestTagRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The input lists its keys in a different order from the expected output, so the written order
    // must come from the record and not from the text that was read.
    void aKindWritesItsKeysInOrder()
    {
        const auto kind = read<TagModel>(
            J("{'customers':[{'name':'Lan','id':2,'comId':101,'pointBalance':120,'moneyBalance':150000}],"
              "'note':'VIP','rank':2,'status':1,'isDefault':false,'count':10,'name':'Thẻ Vàng','id':1,'comId':101}"));
        QVERIFY(kind);
        QCOMPARE(kind->customers.size(), 1);
        QCOMPARE(kind->count, 10);
        // Holder keys missing from the input are still written, with their defaults: empty
        // strings, 0 for type and null for the times. The money balance is a double, so 150000
        // comes back as 150000.0, while the point balance stays the integer 120.
        QCOMPARE(rec::toJsonText(*kind),
            J("{'id':1,'name':'Thẻ Vàng','count':10,'isDefault':false,'status':1,'rank':2,'note':'VIP','customers':[{"
              "'comId':101,'id':2,'name':'Lan','gender':'','code':'','code2':'','address':'','phoneNumber':'',"
              "'email':'','taxCode':'','idNumber':'','type':0,'description':'','city':'','district':'','note':'',"
              "'createTime':null,'updateTime':null,'pointBalance':120,'moneyBalance':150000.0,'cardInformation':''}]"
              "}"));
    }

    void aKindsDefaults_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no customers, no count") << J("{'id':3,'name':'Thẻ Thân thiết','isDefault':true,'status':1}");
        QTest::newRow("customers null, rank and note null")
            << J("{'id':3,'name':'Thẻ Thân thiết','isDefault':true,'status':1,'customers':null,'rank':null,"
                 "'note':null}");
    }
    void aKindsDefaults()
    {
        QFETCH(QByteArray, text);
        const auto kind = read<TagModel>(text);
        QVERIFY(kind);
        // Both rows must end the same way, so null counts as absent. The list becomes empty and
        // the count 0, while rank and note stay unset and so remain distinct from 0 and from an
        // empty note.
        QVERIFY(kind->customers.isEmpty());
        QCOMPARE(kind->count, 0);
        QVERIFY(!kind->rank);
        QVERIFY(!kind->note);
        QVERIFY(kind->isActive());
    }

    // Each row spoils one of id, name, isDefault and status, and one such fault makes the whole
    // kind unreadable. A number sent as text is refused, not converted: status '1' fails where 1
    // is accepted.
    void aKindWithoutItsIdentityCannotBeRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no id") << J("{'name':'A','isDefault':false,'status':1}");
        QTest::newRow("no name") << J("{'id':1,'isDefault':false,'status':1}");
        QTest::newRow("no default flag") << J("{'id':1,'name':'A','status':1}");
        QTest::newRow("null status") << J("{'id':1,'name':'A','isDefault':false,'status':null}");
        QTest::newRow("status as text") << J("{'id':1,'name':'A','isDefault':false,'status':'1'}");
    }
    void aKindWithoutItsIdentityCannotBeRead()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!read<TagModel>(text));
    }

    // A holder can be read from a single key, unlike a kind. An empty or unreadable time doesn't
    // fail the read: it becomes an invalid QDateTime and is written back as null. A valid one
    // gains milliseconds, so 08:30:00 is written as 08:30:00.000.
    void aHolderReadsLeniently_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QDateTime>("created");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("empty time") << J("{'createTime':''}") << QDateTime() << QByteArray("null");
        QTest::newRow("not a date") << J("{'createTime':'hôm qua'}") << QDateTime() << QByteArray("null");
        QTest::newRow("a date") << J("{'createTime':'2024-05-07T08:30:00'}")
                                << QDateTime(QDate(2024, 5, 7), QTime(8, 30)) << J("'2024-05-07T08:30:00.000'");
    }
    void aHolderReadsLeniently()
    {
        QFETCH(QByteArray, text);
        QFETCH(QDateTime, created);
        QFETCH(QByteArray, written);
        const auto holder = read<TagCustomers>(text);
        QVERIFY(holder);
        QCOMPARE(holder->createTime, created);
        QCOMPARE(holder->moneyBalance, 0.0);
        // The key before the value and the comma after it pin the whole value, so a longer text
        // that merely starts the same way would not match.
        QVERIFY(rec::toJsonText(*holder).contains("\"createTime\":" + written + ","));
    }

    void theSaveBody_data()
    {
        QTest::addColumn<TagRequest>("request");
        QTest::addColumn<QByteArray>("json");
        // A new kind has no id yet, and the key is still written as null instead of being left
        // out.
        QTest::newRow("create") << TagRequest{std::nullopt, QStringLiteral("Thẻ Kim cương"), true, 1}
                                << J("{'id':null,'name':'Thẻ Kim cương','isDefault':true,'status':1}");
        QTest::newRow("update") << TagRequest{5, QStringLiteral("Thẻ Đồng"), false, 0}
                                << J("{'id':5,'name':'Thẻ Đồng','isDefault':false,'status':0}");
    }
    void theSaveBody()
    {
        QFETCH(TagRequest, request);
        QFETCH(QByteArray, json);
        QCOMPARE(rec::toJsonText(request), json);
    }

    void theOrderingEntry() { QCOMPARE(rec::toJsonText(TagSortRequest{5, 2}), J("{'id':5,'rank':2}")); }

    void aConditionsFlagsDefaultToFalse()
    {
        const auto c = read<TagCondition>(J("{'isDefault':true,'cardName':'Thẻ Bạc','cardId':2,'upgradeTime':1.5}"));
        QVERIFY(c);
        QVERIFY(!c->checked);
        QVERIFY(!c->checkLocal);
        QCOMPARE(c->upgradeTime, std::optional<double>(1.5));
        // Unset optional values are written as null, whereas the two missing flags are written as
        // false. The expected order again differs from the input's.
        QCOMPARE(rec::toJsonText(*c),
            J("{'cardId':2,'cardName':'Thẻ Bạc','accumValue':null,'redeemValue':null,'upgradeValue':null,"
              "'desc':null,'upgradeTime':1.5,'checked':false,'checkLocal':false,'isDefault':true}"));
        QVERIFY(!read<TagCondition>(J("{'accumValue':'1000'}")));
    }

    void aPolicysDefaults()
    {
        const auto p = read<TagPolicyResponse>(J("{'id':4,'comId':101,'upgradeType':1}"));
        QVERIFY(p);
        // Missing conditions read as an empty list and a missing date as an empty string, and they
        // are written back as [] and '' rather than null.
        QVERIFY(p->conditions.isEmpty());
        QCOMPARE(p->fromDate, QString());
        QCOMPARE(rec::toJsonText(*p), J("{'comId':101,'id':4,'upgradeType':1,'conditions':[],'fromDate':''}"));
        QVERIFY(!read<TagPolicyResponse>(J("{'upgradeType':'1'}")));
    }

    void thePolicyRequests()
    {
        QCOMPARE(rec::toJsonText(TagPolicyRequest{101}), J("{'comId':101}"));
        TagPolicyUpdateRequest update;
        update.comId = 101;
        update.id = 4;
        update.upgradeType = 2;
        update.fromDate = QStringLiteral("2024-05-07");
        // The date is a plain string that goes out exactly as it was set, and the untouched
        // conditions are written as an empty array.
        QCOMPARE(
            rec::toJsonText(update), J("{'comId':101,'id':4,'upgradeType':2,'conditions':[],'fromDate':'2024-05-07'}"));
    }
};

// Reading and writing records needs no event loop, so no application object is created. A test
// added here that needs one would have to switch to QTEST_MAIN.
QTEST_APPLESS_MAIN(TestTagRecords)
#include "tst_tagrecords.moc"
