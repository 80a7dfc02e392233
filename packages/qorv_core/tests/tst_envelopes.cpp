/*
 * Tests how the response envelopes are read from JSON and written back, and how paging requests
 * are written. The cases hand small JSON texts through parse() to fromJson() and check the default
 * for an absent or null field, the refusal of a field of the wrong type, and the exact text that
 * comes out again. The server is not involved; everything runs on values in memory.
 */
#include "platform/record/recordio.h"
#include "response/baserequestlist.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsehive.h"
#include "response/baseresponsepos.h"

#include <QTest>

#include "testjson.h"

using namespace qorv;

namespace {
struct Item
{
    qint64 id = 0;
    QString name;
    // Ties the JSON names to the members; rec::fromJson() in posReads() reads an Item through this
    // list.
    static constexpr auto fields() { return std::tuple{rec::field("id", &Item::id), rec::field("name", &Item::name)}; }
};

QJsonValue parse(const QByteArray &text)
{
    // Broken text and a top level that is not an object both become an empty object here, so a
    // slip in a test's JSON shows up as the empty envelope.
    return QJsonDocument::fromJson(text).object();
}
} // namespace

class TestEnvelopes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyMapIsTheEmptyEnvelope()
    {
        const auto r = BaseResponsePos<>::fromJson(parse("{}"));
        QVERIFY(r);
        QVERIFY(r->message.isEmpty());
        QCOMPARE(r->reason, QString());
        QCOMPARE(r->status, false);
        QVERIFY(!r->data);
    }

    void posReads_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("status");
        // A null status reads as false, as an absent one does, whereas the text 'true' further
        // down is refused and not converted.
        QTest::newRow("status null") << J("{'status':null}") << true << false;
        QTest::newRow("status true") << J("{'status':true,'data':{'id':3}}") << true << true;
        QTest::newRow("reason not text") << J("{'reason':5}") << false << false;
        QTest::newRow("status not bool") << J("{'status':'true'}") << false << false;
        QTest::newRow("message element not map") << J("{'message':['x']}") << false << false;
        // A failure of the item reader fails the whole envelope.
        QTest::newRow("data wrong kind") << J("{'status':true,'data':{'id':'x'}}") << false << false;
    }
    void posReads()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(bool, status);
        const auto r
            = BaseResponsePos<Item>::fromJson(parse(json), [](const QJsonObject &o) { return rec::fromJson<Item>(o); });
        QCOMPARE(bool(r), ok);
        if (r)
            QCOMPARE(r->status, status);
    }

    void rawDataKeptUnchanged()
    {
        const auto r = BaseResponsePos<>::fromJson(
            parse(J("{'status':true,'data':[1,2],'message':[{'code':'A','message':'Lỗi'}]}")));
        QVERIFY(r);
        QCOMPARE(r->data->toArray().size(), 2);
        QCOMPARE(r->firstMessage(), QStringLiteral("Lỗi"));
        // The input had no reason, yet the output writes it as an empty text; the key order is
        // fixed by the writer.
        QCOMPARE(r->toJson(), J("{'message':[{'code':'A','message':'Lỗi'}],'reason':'','status':true,'data':[1,2]}"));
    }

    void pageEnvelope()
    {
        auto r = BaseResponseBoList<Item>::fromJson(
            parse(J("{'status':true,'reason':'ok','data':[{'id':1},{'id':2,'name':'Bánh'}]}")));
        QVERIFY(r);
        // The count is not derived from the list: two items arrive without a count, and it stays
        // 0.
        QCOMPARE(r->count, 0);
        QCOMPARE(r->data.size(), 2);
        QCOMPARE(r->data.at(1).name, QStringLiteral("Bánh"));
        r = BaseResponseBoList<Item>::fromJson(parse(J("{'count':7}")));
        QVERIFY(r && r->data.isEmpty() && r->count == 7);
        // A fraction is refused, not rounded.
        QVERIFY(!BaseResponseBoList<Item>::fromJson(parse(J("{'count':1.5}"))));
        QVERIFY(!BaseResponseBoList<Item>::fromJson(parse(J("{'reason':false}"))));
    }

    void hiveResults()
    {
        const auto ok = BaseResponseHive<qint64>::success();
        QCOMPARE(ok.status, 2);
        QCOMPARE(ok.message, QStringLiteral("Thành công!"));
        QVERIFY(!ok.data);
        const auto bad = BaseResponseHive<qint64>::failure(QStringLiteral("box closed"));
        QCOMPARE(bad.status, 5);
        QCOMPARE(bad.message, QStringLiteral("Mã lỗi :box closed"));
        QCOMPARE(BaseResponseHive<qint64>::success(4).toJson(), J("{'Status':2,'Message':'Thành công!','Data':4}"));
    }

    void pagingRequests()
    {
        BaseRequestList r;
        r.keyword = QStringLiteral("  cà phê ");
        // Blanks around the keyword are dropped on writing; the one inside stays.
        QCOMPARE(r.toJson(), J("{'page':0,'size':10,'sort':'','keyword':'cà phê'}"));
        QCOMPARE(rec::toJsonText(BaseRequestWithItem{}), J("{'key':'','page':0,'pageSize':10,'groupId':0}"));
    }
};

QTEST_GUILESS_MAIN(TestEnvelopes)
#include "tst_envelopes.moc"
