// A bill saved for a booked guest at the table chosen for them, against the stand-in: the
// reservation takes its place (status 2) before the tickets start and the screen closes, also on
// a slow network; a failed update leaves the stored bill alone and is never sent again.
#include "createorder/subcontroller/orderhandlingctrlimp.h"
#include "models/argumentmodel.h"
#include "print/printentry.h"

#include "reservationendpoints.h"

#include "createordertesthelpers.h"
#include "kitchentesthelpers.h"
#include "savetesthelpers.h"
#include "testjson.h"

#include <QPointer>

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;

namespace {

constexpr qint64 kReservationId = 31; // the café's guest who has arrived (status 1)

/// What the screen was doing when the reservation update reached the back-end.
struct AtTheUpdate
{
    bool seen = false;
    bool screenOpen = false;
    bool saving = false;
    qsizetype tickets = -1;
};

} // namespace

class TestReservedGuest : public QObject, public SaveFixture
{
    Q_OBJECT

    /// The reservation's status as the stand-in holds it (-1 when it has none).
    int reservationStatus()
    {
        const auto *reservations = server.collection(backend::ReservationEndpoints::reservationCollection);
        const auto stored = reservations ? reservations->get(101, kReservationId) : std::nullopt;
        return stored ? stored->value(QStringLiteral("status")).toInt(-1) : -1;
    }

    /// The screen as the table page opens it for the guest: Bàn 12 carrying the reservation.
    CreateOrderCtrlImp *openedForTheGuest()
    {
        ArgumentModel argument;
        argument.table = std::make_shared<AreaTableModel>();
        argument.table->areaUnitId = 12;
        argument.table->areaUnitName = QStringLiteral("Bàn 12");
        argument.table->areaName = QStringLiteral("Tầng 1");
        argument.table->reservationId = kReservationId;
        argument.isFromTable = true;
        return opened(101, QVariant::fromValue(argument));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startCase()); }
    void init() { startTest(); }
    void cleanup() { endTest(); }

    void theGuestsPlaceIsTakenBeforeTheScreenCloses_data()
    {
        QTest::addColumn<int>("delayMs");

        QTest::newRow("a quick answer") << 0;
        QTest::newRow("a slow answer") << 1500;
    }
    void theGuestsPlaceIsTakenBeforeTheScreenCloses()
    {
        QFETCH(int, delayMs);
        // GIVEN the guest's table on the selling screen, opened from the table page, and a
        // reservation update the back-end answers late
        QCOMPARE(reservationStatus(), 1);
        CreateOrderCtrlImp *c = openedForTheGuest();
        QVERIFY(c);
        QVERIFY(c->isFromTable());
        QCOMPARE(c->deliveryType(), 1);
        if (delayMs > 0)
            server.addScript(Script::on("PUT", kReservation).delay(delayMs));
        const RecordingPrintEntry *record = printRecord(*c);
        QVERIFY(record);
        const qsizetype ticketsBefore = record->calls().size();
        AtTheUpdate atTheUpdate;
        QPointer<CreateOrderCtrlImp> screen(c);
        const QObject watching; // the watch ends with this row
        connect(&server, &backend::StandInBackend::requestReceived, &watching,
            [&atTheUpdate, screen, c, ticketsBefore](const backend::RecordedRequest &request) {
                if (request.path != kReservation || atTheUpdate.seen)
                    return;
                atTheUpdate.seen = true;
                atTheUpdate.screenOpen = !screen.isNull();
                atTheUpdate.saving = screen && c->isSaving();
                atTheUpdate.tickets = screen ? printRecord(*c)->calls().size() - ticketsBefore : -1;
            });

        // WHEN a bill is saved for the guest and the screen closes as it does after a save
        QVERIFY(!pick(c, 2).isEmpty());
        c->save();
        QTRY_VERIFY_WITH_TIMEOUT(closedWith->has_value(), 10000);
        QTRY_VERIFY(!Registry::instance().isRegistered<CreateOrderCtrl>());

        // THEN the update reached the back-end while the screen was still open, holding its
        // actions off, before any ticket started
        QVERIFY(atTheUpdate.seen);
        QVERIFY(atTheUpdate.screenOpen);
        QVERIFY(atTheUpdate.saving);
        QCOMPARE(atTheUpdate.tickets, qsizetype(0));
        // AND the guest's place is taken by exactly one bill, with exactly one update
        QCOMPARE(reservationStatus(), 2);
        QCOMPARE(creates().size(), 1);
        QCOMPARE(server.bills(101).size(), 1);
        QCOMPARE(server.bills(101).first().value(QStringLiteral("reservationId")).toInteger(), kReservationId);
        QCOMPARE(server.bills(101).first().value(QStringLiteral("areaUnitId")).toInteger(), qint64(12));
        const auto updates = server.requestsTo(kReservation);
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates.first().jsonObject().value(QStringLiteral("id")).toInteger(), kReservationId);
        QCOMPARE(updates.first().jsonObject().value(QStringLiteral("status")).toInt(), 2);
        // AND the save went on as usual: its ticket and its success text
        QCOMPARE(record->calls().size() - ticketsBefore, qsizetype(1));
        QCOMPARE(snackBars().last().first, QStringLiteral("Lưu đơn hàng thành công"));
    }

    void aFailedUpdateLeavesTheStoredBillAlone_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("fault");

        QTest::newRow("refused") << 200
                                 << J("{'status':false,'reason':'RESERVATION_INVALID','message':[{'code':'RESERVATION',"
                                      "'message':'Lịch hẹn không hợp lệ'}]}")
                                 << int(Fault::None);
        QTest::newRow("HTTP 500") << 500 << QByteArray("oops") << int(Fault::None);
        QTest::newRow("dropped") << 200 << QByteArray() << int(Fault::DropConnection);
        QTest::newRow("time-out") << 200 << QByteArray() << int(Fault::NeverAnswer);
    }
    void aFailedUpdateLeavesTheStoredBillAlone()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, fault);
        // GIVEN the guest's table on the selling screen and a reservation update that fails
        BaseRequest::setTimeoutMs(700);
        CreateOrderCtrlImp *c = openedForTheGuest();
        QVERIFY(c);
        Script script = Script::on("PUT", kReservation).status(status).fault(Fault(fault));
        if (!body.isEmpty())
            script.raw(body, "application/json");
        server.addScript(script);
        // The print entry outlives the screen: what it recorded is read after the screen closed.
        const RecordingPrintEntry *record = printRecord(*c);
        QVERIFY(record);
        const qsizetype ticketsBefore = record->calls().size();

        // WHEN a bill is saved for the guest
        QVERIFY(!pick(c, 2).isEmpty());
        c->save();
        QTRY_VERIFY_WITH_TIMEOUT(closedWith->has_value(), 10000);
        QTRY_VERIFY(!Registry::instance().isRegistered<CreateOrderCtrl>());

        // THEN the stored bill stands, once: its ticket printed and the screen closed as after
        // any save, with its text
        QCOMPARE(record->calls().size() - ticketsBefore, qsizetype(1));
        QCOMPARE(creates().size(), 1);
        QCOMPARE(server.bills(101).size(), 1);
        QCOMPARE(server.requestsTo(kUpdate).size(), 0);
        QVERIFY(shownTexts(QStringLiteral("snackbar")).contains(QStringLiteral("Lưu đơn hàng thành công")));
        // AND the update was sent once, not repeated, and the reservation kept its status
        QCOMPARE(server.requestsTo(kReservation).size(), 1);
        QCOMPARE(reservationStatus(), 1);
    }
};

QTEST_GUILESS_MAIN(TestReservedGuest)
#include "tst_reservedguest.moc"
