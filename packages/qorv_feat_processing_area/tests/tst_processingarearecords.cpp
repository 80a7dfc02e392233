// The processing-area records and the wire of their repositories: a product unit read with its
// defaults and derived search name, value equality without the tick, the area answer with and
// without its products, the bodies and queries in key order, the delete's path without a body,
// and the read of one area when the network is down.
#include "model/createupdatearearequest.h"
#include "model/processingareadetail.h"
#include "model/productareamodel.h"
#include "model/productarearequest.h"
#include "repository/processingareadetailrepository.h"
#include "repository/processingarearepository.h"

#include "platform/record/recordio.h"

#include <QJsonDocument>

#include "processingareatesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
// Builds a filled product whose one id also serves as the unit id and the code: product(5, 1,
// name) gives productProductUnitId 5 and code2 "SP5". The search name comes from searchFormOf, and
// the tick keeps its default.
ProductAreaModel product(qint64 id, qint64 area, const QString &name)
{
    ProductAreaModel p;
    p.id = id;
    p.comId = 101;
    p.processingAreaId = area;
    p.productProductUnitId = id;
    p.code2 = QStringLiteral("SP%1").arg(id);
    p.name = name;
    p.unit = QStringLiteral("Ly");
    p.searchName = ProductAreaModel::searchFormOf(name);
    return p;
}
} // namespace

class TestProcessingAreaRecords : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Rebuilt around every data row, so no test inherits a login. It is declared after the server,
    // so it is also destroyed before it.
    std::unique_ptr<AreaSession> s;

private Q_SLOTS:
    // Runs once before the tests; when it fails, Qt Test skips them all.
    void initTestCase() { QVERIFY(AreaSession::startCase(server)); }
    void init() { s = std::make_unique<AreaSession>(server); }
    void cleanup() { s.reset(); }

    void aProductUnitReadsWithItsDefaults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("unitId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code2");
        QTest::addColumn<QString>("searchName");
        // The name keeps its outer blanks as sent, while the search name is trimmed, lower-cased
        // and stripped of accents. This row also leaves out the unit id and the code, which then
        // read as 0 and an empty text.
        QTest::newRow("only an id and a name with blanks")
            << J("{'id':5,'name':' Cà Phê Sữa '}") << qint64(5) << qint64(0) << QStringLiteral(" Cà Phê Sữa ")
            << QString() << QStringLiteral("ca phe sua");
        // The letter đ has no Unicode decomposition into d and a mark, so dropping the combining
        // marks alone would leave it in place. The row pins its own mapping to d.
        QTest::newRow("đ as d") << J("{'id':6,'productProductUnitId':61,'name':'Đậu Đỏ Đá','code2':'DD'}") << qint64(6)
                                << qint64(61) << QStringLiteral("Đậu Đỏ Đá") << QStringLiteral("DD")
                                << QStringLiteral("dau do da");
        // A key sent as null must read like a missing one instead of failing the read.
        QTest::newRow("nulls are the defaults") << J("{'id':null,'name':null,'code2':null,'unit':null}") << qint64(0)
                                                << qint64(0) << QString() << QString() << QString();
        QTest::newRow("no name") << J("{'id':7}") << qint64(7) << qint64(0) << QString() << QString() << QString();
    }
    void aProductUnitReadsWithItsDefaults()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, id);
        QFETCH(qint64, unitId);
        QFETCH(QString, name);
        QFETCH(QString, code2);
        QFETCH(QString, searchName);
        // A record can be read from JSON text or from a parsed object. Each row goes through both
        // ways and must give the same fields.
        for (const bool fromText : {true, false}) {
            std::optional<ProductAreaModel> read;
            if (fromText) {
                read = rec::fromJsonText<ProductAreaModel>(json);
            } else {
                ProductAreaModel p;
                rec::ReadContext ctx;
                // The optional is filled only when the read reports success, so a failed read is
                // caught by the QVERIFY below before anything is dereferenced.
                if (rec::Kind<ProductAreaModel>::read(QJsonDocument::fromJson(json).object(), p, ctx))
                    read = p;
            }
            QVERIFY(read);
            QCOMPARE(read->id, id);
            QCOMPARE(read->comId, 0);
            QCOMPARE(read->processingAreaId, 0);
            QCOMPARE(read->productProductUnitId, unitId);
            QCOMPARE(read->name, name);
            QCOMPARE(read->code2, code2);
            QCOMPARE(read->unit, QString());
            // No row sends a search name, so this value can only come from the read deriving it
            // from the name.
            QCOMPARE(read->searchName, searchName);
            QCOMPARE(read->selected, false);
        }
    }

    // The change number selects the single field that the test alters on a copy; 0 matches no case
    // and leaves the copy identical.
    void equalityLeavesTheTickOut_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << 0 << true;
        QTest::newRow("only the tick") << 1 << true;
        QTest::newRow("only the area") << 2 << false;
        QTest::newRow("only the unit id") << 3 << false;
        QTest::newRow("only the code") << 4 << false;
        QTest::newRow("only the unit") << 5 << false;
        QTest::newRow("only the search name") << 6 << false;
    }
    void equalityLeavesTheTickOut()
    {
        QFETCH(int, change);
        QFETCH(bool, equal);
        // Each replacement below differs from what this product holds: area 1, unit id 5, code
        // "SP5", unit "Ly" and the derived search name. A row that expects inequality therefore
        // does change its field.
        const ProductAreaModel a = product(5, 1, QStringLiteral("Cà Phê Sữa"));
        ProductAreaModel b = a;
        switch (change) {
        case 1: b.selected = true; break;
        case 2: b.processingAreaId = 2; break;
        case 3: b.productProductUnitId = 9; break;
        case 4: b.code2 = QStringLiteral("X"); break;
        case 5: b.unit = QStringLiteral("Chai"); break;
        case 6: b.searchName = QStringLiteral("x"); break;
        default: break;
        }
        QCOMPARE(a == b, equal);
    }

    void theAreaAnswer_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("status");
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<QString>("areaName");
        QTest::addColumn<QStringList>("products");
        // The ids run 9, 3 and the names B, A, so sorting by either would turn the list round and
        // fail the row. Only the order of the answer passes.
        QTest::newRow("with products, in order")
            << J("{'status':true,'data':{'processingArea':{'id':1,'comId':101,'name':'Bếp','setting':1,'active':1},"
                 "'processingAreaProductItemResponses':[{'id':9,'name':'B'},{'id':3,'name':'A'}]}}")
            << true << true << QStringLiteral("Bếp") << QStringList{"B", "A"};
        QTest::newRow("without products") << J("{'status':true,'data':{'processingArea':{'id':1,'name':'Bếp'}}}")
                                          << true << true << QStringLiteral("Bếp") << QStringList{};
        // Products alone do not make an answer: without processingArea the envelope keeps its true
        // status but carries no data.
        QTest::newRow("without the area: no data")
            << J("{'status':true,'data':{'processingAreaProductItemResponses':[{'id':9}]}}") << true << false
            << QString() << QStringList{};
        QTest::newRow("a refusal") << J("{'status':false,'message':[{'code':'X','message':'Không tìm thấy'}]}") << false
                                   << false << QString() << QStringList{};
        // The status is a text where a boolean is expected. The parse still returns an envelope,
        // with status false and no data.
        QTest::newRow("unreadable: the empty failed envelope")
            << J("{'status':'yes'}") << false << false << QString() << QStringList{};
        // The answer says true, yet false is expected: an area that is an array fails the whole
        // envelope, unlike a missing area, which only leaves the data out.
        QTest::newRow("an area of the wrong kind")
            << J("{'status':true,'data':{'processingArea':[1]}}") << false << false << QString() << QStringList{};
    }
    void theAreaAnswer()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, status);
        QFETCH(bool, hasData);
        QFETCH(QString, areaName);
        QFETCH(QStringList, products);
        // parseDetail is called directly on the object, so these rows need no request and no
        // login.
        const auto envelope = ProcessingAreaDetailRepository::parseDetail(QJsonDocument::fromJson(json).object());
        QCOMPARE(envelope.status, status);
        QCOMPARE(envelope.data.has_value(), hasData);
        // The rows without data end here, since the checks below dereference it.
        if (!hasData)
            return;
        QCOMPARE(envelope.data->processingArea.name.value_or(QString()), areaName);
        QStringList names;
        for (const ProductAreaModel &p : envelope.data->processingAreaProductItemResponses)
            names << p.name;
        QCOMPARE(names, products);
    }

    void bodiesInKeyOrder_data()
    {
        QTest::addColumn<std::optional<qint64>>("id");
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArray>("text");
        // An unset id is written as null and not left out, so a new area's body has the same keys
        // as an update's.
        QTest::newRow("a new active kitchen")
            << std::optional<qint64>() << 1 << 1
            << J("{'id':null,'comId':12,'name':'Khu vực 1','setting':1,'active':1,'listProduct':[7,9]}");
        QTest::newRow("an inactive printer and kitchen") << std::optional<qint64>(
            4) << 2 << 0 << J("{'id':4,'comId':12,'name':'Khu vực 1','setting':2,'active':0,'listProduct':[7,9]}");
        // Deletion is also a state of the area in this body: code -1 goes out under the active
        // key, beside 1 for active and 0 for inactive.
        QTest::newRow("a deleted printer") << std::optional<qint64>(
            4) << 0 << -1 << J("{'id':4,'comId':12,'name':'Khu vực 1','setting':0,'active':-1,'listProduct':[7,9]}");
    }
    void bodiesInKeyOrder()
    {
        QFETCH(std::optional<qint64>, id);
        QFETCH(int, setting);
        QFETCH(int, state);
        QFETCH(QByteArray, text);
        CreateUpdateAreaRequest body;
        body.id = id;
        body.comId = 12;
        body.name = QStringLiteral("Khu vực 1");
        // The rows carry plain codes. They become enum values here and must come out of the writer
        // as the same numbers, so setting 2 is written as 2.
        body.setting = enumFromCode<AreaSettingEnum>(setting);
        body.active = enumFromCode<AreaStatusEnum>(state);
        body.listProduct = {7, 9};
        // The comparison is on the exact text, so a changed key order fails it even when the
        // values are right.
        QCOMPARE(rec::toJsonText(body), text);
    }

    void theCatalogueQueryInKeyOrder()
    {
        ProductAreaRequest q;
        q.comId = 101;
        q.size = 10;
        q.page = 2;
        q.isCountAll = true;
        q.keyword = QStringLiteral("bánh");
        // As with the bodies, the text must match to the byte, including the order of the keys and
        // the unescaped Vietnamese letters.
        QCOMPARE(rec::toJsonText(q), J("{'comId':101,'size':10,'page':2,'isCountAll':true,'keyword':'bánh'}"));
    }

    void theRepositoriesOnTheWire()
    {
        s->login(101);
        // Declared before the repositories that take its address, so it is destroyed after them.
        BaseGetxController owner;
        ProcessingAreaRepository list(&owner);
        ProcessingAreaDetailRepository detail(&owner);
        // The list query: every key, the unset setting and state empty.
        AreaRequest request;
        request.comId = 101;
        request.size = 10;
        // The lower-case search text is expected to find exactly one area, "Quầy bar".
        request.name = QStringLiteral("quầy");
        const auto page = finish(list.getProcessingAreaList(request));
        QVERIFY(page && page->status);
        QCOMPARE(page->data.size(), 1);
        QCOMPARE(page->data.first().name.value_or(QString()), QStringLiteral("Quầy bar"));
        // The newest request to this path is the one just finished, so its query can be compared
        // with what was set above.
        const auto sent = server.requestsTo(ProcessingAreaRepository::kPage).last();
        QCOMPARE(sent.queryValue(QStringLiteral("name")), QStringLiteral("quầy"));
        QCOMPARE(sent.queryValue(QStringLiteral("comId")), QStringLiteral("101"));
        // The setting was never set on the request, but its key must still be in the query.
        QVERIFY(sent.queryKeys().contains(QStringLiteral("setting")));
        // The delete of area 31: a POST on the path's last segment, with no body.
        server.addScript(Script::on("POST", ProcessingAreaDetailRepository::urlDelete(31))
                             .json(J("{'status':true,'message':[{'code':'SUCCESS','message':'Xoá'}]}")));
        const auto deleted = finish(detail.deleteArea(31));
        QVERIFY(deleted && deleted->status);
        // The path is spelled out here instead of taken from urlDelete, so the test also pins what
        // urlDelete(31) builds.
        const auto call = server.requestsTo(QStringLiteral("/api/client/page/processing-area/delete/31"));
        // Exactly one request must have gone out; this also makes the first() calls below valid.
        QCOMPARE(call.size(), 1);
        QCOMPARE(call.first().method, QByteArray("POST"));
        QVERIFY(call.first().body.isEmpty());
        // One area with its products, parsed off the GUI thread.
        const auto kitchen = finish(detail.getProcessingAreaDetail(1));
        // This read returns the envelope itself, where the list and the delete return something to
        // test first, so only its status and data are checked.
        QVERIFY(kitchen.status && kitchen.data);
        QCOMPARE(kitchen.data->processingArea.setting, std::optional(AreaSettingEnum::kitchen));
        QVERIFY(!kitchen.data->processingAreaProductItemResponses.isEmpty());
    }

    void theAreaReadWithoutANetworkIsAFailedEnvelope()
    {
        s->login(101);
        BaseGetxController owner;
        ProcessingAreaDetailRepository detail(&owner);
        // The script has to be in place before the read starts. It matches by prefix, so whatever
        // follows kFind in the address is covered too.
        server.addScript(Script::onPrefix("GET", ProcessingAreaDetailRepository::kFind)
                             .fault(backend::Fault::DropConnection)
                             .always());
        // A dropped connection still ends in an envelope the caller can use: status false, no
        // data, and both message and reason empty.
        const auto answer = finish(detail.getProcessingAreaDetail(1));
        QCOMPARE(answer.status, false);
        QVERIFY(!answer.data);
        QVERIFY(answer.message.isEmpty());
        QCOMPARE(answer.reason, QString());
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included below for its
// meta-object to be built.
QTEST_MAIN(TestProcessingAreaRecords)
#include "tst_processingarearecords.moc"
