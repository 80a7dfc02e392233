// The printer detail over the stand-in: the form's checks and messages, the update and delete
// bodies, the confirmation, refusals and missing answers, the reload of the list, and how the
// phone page and the pane beside the list close.

#include "controller/detailprinterctrlimp.h"
#include "controller/listprinterctrlimp.h"

#include "assets.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "session/appbox/sessionkeys.h"
#include "standinbackend.h"
#include "utils/appconfig.h"

#include <QSignalSpy>
#include <QTest>

#include "demologin.h"
#include "printerctrltesthelpers.h"
#include "printsessionhelpers.h"
#include "sessionfixture.h"
#include "testjson.h"
#include "uibusreader.h"

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;

namespace {
const QString kList = QStringLiteral("/api/client/page/print-setting/get-with-paging");
const QString kUpdate = QStringLiteral("/api/client/page/print-setting/update");
// Ends in a slash because the printer's id is appended: the Bluetooth record is deleted at this
// path plus "2".
const QString kDelete = QStringLiteral("/api/client/page/print-setting/delete/");
const QString kCollection = QStringLiteral("print_setting");
// The view size decides the layout: with kPhone the detail is a page of its own, with kDesktop a
// pane beside the list.
const QSizeF kPhone(390, 844);
const QSizeF kDesktop(1280, 800);

/// The café's records as the list hands them over (the stand-in's seed).
QVariantMap lanRecord()
{
    return {{"id", 1}, {"printName", QStringLiteral("Máy in quầy")}, {"ipAddress", "127.0.0.1"}, {"type", 1},
        {"pageSize", "K80"}, {"typeTemplate", QVariant()}};
}
QVariantMap bluetoothRecord()
{
    // The second seeded printer. Type 0 is Bluetooth, so ipAddress holds a device address that
    // would fail the IPv4 check.
    return {{"id", 2}, {"printName", QStringLiteral("Máy in bếp Bluetooth")}, {"ipAddress", "66:22:B3:4C:19:0A"},
        {"type", 0}, {"pageSize", "K58"}, {"typeTemplate", QVariant()}};
}
} // namespace

class TestPrinterDetail : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // The fixture and router are rebuilt for every test, while the server object lives as long as
    // the class and is only reset.
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<Router> router;

    // Counts list loads since the log was last cleared. Tests clear it after openList(), so that a
    // later entry can only be a reload.
    QList<backend::RecordedRequest> pages() const { return server.requestsTo(kList); }

    // Hands out the bare router pointer, so a controller built with these services must not
    // outlive the router; cleanup() keeps that order.
    Services services() const { return servicesWith(router.get()); }

    /// The detail as its screens register it: with the record as the route argument on a phone
    /// (the page over the list), empty beside the list on a wide screen.
    DetailPrinterCtrlImp *open(const QSizeF &view, const QVariant &record = {})
    {
        // Set before the controller is built, so that it starts in the right layout.
        AppConfig::instance().setViewSize(view);
        // Only kPhone pushes the page, giving a router depth of 2; with another size the depth
        // stays at 1.
        if (view == kPhone)
            router->push(QStringLiteral("/detail_printer"), record);
        // Registered under the interface type, as cleanup() removes it. The cast back holds
        // because the object put there is the DetailPrinterCtrlImp made in the same expression.
        return static_cast<DetailPrinterCtrlImp *>(
            Registry::instance().put<DetailPrinterCtrl>(makeShared<DetailPrinterCtrlImp>(record, services())));
    }
    /// The printer list under (or beside) the detail, with its first page loaded.
    ListPrinterCtrlImp *openList() { return openPrinterList(services()); }
    // Null when no snack bar was shown, so check the result before reading its text.
    static const UiBus::Shown *lastSnackBar() { return lastShown(QStringLiteral("snackbar")); }

private Q_SLOTS:
    // If a check fails here, Qt Test runs none of the test functions. The translations are needed
    // because the expected texts are the Vietnamese ones.
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        QVERIFY(startStandIn(server));
    }
    void init()
    {
        // Comes before the session is put in place, and brings back the two seeded printers that
        // an earlier test may have changed or deleted.
        server.reset();
        fx = std::make_unique<SessionFixture>();
        // 101 is the store id that the controllers later send as comId and under which the tests
        // look up stored records.
        QVERIFY(putOwnerSession(server, *fx, 101));
        SessionFixture::setNetwork(true);
        router = std::make_unique<Router>(TestInstance{});
        router->addRoutes({{QStringLiteral("/list_printer"), {}, {}}, {QStringLiteral("/detail_printer"), {}, {}}});
        // The list is the bottom page, so the depth is 1 before a test opens anything and closing
        // the detail lands here.
        router->push(QStringLiteral("/list_printer"));
        UiBus::instance().reset();
        // Last, so that requests made while setting up do not count in tests that expect an empty
        // log.
        server.clearRequests();
    }
    void cleanup()
    {
        // Before their router goes.
        Registry::instance().remove<DetailPrinterCtrl>();
        Registry::instance().remove<ListPrinterCtrl>();
        router.reset();
        fx.reset();
        // UiBus is one shared instance, so dialogs and snack bars left open here would show up in
        // the next test.
        UiBus::instance().reset();
    }

    // ---- what the form shows ----

    void thePhonePageShowsTheRouteRecord()
    {
        auto *c = open(kPhone, lanRecord());
        QCOMPARE(c->comId, qint64(101));
        QVERIFY(c->hasPrinter());
        QCOMPARE(c->printer()->id, qint64(1));
        QCOMPARE(Tr::instance().t(c->title()), QStringLiteral("Chi tiết máy in"));
        QVERIFY(!c->isPane());
        QCOMPARE(c->printName(), QStringLiteral("Máy in quầy"));
        QCOMPARE(c->ipAddress(), QStringLiteral("127.0.0.1"));
        QVERIFY(c->isLan());
        QCOMPARE(Tr::instance().t(c->typeTitle()), QStringLiteral("Máy in LAN"));
        QCOMPARE(c->pageSize(), PageSizeEnum::size80);
        // The index is the position in the size choice: 0 stands for K58 and 1 for K80, the same
        // numbers choosePageSize() takes.
        QCOMPARE(c->pageSizeIndex(), 1);
        QVERIFY(c->nameError().isEmpty() && c->addressError().isEmpty());
    }

    // A route argument that is not a readable record shows nothing rather than a half-filled form.
    void anUnreadableRouteArgumentShowsNoPrinter_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<bool>("shown");
        // A QVariantMap is copied by value, so each broken record lacks exactly one key and is
        // otherwise the valid one.
        QVariantMap noId = lanRecord();
        noId.remove("id");
        QVariantMap noName = lanRecord();
        noName.remove("printName");
        QTest::newRow("none") << QVariant() << false;
        QTest::newRow("a text") << QVariant(QStringLiteral("1")) << false;
        QTest::newRow("no id") << QVariant(noId) << false;
        QTest::newRow("no name") << QVariant(noName) << false;
        QTest::newRow("the record") << QVariant(lanRecord()) << true;
    }
    void anUnreadableRouteArgumentShowsNoPrinter()
    {
        QFETCH(QVariant, argument);
        QFETCH(bool, shown);
        // The static parser is checked first, then the controller built from the same argument, so
        // that both agree on what a readable record is.
        QCOMPARE(DetailPrinterCtrl::printerOf(argument).has_value(), shown);
        auto *c = open(kPhone, argument);
        QCOMPARE(c->hasPrinter(), shown);
        QCOMPARE(c->printName(), shown ? QStringLiteral("Máy in quầy") : QString());
    }

    void theStoreIdIsZeroWithoutOne()
    {
        // Taken out before open(), so the controller finds no store id. It falls back to 0, and
        // the update body carries that same 0.
        QVERIFY(fx->box->remove(SessionKeys::comId));
        auto *c = open(kDesktop);
        QCOMPARE(c->comId, qint64(0));
        QCOMPARE(c->updateRequest().comId, qint64(0));
    }

    void thePaneStartsWithItsHint()
    {
        auto *c = open(kDesktop);
        QVERIFY(c->isPane());
        QVERIFY(!c->hasPrinter());
        QVERIFY(c->title().isEmpty()); // no title, and the view hides the delete icon
        // Without a printer the request can still be built; id 0 marks that it belongs to no
        // record.
        QCOMPARE(c->updateRequest().id, qint64(0));
        // Nothing to change or delete yet.
        c->setPrintName(QStringLiteral("A"));
        // Name and address are both filled in and valid, so only the missing printer can be what
        // stops the update.
        c->setIpAddress(QStringLiteral("192.168.1.9"));
        // Has to come before the call that logs. Qt Test also fails the test if the announced
        // message never arrives, so this line proves the warning too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no printer is shown to update"));
        finish(c->updatePrinter());
        // confirmDelete() goes straight to the delete, without the dialog that deletePrinter()
        // opens.
        finish(c->confirmDelete());
        c->cancel(); // the pane has no cancel button: nothing closes
        QVERIFY(server.requestsTo(kUpdate).isEmpty());
        QVERIFY(server.requests().isEmpty());
        QCOMPARE(router->depth(), 1);
    }

    void aTapBesideTheListShowsTheRecord()
    {
        auto *c = open(kDesktop);
        auto *list = openList();
        QSignalSpy shown(c, &DetailPrinterCtrl::printerChanged);
        // The test makes this connection itself, so a tap travels from tapItem() through
        // detailRequested to showRecord(). The list only emits the record; the detail fills its
        // form and reports printerChanged once.
        connect(list, &ListPrinterCtrl::detailRequested, c, &DetailPrinterCtrl::showRecord);
        list->tapItem(0);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(c->printer()->id, qint64(1));
        QCOMPARE(c->printName(), QStringLiteral("Máy in quầy"));
        QCOMPARE(router->depth(), 1); // beside the list, no page pushed
        // Another tap replaces the unsaved edits.
        c->setPrintName(QStringLiteral("sửa dở"));
        c->choosePageSize(0);
        list->tapItem(1);
        QCOMPARE(c->printer()->id, qint64(2));
        QCOMPARE(c->printName(), QStringLiteral("Máy in bếp Bluetooth"));
        QCOMPARE(c->pageSize(), PageSizeEnum::size58);
        QVERIFY(!c->isLan());
        QCOMPARE(Tr::instance().t(c->typeTitle()), QStringLiteral("Bluetooth"));
    }

    // ---- the form's checks ----

    void theFormIsChecked_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("addressError");
        // Says whether a warning is expected. An empty address is caught before that check and
        // logs nothing; any other bad address reaches it.
        QTest::addColumn<bool>("warns"); // the printer layer's own check refused the address
        const QString emptyName = QStringLiteral("Tên máy in không được để trống!");
        const QString emptyIp = QStringLiteral("Địa chỉ IP không được để trống");
        const QString badIp = QStringLiteral("Địa chỉ IP không hợp lệ");
        const QVariantMap lan = lanRecord();
        const QVariantMap bt = bluetoothRecord();
        const QString name = QStringLiteral("Máy in 1");
        QTest::newRow("empty name") << lan << QString() << "192.168.1.60" << emptyName << QString() << false;
        QTest::newRow("blank name") << lan << "   "
                                    << "192.168.1.60" << emptyName << QString() << false;
        // Both fields are reported in one go, so the user does not have to save twice to learn of
        // the second mistake.
        QTest::newRow("both wrong") << lan << " " << QString() << emptyName << emptyIp << false;
        QTest::newRow("empty address") << lan << name << QString() << QString() << emptyIp << false;
        // Three blanks are not an empty address: they count as an invalid one, whereas a name of
        // three blanks counts as empty.
        QTest::newRow("blank address") << lan << name << "   " << QString() << badIp << true;
        QTest::newRow("host name") << lan << name << "printer.example.vn" << QString() << badIp << true;
        QTest::newRow("with a port") << lan << name << "192.168.1.9:9100" << QString() << badIp << true;
        QTest::newRow("three parts") << lan << name << "192.168.1" << QString() << badIp << true;
        QTest::newRow("five parts") << lan << name << "192.168.1.9.1" << QString() << badIp << true;
        QTest::newRow("part over 255") << lan << name << "192.168.1.256" << QString() << badIp << true;
        QTest::newRow("leading zeros") << lan << name << "192.168.001.010" << QString() << badIp << true;
        QTest::newRow("this host") << lan << name << "0.0.0.0" << QString() << badIp << true;
        QTest::newRow("broadcast") << lan << name << "255.255.255.255" << QString() << badIp << true;
        QTest::newRow("multicast") << lan << name << "224.0.0.1" << QString() << badIp << true;
        QTest::newRow("ipv6") << lan << name << "::1" << QString() << badIp << true;
        // Blanks around an address make it invalid instead of being cut off, unlike blanks around
        // the name, which are trimmed before sending.
        QTest::newRow("blanks around") << lan << name << " 192.168.1.60 " << QString() << badIp << true;
        QTest::newRow("good lan") << lan << name << "192.168.1.60" << QString() << QString() << false;
        // Loopback must stay valid, since the seeded LAN printer has this address.
        QTest::newRow("loopback peer") << lan << name << "127.0.0.1" << QString() << QString() << false;
        // A Bluetooth printer's address is hidden and not checked.
        QTest::newRow("bluetooth") << bt << name << "66:22:B3:4C:19:0A" << QString() << QString() << false;
        QTest::newRow("bluetooth blank name") << bt << " "
                                              << "66:22:B3:4C:19:0A" << emptyName << QString() << false;
    }
    void theFormIsChecked()
    {
        QFETCH(QVariantMap, record);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, nameError);
        QFETCH(QString, addressError);
        QFETCH(bool, warns);
        QCOMPARE(DetailPrinterCtrl::checkName(name), nameError);
        // checkAddress() gets only the text and cannot know the printer type, so it is asked about
        // LAN rows only; a Bluetooth address would fail it.
        if (record.value("type").toInt() == 1)
            QCOMPARE(Tr::instance().t(DetailPrinterCtrl::checkAddress(address)), addressError);
        auto *c = open(kDesktop);
        c->showRecord(record);
        c->setPrintName(name);
        c->setIpAddress(address);
        // Created after the setters, so only signals from the save itself are counted.
        QSignalSpy errors(c, &DetailPrinterCtrl::errorsChanged);
        // Announced only for rows that warn, because an announced message that does not come fails
        // the test.
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused to save a LAN printer address"));
        finish(c->updatePrinter());
        const bool accepted = nameError.isEmpty() && addressError.isEmpty();
        QCOMPARE(c->nameError(), nameError);
        QCOMPARE(c->addressError(), addressError);
        // A refused save signals once even when both fields are wrong; an accepted one leaves the
        // errors empty and signals nothing.
        QCOMPARE(errors.count(), accepted ? 0 : 1);
        QCOMPARE(server.requestsTo(kUpdate).size(), accepted ? 1 : 0);
        // Accepted rows stop here, because a successful save empties the pane and there is no
        // typed form left to compare.
        if (!accepted) {
            QVERIFY(c->hasPrinter()); // the form stays as typed
            QCOMPARE(c->printName(), name);
            QCOMPARE(c->ipAddress(), address);
            QVERIFY(UiBus::instance().history().isEmpty());
        }
    }

    void aLanRecordWithoutAddressIsRefused()
    {
        QVariantMap record = lanRecord();
        // A null address still makes a readable record, unlike a missing id or name. It shows as
        // empty text and is then refused like an address the user left blank.
        record.insert("ipAddress", QVariant());
        auto *c = open(kPhone, record);
        QCOMPARE(c->ipAddress(), QString());
        finish(c->updatePrinter());
        QCOMPARE(c->addressError(), QStringLiteral("Địa chỉ IP không được để trống"));
        QVERIFY(server.requestsTo(kUpdate).isEmpty());
        QCOMPARE(router->currentRoute(), QStringLiteral("/detail_printer"));
    }

    // ---- the update ----

    void anUpdateSendsTheTrimmedForm_data()
    {
        QTest::addColumn<QSizeF>("view");
        QTest::newRow("phone") << kPhone;
        QTest::newRow("desktop") << kDesktop;
    }
    void anUpdateSendsTheTrimmedForm()
    {
        QFETCH(QSizeF, view);
        const bool pane = view == kDesktop;
        // On the phone the record comes with the route; the pane is opened empty and gets it from
        // showRecord() below.
        auto *c = open(view, pane ? QVariant() : QVariant(lanRecord()));
        // Opened before the save because the test needs a live list to see the reload. Its own
        // first load is cleared from the log further down.
        auto *list = openList();
        if (pane)
            c->showRecord(lanRecord());
        c->setPrintName(QStringLiteral("  Máy in thu ngân  "));
        c->setIpAddress(QStringLiteral("192.168.1.61"));
        c->choosePageSize(0);
        // Only the name is trimmed: the two blanks on either side are gone. The absent template is
        // nullopt here and becomes null in the JSON body.
        QCOMPARE(c->updateRequest(),
            (UpdatePrinterRequest{1, 101, QStringLiteral("Máy in thu ngân"), QStringLiteral("192.168.1.61"),
                PrinterTypeEnum::lan, PageSizeEnum::size58, std::nullopt}));
        server.clearRequests();
        finish(c->updatePrinter());
        const auto sent = server.requestsTo(kUpdate);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("POST"));
        // Compares the whole body, so a field that is added, dropped or renamed fails here, not
        // just a wrong value.
        QCOMPARE(sent.first().body,
            J("{'id':1,'comId':101,'printName':'Máy in thu ngân','ipAddress':'192.168.1.61','type':1,"
              "'pageSize':'K58','typeTemplate':null}"));
        const auto stored = server.collection(kCollection)->get(101, 1);
        QVERIFY(stored);
        QCOMPARE(stored->value("printName").toString(), QStringLiteral("Máy in thu ngân"));
        // Green message; the list reloads its first page.
        const auto *snack = lastSnackBar();
        QVERIFY(snack);
        QCOMPARE(snack->text, QStringLiteral("Cập nhật máy in thành công"));
        QCOMPARE(snack->details.value("success"), QVariant(true));
        // The list reloads on its own after the save has finished, so its request has to be waited
        // for.
        QVERIFY(waitFor([this] { return pages().size() == 1; }));
        // Pages count from 0, so this is the first page.
        QCOMPARE(pages().first().queryValue("page"), QStringLiteral("0"));
        QVERIFY(waitFor([list] { return list->items().first().printName == QStringLiteral("Máy in thu ngân"); }));
        if (pane) {
            // The pane returns to its hint; no page was there to close.
            QVERIFY(!c->hasPrinter());
            QVERIFY(c->title().isEmpty());
            QCOMPARE(router->depth(), 1);
        } else {
            QCOMPARE(router->currentRoute(), QStringLiteral("/list_printer"));
        }
    }

    void aBluetoothPrinterKeepsItsDeviceAddress()
    {
        auto *c = open(kDesktop);
        c->showRecord(lanRecord());
        // Leaves an invalid address in the form on purpose. If showRecord() kept it, the next
        // record would be saved with the wrong address, and no check would stop it because
        // Bluetooth addresses are not checked.
        c->setIpAddress(QStringLiteral("not an address")); // unsaved edits of the LAN record
        c->showRecord(bluetoothRecord());
        QVERIFY(!c->isLan());
        QCOMPARE(c->ipAddress(), QStringLiteral("66:22:B3:4C:19:0A"));
        c->choosePageSize(1);
        finish(c->updatePrinter());
        const auto sent = server.requestsTo(kUpdate);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body,
            J("{'id':2,'comId':101,'printName':'Máy in bếp Bluetooth','ipAddress':'66:22:B3:4C:19:0A','type':0,"
              "'pageSize':'K80','typeTemplate':null}"));
        QCOMPARE(server.collection(kCollection)->get(101, 2)->value("pageSize").toString(), QStringLiteral("K80"));
    }

    void aSecondTapWhileSendingSendsNothing()
    {
        auto *c = open(kPhone, lanRecord());
        // The answer is held back for 200 ms, so the first request is still under way when the
        // second tap comes.
        server.addScript(Script::on("POST", kUpdate).delay(200));
        // Calls update() without finish(), which would wait for the first answer and leave no
        // overlap to test.
        c->update();
        c->update();
        // The page closes only after a successful answer, so by now the first save is through and
        // a second request would be in the log.
        QVERIFY(waitFor([this] { return router->currentRoute() == QStringLiteral("/list_printer"); }));
        QCOMPARE(server.requestsTo(kUpdate).size(), 1);
    }

    // ---- the delete ----

    void aDeleteAsksFirst_data()
    {
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<QString>("button");
        QTest::newRow("phone cancel") << kPhone << "cancel";
        QTest::newRow("phone confirm") << kPhone << "confirm";
        QTest::newRow("desktop cancel") << kDesktop << "cancel";
        QTest::newRow("desktop confirm") << kDesktop << "confirm";
    }
    void aDeleteAsksFirst()
    {
        QFETCH(QSizeF, view);
        QFETCH(QString, button);
        const bool pane = view == kDesktop;
        const bool confirm = button == QLatin1String("confirm");
        auto *c = open(view, pane ? QVariant() : QVariant(bluetoothRecord()));
        auto *list = openList();
        if (pane)
            c->showRecord(bluetoothRecord());
        // Removes the list's first load, so the log is empty while the dialog is open.
        server.clearRequests();
        // Only opens the dialog and returns its id; the request goes out when the confirm button
        // is pressed.
        const quint64 dialog = c->deletePrinter();
        QCOMPARE(UiBus::instance().openDialogCount(), 1);
        QCOMPARE(UiBus::instance().topDialogId(), dialog);
        const DialogRequest *shown = UiBus::instance().topDialog();
        QCOMPARE(shown->kind, QStringLiteral("confirm"));
        QCOMPARE(Tr::instance().t(shown->title), QStringLiteral("Thông báo"));
        QCOMPARE(Tr::instance().t(shown->message), QStringLiteral("Bạn có muốn xoá máy in này không?"));
        QCOMPARE(shown->buttons.size(), 2);
        QCOMPARE(Tr::instance().t(shown->buttons.at(0).label), QStringLiteral("Hủy"));
        QCOMPARE(Tr::instance().t(shown->buttons.at(1).label), QStringLiteral("Xóa"));
        QVERIFY(!shown->buttons.at(0).autoFocus);
        QVERIFY(shown->buttons.at(1).autoFocus); // Enter confirms
        QVERIFY(server.requests().isEmpty());    // nothing before the answer
        UiBus::instance().pressDialogButton(dialog, button);
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        if (!confirm) {
            // Runs the event loop for a moment, so that a request sent by mistake would have time
            // to reach the log.
            QTest::qWait(50);
            QVERIFY(server.requests().isEmpty());
            QVERIFY(c->hasPrinter());
            QCOMPARE(server.collection(kCollection)->records(101).size(), 2);
            // On the phone the detail page is still open over the list, hence depth 2; the pane
            // never pushed one.
            QCOMPARE(router->depth(), pane ? 1 : 2);
            return;
        }
        QVERIFY(waitFor([this] { return server.requestsTo(kDelete + "2").size() == 1; }));
        const auto sent = server.requestsTo(kDelete + "2").first();
        // The delete is a PUT with the id in the path and nothing in the body.
        QCOMPARE(sent.method, QByteArray("PUT"));
        QVERIFY(sent.body.isEmpty());
        QVERIFY(waitFor([list] { return list->items().size() == 1; })); // the list reloads
        QVERIFY(!server.collection(kCollection)->get(101, 2));
        const auto *snack = lastSnackBar();
        QVERIFY(snack);
        QCOMPARE(snack->text, QStringLiteral("Xoá máy in thành công"));
        QCOMPARE(snack->details.value("success"), QVariant(true));
        if (pane) {
            QVERIFY(!c->hasPrinter());
            QCOMPARE(router->depth(), 1);
        } else {
            QCOMPARE(router->currentRoute(), QStringLiteral("/list_printer"));
        }
    }

    // ---- refusals and missing answers ----

    void aRefusalKeepsThePage_data()
    {
        QTest::addColumn<bool>("isDelete");
        QTest::addColumn<QSizeF>("view");
        QTest::newRow("update phone") << false << kPhone;
        QTest::newRow("update desktop") << false << kDesktop;
        QTest::newRow("delete phone") << true << kPhone;
        QTest::newRow("delete desktop") << true << kDesktop;
    }
    void aRefusalKeepsThePage()
    {
        QFETCH(bool, isDelete);
        QFETCH(QSizeF, view);
        const bool pane = view == kDesktop;
        auto *c = open(view, pane ? QVariant() : QVariant(lanRecord()));
        openList();
        if (pane)
            c->showRecord(lanRecord());
        c->setPrintName(QStringLiteral("Máy in mới"));
        server.clearRequests();
        // Method and path must match the request the controller really sends, or the scripted
        // answer is not used.
        const QByteArray method = isDelete ? "PUT" : "POST";
        const QString path = isDelete ? kDelete + "1" : kUpdate;
        // The refusal carries both a reason and a list of messages. The snack bar must show the
        // text inside the list, not the reason.
        server.addScript(
            Script::on(method, path)
                .json(J("{'status':false,'reason':'Lỗi','message':[{'code':'E1','message':'Máy in đã tồn tại'}]}")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the back-end refused the printer change"));
        if (isDelete)
            finish(c->confirmDelete());
        else
            finish(c->updatePrinter());
        QCOMPARE(server.requestsTo(path).size(), 1);
        const auto *snack = lastSnackBar();
        QVERIFY(snack);
        QCOMPARE(snack->text, QStringLiteral("Máy in đã tồn tại"));
        QCOMPARE(snack->details.value("success"), QVariant(false));
        // The page, its printer and the edited texts stay; the list is not reloaded.
        QVERIFY(c->hasPrinter());
        QCOMPARE(c->printName(), QStringLiteral("Máy in mới"));
        QCOMPARE(router->depth(), pane ? 1 : 2);
        // A reload would start only after the answer, so give it time to appear before checking
        // that there was none.
        QTest::qWait(50);
        QVERIFY(pages().isEmpty());
        // The scripted refusal stands in place of the real change, so both seeded printers are
        // still stored.
        QCOMPARE(server.collection(kCollection)->records(101).size(), 2);
    }

    // No answer: nothing more here; the request service says why, in Vietnamese.
    void noAnswerChangesNothing_data()
    {
        QTest::addColumn<bool>("isDelete");
        // The enum travels as an int and is cast back below, so Fault need not be registered as a
        // meta type for the table.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("said");
        const QString dropped = QStringLiteral("Không thể kết nối tới máy chủ");
        const QString html = QStringLiteral("Server đang bảo trì. Quý khách vui lòng quay lại sau.");
        QTest::newRow("update dropped") << false << int(Fault::DropConnection) << dropped;
        QTest::newRow("update html page") << false << int(Fault::HtmlErrorPage) << html;
        QTest::newRow("delete dropped") << true << int(Fault::DropConnection) << dropped;
        QTest::newRow("delete html page") << true << int(Fault::HtmlErrorPage) << html;
    }
    void noAnswerChangesNothing()
    {
        QFETCH(bool, isDelete);
        QFETCH(int, fault);
        QFETCH(QString, said);
        auto *c = open(kPhone, lanRecord());
        openList();
        server.clearRequests();
        const QByteArray method = isDelete ? "PUT" : "POST";
        const QString path = isDelete ? kDelete + "1" : kUpdate;
        server.addScript(Script::on(method, path).fault(Fault(fault)));
        if (isDelete)
            finish(c->confirmDelete());
        else
            finish(c->updatePrinter());
        QCOMPARE(server.requestsTo(path).size(), 1);
        // No snack bar from the detail: the failure is told once, in the request service's dialog.
        QVERIFY(!lastSnackBar());
        const QString dialog = Tr::instance().t(SessionFixture::lastDialog());
        // Only the start is compared, as the dialog may say more after it. On failure the whole
        // text is printed.
        QVERIFY2(dialog.startsWith(said), qPrintable(dialog));
        QVERIFY(c->hasPrinter());
        QCOMPARE(router->currentRoute(), QStringLiteral("/detail_printer"));
        QTest::qWait(50);
        QVERIFY(pages().isEmpty());
        // The next try goes out again.
        UiBus::instance().reset();
        if (isDelete)
            finish(c->confirmDelete());
        else
            finish(c->updatePrinter());
        // The second request proves that a failed try lifts the block on repeated sending; if it
        // stayed, the user could not try again without reopening the page.
        QCOMPARE(server.requestsTo(path).size(), 2);
    }

    // ---- leaving ----

    void cancelClosesOnlyThePhonePage()
    {
        // The unsaved name is dropped without a question, and no request goes out.
        auto *c = open(kPhone, lanRecord());
        c->setPrintName(QStringLiteral("không lưu"));
        c->cancel();
        QCOMPARE(router->currentRoute(), QStringLiteral("/list_printer"));
        QVERIFY(server.requests().isEmpty());
    }
};

// Creates the application object with its event loop, which the server's answers and the waits
// above depend on.
QTEST_MAIN(TestPrinterDetail)
#include "tst_printerdetail.moc"
