/*
 * Drives the permission table, the back-press prompt, the device permission request, the number
 * check and the file save, each test on a fresh session fixture. Grants enter the shared
 * Permissions table through Login, either as a list given directly or as one read from the local
 * store, and the tests read them back with value, shows and isGranted. The table, the presenter,
 * the clock and the UI bus outlive a single test. For that reason init and cleanup must run in
 * pairs around each one.
 */
#include "platform/clock/clock.h"
#include "session/login/login.h"
#include "session/permission/permissionmodule.h"
#include "utils/basicfunction.h"

#include <QSignalSpy>
#include <QTest>

#include "sessionfixture.h"

using namespace qorv;
using namespace qorv::test;
using Status = PermissionModule::PermissionStatus;

// checkPermission carries these types in its data columns. The macro specialises a Qt template, so
// it has to stand at global scope and before the first use of the column type.
Q_DECLARE_METATYPE(QList<PermissionModule::PermissionStatus>)
Q_DECLARE_METATYPE(PermissionModule::PermissionStatus)

namespace {

// Counts the toasts in the whole bus history, adding 1 for a matching entry and 0 for another
// kind. The exact totals in onWillPop hold only if the history has no toast from an earlier row.
int toasts()
{
    int n = 0;
    for (const auto &s : UiBus::instance().history())
        n += s.kind == QLatin1String("toast");
    return n;
}

} // namespace

class TestPermissions : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> fx;
    // Texts the presenter was asked to show, in order; init empties it so that a test sees just
    // its own refusals.
    QStringList refusals;

private Q_SLOTS:
    // QTest runs init and cleanup around each data row as well as each plain test, so a row starts
    // with a new fixture and no presses, answers or refusals from the row before.
    void init()
    {
        fx = std::make_unique<SessionFixture>();
        refusals.clear();
        // Only the second callback is filled in: it records the refusal text instead of opening a
        // pop-up. It captures this test object, so cleanup replaces the presenter again.
        BasicFunction::setPresenter({{}, [this](const QString &m) { refusals.append(m); }});
        PermissionModule::reset();
    }
    void cleanup()
    {
        BasicFunction::setPresenter({});
        PermissionModule::reset();
        // onWillPop installs a clock that lives on its own stack, and that clock is gone by the
        // time cleanup runs. Clearing the pointer here also covers a check that failed and
        // returned early.
        Clock::setInstance(nullptr);
        fx.reset();
    }

    void knownCodes()
    {
        const QStringList &codes = Permissions::knownCodes();
        QCOMPARE(codes.size(), 121);
        QCOMPARE(codes.first(), QStringLiteral("0101"));
        QCOMPARE(codes.last(), QStringLiteral("3002"));
        // The list keeps its own order and is not sorted: 1404 stands directly before 1403. If
        // both were missing, indexOf would give -1 twice and 0 would not equal -1, so the check
        // would still fail.
        QCOMPARE(codes.indexOf(QStringLiteral("1404")) + 1, codes.indexOf(QStringLiteral("1403")));
        QVERIFY(codes.contains(QStringLiteral("17")));
        QVERIFY(codes.contains(QStringLiteral("0606")));
        QVERIFY(!codes.contains(QStringLiteral("0607")));
        QVERIFY(!codes.contains(QStringLiteral("2801")));
        // A set drops duplicates, so an equal size of 121 proves that no code is listed twice.
        QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), 121);
        // Before a list has been applied, the live table holds exactly the known codes, in the
        // same order.
        QCOMPARE(Permissions::instance().codes(), codes);
    }

    void everyCodeRefusedBeforeLogin()
    {
        // The comparison is with an optional that holds false, so a known code with no value at
        // all would fail too.
        const auto &p = Permissions::instance();
        for (const QString &code : Permissions::knownCodes())
            QCOMPARE(p.value(code), std::optional<bool>(false));
        // Form 1, the action guard: refused with the pop-up.
        bool ran = false;
        QCOMPARE(BasicFunction::basicComponentFunction([&ran] { ran = true; }, p.value(QStringLiteral("0302"))),
            BasicFunction::Outcome::Refused);
        QVERIFY(!ran);
        QCOMPARE(refusals, QStringList{QStringLiteral("Bạn không có quyền truy cập chức năng này")});
        // Form 2 hides, form 3 refuses.
        QVERIFY(!p.shows(QStringLiteral("0302")));
        QVERIFY(!p.isGranted(QStringLiteral("0302")));
        // A code outside the map passes forms 1 and 2, not form 3.
        QCOMPARE(BasicFunction::basicComponentFunction([&ran] { ran = true; }, p.value(QStringLiteral("9999"))),
            BasicFunction::Outcome::Ran);
        QVERIFY(p.shows(QStringLiteral("9999")));
        QVERIFY(!p.isGranted(QStringLiteral("9999")));
    }

    void applyGrantsAndAdds()
    {
        auto &p = Permissions::instance();
        QSignalSpy spy(&p, &Permissions::changed);
        Login::login().getPermission({QStringLiteral("0302"), QStringLiteral("9999")});
        // Two codes in one list give one signal: listeners are told once per list, not once per
        // code.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(p.value(QStringLiteral("0302")), std::optional<bool>(true));
        QCOMPARE(p.value(QStringLiteral("9999")), std::optional<bool>(true));
        int granted = 0;
        for (const QString &code : p.codes())
            granted += p.isGranted(code);
        // One grant is a known code and one is new, so a count of 2 shows that the other 120 codes
        // stayed refused.
        QCOMPARE(granted, 2);
        // The table starts with 121 codes; 9999 is unknown to it and is appended at the end, which
        // gives 122.
        QCOMPARE(p.codes().size(), 122);
        QCOMPARE(p.codes().last(), QStringLiteral("9999"));
        QCOMPARE(p.values().value(QStringLiteral("0302")), QVariant(true));

        // A new list refuses what it does not name; codes are never removed.
        Login::login().getPermission({QStringLiteral("0701")});
        QCOMPARE(p.value(QStringLiteral("0302")), std::optional<bool>(false));
        QCOMPARE(p.value(QStringLiteral("9999")), std::optional<bool>(false));
        // An empty list given directly is applied and withdraws 0701. An empty list from the store
        // is ignored instead, as storedListOffline shows.
        Login::login().getPermission({});
        for (const QString &code : p.codes())
            QVERIFY(!p.isGranted(code));
        QCOMPARE(p.codes().size(), 122);
    }

    // A stored list is applied only when the app is offline and the value is a non-empty list made
    // up of texts. The rows break these conditions one at a time.
    void storedListOffline_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QVariant>("stored"); // invalid: no key at all
        QTest::addColumn<bool>("restart");
        QTest::addColumn<bool>("applied");
        const QVariant list = QStringList{QStringLiteral("0701"), QStringLiteral("1301")};
        QTest::newRow("offline, a list") << true << list << false << true;
        QTest::newRow("offline, a list read back after a restart") << true << list << true << true;
        QTest::newRow("online: not applied") << false << list << false << false;
        QTest::newRow("offline, nothing stored") << true << QVariant() << false << false;
        QTest::newRow("offline, an empty list") << true << QVariant(QStringList()) << false << false;
        // QVariant would turn a single text into a one-element list on conversion, so this row
        // needs the stored type itself to be looked at.
        QTest::newRow("offline, a text") << true << QVariant(QStringLiteral("0701")) << false << false;
        // One element of the wrong kind rejects the whole list: 0701 is a proper text here and is
        // still not granted.
        QTest::newRow("offline, a list with a number")
            << true << QVariant(QVariantList{QStringLiteral("0701"), 13}) << false << false;
    }
    void storedListOffline()
    {
        QFETCH(bool, offline);
        QFETCH(QVariant, stored);
        QFETCH(bool, restart);
        QFETCH(bool, applied);
        // An invalid variant stands for a missing key, so nothing is written for that row.
        if (stored.isValid())
            QVERIFY(fx->box->put(SessionKeys::permissionList, stored));
        if (restart)
            fx->openStore();
        // Grants 0302 first, so that both outcomes leave a trace: a list that is applied replaces
        // this grant, and one that is ignored leaves it standing. The rows that apply also show
        // that this call does not overwrite the stored list.
        Login::login().getPermission({QStringLiteral("0302")});
        AppConfig::instance().setIsOffline(offline);
        Login::login().getListPermissionsFromHive();
        const auto &p = Permissions::instance();
        QCOMPARE(p.isGranted(QStringLiteral("0701")), applied);
        QCOMPARE(p.isGranted(QStringLiteral("1301")), applied);
        QCOMPARE(p.isGranted(QStringLiteral("0302")), !applied); // unchanged unless a list was applied
    }

    void onWillPop_data()
    {
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<bool>("leaves");
        QTest::addColumn<int>("toastsShown");
        // A second press after the limit counts as a first press again, so it stays and shows a
        // second toast.
        QTest::newRow("0 s and 2.5 s: stays") << 2500 << false << 2;
        QTest::newRow("0 s and 1.5 s: leaves") << 1500 << true << 1;
        // The limit itself still counts as in time: a gap of 2000 ms leaves without another toast.
        QTest::newRow("exactly 2 s: leaves") << 2000 << true << 1;
    }
    void onWillPop()
    {
        QFETCH(int, gapMs);
        QFETCH(bool, leaves);
        QFETCH(int, toastsShown);
        FakeClock clock;
        // The fake clock must be in place before the first press, because the gap is measured
        // between two readings of the same clock.
        Clock::setInstance(&clock);
        QVERIFY(!PermissionModule::onWillPop());
        QCOMPARE(UiBus::instance().history().last().text, QStringLiteral("label_exitApp"));
        clock.advance(gapMs);
        QCOMPARE(PermissionModule::onWillPop(), leaves);
        QCOMPARE(toasts(), toastsShown);
    }

    // The result is the first answer that is not granted, taken by position and not by severity:
    // granted, denied, permanently denied gives denied. Granted comes back only when no answer
    // differs.
    void checkPermission_data()
    {
        QTest::addColumn<QList<Status>>("answers");
        QTest::addColumn<Status>("result");
        QTest::newRow("granted, denied, permanently denied")
            << QList<Status>{Status::Granted, Status::Denied, Status::PermanentlyDenied} << Status::Denied;
        QTest::newRow("permanently denied first")
            << QList<Status>{Status::PermanentlyDenied, Status::Denied} << Status::PermanentlyDenied;
        QTest::newRow("granted, granted") << QList<Status>{Status::Granted, Status::Granted} << Status::Granted;
    }
    void checkPermission()
    {
        QFETCH(QList<Status>, answers);
        QFETCH(Status, result);
        QStringList asked;
        // The fake requester is a coroutine, so it takes its argument by value: the list then
        // lives in the coroutine frame for as long as the task does.
        PermissionModule::setRequester([answers, &asked](QStringList permissions) -> QCoro::Task<QList<Status>> {
            asked = permissions;
            co_return answers;
        });
        const QStringList permissions{QStringLiteral("camera"), QStringLiteral("bluetooth"), QStringLiteral("storage")};
        QCOMPARE(finish(PermissionModule::checkPermission(permissions)), result);
        QCOMPARE(asked, permissions); // asked all at once
    }

    // The whole text has to be a number with a point as the decimal sign. A leading minus is
    // accepted; empty text and trailing letters are not.
    void isNumeric_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::newRow("12.5") << "12.5" << true;
        QTest::newRow("-3") << "-3" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("1a") << "1a" << false;
        QTest::newRow("comma decimal") << "12,5" << false;
    }
    void isNumeric()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QCOMPARE(PermissionModule::isNumeric(text), numeric);
    }

    void saveFile()
    {
        QTemporaryDir documents;
        // Points saving at a temporary folder, which is removed with its contents when the test
        // returns.
        PermissionModule::setDocumentsFolder(documents.path());
        // The text goes beyond ASCII, so a save that re-encoded the bytes would show up in the
        // comparison below.
        const QByteArray pdf("%PDF-1.4 hoá đơn");
        const auto path = PermissionModule::saveFile(QStringLiteral("INV_20240507.pdf"), pdf);
        QVERIFY(path);
        QCOMPARE(*path, documents.path() + QDir::separator() + QStringLiteral("INV_20240507.pdf"));
        QFile f(*path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), pdf);
        // A name that is a path could leave the documents folder: refused.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused to save a file"));
        QVERIFY(!PermissionModule::saveFile(QStringLiteral("../escape.pdf"), pdf));
        // Looks in the parent of the temporary folder, where the name would have landed if it had
        // been followed.
        QVERIFY(!QFile::exists(documents.path() + QStringLiteral("/../escape.pdf")));
    }
};

QTEST_GUILESS_MAIN(TestPermissions)
#include "tst_permissions.moc"
