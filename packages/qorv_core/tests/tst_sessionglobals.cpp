/*
 * Exercises the session state that AppInfor holds for the whole process: the stored company and
 * user, the saved credentials, the display configuration and two observable values. session() puts
 * records into the fixture's box and loads them with initData(); a test then changes state through
 * AppInfor::instance() and checks the accessors, the box or a signal spy. Reopening the fixture's
 * store stands for a restart, and a test that must also lose what is in memory calls
 * AppInfor::reset().
 */
#include "platform/record/recordio.h"
#include "session/login/login.h"

#include <QSignalSpy>
#include <QTest>

#include "sessionfixture.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;

namespace {

// Takes only the fields the tests vary; the rest stay at the model's defaults, which is why the
// JSON expected after an update has both flags false and parentCode null.
DisplayConfigModel entry(const QString &code, bool active, const QString &name = {}, int position = 0)
{
    DisplayConfigModel d;
    d.code = code;
    d.active = active;
    d.displayName = name;
    d.position = position;
    return d;
}

} // namespace

// QTest calls init() and cleanup() around each test and each data row, so fx is set whenever a
// test body or session() runs.
class TestSessionGlobals : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> fx;

    /// A stored session whose store record carries `displayConfig`, loaded into memory.
    std::shared_ptr<LastCompany> session(const std::optional<QString> &displayConfig)
    {
        // The returned pointer is the object put into the box, so a caller can look at
        // company->displayConfig after an update without reading the box again.
        auto company = std::make_shared<LastCompany>();
        company->id = 101;
        company->displayConfig = displayConfig;
        fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
        // QVERIFY can't be used here because it returns without a value on failure, so a failed
        // load ends the run instead.
        if (!finish(AppInfor::instance().initData()))
            qFatal("no session");
        return company;
    }

private Q_SLOTS:
    void init() { fx = std::make_unique<SessionFixture>(); }
    // Without this, init() would build the next fixture before the assignment destroyed the old
    // one, and the two would overlap.
    void cleanup() { fx.reset(); }

    void initDataSharesTheStoredRecords()
    {
        const auto company = session(std::nullopt);
        // Comparing shared pointers checks identity: this must be the same object, not an equal
        // copy.
        QCOMPARE(AppInfor::instance().lastCompany(), company);
        // A change in memory is seen by every reader of the box at once, and lasts once put again.
        AppInfor::instance().lastCompany()->invoicePattern = QStringLiteral("1C24TAA");
        QCOMPARE(fx->box->getRecord<LastCompany>(SessionKeys::lastCompany)->invoicePattern,
            std::optional<QString>(QStringLiteral("1C24TAA")));
        QVERIFY(AppInfor::instance().saveLastCompany());
        // Reopening makes the next read depend on what saveLastCompany() stored, not on the object
        // changed above.
        fx->openStore();
        QCOMPARE(fx->box->getRecord<LastCompany>(SessionKeys::lastCompany)->invoicePattern,
            std::optional<QString>(QStringLiteral("1C24TAA")));
    }

    void initDataWithoutASession()
    {
        // A user without a company is not a session: initData() fails, and the user that is in the
        // box isn't exposed either.
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
        QVERIFY(!finish(AppInfor::instance().initData()));
        QVERIFY(!AppInfor::instance().lastUser());
    }

    void credentials()
    {
        finish(AppInfor::instance().getUsenamePassword());
        QCOMPARE(AppInfor::instance().userName(), QString());
        QCOMPARE(AppInfor::instance().password(), QString());
        // Looking up credentials that were never saved must not create entries for them.
        QVERIFY(fx->secure->entries().isEmpty());
        finish(SecureStorage::instance().saveData(SessionKeys::loginUserName, QStringLiteral("phucvu.giobien")));
        finish(SecureStorage::instance().saveData(SessionKeys::loginPassword, QStringLiteral("PhucVu@2024")));
        // The second call has to pick up what was saved since the first, so the earlier empty
        // result must not stick.
        finish(AppInfor::instance().getUsenamePassword());
        QCOMPARE(AppInfor::instance().userName(), QStringLiteral("phucvu.giobien"));
        QCOMPARE(AppInfor::instance().password(), QStringLiteral("PhucVu@2024"));
    }

    void decodeKeepsOrderAndTheLaterOfACode()
    {
        // Three entries share two codes, and their positions run 2, 1, 3. The list keeps all three
        // as stored, without sorting, so HOME is at index 1. The map has one entry per code, and
        // the later BILL wins: position 3, inactive.
        session(QString::fromUtf8(J("[{'code':'BILL','displayName':'Đơn hàng','position':2,'active':true},"
                                    "{'code':'HOME','displayName':'Trang chủ','position':1,'active':true},"
                                    "{'code':'BILL','displayName':'Hoá đơn','position':3,'active':false}]")));
        QSignalSpy spy(&AppInfor::instance(), &AppInfor::displayConfigMapChanged);
        QVERIFY(AppInfor::instance().initDisplayConfig());
        QCOMPARE(spy.count(), 1);
        const auto &list = AppInfor::instance().listDisplayConfig();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(1).code, QStringLiteral("HOME"));
        const QVariantMap map = AppInfor::instance().displayConfigMap();
        QCOMPARE(map.size(), 2);
        const auto bill = AppInfor::instance().displayConfig(QStringLiteral("BILL"));
        QVERIFY(bill);
        QCOMPARE(bill->displayName, QStringLiteral("Hoá đơn"));
        QCOMPARE(bill->active, false);
        QCOMPARE(map.value(QStringLiteral("BILL")).toMap().value(QStringLiteral("position")).toLongLong(), qint64(3));
    }

    void entryDefaults()
    {
        // Keys missing from the JSON take defaults instead of failing the read.
        const auto d = rec::fromJsonText<DisplayConfigModel>(J("{'code':'CUSTOMER'}"));
        QVERIFY(d);
        QCOMPARE(d->position, 0);
        QCOMPARE(d->active, false);
        QCOMPARE(d->displayName, QString());
        QVERIFY(!d->parentCode);
        const DisplayConfigModel renamed
            = entry(QStringLiteral("QLB"), true, QStringLiteral("Bàn"), 4).copyWith(false, QStringLiteral("Sơ đồ bàn"));
        QCOMPARE(renamed.position, 4);
        QCOMPARE(renamed.active, false);
        QCOMPARE(renamed.displayName, QStringLiteral("Sơ đồ bàn"));
        // An empty name is passed here just to reach the third argument; the call above left that
        // out and kept position 4.
        QCOMPARE(renamed.copyWith(true, {}, 9).position, 9);
    }

    void malformedChangesNothing_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::newRow("absent") << std::optional<QString>();
        QTest::newRow("empty") << std::optional<QString>(QString());
        QTest::newRow("not JSON") << std::optional<QString>(QStringLiteral("[{'code':"));
        QTest::newRow("an object") << std::optional<QString>(QStringLiteral("{\"code\":\"HOME\"}"));
        QTest::newRow("a list of numbers") << std::optional<QString>(QStringLiteral("[1,2]"));
        // One bad entry rejects the whole list, even though the HOME entry before it is well
        // formed.
        QTest::newRow("an entry of the wrong kind")
            << std::optional<QString>(QStringLiteral("[{\"code\":\"HOME\"},{\"code\":7}]"));
    }
    void malformedChangesNothing()
    {
        QFETCH(std::optional<QString>, text);
        session(std::nullopt);
        // The order matters: updating writes the company's displayConfig, so the text under test
        // is set afterwards, and the spy comes last so that it doesn't count this update's signal.
        AppInfor::instance().updateDisplayConfig({entry(QStringLiteral("HOME"), true)});
        AppInfor::instance().lastCompany()->displayConfig = text;
        QSignalSpy spy(&AppInfor::instance(), &AppInfor::displayConfigMapChanged);
        QVERIFY(!AppInfor::instance().initDisplayConfig());
        QCOMPARE(spy.count(), 0);
        // The single HOME entry from the update is still there, so a failed decode neither clears
        // the list nor replaces part of it.
        QCOMPARE(AppInfor::instance().listDisplayConfig().size(), 1);
        QVERIFY(AppInfor::instance().displayConfig(QStringLiteral("HOME")));
    }

    void updateWritesBackAndSurvivesARestart()
    {
        const auto company = session(std::nullopt);
        QVERIFY(AppInfor::instance().updateDisplayConfig(
            {entry(QStringLiteral("HOME"), true, QStringLiteral("Trang chủ"), 1),
                entry(QStringLiteral("BILL"), false, QStringLiteral("Đơn hàng"), 2),
                entry(QStringLiteral("KITCHEN"), true, QStringLiteral("Bếp"), 3)}));
        // Seven keys per entry, in their order.
        QCOMPARE(company->displayConfig->toUtf8(),
            J("[{'code':'HOME','displayName':'Trang chủ','position':1,'active':true,'isHiddenAble':false,"
              "'isRenameAble':false,'parentCode':null},"
              "{'code':'BILL','displayName':'Đơn hàng','position':2,'active':false,'isHiddenAble':false,"
              "'isRenameAble':false,'parentCode':null},"
              "{'code':'KITCHEN','displayName':'Bếp','position':3,'active':true,'isHiddenAble':false,"
              "'isRenameAble':false,'parentCode':null}]"));

        // A restart without a network shows the same configuration.
        const QVariantMap before = AppInfor::instance().displayConfigMap();
        // Reopening the store and resetting AppInfor drop the state in memory, and with the
        // network off the login has only stored data to rebuild the map from.
        fx->openStore();
        AppInfor::instance().reset();
        SessionFixture::setNetwork(false);
        QVERIFY(finish(Login::login().loginSuccess(false)));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        QCOMPARE(AppInfor::instance().displayConfigMap(), before);
        QCOMPARE(AppInfor::instance().listDisplayConfig().size(), 3);
        QCOMPARE(AppInfor::instance().displayConfig(QStringLiteral("BILL"))->active, false);
    }

    void observableCounters()
    {
        // Setting 3 twice gives one signal, because the second call changes nothing. The counts
        // also rely on the values differing from 3 and true when the test starts.
        QSignalSpy count(&AppInfor::instance(), &AppInfor::countNotiChanged);
        QSignalSpy shift(&AppInfor::instance(), &AppInfor::showOpenShiftChanged);
        AppInfor::instance().setCountNoti(3);
        AppInfor::instance().setCountNoti(3);
        AppInfor::instance().setShowOpenShift(true);
        QCOMPARE(count.count(), 1);
        QCOMPARE(shift.count(), 1);
        QCOMPARE(AppInfor::instance().countNoti(), 3);
    }
};

QTEST_GUILESS_MAIN(TestSessionGlobals)
#include "tst_sessionglobals.moc"
