// The warehouse repositories over the in-process stand-in: each call's path and method, the list
// query's keys (a keyword holding query syntax stays one value), the delete body byte for byte,
// what the answers read as, a refusal as it came and an unreadable answer as none.
#include "repository/warehousedetailrepository.h"
#include "repository/warehouserepository.h"

#include "controller/basegetxcontroller.h"
#include "script.h"
#include "storetestsession.h"
#include "warehouseendpoints.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv;
using namespace qorv::warehouse;
using namespace qorv::test;
using backend::Script;
using backend::WarehouseEndpoints;

// Each test puts its documents or a scripted answer into `server`, calls a repository, then checks
// both the answer and the request that `server` recorded. `server` lives for the whole class,
// while the session and the owning controller are rebuilt around each test.
class TestWarehouseRepository : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StoreTestSession> session;
    ClosingPtr<BaseGetxController> owner;

    // Inserts a document of company 101, the one `init` enters. Its single line agrees with the
    // totals: 2 × 18000 = 36000. The line has no `inventoryCount`, which the detail test relies
    // on.
    void addDocument(qint64 id, int type, const QString &date)
    {
        server.collection(WarehouseEndpoints::documentCollection)
            ->insert(QJsonObject{{"id", id}, {"comId", 101}, {"type", type}, {"date", date},
                {"no", QStringLiteral("NK%1").arg(id)}, {"businessTypeCode", "N5"}, {"productTypes", 1},
                {"quantity", 2}, {"totalAmount", 36000}, {"amount", 36000}, {"discountAmount", 0}, {"costAmount", 0},
                {"customerName", "Đại lý Minh An"}, {"supplierName", "Đại lý Minh An"}, {"typeDesc", "Nhập kho"},
                {"detail",
                    QJsonArray{QJsonObject{{"id", 1}, {"productProductUnitId", 341}, {"quantity", 2},
                        {"unitPrice", 18000}, {"totalAmount", 36000}, {"productName", "Sữa tươi"}}}}});
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void init()
    {
        // The session must exist and the store be entered before the controller that owns the
        // repositories is created.
        session = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::Real);
        session->enterStore(101, QStringLiteral("minhkhoa"));
        owner.reset(new BaseGetxController());
        owner->onInit();
    }
    void cleanup()
    {
        // The reverse order of `init`: the controller goes before the session it was created in.
        owner.reset();
        session.reset();
    }

    void theListSendsItsQuery()
    {
        addDocument(1, 1, "2024-05-07T10:30:00");
        WarehouseRepository repo(owner.get());
        // Pasted unescaped into the address, this keyword would end at "x" and add a second `type`
        // of 2.
        const WarehouseRequest request{101, "2024-05-01 00:00", "2024-05-31 23:59", 1, "x&type=2", 0, 10};
        const auto answer = finish(repo.getWarehouse(request));
        QVERIFY(answer);
        QVERIFY(answer->status);
        QVERIFY(answer->data);
        const auto sent = server.requestsTo(WarehouseEndpoints::listPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("GET"));
        const QUrlQuery q = sent.first().query;
        // The decoded keyword is whole again, and the check on `type` below finds the single value
        // 1, so nothing spilled out of it.
        QCOMPARE(q.queryItemValue("keyword", QUrl::FullyDecoded), QStringLiteral("x&type=2"));
        QCOMPARE(q.allQueryItemValues("type"), QStringList{"1"});
        QCOMPARE(q.queryItemValue("fromDate", QUrl::FullyDecoded), QStringLiteral("2024-05-01 00:00"));
        QCOMPARE(q.queryItemValue("size"), QStringLiteral("10"));
        // Nothing matches the keyword; the period's totals still come.
        QVERIFY(answer->data->inOutWardList.isEmpty());
        // The total is that of document 1, which is of type 1 and dated inside the period, though
        // the keyword keeps it out of the list.
        QCOMPARE(answer->data->inWardAmount, std::optional<double>(36000));

        // The same query with an empty keyword finds the document, so the empty list above was due
        // to the keyword and not to the period or type.
        const auto all = finish(repo.getWarehouse({101, "2024-05-01 00:00", "2024-05-31 23:59", 1, "", 0, 10}));
        QVERIFY(all && all->data);
        QCOMPARE(all->data->inOutWardList.size(), 1);
        QCOMPARE(all->data->inOutWardList.first().date, QDateTime(QDate(2024, 5, 7), QTime(10, 30)));
    }

    void anUnreadablePageIsNoAnswer()
    {
        // The scripted answer claims success, but its one entry has only an `id`. The entry cannot
        // be read, so neither can the page, and the caller gets no answer at all despite the true
        // status.
        server.addScript(Script::on("GET", WarehouseEndpoints::listPath)
                             .json(QJsonObject{{"status", true},
                                 {"data", QJsonObject{{"inOutWardList", QJsonArray{QJsonObject{{"id", 1}}}}}}}));
        WarehouseRepository repo(owner.get());
        QVERIFY(!finish(repo.getWarehouse(WarehouseRequest())));
    }

    void theDetailAndItsRefusal()
    {
        addDocument(27, 1, "2024-05-07T10:30:00");
        WarehouseDetailRepository repo(owner.get());
        const auto answer = finish(repo.getWarehouseDetail(27));
        QVERIFY(answer && answer->status && answer->data);
        QCOMPARE(answer->data->no, QStringLiteral("NK27"));
        QCOMPARE(answer->data->detail.size(), 1);
        // The stock of the line's product unit as it is now.
        QCOMPARE(answer->data->detail.first().inventoryCount, 10.0);
        QCOMPARE(server.requestsTo("/api/page/rs-inoutward/by-id/27").size(), 1);
        // A refusal is still an answer: the optional holds a value with a false status and the
        // server's reason. Callers have to tell it apart from the empty optional of an unreadable
        // answer.
        const auto missing = finish(repo.getWarehouseDetail(999));
        QVERIFY(missing);
        QVERIFY(!missing->status);
        QCOMPARE(missing->reason, QStringLiteral("Không tìm thấy chứng từ"));
    }

    void theDeletion()
    {
        addDocument(28, 1, "2024-05-07T10:30:00");
        WarehouseDetailRepository repo(owner.get());
        // The document id comes first here and the company second, while the body below is written
        // with the company first.
        const auto answer = finish(repo.deleteWarehouseDetail(28, 101));
        QVERIFY(answer && answer->status);
        const auto sent = server.requestsTo(WarehouseEndpoints::deletePath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("PUT"));
        // Compared as raw bytes, so key order, spacing and whole numbers without a decimal all
        // count.
        QCOMPARE(sent.first().body, QByteArray("{\"comId\":101,\"rsInoutwardId\":28}"));
        QVERIFY(!server.collection(WarehouseEndpoints::documentCollection)->get(101, 28));
    }
};

QTEST_MAIN(TestWarehouseRepository)
#include "tst_warehouserepository.moc"
