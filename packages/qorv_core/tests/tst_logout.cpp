/*
 * Checks that logging out removes the session and ends on the login page, whichever step fails on
 * the way. loggedIn() first fills the box, the secure store, the in-memory session, the
 * permissions and the route. The slots then run ConfigAccount's logout directly or through its
 * confirmation dialog, and compare what is gone with what must stay. A fake offline store in the
 * registry counts its clearings and can be told to fail. The last slot covers the shortcut to the
 * store configuration, which depends on the network.
 */
#include "platform/registry/registry.h"
#include "repository/hive/boxdatahive.h"
#include "session/logout/configaccount.h"
#include "utils/basicfunction.h"

#include <QTest>

#include "sessionfixture.h"

using namespace qorv;
using namespace qorv::test;

namespace {

/// The offline store as the logout sees it: counts its clearings and can fail.
class FakeOfflineStore final : public BoxDataHive
{
public:
    int cleared = 0;
    bool fails = false;
    QCoro::Task<bool> initHiveOrder() override { co_return true; }
    QCoro::Task<bool> deleteBox() override
    {
        // The call is counted before the result is decided, so a clearing that fails still proves
        // that the logout reached this step.
        ++cleared;
        co_return !fails;
    }
};

// Together with kKept this splits the box keys that loggedIn() writes. A new session key belongs
// in one of the lists and in loggedIn() too: a deleted key that was never written would pass its
// check without proving anything.
const QStringList kDeleted{SessionKeys::token, SessionKeys::lastCompany, SessionKeys::shiftManagement,
    SessionKeys::ownerId, SessionKeys::permissionList, SessionKeys::loginFirstTime, SessionKeys::buyerDefaultId};
const QStringList kKept{SessionKeys::comId, SessionKeys::refId, SessionKeys::lastUser,
    QStringLiteral("key_device_name"), QStringLiteral("key_print_preference")};

} // namespace

class TestLogout : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> fx;
    // Shared with the registry, so the test can set the failure and read the counter on the very
    // object the logout uses.
    std::shared_ptr<FakeOfflineStore> offline;

    /// A full session: every key a login and the features write, the credentials, the permissions.
    void loggedIn()
    {
        auto &box = *fx->box;
        box.put(SessionKeys::token, QStringLiteral("tok-abc"));
        box.put(SessionKeys::comId, qint64(101));
        box.put(SessionKeys::refId, qint64(9002));
        box.put(SessionKeys::shiftManagement, true);
        box.put(SessionKeys::ownerId, qint64(501));
        box.put(SessionKeys::permissionList, QStringList{QStringLiteral("0302")});
        auto company = std::make_shared<LastCompany>();
        company->id = 101;
        box.put(SessionKeys::lastCompany, QVariant::fromValue(company));
        auto user = std::make_shared<LastUser>();
        user->id = 77;
        user->fullname = QStringLiteral("Nguyễn Thu Ngân");
        // The token is held twice, under its own key and inside the user record. The record
        // survives the logout, so its copy has to be cleared separately.
        user->jwt = QStringLiteral("tok-abc");
        box.put(SessionKeys::lastUser, QVariant::fromValue(user));
        box.put(SessionKeys::loginFirstTime, QDateTime::currentDateTime());
        box.put(SessionKeys::buyerDefaultId, qint64(33));
        box.put(QStringLiteral("key_device_name"), QStringLiteral("Quầy thu ngân 1"));
        box.put(QStringLiteral("key_print_preference"), 2);
        finish(SecureStorage::instance().saveData(SessionKeys::loginUserName, QStringLiteral("thungan.giobien")));
        finish(SecureStorage::instance().saveData(SessionKeys::loginPassword, QStringLiteral("Kant@907")));
        // Loading comes after the writes above, so that the session in memory can take in the
        // stored records and credentials. The logout must then clear both places.
        finish(AppInfor::instance().initData());
        finish(AppInfor::instance().getUsenamePassword());
        Permissions::instance().apply({QStringLiteral("0302"), QStringLiteral("9999")});
        // Starting from another page makes the later check for /login meaningful.
        Router::instance().offAllNamed(QStringLiteral("/page_builder"));
    }

    /// The id of the top dialog's button labelled `label` (pressing it closes the dialog).
    static QString buttonId(const QString &label)
    {
        // A dialog must be open when this is called, since the top one is dereferenced directly.
        // If no button has the label, the result is an empty id.
        for (const auto &b : UiBus::instance().topDialog()->buttons) {
            if (b.label == label)
                return b.id;
        }
        return {};
    }

    void checkRefusedAndOnLogin()
    {
        QCOMPARE(SessionFixture::route(), QStringLiteral("/login"));
        QCOMPARE(Router::instance().depth(), 1);
        // Goes through every code the permissions know, not just the ones granted in loggedIn(). A
        // failed check returns from this helper only, so the calling slot runs on, but the test
        // still counts as failed.
        for (const QString &code : Permissions::instance().codes())
            QVERIFY2(!Permissions::instance().isGranted(code), qPrintable(code));
    }

private Q_SLOTS:
    void init()
    {
        fx = std::make_unique<SessionFixture>();
        offline = std::make_shared<FakeOfflineStore>();
        // Registered under the base type, which is how the logout finds it. The same arguments are
        // needed in cleanup() to remove the same entry.
        Registry::instance().put<BoxDataHive>(offline, {}, true);
    }
    void cleanup()
    {
        // After withoutTheOfflineStore the entry is already gone, so removing it a second time has
        // to be harmless.
        Registry::instance().remove<BoxDataHive>({}, true);
        offline.reset();
        fx.reset();
    }

    void deletesTheSession()
    {
        loggedIn();
        QVERIFY(finish(ConfigAccount::deleteDataAndGotoLogin()));
        const auto &box = *fx->box;
        for (const QString &key : kDeleted)
            QVERIFY2(!box.containsKey(key), qPrintable(key));
        for (const QString &key : kKept)
            QVERIFY2(box.containsKey(key), qPrintable(key));
        QVERIFY(fx->secure->entries().isEmpty());
        QCOMPARE(offline->cleared, 1);
        checkRefusedAndOnLogin();

        // The user record stays for its other readers, without its token, also after a restart.
        const auto user = box.getRecord<LastUser>(SessionKeys::lastUser);
        QVERIFY(!user->jwt);
        QCOMPARE(user->fullname, std::optional<QString>(QStringLiteral("Nguyễn Thu Ngân")));
        QVERIFY(AppInfor::instance().password().isEmpty());
        // Opening the store again makes the next read come from what was written, not from the
        // record object that was changed in memory.
        fx->openStore();
        const auto reread = fx->box->getRecord<LastUser>(SessionKeys::lastUser);
        QVERIFY(!reread->jwt);
        QCOMPARE(reread->id, std::optional<qint64>(77));
        QVERIFY(!fx->box->containsKey(SessionKeys::token)); // a restart goes to the login page
        QVERIFY(AppBox::token().isEmpty());
    }

    void endsOnLoginWhateverFails_data()
    {
        QTest::addColumn<bool>("boxClosed");
        QTest::addColumn<bool>("offlineFails");
        QTest::addColumn<bool>("secureFails");
        QTest::newRow("the box cannot be written") << true << false << false;
        QTest::newRow("the offline data cannot be cleared") << false << true << false;
        QTest::newRow("no credential service") << false << false << true;
        QTest::newRow("everything fails") << true << true << true;
    }
    void endsOnLoginWhateverFails()
    {
        QFETCH(bool, boxClosed);
        QFETCH(bool, offlineFails);
        QFETCH(bool, secureFails);
        loggedIn();
        // The faults are switched on only after loggedIn(), which needs a writable box and a
        // working secure store to build the session.
        if (boxClosed)
            fx->box->close();
        offline->fails = offlineFails;
        fx->secure->setUnavailable(secureFails);
        // The result is false as soon as one step failed, yet the user must still land on the
        // login page with no permission granted.
        QVERIFY(!finish(ConfigAccount::deleteDataAndGotoLogin()));
        // The steps after the failed one still ran.
        QCOMPARE(offline->cleared, 1);
        // A store that was made to fail cannot have been emptied, so its contents are checked only
        // in the rows where it worked. The same holds for the box below.
        if (!secureFails)
            QVERIFY(fx->secure->entries().isEmpty());
        if (!boxClosed)
            QVERIFY(!fx->box->containsKey(SessionKeys::token));
        checkRefusedAndOnLogin();
        // This holds even with the box closed: the token has to leave the record in memory
        // although the change could not be written.
        QVERIFY(!AppInfor::instance().lastUser()->jwt);
    }

    void withoutTheOfflineStore()
    {
        Registry::instance().remove<BoxDataHive>({}, true);
        loggedIn();
        // A missing offline store means there is nothing to clear, so it does not count as a
        // failure and the result stays true.
        QVERIFY(finish(ConfigAccount::deleteDataAndGotoLogin()));
        checkRefusedAndOnLogin();
    }

    void confirmation()
    {
        loggedIn();
        const quint64 id = ConfigAccount::funcLogout();
        const DialogRequest *d = UiBus::instance().topDialog();
        QVERIFY(d);
        QCOMPARE(d->title, QStringLiteral("label_notification"));
        QCOMPARE(d->message, QStringLiteral("profile_logoutTitle"));
        QStringList labels;
        for (const auto &b : d->buttons)
            labels.append(b.label);
        // Only the presence of the two buttons is required, so their order and further buttons are
        // left open.
        QVERIFY(labels.contains(QStringLiteral("label_cancel")));
        QVERIFY(labels.contains(QStringLiteral("profile_logout")));

        // Cancel changes nothing.
        UiBus::instance().pressDialogButton(id, buttonId(QStringLiteral("label_cancel")));
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        QVERIFY(fx->box->containsKey(SessionKeys::token));
        QVERIFY(Permissions::instance().isGranted(QStringLiteral("0302")));

        // Confirm logs out.
        const quint64 again = ConfigAccount::funcLogout();
        UiBus::instance().pressDialogButton(again, buttonId(QStringLiteral("profile_logout")));
        // Pressing the button only starts the logout, whose result is not handed back here, so the
        // route is polled until it changes. The token is checked afterwards and must be gone by
        // the time the login page shows.
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/login"));
        QVERIFY(!fx->box->containsKey(SessionKeys::token));
    }

    void storeConfigShortcut()
    {
        bool noInternet = false;
        // The first callback is the one for a missing connection. It refers to a local variable of
        // this slot, which is why an empty presenter is set at the end.
        BasicFunction::setPresenter({[&noInternet] { noInternet = true; }, {}});
        Router::instance().offAllNamed(QStringLiteral("/page_builder"));
        SessionFixture::setNetwork(false);
        // Without a network the shortcut reports the missing connection and leaves the route
        // alone. With one, the second call opens the page and passes true as its argument.
        ConfigAccount::gotoStoreConfig();
        QVERIFY(noInternet);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        SessionFixture::setNetwork(true);
        ConfigAccount::gotoStoreConfig();
        QCOMPARE(SessionFixture::route(), QStringLiteral("/storeConfig"));
        QCOMPARE(SessionFixture::routeArgument(), QVariant(true));
        BasicFunction::setPresenter({});
    }
};

QTEST_GUILESS_MAIN(TestLogout)
#include "tst_logout.moc"
