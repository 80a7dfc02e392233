// The window overlay drawing what UiBus asks: dialogs, sheets, snack bars and the loading overlay,
// driven as a user would (clicks and keys on the window), failing on any QML warning.
#include "assets.h"
#include "controller/basegetxcontroller.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "qmlwarningguard.h"
#include "utils/appconfig.h"
#include "utils/tapguard.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>

#include <functional>

// Keeps one QML window with an overlay alive for the run and checks the same behaviour from two
// sides: the counts UiBus holds and the items the window really shows. Requests go in through
// ShowPopup, a controller or UiBus itself, and items are then found by object name in the visual
// tree. UiBus state is compared at once after an input, whereas views are waited for, because QML
// builds and removes them later. UiBus, TapGuard and AppConfig are shared by the tests, so init()
// puts them back to a known start before a test runs.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)

using namespace qorv;

// Qt Test calls initTestCase() once, then init() and cleanup() around a test function and around
// each data row, and cleanupTestCase() at the end. A test may therefore leave a dialog or sheet
// open, since the next init() clears it.
class TestOverlay : public QObject
{
    Q_OBJECT

    // Items by the visual tree (delegates of a Repeater have no QObject parent to search).
    static void walk(QQuickItem *item, const std::function<void(QQuickItem *)> &f)
    {
        // A parent is visited before its children, so results come in tree order; findIn() and
        // dialogHosts() both rely on this.
        f(item);
        for (QQuickItem *c : item->childItems())
            walk(c, f);
    }
    static QQuickItem *findIn(QQuickItem *root, const QString &name)
    {
        QQuickItem *found = nullptr;
        // The walk cannot stop early, so the test on found keeps the first match in tree order
        // when several items share a name.
        walk(root, [&](QQuickItem *i) {
            if (!found && i->objectName() == name)
                found = i;
        });
        return found;
    }
    QQuickItem *find(const QString &name) const { return findIn(m_window->contentItem(), name); }
    // The visible dialog views in tree order, lowest first. A host that exists but is hidden is
    // left out, so the size is what a user would see, which may lag behind openDialogCount().
    QList<QQuickItem *> dialogHosts() const
    {
        QList<QQuickItem *> out;
        walk(m_window->contentItem(), [&](QQuickItem *i) {
            if (i->objectName().startsWith(QLatin1String("dialog_")) && i->isVisible())
                out.append(i);
        });
        return out;
    }
    // Searches the last host only, because stacked dialogs use the same button names. Gives null
    // while no dialog is shown, so callers wait for a host before they use the item.
    QQuickItem *inTop(const QString &name) const
    {
        const auto hosts = dialogHosts();
        return hosts.isEmpty() ? nullptr : findIn(hosts.last(), name);
    }
    // Clicks the middle of an item through the window, so whatever lies on top there gets the
    // event, as with a real tap. A failed check leaves this helper only: the test is marked as
    // failed but goes on.
    void click(QQuickItem *item)
    {
        QVERIFY(item);
        // Laid out and drawn before it is clicked.
        QTRY_VERIFY(item->isVisible() && item->width() > 0 && item->height() > 0);
        // Polishing is when positioners and layouts place their children; the centre taken before
        // it could belong to an old position.
        QVERIFY(QQuickTest::qWaitForPolish(m_window));
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, c.toPoint());
    }
    // Sets the window and the view size in AppConfig together, since the sheet layout follows
    // both. The content item takes its new size only once the window has handled the resize, hence
    // the waiting.
    void resize(int w, int h)
    {
        m_window->resize(w, h);
        AppConfig::instance().setViewSize(QSizeF(w, h));
        QTRY_COMPARE(m_window->contentItem()->width(), double(w));
        QTRY_COMPARE(m_window->contentItem()->height(), double(h));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before any QML is loaded, so warnings from creating the window count as well.
        qorvtest::installQmlWarningGuard();
        // The style must be chosen before QML that imports Qt Quick Controls is loaded; later
        // calls have no effect.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(Assets::loadTranslations());
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        // One signal can carry several errors, so the list size is added. They go into the same
        // counter as the guard's, which cleanup() compares with zero.
        connect(&m_engine, &QQmlEngine::warnings, this,
            [](const QList<QQmlError> &e) { qorvtest::qmlWarningCount() += int(e.size()); });
        QQmlComponent c(&m_engine);
        // The page holds the focus at the start and is also the overlay's focusReturnTarget, which
        // enterConfirms() checks. The file URL gives the inline source a base in the test data
        // folder for relative paths.
        c.setData("import QtQuick\nimport QtQuick.Window\nimport Qorv.Shared\n"
                  "Window { width: 390; height: 844; visible: true\n"
                  "  Item { id: page; objectName: 'page'; anchors.fill: parent; focus: true }\n"
                  "  QORVOverlay { objectName: 'overlay'; focusReturnTarget: page } }",
            QUrl::fromLocalFile(QStringLiteral(QORV_TEST_DATA_DIR "/overlaytest.qml")));
        // create() hands the object to the caller, so the window is deleted by hand in
        // cleanupTestCase(). The cast gives null both for a failed load and for a root that is not
        // a window.
        m_window = qobject_cast<QQuickWindow *>(c.create());
        QVERIFY2(m_window, qPrintable(c.errorString()));
        AppConfig::instance().setViewSize(QSizeF(390, 844));
        // Mouse and key events need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    // Order matters: UiBus is reset first, then the views are waited for, as they go later than
    // the requests. Without the wait, a test could find an old dialog under the same name.
    void init()
    {
        UiBus::instance().reset();
        // The guard is shared across the process, so state from the last test's taps would
        // otherwise carry over to this one.
        TapGuard::shared().reset();
        // The views of the last test's dialogs and sheets are gone before this one starts.
        QTRY_VERIFY(!find(QStringLiteral("bottomSheet_box")));
        QTRY_COMPARE(dialogHosts().size(), 0);
        resize(390, 844);
    }
    // Runs after each test function and data row, so a warning fails the test during which it was
    // counted, even if its own checks passed.
    void cleanup() { QCOMPARE(qorvtest::qmlWarningCount().load(), 0); }
    void cleanupTestCase()
    {
        // Open requests are ended while the window still exists; the window then goes before the
        // engine, which is a member and outlives this call.
        UiBus::instance().reset();
        delete m_window;
    }

    // While an error dialog is open, a second error is dropped rather than queued: after two calls
    // the count is 1, and closing that one leaves 0 instead of bringing up the 404.
    void errorMessagesOneAtATime()
    {
        ShowPopup::showErrorMessage(QStringLiteral("error_error401"));
        ShowPopup::showErrorMessage(QStringLiteral("error_error404"));
        QCOMPARE(UiBus::instance().openDialogCount(), 1);
        QTRY_COMPARE(dialogHosts().size(), 1);
        click(inTop(QStringLiteral("dialogButton_close")));
        QTRY_COMPARE(dialogHosts().size(), 0);
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        ShowPopup::showErrorMessage(QStringLiteral("error_error404")); // shown again once closed
        QTRY_COMPARE(dialogHosts().size(), 1);
    }

    // Enter reaches the confirm button through the focus alone, with no click. Key events are
    // delivered before keyClick() returns, so the two counters can be compared without waiting.
    void enterConfirms()
    {
        int confirmed = 0, cancelled = 0;
        ShowPopup::showDialogConfirm(
            QStringLiteral("Xóa đơn hàng?"), QStringLiteral("label_confirm"), [&] { ++confirmed; },
            [&] { ++cancelled; });
        QTRY_COMPARE(dialogHosts().size(), 1);
        QTest::keyClick(m_window, Qt::Key_Return);
        QCOMPARE(confirmed, 1);
        QCOMPARE(cancelled, 0);
        QTRY_COMPARE(dialogHosts().size(), 0);
        QTRY_VERIFY(find(QStringLiteral("page"))->hasActiveFocus()); // the focus went back to the page
    }

    // Three taps land on the confirm button's place, a double click and a single one, and the
    // action must run once.
    void doubleTapRunsOnce()
    {
        int runs = 0;
        ShowPopup::showDialogConfirm(QStringLiteral("m"), QStringLiteral("label_confirm"), [&] { ++runs; });
        QTRY_COMPARE(dialogHosts().size(), 1);
        QQuickItem *confirm = inTop(QStringLiteral("dialogButton_confirm"));
        QTRY_VERIFY(confirm->width() > 0);
        QVERIFY(QQuickTest::qWaitForPolish(m_window));
        // The point is worked out once and kept, because the button may be gone after the first
        // tap and could no longer be asked for its place.
        const QPoint at = confirm->mapToScene(QPointF(confirm->width() / 2, confirm->height() / 2)).toPoint();
        QTest::mouseDClick(m_window, Qt::LeftButton, {}, at);
        QTest::mouseClick(m_window, Qt::LeftButton, {}, at);
        QCOMPARE(runs, 1);
        // The Enter key and a click in quick succession on one notification: one action.
        int closes = 0;
        ShowPopup::showDialogNotification(QStringLiteral("m"), [&] { ++closes; });
        QTRY_COMPARE(dialogHosts().size(), 1);
        QQuickItem *close = inTop(QStringLiteral("dialogButton_close"));
        QTRY_VERIFY(close->width() > 0);
        QVERIFY(QQuickTest::qWaitForPolish(m_window));
        const QPoint closeAt = close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint();
        // Enter closes the notification first; the click then falls where the button was and must
        // not run the callback again.
        QTest::keyClick(m_window, Qt::Key_Return);
        QTest::mouseClick(m_window, Qt::LeftButton, {}, closeAt);
        QCOMPARE(closes, 1);
    }

    // Escape plays the part of the back key. It closes a confirmation without running its cancel
    // callback, but leaves the error and offline dialogs open.
    void backClosesOnlyWhatMayClose()
    {
        int cancelled = 0;
        ShowPopup::showDialogConfirm(
            QStringLiteral("m"), QStringLiteral("label_confirm"), [] {}, [&] { ++cancelled; });
        QTRY_COMPARE(dialogHosts().size(), 1);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_COMPARE(dialogHosts().size(), 0);
        QCOMPARE(cancelled, 0); // back is not the cancel button

        ShowPopup::showErrorMessage(QStringLiteral("error_error500"));
        QTRY_COMPARE(dialogHosts().size(), 1);
        QTest::keyClick(m_window, Qt::Key_Escape);
        // Nothing is expected to happen, so a retrying check would pass at once. The fixed wait
        // gives a wrong close time to show up before the count is read.
        QTest::qWait(50);
        QCOMPARE(UiBus::instance().openDialogCount(), 1);
        // A tap on the barrier never closes a dialog.
        QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(UiBus::instance().openDialogCount(), 1);
        // Neither of the inputs above closed the error dialog, so it is removed here before the
        // offline one is opened.
        UiBus::instance().reset();

        ShowPopup::showDialogOfflineMode([] {});
        QTRY_COMPARE(dialogHosts().size(), 1);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTest::qWait(50);
        QCOMPARE(UiBus::instance().openDialogCount(), 1);
        QVERIFY(inTop(QStringLiteral("dialogButton_offline")));
    }

    // An empty "shown" marks a message that is a translation key: the test then only asks that the
    // text differs from the key. The last row is plain text, which must appear unchanged with the
    // bell icon.
    void iconPerMessageKey_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("401") << "error_error401"
                             << "warning"
                             << "warning.svg"
                             << "";
        QTest::newRow("time-out") << "error_errorConnectTimeOut"
                                  << "timeout"
                                  << "alarm_off.svg"
                                  << "";
        QTest::newRow("no connection") << "error_errorConnectFailedStr"
                                       << "noWifi"
                                       << "wifi_off.svg"
                                       << "";
        QTest::newRow("any text") << "Không tìm thấy máy in"
                                  << "bell"
                                  << "notifications_none.svg"
                                  << "Không tìm thấy máy in";
    }
    void iconPerMessageKey()
    {
        QFETCH(QString, message);
        ShowPopup::showErrorMessage(message);
        QTRY_COMPARE(dialogHosts().size(), 1);
        QQuickItem *icon = inTop(QStringLiteral("dialogIcon"));
        QVERIFY(icon);
        // QTEST compares with the "icon" column of the current row, so that column needs no
        // QFETCH.
        QTEST(icon->property("kind").toString(), "icon");
        QFETCH(QString, file);
        // Only the end of the URL is compared, which leaves the folder of the icons free to
        // change.
        QVERIFY2(icon->property("source").toUrl().toString().endsWith(file),
            qPrintable(icon->property("source").toString()));
        QFETCH(QString, shown);
        const QString text = inTop(QStringLiteral("dialogMessage"))->property("text").toString();
        if (shown.isEmpty())
            QVERIFY(text != message); // a key shows its Vietnamese text
        else
            QCOMPARE(text, shown);
    }

    void errorRaisedByAButtonActionIsShown()
    {
        // The dialog is gone from the count before its button's action runs, so the error the
        // action reports opens its own dialog instead of being dropped.
        ShowPopup::showDialogConfirm(QStringLiteral("Lưu đơn?"), QStringLiteral("label_confirm"),
            [] { ShowPopup::showErrorMessage(QStringLiteral("error_error400")); });
        QTRY_COMPARE(dialogHosts().size(), 1);
        click(inTop(QStringLiteral("dialogButton_confirm")));
        // Read straight after the click: the confirmation has left the count and the error has
        // entered it, so 1 here means the new dialog. The message check below tells the two apart.
        QCOMPARE(UiBus::instance().openDialogCount(), 1);
        QCOMPARE(UiBus::instance().topDialog()->message, QStringLiteral("error_error400"));
        QTRY_COMPARE(dialogHosts().size(), 1);
        QVERIFY(inTop(QStringLiteral("dialogButton_close")));
    }

    // Covers two dialogs with a body of their own: one loaded from a given QML file with initial
    // properties, and the no-internet one, whose create button runs the callback and closes it.
    void customAndNoInternetDialogs()
    {
        ShowPopup::showDialogCustom(QUrl::fromLocalFile(QStringLiteral(QORV_TEST_DATA_DIR "/TestBody.qml")),
            {{QStringLiteral("shown"), QStringLiteral("Nội dung riêng")}}, QStringLiteral("label_confirm"), [] {});
        // inTop() is null until the host exists and its body is loaded, so this waits for both.
        QTRY_VERIFY(inTop(QStringLiteral("testBody")));
        QCOMPARE(inTop(QStringLiteral("testBody"))->property("text").toString(), QStringLiteral("Nội dung riêng"));
        QTest::keyClick(m_window, Qt::Key_Return); // the custom dialog's confirm takes no focus
        QTest::qWait(20);
        QCOMPARE(UiBus::instance().openDialogCount(), 1);
        UiBus::instance().reset();

        int created = 0;
        ShowPopup::showDialogNoInternet([&] { ++created; });
        QTRY_VERIFY(inTop(QStringLiteral("noInternetDialog_create")));
        click(inTop(QStringLiteral("noInternetDialog_create")));
        QCOMPARE(created, 1);
        QTRY_COMPARE(dialogHosts().size(), 0);
    }

    // Expected boxes for a window size and a width fraction, where 0 stands for the default width.
    // The height is the window's divided by 1.1 on the phone and by 1.2 elsewhere.
    void sheetPlacement_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QRectF>("box");
        // The phone sheet spans the width and sits on the bottom edge: 844 / 1.1 is about 767.3,
        // so its top is at about 76.7.
        QTest::newRow("phone") << QSize(390, 844) << 0.0 << QRectF(0, 844 - 844 / 1.1, 390, 844 / 1.1);
        // Wider windows centre the box at half the width: 800 gives 400 with 200 on either side,
        // and 1280 / 1.2 is about 1066.7, leaving about 106.7 above.
        QTest::newRow("tablet") << QSize(800, 1280) << 0.0 << QRectF(200, (1280 - 1280 / 1.2) / 2, 400, 1280 / 1.2);
        // With a third, the box is about 426.7 wide and starts at 426.7, so the free space on
        // either side equals the box.
        QTest::newRow("desktop, a third")
            << QSize(1280, 800) << 1 / 3.0 << QRectF(1280 / 3.0, (800 - 800 / 1.2) / 2, 1280 / 3.0, 800 / 1.2);
        QTest::newRow("desktop") << QSize(1280, 800) << 0.0 << QRectF(320, (800 - 800 / 1.2) / 2, 640, 800 / 1.2);
    }
    void sheetPlacement()
    {
        QFETCH(QSize, window);
        QFETCH(double, fraction);
        QFETCH(QRectF, box);
        resize(window.width(), window.height());
        SheetRequest r;
        r.component = QUrl::fromLocalFile(QStringLiteral(QORV_TEST_DATA_DIR "/TestSheet.qml"));
        r.maxWidthFraction = fraction;
        // The request is a parameter and not a capture: a coroutine keeps its parameters, while
        // captures would die with this temporary lambda. The task is dropped, and the sheet stays
        // open until the next init().
        [](SheetRequest req) -> QCoro::Task<> { co_await UiBus::instance().showSheet(std::move(req)); }(std::move(r));
        QTRY_VERIFY(find(QStringLiteral("bottomSheet_box")));
        QQuickItem *b = find(QStringLiteral("bottomSheet_box"));
        // The box follows the view size, then the window's own layout: wait for both.
        const auto near = [](double a, double e) { return qAbs(a - e) < 0.01; };
        QTRY_VERIFY(near(b->width(), box.width()) && near(b->x(), box.x()) && near(b->y(), box.y()));
        QCOMPARE(b->height(), box.height());
    }

    // Tries the ways out of a sheet in turn: the barrier with and without dismissible, the close
    // button, Escape, and a close from the sheet's own content with a value.
    void sheetClosing()
    {
        // Three states: empty while the sheet is still awaited, an invalid QVariant once it closed
        // without a value, and a valid one when the sheet returned something.
        std::optional<QVariant> result;
        auto open = [&](bool dismissible) {
            // Clears the last answer, or an earlier close could satisfy the checks for this sheet.
            result.reset();
            SheetRequest r;
            r.component = QUrl::fromLocalFile(QStringLiteral(QORV_TEST_DATA_DIR "/TestSheet.qml"));
            r.dismissible = dismissible;
            // The coroutine writes through the pointer when the sheet ends, so result has to
            // outlive it; the sheets opened here are closed before the function returns.
            [](SheetRequest req, std::optional<QVariant> *out) -> QCoro::Task<> {
                *out = co_await UiBus::instance().showSheet(std::move(req));
            }(std::move(r), &result);
        };
        open(false);
        QTRY_VERIFY(find(QStringLiteral("testSheet")));
        // At 390 x 844 the sheet's top is at about 76.7, so y = 20 is on the barrier.
        QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(195, 20)); // the barrier, above the sheet
        QTest::qWait(20);
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        click(find(QStringLiteral("testSheetBody"))); // inside the sheet: nothing
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        click(find(QStringLiteral("bottomSheet_close")));
        QVERIFY(result && !result->isValid());
        QCOMPARE(UiBus::instance().openSheetCount(), 0);

        open(true);
        QTRY_VERIFY(find(QStringLiteral("testSheet")));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(195, 20));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QVERIFY(result && !result->isValid());

        open(false);
        QTRY_VERIFY(find(QStringLiteral("testSheet")));
        QTest::keyClick(m_window, Qt::Key_Escape); // back closes a sheet
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);

        open(false);
        QTRY_VERIFY(find(QStringLiteral("testSheet")));
        // A function written in QML takes its arguments as QVariant, hence the wrapped 42. The
        // call is direct, and the awaiting coroutine has already stored the value when the next
        // line reads it.
        QMetaObject::invokeMethod(find(QStringLiteral("testSheet")), "close", Q_ARG(QVariant, QVariant(42)));
        QVERIFY(result);
        QCOMPARE(result->toInt(), 42);
    }

    // Opening and closing dialogs must not rebuild the views beneath them, or text typed in a
    // sheet would be lost.
    void viewsSurviveChangesAbove()
    {
        SheetRequest r;
        r.component = QUrl::fromLocalFile(QStringLiteral(QORV_TEST_DATA_DIR "/TestSheet.qml"));
        [](SheetRequest req) -> QCoro::Task<> { co_await UiBus::instance().showSheet(std::move(req)); }(std::move(r));
        QTRY_VERIFY(find(QStringLiteral("testSheet")));
        // QPointer turns null when the item is deleted, so the check at the end shows that this
        // very view is still alive.
        QPointer<QQuickItem> sheet = find(QStringLiteral("testSheet"));
        // The note exists in the view only; a sheet built anew would come back without it.
        sheet->setProperty("note", QStringLiteral("đang nhập"));
        ShowPopup::showDialogNotification(QStringLiteral("a"));
        ShowPopup::showDialogConfirm(QStringLiteral("b"), QStringLiteral("label_confirm"), [] {});
        QTRY_COMPARE(dialogHosts().size(), 2);
        QPointer<QQuickItem> lower = dialogHosts().first();
        QTest::keyClick(m_window, Qt::Key_Escape); // closes the confirmation on top
        QTRY_COMPARE(dialogHosts().size(), 1);
        QCOMPARE(dialogHosts().first(), lower.data()); // the dialog below kept its view
        click(inTop(QStringLiteral("dialogButton_close")));
        QTRY_COMPARE(dialogHosts().size(), 0);
        QVERIFY(sheet);
        QCOMPARE(sheet->property("note").toString(), QStringLiteral("đang nhập"));
    }

    // An invalid QVariant stands for "neither success nor failure". Colours are written as alpha,
    // red, green, blue, so the failure one, starting with cc, is 80 percent opaque.
    void snackBars_data()
    {
        QTest::addColumn<QVariant>("success");
        QTest::addColumn<QString>("color");
        QTest::newRow("neutral") << QVariant() << "#fff0eff2";
        QTest::newRow("success") << QVariant(true) << "#ff09b409";
        QTest::newRow("failure") << QVariant(false) << "#ccef4444";
    }
    void snackBars()
    {
        QFETCH(QVariant, success);
        QFETCH(QString, color);
        BaseGetxController controller;
        // Turns the three-way column into an optional: nullopt for the invalid value, which is not
        // the same as false.
        controller.showSnackBar(QStringLiteral("label_confirm"), 2000,
            success.isValid() ? std::optional<bool>(success.toBool()) : std::nullopt);
        QQuickItem *bar = find(QStringLiteral("snackBar"));
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(bar->property("color").value<QColor>().name(QColor::HexArgb), color);
        QCOMPARE(find(QStringLiteral("snackBar_text"))->property("text").toString(), QStringLiteral("Xác nhận"));
        // A QML Timer is no visual item, so find() cannot reach it; it is looked up among the
        // bar's QObject children.
        QObject *timer = bar->findChild<QObject *>(QStringLiteral("snackBar_timer"));
        QCOMPARE(timer->property("interval").toInt(), 2000);
        // The bar spans the window and ends at its lower edge: x from 0 to 390, bottom at 844.
        QCOMPARE(bar->x(), 0.0);
        QCOMPARE(bar->width(), 390.0);
        QCOMPARE(bar->y() + bar->height(), 844.0);
        click(find(QStringLiteral("snackBar_close")));
        QTRY_VERIFY(!bar->isVisible());
    }

    // Without a given duration, the text length decides: 100 characters still get 2000 ms, 101 get
    // 5000. A given duration, here 300, is used instead.
    void snackBarDurations()
    {
        BaseGetxController controller;
        // The bar exists even while hidden, so the same item and timer serve the three messages.
        QQuickItem *bar = find(QStringLiteral("snackBar"));
        QObject *timer = bar->findChild<QObject *>(QStringLiteral("snackBar_timer"));
        controller.showSnackBar(QString(100, QLatin1Char('a')));
        QCOMPARE(timer->property("interval").toInt(), 2000);
        controller.showSnackBar(QString(101, QLatin1Char('a')));
        QCOMPARE(timer->property("interval").toInt(), 5000);
        controller.showSnackBar(QStringLiteral("ngắn"), 300);
        QVERIFY(bar->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), 3000); // it goes by itself
    }

    // The loading item stays in the tree and only its visibility changes, so one pointer serves
    // the whole test.
    void loadingOverlay()
    {
        QQuickItem *overlay = find(QStringLiteral("loadingOverlay"));
        QVERIFY(!overlay->isVisible());
        UiBus::instance().setLoading(true);
        QTRY_VERIFY(overlay->isVisible());
        UiBus::instance().setLoading(false);
        QTRY_VERIFY(!overlay->isVisible());
    }

private:
    QQmlEngine m_engine;
    // Owned by the test and deleted in cleanupTestCase(), ahead of the engine that its QML objects
    // depend on.
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(TestOverlay)
#include "tst_overlay.moc"
