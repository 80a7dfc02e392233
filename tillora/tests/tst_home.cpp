// The home screen's controller: the service tiles by business type, display configuration and
// permission; the device registration and the cash-shift checks against the stand-in back-end;
// opening and closing shifts; the create-order reminder; the jump to the bills in progress.
#include "assets.h"
#include "home/homepagectrlimp.h"
#include "platform/clock/clock.h"
#include "session/appbox/appbox.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"

#include "frametesthelpers.h"
#include "testjson.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::test;

namespace {

// Runs the home controller in a signed-in session against a local back-end and checks what each
// action leaves behind: the requests the server received, the dialogs, sheets and snack bars
// recorded by UiBus, and the current route. A test signs in first, which also empties those
// records, then changes permissions, configuration or the offline flag, and only then acts.
// Results that depend on a server answer are awaited with the QTRY macros. The table-driven tests
// take their rows from the slot of the same name ending in _data. The paths below serve both to
// count requests and to script answers.
const QString kCheckOpen = QStringLiteral("/api/client/page/shift/check-open");
const QString kShiftOpen = QStringLiteral("/api/client/page/shift/open");
const QString kShiftClose = QStringLiteral("/api/client/page/shift/close");
const QString kDeviceCode = QStringLiteral("/api/client/common/get-device-code/by-name");
const QString kUnread = QStringLiteral("/api/client/page/notification/count-unread");

/// "CODE:label" of each tile ("-" for a tile without a code).
QStringList tilesOf(const QList<Choice> &tiles)
{
    // The order of the tiles is kept, so a comparison with the expected list checks their sequence
    // as well as their codes and labels.
    QStringList out;
    for (const Choice &c : tiles)
        out << c.code.value_or(QStringLiteral("-")) + QLatin1Char(':') + c.label;
    return out;
}

// Builds a display configuration from short specs: the last character is the state and the rest is
// the code. "NV/US-" gives the code "NV/US" with active false, "CUSTOMER+" gives "CUSTOMER" with
// active true. The last character is cut off whatever it is, so a spec must end in a sign or its
// code loses a letter.
HomeCtrl::DisplayConfigMap mapOf(const QStringList &specs)
{
    HomeCtrl::DisplayConfigMap map;
    for (const QString &s : specs) {
        DisplayConfigModel e;
        e.code = s.chopped(1);
        e.active = s.endsWith(QLatin1Char('+'));
        map.insert(e.code, e);
    }
    return map;
}

} // namespace

// The server lives for the whole run, while the session is replaced for each test function and
// each data row. State that belongs to singletons (UiBus, AppInfor, AppConfig, Permissions) is
// reached through their instance() and not held here.
class TestHome : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Created in init() and released in cleanup(), so helpers that go through it, such as
    // loginAs() and fx(), work only between those two calls.
    std::unique_ptr<FrameSession> session;

    // Signs in, then empties the UiBus history and the server's request list. The tests count from
    // zero after this call: an expected size of 1 means one request since the sign-in, not
    // counting those the sign-in itself made.
    void loginAs(const DemoLogin &who)
    {
        QVERIFY(session->login(who));
        UiBus::instance().clearHistory();
        server.clearRequests();
    }
    // The cast is not checked at run time, so it relies on the session's home controller being a
    // HomePageCtrlImp. The controller is looked up on each call because every test has a new
    // session.
    static HomePageCtrlImp *home() { return static_cast<HomePageCtrlImp *>(FrameSession::home()); }
    // Finds a tile by its code, or by its label when it has no code: "home_manageShift" matches
    // the shift tile, but "home_customer" matches nothing, because that tile is known by the code
    // CUSTOMER. The result is -1 when the tile is not shown, which some tests expect.
    static int rowOf(const QString &codeOrLabel)
    {
        const auto &tiles = home()->tiles()->items();
        for (int i = 0; i < int(tiles.size()); ++i) {
            if (tiles.at(i).code.value_or(tiles.at(i).label) == codeOrLabel)
                return i;
        }
        return -1;
    }
    // Applies every known permission code except those in `refused`, so that a row tests the
    // effect of exactly the codes it names. An empty list grants all known codes. A code that is
    // not in knownCodes() has no effect here, so a mistyped one refuses nothing.
    static void grantAllBut(const QStringList &refused)
    {
        QStringList granted;
        for (const QString &c : Permissions::knownCodes()) {
            if (!refused.contains(c))
                granted << c;
        }
        Permissions::instance().apply(granted);
    }
    /// Types `digits` on the keypad of the open money sheet, writes `note` and confirms.
    static bool answerMoneySheet(const QString &digits, const QString &note)
    {
        // The open sheet's controller is found through the Registry. If no sheet is open there is
        // none, and the helper returns false before typing anything.
        auto *ctrl = Registry::instance().find<ShiftInputMoneyCtrl>();
        if (!ctrl)
            return false;
        // One character per call, as separate key presses reach the keypad; "500000" makes six
        // calls.
        for (const QChar c : digits)
            ctrl->numericKeyboard()->insertText(QString(c));
        // The note is passed on with its blanks, so the tests can see from the request body that
        // they are trimmed before sending.
        ctrl->noteModel()->setText(note);
        return ctrl->confirmFunc();
    }

private Q_SLOTS:
    // Runs once before all tests. The server has to be started before its address is taken for the
    // base URL that the requests use.
    void initTestCase()
    {
        Assets::loadTranslations();
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    // Runs before every test function and before every data row, so a shift closed or opened in
    // one row is not seen by the next.
    void init()
    {
        // The back-end returns to its initial data before the new session is built on it.
        server.reset();
        // The fuel cashier's shift 2 opened on 2024-05-06 at 06:00: 27 hours ago, overdue.
        server.setTimeSource([] { return QDateTime(QDate(2024, 5, 7), QTime(9, 0)); });
        session = std::make_unique<FrameSession>();
    }
    void cleanup()
    {
        session.reset();
        Clock::setInstance(nullptr);
        // UiBus is shared by the whole process. Without the reset, a dialog or sheet left open by
        // one test would be counted in the next.
        UiBus::instance().reset();
    }

    // ---- tiles ----

    void tiles_data()
    {
        QTest::addColumn<bool>("fuel");
        QTest::addColumn<bool>("seedConfig");
        QTest::addColumn<QStringList>("tiles");
        // With no configuration the tiles carry their own label keys. The reservation tile has no
        // code and is written with "-".
        QTest::newRow("café, no display configuration")
            << false << false
            << QStringList{"PRODUCT_GROUP:home_product", "CUSTOMER:home_customer", "QLB:home_table",
                   "-:home_labelTableBooking", "RECEIPT_PAYMENT:receiptPayment_receiptPayment", "REPORT:home_report",
                   "RS_INOUT_WARD:wareHouse_warehouse", "KITCHEN:home_kitchen", "PROCESSING_AREA:home_processing_area",
                   "NV/US:home_staff", "CARD:home_tagManager", "VOUCHER:home_voucher"};
        // Compared with the café, the reservation tile is absent and the shift management tile is
        // added at the end, so both lists hold twelve tiles.
        QTest::newRow("fuel store, no display configuration")
            << true << false
            << QStringList{"PRODUCT_GROUP:home_product", "CUSTOMER:home_customer", "QLB:home_table",
                   "RECEIPT_PAYMENT:receiptPayment_receiptPayment", "REPORT:home_report",
                   "RS_INOUT_WARD:wareHouse_warehouse", "KITCHEN:home_kitchen", "PROCESSING_AREA:home_processing_area",
                   "NV/US:home_staff", "CARD:home_tagManager", "VOUCHER:home_voucher", "-:home_manageShift"};
        // The café hides its warehouse and renames most tiles.
        QTest::newRow("café, its display configuration")
            << false << true
            << QStringList{"PRODUCT_GROUP:Thực đơn", "CUSTOMER:Khách hàng", "QLB:Bàn", "-:home_labelTableBooking",
                   "RECEIPT_PAYMENT:Thu chi", "REPORT:Báo cáo doanh thu", "KITCHEN:Pha chế",
                   "PROCESSING_AREA:Quầy pha chế", "NV/US:Nhân viên", "CARD:Thẻ thành viên", "VOUCHER:Voucher"};
        // The fuel store has no kitchen, processing areas or vouchers.
        QTest::newRow("fuel store, its display configuration")
            << true << true
            << QStringList{"PRODUCT_GROUP:Hàng hoá", "CUSTOMER:Khách hàng", "QLB:Cột bơm", "RECEIPT_PAYMENT:Thu chi",
                   "REPORT:Báo cáo", "RS_INOUT_WARD:Kho hàng", "NV/US:Nhân viên", "CARD:Thẻ", "-:home_manageShift"};
    }
    void tiles()
    {
        QFETCH(bool, fuel);
        QFETCH(bool, seedConfig);
        QFETCH(QStringList, tiles);
        loginAs(fuel ? fuelCashier() : cafeOwner());
        // With seedConfig the tiles are those the model holds after the sign-in. Otherwise the
        // list is built directly from an empty configuration, which gives the tiles their own
        // labels. Both ways go through the same checks below.
        const QList<Choice> list = seedConfig ? home()->tiles()->items() : home()->getListService({});
        QCOMPARE(tilesOf(list), tiles);
        for (const Choice &c : list) {
            // The icon is stored as a path without the resource prefix, so ":/" is added before
            // the lookup. A missing picture fails here with its path in the message.
            QVERIFY2(QFile::exists(QStringLiteral(":/") + c.icon), qPrintable(c.icon));
            // The voucher tile is the only one marked as new. A tile without a code compares
            // unequal to "VOUCHER" and must therefore not be marked.
            QCOMPARE(c.isNew, c.code == QStringLiteral("VOUCHER"));
        }
        // The table tile's picture follows the business.
        const Choice &table = list.at(2);
        // Index 2 is the QLB tile in all four rows, because no configuration used here hides one
        // of the two tiles before it. A change in the order of the first three tiles must be
        // followed here.
        QVERIFY(table.icon.endsWith(
            fuel ? QStringLiteral("ic_gas-cylinder.svg") : QStringLiteral("material-symbols_table-restaurant.svg")));
    }

    void checkEnableConfig_data()
    {
        QTest::addColumn<QStringList>("config");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("shown");
        // A configuration hides only what it names as inactive; a code without an entry stays
        // visible.
        QTest::newRow("no entry") << QStringList() << "CUSTOMER" << true;
        QTest::newRow("active") << QStringList{"CUSTOMER+"} << "CUSTOMER" << true;
        QTest::newRow("inactive") << QStringList{"CUSTOMER-"} << "CUSTOMER" << false;
        // The staff tile is shown when either its own entry NV/US or the roles entry VT/US is
        // active. Here the first is off and the second on, so the tile stays. It goes when VT/US
        // is off as well or, unlike the general rule for a missing entry, when there is no VT/US
        // entry to rescue it.
        QTest::newRow("staff off, roles on") << QStringList{"NV/US-", "VT/US+"} << "NV/US" << true;
        QTest::newRow("staff off, roles off") << QStringList{"NV/US-", "VT/US-"} << "NV/US" << false;
        QTest::newRow("staff off, no roles entry") << QStringList{"NV/US-"} << "NV/US" << false;
        QTest::newRow("staff on, roles off") << QStringList{"NV/US+", "VT/US-"} << "NV/US" << true;
        QTest::newRow("roles do not rescue another tile") << QStringList{"CARD-", "VT/US+"} << "CARD" << false;
    }
    void checkEnableConfig()
    {
        QFETCH(QStringList, config);
        QFETCH(QString, code);
        QFETCH(bool, shown);
        QCOMPARE(HomeCtrl::checkEnableConfig(mapOf(config), code), shown);
        // A tile without a code cannot be named by a configuration, so it is shown whatever the
        // row's entries say.
        QVERIFY(HomeCtrl::checkEnableConfig(mapOf(config), std::nullopt));
    }

    void tilesFollowTheDisplayConfiguration()
    {
        loginAs(cafeOwner());
        // Attached after the sign-in, so the spy counts only the resets caused by the edits below.
        QSignalSpy reset(home()->tiles(), &QAbstractItemModel::modelReset);
        QList<DisplayConfigModel> list = AppInfor::instance().listDisplayConfig();
        // Edits the local copy of the list. The tiles do not change until the whole list is handed
        // to updateDisplayConfig().
        auto edit = [&list](const QString &code, bool active, const QString &name) {
            for (auto &e : list) {
                if (e.code == code)
                    e = e.copyWith(active, name);
            }
        };
        QVERIFY(rowOf(QStringLiteral("CUSTOMER")) >= 0);
        edit(QStringLiteral("CUSTOMER"), false, QStringLiteral("Khách hàng"));
        edit(QStringLiteral("REPORT"), true, QStringLiteral("Doanh thu"));
        AppInfor::instance().updateDisplayConfig(list);
        // Two entries were edited, but they arrive in one update, and the model is reset once for
        // both.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(rowOf(QStringLiteral("CUSTOMER")), -1);
        QCOMPARE(home()->tiles()->items().at(rowOf(QStringLiteral("REPORT"))).label, QStringLiteral("Doanh thu"));
        // Without its entries the tiles show again, under their own labels.
        list.erase(std::remove_if(list.begin(), list.end(),
                       [](const DisplayConfigModel &e) {
                           return e.code == QLatin1String("CUSTOMER") || e.code == QLatin1String("REPORT");
                       }),
            list.end());
        AppInfor::instance().updateDisplayConfig(list);
        QVERIFY(rowOf(QStringLiteral("CUSTOMER")) >= 0);
        QCOMPARE(home()->tiles()->items().at(rowOf(QStringLiteral("REPORT"))).label, QStringLiteral("home_report"));
        // An empty configuration leaves the tiles as they are.
        const int count = home()->tiles()->count();
        // An empty list is not the same as a list that lacks entries. The café shows eleven tiles
        // here, since its warehouse is still hidden; if the empty list were applied, the warehouse
        // would come back and the count would be twelve.
        AppInfor::instance().updateDisplayConfig({});
        QCOMPARE(home()->tiles()->count(), count);
    }

    void tileTaps_data()
    {
        QTest::addColumn<bool>("fuel");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("route"); // empty: refused with the pop-up
        QTest::newRow("products") << false << QStringList() << "PRODUCT_GROUP"
                                  << "/product_management";
        QTest::newRow("products refused") << false << QStringList{"0602"} << "PRODUCT_GROUP"
                                          << "";
        QTest::newRow("customers refused") << false << QStringList{"0302"} << "CUSTOMER"
                                           << "";
        QTest::newRow("reservations") << false << QStringList() << "home_labelTableBooking"
                                      << "/reservation";
        QTest::newRow("reservations refused") << false << QStringList{"1602"} << "home_labelTableBooking"
                                              << "";
        QTest::newRow("reports refused") << false << QStringList{"2701"} << "REPORT"
                                         << "";
        // The card tile opens with either of the codes 1002 and 1101. This row and the next each
        // remove one and still reach the page; the row after them removes both and is refused.
        QTest::newRow("cards with 1101 only") << false << QStringList{"1002"} << "CARD"
                                              << "/tag_setting";
        QTest::newRow("cards with 1002 only") << false << QStringList{"1101"} << "CARD"
                                              << "/tag_setting";
        QTest::newRow("cards refused") << false << QStringList{"1002", "1101"} << "CARD"
                                       << "";
        // The warehouse tile follows the same either-or rule with 2202 and 2302. The fuel store is
        // used because the café's configuration hides this tile, so there would be no row to tap.
        QTest::newRow("warehouse with issues only") << true << QStringList{"2202"} << "RS_INOUT_WARD"
                                                    << "/warehouse";
        QTest::newRow("warehouse refused") << true << QStringList{"2202", "2302"} << "RS_INOUT_WARD"
                                           << "";
        QTest::newRow("staff refused") << false << QStringList{"0102"} << "NV/US"
                                       << "";
        QTest::newRow("vouchers") << false << QStringList() << "VOUCHER"
                                  << "/voucher_management";
        QTest::newRow("processing areas") << false << QStringList() << "PROCESSING_AREA"
                                          << "/processing_area_list";
        // Also run for the fuel store, as the café has no shift management tile.
        QTest::newRow("shift management") << true << QStringList() << "home_manageShift"
                                          << "/shiftManagement";
    }
    void tileTaps()
    {
        QFETCH(bool, fuel);
        QFETCH(QStringList, refused);
        QFETCH(QString, tile);
        QFETCH(QString, route);
        loginAs(fuel ? fuelCashier() : cafeOwner());
        // Comes after loginAs() so that this list, and not the one from the sign-in, is in force
        // at the tap.
        grantAllBut(refused);
        const int row = rowOf(tile);
        // Checked before the tap: a tile that was not found would otherwise look like a refusal
        // without a dialog.
        QVERIFY(row >= 0);
        home()->tapTile(row);
        if (route.isEmpty()) {
            // "/page_builder" is the route of the frame itself, so finding it unchanged shows that
            // the refused tap opened no page.
            QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
            QCOMPARE(dialogs(), QStringList{QStringLiteral("Bạn không có quyền truy cập chức năng này")});
        } else {
            QCOMPARE(SessionFixture::route(), route);
            QVERIFY(dialogs().isEmpty());
            QVERIFY(!SessionFixture::routeArgument().isValid());
        }
    }

    void shiftTileNeedsShiftManagement()
    {
        loginAs(fuelCashier());
        // The tile is still in the list after the flag is switched off. What is tested is the
        // check made at the tap, not the building of the tiles.
        fx()->box->put(SessionKeys::shiftManagement, false);
        home()->tapTile(rowOf(QStringLiteral("home_manageShift")));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        QCOMPARE(dialogs(), QStringList{BasicFunction::kRefusedMessage});
    }

    void tilesOffline()
    {
        loginAs(cafeOwner());
        AppConfig::instance().setIsOffline(true);
        for (int row = 0; row < home()->tiles()->count(); ++row) {
            // Each tile must raise its own single dialog. Without the reset the dialogs of earlier
            // tiles would add up, and the comparison with a one-element list would fail from the
            // second tile on.
            UiBus::instance().reset();
            home()->tapTile(row);
            QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
            QCOMPARE(dialogs(), QStringList{"connectInternet_modeNoInternetRecommend"});
        }
    }

    void tableAndKitchenRefreshTheCount_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("requests");
        QTest::newRow("table") << "QLB"
                               << "/table" << 1;
        QTest::newRow("kitchen") << "KITCHEN"
                                 << "/kitchen_processing" << 1;
        // The counterexample: returning from an ordinary page asks for no new count.
        QTest::newRow("customers") << "CUSTOMER"
                                   << "/customer" << 0;
    }
    void tableAndKitchenRefreshTheCount()
    {
        QFETCH(QString, tile);
        QFETCH(QString, route);
        QFETCH(int, requests);
        loginAs(cafeOwner());
        home()->tapTile(rowOf(tile));
        QCOMPARE(SessionFixture::route(), route);
        // Nothing is requested while the page is open; the refresh belongs to the return, which
        // back() triggers next.
        QCOMPARE(server.requestsTo(kUnread).size(), 0);
        QVERIFY(Router::instance().back());
        // A QTRY comparison with 0 succeeds at once, before a stray request could arrive. The rows
        // that expect none therefore wait 50 ms first.
        QTest::qWait(requests ? 0 : 50);
        QTRY_COMPARE(server.requestsTo(kUnread).size(), requests);
        // The request is counted when the server receives it, but the number reaches AppInfor only
        // with the answer, so it needs a wait of its own.
        if (requests)
            QTRY_COMPARE(AppInfor::instance().countNoti(), 3);
    }

    // ---- what the view shows ----

    void viewState_data()
    {
        QTest::addColumn<bool>("fuel");
        QTest::addColumn<QString>("greeting");
        QTest::addColumn<QString>("store");
        QTest::addColumn<bool>("todo");
        QTest::addColumn<QString>("createOrder");
        // The café owner has an empty greeting name and no to-do button, and the order button
        // reads differently from the fuel store's.
        QTest::newRow("café") << false << ""
                              << "CÀ PHÊ GIÓ BIỂN" << false << "Tạo đơn";
        QTest::newRow("fuel store") << true << "PHẠM QUỐC BẢO"
                                    << "CỬA HÀNG XĂNG DẦU BÃI CHÁY" << true << "Bán hàng";
    }
    void viewState()
    {
        QFETCH(bool, fuel);
        QFETCH(QString, greeting);
        QFETCH(QString, store);
        QFETCH(bool, todo);
        QFETCH(QString, createOrder);
        loginAs(fuel ? fuelCashier() : cafeOwner());
        auto *h = home();
        QCOMPARE(h->greetingName(), greeting);
        QCOMPARE(h->storeName(), store);
        QCOMPARE(h->showTodoTask(), todo);
        QCOMPARE(h->showCreateOrder(), true);
        QCOMPARE(h->createOrderLabel(), createOrder);
        QCOMPARE(h->showInvoice(), true);
        QCOMPARE(h->invoiceLabel(), QStringLiteral("Hoá đơn"));
        QCOMPARE(h->showCharts(), true);
        QSignalSpy changed(h, &HomeCtrl::viewChanged);
        AppInfor::instance().setShowOpenShift(true);
        QCOMPARE(h->showOpenShiftBanner(), fuel); // the café has no shift management
        // The signal is what makes the view read these values again; one change of the flag must
        // send it once.
        QCOMPARE(changed.size(), 1);
        // Without the entries there are no shortcut buttons and no charts.
        AppInfor::instance().updateDisplayConfig(
            {DisplayConfigModel{QStringLiteral("BILL"), {}, 0, true, false, false, {}}});
        // The shortcuts and charts treat a missing entry in the opposite way to the tiles: a tile
        // without an entry is shown, while these need an active entry. The list passed above holds
        // only BILL, so all three disappear.
        QVERIFY(!h->showCreateOrder());
        QVERIFY(!h->showInvoice());
        QVERIFY(!h->showCharts());
    }

    void chartsNeedTheReportPermission_data()
    {
        QTest::addColumn<bool>("refuseReport");
        QTest::addColumn<bool>("charts");
        QTest::newRow("report granted") << false << true;
        QTest::newRow("report refused") << true << false;
    }
    void chartsNeedTheReportPermission()
    {
        QFETCH(bool, refuseReport);
        QFETCH(bool, charts);
        // GIVEN the café owner, whose display configuration shows the dashboard
        loginAs(cafeOwner());
        auto *h = home();
        // Confirms the starting state, so that a false value after the refusal is known to come
        // from the permission change.
        QVERIFY(h->showCharts());
        QSignalSpy changed(h, &HomeCtrl::viewChanged);
        // WHEN the user's permissions change to refuse (or keep) the report code
        grantAllBut(refuseReport ? QStringList{QStringLiteral("2701")} : QStringList{});
        // THEN the dashboard follows them, as the report tile's guard does
        QCOMPARE(h->showCharts(), charts);
        // The view has to be told in both rows, even when the charts remain. Only a lower bound is
        // checked, since one permission change may send the signal more than once.
        QVERIFY(changed.size() >= 1);
    }

    void supportLinksNeedConfiguring()
    {
        // The links are installation settings: the shipped file has the hotline only.
        QVERIFY(!HomeCtrl::supportLink(QStringLiteral("profile_fbLink")));
        QVERIFY(!HomeCtrl::supportLink(QStringLiteral("profile_zaloLink")));
        QCOMPARE(HomeCtrl::supportLink(QStringLiteral("profile_hotlineLink")),
            std::optional<QUrl>(QUrl(QStringLiteral("tel:19001234"))));
        // A text that is no link the system may open is not one.
        QVERIFY(!HomeCtrl::supportLink(QStringLiteral("home_hello")));
        // A key without any text ends in the same empty result as a text that is no link, so a
        // caller has one case to handle.
        QVERIFY(!HomeCtrl::supportLink(QStringLiteral("no_such_key")));
    }

    // ---- device registration ----

    void deviceRegistration_data()
    {
        QTest::addColumn<QString>("storedName"); // "(none)": no key_device_name
        QTest::addColumn<QString>("script");     // a reply of the back-end, or empty for its own
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("deviceCode");
        QTest::newRow("no name stored") << "(none)"
                                        << "" << false << true << 0 << ""
                                        << "";
        // A stored name leads to one lookup. The back-end knows this one, so its name and code are
        // taken into the company and the sheet stays closed.
        QTest::newRow("registered") << "Máy bán hàng cột 1"
                                    << "" << false << false << 1 << "Máy bán hàng cột 1"
                                    << "007";
        // The back-end answers but does not know the name. The sheet opens to ask again, and the
        // unknown name is not taken into the company.
        QTest::newRow("not registered") << "Quầy mới"
                                        << "" << false << true << 1 << ""
                                        << "";
        // A refusal does not say whether the device is registered, so it opens no sheet; name and
        // code stay empty.
        QTest::newRow("refused") << "Máy bán hàng cột 1"
                                 << "{'status':false,'reason':'Không hợp lệ','message':[],'data':null}" << false
                                 << false << 1 << ""
                                 << "";
        // Offline the missing name is not asked for: there is neither a request nor a sheet, in
        // contrast to the first row.
        QTest::newRow("offline") << "(none)"
                                 << "" << true << false << 0 << ""
                                 << "";
    }
    void deviceRegistration()
    {
        QFETCH(QString, storedName);
        QFETCH(QString, script);
        QFETCH(bool, offline);
        QFETCH(bool, sheet);
        QFETCH(int, requests);
        QFETCH(QString, deviceName);
        QFETCH(QString, deviceCode);
        loginAs(fuelCashier());
        // "(none)" leaves the key out of the box altogether, which is different from storing an
        // empty name.
        if (storedName != QLatin1String("(none)"))
            fx()->box->put(HomePageCtrlImp::kDeviceNameKey, storedName);
        // A script takes the place of the back-end's own answer for this path; rows without one
        // get the answer from its data.
        if (!script.isEmpty())
            server.addScript(backend::Script::on("GET", kDeviceCode).json(J(script.toUtf8().constData())));
        AppConfig::instance().setIsOffline(offline);
        finish(home()->initStoreConfig());
        QCOMPARE(server.requestsTo(kDeviceCode).size(), requests);
        if (requests) {
            QCOMPARE(server.requestsTo(kDeviceCode).first().queryValue(QStringLiteral("taxCode")),
                QStringLiteral("8888000001-002"));
            // The name must arrive exactly as stored, so its blanks and Vietnamese letters have to
            // survive the encoding of the query.
            QCOMPARE(server.requestsTo(kDeviceCode).first().queryValue(QStringLiteral("name")), storedName);
        }
        QCOMPARE(sheets(), sheet ? QStringList{"DeviceNameSheet.qml"} : QStringList());
        if (sheet)
            QCOMPARE(shownTexts(QStringLiteral("sheet")), QStringList{"device_deviceInfo"});
        const auto company = AppInfor::instance().lastCompany();
        // Absent and empty values are treated alike here: value_or() turns both into an empty
        // string.
        QCOMPARE(company->deviceName.value_or(QString()), deviceName);
        QCOMPARE(company->deviceCode.value_or(QString()), deviceCode);
        // What memory holds is what the application box holds.
        const auto stored = fx()->box->getRecord<LastCompany>(SessionKeys::lastCompany);
        QCOMPARE(stored->deviceCode.value_or(QString()), deviceCode);
    }

    // ---- the cash shift ----

    void shiftCheck_data()
    {
        QTest::addColumn<bool>("fuel");
        QTest::addColumn<bool>("shiftManagement");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("showOpenShift"); // it was true before the check
        QTest::addColumn<bool>("dialog");
        // Without shift management the check has nothing to ask the server, but it still clears
        // the banner flag that was set before.
        QTest::newRow("café") << false << false << false << 0 << false << false;
        QTest::newRow("fuel store without shift management") << true << false << false << 0 << false << false;
        // Offline the state of the shift is unknown, so the flag keeps its earlier value instead
        // of being cleared.
        QTest::newRow("fuel store offline keeps the banner") << true << true << true << 0 << true << false;
        // Shift 2 is still open, so no other can be opened and the flag is cleared; because it is
        // overdue, the offer to close it follows.
        QTest::newRow("fuel store with an overdue shift") << true << true << false << 1 << false << true;
    }
    void shiftCheck()
    {
        QFETCH(bool, fuel);
        QFETCH(bool, shiftManagement);
        QFETCH(bool, offline);
        QFETCH(int, requests);
        QFETCH(bool, showOpenShift);
        QFETCH(bool, dialog);
        loginAs(fuel ? fuelCashier() : cafeOwner());
        fx()->box->put(SessionKeys::shiftManagement, shiftManagement);
        AppInfor::instance().setShowOpenShift(true);
        AppConfig::instance().setIsOffline(offline);
        finish(home()->checkShiftStatus(true));
        QCOMPARE(server.requestsTo(kCheckOpen).size(), requests);
        QCOMPARE(AppInfor::instance().showOpenShift(), showOpenShift);
        // The offer opens once the next frame is drawn.
        QTest::qWait(20);
        QCOMPARE(dialogs(), dialog ? QStringList{"shift_longShiftWarningMessage"} : QStringList());
        if (dialog) {
            // "Để sau" only closes it.
            QVERIFY(pressDialogButton(QStringLiteral("cancel")));
            QCOMPARE(UiBus::instance().openDialogCount(), 0);
            QTest::qWait(20);
            // The one request is the check itself. "Later" adds nothing to it.
            QCOMPARE(server.requests().size(), 1);
        }
    }

    void overdueShiftIsClosedFromTheOffer()
    {
        loginAs(fuelCashier());
        finish(home()->checkShiftStatus(true));
        // The check has finished, but the dialog waits for a frame, so its opening is awaited.
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 1);
        const DialogRequest *offer = UiBus::instance().topDialog();
        QCOMPARE(offer->title, QStringLiteral("label_notification"));
        QCOMPARE(offer->buttons.at(0).label, QStringLiteral("shift_later"));
        QCOMPARE(offer->buttons.at(1).label, QStringLiteral("shift_closeShift"));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));

        // The shift's detail, then the money sheet in close mode.
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        // The detail is fetched before the sheet opens. It supplies the expected cash that the
        // closing request carries below.
        QCOMPARE(server.requestsTo(QStringLiteral("/api/client/page/shift/by-id/2")).size(), 1);
        auto *sheet = Registry::instance().find<ShiftInputMoneyCtrl>();
        QVERIFY(sheet);
        QVERIFY(!sheet->isOpenAction());
        QCOMPARE(shownTexts(QStringLiteral("sheet")), QStringList{"shift_closeShiftInfo"});
        // Drops the first check and the detail from the list, so that the check counted after the
        // closing can only be the second one.
        server.clearRequests();
        QVERIFY(answerMoneySheet(QStringLiteral("21340000"), QStringLiteral(" Thiếu 10.000 ")));

        QTRY_COMPARE(server.requestsTo(kShiftClose).size(), 1);
        // The typed 21340000 and the expected 21350000 are both sent, and the shortage of 10000
        // does not stop the closing. The note has lost its outer blanks. The id is that of the
        // overdue shift and comId that of the store.
        QCOMPARE(server.requestsTo(kShiftClose).first().body,
            J("{'id':2,'money':21340000.0,'comId':102,'description':'Thiếu 10.000','expectedCash':21350000.0}"));
        QTRY_COMPARE(shownTexts(QStringLiteral("snackbar")), QStringList{"Kết ca thành công"});
        QCOMPARE(UiBus::instance().history().last().details.value(QStringLiteral("success")), QVariant(true));
        // The check runs again, without the offer: now a shift can be opened.
        QTRY_COMPARE(server.requestsTo(kCheckOpen).size(), 1);
        QTRY_VERIFY(AppInfor::instance().showOpenShift());
        QTest::qWait(20);
        // The list still holds the first offer from earlier in this test. A second offer would
        // make it two entries long.
        QCOMPARE(dialogs(), QStringList{"shift_longShiftWarningMessage"});
        // The sheet's controller leaves the Registry when the sheet closes, so a later lookup
        // cannot find a finished one.
        QVERIFY(!Registry::instance().find<ShiftInputMoneyCtrl>());
    }

    void dismissedSheetSendsNothing()
    {
        loginAs(fuelCashier());
        finish(home()->checkShiftStatus(true));
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 1);
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        // Closes the sheet without confirming, which ends the closing without an amount.
        QVERIFY(UiBus::instance().closeTopSheet());
        // A request that must not come cannot be awaited, so the test allows a fixed time for it
        // to appear.
        QTest::qWait(50);
        QCOMPARE(server.requestsTo(kShiftClose).size(), 0);
        QVERIFY(!Registry::instance().find<ShiftInputMoneyCtrl>());
    }

    void shiftRefusalShowsTheReason()
    {
        loginAs(fuelCashier());
        server.addScript(backend::Script::on("POST", kShiftClose)
                             .json(J("{'status':false,'reason':'Ca làm việc đã kết thúc','message':[],'data':null}")));
        // Called directly, without offer or sheet. The script makes the server refuse, and the
        // text shown is the answer's "reason".
        finish(home()->closeShift(QStringLiteral("x"), 0, 100, 2));
        QCOMPARE(shownTexts(QStringLiteral("snackbar")), QStringList{"Ca làm việc đã kết thúc"});
        QCOMPARE(UiBus::instance().history().last().details.value(QStringLiteral("success")), QVariant(false));
        QTest::qWait(20);
        // After a refusal the shift is unchanged, so the check that follows a successful closing
        // is not made.
        QCOMPARE(server.requestsTo(kCheckOpen).size(), 0);
        // Offline nothing is sent.
        AppConfig::instance().setIsOffline(true);
        finish(home()->closeShift(QStringLiteral("x"), 0, 100, 2));
        finish(home()->openShift(QStringLiteral("x"), 100));
        // The one closing request is the refused one from above; the list was not cleared, so the
        // offline call would have made it two.
        QCOMPARE(server.requestsTo(kShiftClose).size(), 1);
        QCOMPARE(server.requestsTo(kShiftOpen).size(), 0);
    }

    void openShiftFromTheBanner()
    {
        loginAs(fuelCashier());
        // Shift 2 closed: a shift may be opened, and the banner shows.
        finish(home()->closeShift(QString(), 21350000, 21350000, 2));
        // The banner appears only after the check that follows the closing has its answer, hence
        // the wait.
        QTRY_VERIFY(home()->showOpenShiftBanner());
        // Removes the closing's requests and its snack bar, so that the empty request list and the
        // snack bar text below belong to the opening alone.
        server.clearRequests();
        UiBus::instance().clearHistory();

        // Dismissing the sheet changes nothing.
        home()->tapOpenShift();
        // Compared without waiting: opening a shift needs no detail from the server, so the sheet
        // is there as soon as the tap returns.
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QVERIFY(Registry::instance().find<ShiftInputMoneyCtrl>()->isOpenAction());
        QCOMPARE(shownTexts(QStringLiteral("sheet")), QStringList{"shift_openShiftInfo"});
        QVERIFY(UiBus::instance().closeTopSheet());
        QTest::qWait(20);
        QVERIFY(server.requests().isEmpty());

        home()->tapOpenShift();
        // A note of blanks only is trimmed to nothing; the field is still sent, as an empty
        // description.
        QVERIFY(answerMoneySheet(QStringLiteral("500000"), QStringLiteral("   ")));
        QTRY_COMPARE(server.requestsTo(kShiftOpen).size(), 1);
        QCOMPARE(server.requestsTo(kShiftOpen).first().body, J("{'money':500000.0,'comId':102,'description':''}"));
        // Waited for without reading an empty list: the snack bar comes after the answer.
        QTRY_VERIFY(shownTexts(QStringLiteral("snackbar")).contains(QStringLiteral("Vào ca thành công")));
        // With the new shift running no other can be opened, so the banner goes away once that
        // state has been read.
        QTRY_VERIFY(!home()->showOpenShiftBanner());
        QVERIFY(dialogs().isEmpty());
    }

    void frameStartOpensTheSheetAndTheOffer()
    {
        // The fuel cashier's first start on this machine: no device name yet, an overdue shift.
        loginAs(fuelCashier());
        FrameSession::showFrame();
        // The sheet is expected at once, because a missing name is noticed without asking the
        // server. The offer on the next line needs an answer first and is awaited.
        QCOMPARE(sheets(), QStringList{"DeviceNameSheet.qml"});
        QTRY_COMPARE(dialogs(), QStringList{"shift_longShiftWarningMessage"});
        QCOMPARE(server.requestsTo(kDeviceCode).size(), 0);
        QCOMPARE(server.requestsTo(kCheckOpen).size(), 1);
    }

    // ---- selling ----

    void createOrderReminder()
    {
        // Store 102 has no invoice pattern yet.
        loginAs(fuelCashier());
        // The reminder depends on this state, so it is confirmed before the tap.
        QVERIFY(!home()->isConfigSuccess());
        int reloads = 0;
        // Takes the place of the chart area: the controller calls this function when the charts
        // should reload, and the counter records it.
        home()->chartCallback()->onReport({[&reloads] { ++reloads; }});
        home()->tapCreateOrder();
        QCOMPARE(dialogs(), QStringList{"home_configNotSelectPattern"});
        const DialogRequest *reminder = UiBus::instance().topDialog();
        QCOMPARE(reminder->title, QStringLiteral("label_notification"));
        QCOMPARE(reminder->buttons.at(0).label, QStringLiteral("home_btnLabelSetup"));
        QCOMPARE(reminder->buttons.at(1).label, QStringLiteral("home_createBill"));
        // "Tạo đơn hàng" opens selling all the same.
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/createorder"));
        QVERIFY(!SessionFixture::routeArgument().isValid());
        // Back from selling: the charts reload, then the unread count.
        QVERIFY(Router::instance().back());
        // The reload is called during back() and can be compared directly; the unread count goes
        // over the network and has to be awaited.
        QCOMPARE(reloads, 1);
        QTRY_COMPARE(server.requestsTo(kUnread).size(), 1);

        // "Cấu hình" opens the store configuration as a page of its own.
        home()->tapCreateOrder();
        // In this dialog "cancel" is not a dismissal. It is the identifier of the first button,
        // the one labelled for setup, so pressing it leads to the configuration page.
        QVERIFY(pressDialogButton(QStringLiteral("cancel")));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/storeConfig"));
        // The argument tells the page how it was opened; selling, above, is opened without one.
        QCOMPARE(SessionFixture::routeArgument(), QVariant(true));
    }

    void createOrderWhenConfigured()
    {
        loginAs(cafeOwner());
        // The pointer gives access to the company the controller reads, so the assignments below
        // take effect without saving.
        const auto company = AppInfor::instance().lastCompany();
        company->deviceName = QStringLiteral("Quầy thu ngân 1");
        company->taxAuthCodePrefix = QStringLiteral("M1-23-GB001");
        // The device name and the prefix are both in place now; the last step of this test empties
        // the name alone and the reminder returns.
        QVERIFY(home()->isConfigSuccess());
        // The chart area's create-order button takes the same way.
        home()->chartCallback()->createOrder();
        QCOMPARE(SessionFixture::route(), QStringLiteral("/createorder"));
        QVERIFY(dialogs().isEmpty());
        // Without a device name the reminder shows again.
        Router::instance().back();
        company->deviceName = QString();
        // Reached directly this time, without the tap on the button, to show that the
        // configuration check is part of this step as well.
        home()->gotoCreateBill();
        QCOMPARE(dialogs(), QStringList{"home_configNotSelectPattern"});
    }

    void shortcutGuards_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("dialogs");
        // The same refusal text is expected for both buttons, while being offline has a message of
        // its own.
        const QString refusedText = BasicFunction::kRefusedMessage;
        QTest::newRow("invoices") << "invoice" << QStringList() << false << "/invoices" << QStringList();
        QTest::newRow("invoices refused")
            << "invoice" << QStringList{"0802"} << false << "/page_builder" << QStringList{refusedText};
        QTest::newRow("create order refused")
            << "createOrder" << QStringList{"0701"} << false << "/page_builder" << QStringList{refusedText};
        QTest::newRow("create order offline") << "createOrder" << QStringList() << true << "/page_builder"
                                              << QStringList{"connectInternet_modeNoInternetRecommend"};
    }
    void shortcutGuards()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, refused);
        QFETCH(bool, offline);
        QFETCH(QString, route);
        QFETCH(QStringList, dialogs);
        loginAs(cafeOwner());
        grantAllBut(refused);
        AppConfig::instance().setIsOffline(offline);
        if (button == QLatin1String("invoice"))
            home()->tapInvoice();
        else
            home()->tapCreateOrder();
        QCOMPARE(SessionFixture::route(), route);
        // The fetched column `dialogs` hides the helper of the same name inside this function, so
        // the helper is called with its namespace.
        QCOMPARE(test::dialogs(), dialogs);
    }

    void switchToBillPage()
    {
        // Time moves only through advance(), which lets the delay be checked to the millisecond
        // without real waiting.
        FakeClock clock;
        Clock::setInstance(&clock);
        loginAs(fuelCashier());
        auto *fake = session->installNeighbours();
        // Set before the tap, so that the order view already counts as present when the delayed
        // call is due.
        fake->orderViewRegistered = true;
        home()->tapTodoTask();
        // The tab changes at once; only the call to the order view is delayed.
        QCOMPARE(FrameSession::frame()->tabIndex(), 1);
        QVERIFY(fake->calls.isEmpty());
        // The call is due after 200 ms: nothing may happen at 199, and one more millisecond
        // releases it.
        clock.advance(199);
        QVERIFY(fake->calls.isEmpty());
        clock.advance(1);
        QCOMPARE(fake->calls, QStringList{"changeOrderTab 0"});
        // No permission test and no refresh of the Bill tab's own.
        QVERIFY(dialogs().isEmpty());

        // Without the Bill tab nothing moves.
        FrameSession::frame()->changePage(0);
        // Forgets the earlier call, so that an empty list at the end proves none was added.
        fake->calls.clear();
        AppInfor::instance().updateDisplayConfig(
            {DisplayConfigModel{QStringLiteral("BILL"), {}, 0, false, false, false, {}}});
        // Returns to the first tab after the configuration has changed, so the final comparison
        // starts from a known index.
        FrameSession::frame()->changePage(0);
        finish(home()->switchToBillPage());
        QCOMPARE(FrameSession::frame()->tabIndex(), 0);
        QVERIFY(fake->calls.isEmpty());
    }

private:
    // The fixture belongs to the session; the pointer must not be kept beyond the current test.
    SessionFixture *fx() { return &session->fx; }
};

// Generates the program's main function. Because the class with Q_OBJECT is defined in a source
// file, its generated moc code has to be included below the class, or the program does not link.
QTEST_MAIN(TestHome)
#include "tst_home.moc"
