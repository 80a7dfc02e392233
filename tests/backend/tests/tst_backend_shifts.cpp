// The shift endpoints: the list by period, the back-end's own expected cash and variance (from
// the cash bills of the shift's employee), open and close, and who may open shifts.
#include "backendclient.h"
#include "billendpoints.h"
#include "shiftendpoints.h"
#include "standinbackend.h"
#include "testjson.h"

#include <QJsonArray>
#include <QTest>
#include <QUrlQuery>

using namespace qorv::backend;

namespace {
const QString kList = QStringLiteral("/api/client/page/shift/get-with-paging");
const QString kById = QStringLiteral("/api/client/page/shift/by-id/");
const QString kCheckOpen = QStringLiteral("/api/client/page/shift/check-open");
const QString kOpen = QStringLiteral("/api/client/page/shift/open");
const QString kClose = QStringLiteral("/api/client/page/shift/close");
const QString kEmployees = QStringLiteral("/api/client/page/employee/config/get-with-paging");
const QString kPermission = QStringLiteral("/api/client/page/shift/update-permission");
// The tests log in as minhkhoa for user 1 and as thungan.baichay for user 4. The request bodies
// spell store 102 out as 'comId':102, so a change of kFuelStore has to be made in them too.
constexpr qint64 kFuelStore = 102;
constexpr qint64 kOwner = 1;
constexpr qint64 kCashier = 4;

// Pages count from 0. The two dates and isStart are sent even when empty, so a call without a
// period still carries the keys fromDate and toDate, with no value.
QUrlQuery pageQuery(int page, int size, const QString &from = {}, const QString &to = {})
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("page"), QString::number(page));
    q.addQueryItem(QStringLiteral("size"), QString::number(size));
    q.addQueryItem(QStringLiteral("fromDate"), from);
    q.addQueryItem(QStringLiteral("toDate"), to);
    q.addQueryItem(QStringLiteral("isStart"), QString());
    return q;
}

// Keeps the order of the answer, so a comparison with a list checks the sorting as well. A missing
// data or details reads as an empty array and gives an empty list, which is why listByPeriod
// checks the status on its own.
QList<int> idsOf(const QJsonObject &answer)
{
    QList<int> ids;
    for (const QJsonValue &v : answer.value("data").toObject().value("details").toArray())
        ids << v.toObject().value("id").toInt();
    return ids;
}
} // namespace

class TestBackendShifts : public QObject
{
    Q_OBJECT

    /// A paid bill of the fuel store taken by `userId` now.
    void paidBill(qint64 userId, const QString &method, double amount, double refund, int status = 1)
    {
        // The total is what the shop keeps, while the payment holds the amount handed over and the
        // change apart: 500 000 with 20 000 back is a bill of 480 000. The seed goes past the HTTP
        // endpoints, so no login is needed and any user id can be given.
        BillEndpoints::seed(m_backend.store(), kFuelStore, userId,
            QJsonObject{{"status", status}, {"totalAmount", amount - refund},
                {"payment", QJsonObject{{"paymentMethod", method}, {"amount", amount}, {"refund", refund}}}});
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and before each data row, so every row starts
    // from the seeded shifts at 09:00.
    void init()
    {
        QVERIFY(m_backend.reset());
        // The server is started once and then keeps listening; later calls only reset its data.
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
        m_now = QDateTime(QDate(2024, 5, 7), QTime(9, 0));
        // The function reads m_now each time it is asked, so a test moves the back-end's time by
        // assigning m_now, with no need to set the source again.
        m_backend.setTimeSource([this] { return m_now; });
    }

    // Expected is opening + 730 000 + other receipts − other payments, and variance is counted −
    // expected. First row: 1 500 000 + 730 000 + 200 000 − 50 000 = 2 380 000, and 2 350 000
    // counted leaves −30 000. Last row: 0 + 730 000 − 100 000 = 630 000, and 645 000 counted
    // leaves 15 000. A change to the bills in the test moves the 730 000 and so every row.
    void expectedCashAndVariance_data()
    {
        QTest::addColumn<double>("opening");
        QTest::addColumn<double>("otherReceipts");
        QTest::addColumn<double>("otherPayments");
        QTest::addColumn<double>("counted");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("variance");
        // Cash kept from the bills of the shift: 500 000 − 20 000 change + 250 000 = 730 000.
        QTest::newRow("short by 30 000") << 1500000.0 << 200000.0 << 50000.0 << 2350000.0 << 2380000.0 << -30000.0;
        QTest::newRow("exact") << 1000000.0 << 0.0 << 0.0 << 1730000.0 << 1730000.0 << 0.0;
        QTest::newRow("over by 15 000") << 0.0 << 0.0 << 100000.0 << 645000.0 << 630000.0 << 15000.0;
    }

    // The clock runs 09:00 for the early bill, 10:00 for the opening, 10:30 for the bills of the
    // shift and 11:00 for the close. The cash book update names only the id and two amounts; the
    // opening cash has to survive it, as it is part of the expected sum.
    void expectedCashAndVariance()
    {
        QFETCH(double, opening);
        QFETCH(double, otherReceipts);
        QFETCH(double, otherPayments);
        QFETCH(double, counted);
        QFETCH(double, expected);
        QFETCH(double, variance);
        // GIVEN the owner of the fuel store, who has no shift there: a bill before the shift
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), kFuelStore));
        // Stamped an hour before the opening. If the start of the shift were ignored, the cash
        // received would be 830 000 instead of 730 000.
        paidBill(kOwner, ShiftEndpoints::cashMethod, 100000, 0);
        m_now = m_now.addSecs(3600);
        // The format 'f' with no decimals writes 1500000; the default format of QByteArray::number
        // would give 1.5e+06.
        const QJsonObject opened = client
                                       .post(kOpen,
                                           J("{'money':%1,'comId':102,'description':'Ca sáng'}")
                                               .replace("%1", QByteArray::number(opening, 'f', 0)))
                                       .json();
        QVERIFY2(opened.value("status").toBool(), opened.value("reason").toString().toUtf8());
        const int id = opened.value("data").toObject().value("id").toInt();
        // the cash book of the shift, as the back-end records it
        m_backend.collection(ShiftEndpoints::shiftCollection)
            ->update(kFuelStore,
                QJsonObject{{"id", id}, {"otherReceiptAmount", otherReceipts}, {"otherPaymentAmount", otherPayments}},
                m_now);

        // WHEN bills are paid during the shift: cash (counted less the change), a transfer, a
        // bill only saved, a cashier's bill
        m_now = m_now.addSecs(1800);
        // Counts as 480 000, the amount less the change.
        paidBill(kOwner, ShiftEndpoints::cashMethod, 500000, 20000);
        // The label is written out here instead of taken from cashMethod. It has to count as cash
        // too, or the sum would stop at 480 000.
        paidBill(kOwner, QStringLiteral("Tiền mặt"), 250000, 0);
        // This bill and the two after it must stay out, each for one reason: the method, the
        // status 0, the employee. Their amounts differ, so a wrong total tells which one slipped
        // in: 1 030 000, 1 130 000 or 1 630 000.
        paidBill(kOwner, QStringLiteral("Chuyển khoản"), 300000, 0);
        paidBill(kOwner, ShiftEndpoints::cashMethod, 400000, 0, 0);
        paidBill(kCashier, ShiftEndpoints::cashMethod, 900000, 0);

        // THEN the running shift shows the back-end's figures
        const QJsonObject running = client.get(kById + QString::number(id)).json().value("data").toObject();
        QCOMPARE(running.value("receiveAmount").toDouble(), 730000.0);
        QCOMPARE(running.value("expectedCash").toDouble(), expected);
        // Nothing has been counted yet, so there is no variance. The key must be there with a null
        // value: a missing key reads as undefined, for which isNull() is false.
        QVERIFY(running.value("cashVariance").isNull());

        // and closing takes its own expected cash, whatever the client sends
        m_now = m_now.addSecs(1800);
        // The expectedCash of 9 999 999 matches no row, so it would show up at once if the
        // back-end took it over.
        const QByteArray body = QByteArray("{\"id\":") + QByteArray::number(id)
            + ",\"money\":" + QByteArray::number(counted, 'f', 0)
            + ",\"comId\":102,\"description\":\"Kết ca\",\"expectedCash\":9999999}";
        const QJsonObject closed = client.post(kClose, body).json();
        QVERIFY(closed.value("status").toBool());
        const QJsonObject after = closed.value("data").toObject();
        QCOMPARE(after.value("expectedCash").toDouble(), expected);
        QCOMPARE(after.value("cashVariance").toDouble(), variance);
        QCOMPARE(after.value("closingCash").toDouble(), counted);
        // Status 0 marks the shift as closed.
        QCOMPARE(after.value("status").toInt(), 0);

        // a bill paid after the close changes the closed shift no more
        paidBill(kOwner, ShiftEndpoints::cashMethod, 700000, 0);
        // The clock has not moved since the close, so the late bill bears the same time, 11:00.
        // Even then the figures must stay as the close left them.
        const QJsonObject later = client.get(kById + QString::number(id)).json().value("data").toObject();
        QCOMPARE(later.value("expectedCash").toDouble(), expected);
        QCOMPARE(later.value("cashVariance").toDouble(), variance);
    }

    // Shift 2 is the cashier's running one and shift 1 a finished one. The running shift adds new
    // bills to the sales it was seeded with, while the finished one gives back its recorded
    // figures.
    void seededShiftsKeepTheirFigures()
    {
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("thungan.baichay"), kFuelStore));
        // 2 000 000 opening + 19 350 000 sales recorded before; no bill since.
        QCOMPARE(
            client.get(kById + QStringLiteral("2")).json().value("data").toObject().value("expectedCash").toDouble(),
            21350000.0);
        // A cash bill of the cashier now adds to the running shift.
        paidBill(kCashier, ShiftEndpoints::cashMethod, 650000, 50000);
        // The bill keeps 650 000 − 50 000 = 600 000, so receipts go from 19 350 000 to 19 950 000,
        // and with the opening 2 000 000 the expected cash is 21 950 000.
        const QJsonObject two = client.get(kById + QStringLiteral("2")).json().value("data").toObject();
        QCOMPARE(two.value("receiveAmount").toDouble(), 19950000.0);
        QCOMPARE(two.value("expectedCash").toDouble(), 21950000.0);
        // The finished one stays as it was closed.
        const QJsonObject one = client.get(kById + QStringLiteral("1")).json().value("data").toObject();
        QCOMPARE(one.value("expectedCash").toDouble(), 18500000.0);
        QCOMPARE(one.value("cashVariance").toDouble(), -50000.0);
    }

    // Both ends of the period are included: the same day as from and to still finds the shift of
    // that day. An empty from and to sets no limit.
    void listByPeriod_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("all, running first") << QString() << QString() << QList<int>{2, 1};
        QTest::newRow("the first day") << QStringLiteral("2024-05-05") << QStringLiteral("2024-05-05") << QList<int>{1};
        QTest::newRow("today: the running one")
            << QStringLiteral("2024-05-07") << QStringLiteral("2024-05-07") << QList<int>{2};
        QTest::newRow("before any") << QStringLiteral("2024-05-01") << QStringLiteral("2024-05-04") << QList<int>{};
    }

    void listByPeriod()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QList<int>, ids);
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("thungan.baichay"), kFuelStore));
        const QJsonObject answer = client.get(kList, pageQuery(0, 10, from, to)).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(idsOf(answer), ids);
        // The totals come with the list even when no shift falls in the period, as in the last
        // row.
        QVERIFY(answer.value("data").toObject().contains("totalReceiptAmount"));
    }

    void listPagesAndRefusals()
    {
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("thungan.baichay"), kFuelStore));
        // With one shift per page, page 0 holds shift 2, page 1 holds shift 1, and page 2 lies
        // past the end.
        QCOMPARE(idsOf(client.get(kList, pageQuery(0, 1)).json()), QList<int>{2});
        QCOMPARE(idsOf(client.get(kList, pageQuery(1, 1)).json()), QList<int>{1});
        QCOMPARE(idsOf(client.get(kList, pageQuery(2, 1)).json()), QList<int>{});
        // Dates are taken as year-month-day; the day-first form is refused with HTTP 400, not read
        // as no limit.
        QCOMPARE(client.get(kList, pageQuery(0, 10, QStringLiteral("07/05/2024"))).status, 400);
        // Another store's shifts are not listed.
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), 101));
        // The query names no store, so the store can only come from the login. The new token
        // replaces the old one in the same client.
        QCOMPARE(idsOf(client.get(kList, pageQuery(0, 10)).json()), QList<int>{});
    }

    void employeesOfTheStore()
    {
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), kFuelStore));
        const QJsonObject answer = client.get(kEmployees, pageQuery(0, 10)).json();
        QVERIFY(answer.value("status").toBool());
        // Here data is the array itself with count beside it, unlike the shift list, which nests
        // its rows under data.details.
        const QJsonArray data = answer.value("data").toArray();
        // The owner is logged in to this store but is not among its employees, so the cashier is
        // the single row.
        QCOMPARE(data.size(), 1);
        const QJsonObject cashier = data.first().toObject();
        QCOMPARE(cashier.value("id").toInt(), 4);
        QCOMPARE(cashier.value("name").toString(), QStringLiteral("Phạm Quốc Bảo"));
        QCOMPARE(cashier.value("havePermission").toBool(), true);
        QCOMPARE(cashier.value("companies").toArray().first().toObject().value("comId").toInt(), 102);
        QCOMPARE(answer.value("count").toInt(), 1);
    }

    // Two clients stay logged in side by side, so the owner's change has to reach a cashier whose
    // token was issued before it.
    void permissionGovernsOpening()
    {
        BackendClient owner(m_backend.baseUrl());
        owner.setToken(m_backend.login(QStringLiteral("minhkhoa"), kFuelStore));
        BackendClient cashier(m_backend.baseUrl());
        cashier.setToken(m_backend.login(QStringLiteral("thungan.baichay"), kFuelStore));
        // The cashier's running shift is closed: one may be opened.
        QVERIFY(cashier.post(kClose, J("{'id':2,'money':21350000,'comId':102,'expectedCash':0}"))
                    .json()
                    .value("status")
                    .toBool());
        QCOMPARE(cashier.get(kCheckOpen).json().value("data").toObject().value("canOpenShift").toBool(), true);

        // WHEN the owner takes the right away
        const QJsonObject off = owner.post(kPermission, J("[{'id':4,'comId':102,'havePermission':false}]")).json();
        QVERIFY(off.value("status").toBool());
        // Looks at the request as the back-end received it: the body is a list, even for a single
        // employee.
        QCOMPARE(m_backend.requestsTo(kPermission).last().json().isArray(), true);

        // THEN the cashier may open none, and the list shows the switch off
        QCOMPARE(cashier.get(kCheckOpen).json().value("data").toObject().value("canOpenShift").toBool(), false);
        // The refusal comes inside the answer, as a false status with a code in the first message.
        // The opening is tried as well as check-open, because a client could skip the check.
        const QJsonObject refused = cashier.post(kOpen, J("{'money':1000000,'comId':102}")).json();
        QCOMPARE(refused.value("status").toBool(), false);
        QCOMPARE(refused.value("message").toArray().first().toObject().value("code").toString(),
            QStringLiteral("SHIFT_NOT_ALLOWED"));
        QCOMPARE(owner.get(kEmployees, pageQuery(0, 10))
                     .json()
                     .value("data")
                     .toArray()
                     .first()
                     .toObject()
                     .value("havePermission")
                     .toBool(),
            false);
        // the owner always may
        QCOMPARE(owner.get(kCheckOpen).json().value("data").toObject().value("canOpenShift").toBool(), true);

        // and given back, the cashier opens one again
        QVERIFY(
            owner.post(kPermission, J("[{'id':4,'comId':102,'havePermission':true}]")).json().value("status").toBool());
        QVERIFY(cashier.post(kOpen, J("{'money':1000000,'comId':102}")).json().value("status").toBool());
    }

    // Two kinds of refusal: a body of the wrong shape gets HTTP 400, while a well-formed one that
    // asks for something not allowed gets 200 with a false status and a code.
    void permissionRefusals_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("code");
        QTest::newRow("not a list") << J("{'id':4,'comId':102,'havePermission':false}") << 400 << QString();
        QTest::newRow("empty list") << J("[]") << 400 << QString();
        QTest::newRow("no flag") << J("[{'id':4,'comId':102}]") << 400 << QString();
        QTest::newRow("another store's employee")
            << J("[{'id':2,'comId':102,'havePermission':false}]") << 200 << QStringLiteral("EMPLOYEE_NOT_FOUND");
        QTest::newRow("the owner") << J("[{'id':1,'comId':102,'havePermission':false}]") << 200
                                   << QStringLiteral("EMPLOYEE_NOT_FOUND");
        // The login is for store 102, so an entry for store 101 is refused although the same owner
        // can log in there.
        QTest::newRow("another store") << J("[{'id':4,'comId':101,'havePermission':false}]") << 200
                                       << QStringLiteral("COMPANY_NOT_FOUND");
        // The first entry would pass alone; employee 99 does not exist, so the whole list must be
        // refused.
        QTest::newRow("one bad entry changes nothing")
            << J("[{'id':4,'comId':102,'havePermission':false},{'id':99,'comId':102,'havePermission':false}]") << 200
            << QStringLiteral("EMPLOYEE_NOT_FOUND");
    }

    void permissionRefusals()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, httpStatus);
        QFETCH(QString, code);
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), kFuelStore));
        const Answer a = client.post(kPermission, body);
        QCOMPARE(a.status, httpStatus);
        // For HTTP 400 only the status is compared.
        if (httpStatus == 200) {
            QCOMPARE(a.json().value("status").toBool(), false);
            QCOMPARE(a.json().value("message").toArray().first().toObject().value("code").toString(), code);
        }
        // Asks the store directly, after every row. This is what shows that the good entry of the
        // last row was not applied before the bad one was found.
        QVERIFY(ShiftEndpoints::mayOpen(m_backend.store(), kFuelStore, kCashier));
    }

    // The cashier's request is well formed and concerns his own id, so the role alone decides the
    // refusal.
    void onlyTheOwnerSaysWhoMayOpenShifts()
    {
        BackendClient cashier(m_backend.baseUrl());
        cashier.setToken(m_backend.login(QStringLiteral("thungan.baichay"), kFuelStore));
        const QJsonObject refused
            = cashier.post(kPermission, J("[{'id':4,'comId':102,'havePermission':false}]")).json();
        QCOMPARE(refused.value("status").toBool(), false);
        QCOMPARE(refused.value("message").toArray().first().toObject().value("code").toString(),
            QStringLiteral("ACCESS_DENIED"));
        QVERIFY(ShiftEndpoints::mayOpen(m_backend.store(), kFuelStore, kCashier));
    }

private:
    StandInBackend m_backend;
    // The back-end's present time. Tests only move it forward; init() sets it back.
    QDateTime m_now;
};

// Runs the tests under a QCoreApplication, which gives the network code an event loop without
// needing a display. The .moc include after it is required because the Q_OBJECT class is defined
// in a .cpp file.
QTEST_GUILESS_MAIN(TestBackendShifts)
#include "tst_backend_shifts.moc"
