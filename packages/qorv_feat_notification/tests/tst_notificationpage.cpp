// The notification tab's page in a window with the overlay, at phone and desktop sizes, against
// the stand-in: the tabs, a tap marking one read, the mark-all button, the empty text, a list that
// did not load, and the next page by the wheel, the keys and the "Xem thêm" pill; no QML warning
// is allowed.

#include "controller/notificationlistctrl.h"

#include "assets.h"
#include "env/envswitcher.h"
#include "platform/clock/clock.h"
#include "request/baserequest.h"
#include "session/login/login.h"
#include "standinbackend.h"

#include <QGuiApplication>
#include <QQmlIncubationController>
#include <QQuickStyle>
#include <QTest>
#include <QWheelEvent>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>

#include "demologin.h"
#include "pagesuite.h"
#include "testjson.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_NotificationPlugin)

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kPage = QStringLiteral("qrc:/Qorv/Notification/qml/notification/NotificationPage.qml");
const QString kPagePath = QStringLiteral("/api/client/page/notification/get-with-paging");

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
    QList<backend::RecordedRequest> pages() const { return server.requestsTo(kPagePath); }
    /// One notch of the mouse wheel towards the end, over the middle of the list.
    void wheelDown()
    {
        QQuickItem *list = ui->item(QStringLiteral("notification_listView"));
        const QPointF local(list->width() / 2, list->height() / 2);
        const QPointF scene = list->mapToScene(local);
        QWheelEvent event(scene, ui->window->mapToGlobal(scene), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(ui->window, &event);
        QTest::qWait(20);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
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
    // GIVEN the tab opened, THEN it registers its controller and shows the newest page, and the
    // keys go to the list before anything was clicked; WHEN an unread item is tapped, THEN it is
    // marked and the badge recounts; the kitchen tab lists only kitchen notifications; leaving
    // the page unregisters the controller.
    void tabPage()
    {
        QFETCH(QSize, size);
        QFETCH(QString, layout);
        QVERIFY(ui->open(kPage, {}, size));
        QVERIFY(ui->isShown(layout));
        QVERIFY(controller());
        QTRY_VERIFY(ui->isShown(QStringLiteral("notification_item_1")));
        QVERIFY(ui->item(QStringLiteral("notification_listView"))->hasActiveFocus());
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
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void markAllReadButton()
    {
        QVERIFY(ui->open(kPage));
        QTRY_COMPARE(controller()->items().size(), 20);
        QVERIFY(ui->click(QStringLiteral("notification_readAll_tap")));
        QTRY_COMPARE(AppInfor::instance().countNoti(), 0);
        QTRY_COMPARE(
            ui->item(QStringLiteral("notification_item_2"))->property("color").value<QColor>(), QColor(Qt::white));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void failedListSaysSoAndRetries_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("phone, refused") << kPhone << 200 << J("{'status':false,'message':[],'data':[]}");
        QTest::newRow("desktop, server error") << kDesktop << 500 << J("{'status':500,'message':'boom'}");
    }
    // GIVEN the back-end failing the first page, THEN the tab says the list did not load (not
    // that it is empty) and offers a retry; WHEN the retry is pressed, THEN the list shows.
    void failedListSaysSoAndRetries()
    {
        QFETCH(QSize, size);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        server.addScript(Script::on("GET", kPagePath).status(status).json(body));
        QVERIFY(ui->open(kPage, {}, size));
        QTRY_VERIFY(ui->isShown(QStringLiteral("notification_loadFailed")));
        QVERIFY(!ui->isShown(QStringLiteral("notification_empty")));
        QVERIFY(!ui->isShown(QStringLiteral("notification_listView")));
        QCOMPARE(ui->item(QStringLiteral("notification_loadFailed_message"))->property("text").toString(),
            QStringLiteral("Không tải được dữ liệu. Vui lòng thử lại."));
        UiBus::instance().reset(); // the request service's error dialog of the server error
        QTRY_VERIFY(!ui->isShown(QStringLiteral("dialogBarrier")));
        QVERIFY(ui->click(QStringLiteral("notification_loadFailed_retry_button")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("notification_item_1")));
        QVERIFY(!ui->isShown(QStringLiteral("notification_loadFailed")));
        QCOMPARE(pages().size(), 2);
        QCOMPARE(pages().last().queryValue("page"), QStringLiteral("0"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void nextPageWithoutDragging_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("mouse wheel") << "wheel";
        QTest::newRow("page-down key") << "pageDown";
        QTest::newRow("end key") << "end";
        QTest::newRow("down key") << "down";
        QTest::newRow("Xem thêm pill") << "pill";
    }
    // GIVEN the first page on a desktop, WHEN the user goes to the end of the list by the wheel,
    // the keys or the "Xem thêm" pill, THEN the next page is asked for and appended; once the
    // short last page is in, going on asks for nothing more and the pill goes.
    void nextPageWithoutDragging()
    {
        QFETCH(QString, way);
        QVERIFY(ui->open(kPage, {}, kDesktop));
        QTRY_COMPARE(controller()->items().size(), 20);
        QQuickItem *list = ui->item(QStringLiteral("notification_listView"));
        QVERIFY(list->hasActiveFocus()); // the keys go to the list
        // The pill stands under the list, never over a notification.
        QQuickItem *pill = ui->item(QStringLiteral("notification_viewMore"));
        QVERIFY(ui->isShown(QStringLiteral("notification_viewMore")));
        QVERIFY(pill->mapToScene(QPointF(0, 0)).y() >= list->mapToScene(QPointF(0, list->height())).y());

        const auto goOn = [&] {
            if (way == QLatin1String("wheel"))
                wheelDown();
            else if (way == QLatin1String("pill"))
                QVERIFY(ui->click(QStringLiteral("notification_viewMore_tap")));
            else
                QTest::keyClick(ui->window,
                    way == QLatin1String("pageDown")  ? Qt::Key_PageDown
                        : way == QLatin1String("end") ? Qt::Key_End
                                                      : Qt::Key_Down);
        };
        for (int i = 0; i < 60 && pages().size() < 2; ++i) {
            goOn();
            QTest::qWait(way == QLatin1String("pill") ? 600 : 30); // the pill scrolls over 500 ms
        }
        QCOMPARE(pages().size(), 2);
        QCOMPARE(pages().last().queryValue("page"), QStringLiteral("1"));
        QTRY_COMPARE(controller()->items().size(), 25);
        QTRY_VERIFY(!controller()->isLoadingMore());
        QVERIFY(controller()->noMoreData());

        // The last page is in: to the end again, nothing more is asked for.
        for (int i = 0; i < 30; ++i)
            goOn();
        QTest::qWait(way == QLatin1String("pill") ? 600 : 50);
        QCOMPARE(pages().size(), 2);
        QTRY_VERIFY(!ui->isShown(QStringLiteral("notification_viewMore")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the first page shown on a desktop, WHEN End is pressed once, THEN the list reaches its
    // real end (not the estimate it had before making its last rows) and asks for the next page;
    // WHEN End is pressed again in the very turn that page's rows arrive (before the list has laid
    // them out), THEN the list goes to the end of all of them, and the pill goes.
    void endKeyAsNewRowsArrive()
    {
        QVERIFY(ui->open(kPage, {}, kDesktop));
        QTRY_COMPARE(controller()->items().size(), 20);
        // The list makes the rows of its cache in the background: once they are all made, the
        // list's estimate of its end is the same on every run.
        QVERIFY(QQuickTest::qWaitForPolish(ui->window));
        QTRY_COMPARE(ui->engine.incubationController()->incubatingObjectCount(), 0);
        bool pressed = false;
        const auto press = connect(controller()->itemsModel(), &QAbstractItemModel::rowsInserted, this, [&] {
            if (pressed)
                return;
            pressed = true;
            QKeyEvent down(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
            QGuiApplication::sendEvent(ui->window, &down); // no event turn in between
            QGuiApplication::sendEvent(ui->window, &up);
        });
        QTest::keyClick(ui->window, Qt::Key_End); // once, from the top
        QTRY_COMPARE(controller()->items().size(), 25);
        disconnect(press);
        QVERIFY(pressed);
        QTRY_VERIFY(!controller()->isLoadingMore());
        QVERIFY(controller()->noMoreData());
        QVERIFY(QQuickTest::qWaitForPolish(ui->window));
        QVERIFY(ui->item(QStringLiteral("notificationList"))->property("atEnd").toBool());
        QTRY_VERIFY(!ui->isShown(QStringLiteral("notification_viewMore")));
        QCOMPARE(pages().size(), 2);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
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
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestNotificationPage)
#include "tst_notificationpage.moc"
