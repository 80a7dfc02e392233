// Runs inside a private D-Bus session (see CMakeLists.txt) whose bus starts no services, so a
// fake notification server in this process stands in for the desktop's.
#include "platform/notifier/dbusnotifier.h"
#include "platform/notifier/notificationtext.h"
#include "platform/notifier/recordingnotifier.h"
#include "platform/notifier/traynotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace qorv;

namespace {

// Lets a plain test function wait for a coroutine while the event loop keeps turning. After 20 s
// it gives up with nullopt, which equals neither true nor false, so a hang fails whichever result
// the test expects.
template<class T> std::optional<T> run(QCoro::Task<T> task)
{
    // Shared because the coroutine can outlive this call after a timeout and would then write its
    // result late.
    auto out = std::make_shared<std::optional<T>>();
    [](QCoro::Task<T> t, std::shared_ptr<std::optional<T>> o) -> QCoro::Task<> { *o = co_await t; }(
                                                                  std::move(task), out);
    if (!QTest::qWaitFor([&] { return out->has_value(); }, 20000))
        return std::nullopt;
    return *out;
}

} // namespace

/// The server side of org.freedesktop.Notifications, on a connection of its own.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // What one Notify call carried, without its hints. Notify() fills this by position, so the
    // order of the fields here must match the order there.
    struct Call
    {
        QString appName, icon, summary, body;
        uint replacesId = 0;
        QStringList actions;
        int expireTimeout = 0;
    };
    QList<Call> calls;
    // Raised before it is returned, so the first notification gets 42. Between calls it therefore
    // holds the id given out last, which the tests use to click on or close that notification.
    uint nextId = 41;

    explicit FakeNotificationServer(QDBusConnection bus)
        : m_bus(std::move(bus))
    {
    }
    // The object goes up before the name, so a client that sees the service can already reach its
    // methods. False when either step fails, for example when the name already has an owner.
    bool start()
    {
        return m_bus.registerObject(QLatin1String(DbusNotifier::Path), this, QDBusConnection::ExportAllSlots)
            && m_bus.registerService(QLatin1String(DbusNotifier::Service));
    }
    // Takes the name off the bus again; dbusWithoutServiceShowsNothing() uses the same bus and
    // requires that nobody owns it.
    void stop()
    {
        m_bus.unregisterService(QLatin1String(DbusNotifier::Service));
        m_bus.unregisterObject(QLatin1String(DbusNotifier::Path));
    }
    // Broadcasts a signal as a notification server would. It is not addressed to one client, so
    // the notifier has to sort out by id which ones concern it.
    void emitSignal(const QString &name, const QVariantList &args)
    {
        QDBusMessage s = QDBusMessage::createSignal(
            QLatin1String(DbusNotifier::Path), QLatin1String(DbusNotifier::Interface), name);
        s.setArguments(args);
        m_bus.send(s);
    }

public Q_SLOTS:
    // Qt derives the D-Bus signature, susssasa{sv}i, from these parameter types. Changing a type
    // or the order here means the notifier's call no longer finds the method.
    uint Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary,
        const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        Q_UNUSED(hints)
        calls.append({appName, icon, summary, body, replacesId, actions, expireTimeout});
        return ++nextId;
    }

private:
    QDBusConnection m_bus;
};

class TestNotifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unchanged") << QStringLiteral("Đơn hàng mới") << 200 << QStringLiteral("Đơn hàng mới");
        QTest::newRow("line breaks and tabs")
            << QStringLiteral(" Bàn 5\n\tCà phê\r\n") << 200 << QStringLiteral("Bàn 5 Cà phê");
        // A control character becomes a space instead of vanishing, so the words on both sides do
        // not run together.
        QTest::newRow("control characters") << QStringLiteral("a\u0007b\u001bc") << 200 << QStringLiteral("a b c");
        // The ellipsis counts towards the limit: with 5 allowed, 4 letters are kept and "…" is the
        // fifth.
        QTest::newRow("cut with an ellipsis") << QStringLiteral("abcdefghij") << 5 << QStringLiteral("abcd…");
        QTest::newRow("exactly the limit") << QStringLiteral("abcde") << 5 << QStringLiteral("abcde");
        // The emoji takes two UTF-16 units, so the text is 8 long. Keeping 4 units would cut the
        // pair in half; the loose half is dropped too, which leaves "abc…", one short of the
        // limit.
        QTest::newRow("no half emoji") << (QStringLiteral("abc") + QString::fromUcs4(U"\U0001F600")
            + QStringLiteral("xyz")) << 5
                                       << QStringLiteral("abc…");
        QTest::newRow("markup stays text")
            << QStringLiteral("<b>Hủy</b> & xong") << 200 << QStringLiteral("<b>Hủy</b> & xong");
    }
    void plainLine()
    {
        QFETCH(QString, text);
        QFETCH(int, max);
        QFETCH(QString, expected);
        QCOMPARE(NotificationText::plainLine(text, max), expected);
    }

    void plainLineCapsAtTwoHundred()
    {
        const QString line = NotificationText::plainLine(QString(1000, QLatin1Char('x')));
        // The limit holds for the whole result, so one letter fewer than MaxTitleLength survives
        // in front of the ellipsis.
        QCOMPARE(line.size(), NotificationText::MaxTitleLength);
        QVERIFY(line.endsWith(QChar(0x2026)));
    }

    void escapeMarkup()
    {
        QCOMPARE(NotificationText::escapeMarkup(QStringLiteral("<a href=\"x\">Bàn 5</a> & <img src=y>")),
            QStringLiteral("&lt;a href=\"x\"&gt;Bàn 5&lt;/a&gt; &amp; &lt;img src=y&gt;"));
        // Text that is already escaped is escaped once more, so a caller must do this exactly
        // once.
        QCOMPARE(NotificationText::escapeMarkup(QStringLiteral("&amp;")), QStringLiteral("&amp;amp;"));
    }

    void recordingNotifierRecords()
    {
        RecordingNotifier n;
        n.setup(QStringLiteral("Tillora"));
        QSignalSpy recorded(&n, &RecordingNotifier::recorded);
        QCOMPARE(
            run(n.show({QStringLiteral("Đơn mới"), QString(), QStringLiteral("id-1")})), std::optional<bool>(true));
        QCOMPARE(recorded.count(), 1);
        QCOMPARE(n.appName(), QStringLiteral("Tillora"));
        QCOMPARE(n.shown().size(), 1);
        QCOMPARE(n.shown().at(0).title, QStringLiteral("Đơn mới"));
        QSignalSpy clicked(&n, &Notifier::clicked);
        // Stands in for the user: click() raises the same clicked signal that a notifier on a real
        // desktop would.
        n.click(QStringLiteral("id-1"));
        QCOMPARE(clicked.count(), 1);
    }

    void trayWithoutATrayShowsNothing()
    {
        // No widgets application here (and no tray on a headless machine): off, said once.
        TrayNotifier notifier;
        QTest::ignoreMessage(QtWarningMsg, "no system tray, notifications are off for this run");
        // The warning belongs to setup(), so warnings are made fatal only after it; show() must
        // then answer false in silence.
        notifier.setup(QStringLiteral("Tillora"));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QCOMPARE(run(notifier.show({QStringLiteral("a"), {}, QStringLiteral("1")})), std::optional<bool>(false));
    }

    void dbusSendsTheFreedesktopCall()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run this test under dbus-run-session");
        // A second connection has its own name on the bus, so the call and the signals really
        // travel over it, as they would between two programs.
        FakeNotificationServer server(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-server")));
        QVERIFY(server.start());

        DbusNotifier notifier;
        notifier.setup(QStringLiteral("Tillora"));
        const DesktopNotification n{QStringLiteral("Đơn hàng mới <b>Bàn 5</b>"),
            QStringLiteral("Cà phê <i>sữa</i> & trà"), QStringLiteral("0b0e4d1c-uuid")};
        // The fake server answers from this same thread, so Notify() can run only while run()
        // turns the event loop. A show() that blocked for its reply would wait for itself.
        QCOMPARE(run(notifier.show(n)), std::optional<bool>(true));

        QCOMPARE(server.calls.size(), 1);
        const auto &call = server.calls.at(0);
        QCOMPARE(call.appName, QStringLiteral("Tillora"));
        // Zero asks for a new notification; another value would replace the one with that id.
        QCOMPARE(call.replacesId, 0u);
        // The summary is plain text by the protocol; the body is escaped, so no markup is read.
        QCOMPARE(call.summary, QStringLiteral("Đơn hàng mới <b>Bàn 5</b>"));
        QCOMPARE(call.body, QStringLiteral("Cà phê &lt;i&gt;sữa&lt;/i&gt; &amp; trà"));
        // Actions come in pairs of key and label. "default" is the key for a click on the
        // notification itself, and its label is left empty.
        QCOMPARE(call.actions, QStringList({QStringLiteral("default"), QString()}));
        // In the protocol, -1 leaves it to the server how long the notification stays.
        QCOMPARE(call.expireTimeout, -1);

        // A click on it is reported with our id; a click on another program's is not.
        QSignalSpy clicked(&notifier, &Notifier::clicked);
        // An id this server never gave out, since its ids begin at 42. It is sent first because
        // the bus keeps one sender's order: once our own click is counted, this one has already
        // been passed over.
        server.emitSignal(QStringLiteral("ActionInvoked"), {uint(7), QStringLiteral("default")});
        server.emitSignal(QStringLiteral("ActionInvoked"), {server.nextId, QStringLiteral("default")});
        QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 2000);
        QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("0b0e4d1c-uuid"));

        // Once closed it is forgotten.
        server.emitSignal(QStringLiteral("NotificationClosed"), {server.nextId, uint(2)});
        server.emitSignal(QStringLiteral("ActionInvoked"), {server.nextId, QStringLiteral("default")});
        // Nothing is expected to happen, so there is no event to wait for, only a fixed time in
        // which a wrong click could still arrive.
        QTest::qWait(100);
        QCOMPARE(clicked.count(), 1);
        server.stop();
    }

    void dbusWithoutServiceShowsNothing()
    {
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        // Guards the premise: with a service on the bus the notifier would succeed and the rest
        // would test nothing.
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(QLatin1String(DbusNotifier::Service)));
        DbusNotifier notifier;
        notifier.setup(QStringLiteral("Tillora"));
        QElapsedTimer t;
        t.start();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no desktop notification service")));
        QCOMPARE(run(notifier.show({QStringLiteral("a"), {}, QStringLiteral("1")})), std::optional<bool>(false));
        QVERIFY(!notifier.isAvailable());
        // Logged once; later calls end at once without asking the bus again.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QCOMPARE(run(notifier.show({QStringLiteral("b"), {}, QStringLiteral("2")})), std::optional<bool>(false));
        // The time covers both calls, the first look at the bus included.
        QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
    }

    void dbusWithoutBusShowsNothing()
    {
        // No socket exists at this path, so the connection object is made but is not connected.
        // The notifier has to cope with that as it does with a missing service: one warning, then
        // false.
        DbusNotifier notifier(QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/tillora-bus"), QStringLiteral("no-bus")));
        notifier.setup(QStringLiteral("Tillora"));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("no desktop notification service.*no session bus")));
        QCOMPARE(run(notifier.show({QStringLiteral("a"), {}, QStringLiteral("1")})), std::optional<bool>(false));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QCOMPARE(run(notifier.show({QStringLiteral("b"), {}, QStringLiteral("2")})), std::optional<bool>(false));
    }
};

// The plain core application is also what trayWithoutATrayShowsNothing() relies on, as a tray
// needs a widgets one.
QTEST_GUILESS_MAIN(TestNotifier)
#include "tst_notifier.moc"
