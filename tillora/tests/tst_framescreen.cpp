// The main frame and the home screen as the user sees them: the application's window loads the
// frame after a login through the stand-in back-end, and the test drives it by objectName at a
// phone and a desktop size, failing on any QML warning.
#include "assets.h"
#include "home/homepagectrlimp.h"
#include "qmlwarningguard.h"
#include "session/appinfor/appinfor.h"
#include "startup/startup.h"
#include "utils/appconfig.h"
#include "utils/tapguard.h"

#include "frametesthelpers.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <functional>

#include "startup/qmlmodules.h"

using namespace qorv;
using namespace qorv::test;

class TestFrameScreen : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<FrameSession> session;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;

    static void walk(QQuickItem *item, const std::function<void(QQuickItem *)> &f)
    {
        f(item);
        for (QQuickItem *c : item->childItems())
            walk(c, f);
    }
    QQuickItem *find(const QString &name) const
    {
        QQuickItem *found = nullptr;
        walk(window->contentItem(), [&](QQuickItem *i) {
            if (!found && i->objectName() == name && i->isVisible())
                found = i;
        });
        return found;
    }
    QQuickItem *findAny(const QString &name) const
    {
        QQuickItem *found = nullptr;
        walk(window->contentItem(), [&](QQuickItem *i) {
            if (!found && i->objectName() == name)
                found = i;
        });
        return found;
    }
    /// Whether an item of that name is shown (it and every item above it visible).
    bool shown(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item && item->isVisible() && item->width() > 0 && item->height() > 0;
    }
    QStringList visibleNames(const QString &prefix) const
    {
        QStringList out;
        walk(window->contentItem(), [&](QQuickItem *i) {
            if (i->objectName().startsWith(prefix) && i->isVisible())
                out << i->objectName();
        });
        return out;
    }
    void click(const QString &name)
    {
        QTRY_VERIFY2(shown(name), qPrintable(name));
        QVERIFY(QQuickTest::qWaitForPolish(window));
        QQuickItem *item = find(name);
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        TapGuard::shared().reset();
        QTest::mouseClick(window, Qt::LeftButton, {}, c.toPoint());
    }
    void resize(int w, int h)
    {
        window->resize(w, h);
        QTRY_COMPARE(window->contentItem()->width(), double(w));
        QTRY_COMPARE(AppConfig::instance().viewSize(), QSizeF(w, h));
    }
    QString textOf(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    void openFrame(const DemoLogin &who, const QString &deviceName)
    {
        if (!deviceName.isEmpty())
            session->fx.box->put(HomePageCtrlImp::kDeviceNameKey, deviceName);
        QVERIFY(session->login(who));
        QTRY_VERIFY(shown(QStringLiteral("pageBuilderPage")));
        QTRY_VERIFY(shown(QStringLiteral("homePage")));
    }

private Q_SLOTS:
    void initTestCase()
    {
        qorvtest::installQmlWarningGuard();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
        Startup::prepareEngine(engine);
        connect(&engine, &QQmlEngine::warnings, this,
            [](const QList<QQmlError> &e) { qorvtest::qmlWarningCount() += int(e.size()); });
        engine.load(QUrl(QStringLiteral("qrc:/Tillora/App/qml/Main.qml")));
        QVERIFY(!engine.rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void init()
    {
        server.reset();
        server.setTimeSource([] { return QDateTime(QDate(2024, 5, 7), QTime(9, 0)); });
        session = std::make_unique<FrameSession>();
        TapGuard::shared().reset();
        // The core's session fixture starts on a placeholder splash route that has no page (the
        // stack says so once); the application's routes replace it before the test begins.
        qorvtest::qmlWarningCount() = 0;
    }
    void cleanup()
    {
        UiBus::instance().reset();
        // Leave the frame the way logout does: its page goes with its controllers.
        Router::instance().offAllNamed(QStringLiteral("/login"));
        QTRY_VERIFY(!findAny(QStringLiteral("pageBuilderPage")));
        session.reset();
        QCOMPARE(qorvtest::qmlWarningCount().load(), 0);
    }

    void cafeOnAPhone()
    {
        resize(390, 844);
        openFrame(cafeOwner(), QStringLiteral("Quầy thu ngân 1"));
        // The café shows all four tabs, named by its display configuration.
        QCOMPARE(
            visibleNames(QStringLiteral("frameTab_")).filter(QRegularExpression(QStringLiteral("^frameTab_[a-z]+$"))),
            QStringList({"frameTab_home", "frameTab_bill", "frameTab_notification", "frameTab_settings"}));
        QCOMPARE(textOf(QStringLiteral("frameTab_home_label")), QStringLiteral("Trang chủ"));
        QCOMPARE(textOf(QStringLiteral("frameTab_notification_label")), QStringLiteral("Thông báo"));
        QCOMPARE(textOf(QStringLiteral("frameTab_settings_label")), QStringLiteral("Cài đặt"));
        QVERIFY(!shown(QStringLiteral("frameTab_notification_badge")));
        AppInfor::instance().setCountNoti(100);
        QTRY_COMPARE(textOf(QStringLiteral("frameTab_notification_badgeText")), QStringLiteral("99+"));

        // A restaurant: the store's name, no user name, no shift banner, no to-do card.
        QCOMPARE(textOf(QStringLiteral("homeStoreName")), QStringLiteral("CÀ PHÊ GIÓ BIỂN"));
        QVERIFY(!shown(QStringLiteral("homeUserName")));
        QVERIFY(!shown(QStringLiteral("homeOpenShiftBanner")));
        QVERIFY(!shown(QStringLiteral("homeTodoTask")));
        QVERIFY(shown(QStringLiteral("homeCreateOrder")));
        QVERIFY(shown(QStringLiteral("homeInvoice")));
        QVERIFY(shown(QStringLiteral("homeChartArea")));
        QVERIFY(shown(QStringLiteral("homeTileIndicator")));
        QCOMPARE(FrameSession::home()->tiles()->count(), 11);
        // The device registered under the stored name got its code.
        QTRY_COMPARE(AppInfor::instance().lastCompany()->deviceCode, std::optional<QString>(QStringLiteral("001")));

        // Selling opens straight away (the café is set up for invoices); back from it the charts
        // reload and the unread count is asked again.
        click(QStringLiteral("homeCreateOrder"));
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/createorder"));
        server.clearRequests();
        QVERIFY(Router::instance().back());
        QTRY_COMPARE(findAny(QStringLiteral("homeChartArea"))->property("reloads").toInt(), 1);
        QTRY_COMPARE(server.requestsTo(QStringLiteral("/api/client/page/notification/count-unread")).size(), 1);

        // A tile opens its page; back on the frame the home tab is still there.
        click(QStringLiteral("homeTile_1_button"));
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/customer"));
        QTRY_VERIFY(shown(QStringLiteral("customerPage")));
        QVERIFY(Router::instance().back());
        QTRY_VERIFY(shown(QStringLiteral("homePage")));

        // The bar changes pages; the settings page is made the first time it is shown.
        QVERIFY(findAny(QStringLiteral("framePage_settings")));
        QVERIFY(!findAny(QStringLiteral("framePage_settings"))->property("made").toBool());
        click(QStringLiteral("frameTab_settings"));
        QTRY_COMPARE(FrameSession::frame()->tabIndex(), 3);
        QTRY_VERIFY(shown(QStringLiteral("framePage_settings")));
        QVERIFY(!shown(QStringLiteral("homePage")));
        click(QStringLiteral("frameTab_home"));
        QTRY_VERIFY(shown(QStringLiteral("homePage")));

        // The display editor hides the Bill tab while the user is on Settings: the frame stays there.
        click(QStringLiteral("frameTab_settings"));
        QTRY_COMPARE(FrameSession::frame()->tabIndex(), 3);
        QList<DisplayConfigModel> list = AppInfor::instance().listDisplayConfig();
        for (auto &e : list) {
            if (e.code == QLatin1String("BILL"))
                e = e.copyWith(false, e.displayName);
        }
        AppInfor::instance().updateDisplayConfig(list);
        QTRY_VERIFY(!find(QStringLiteral("frameTab_bill")));
        QCOMPARE(FrameSession::frame()->tabIndex(), 2);
        QTRY_VERIFY(shown(QStringLiteral("framePage_settings")));

        // Logout from the home screen asks first.
        click(QStringLiteral("frameTab_home"));
        click(QStringLiteral("homeLogout"));
        QCOMPARE(dialogs(), QStringList{"profile_logoutTitle"});
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/login"));
    }

    void homeFitsItsContent_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("desktop") << QSize(1280, 800);
    }
    // GIVEN a machine without a device name, THEN the home screen's device sheet is as high as its
    // form (not most of the window with the form in its top third) and every tile's label stands
    // whole inside the tile card.
    void homeFitsItsContent()
    {
        QFETCH(QSize, size);
        resize(size.width(), size.height());
        openFrame(cafeOwner(), QString());
        QTRY_VERIFY(shown(QStringLiteral("deviceNameContent")));
        QVERIFY(QQuickTest::qWaitForPolish(window));
        QQuickItem *box = find(QStringLiteral("bottomSheet_box"));
        QQuickItem *submit = find(QStringLiteral("deviceName_submit"));
        QVERIFY(box && submit);
        QVERIFY2(box->height() < size.height() / 2.0, qPrintable(QString::number(box->height())));
        const double boxBottom = box->mapToScene(QPointF(0, box->height())).y();
        const double formBottom = submit->mapToScene(QPointF(0, submit->height())).y();
        QVERIFY(formBottom <= boxBottom);
        QVERIFY2(boxBottom - formBottom < 80, qPrintable(QString::number(boxBottom - formBottom)));
        if (size.width() > 1000)
            QVERIFY(box->width() <= 520);
        QVERIFY(UiBus::instance().closeTopSheet());
        QTRY_VERIFY(!find(QStringLiteral("deviceNameSheet")));

        QQuickItem *grid = find(QStringLiteral("homeTileGrid"));
        QVERIFY(grid);
        const double gridBottom = grid->mapToScene(QPointF(0, grid->height())).y();
        const QStringList labels = visibleNames(QStringLiteral("homeTile_")).filter(QStringLiteral("_label"));
        QVERIFY(labels.size() >= 8);
        for (const QString &name : labels) {
            QQuickItem *label = find(name);
            const double bottom = label->mapToScene(QPointF(0, label->height())).y();
            QVERIFY2(bottom <= gridBottom, qPrintable(name));
        }
    }

    void fuelStoreOnTheDesktop()
    {
        resize(1280, 800);
        openFrame(fuelCashier(), QString());
        // Three tabs: the fuel store has no kitchen.
        QVERIFY(!find(QStringLiteral("frameTab_notification")));
        QVERIFY(shown(QStringLiteral("frameTab_bill")));
        QCOMPARE(textOf(QStringLiteral("homeUserName")), QStringLiteral("PHẠM QUỐC BẢO"));
        QVERIFY(shown(QStringLiteral("homeTodoTask")));
        QVERIFY(!shown(QStringLiteral("homeTileIndicator")));

        // At start: the device sheet (no name stored yet) and the overdue-shift offer.
        QTRY_VERIFY(shown(QStringLiteral("deviceNameSheet")));
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 1);
        QVERIFY(UiBus::instance().closeTopSheet());
        QTRY_VERIFY(!find(QStringLiteral("deviceNameSheet")));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));

        // The money sheet in close mode: no date row; the keypad fills the amount.
        QTRY_VERIFY(shown(QStringLiteral("shiftInputMoneySheet")));
        QVERIFY(!shown(QStringLiteral("shiftInputMoneyDate")));
        QVERIFY(shown(QStringLiteral("shiftInputMoneyKeypad")));
        click(QStringLiteral("keypadDone"));
        // An empty amount keeps the sheet open.
        QTRY_VERIFY(shown(QStringLiteral("shiftInputMoneySheet")));
        for (const char *key :
            {"keypadKey_2", "keypadKey_1", "keypadKey_3", "keypadKey_5", "keypadKey_000", "keypadKey_0"})
            click(QString::fromLatin1(key));
        QCOMPARE(
            Registry::instance().find<ShiftInputMoneyCtrl>()->numericKeyboard()->text(), QStringLiteral("21,350,000"));
        click(QStringLiteral("keypadDone"));
        QTRY_COMPARE(server.requestsTo(QStringLiteral("/api/client/page/shift/close")).size(), 1);
        QTRY_VERIFY(!find(QStringLiteral("shiftInputMoneySheet")));

        // Now a shift may be opened: the banner shows; a tap opens the sheet in open mode.
        QTRY_VERIFY(shown(QStringLiteral("homeOpenShiftBanner")));
        click(QStringLiteral("homeOpenShiftBanner"));
        QTRY_VERIFY(shown(QStringLiteral("shiftInputMoneyDate")));
        QVERIFY(UiBus::instance().closeTopSheet());
        QTRY_VERIFY(!find(QStringLiteral("shiftInputMoneySheet")));
        QCOMPARE(server.requestsTo(QStringLiteral("/api/client/page/shift/open")).size(), 0);

        // The first back press only warns.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(shownTexts(QStringLiteral("toast")), QStringList{"label_exitApp"});
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
    }
};

QTEST_MAIN(TestFrameScreen)
#include "tst_framescreen.moc"
