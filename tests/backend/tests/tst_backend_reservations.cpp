// The stand-in's reservations: the store's pages by status, newest first; a create, an edit and
// a status change stored as sent; the delete read from its query; and the refusals a real server
// makes (a past time, blank details, another store, an unknown status or reservation).
#include "backendclient.h"
#include "standinbackend.h"
#include "testjson.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
const QString kPage = QStringLiteral("/api/client/page/reservation/get-with-paging");
const QString kCreate = QStringLiteral("/api/client/page/reservation/create");
const QString kUpdate = QStringLiteral("/api/client/page/reservation/update");
const QString kDelete = QStringLiteral("/api/client/page/reservation/delete");
// The store the tests log in to, and the one whose records are read straight from the backend. The
// refusal rows send 102 to stand for another store.
constexpr qint64 kCafe = 101;

// Keeps the order of the page, so comparing the result checks the sorting as well as the
// membership. An answer without a "data" array gives an empty list.
QList<qint64> ids(const QJsonObject &page)
{
    QList<qint64> out;
    for (const QJsonValue &v : page.value(QLatin1String("data")).toArray())
        out << v.toObject().value(QLatin1String("id")).toInteger();
    return out;
}

// Reads the text of the first entry in the "message" array. An empty or missing array gives an
// empty string rather than a failure, because QJsonArray::first() yields an undefined value there.
QString firstMessage(const QJsonObject &answer)
{
    return answer.value(QLatin1String("message"))
        .toArray()
        .first()
        .toObject()
        .value(QLatin1String("message"))
        .toString();
}
} // namespace

// One backend serves the whole class. init() puts its records and its clock back before each test
// and each data row, so a test may create or delete freely without upsetting the next one.
class TestBackendReservations : public QObject
{
    Q_OBJECT

    StandInBackend m_backend;

    // Logs in afresh on each call, so the backend must already be listening. Tests mostly use the
    // client as a temporary that dies at the end of the statement, which is why they keep the
    // returned Answer and not the client.
    std::unique_ptr<BackendClient> client(qint64 company = kCafe)
    {
        auto c = std::make_unique<BackendClient>(m_backend.baseUrl());
        c->setToken(m_backend.login(QStringLiteral("thungan.giobien"), company));
        return c;
    }
    // Reads the record from the backend's own collection instead of over HTTP, so a check does not
    // depend on the endpoint under test. The result is empty when the store has no such
    // reservation; dereference it only for an id known to exist.
    [[nodiscard]] std::optional<QJsonObject> stored(qint64 id)
    {
        return m_backend.collection(QStringLiteral("reservation"))->get(kCafe, id);
    }

private Q_SLOTS:
    // Runs before each data row too. The server is started the first time and then left listening,
    // while the reset is repeated each time.
    void init()
    {
        QVERIFY(m_backend.reset());
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
        // Fixes the present at noon on 7 May 2024, so the bodies below can use literal dates:
        // 12:05 that day is still to come and 11:59 is past, whatever the real date is.
        m_backend.setTimeSource([] { return QDateTime(QDate(2024, 5, 7), QTime(12, 0)); });
    }

    // "listed" is the expected page in order, while "count" is the number of reservations matching
    // the status over all pages. The two differ as soon as the page is smaller than the result.
    void pagesByStatus_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<qint64>>("listed");
        QTest::addColumn<int>("count");
        // An empty status means no filter. The expected ids do not run in numeric order, so a
        // plain sort by id would fail this row.
        QTest::newRow("every status") << "page=0&size=10&status=" << QList<qint64>{34, 33, 32, 31, 35, 36} << 6;
        QTest::newRow("waiting") << "page=0&size=10&status=0" << QList<qint64>{34, 33} << 2;
        QTest::newRow("arrived") << "page=0&size=10&status=1" << QList<qint64>{32, 31} << 2;
        QTest::newRow("seated") << "page=0&size=10&status=2" << QList<qint64>{35} << 1;
        QTest::newRow("cancelled") << "page=0&size=10&status=3" << QList<qint64>{36} << 1;
        // Pages count from 0. With size 4, page 1 skips 34, 33, 32 and 31 and lists the remaining
        // 35 and 36, and the count stays 6.
        QTest::newRow("second page of four") << "page=1&size=4&status=" << QList<qint64>{35, 36} << 6;
    }
    void pagesByStatus()
    {
        QFETCH(QString, query);
        QFETCH(QList<qint64>, listed);
        QFETCH(int, count);
        const Answer a = client()->get(kPage, QUrlQuery(query));
        QCOMPARE(a.status, 200);
        QCOMPARE(ids(a.json()), listed);
        QCOMPARE(a.json().value("count").toInt(), count);
        // Every record carries its two times.
        for (const QJsonValue &v : a.json().value("data").toArray()) {
            QVERIFY(v.toObject().value("createTime").isString());
            QVERIFY(v.toObject().value("updateTime").isString());
        }
    }

    // A page that cannot be parsed is refused with HTTP status 400, unlike the refused creates
    // below, which answer 200 with a false "status" in the body.
    void aPageNotANumberIsABadRequest()
    {
        QCOMPARE(client()->get(kPage, QUrlQuery(QStringLiteral("page=x&size=10"))).status, 400);
    }

    // Sends a null status and a name with spaces around it. The record read back has status 0,
    // which is waiting, and the trimmed name "Chị Mai".
    void aCreateIsStoredWaiting()
    {
        const Answer a = client()->post(kCreate,
            J("{'id':null,'comId':101,'customerName':' Chị Mai ','customerPhone':'0901234567','orderDate':'2024-05-07',"
              "'orderTime':'12:05','status':null,'arrivalTime':null,'peopleCount':3,'note':'Gần cửa sổ'}"));
        QCOMPARE(a.json().value("status").toBool(), true);
        QCOMPARE(firstMessage(a.json()), QStringLiteral("Đặt chỗ thành công"));
        // The list is newest first, so a page of one record is enough to find the new reservation
        // without knowing its id.
        const QJsonArray first
            = client()->get(kPage, QUrlQuery(QStringLiteral("page=0&size=1"))).json()["data"].toArray();
        const QJsonObject made = first.first().toObject();
        QCOMPARE(made.value("customerName").toString(), QStringLiteral("Chị Mai"));
        QCOMPARE(made.value("status").toInt(), 0);
        QCOMPARE(made.value("peopleCount").toInt(), 3);
        QCOMPARE(made.value("orderTime").toString(), QStringLiteral("12:05"));
    }

    // Each row starts from the same complete body and spoils one field, so the expected message
    // can come from that field alone.
    void aCreateIsRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // Lays the row's changes over the complete body. Insert replaces the value of a key that
        // is already there, so a null in the changes blanks a field rather than removing it.
        const auto body = [](const char *changes) {
            QJsonObject o
                = QJsonDocument::fromJson(J("{'id':null,'comId':101,'customerName':'An','customerPhone':'0901',"
                                            "'orderDate':'2024-05-07','orderTime':'13:00','status':null,"
                                            "'arrivalTime':null,'peopleCount':1,'note':''}"))
                      .object();
            const QJsonObject c = QJsonDocument::fromJson(J(changes)).object();
            for (auto it = c.begin(); it != c.end(); ++it)
                o.insert(it.key(), it.value());
            return QJsonDocument(o).toJson(QJsonDocument::Compact);
        };
        // One minute before the fixed noon on the same day, so the time of day has to be compared
        // and not just the date.
        QTest::newRow("a past time") << body("{'orderTime':'11:59'}")
                                     << "Thời gian đặt phải lớn hơn thời gian hiện tại";
        QTest::newRow("no day") << body("{'orderDate':null}") << "Thời gian đặt không hợp lệ";
        QTest::newRow("a blank name") << body("{'customerName':'  '}") << "Tên khách hàng không được để trống";
        QTest::newRow("no phone") << body("{'customerPhone':null}") << "Số điện thoại không được để trống";
        QTest::newRow("no people") << body("{'peopleCount':0}") << "Số lượng người phải lớn hơn 0";
        QTest::newRow("another store") << body("{'comId':102}") << "Không tìm thấy thông tin cửa hàng";
    }
    // A refusal is an ordinary HTTP 200 whose body says false and gives the reason. The size of 6
    // is the number of reservations the store has after a reset, so it shows that nothing was
    // added.
    void aCreateIsRefused()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        const Answer a = client()->post(kCreate, body);
        QCOMPARE(a.status, 200);
        QCOMPARE(a.json().value("status").toBool(), false);
        QCOMPARE(firstMessage(a.json()), message);
        QCOMPARE(m_backend.collection(QStringLiteral("reservation"))->records(kCafe).size(), 6);
    }

    // The update endpoint takes two kinds of body. With a null status it is an edit and the
    // details are checked; with a status set, the other details may be null. Both succeed with the
    // same message.
    void updatesAndTheirRefusals_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("message");
        QTest::newRow("an edit of a waiting one")
            << J("{'id':33,'comId':101,'customerName':'Minh Anh','customerPhone':'0903111222','orderDate':'2024-05-08',"
                 "'orderTime':'19:00','status':null,'arrivalTime':null,'peopleCount':8,'note':''}")
            << true << "Cập nhật đặt bàn thành công";
        // All details are null here and the update is still accepted, whereas the blank name in
        // the next row, sent with a null status, is refused.
        QTest::newRow("a status change") << J(
            "{'id':33,'comId':101,'customerName':null,'customerPhone':null,'orderDate':null,'orderTime':null,"
            "'status':1,'arrivalTime':null,'peopleCount':null,'note':null}")
                                         << true << "Cập nhật đặt bàn thành công";
        QTest::newRow("a blank name") << J("{'id':33,'comId':101,'customerName':' ','status':null}") << false
                                      << "Tên khách hàng không được để trống";
        QTest::newRow("an unknown status")
            << J("{'id':33,'comId':101,'status':7}") << false << "Trạng thái không hợp lệ";
        QTest::newRow("an unknown reservation")
            << J("{'id':99,'comId':101,'status':1}") << false << "Không tìm thấy lịch đặt bàn";
        // Reservation 33 exists in store 101, so it is the store id in the body that causes this
        // refusal.
        QTest::newRow("another store") << J("{'id':33,'comId':102,'status':1}") << false
                                       << "Không tìm thấy thông tin cửa hàng";
    }
    void updatesAndTheirRefusals()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, done);
        QFETCH(QString, message);
        // Reservation 33 is the one watched in all rows, even where the body names 99: a refused
        // update must not touch it. It exists after each reset, so the dereference holds.
        const QJsonObject before = *stored(33);
        const Answer a = client()->put(kUpdate, body);
        QCOMPARE(a.json().value("status").toBool(), done);
        QCOMPARE(firstMessage(a.json()), message);
        // A refusal must leave the whole record equal, its update time included. After an accepted
        // update the time must have moved away from the one stored before.
        if (!done)
            QCOMPARE(*stored(33), before);
        else
            QVERIFY(stored(33)->value("updateTime") != before.value("updateTime"));
    }

    // The request is a POST with an empty body; the store and the reservation are named in the
    // query. The empty areaId and name are accepted and do not hinder the delete.
    void theDeleteReadsItsQuery()
    {
        const Answer a
            = client()->send("POST", kDelete, {}, QUrlQuery(QStringLiteral("areaId=&comId=101&id=36&name=")));
        QCOMPARE(a.json().value("status").toBool(), true);
        QCOMPARE(firstMessage(a.json()), QStringLiteral("Xoá lịch hẹn thành công"));
        QVERIFY(!stored(36));
        // Gone, it cannot go twice; without an id it is a bad request; another store's is refused.
        QCOMPARE(firstMessage(client()->send("POST", kDelete, {}, QUrlQuery(QStringLiteral("id=36&comId=101"))).json()),
            QStringLiteral("Không tìm thấy lịch đặt bàn"));
        // A missing id is an HTTP 400, while an unknown id or another store's is told by the
        // message in the body.
        QCOMPARE(client()->send("POST", kDelete, {}, QUrlQuery(QStringLiteral("comId=101"))).status, 400);
        QCOMPARE(firstMessage(client()->send("POST", kDelete, {}, QUrlQuery(QStringLiteral("id=35&comId=102"))).json()),
            QStringLiteral("Không tìm thấy thông tin cửa hàng"));
        // Reservation 35 belongs to store 101, so the delete that named store 102 must have left
        // it in place.
        QVERIFY(stored(35));
    }
};

// Runs the tests under a QCoreApplication, which gives the network classes their event loop
// without needing a display. The moc include that follows is required because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBackendReservations)
#include "tst_backend_reservations.moc"
