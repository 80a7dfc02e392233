// The device name: the start from the session's store record, the lookup of a typed name, taking
// over a registered name, registering a free one, and what is stored and shown.

#include "controller/devicenamectrlimp.h"
#include "controller/devicenameholder.h"
#include "routepagesetting.h"

#include <QTest>

#include "demologin.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kLookup = QStringLiteral("/api/client/common/get-device-code/by-name");
const QString kRegister = QStringLiteral("/api/client/common/register-owner-device");
const QString kTaxCode = QStringLiteral("8888000001-001");
// The code is appended to this text and the result compared with the whole dialog message, so the
// padded code must be the last thing shown.
const QString kSuccessPrefix = QStringLiteral("Đăng ký thành công. Mã thiết bị của bạn là ");
} // namespace

class TestDeviceName : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Held by pointer so that each test gets a new session, built in init and destroyed in
    // cleanup. Its box is the storage the tests read back.
    std::unique_ptr<SessionFixture> fx;

    // The controller is registered under its interface type, so removing it takes DeviceNameCtrl,
    // not the implementation. The raw pointer returned does not own it and must not be used after
    // that removal. The cast relies on put handing back the object just created.
    DeviceNameCtrlImp *open(bool openedByRoute = false)
    {
        return static_cast<DeviceNameCtrlImp *>(
            Registry::instance().put<DeviceNameCtrl>(makeShared<DeviceNameCtrlImp>(openedByRoute)));
    }
    // Read again after each press, because the confirmation and the success message are different
    // dialogs.
    static const DialogRequest *dialog() { return UiBus::instance().topDialog(); }
    // Buttons are addressed by id, not by label: the one labelled "Tiếp tục" is pressed as
    // "confirm".
    static void press(const QString &button)
    {
        UiBus::instance().pressDialogButton(UiBus::instance().topDialogId(), button);
    }
    /// Runs the look-up, and the registration the confirmation starts, to their ends.
    void submitAndConfirm(DeviceNameCtrlImp *c, const QString &expectedMessage)
    {
        finish(c->getDeviceInfo());
        // Checked before the dialog is dereferenced, so a look-up that offers nothing fails here
        // instead of reading a null pointer.
        QVERIFY(dialog());
        QCOMPARE(dialog()->message, expectedMessage);
        QCOMPARE(dialog()->buttons.last().label, QStringLiteral("Tiếp tục"));
        press(QStringLiteral("confirm"));
        // The press does not wait for the registration, so this polls for its end. Both conditions
        // are needed: the overlay must be gone and the success dialog open. A refused registration
        // opens no dialog and would run into the timeout, so tests of refusals press the button
        // themselves.
        QVERIFY(waitFor([c] { return !c->isLoadingOverlay() && UiBus::instance().openDialogCount() > 0; }));
    }
    // Reads the separate name key, not the store record. A key that was never written reads as an
    // empty string, which is how the refusal test tells that nothing was stored.
    QString storedName() const { return fx->box->get(DeviceNameCtrl::kDeviceNameKey).toString(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        // Set after start(), so that the address is that of the running server.
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        server.reset();
        fx = std::make_unique<SessionFixture>();
        QVERIFY(loginAs(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"), 101));
        // The login sends requests of its own. They are dropped here so that a test can require an
        // empty request list or count exactly its own calls.
        server.clearRequests();
        UiBus::instance().reset();
    }
    void cleanup()
    {
        // The controller goes before the session it works on. Some tests have already removed it,
        // so this call also runs with nothing registered.
        Registry::instance().remove<DeviceNameCtrl>();
        fx.reset();
    }

    void startsFromTheStoreRecord()
    {
        // The record is changed in place before the controller is opened, because the controller
        // takes its starting name from it.
        auto company = AppInfor::instance().lastCompany();
        company->deviceName = QStringLiteral("Quầy thu ngân 2");
        company->deviceCode = QStringLiteral("002");
        auto *c = open();
        QCOMPARE(c->taxCode(), kTaxCode);
        QCOMPARE(c->name(), QStringLiteral("Quầy thu ngân 2"));
        QCOMPARE(c->request().name, QStringLiteral("Quầy thu ngân 2"));
        QVERIFY(c->hasDeviceCode());
        QCOMPARE(c->storedDeviceCode(), QStringLiteral("002"));
    }

    // The fresh session's record has neither name nor code, so the name starts empty and no
    // registration is reported.
    void newMachineHasNoRegistration()
    {
        auto *c = open();
        QCOMPARE(c->name(), QString());
        QVERIFY(!c->hasDeviceCode());
    }

    void blankNameSendsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        // Three spaces count as blank although the string is not empty, so the check has to ignore
        // surrounding spaces.
        QTest::newRow("spaces") << QStringLiteral("   ");
    }
    void blankNameSendsNothing()
    {
        QFETCH(QString, name);
        auto *c = open();
        c->setName(name);
        finish(c->getDeviceInfo());
        QVERIFY(server.requests().isEmpty());
        QVERIFY(UiBus::instance().history().isEmpty());
    }

    // GIVEN a name registered in the store, WHEN the user confirms taking it over, THEN no
    // registration is sent and its code is stored and shown.
    void registeredNameIsTakenOver()
    {
        auto *c = open();
        c->setName(QStringLiteral("Quầy thu ngân 2"));
        submitAndConfirm(c, QStringLiteral("device_usedDeviceNoti"));
        // The code comes from the look-up answer alone; registering here would ask for a second
        // code for a known name.
        QVERIFY(server.requestsTo(kRegister).isEmpty());
        const auto lookups = server.requestsTo(kLookup);
        QCOMPARE(lookups.size(), 1);
        QCOMPARE(lookups.first().queryValue("taxCode"), kTaxCode);
        QCOMPARE(lookups.first().queryValue("name"), QStringLiteral("Quầy thu ngân 2"));

        QCOMPARE(AppInfor::instance().lastCompany()->deviceCode, std::optional<QString>(QStringLiteral("002")));
        QCOMPARE(
            AppInfor::instance().lastCompany()->deviceName, std::optional<QString>(QStringLiteral("Quầy thu ngân 2")));
        // The lines above check the record in memory. This reads the persisted copy, which a later
        // start would use, and the name is also kept under its own key.
        const auto stored = fx->box->getRecord<LastCompany>(SessionKeys::lastCompany);
        QVERIFY(stored);
        QCOMPARE(stored->deviceCode, std::optional<QString>(QStringLiteral("002")));
        QCOMPARE(storedName(), QStringLiteral("Quầy thu ngân 2"));
        QCOMPARE(dialog()->kind, QStringLiteral("notification"));
        QCOMPARE(dialog()->message, kSuccessPrefix + QStringLiteral("002"));
        QVERIFY(c->hasDeviceCode());
    }

    // GIVEN a name no device has (the back-end answers no data), WHEN the user confirms, THEN
    // the name is registered and the code it gets is stored, padded to three digits.
    void freeNameIsRegistered()
    {
        // Store 101 already has devices 1, 2 and 4: the new one gets 5.
        server.store().devices().append(
            QJsonObject{{"taxCode", kTaxCode}, {"name", "Máy tính bảng"}, {"deviceCode", 4}});
        auto *c = open();
        c->setName(QStringLiteral("  Quầy bar  ")); // sent as typed
        // The question asked tells the two cases apart: a name with a code gets the used-device
        // text, a free one the new-device text.
        submitAndConfirm(c, QStringLiteral("device_newDeviceNoti"));
        QCOMPARE(server.requestsTo(kLookup).first().queryValue("name"), QStringLiteral("  Quầy bar  "));
        const auto registrations = server.requestsTo(kRegister);
        QCOMPARE(registrations.size(), 1);
        // Spaces matter only for the blank check. A name with other characters keeps its outer
        // spaces in the look-up, in the registration and in the stored name.
        QCOMPARE(registrations.first().body, J("{'taxCode':'8888000001-001','name':'  Quầy bar  '}"));
        // The highest existing code is 4, so the next is 5, stored as "005"; the unused 3 is not
        // filled.
        QCOMPARE(AppInfor::instance().lastCompany()->deviceCode, std::optional<QString>(QStringLiteral("005")));
        QCOMPARE(storedName(), QStringLiteral("  Quầy bar  "));
        QCOMPARE(dialog()->message, kSuccessPrefix + QStringLiteral("005"));
    }

    // A name the back-end knows without a code (data with a null code) is registered too.
    void nameWithoutCodeIsRegistered()
    {
        server.store().devices().append(
            QJsonObject{{"taxCode", kTaxCode}, {"name", "Quầy 3"}, {"deviceCode", QJsonValue::Null}});
        auto *c = open();
        c->setName(QStringLiteral("Quầy 3"));
        submitAndConfirm(c, QStringLiteral("device_newDeviceNoti"));
        QCOMPARE(server.requestsTo(kRegister).size(), 1);
        // Here the highest code is 2, since the entry added above has none, so the name gets 3,
        // stored as "003".
        QCOMPARE(AppInfor::instance().lastCompany()->deviceCode, std::optional<QString>(QStringLiteral("003")));
    }

    // The code may arrive as a number or as text, and three digits is a minimum width: 5 becomes
    // "005", "42" becomes "042", and 1234 stays whole.
    void codeFromTheBackEndIsPadded_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("code");
        QTest::newRow("5") << J("{'status':true,'data':{'taxCode':'8888000001-001','name':'Quầy 9','deviceCode':5}}")
                           << "005";
        QTest::newRow("'42'") << J(
            "{'status':true,'data':{'taxCode':'8888000001-001','name':'Quầy 9','deviceCode':'42'}}")
                              << "042";
        QTest::newRow("1234") << J(
            "{'status':true,'data':{'taxCode':'8888000001-001','name':'Quầy 9','deviceCode':1234}}")
                              << "1234";
    }
    void codeFromTheBackEndIsPadded()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, code);
        server.addScript(Script::on("POST", kRegister).json(answer));
        auto *c = open();
        c->setName(QStringLiteral("Quầy 9"));
        submitAndConfirm(c, QStringLiteral("device_newDeviceNoti"));
        QCOMPARE(c->storedDeviceCode(), code);
        QCOMPARE(dialog()->message, kSuccessPrefix + code);
    }

    void cancellingTheOfferChangesNothing()
    {
        auto *c = open();
        c->setName(QStringLiteral("Quầy bar"));
        finish(c->getDeviceInfo());
        press(QStringLiteral("cancel"));
        QVERIFY(server.requestsTo(kRegister).isEmpty());
        // The code stays unset, which is different from an empty text.
        QCOMPARE(AppInfor::instance().lastCompany()->deviceCode, std::optional<QString>());
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
    }

    void refusedRegistrationStoresNothing_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("refused with a reason")
            << J("{'status':false,'reason':'Tên thiết bị đã được đăng ký'}") << "Tên thiết bị đã được đăng ký";
        // With no reason in the answer, the general error key is shown instead.
        QTest::newRow("refused without a reason") << J("{'status':false}") << "error_errorSystem1";
        // A success that brings no device has nothing to store: a plain message, no failure.
        QTest::newRow("success without a device")
            << J("{'status':true,'message':[],'reason':''}") << "error_errorSystem1";
    }
    void refusedRegistrationStoresNothing()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);
        server.addScript(Script::on("POST", kRegister).json(answer));
        auto *c = open();
        c->setName(QStringLiteral("Quầy bar"));
        finish(c->getDeviceInfo());
        // submitAndConfirm does not fit here, as it waits for a dialog and these answers end in a
        // snack bar.
        press(QStringLiteral("confirm"));
        QVERIFY(waitFor([] { return !snackBars().isEmpty(); }));
        QCOMPARE(snackBars().first().first, shown);
        QCOMPARE(snackBars().first().second, QVariant(false));
        QCOMPARE(AppInfor::instance().lastCompany()->deviceCode, std::optional<QString>());
        QCOMPARE(storedName(), QString());
        // The confirmation has closed and no success dialog took its place.
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
    }

    void refusedLookupShowsItsReason()
    {
        server.addScript(Script::on("GET", kLookup).json(J("{'status':false,'reason':'Mã số thuế không hợp lệ'}")));
        auto *c = open();
        c->setName(QStringLiteral("Quầy bar"));
        // Waiting for the look-up is enough, since its refusal shows the snack bar before it
        // finishes and leaves no question to confirm.
        finish(c->getDeviceInfo());
        QCOMPARE(snackBars().size(), 1);
        QCOMPARE(snackBars().first().first, QStringLiteral("Mã số thuế không hợp lệ"));
        QCOMPARE(snackBars().first().second, QVariant(false));
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
    }

    // The success dialog's close leaves the sheet the page is shown in, or its route.
    void closingTheSuccessLeaves()
    {
        // First case: the controller is opened with openedByRoute false, so closing the success
        // dialog has to close this sheet.
        SheetRequest sheet;
        sheet.title = QStringLiteral("device_deviceInfo");
        UiBus::instance().showSheet(sheet);
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        auto *c = open();
        c->setName(QStringLiteral("Quầy thu ngân 1"));
        submitAndConfirm(c, QStringLiteral("device_usedDeviceNoti"));
        press(QStringLiteral("close"));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        // Removed so that the route below starts without the controller of the first case.
        Registry::instance().remove<DeviceNameCtrl>();

        Router::instance().addRoutes(RoutePageSetting::route());
        // Gives the stack a page underneath, so that leaving /deviceName has somewhere to return
        // to.
        Router::instance().offAllNamed(QStringLiteral("/page_builder"));
        Router::instance().push(QStringLiteral("/deviceName"));
        auto *routed = qobject_cast<DeviceNameCtrlImp *>(Router::instance().top()->controller());
        QVERIFY(routed);
        routed->setName(QStringLiteral("Quầy thu ngân 1"));
        submitAndConfirm(routed, QStringLiteral("device_usedDeviceNoti"));
        press(QStringLiteral("close"));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
    }

    void holderUsesTheRegisteredController()
    {
        auto *c = open();
        {
            // A controller already registered is borrowed: the holder hands it out and leaves it
            // registered when the scope ends.
            DeviceNameHolder holder;
            QCOMPARE(holder.controller(), c);
        }
        QVERIFY(Registry::instance().isRegistered<DeviceNameCtrl>()); // not the holder's to remove
        Registry::instance().remove<DeviceNameCtrl>();
        {
            // With none registered the holder creates one, and then it is also the one to remove
            // it at the end of the scope.
            DeviceNameHolder holder;
            QVERIFY(holder.controller());
            QVERIFY(Registry::instance().isRegistered<DeviceNameCtrl>());
        }
        QVERIFY(!Registry::instance().isRegistered<DeviceNameCtrl>());
    }
};

// No GUI application is needed, because the tests talk to controllers and buses and create no
// widget or window.
QTEST_GUILESS_MAIN(TestDeviceName)
#include "tst_devicename.moc"
