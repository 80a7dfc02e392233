// The reservation screens' controller against the in-process stand-in: the status tabs and their
// queries, paging, the form's bodies with their key order, a past time moved to five minutes from
// now on the fake clock, the people count, the status changes and the delete as a query, the
// permission refusals, and the life of the reservation handed to the table page.
#include "controller/reservationctrlimp.h"
#include "models/argumentmodel.h"
#include "reservationendpoints.h"
#include "utils/basicfunction.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "areatesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::ReservationEndpoints;
using backend::Script;

namespace {
const QString kPage = QStringLiteral("/api/client/page/reservation/get-with-paging");
const QString kCreate = QStringLiteral("/api/client/page/reservation/create");
const QString kUpdate = QStringLiteral("/api/client/page/reservation/update");
const QString kDelete = QStringLiteral("/api/client/page/reservation/delete");
const QString kRefused = BasicFunction::kRefusedMessage;
// The grants most tests log in with. As the permission test shows, 1601 is needed to save, mark as
// arrived and cancel, and 1605 to delete; a login without the right one ends in a refusal instead
// of a request.
const QStringList kReservationCodes{QStringLiteral("1601"), QStringLiteral("1605"), QStringLiteral("1502")};

/// Closes the controller before it goes, as its page does.
struct CloseReservation
{
    // The order matters: onClose comes first, then up to two seconds of running the event loop
    // until no cancel token is left, and only then the delete. Deleting earlier could leave a
    // running request with a controller that is gone. On a timeout it warns and deletes anyway, so
    // the test still ends.
    void operator()(ReservationCtrlImp *c) const
    {
        c->onClose();
        if (!QTest::qWaitFor([c] { return c->cancelTokens().isEmpty(); }, 2000))
            qWarning("a cancelled request of the reservation controller did not end");
        delete c;
    }
};
using ReservationCtrlPtr = std::unique_ptr<ReservationCtrlImp, CloseReservation>;

// The ids in list order, one for each row. A reservation without an id gives 0 rather than being
// skipped, so an index in this list is also a row of the model.
QList<qint64> ids(const ReservationCtrl &c)
{
    QList<qint64> out;
    for (const ReservationResponse &r : c.reservations())
        out << r.id.value_or(0);
    return out;
}

// The row of a reservation, or -1 when it is not listed. Tests look rows up by id because the list
// order is the server's; the delete test relies on the negative value to see that the row has
// gone.
int rowOf(const ReservationCtrl &c, qint64 id)
{
    return int(ids(c).indexOf(id));
}
} // namespace

class TestReservationCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // The session of the running case, made in init() and dropped in cleanup(). The server's time
    // source reads the clock through this pointer, so the server may be asked for the time only
    // while a session exists.
    std::unique_ptr<TableSession> s;
    // Messages the presenter was given during the case, in order. The permission test compares the
    // whole list, so a second refusal for one action would fail it.
    QStringList refusals;

    // Makes a controller and returns it once its first page is showing. The login has to come
    // before this call, and the store needs at least one reservation, since an empty list never
    // ends the wait successfully.
    ReservationCtrlPtr loaded()
    {
        ReservationCtrlPtr c(new ReservationCtrlImp());
        const int loads = int(server.requestsTo(kPage).size());
        c->onInit();
        // Both conditions are needed: the request count grows when the server receives the call,
        // while the list fills only after the answer has been read. Callers use rows straight
        // away.
        tryVerify(
            [&] { return server.requestsTo(kPage).size() > loads && !c->reservations().isEmpty(); }, "the first page");
        return c;
    }

    /// Waits for the reload an answer starts.
    void waitForReload(int loadsBefore)
    {
        // The count must be taken before the action that triggers the reload. Taken afterwards, it
        // may already include the reload, and this would wait for another that never comes.
        tryVerify([&] { return server.requestsTo(kPage).size() > loadsBefore; }, "the reload");
        // The count shows only that the request arrived. This short pause lets the answer travel
        // back and be applied; checks on the list itself still poll where they depend on it.
        QTest::qWait(20);
    }

    [[nodiscard]] std::optional<QJsonObject> stored(qint64 id)
    {
        return server.collection(ReservationEndpoints::reservationCollection)->get(101, id);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(TableSession::startCase(server)); }
    void init()
    {
        s = std::make_unique<TableSession>(server);
        server.setTimeSource([this] { return s->clock.now(); });
        // The form route is registered with no controller function, since the tests hold that
        // controller themselves. The table route has one, so pushing it gives the table controller
        // that the hand-off test later finds in the registry.
        Router::instance().addRoutes({{ReservationCtrlImp::kFormRoute, {}, {}},
            {ReservationCtrlImp::kTableRoute, {},
                [](const QVariant &args) -> QObject * { return TableCtrlImp::obtain(args); }}});
        refusals.clear();
        BasicFunction::setPresenter({{}, [this](const QString &m) { refusals << m; }});
    }
    void cleanup()
    {
        // The presenter's function writes to a member of this object, so it is taken out before
        // the session is torn down.
        BasicFunction::setPresenter({});
        s.reset();
    }

    // ---- the list ----

    void eachTabListsItsStatus_data()
    {
        // The tab number is the status plus one, with tab 0 sending an empty status: tab 3 asks
        // for status 2 and lists only 35. The full list is the four status lists one after
        // another.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<qint64>>("listed");
        QTest::newRow("all") << 0 << "" << QList<qint64>{34, 33, 32, 31, 35, 36};
        QTest::newRow("waiting") << 1 << "0" << QList<qint64>{34, 33};
        QTest::newRow("arrived") << 2 << "1" << QList<qint64>{32, 31};
        QTest::newRow("seated") << 3 << "2" << QList<qint64>{35};
        QTest::newRow("cancelled") << 4 << "3" << QList<qint64>{36};
    }
    void eachTabListsItsStatus()
    {
        QFETCH(int, tab);
        QFETCH(QString, status);
        QFETCH(QList<qint64>, listed);
        s->login(101, kReservationCodes);
        auto c = loaded();
        QAbstractItemModelTester tester(c->reservationsModel());
        // The first load lists every status.
        QCOMPARE(server.requestsTo(kPage).last().query.toString(QUrl::FullyDecoded),
            QStringLiteral("page=0&size=10&status="));
        // Moves the controller to page 1 first. Without this the later check for page 0 would pass
        // even if selecting a tab did not reset the page.
        c->onLoadMore();
        tryVerify([&] { return c->page == 1 && !c->isLoadingMore(); }, "a second page");
        QSignalSpy tabs(c.get(), &ReservationCtrl::indexStatusChanged);
        // Counted after the load-more, so that its request is not taken for the tab's.
        const int loads = int(server.requestsTo(kPage).size());
        c->selectTab(tab);
        waitForReload(loads);
        QCOMPARE(c->indexStatus(), tab);
        // Tab 0 is selected from the start, so choosing it again emits no change, yet the wait
        // above shows that it still reloads.
        QCOMPARE(tabs.count(), tab == 0 ? 0 : 1);
        // A tab starts again from page 0.
        QCOMPARE(server.requestsTo(kPage).last().queryValue(QStringLiteral("page")), QStringLiteral("0"));
        QCOMPARE(server.requestsTo(kPage).last().queryValue(QStringLiteral("status")), status);
        // Polled rather than compared once, because the list changes only when the tab's answer
        // has been read.
        tryVerify([&] { return ids(*c) == listed; }, "the tab's reservations");
    }

    void loadMoreAppendsAndRefreshStartsAgain()
    {
        auto &coll = *server.collection(ReservationEndpoints::reservationCollection);
        // Eight waiting reservations join the six already there, making 14. With ten to a page,
        // page 0 is full and page 1 holds four.
        for (int i = 0; i < 8; ++i) {
            coll.insert(QJsonObject{{"comId", 101}, {"customerName", QStringLiteral("Khách %1").arg(i)},
                {"customerPhone", "0900000000"}, {"orderDate", "2024-05-10"}, {"orderTime", "10:00"}, {"status", 0},
                {"createTime", QStringLiteral("2024-05-07T0%1:00:00").arg(i)}, {"updateTime", "2024-05-07T09:00:00"}});
        }
        s->login(101, kReservationCodes);
        auto c = loaded();
        QAbstractItemModelTester tester(c->reservationsModel());
        QCOMPARE(c->reservations().size(), 10);
        finish(c->onLoadMore());
        QCOMPARE(server.requestsTo(kPage).last().queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(c->reservations().size(), 14);
        // The eight new ones and the two older waiting ones, 34 and 33, fill the first page, so
        // the appended rows are exactly the remaining four, in the same order as in the full list.
        QCOMPARE(ids(*c).mid(10), (QList<qint64>{32, 31, 35, 36}));
        // A refresh replaces the list instead of adding to it: 14 rows shrink to the ten of page
        // 0.
        finish(c->onRefresh());
        QCOMPARE(c->page, 0);
        QCOMPARE(c->reservations().size(), 10);
    }

    void aRefusedOrUnreadablePageKeepsTheList_data()
    {
        // The first answer is refused by its own status flag. The other two report success but
        // carry a record whose create time is missing or cannot be parsed, so there the failure
        // lies in reading the record.
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("refused") << J("{'status':false,'message':[{'code':'X','message':'Lỗi'}],'data':null}");
        QTest::newRow("no create time") << J(
            "{'status':true,'count':1,'data':[{'id':9,'updateTime':'2024-05-07T09:00:00'}]}");
        QTest::newRow("a time that is none") << J(
            "{'status':true,'count':1,'data':[{'id':9,'createTime':'hôm qua','updateTime':'2024-05-07T09:00:00'}]}");
    }
    void aRefusedOrUnreadablePageKeepsTheList()
    {
        QFETCH(QByteArray, answer);
        s->login(101, kReservationCodes);
        auto c = loaded();
        const QList<qint64> before = ids(*c);
        UiBus::instance().clearHistory();
        server.addScript(Script::on("GET", kPage).json(answer));
        // Qt Test fails a test whose ignored message never appears, so this line also demands that
        // the failed load logs a warning. The pattern accepts whatever text it has.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        finish(c->onRefresh());
        // A failed refresh leaves the old rows in place, shows no snack bar and still lowers the
        // refreshing flag, so the page does not stay in its loading state.
        QCOMPARE(ids(*c), before);
        QVERIFY(snackBars().isEmpty());
        QVERIFY(!c->isRefreshing());
    }

    void aCardShowsItsLines()
    {
        s->login(101, kReservationCodes);
        auto c = loaded();
        // The card takes a row, not an id. Its two times are written with the hour first, then the
        // date as day, month and year.
        const QVariantMap lan = c->card(rowOf(*c, 31));
        QCOMPARE(lan.value("name").toString(), QStringLiteral("Nguyễn Thị Lan"));
        QCOMPARE(lan.value("status").toInt(), 1);
        QCOMPARE(lan.value("created").toString(), QStringLiteral("09:15 - 05/05/2024"));
        QCOMPARE(lan.value("booked").toString(), QStringLiteral("19:00 - 06/05/2024"));
        // No name: the walk-in customer.
        QCOMPARE(c->card(rowOf(*c, 34)).value("name").toString(), QStringLiteral("Khách lẻ"));
        QCOMPARE(c->statusText(0), QStringLiteral("Chờ xử lý"));
        QCOMPARE(c->statusText(3), QStringLiteral("Huỷ đặt chỗ"));
        // A status outside the four takes the tag of its position.
        QCOMPARE(c->statusText(5), QStringLiteral("Khách đã đến"));
        // Tags wrap around the four statuses, for negative numbers as well: 5 becomes 1, the
        // arrived text above, and -1 becomes 3. A plain C++ remainder would give -1 here.
        QCOMPARE(ReservationCtrl::statusTag(-1), 3);
        // This list has the "all" tab in front, so the text of status n stands at n + 1.
        QCOMPARE(c->listStatus(), (QStringList{"Tất cả", "Chờ xử lý", "Khách đã đến", "Đã chọn chỗ", "Huỷ đặt chỗ"}));
    }

    // ---- the form ----

    void aCreateSendsTheFormWithAPastTimeMovedOn_data()
    {
        // Three times drive each row: the clock when the form is opened, an optional picked time,
        // and the clock when it is sent. An invalid pick leaves the form at the time it was opened
        // with.
        QTest::addColumn<QDateTime>("formAt");
        QTest::addColumn<QDateTime>("pick");
        QTest::addColumn<QDateTime>("sendAt");
        QTest::addColumn<QString>("people");
        QTest::addColumn<QByteArray>("body");
        const QDate day(2024, 5, 7);
        // Opened at 11:00 and sent at 12:00, the form's time is past, so 12:00 plus five minutes
        // gives 12:05. The empty people count is sent as 1.
        QTest::newRow("an hour ago")
            << QDateTime(day, QTime(11, 0)) << QDateTime() << QDateTime(day, QTime(12, 0)) << ""
            << J("{'id':null,'comId':101,'customerName':'Chị Mai','customerPhone':'0901234567',"
                 "'orderDate':'2024-05-07','orderTime':'12:05','status':null,"
                 "'arrivalTime':null,'peopleCount':1,'note':'Gần cửa sổ'}");
        // Seconds have gone by in the form's minute: it is past too.
        QTest::newRow("this minute, seconds later")
            << QDateTime(day, QTime(12, 0)) << QDateTime() << QDateTime(day, QTime(12, 0, 30)) << "12"
            << J("{'id':null,'comId':101,'customerName':'Chị Mai','customerPhone':'0901234567',"
                 "'orderDate':'2024-05-07','orderTime':'12:05','status':null,"
                 "'arrivalTime':null,'peopleCount':12,'note':'Gần cửa sổ'}");
        // The picked time is still ahead when the form is sent, so it goes out unchanged. The
        // thousands comma is dropped from the people count: "1,200" becomes 1200.
        QTest::newRow("tomorrow evening")
            << QDateTime(day, QTime(12, 0)) << QDateTime(day.addDays(1), QTime(19, 30)) << QDateTime(day, QTime(12, 10))
            << "1,200"
            << J("{'id':null,'comId':101,'customerName':'Chị Mai','customerPhone':'0901234567',"
                 "'orderDate':'2024-05-08','orderTime':'19:30','status':null,"
                 "'arrivalTime':null,'peopleCount':1200,'note':'Gần cửa sổ'}");
        // The correction happens at picking: 09:00 becomes the clock's 12:00. The form is sent at
        // that same instant, and a time equal to now is not past, so 12:00 stays and no five
        // minutes are added.
        QTest::newRow("picked before now becomes now")
            << QDateTime(day, QTime(12, 0)) << QDateTime(day, QTime(9, 0)) << QDateTime(day, QTime(12, 0)) << "4"
            << J("{'id':null,'comId':101,'customerName':'Chị Mai','customerPhone':'0901234567',"
                 "'orderDate':'2024-05-07','orderTime':'12:00','status':null,"
                 "'arrivalTime':null,'peopleCount':4,'note':'Gần cửa sổ'}");
    }
    void aCreateSendsTheFormWithAPastTimeMovedOn()
    {
        QFETCH(QDateTime, formAt);
        QFETCH(QDateTime, pick);
        QFETCH(QDateTime, sendAt);
        QFETCH(QString, people);
        QFETCH(QByteArray, body);
        s->login(101, kReservationCodes);
        // A stale store key never names the store: the session's does.
        s->fx->box->put(SessionKeys::comId, 999);
        // The clock has to be set before resetData(), because the emptied form takes its time from
        // it.
        s->clock.setNow(formAt);
        auto c = loaded();
        // GIVEN a form filled in
        c->resetData();
        // The spaces around the name, and the one after the note below, are missing from the
        // expected bodies: the form trims both before sending.
        c->setCustomerName(QStringLiteral("  Chị Mai "));
        c->setCustomerPhone(QStringLiteral("0901234567"));
        c->setPeopleCount(people);
        c->setNote(QStringLiteral("Gần cửa sổ "));
        // Rows without a pick hold a null QDateTime, which is invalid, and so keep the form's own
        // time.
        if (pick.isValid())
            c->pickTime(pick);
        // WHEN it is sent later
        s->clock.setNow(sendAt);
        UiBus::instance().clearHistory();
        const int loads = int(server.requestsTo(kPage).size());
        c->submit();
        tryVerify([&] { return !server.requestsTo(kCreate).isEmpty(); }, "the create");
        // THEN the body carries every key in order, the time never in the past
        QCOMPARE(server.requestsTo(kCreate).last().body, body);
        tryVerify([&] { return !snackBars().isEmpty(); }, "the answer");
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>(QStringLiteral("Đặt chỗ thành công"), true)));
        waitForReload(loads);
        // AND the form is empty again, the list reloaded from page 0 of the tab
        tryVerify([&] { return c->customerName().isEmpty(); }, "the form emptied");
        QCOMPARE(server.requestsTo(kPage).last().queryValue(QStringLiteral("page")), QStringLiteral("0"));
        // Six reservations to begin with plus the one just created. The number holds for every row
        // only because each starts from the same six.
        QCOMPARE(server.collection(ReservationEndpoints::reservationCollection)->records(101).size(), 7);
    }

    // Takes reservation 33 through the form and changes only its name. The other fields must come
    // back in the body as they were loaded.
    void anEditSendsItsIdAndNoStatus()
    {
        s->login(101, kReservationCodes);
        auto c = loaded();
        c->fillDataUpdate(rowOf(*c, 33));
        QVERIFY(c->isUpdate());
        QCOMPARE(c->idUpdate(), 33);
        // One moment in two forms: the value the form works with, and the text shown to the user.
        QCOMPARE(c->timeReservation(), QStringLiteral("2024-05-08 18:30"));
        QCOMPARE(c->timeText(), QStringLiteral("18:30 - 08/05/2024"));
        QCOMPARE(c->peopleCount(), QStringLiteral("6"));
        c->setCustomerName(QStringLiteral("Trần Minh Anh (2)"));
        c->submit();
        tryVerify([&] { return !server.requestsTo(kUpdate).isEmpty(); }, "the edit");
        QCOMPARE(server.requestsTo(kUpdate).last().body,
            J("{'id':33,'comId':101,'customerName':'Trần Minh Anh (2)','customerPhone':'0903111222',"
              "'orderDate':'2024-05-08','orderTime':'18:30','status':null,'arrivalTime':null,'peopleCount':6,"
              "'note':'Sinh nhật, cần bàn dài'}"));
        tryVerify([&] { return !snackBars().isEmpty(); }, "the answer");
        // Read only after the snack bar, when the change has been answered. The status went out as
        // null and is still 0 in the store, so a null key leaves the stored value alone.
        QCOMPARE(stored(33)->value("customerName").toString(), QStringLiteral("Trần Minh Anh (2)"));
        QCOMPARE(stored(33)->value("status").toInt(), 0);
        // The form keeps what was edited.
        QVERIFY(c->isUpdate());
        QCOMPARE(c->customerName(), QStringLiteral("Trần Minh Anh (2)"));
    }

    // Only a waiting reservation, status 0, can be edited. Number 35 is seated, so picking a time
    // changes nothing and submitting sends nothing.
    void aReservationNoLongerWaitingIsReadOnly()
    {
        s->login(101, kReservationCodes);
        auto c = loaded();
        c->fillDataUpdate(rowOf(*c, 35));
        QCOMPARE(c->statusUpdate(), 2);
        QVERIFY(!c->isEditable());
        const QString before = c->timeReservation();
        c->pickTime(QDateTime(QDate(2024, 5, 9), QTime(10, 0)));
        QCOMPARE(c->timeReservation(), before);
        c->submit();
        // There is no event to wait for when nothing should happen, so this gives a wrongly sent
        // request time to arrive before the log is checked.
        QTest::qWait(50);
        QVERIFY(server.requestsTo(kUpdate).isEmpty());
        // Absent people count shows 0.
        c->fillDataUpdate(rowOf(*c, 34));
        QCOMPARE(c->peopleCount(), QStringLiteral("0"));
        // The form leaves a missing name empty, while the card of this same reservation shows the
        // walk-in text. That text must not slip into the field, or saving would store it as a
        // name.
        QCOMPARE(c->customerName(), QString());
    }

    // The last three columns are the expected error texts, where empty means no error. An empty
    // people count is accepted, but a typed zero is not.
    void theFormChecksItsFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("people");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("phoneError");
        QTest::addColumn<QString>("peopleError");
        const QString count = QStringLiteral("Số lượng người phải lớn hơn 0");
        QTest::newRow("all fine, no people") << "An"
                                             << "0901"
                                             << ""
                                             << ""
                                             << ""
                                             << "";
        // A name of blanks only counts as empty.
        QTest::newRow("no name") << " "
                                 << "0901"
                                 << "3"
                                 << "Tên khách hàng không được để trống!"
                                 << ""
                                 << "";
        QTest::newRow("no phone") << "An"
                                  << ""
                                  << "3"
                                  << ""
                                  << "Số điện thoại không được để trống!"
                                  << "";
        QTest::newRow("zero people") << "An"
                                     << "0901"
                                     << "0"
                                     << ""
                                     << "" << count;
        // The count is judged by its value rather than its spelling, so "00" is refused just like
        // "0".
        QTest::newRow("double zero") << "An"
                                     << "0901"
                                     << "00"
                                     << ""
                                     << "" << count;
    }
    void theFormChecksItsFields()
    {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, people);
        QFETCH(QString, nameError);
        QFETCH(QString, phoneError);
        QFETCH(QString, peopleError);
        s->login(101, kReservationCodes);
        auto c = loaded();
        c->resetData();
        // An emptied form shows no errors; they appear once it is submitted.
        QCOMPARE(c->nameError(), QString());
        c->setCustomerName(name);
        c->setCustomerPhone(phone);
        c->setPeopleCount(people);
        c->submit();
        QCOMPARE(c->nameError(), nameError);
        QCOMPARE(c->phoneError(), phoneError);
        QCOMPARE(c->peopleError(), peopleError);
        // One wrong field is enough to hold the request back, so a create is expected only when
        // all three error texts are empty.
        const bool valid = nameError.isEmpty() && phoneError.isEmpty() && peopleError.isEmpty();
        if (valid)
            tryVerify([&] { return !server.requestsTo(kCreate).isEmpty(); }, "the create");
        else
            QVERIFY(server.requestsTo(kCreate).isEmpty());
    }

    void aRefusedCreateKeepsTheFormAndClosesThePhonePage()
    {
        s->login(101, kReservationCodes);
        auto c = loaded();
        c->resetData();
        // Puts the form page on the router, so that its closing after the refusal can be seen.
        c->openForm();
        QCOMPARE(SessionFixture::route(), ReservationCtrlImp::kFormRoute);
        c->setCustomerName(QStringLiteral("Chị Mai"));
        c->setCustomerPhone(QStringLiteral("0901234567"));
        server.addScript(
            Script::on("POST", kCreate)
                .json(J("{'status':false,'message':[{'code':'FULL','message':'Đã hết chỗ'}],'data':null}")));
        UiBus::instance().clearHistory();
        const int loads = int(server.requestsTo(kPage).size());
        // The controller must log this warning for the refused create; if it stayed silent, the
        // test would fail.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*refused a change.*")));
        c->submit();
        tryVerify([&] { return !snackBars().isEmpty(); }, "the refusal");
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>(QStringLiteral("Đã hết chỗ"), false)));
        // The page closes and the list reloads as after a success. The difference is that the
        // fields keep their content, so the user's input is not lost.
        QVERIFY(SessionFixture::route() != ReservationCtrlImp::kFormRoute);
        waitForReload(loads);
        QCOMPARE(c->customerName(), QStringLiteral("Chị Mai"));
    }

    // ---- status changes and delete ----

    void statusChangesSendOnlyIdStoreAndStatus_data()
    {
        // Marking a customer as arrived acts at once and sets status 1; cancelling asks first and
        // sets status 3.
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<int>("status");
        QTest::newRow("the customer came") << "came" << qint64(33) << false << 1;
        QTest::newRow("cancelled") << "cancel" << qint64(34) << true << 3;
    }
    void statusChangesSendOnlyIdStoreAndStatus()
    {
        QFETCH(QString, action);
        QFETCH(qint64, id);
        QFETCH(bool, asks);
        QFETCH(int, status);
        s->login(101, kReservationCodes);
        auto c = loaded();
        UiBus::instance().clearHistory();
        const int loads = int(server.requestsTo(kPage).size());
        if (action == QLatin1String("came"))
            c->confirmCustomerCame(rowOf(*c, id));
        else
            c->cancelReservation(rowOf(*c, id));
        if (asks) {
            QCOMPARE(dialogs(), QStringList{QStringLiteral("Bạn có chắc muốn huỷ lịch hẹn này?")});
            // Nothing may be sent while the question is still open; the request belongs to the
            // confirm button.
            QVERIFY(server.requestsTo(kUpdate).isEmpty());
            QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        } else {
            QVERIFY(dialogs().isEmpty());
        }
        tryVerify([&] { return !server.requestsTo(kUpdate).isEmpty(); }, "the change");
        // Every key is present, but only the id, the store and the status have values. Filling
        // another key with what the list shows could overwrite a newer value on the server.
        QCOMPARE(server.requestsTo(kUpdate).last().body,
            J("{'id':%1,'comId':101,'customerName':null,'customerPhone':null,'orderDate':null,'orderTime':null,"
              "'status':%2,'arrivalTime':null,'peopleCount':null,'note':null}")
                .replace("%1", QByteArray::number(id))
                .replace("%2", QByteArray::number(status)));
        tryVerify([&] { return !snackBars().isEmpty(); }, "the answer");
        QCOMPARE(snackBars().last().second, QVariant(true));
        waitForReload(loads);
        QCOMPARE(stored(id)->value("status").toInt(), status);
    }

    void aDeleteIsSentAsAQuery()
    {
        s->login(101, kReservationCodes);
        auto c = loaded();
        UiBus::instance().clearHistory();
        c->deleteReservation(rowOf(*c, 36));
        QCOMPARE(dialogs(), QStringList{QStringLiteral("Bạn có chắc muốn xoá lịch hẹn này?")});
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        tryVerify([&] { return !server.requestsTo(kDelete).isEmpty(); }, "the delete");
        // The delete is a POST whose data travels in the query and whose body stays empty. The
        // store and the id are filled in, while areaId and name are sent without a value.
        const auto sent = server.requestsTo(kDelete).last();
        QCOMPARE(sent.method, QByteArray("POST"));
        // The four keys, the unset ones empty (the request framework writes a query in key order).
        QCOMPARE(sent.query.toString(QUrl::FullyDecoded), QStringLiteral("areaId=&comId=101&id=36&name="));
        QVERIFY(sent.body.isEmpty());
        tryVerify([&] { return !snackBars().isEmpty(); }, "the answer");
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>(QStringLiteral("Xoá lịch hẹn thành công"), true)));
        QVERIFY(!stored(36));
        tryVerify([&] { return rowOf(*c, 36) < 0; }, "the list without it");
    }

    void actionsPassTheirPermissionCodes_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<bool>("confirmFirst");
        // Each row grants the other action's code and leaves out the needed one, so a check
        // against the wrong code would let the action through and fail the test.
        const QStringList noEdit{QStringLiteral("1605")};
        const QStringList noDelete{QStringLiteral("1601")};
        QTest::newRow("came without 1601") << "came" << noEdit << false;
        // The question appears even without the permission; the refusal comes only after
        // confirming. The same holds for the delete row.
        QTest::newRow("cancel without 1601") << "cancel" << noEdit << true;
        QTest::newRow("save without 1601") << "save" << noEdit << false;
        QTest::newRow("delete without 1605") << "delete" << noDelete << true;
    }
    void actionsPassTheirPermissionCodes()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, granted);
        QFETCH(bool, confirmFirst);
        s->login(101, granted);
        auto c = loaded();
        UiBus::instance().clearHistory();
        // Cleared after the first load, so that whatever the log holds at the end was sent by the
        // action under test.
        server.clearRequests();
        if (action == QLatin1String("came")) {
            c->confirmCustomerCame(rowOf(*c, 33));
        } else if (action == QLatin1String("cancel")) {
            c->cancelReservation(rowOf(*c, 33));
        } else if (action == QLatin1String("delete")) {
            c->deleteReservation(rowOf(*c, 36));
        } else {
            c->resetData();
            c->setCustomerName(QStringLiteral("An"));
            c->setCustomerPhone(QStringLiteral("0901"));
            c->submit();
        }
        if (confirmFirst)
            QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTest::qWait(50);
        // Exactly one refusal message and no request of any kind: the permission is checked before
        // anything goes out, and not even a reload follows.
        QCOMPARE(refusals, QStringList{kRefused});
        QVERIFY(server.requests().isEmpty());
    }

    // ---- a table for the customer who came ----

    void theReservationTravelsWithTheTableHandOffOnly()
    {
        s->login(101, kReservationCodes);
        auto c = loaded();
        // GIVEN the customer of 31 has come and a table is chosen for them
        c->chooseTable(rowOf(*c, 31));
        QCOMPARE(SessionFixture::route(), ReservationCtrlImp::kTableRoute);
        // The reservation's id waits in the session's box under this key while the table page is
        // open, which is how it reaches the order started there.
        QCOMPARE(s->fx->box->get(ReservationCtrlImp::kReservationKey).toLongLong(), 31);
        auto *table = Registry::instance().find<TableCtrl>();
        QVERIFY(table);
        // The areas load after the page opens, and a tap needs its table to be there.
        tryVerify([&] { return !table->isLoading() && table->areas().size() > 1; }, "the tables");
        // WHEN a free table is tapped, the order it starts carries the reservation
        table->tapTable(1001, 1102);
        QCOMPARE(SessionFixture::route(), TableCtrlImp::kCreateOrderRoute);
        QCOMPARE(
            SessionFixture::routeArgument().value<ArgumentModel>().table->reservationId, std::optional<qint64>(31));
        // Goes back from the order page to the table page only, so the reservation key is not
        // expected to be gone yet.
        Router::instance().back();
        tryVerify([&] { return SessionFixture::route() == ReservationCtrlImp::kTableRoute; }, "the table page");
        // AND leaving the table page drops the key and reloads the list
        const int loads = int(server.requestsTo(kPage).size());
        Router::instance().back();
        waitForReload(loads);
        QVERIFY(!s->fx->box->containsKey(ReservationCtrlImp::kReservationKey));
        // THEN the table page opened later carries no reservation
        Router::instance().push(ReservationCtrlImp::kTableRoute);
        // Looked up again instead of reusing the earlier pointer, because leaving the page may
        // have ended that controller.
        auto *later = Registry::instance().find<TableCtrl>();
        QVERIFY(later);
        tryVerify([&] { return !later->isLoading() && later->areas().size() > 1; }, "the tables again");
        later->tapTable(1001, 1102);
        // The same table is tapped as before, so the only difference is the missing key: without
        // it the order starts with no reservation.
        QCOMPARE(SessionFixture::routeArgument().value<ArgumentModel>().table->reservationId, std::nullopt);
        // Two steps back, from the order page and then the table page, so that both are closed
        // before the reservation controller is.
        Router::instance().back();
        Router::instance().back();
    }

    // The key must also go when no table was tapped. Otherwise the next order started from the
    // table page would be tied to reservation 32.
    void leavingTheTablePageWithoutAnOrderClearsTheKey()
    {
        s->login(101, kReservationCodes);
        auto c = loaded();
        c->chooseTable(rowOf(*c, 32));
        QCOMPARE(s->fx->box->get(ReservationCtrlImp::kReservationKey).toLongLong(), 32);
        const int loads = int(server.requestsTo(kPage).size());
        Router::instance().back();
        waitForReload(loads);
        QVERIFY(!s->fx->box->containsKey(ReservationCtrlImp::kReservationKey));
    }
};

// Supplies main() with an application object and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestReservationCtrl)
#include "tst_reservationctrl.moc"
