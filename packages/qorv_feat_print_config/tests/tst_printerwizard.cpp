// The printer wizard over the stand-in: the steps and their buttons, the address check and its
// message, the name check, the create body and what the stand-in stores, refusals and missing
// answers, one create per tap burst, the list reloaded after, the Bluetooth scan through a fake
// discovery, and the wizard shown in a sheet over a wide list.

#include "controller/createprinterctrlimp.h"
#include "controller/listprinterctrlimp.h"
#include "controller/scanbluetoothctrl.h"
#include "createprinterpages.h"

#include "assets.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "session/appbox/sessionkeys.h"
#include "standinbackend.h"
#include "utils/appconfig.h"

#include <QAbstractItemModelTester>
#include <QPointer>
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
const QString kCreate = QStringLiteral("/api/client/page/print-setting/create");
const QString kCollection = QStringLiteral("print_setting");
// The view size decides how the wizard appears: open() uses the phone size and a pushed route,
// while the sheet tests use the desktop size, where the list opens the wizard over itself.
const QSizeF kPhone(390, 844);
const QSizeF kDesktop(1280, 800);

/// A discovery the test drives: it reports what the test emits, and says when it is gone.
class FakeDiscovery final : public BluetoothDiscovery
{
public:
    // Starting just leaves a mark. Devices and failures appear when a test emits the signals
    // itself, so no test waits for a radio.
    void start() override { started = true; }
    bool started = false;
};

/// Hands out fake discoveries and keeps track of them.
struct FakeRadio
{
    // A QPointer turns null when its discovery is deleted, but its entry stays. The size therefore
    // counts the discoveries made since init, and a null entry proves that one was dropped.
    QList<QPointer<FakeDiscovery>> made;
    BluetoothDiscoveryFactory factory()
    {
        // The lambda keeps a pointer to this FakeRadio, so the radio has to outlive the
        // controllers that hold the factory. It is a member of the test class for that reason,
        // while controllers go in cleanup.
        return [this]() -> std::unique_ptr<BluetoothDiscovery> {
            auto d = std::make_unique<FakeDiscovery>();
            // Noted before ownership passes to the caller; after the return the test has no other
            // way to reach the object.
            made << d.get();
            return d;
        };
    }
    // Null both when nothing was made and when the newest discovery has already been destroyed.
    FakeDiscovery *last() const { return made.isEmpty() ? nullptr : made.last().data(); }
};
} // namespace

class TestPrinterWizard : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<Router> router;
    FakeRadio radio;

    // Hands out the raw pointer of the current router, which init replaces for each test.
    // Controllers built with it must be removed before that router is reset.
    Services services() const { return servicesWith(router.get()); }
    // The fake factory is passed even when Bluetooth is off, so a scan started by mistake would
    // leave a trace in radio.made.
    CreatePrinterOptions options(bool bluetooth)
    {
        CreatePrinterOptions o;
        o.bluetoothOffered = bluetooth;
        o.discovery = radio.factory();
        return o;
    }
    /// The wizard as its route registers it, on top of the list page.
    CreatePrinterCtrlImp *open(bool bluetooth = false)
    {
        AppConfig::instance().setViewSize(kPhone);
        // The route goes on top of /list_printer first, so that leaving the wizard brings the list
        // back as the current route. The controller is then registered by hand.
        router->push(CreatePrinterPages::route);
        return static_cast<CreatePrinterCtrlImp *>(Registry::instance().put<CreatePrinterCtrl>(
            makeShared<CreatePrinterCtrlImp>(options(bluetooth), services())));
    }
    /// The printer list under the wizard, with its first page loaded.
    ListPrinterCtrlImp *openList() { return openPrinterList(services()); }
    /// Steps 1 and 2 of a LAN printer with `address`.
    static void toStep3(CreatePrinterCtrl *c, const QString &address)
    {
        // Expects a wizard on step 1 with LAN chosen. An address that fails the check leaves it on
        // step 2 without any error here, so callers pass valid ones.
        c->next();
        c->setIpAddress(address);
        c->next();
    }
    // Null when no snack bar was shown since the bus history was last cleared. Several tests clear
    // it first so that an older message cannot pass for a new one.
    static const UiBus::Shown *lastSnackBar() { return lastShown(QStringLiteral("snackbar")); }
    static QString lastSnackText()
    {
        const auto *s = lastSnackBar();
        return s ? Tr::instance().t(s->text) : QString();
    }
    // Counts the records of store 101 whatever store the session is in, which is how a refused
    // create for store 202 is shown to have added nothing there.
    int stored() { return int(server.collection(kCollection)->records(101).size()); }

private Q_SLOTS:
    // Messages are compared in their translated form, so the translations have to be loaded before
    // the first test.
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        QVERIFY(startStandIn(server));
    }
    void init()
    {
        server.reset();
        fx = std::make_unique<SessionFixture>();
        QVERIFY(putOwnerSession(server, *fx, 101));
        SessionFixture::setNetwork(true);
        router = std::make_unique<Router>(TestInstance{});
        router->addRoutes({{QStringLiteral("/list_printer"), {}, {}}, {CreatePrinterPages::route, {}, {}}});
        // The list page lies under the wizard from the start; leaving the wizard is recognised by
        // this route becoming current again.
        router->push(QStringLiteral("/list_printer"));
        // Setting up the session and the routes may leave messages and requests behind. They are
        // cleared last, so that a test counts just its own.
        UiBus::instance().reset();
        server.clearRequests();
        radio.made.clear();
    }
    void cleanup()
    {
        UiBus::instance().reset();
        // Before their router goes.
        Registry::instance().remove<CreatePrinterCtrl>();
        // The scan normally goes with its wizard. Removing it here as well keeps a test that
        // stopped halfway from handing its scan to the next one; for tests without a scan this
        // does nothing.
        Registry::instance().remove<ScanBluetoothCtrl>();
        Registry::instance().remove<ListPrinterCtrl>();
        router.reset();
        fx.reset();
        // The second reset is for whatever the teardown itself put on the bus, so the next test
        // starts with an empty one.
        UiBus::instance().reset();
    }

    // ---- the steps ----

    void itStartsOnTheFirstStep()
    {
        auto *c = open();
        QCOMPARE(c->comId, qint64(101));
        QCOMPARE(c->step(), CreatePrinterStepEnum::step1);
        QVERIFY(c->isFirstStep() && !c->isStep2() && !c->isLastStep());
        QCOMPARE(c->printerType(), PrinterTypeEnum::lan);
        QCOMPARE(c->pageSize(), PageSizeEnum::size58);
        QVERIFY(!c->bluetoothPrinter());
        QVERIFY(c->printName().isEmpty() && c->ipAddress().isEmpty());
        // The fields stand in the order store, name, address, type, page size, template. The
        // template has no value and is sent as null.
        QCOMPARE(c->createRequest(),
            (CreatePrinterRequest{
                101, QString(), QString(), PrinterTypeEnum::lan, PageSizeEnum::size58, std::nullopt}));
    }

    void theButtonsFollowTheStep()
    {
        auto *c = open();
        QSignalSpy steps(c, &CreatePrinterCtrl::stepChanged);
        // Joins the translated texts of both buttons, so one comparison catches either of them
        // being wrong for the step.
        const auto texts = [c] { return Tr::instance().t(c->secondaryText()) + "|" + Tr::instance().t(c->mainText()); };
        QCOMPARE(texts(), QStringLiteral("Huỷ bỏ|Tiếp tục"));
        c->next();
        QCOMPARE(c->step(), CreatePrinterStepEnum::step2);
        QCOMPARE(texts(), QStringLiteral("Quay lại|Tiếp tục"));
        c->setIpAddress(QStringLiteral("192.168.1.60"));
        c->next();
        QCOMPARE(c->step(), CreatePrinterStepEnum::step3);
        QCOMPARE(texts(), QStringLiteral("Quay lại|Hoàn tất"));
        // One signal for each of the two moves forward; the refused or repeated changes that a
        // binding would redraw for are not allowed.
        QCOMPARE(steps.count(), 2);
        // Back keeps what was typed and chosen.
        c->setPrintName(QStringLiteral("Máy in 1"));
        // The argument is an index into the choices shown, not a size: 1 stands for the 80 size,
        // as checked below.
        c->choosePageSize(1);
        c->previous();
        QCOMPARE(c->step(), CreatePrinterStepEnum::step2);
        c->previous();
        QCOMPARE(c->step(), CreatePrinterStepEnum::step1);
        QCOMPARE(c->printName(), QStringLiteral("Máy in 1"));
        QCOMPARE(c->ipAddress(), QStringLiteral("192.168.1.60"));
        QCOMPARE(c->pageSize(), PageSizeEnum::size80);
        QCOMPARE(router->currentRoute(), CreatePrinterPages::route);
        // Back on the first step leaves the wizard; nothing was sent.
        c->previous();
        QCOMPARE(router->currentRoute(), QStringLiteral("/list_printer"));
        QVERIFY(server.requestsTo(kCreate).isEmpty());
    }

    void theDesktopOffersOnlyLan()
    {
        const CreatePrinterOptions platform = CreatePrinterOptions::platform();
        // Bluetooth is offered exactly where the platform is not a desktop, so this comparison
        // holds on whichever machine runs the test.
        QCOMPARE(platform.bluetoothOffered, !AppConfig::isDesktopPlatform());
        auto *c = open(false);
        QVERIFY(!c->bluetoothOffered());
        QSignalSpy type(c, &CreatePrinterCtrl::printerTypeChanged);
        // Index 0 is the Bluetooth choice. With Bluetooth not offered the call must be ignored
        // without a signal, even though the index is valid elsewhere.
        c->choosePrinterType(0);
        QCOMPARE(c->printerType(), PrinterTypeEnum::lan);
        QCOMPARE(type.count(), 0);
        // Asking for the scan is what creates it in the Bluetooth tests. Here the same call must
        // return null, register nothing and make no discovery.
        QVERIFY(!c->scanBluetoothCtrl());
        QVERIFY(!Registry::instance().isRegistered<ScanBluetoothCtrl>());
        QVERIFY(radio.made.isEmpty());
    }

    // ---- the address ----

    void theAddressIsChecked_data()
    {
        // Accepted addresses have four decimal parts up to 255, with no leading zeros and nothing
        // around them. Well-formed ones that cannot be a single printer, such as broadcast or
        // multicast, fail as well.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("passes");
        QTest::newRow("private") << "192.168.1.60" << true;
        QTest::newRow("loopback peer") << "127.0.0.1" << true;
        QTest::newRow("ten") << "10.0.0.254" << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("three parts") << "192.168.1" << false;
        QTest::newRow("five parts") << "192.168.1.9.1" << false;
        QTest::newRow("part over 255") << "192.168.1.256" << false;
        // Leading zeros read as octal in some resolvers: the printer layer refuses them.
        QTest::newRow("leading zeros") << "192.168.001.010" << false;
        QTest::newRow("this host") << "0.0.0.0" << false;
        QTest::newRow("broadcast") << "255.255.255.255" << false;
        QTest::newRow("multicast") << "224.0.0.1" << false;
        QTest::newRow("followed by a blank") << "192.168.1.60 " << false;
        QTest::newRow("led by a blank") << " 192.168.1.60" << false;
        QTest::newRow("host name") << "printer.local" << false;
        QTest::newRow("with a port") << "192.168.1.9:9100" << false;
        QTest::newRow("ipv6") << "::1" << false;
        QTest::newRow("empty part") << "192..1.60" << false;
    }
    void theAddressIsChecked()
    {
        QFETCH(QString, address);
        QFETCH(bool, passes);
        auto *c = open();
        c->next();
        c->setIpAddress(address);
        QCOMPARE(c->validatePrinter(), passes);
        // validatePrinter() was just called on its own; clearing the history makes sure that the
        // message read below comes from next().
        UiBus::instance().clearHistory();
        c->next();
        QCOMPARE(c->step(), passes ? CreatePrinterStepEnum::step3 : CreatePrinterStepEnum::step2);
        if (passes) {
            QVERIFY(!lastSnackBar());
        } else {
            QCOMPARE(lastSnackText(), QStringLiteral("Địa chỉ IP không hợp lệ"));
            QCOMPARE(lastSnackBar()->details.value("success"), QVariant(false));
        }
        QVERIFY(server.requestsTo(kCreate).isEmpty());
    }

    // The change touches a comma at the very end of the text, the one just typed: "192.168.1,"
    // becomes "192.168.1.". A comma further in stays, and the address check then refuses it.
    void aCommaTypedLastBecomesAPoint_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("last") << "192,"
                              << "192.";
        QTest::newRow("after a part") << "192.168.1,"
                                      << "192.168.1.";
        QTest::newRow("inside") << "192,168"
                                << "192,168";
        QTest::newRow("none") << "192.168.1.60"
                              << "192.168.1.60";
    }
    void aCommaTypedLastBecomesAPoint()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        auto *c = open();
        c->setIpAddress(typed);
        QCOMPARE(c->ipAddress(), kept);
    }

    // ---- the name ----

    void anEmptyNameSendsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << "   ";
    }
    void anEmptyNameSendsNothing()
    {
        QFETCH(QString, name);
        auto *c = open();
        toStep3(c, QStringLiteral("192.168.1.60"));
        c->setPrintName(name);
        // Created after the name was set, so the single signal counted below belongs to the check
        // made by createPrinter().
        QSignalSpy errors(c, &CreatePrinterCtrl::nameErrorChanged);
        finish(c->createPrinter());
        QCOMPARE(c->nameError(), QStringLiteral("Tên máy in không được để trống!"));
        QCOMPARE(errors.count(), 1);
        QVERIFY(server.requestsTo(kCreate).isEmpty());
        QCOMPARE(c->step(), CreatePrinterStepEnum::step3);
        // Once checked, the message follows the typing.
        c->setPrintName(QStringLiteral("Máy in 1"));
        // Typing runs the check again once it has failed, so the message goes away without another
        // tap on the button.
        QVERIFY(c->nameError().isEmpty());
    }

    // ---- the create ----

    void aLanPrinterIsCreated()
    {
        // The list must be registered before the create, because the wizard looks for it to start
        // the reload. Its first page is loaded here, and that request is cleared further down.
        auto *list = openList();
        auto *c = open();
        toStep3(c, QStringLiteral("192.168.1.61"));
        // The blanks around the name are there on purpose: the request, the sent body and the
        // stored record must all hold the trimmed name.
        c->setPrintName(QStringLiteral("  Máy in quầy 2  "));
        c->choosePageSize(1);
        QCOMPARE(c->createRequest(),
            (CreatePrinterRequest{101, QStringLiteral("Máy in quầy 2"), QStringLiteral("192.168.1.61"),
                PrinterTypeEnum::lan, PageSizeEnum::size80, std::nullopt}));
        server.clearRequests();
        const int before = stored();
        c->next(); // "Hoàn tất"
        // next() starts the create without handing back a task, so the end is recognised by the
        // route going back to the list.
        QVERIFY(waitFor([this] { return router->currentRoute() == QStringLiteral("/list_printer"); }));
        const auto sent = server.requestsTo(kCreate);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("POST"));
        // The whole body is compared, so an extra or a missing key fails too. LAN is sent as type
        // 1 and the 80 size as K80.
        QCOMPARE(sent.first().body,
            J("{'comId':101,'printName':'Máy in quầy 2','ipAddress':'192.168.1.61','type':1,'pageSize':'K80',"
              "'typeTemplate':null}"));
        // The stand-in keeps it for the store, as sent.
        QCOMPARE(stored(), before + 1);
        const QJsonObject record = server.collection(kCollection)->records(101).last();
        QCOMPARE(record.value("printName").toString(), QStringLiteral("Máy in quầy 2"));
        QCOMPARE(record.value("ipAddress").toString(), QStringLiteral("192.168.1.61"));
        QCOMPARE(record.value("type").toInt(), 1);
        QCOMPARE(record.value("pageSize").toString(), QStringLiteral("K80"));
        // isNull() is true for a stored null but not for a key that is missing, so this also
        // proves that the key was kept.
        QVERIFY(record.value("typeTemplate").isNull());
        // Green message; the list reloads its first page and shows the new printer.
        QCOMPARE(lastSnackText(), QStringLiteral("Thêm mới máy in thành công"));
        QCOMPARE(lastSnackBar()->details.value("success"), QVariant(true));
        QVERIFY(waitFor([this] { return server.requestsTo(kList).size() == 1; }));
        QCOMPARE(server.requestsTo(kList).first().queryValue("page"), QStringLiteral("0"));
        // The store starts with two printers, so the new one makes three. The reload runs after
        // the wizard has left, hence the wait.
        QVERIFY(waitFor([list] { return list->items().size() == 3; }));
        QVERIFY(std::any_of(list->items().cbegin(), list->items().cend(),
            [](const PrinterModel &p) { return p.printName == QStringLiteral("Máy in quầy 2"); }));
    }

    void withoutAListNothingIsReloaded()
    {
        auto *c = open();
        toStep3(c, QStringLiteral("192.168.1.62"));
        c->setPrintName(QStringLiteral("Máy in bar"));
        QVERIFY(!c->listPrinterCtrl());
        finish(c->createPrinter());
        QCOMPARE(server.requestsTo(kCreate).size(), 1);
        QCOMPARE(router->currentRoute(), QStringLiteral("/list_printer"));
        QTest::qWait(50);
        QVERIFY(server.requestsTo(kList).isEmpty());
    }

    void aSecondTapWhileSendingCreatesOnePrinter()
    {
        auto *c = open();
        toStep3(c, QStringLiteral("192.168.1.63"));
        c->setPrintName(QStringLiteral("Máy in bếp"));
        const int before = stored();
        // The answer is held back for 200 ms so that the two further taps surely fall while the
        // first request is still open.
        server.addScript(Script::on("POST", kCreate).delay(200));
        QSignalSpy sending(c, &CreatePrinterCtrl::isSendingChanged);
        c->next();
        // The flag has to be up as soon as next() returns. If it were raised later, the second tap
        // would get through and create another printer.
        QVERIFY(c->isSending());
        c->next();
        c->next();
        QVERIFY(waitFor([this] { return router->currentRoute() == QStringLiteral("/list_printer"); }));
        QCOMPARE(server.requestsTo(kCreate).size(), 1);
        QCOMPARE(stored(), before + 1);
        // Two changes, on and off again: the ignored taps must not make the flag flicker.
        QCOMPARE(sending.count(), 2);
    }

    // The back-end refuses: its message in red, the wizard stays on step 3 with all its data.
    void aRefusedCreateKeepsTheForm_data()
    {
        QTest::addColumn<qint64>("comId");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("said");
        QTest::newRow("another store") << qint64(202) << QByteArray() << "Không tìm thấy thông tin cửa hàng";
        QTest::newRow("scripted") << qint64(101)
                                  << J("{'status':false,'reason':'Lỗi','message':[{'code':'E1',"
                                       "'message':'Máy in đã tồn tại'}]}")
                                  << "Máy in đã tồn tại";
    }
    void aRefusedCreateKeepsTheForm()
    {
        QFETCH(qint64, comId);
        QFETCH(QByteArray, answer);
        QFETCH(QString, said);
        // The store is changed before the wizard opens, as the controller takes its store id from
        // the session when it is made.
        QVERIFY(fx->box->put(SessionKeys::comId, comId));
        openList();
        auto *c = open();
        QCOMPARE(c->comId, comId);
        toStep3(c, QStringLiteral("192.168.1.64"));
        c->setPrintName(QStringLiteral("Máy in 2"));
        c->choosePageSize(1);
        if (!answer.isEmpty())
            server.addScript(Script::on("POST", kCreate).json(answer));
        server.clearRequests();
        const int before = stored();
        // Has to come before the call that logs the warning. It also makes the test fail if the
        // warning never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the back-end refused the new printer"));
        finish(c->createPrinter());
        QCOMPARE(server.requestsTo(kCreate).size(), 1);
        QCOMPARE(lastSnackText(), said);
        QCOMPARE(lastSnackBar()->details.value("success"), QVariant(false));
        QCOMPARE(c->step(), CreatePrinterStepEnum::step3);
        QCOMPARE(c->printName(), QStringLiteral("Máy in 2"));
        QCOMPARE(c->ipAddress(), QStringLiteral("192.168.1.64"));
        QCOMPARE(c->pageSize(), PageSizeEnum::size80);
        QVERIFY(!c->isSending());
        QCOMPARE(router->currentRoute(), CreatePrinterPages::route);
        QCOMPARE(stored(), before);
        // A refusal must not reload the list. The list is open in this test, so a reload would be
        // possible and the pause would let it show.
        QTest::qWait(50);
        QVERIFY(server.requestsTo(kList).isEmpty());
    }

    // No answer: the request service says why; the wizard stays and may try again.
    void noAnswerKeepsTheWizard_data()
    {
        // The fault travels as an int, since the enum is not set up as a type that test data can
        // carry, and is turned back when the script is built.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("said");
        QTest::newRow("dropped") << int(Fault::DropConnection) << "Không thể kết nối tới máy chủ";
        QTest::newRow("html page") << int(Fault::HtmlErrorPage)
                                   << "Server đang bảo trì. Quý khách vui lòng quay lại sau.";
    }
    void noAnswerKeepsTheWizard()
    {
        QFETCH(int, fault);
        QFETCH(QString, said);
        auto *c = open();
        toStep3(c, QStringLiteral("192.168.1.65"));
        c->setPrintName(QStringLiteral("Máy in 3"));
        server.addScript(Script::on("POST", kCreate).fault(Fault(fault)).times(1));
        finish(c->createPrinter());
        QCOMPARE(server.requestsTo(kCreate).size(), 1);
        // A missing answer is reported in a dialog by the request service. The wizard must add no
        // snack bar of its own, or the user would be told twice.
        QVERIFY(!lastSnackBar());
        const QString dialog = Tr::instance().t(SessionFixture::lastDialog());
        // Just the start is compared, because the dialog may go on after the sentence.
        QVERIFY2(dialog.startsWith(said), qPrintable(dialog));
        QCOMPARE(c->step(), CreatePrinterStepEnum::step3);
        QCOMPARE(router->currentRoute(), CreatePrinterPages::route);
        QVERIFY(!c->isSending());
        // Clears the dialog of the first attempt, so the retry starts from an empty bus.
        UiBus::instance().reset();
        finish(c->createPrinter());
        // Two requests for two calls: the first failure was not repeated behind the user's back,
        // and the wizard was not left blocked by it.
        QCOMPARE(server.requestsTo(kCreate).size(), 2);
        QCOMPARE(router->currentRoute(), QStringLiteral("/list_printer"));
    }

    // ---- Bluetooth ----

    void aScanFindsDevicesAndStep2Passes()
    {
        openList();
        auto *c = open(true);
        QVERIFY(c->bluetoothOffered());
        c->choosePrinterType(0);
        QCOMPARE(c->printerType(), PrinterTypeEnum::bluetooth);
        c->next();
        QVERIFY(c->isStep2());
        // The step shows: the scan is registered and looks at once.
        ScanBluetoothCtrl *scan = c->scanBluetoothCtrl();
        QVERIFY(scan);
        // The scan can be reached in two ways, through the wizard and through the registry. Both
        // must give the same object, and asking again must not start a second discovery.
        QCOMPARE(Registry::instance().find<ScanBluetoothCtrl>(), scan);
        QCOMPARE(scan->createPrinterCtrl(), c);
        QCOMPARE(c->scanBluetoothCtrl(), scan); // one per wizard
        QCOMPARE(radio.made.size(), 1);
        QVERIFY(radio.last()->started);
        QVERIFY(scan->isScanning());
        QCOMPARE(scan->items().size(), 0);
        // Attached before the first device arrives, so it watches the rows being inserted and
        // fails the test if the model breaks its own rules.
        QAbstractItemModelTester tester(scan->itemsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        Q_EMIT radio.last()->deviceFound(QStringLiteral("XP-58 Bếp"), QStringLiteral("66:22:B3:4C:19:0A"));
        Q_EMIT radio.last()->deviceFound(QStringLiteral("RPP02N"), QStringLiteral("86:67:7A:11:22:33"));
        QCOMPARE(scan->items(),
            (QList<BluetoothPrinter>{{0, QStringLiteral("XP-58 Bếp"), QStringLiteral("66:22:B3:4C:19:0A")},
                {0, QStringLiteral("RPP02N"), QStringLiteral("86:67:7A:11:22:33")}}));
        // Nothing tapped yet: step 2 says so.
        c->next();
        // Found devices are not a choice. With LAN this step checks the address; with Bluetooth it
        // checks that a device was tapped.
        QVERIFY(c->isStep2());
        QCOMPARE(lastSnackText(), QStringLiteral("Chưa có máy in được chọn"));
        // A name typed on an earlier visit to step 3 gives way to the device's.
        c->setPrintName(QStringLiteral("tên cũ"));
        scan->tapItem(1);
        QCOMPARE(scan->selectedRow(), 1);
        QVERIFY(scan->isSelectedAt(1) && !scan->isSelectedAt(0));
        QCOMPARE(c->bluetoothPrinter()->address, QStringLiteral("86:67:7A:11:22:33"));
        QCOMPARE(c->bluetoothName(), QStringLiteral("RPP02N"));
        // Removes the "no printer chosen" message shown above, so the empty result below speaks
        // for the second next().
        UiBus::instance().clearHistory();
        c->next();
        QVERIFY(c->isLastStep());
        QVERIFY(!lastSnackBar());
        QCOMPARE(c->printName(), QStringLiteral("RPP02N"));
        finish(c->createPrinter());
        const auto sent = server.requestsTo(kCreate);
        QCOMPARE(sent.size(), 1);
        // The device address goes into the ipAddress field, since the body has no field of its own
        // for it. Bluetooth is type 0, and K58 is the size nobody changed.
        QCOMPARE(sent.first().body,
            J("{'comId':101,'printName':'RPP02N','ipAddress':'86:67:7A:11:22:33','type':0,'pageSize':'K58',"
              "'typeTemplate':null}"));
        QCOMPARE(server.collection(kCollection)->records(101).last().value("type").toInt(), 0);
        QCOMPARE(router->currentRoute(), QStringLiteral("/list_printer"));
    }

    void aDeviceWithoutNameLeavesTheNameEmpty()
    {
        auto *c = open(true);
        c->choosePrinterType(0);
        c->next();
        ScanBluetoothCtrl *scan = c->scanBluetoothCtrl();
        Q_EMIT radio.last()->deviceFound(QString(), QStringLiteral("66:22:B3:4C:19:0B"));
        scan->tapItem(0);
        // Typed after the tap, yet it does not survive: moving on to step 3 puts the device's name
        // in its place, even when that name is empty.
        c->setPrintName(QStringLiteral("đã gõ"));
        c->next();
        QVERIFY(c->isLastStep());
        QCOMPARE(c->printName(), QString());
        // The name check works the same for Bluetooth, so a nameless device cannot be created
        // until the user types a name.
        finish(c->createPrinter());
        QCOMPARE(c->nameError(), QStringLiteral("Tên máy in không được để trống!"));
        QVERIFY(server.requestsTo(kCreate).isEmpty());
    }

    // A new scan drops the one before: its late reports never reach the new list, and the
    // wizard has no chosen device until one is tapped again.
    void aNewScanStartsAfresh()
    {
        auto *c = open(true);
        c->choosePrinterType(0);
        c->next();
        ScanBluetoothCtrl *scan = c->scanBluetoothCtrl();
        // Held as a QPointer so that the test can see the rescan destroy this discovery. With its
        // sender gone, a late report cannot arrive.
        QPointer<FakeDiscovery> first = radio.last();
        Q_EMIT first->deviceFound(QStringLiteral("A"), QStringLiteral("66:22:B3:4C:19:01"));
        Q_EMIT first->deviceFound(QStringLiteral("A"), QStringLiteral("66:22:B3:4C:19:01"));
        QCOMPARE(scan->items().size(), 2); // reported twice, listed twice
        scan->tapItem(0);
        QVERIFY(c->bluetoothPrinter());
        QSignalSpy chosen(c, &CreatePrinterCtrl::bluetoothPrinterChanged);
        scan->rescan();
        QVERIFY(first.isNull()); // the earlier discovery is gone
        // Still two entries although the first discovery is dead, which shows that the rescan made
        // exactly one new one.
        QCOMPARE(radio.made.size(), 2);
        QVERIFY(radio.last()->started);
        QCOMPARE(scan->items().size(), 0);
        QCOMPARE(scan->selectedRow(), -1);
        QVERIFY(!c->bluetoothPrinter());
        // The rescan clears the chosen device once, with one signal. Without that the wizard could
        // go on with a device that is no longer in the list.
        QCOMPARE(chosen.count(), 1);
        Q_EMIT radio.last()->deviceFound(QStringLiteral("A"), QStringLiteral("66:22:B3:4C:19:01"));
        QCOMPARE(scan->items().size(), 1);
        // The same device at the same row does not become selected again by itself; it has to be
        // tapped.
        QVERIFY(!scan->isSelectedAt(0));
        c->next();
        QVERIFY(c->isStep2());
        QCOMPARE(lastSnackText(), QStringLiteral("Chưa có máy in được chọn"));
        // A tap outside the list changes nothing.
        scan->tapItem(5);
        QVERIFY(!c->bluetoothPrinter());
    }

    void aFailedScanListsNothing()
    {
        auto *c = open(true);
        c->choosePrinterType(0);
        c->next();
        ScanBluetoothCtrl *scan = c->scanBluetoothCtrl();
        // The reason given by the discovery must end up in the log, and the message has to be
        // announced before the signal is emitted.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the Bluetooth scan stopped: \"no adapter\""));
        Q_EMIT radio.last()->failed(QStringLiteral("no adapter"));
        QCOMPARE(scan->items().size(), 0);
    }

    // The discovery stops when the wizard goes; so does the scan's registration.
    void theScanStopsWithTheWizard()
    {
        auto *c = open(true);
        c->choosePrinterType(0);
        c->next();
        // This call is what creates the scan and starts the discovery; reaching step 2 in a test
        // without a view does not do it.
        QVERIFY(c->scanBluetoothCtrl());
        QPointer<FakeDiscovery> running = radio.last();
        QVERIFY(running);
        // The first call goes from step 2 back to step 1, the second leaves the wizard.
        c->previous();
        c->previous(); // "Huỷ bỏ"
        QCOMPARE(router->currentRoute(), QStringLiteral("/list_printer"));
        // The test registered the wizard by hand, so it also removes it by hand. The discovery and
        // the scan's registration must then go without any further call.
        Registry::instance().remove<CreatePrinterCtrl>();
        QVERIFY(running.isNull());
        QVERIFY(!Registry::instance().isRegistered<ScanBluetoothCtrl>());
    }

    // Back to LAN after a device was picked: the address is what is sent.
    void switchingBackToLanSendsTheAddress()
    {
        auto *c = open(true);
        c->choosePrinterType(0);
        c->next();
        QVERIFY(c->scanBluetoothCtrl());
        Q_EMIT radio.last()->deviceFound(QStringLiteral("B"), QStringLiteral("66:22:B3:4C:19:02"));
        c->scanBluetoothCtrl()->tapItem(0);
        c->previous();
        // Index 1 is LAN. The tapped device may stay remembered, but the request has to follow the
        // type chosen last.
        c->choosePrinterType(1);
        c->next();
        c->setIpAddress(QStringLiteral("192.168.1.66"));
        c->next();
        c->setPrintName(QStringLiteral("LAN"));
        QCOMPARE(c->createRequest().ipAddress, QStringLiteral("192.168.1.66"));
        QCOMPARE(c->createRequest().type, PrinterTypeEnum::lan);
    }

    // ---- the wide screen: the wizard in a sheet over the list ----

    void theWideListShowsTheWizardInASheet()
    {
        // Set before the list is opened, and open() is not used here because it would switch back
        // to the phone size.
        AppConfig::instance().setViewSize(kDesktop);
        auto *list = openList();
        QSignalSpy asked(list, &ListPrinterCtrl::createRequested);
        list->addPrinter();
        QCOMPARE(asked.count(), 1);
        // The depth of 1 is the list page itself: on a wide view the wizard lies in a sheet, so
        // the router must not move.
        QCOMPARE(router->depth(), 1); // no page pushed
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        const QVariantMap sheet = UiBus::instance().sheets().first().toMap();
        QCOMPARE(sheet.value("component").toUrl(), CreatePrinterPages::sheet());
        QCOMPARE(sheet.value("title").toString(), QStringLiteral("Thêm mới máy in"));
        auto *c = Registry::instance().find<CreatePrinterCtrl>();
        QVERIFY(c);
        QCOMPARE(sheet.value("controller").value<QObject *>(), c);
        // The wizard has to know the id of its own sheet, as that is what it closes when the user
        // leaves; there is no route to go back from.
        QCOMPARE(c->sheetId(), sheet.value("id").toULongLong());
        QCOMPARE(c->comId, qint64(101));
        // "Huỷ bỏ" closes the sheet, and the wizard goes with it.
        c->previous();
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        // The sheet closes at once but the controller may go a little later, so its removal is
        // waited for, not checked directly.
        QVERIFY(waitFor([] { return !Registry::instance().isRegistered<CreatePrinterCtrl>(); }));
        QCOMPARE(router->depth(), 1);
    }

    void aPrinterCreatedInTheSheetReloadsTheList()
    {
        AppConfig::instance().setViewSize(kDesktop);
        auto *list = openList();
        server.clearRequests();
        list->addPrinter();
        auto *c = Registry::instance().find<CreatePrinterCtrl>();
        QVERIFY(c);
        // The options come from the platform here, not from options(): a desktop must not offer
        // Bluetooth, while other platforms may.
        QVERIFY(!c->bluetoothOffered() || !AppConfig::isDesktopPlatform());
        toStep3(c, QStringLiteral("192.168.1.67"));
        c->setPrintName(QStringLiteral("Máy in tầng 2"));
        c->next();
        // The closed sheet marks a successful create here, in the place of the route change that
        // the phone tests wait for.
        QVERIFY(waitFor([] { return UiBus::instance().openSheetCount() == 0; }));
        QCOMPARE(server.requestsTo(kCreate).size(), 1);
        QVERIFY(waitFor([list] { return list->items().size() == 3; }));
        QCOMPARE(router->depth(), 1);
        QVERIFY(waitFor([] { return !Registry::instance().isRegistered<CreatePrinterCtrl>(); }));
    }
};

// Provides main() with an application object, which the network calls and the waits need for their
// event loop.
QTEST_MAIN(TestPrinterWizard)
#include "tst_printerwizard.moc"
