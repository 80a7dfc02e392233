// The notification tab's page in a window with the overlay, at phone and desktop sizes, against
// the stand-in: the tabs, a tap marking one read, the mark-all button, the empty text; no QML
// warning is allowed.

#include "controller/notificationlistctrl.h"

#include "assets.h"
#include "env/envswitcher.h"
#include "platform/clock/clock.h"
#include "request/baserequest.h"
#include "session/login/login.h"
#include "standinbackend.h"

#include <QQuickStyle>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "demologin.h"
#include "pageharness.h"
#include "testjson.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_NotificationPlugin)

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kPage = QStringLiteral("qrc:/Qorv/Notification/qml/notification/NotificationPage.qml");

bool login()
{
    const DemoLogin owner = cafeOwner();
    const auto session = authenticate(owner.user, owner.password, owner.store);
    return session && finish(Login::login().saveData(*session, owner.store));
}
} // namespace

class TestNotificationPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<PageHarness> ui;
    FakeClock clock{QDateTime(QDate(2024, 5, 7), QTime(9, 0))};

    NotificationListCtrl *controller() { return Registry::instance().find<NotificationListCtrl>(); }
    void noWarnings() { QVERIFY2(ui->warnings.isEmpty(), qPrintable(ui->warnings.join(QLatin1Char('\n')))); }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
        ui = std::make_unique<PageHarness>();
        QVERIFY(ui->window);
    }
    void init()
    {
        server.reset();
        fx = std::make_unique<SessionFixture>();
        QVERIFY(login());
        Clock::setInstance(&clock);
        AppInfor::instance().setCountNoti(3);
        ui->warnings.clear();
    }
    void cleanup()
    {
        ui->close();
        QTest::qWait(20);
        Clock::setInstance(nullptr);
        fx.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    void tabPage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("layout");
        QTest::newRow("phone") << kPhone << "notificationPageM";
        QTest::newRow("desktop") << kDesktop << "notificationPageW";
    }
    // GIVEN the tab opened, THEN it registers its controller and shows the newest page; WHEN an
    // unread item is tapped, THEN it is marked and the badge recounts; the kitchen tab lists
    // only kitchen notifications; leaving the page unregisters the controller.
    void tabPage()
    {
        QFETCH(QSize, size);
        QFETCH(QString, layout);
        QVERIFY(ui->open(kPage, {}, size));
        QVERIFY(ui->isShown(layout));
        QVERIFY(controller());
        QTRY_VERIFY(ui->isShown(QStringLiteral("notification_item_1")));
        QQuickItem *first = ui->item(QStringLiteral("notification_item_1"));
        QCOMPARE(PageHarness::inside(first, QStringLiteral("notification_title"))->property("text").toString(),
            QStringLiteral("Hủy món"));
        QCOMPARE(PageHarness::inside(first, QStringLiteral("notification_age"))->property("text").toString(),
            QStringLiteral("5 phút trước"));
        QCOMPARE(first->property("color").value<QColor>(), QColor(QStringLiteral("#EAF4FB"))); // unread
        QVERIFY(!ui->isShown(QStringLiteral("notification_empty")));

        QVERIFY(ui->click(QStringLiteral("notification_item_1_tap")));
        QTRY_COMPARE(AppInfor::instance().countNoti(), 2);
        QTRY_COMPARE(
            ui->item(QStringLiteral("notification_item_1"))->property("color").value<QColor>(), QColor(Qt::white));

        QVERIFY(ui->click(QStringLiteral("notification_tab_1_tap")));
        QTRY_COMPARE(controller()->items().size(), 17);
        QCOMPARE(controller()->selectedTab(), QVariant(0));
        QVERIFY(!ui->isShown(QStringLiteral("notification_item_3"))); // an order notification

        ui->close();
        QTRY_VERIFY(!controller());
        noWarnings();
    }

    void markAllReadButton()
    {
        QVERIFY(ui->open(kPage));
        QTRY_COMPARE(controller()->items().size(), 20);
        QVERIFY(ui->click(QStringLiteral("notification_readAll_tap")));
        QTRY_COMPARE(AppInfor::instance().countNoti(), 0);
        QTRY_COMPARE(
            ui->item(QStringLiteral("notification_item_2"))->property("color").value<QColor>(), QColor(Qt::white));
        noWarnings();
    }

    void emptyList()
    {
        server.collection(QStringLiteral("notification"))->clear();
        QVERIFY(ui->open(kPage));
        QTRY_COMPARE(server.requestsTo(QStringLiteral("/api/client/page/notification/get-with-paging")).size(), 1);
        QTest::qWait(50);
        QVERIFY(ui->isShown(QStringLiteral("notification_empty")));
        QVERIFY(!ui->isShown(QStringLiteral("notification_listView")));
        QVERIFY(ui->isShown(QStringLiteral("notification_tabs"))); // the tabs still reload
        QVERIFY(ui->click(QStringLiteral("notification_tab_2_tap")));
        QTRY_COMPARE(server.requestsTo(QStringLiteral("/api/client/page/notification/get-with-paging")).size(), 2);
        noWarnings();
    }
};

QTEST_MAIN(TestNotificationPage)
#include "tst_notificationpage.moc"
