// The simple-voucher apply sheet over the stand-in: the rows as read, the query as sent, the
// changes a save sends for the worked cases (body texts, key order), the remembered choices
// across search, refresh and paging (and sent when their rows are not on screen), select-all with
// later pages, the change of kind with and without its question, the answers of a save, one save
// at a time, the store of the session at send time, offline and the apply permission.
#include "applyvoucherctrlimp.h"
#include "applyvoucherrecords.h"
#include "applyvoucherrepository.h"

#include "voucher/model/vouchermodel.h"

#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include "script.h"
#include "storetestsession.h"
#include "uibusreader.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::voucher;
using namespace qorv::test;

namespace {

constexpr qint64 kCafe = 101;
// The expected bodies below spell these two ids out as 101 and 3, so a change here has to be made
// there too.
constexpr qint64 kVoucher = 3;
const QString kDetail = ApplyVoucherRepository::kDetail;
const QString kApply = ApplyVoucherRepository::kApply;
const QString kApplyAll = ApplyVoucherRepository::kApplyAll;

/// A card-kind row: its card id, its application id (0: none) and its name.
QJsonObject card(qint64 cardId, qint64 id = 0, qint64 customers = 4)
{
    QJsonObject row{{"cardId", cardId}, {"cardName", QStringLiteral("Thẻ %1").arg(cardId)},
        {"totalCustomer", customers}, {"voucherId", id ? kVoucher : 0}};
    // An application id of 0 becomes an explicit JSON null, not a missing key: card(20) arrives
    // unticked, card(10, 5) arrives ticked with id 5.
    row.insert("id", id ? QJsonValue(id) : QJsonValue(QJsonValue::Null));
    return row;
}

// The customer-kind counterpart of `card`, with the same rule for `id`; an empty `taxCode` stands
// for a customer without one.
QJsonObject customer(qint64 customerId, qint64 id = 0, const QString &taxCode = {})
{
    QJsonObject row{
        {"customerId", customerId}, {"customerName", QStringLiteral("Khách %1").arg(customerId)}, {"taxCode", taxCode}};
    row.insert("id", id ? QJsonValue(id) : QJsonValue(QJsonValue::Null));
    return row;
}

// `count` is the total over all pages, and a negative one means just the rows given:
// pageOf({card(1), card(2)}, 12) is a page of two rows out of 12.
QByteArray pageOf(const QList<QJsonObject> &rows, qint64 count = -1)
{
    QJsonArray data;
    for (const QJsonObject &row : rows)
        data.append(row);
    const QJsonObject env{{"status", true}, {"message", QJsonArray()}, {"data", data},
        {"count", count < 0 ? qint64(rows.size()) : count}};
    return QJsonDocument(env).toJson(QJsonDocument::Compact);
}

// The reply to a save. Without a text the `message` list stays empty, which is how a test asks for
// an answer that shows no snack bar.
QByteArray answer(bool status, const QString &message = {})
{
    QJsonArray messages;
    if (!message.isEmpty())
        messages.append(QJsonObject{{"code", status ? "OK" : "ERR"}, {"message", message}});
    return QJsonDocument(QJsonObject{{"status", status}, {"message", messages}, {"data", QJsonValue::Null}})
        .toJson(QJsonDocument::Compact);
}

// The voucher as a plain map; `theRouteGoesBack` hands over a VoucherModel instead, so the
// controller has to read its id from either.
QVariantMap voucherArg(qint64 id = kVoucher)
{
    return {{"id", id}, {"code", "VC01"}, {"name", "Giảm 10%"}};
}

// The ticks of the loaded rows in list order, so position n here is the row that toggleItem(n)
// changes.
QList<bool> ticks(const ApplyVoucherCtrlImp &ctrl)
{
    QList<bool> out;
    for (const auto &row : ctrl.rows())
        out << row.selected;
    return out;
}

} // namespace

class TestApplyVoucherCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StoreTestSession> s;

    void session(const QStringList &codes = {QStringLiteral("0905")})
    {
        // The bus and the configuration below are process-wide singletons, so they are put back to
        // a known state for each session.
        s = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::FakeClock);
        UiBus::instance().reset();
        AppConfig::instance().setIsOffline(false);
        s->enterStore(kCafe, QStringLiteral("minhkhoa"));
        // The codes are granted once the store is entered, the same order
        // `theStoreOfTheSessionAtSendTime` follows for its second store.
        StoreTestSession::grant(codes);
    }

    /// The next answers of the list, newest last (the stand-in answers the newest script first).
    void script(const QList<QByteArray> &pages)
    {
        // Walks the list backwards so that its first page is added last and is therefore the
        // newest. With {P0, P1}, P1 is added, then P0; P0 answers the first request and is used up
        // by times(1), and P1 answers the second.
        for (auto it = pages.crbegin(); it != pages.crend(); ++it)
            server.addScript(backend::Script::on("GET", kDetail).json(*it).times(1));
    }

    /// The sheet of the voucher as its opener registers it (or as its route does), its first page
    /// loaded.
    ApplyVoucherCtrlImp *opened(const QVariant &voucher = voucherArg(), bool asRoute = false)
    {
        // Both ways end in the same controller class. The cast is valid because the object
        // registered under the ApplyVoucherCtrl interface is created right here as an
        // ApplyVoucherCtrlImp.
        auto *ctrl = asRoute ? ApplyVoucherCtrlImp::forRoute(voucher)
                             : static_cast<ApplyVoucherCtrlImp *>(
                                 Registry::instance().put<ApplyVoucherCtrl>(makeShared<ApplyVoucherCtrlImp>(voucher)));
        // Waits for the request before looking at the loading flag, which could otherwise read
        // false because loading has not begun. QVERIFY cannot be used in a function that returns a
        // value, so a timeout only warns and the caller's own checks have to fail.
        if (!QTest::qWaitFor([this] { return server.requestsTo(kDetail).size() > 0; }, 5000))
            qWarning("the first page was not asked for");
        // Gives the event loop one turn between the request being seen and the loading flag being
        // polled.
        QTest::qWait(0);
        if (!QTest::qWaitFor([ctrl] { return !ctrl->isLoading(); }, 5000))
            qWarning("the first page did not come");
        return ctrl;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void cleanup()
    {
        // Registered controllers are dropped before the session, so they do not outlive the
        // session they were opened in.
        Registry::instance().reset();
        // Emptied here so that the assignment in `session()` does not build the next session while
        // the previous one still stands.
        s.reset();
        AppConfig::instance().setIsOffline(false);
    }

    // A row counts as ticked when it carries an application id: 5 gives true, while null and an
    // absent key both give false.
    void rowsAsRead_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<qint64>("cardId");
        QTest::addColumn<QString>("cardName");
        QTest::addColumn<qint64>("totalCustomer");
        QTest::newRow("applied") << QByteArray(R"({"id": 5, "cardId": 2, "cardName": "Vàng", "totalCustomer": 7})")
                                 << true << qint64(2) << QStringLiteral("Vàng") << qint64(7);
        // Nulls have to read exactly like absent keys, as 0 and empty texts, and must not make the
        // whole row unreadable.
        QTest::newRow("not applied, nulls")
            << QByteArray(R"({"id": null, "cardId": null, "cardName": null, "totalCustomer": null, "taxCode": null})")
            << false << qint64(0) << QString() << qint64(0);
        QTest::newRow("keys absent") << QByteArray("{}") << false << qint64(0) << QString() << qint64(0);
    }

    void rowsAsRead()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, selected);
        QFETCH(qint64, cardId);
        QFETCH(QString, cardName);
        QFETCH(qint64, totalCustomer);
        QString error;
        const auto row = rec::fromJson<ApplyVoucherModel>(QJsonDocument::fromJson(json).object(), &error);
        QVERIFY2(row, qPrintable(error));
        QCOMPARE(row->selected, selected);
        QCOMPARE(row->cardId, cardId);
        QCOMPARE(row->cardName, cardName);
        QCOMPARE(row->totalCustomer, totalCustomer);
        // No case names a customer, and the one tax code given is null, so both fields have to
        // come out empty.
        QCOMPARE(row->customerName, QString());
        QCOMPARE(row->taxCode, QString());
    }

    // The save tests compare bodies byte for byte, so this fixes what they build on: the order of
    // the keys, an explicit null for a missing id, and the enums sent as numbers.
    void itemTextsAndKeyOrder()
    {
        QCOMPARE((ApplyItem{5, 12}.toString()), QStringLiteral("ApplyItem(id: 5, applyId: 12)"));
        QCOMPARE((ApplyItem{std::nullopt, 3}.toString()), QStringLiteral("ApplyItem(id: null, applyId: 3)"));
        ApplyVoucherRequest request;
        request.comId = 101;
        request.voucherId = 3;
        // Goes out as `applyType` 2, just as AllTicked below goes out as `checkAllType` 1.
        request.applyType = Customers;
        request.applyItem = {{std::nullopt, 8}, {9, 4}};
        request.checkAllType = ApplyVoucherRequest::AllTicked;
        QCOMPARE(rec::toJsonText(request),
            QByteArray(R"({"comId":101,"voucherId":3,"applyType":2,"applyItem":[{"id":null,"applyId":8},)"
                       R"({"id":9,"applyId":4}],"checkAllType":1})"));
    }

    // Two rows out of a total of 12, one applied and one not, to tell the envelope's count from
    // the number of rows loaded.
    void theFirstPage()
    {
        session();
        script({pageOf({card(1, 5), card(2)}, 12)});
        auto *ctrl = opened();
        // Watches the model from here on and reports inconsistent signals or indexes as test
        // failures, so the row changes are checked without further code.
        QAbstractItemModelTester tester(ctrl->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto asked = server.requestsTo(kDetail);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).queryValue("comId"), QStringLiteral("101"));
        QCOMPARE(asked.at(0).queryValue("voucherId"), QStringLiteral("3"));
        QCOMPARE(asked.at(0).queryValue("type"), QStringLiteral("1"));
        QCOMPARE(asked.at(0).queryValue("getDefault"), QStringLiteral("false"));
        QCOMPARE(asked.at(0).queryValue("page"), QStringLiteral("0"));
        QCOMPARE(asked.at(0).queryValue("size"), QStringLiteral("10"));
        // Card 1 has application id 5 and card 2 has none, so the back-end's state is shown before
        // any tap.
        QCOMPARE(ticks(*ctrl), (QList<bool>{true, false}));
        // The total is the envelope's `count`, not the two rows that have arrived.
        QCOMPARE(ctrl->totalCount(), 12);
        QCOMPARE(ctrl->listTitle(), QStringLiteral("Danh sách thẻ khách hàng áp dụng"));
        const auto *rows = static_cast<promotion::MapListModel *>(ctrl->rowsModel());
        QCOMPARE(rows->get(0).value("title").toString(), QStringLiteral("Thẻ 1"));
        QCOMPARE(rows->get(0).value("subtitle").toString(), QStringLiteral("Số khách hàng: 4"));
        QCOMPARE(ctrl->emptyText(), QStringLiteral("Không có voucher nào"));
    }

    // With no voucher there is no id to ask about, so neither the list nor a save may reach the
    // server.
    void withoutAVoucherNothingIsAsked()
    {
        session();
        auto *ctrl = ApplyVoucherCtrlImp::forRoute(QVariant());
        finish(ctrl->refresh());
        // The refreshing flag has to fall on the early way out too, or the page would go on
        // showing a refresh that never ran.
        QVERIFY(!ctrl->isRefreshing());
        QCOMPARE(server.requestsTo(kDetail).size(), 0);
        finish(ctrl->save());
        QCOMPARE(server.requestsTo(kApply).size(), 0);
    }

    void offlineNothingIsAsked()
    {
        session();
        // Set before the controller is made, because opening it starts the first load by itself.
        AppConfig::instance().setIsOffline(true);
        auto *ctrl = ApplyVoucherCtrlImp::forRoute(voucherArg());
        finish(ctrl->refresh());
        QVERIFY(!ctrl->isRefreshing());
        QCOMPARE(server.requestsTo(kDetail).size(), 0);
    }

    // The worked cases of a save: what is ticked, in which order the taps come, what is sent.
    void whatASaveSends_data()
    {
        // `path` and `body` go together: once select-all has been tapped the changes go to
        // kApplyAll, otherwise to kApply.
        QTest::addColumn<QStringList>("taps"); // "all" the select-all row, a number a row
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        // A ticked with id 5, B unticked without id, C with id 9, D without id.
        QTest::newRow("one by one: C unticked, D ticked")
            << QStringList{"2", "3"} << kApply
            << QByteArray(R"({"comId":101,"voucherId":3,"applyType":1,"applyItem":[{"id":9,"applyId":30},)"
                          R"({"id":null,"applyId":40}],"checkAllType":2})");
        // With select-all standing, `checkAllType` is 1 and only the exceptions are listed: B
        // (card 20). A, C and D need no item.
        QTest::newRow("all ticked, B unticked")
            << QStringList{"all", "1"} << kApplyAll
            << QByteArray(
                   R"({"comId":101,"voucherId":3,"applyType":1,"applyItem":[{"id":null,"applyId":20}],"checkAllType":1})");
        // The second tap clears select-all but does not undo its use, so the save still goes to
        // kApplyAll, now with `checkAllType` 2. Everything counts as unticked, and A is the one
        // exception, sent with its existing id 5.
        QTest::newRow("all ticked then unticked, A ticked")
            << QStringList{"all", "all", "0"} << kApplyAll
            << QByteArray(
                   R"({"comId":101,"voucherId":3,"applyType":1,"applyItem":[{"id":5,"applyId":10}],"checkAllType":2})");
        // A save without changes is still sent, with an empty `applyItem`. A and C were ticked on
        // arrival and are therefore not changes.
        QTest::newRow("no change")
            << QStringList{} << kApply
            << QByteArray(R"({"comId":101,"voucherId":3,"applyType":1,"applyItem":[],"checkAllType":2})");
        // D starts unticked, so the second tap brings it back to what the back-end already has and
        // it drops out of the list.
        QTest::newRow("ticked and unticked again")
            << QStringList{"3", "3"} << kApply
            << QByteArray(R"({"comId":101,"voucherId":3,"applyType":1,"applyItem":[],"checkAllType":2})");
    }

    void whatASaveSends()
    {
        QFETCH(QStringList, taps);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        session();
        // Rows 0 to 3 are A (card 10), B (20), C (30) and D (40), so the tap "2" reaches C and "3"
        // reaches D.
        script({pageOf({card(10, 5), card(20), card(30, 9), card(40)}, 4)});
        auto *ctrl = opened();
        QAbstractItemModelTester tester(ctrl->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(ticks(*ctrl), (QList<bool>{true, false, true, false}));
        for (const QString &tap : taps) {
            if (tap == QLatin1String("all"))
                ctrl->toggleSelectAll();
            else
                ctrl->toggleItem(tap.toInt());
        }
        server.addScript(backend::Script::on("POST", path).json(answer(true, QStringLiteral("Áp dụng thành công"))));
        // The spy has to be connected before the save, since the signal comes while the save runs.
        QSignalSpy finished(ctrl, &ApplyVoucherCtrl::finished);
        finish(ctrl->save());
        const auto sent = server.requestsTo(path);
        QCOMPARE(sent.size(), 1);
        // Compared as bytes, so the order of the keys and of the items counts as well as their
        // values.
        QCOMPARE(sent.at(0).body, body);
        // A save goes to one of the two endpoints; the other one must not see a request.
        QCOMPARE(server.requestsTo(path == kApply ? kApplyAll : kApply).size(), 0);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("Áp dụng thành công"), true}));
    }

    // A tap is remembered by card id and laid over whatever the back-end lists later, until the
    // sheet's choices are cleared.
    void choicesOutliveSearchAndRefresh()
    {
        session();
        // The first page; a search that finds another row; a search that finds D again (the
        // back-end still has no application for it); a refresh with D on the first page.
        script(
            {pageOf({card(10, 5), card(40)}), pageOf({card(70)}), pageOf({card(40)}), pageOf({card(40), card(10, 5)})});
        auto *ctrl = opened();
        QAbstractItemModelTester tester(ctrl->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        ctrl->toggleItem(1); // D ticked
        ctrl->toggleItem(0); // A unticked
        // The blanks around the text are there on purpose: the query must carry it trimmed.
        finish(ctrl->search(QStringLiteral("  thẻ 7 ")));
        QCOMPARE(server.requestsTo(kDetail).last().queryValue("keyword"), QStringLiteral("thẻ 7"));
        // Card 70 has neither a remembered choice nor an application id, so it shows unticked
        // although two other cards were changed.
        QCOMPARE(ticks(*ctrl), QList<bool>{false});
        finish(ctrl->search(QStringLiteral("thẻ 4")));
        // The back-end still lists card 40 without an id; the remembered tick wins over that.
        QCOMPARE(ticks(*ctrl), QList<bool>{true});
        finish(ctrl->refresh());
        // The refresh returns the two cards in the opposite order. D, now first, stays ticked, and
        // A stays unticked although its row still carries id 5, because choices follow the card
        // and not the position.
        QCOMPARE(ticks(*ctrl), (QList<bool>{true, false}));
        QCOMPARE(ctrl->cardChoices(), (QMap<qint64, bool>{{10, false}, {40, true}}));
    }

    // A remembered change counts when its row is not on screen: searched away, or on a page the
    // list did not load again.
    void aSaveSendsChoicesOfRowsNotOnScreen_data()
    {
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        // Card 70, the row on screen, is listed before 30 and 40, whose rows were searched away.
        // Card 30 keeps its application id 9 even though its row is no longer loaded.
        QTest::newRow("one by one")
            << false << kApply
            << QByteArray(R"({"comId":101,"voucherId":3,"applyType":1,"applyItem":[{"id":null,"applyId":70},)"
                          R"({"id":9,"applyId":30},{"id":null,"applyId":40}],"checkAllType":2})");
        // Card 70 is missing from this body: select-all covers it, so only the two unticked cards
        // are exceptions.
        QTest::newRow("exceptions to select-all")
            << true << kApplyAll
            << QByteArray(R"({"comId":101,"voucherId":3,"applyType":1,"applyItem":[{"id":9,"applyId":30},)"
                          R"({"id":null,"applyId":40}],"checkAllType":1})");
    }

    // The search replaces both changed rows with card 70 before the save, so the items for 30 and
    // 40 can only come from what was remembered.
    void aSaveSendsChoicesOfRowsNotOnScreen()
    {
        QFETCH(bool, selectAll);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        session();
        script({pageOf({card(30, 9), card(40)}), pageOf({card(70)})});
        auto *ctrl = opened();
        if (selectAll) {
            ctrl->toggleSelectAll();
            ctrl->toggleItem(0); // C unticked
            ctrl->toggleItem(1); // D unticked
        } else {
            ctrl->toggleItem(0); // C unticked
            ctrl->toggleItem(1); // D ticked
        }
        finish(ctrl->search(QStringLiteral("7")));
        // Row 0 is now card 70, no longer card 30. Under select-all it is left alone, so that it
        // does not become a third exception.
        if (!selectAll)
            ctrl->toggleItem(0); // the row found ticked
        server.addScript(backend::Script::on("POST", path).json(answer(true)));
        finish(ctrl->save());
        QCOMPARE(server.requestsTo(path).size(), 1);
        QCOMPARE(server.requestsTo(path).at(0).body, body);
    }

    // Follows the counter through a list of 25 of which two rows are loaded at a time: 25 after
    // select-all, 24 after one exception, 0 once select-all is cleared.
    void selectAllAndLaterPages()
    {
        session();
        script({pageOf({card(1), card(2, 8)}, 25), pageOf({card(3), card(4)}, 25)});
        auto *ctrl = opened();
        QSignalSpy counts(ctrl, &ApplyVoucherCtrl::countsChanged);
        QVERIFY(!ctrl->selectAllSet());
        ctrl->toggleSelectAll();
        QVERIFY(ctrl->selectAllChecked());
        // The counter speaks for the whole list, so it jumps to 25 with only two rows loaded.
        QCOMPARE(ctrl->counterText(), QStringLiteral("25 / 25"));
        finish(ctrl->loadMore());
        QCOMPARE(server.requestsTo(kDetail).last().queryValue("page"), QStringLiteral("1"));
        // Cards 3 and 4 arrive without an application id but are ticked, because select-all also
        // holds for pages loaded after the tap.
        QCOMPARE(ticks(*ctrl), (QList<bool>{true, true, true, true}));
        ctrl->toggleItem(3);
        QCOMPARE(ctrl->counterText(), QStringLiteral("24 / 25"));
        // A tap while select-all stands with an exception clears everything; it does not tick the
        // exception again.
        ctrl->toggleSelectAll();
        QVERIFY(!ctrl->selectAllChecked());
        // Used and now cleared is a different state from never used: this is what sends a save to
        // kApplyAll with `checkAllType` 2.
        QVERIFY(ctrl->selectAllSet());
        QCOMPARE(ticks(*ctrl), (QList<bool>{false, false, false, false}));
        QCOMPARE(ctrl->counterText(), QStringLiteral("0 / 25"));
        // The exception made on row 3 goes when select-all is tapped, since a new base leaves
        // nothing for it to differ from.
        QVERIFY(ctrl->cardChoices().isEmpty());
        // Unticking while nothing is counted leaves the count at 0.
        ctrl->toggleItem(0);
        ctrl->toggleItem(0);
        QCOMPARE(ctrl->selectedCount(), 0);
        // Select-all, the one untick and select-all again each change the count; further signals
        // are allowed, so only a minimum is checked.
        QVERIFY(counts.size() >= 3);
    }

    // Kind 1 lists cards and kind 2 customers. The question is asked only when a change would
    // throw choices away.
    void changeOfKind_data()
    {
        QTest::addColumn<bool>("tickFirst");
        QTest::addColumn<QString>("press"); // the dialog's button, "" when none is asked
        QTest::addColumn<int>("kindAfter");
        QTest::newRow("nothing chosen: at once") << false << QString() << 2;
        QTest::newRow("a tick, cancelled") << true << QStringLiteral("cancel") << 1;
        QTest::newRow("a tick, confirmed") << true << QStringLiteral("confirm") << 2;
    }

    void changeOfKind()
    {
        QFETCH(bool, tickFirst);
        QFETCH(QString, press);
        QFETCH(int, kindAfter);
        session();
        // The second page, of customers, is meant for the reload after the kind has changed; the
        // cancelled case does not ask for it.
        script({pageOf({card(1), card(2)}), pageOf({customer(7), customer(8, 0, QStringLiteral("0312345678"))})});
        auto *ctrl = opened();
        QAbstractItemModelTester tester(ctrl->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        if (tickFirst)
            ctrl->toggleItem(0);
        ctrl->changeApplyForType(2);
        if (press.isEmpty()) {
            QCOMPARE(UiBus::instance().openDialogCount(), 0);
        } else {
            const auto *dialog = UiBus::instance().topDialog();
            QVERIFY(dialog);
            QCOMPARE(dialog->title, QStringLiteral("voucher_changeApplyType"));
            QCOMPARE(dialog->message, QStringLiteral("voucher_changeApplyTypeMessage"));
            QVERIFY(pressDialogButton(press));
        }
        QCOMPARE(ctrl->applyForType(), kindAfter);
        // After a cancel the kind, the tick and the remembered choice all stay, and the list is
        // not asked for again. The checks below are for a reload, so the case ends here.
        if (kindAfter == 1) {
            QCOMPARE(ticks(*ctrl), (QList<bool>{true, false}));
            QCOMPARE(ctrl->cardChoices(), (QMap<qint64, bool>{{1, true}}));
            QCOMPARE(server.requestsTo(kDetail).size(), 1);
            return;
        }
        // The change of kind gives the test no task to wait on, so the reload is polled for.
        QTRY_COMPARE(server.requestsTo(kDetail).size(), 2);
        QTRY_COMPARE(ctrl->rows().size(), 2);
        QCOMPARE(server.requestsTo(kDetail).last().queryValue("type"), QStringLiteral("2"));
        QCOMPARE(server.requestsTo(kDetail).last().queryValue("page"), QStringLiteral("0"));
        // Choices are keyed by the id of a card, which means nothing among customers, so they must
        // be empty, and select-all must be back to unused.
        QVERIFY(ctrl->cardChoices().isEmpty());
        QVERIFY(!ctrl->selectAllState());
        QCOMPARE(ctrl->listTitle(), QStringLiteral("Danh sách khách hàng áp dụng"));
        const auto *rows = static_cast<promotion::MapListModel *>(ctrl->rowsModel());
        // A customer without a tax code shows its name alone.
        QCOMPARE(rows->get(0).value("title").toString(), QStringLiteral("Khách 7"));
        QCOMPARE(rows->get(0).value("subtitle").toString(), QString());
        QCOMPARE(rows->get(1).value("subtitle").toString(), QStringLiteral("Mã số thuế: 0312345678"));
    }

    // `closes` and `snacks` vary separately: a refusal shows its text and stays open, while an
    // acceptance without a text closes and shows nothing.
    void theAnswerOfASave_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // Held as an int so that 0 can stand for "send `reply`"; any other value is turned back
        // into a Fault, and `reply` is then not used.
        QTest::addColumn<int>("fault"); // 0: none
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QStringList>("snacks");
        QTest::newRow("refused") << answer(false, QStringLiteral("Voucher đã hết hạn")) << 0 << false
                                 << QStringList{QStringLiteral("Voucher đã hết hạn")};
        QTest::newRow("accepted without a message") << answer(true) << 0 << true << QStringList{};
        // The connection drops before an envelope comes, so there is no text to show; the sheet
        // stays open for another try.
        QTest::newRow("no answer") << QByteArray() << int(backend::Fault::DropConnection) << false << QStringList{};
    }

    void theAnswerOfASave()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, fault);
        QFETCH(bool, closes);
        QFETCH(QStringList, snacks);
        session();
        script({pageOf({card(1), card(2)})});
        auto *ctrl = opened();
        ctrl->toggleItem(1);
        auto scripted = backend::Script::on("POST", kApply);
        if (fault)
            scripted.fault(backend::Fault(fault));
        else
            scripted.json(reply);
        server.addScript(scripted);
        QSignalSpy finished(ctrl, &ApplyVoucherCtrl::finished);
        finish(ctrl->save());
        QCOMPARE(finished.size(), closes ? 1 : 0);
        QStringList shown;
        // Only the texts are collected here; the success flag is checked below, for the one case
        // that shows a snack bar.
        for (const auto &[text, success] : snackBars())
            shown << text;
        QCOMPARE(shown, snacks);
        if (!snacks.isEmpty())
            QCOMPARE(snackBars().last().second, QVariant(false));
        // The ticks and the remembered choice stay for another try.
        QCOMPARE(ticks(*ctrl), (QList<bool>{false, true}));
        // Checked for the accepted case as well: a save does not clear the choices by itself, it
        // only signals that it has finished.
        QCOMPARE(ctrl->cardChoices(), (QMap<qint64, bool>{{2, true}}));
        // The flag has to fall after a refusal and a dropped connection too, or the next save
        // would be ignored as a second one.
        QVERIFY(!ctrl->isSaving());
    }

    // Two further taps while the first save is under way must be dropped, not queued, so one
    // request is all the server sees.
    void oneSaveAtATime()
    {
        session();
        script({pageOf({card(1)})});
        auto *ctrl = opened();
        ctrl->toggleItem(0);
        // The delay keeps the first answer away long enough for the other two calls to meet a save
        // that is still running.
        server.addScript(backend::Script::on("POST", kApply).json(answer(true)).delay(300));
        ctrl->applyVoucher();
        // The flag is up as soon as the call returns, before the event loop runs again; that is
        // what holds back the calls right after it.
        QVERIFY(ctrl->isSaving());
        ctrl->applyVoucher();
        ctrl->applyVoucher();
        QTRY_VERIFY(!ctrl->isSaving());
        QCOMPARE(server.requestsTo(kApply).size(), 1);
    }

    // The route's page leaves the stack after a save; on a phone the form under it goes too.
    void theRouteGoesBack_data()
    {
        // `left` is the stack expected after the save: a phone drops the sheet's route and the
        // form, a desktop only the sheet's route.
        QTest::addColumn<QSize>("layout");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("phone") << QSize(390, 844) << QStringList{QStringLiteral("/voucher_management")};
        QTest::newRow("desktop") << QSize(
            1280, 800) << QStringList{QStringLiteral("/voucher_management"), QStringLiteral("/voucher_create")};
    }

    void theRouteGoesBack()
    {
        QFETCH(QSize, layout);
        QFETCH(QStringList, left);
        session();
        // Set after `session()` and before the save, so that the way back is chosen for this
        // layout.
        AppConfig::instance().setViewSize(layout);
        addPlaceholderRoutes(
            {QStringLiteral("/voucher_management"), QStringLiteral("/voucher_create"), ApplyVoucherCtrl::kRoute});
        // The router is a singleton, so the stack is emptied first; the three pushes then build
        // list, form and apply sheet in that order.
        Router::instance().clear();
        Router::instance().push(QStringLiteral("/voucher_management"));
        Router::instance().push(QStringLiteral("/voucher_create"));
        Router::instance().push(ApplyVoucherCtrl::kRoute);
        // The voucher as the form hands it over.
        QString error;
        // Two keys are enough, since each key of a voucher is optional when it is read.
        const auto voucher = VoucherModel::fromJson(QJsonObject{{"id", kVoucher}, {"code", "VC01"}}, &error);
        QVERIFY2(voucher, qPrintable(error));
        script({pageOf({card(1)})});
        // Opened as a route, with the model itself wrapped in the variant in place of the map
        // other tests pass.
        auto *ctrl = opened(QVariant::fromValue(*voucher), true);
        QCOMPARE(ctrl->voucherId(), std::optional<qint64>(kVoucher));
        ctrl->toggleItem(0);
        server.addScript(backend::Script::on("POST", kApply).json(answer(true)));
        finish(ctrl->save());
        // Polled, because the pages may leave the stack only after the save's task has finished.
        QTRY_COMPARE(Router::instance().stackNames(), left);
        Router::instance().clear();
    }

    // Shown as a sheet: its controller is registered while it stands and goes with it; the sheet
    // answers whether a save closed it.
    void asASheet_data()
    {
        // An invalid variant stands for a sheet closed without a result, which has to be answered
        // as not saved.
        QTest::addColumn<QVariant>("closedWith");
        QTest::addColumn<bool>("saved");
        QTest::newRow("closed after a save") << QVariant(true) << true;
        QTest::newRow("closed by its button") << QVariant() << false;
    }

    void asASheet()
    {
        QFETCH(QVariant, closedWith);
        QFETCH(bool, saved);
        session();
        script({pageOf({card(1)})});
        // The task finishes only when the sheet closes, so it is kept here and awaited after
        // closeTopSheet; awaiting it now would block the test.
        QCoro::Task<bool> shown = ApplyVoucherCtrlImp::openSheet(voucherArg());
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(sheets(), QStringList{QStringLiteral("ApplyVoucherPage.qml")});
        // The sheet creates its own controller, so the registry is the way to reach it from
        // outside.
        auto *ctrl = static_cast<ApplyVoucherCtrlImp *>(Registry::instance().find<ApplyVoucherCtrl>());
        QVERIFY(ctrl);
        QCOMPARE(ctrl->voucherId(), std::optional<qint64>(kVoucher));
        QVERIFY(UiBus::instance().closeTopSheet(closedWith));
        QCOMPARE(finish(std::move(shown)), saved);
        // Checked after the task has ended, as the controller must be gone by the time the opener
        // gets its answer.
        QVERIFY(!Registry::instance().isRegistered<ApplyVoucherCtrl>());
    }

    // The store is read for each request and not kept from the opening: the first page asks for
    // 101, the refresh and the save name 102.
    void theStoreOfTheSessionAtSendTime()
    {
        session();
        script({pageOf({card(1)}), pageOf({card(1)})});
        auto *ctrl = opened();
        // Ticked while store 101 is current and saved under 102, so the test also shows that the
        // choice survives the refresh.
        ctrl->toggleItem(0);
        // The session moves to another store of the owner while the sheet stands.
        s->enterStore(102, QStringLiteral("minhkhoa"));
        StoreTestSession::grant({QStringLiteral("0905")});
        finish(ctrl->refresh());
        QCOMPARE(server.requestsTo(kDetail).last().queryValue("comId"), QStringLiteral("102"));
        server.addScript(backend::Script::on("POST", kApply).json(answer(true)));
        finish(ctrl->save());
        const QJsonObject body = QJsonDocument::fromJson(server.requestsTo(kApply).at(0).body).object();
        QCOMPARE(body.value("comId").toInteger(), 102);
    }

    void theApplyPermission()
    {
        // Every code refused but the one to create.
        session({QStringLiteral("0901")});
        // The list still loads without the apply code; the permission is checked on saving.
        script({pageOf({card(1)})});
        auto *ctrl = opened();
        ctrl->toggleItem(0);
        finish(ctrl->save());
        // The refusal comes from the controller, so the server must not have seen a save at all.
        QCOMPARE(server.requestsTo(kApply).size(), 0);
        // value(0) gives a default when no dialog was shown, so a missing dialog fails the
        // comparison and does not read past the end.
        QCOMPARE(dialogs().value(0), BasicFunction::kRefusedMessage);
    }
};

// The moc file included below is needed because the Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_MAIN(TestApplyVoucherCtrl)
#include "tst_applyvoucherctrl.moc"
