// The HTTP log viewer's pages: the list (newest first, status and time lines, "clear", the overlay
// action, the floating button), the detail page with its JSON trees and copy actions. What they
// show and copy is masked even when a record reached the pool unmasked. Fails on any QML warning.
#include "bean/logformdata.h"
#include "list/httploglistctrl.h"
#include "overlay/diologoverlay.h"
#include "page/logdetailctrl.h"
#include "qmlwarningguard.h"
#include "routes/routepagediolog.h"
#include "testjson.h"
#include "utils/logclipboard.h"
#include "utils/logpoolmanager.h"

#include "platform/router/router.h"
#include "platform/uibus/uibus.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>

#include <functional>

// Statically linked QML plugins have to be named in the code, or the linker may leave them out and
// the pages' imports would fail at run time. The names must match the plugin classes.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_DioLogPlugin)

using namespace qorv;

namespace {

// The origin of the times in these tests. Its 7 ms show that the full time text does not pad
// milliseconds, and they count in sums: an answer 12 ms later ends in :19.
const QDateTime kAt(QDate(2024, 5, 7), QTime(9, 3, 5, 7));

QVariant json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).toVariant();
}

/// A record as it could reach the pool unmasked (the viewer masks it again).
ReqOptions login(qint64 id)
{
    ReqOptions r;
    r.id = id;
    r.url = QStringLiteral("https://api.tillora.vn/api/client/common/authenticate");
    r.method = QStringLiteral("POST");
    r.requestTime = kAt;
    // The password here, the token in the headers below and the id_token in answer() are what the
    // masking tests look for. The null companyId checks that a null in the body is still printed.
    r.data = json(J("{'username':'minhkhoa','password':'GioBien@2024','companyId':null}"));
    r.headers = {{QStringLiteral("Authorization"), QStringLiteral("Bearer eyJhbGciOi.secret")},
        {QStringLiteral("Content-Type"), QStringLiteral("application/json")}};
    return r;
}

// afterMs counts from kAt and not from the request. For a plainGet(), which starts 60 s after kAt,
// 60030 therefore means a duration of 30 ms, whereas for login() 12 means 12 ms.
ResOptions answer(qint64 id, int status, int afterMs)
{
    ResOptions r;
    r.id = id;
    r.statusCode = status;
    r.responseTime = kAt.addMSecs(afterMs);
    r.data = json(J("{'status':true,'data':{'id_token':'tok-xyz','fullName':'Trần Minh Khoa'}}"));
    // Response headers hold a list of values per name, unlike the single text of the request
    // headers.
    r.headers = {{QStringLiteral("Content-Type"), QStringList{QStringLiteral("application/json")}}};
    return r;
}

ReqOptions plainGet(qint64 id, const QString &path)
{
    ReqOptions r;
    r.id = id;
    r.url = QStringLiteral("https://api.tillora.vn") + path;
    r.method = QStringLiteral("GET");
    // One minute after login(), so its time line reads 09:04:05 where that of login() reads
    // 09:03:05.
    r.requestTime = kAt.addSecs(60);
    r.params = {{QStringLiteral("page"), 0}};
    return r;
}

} // namespace

// The engine is a member, so the pages of the different tests share it and it outlives their
// windows. Pool, bus, overlay and router belong to the process, which is why init() puts them back
// before each test.
class TestLogViewer : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    LogPoolManager *pool() { return LogPoolManager::getInstance(); }

    // Visits an item before its children, in childItems() order. It follows the visual tree, which
    // holds the items that views and repeaters create, and these need not be QObject children of
    // the page.
    static void walk(QQuickItem *item, const std::function<void(QQuickItem *)> &f)
    {
        f(item);
        for (QQuickItem *c : item->childItems())
            walk(c, f);
    }
    // Gives the first match in walking order, or null when there is none; several callers use the
    // result directly, so the name must exist in the page.
    static QQuickItem *findIn(QQuickItem *root, const QString &name)
    {
        QQuickItem *found = nullptr;
        // The walk cannot be stopped early; testing found first keeps a later item of the same
        // name from replacing the first.
        walk(root, [&](QQuickItem *i) {
            if (!found && i->objectName() == name)
                found = i;
        });
        return found;
    }
    // The texts come in walking order, which is how a test can compare a column of rows with an
    // expected list. An item without a text property adds an empty string.
    static QStringList textsIn(QQuickItem *root, const QString &name)
    {
        QStringList out;
        walk(root, [&](QQuickItem *i) {
            if (i->objectName() == name)
                out.append(i->property("text").toString());
        });
        return out;
    }
    // Searches from the newest entry back, skipping other kinds of notice, and gives a null text
    // when there was no snack bar.
    static QString lastSnackBar()
    {
        const auto &h = UiBus::instance().history();
        for (auto it = h.rbegin(); it != h.rend(); ++it) {
            if (it->kind == QLatin1String("snackbar"))
                return it->text;
        }
        return {};
    }

    /// A page of the viewer in a window of its own, as the router would show it.
    std::unique_ptr<QQuickWindow> show(const QUrl &page, QObject *controller)
    {
        auto window = std::make_unique<QQuickWindow>();
        window->resize(390, 844);
        QQmlComponent c(&m_engine, page);
        // Initial properties are set before the component completes, so its bindings see the
        // controller from the start. If creation fails the result is null, the cast gives null as
        // well, and the test program stops with the component's error text.
        QObject *made = c.createWithInitialProperties({{QStringLiteral("controller"), QVariant::fromValue(controller)},
            {QStringLiteral("routeEntry"), QVariant()}});
        auto *item = qobject_cast<QQuickItem *>(made);
        if (!item)
            qFatal("%s", qPrintable(c.errorString()));
        item->setParent(window.get()); // goes with the window, before the controller
        // setParent() settles who deletes the item, setParentItem() where it is drawn; without the
        // second the page would not appear in the window.
        item->setParentItem(window->contentItem());
        item->setSize(QSizeF(390, 844));
        window->show();
        // Mouse clicks and drawing need a window that is really on screen, so a page is not handed
        // to a test before that.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("no window");
        return window;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The guard and the style come before any page is loaded: Qt Quick Controls takes its
        // style when the controls are first imported, and later calls have no effect.
        qorvtest::installQmlWarningGuard();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        // Adds the engine's own warnings to the same counter that cleanup() compares with zero.
        connect(&m_engine, &QQmlEngine::warnings, this,
            [](const QList<QQmlError> &e) { qorvtest::qmlWarningCount() += int(e.size()); });
        // Registered once for the whole run. init() calls Router::clear() before each test, and
        // the tap on the floating button relies on the list route still being known after that.
        Router::instance().addRoutes(RoutePageDioLog::route());
    }
    void init()
    {
        pool()->clear();
        UiBus::instance().reset();
        DioLogOverlay::instance().dismissDebugBtn();
        Router::instance().clear();
    }
    // The overlay and the router's pages are taken down before the count is read, so warnings
    // raised while they go away are caught too. This class does not set the count back, so one
    // warning also fails the cleanups that follow; look at the first failure.
    void cleanup()
    {
        DioLogOverlay::instance().dismissDebugBtn();
        Router::instance().clear();
        QCOMPARE(qorvtest::qmlWarningCount().load(), 0);
    }

    void listIsNewestFirst()
    {
        pool()->onRequest(login(1)); // A, answered 200 after 12 ms
        pool()->onResponse(answer(1, 200, 12));
        pool()->onRequest(
            plainGet(2, QStringLiteral("/api/client/page/product/get-with-paging?page=0"))); // B, in flight
        pool()->onRequest(plainGet(3, QStringLiteral("/api/client/page/bill/9")));           // C, 404
        pool()->onError(ErrOptions{3, QStringLiteral("[bad response] 404")});
        // C is asked 60 s after kAt and answered 70 s after it. The pool now holds both a failure
        // and a response for id 3.
        pool()->onResponse(answer(3, 404, 70000));
        pool()->onRequest(plainGet(4, QStringLiteral("/api/client/page/area"))); // D, 201
        pool()->onResponse(answer(4, 201, 60030));

        // The controller takes its rows from the pool while it is built, so the records above must
        // be in place by now.
        HttpLogListCtrl ctrl;
        const auto &rows = ctrl.rows()->rows();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).key, QStringLiteral("4"));
        QCOMPARE(rows.at(3).key, QStringLiteral("1"));
        // D: 201 in red, its time line in the normal colour.
        QCOMPARE(rows.at(0).status, QStringLiteral("201"));
        // A success code is not enough for statusOk: 201 fails it and 200, in row A, passes. The
        // time line has a rule of its own, since D is not ok and yet its time line is not red.
        QVERIFY(!rows.at(0).statusOk);
        QVERIFY(!rows.at(0).timeLineRed);
        // C: failed with an answer: status and time line red.
        QCOMPARE(rows.at(1).status, QStringLiteral("404"));
        QVERIFY(rows.at(1).timeLineRed);
        // B: in flight: "null" and 0 ms, red.
        QCOMPARE(rows.at(2).status, QStringLiteral("null"));
        // 09:04:05 is kAt plus 60 s. Without a response there is nothing to subtract, and the
        // duration shows as 0.
        QCOMPARE(rows.at(2).timeLine, QStringLiteral("requestTime: 09:04:05    duration: 0 ms"));
        QVERIFY(rows.at(2).timeLineRed);
        // A: 200 in green.
        QVERIFY(rows.at(3).statusOk);
        QCOMPARE(rows.at(3).timeLine, QStringLiteral("requestTime: 09:03:05    duration: 12 ms"));

        // The page draws the same rows; recording more does not redraw it, "clear" does.
        const auto window = show(QUrl(QStringLiteral("qrc:/Qorv/DioLog/qml/HttpLogListWidget.qml")), &ctrl);
        // The view creates its rows as the window is polished and drawn, so the count is polled
        // and not read at once.
        QTRY_COMPARE(textsIn(window->contentItem(), QStringLiteral("httpLogRow_status")).size(), 4);
        QCOMPARE(textsIn(window->contentItem(), QStringLiteral("httpLogRow_status")),
            (QStringList{QStringLiteral("201"), QStringLiteral("404"), QStringLiteral("null"), QStringLiteral("200")}));
        // The pool has five records now, but the controller keeps the four rows it read; nothing
        // but an explicit refresh may change what the reader is looking at.
        pool()->onRequest(plainGet(5, QStringLiteral("/x")));
        QCOMPARE(ctrl.rows()->count(), 4);
        // Called by name through the meta-object, so clearLog must stay a slot or an invokable
        // method. If the name no longer matched, the call would do nothing and the next check
        // would time out.
        QMetaObject::invokeMethod(&ctrl, "clearLog");
        QTRY_VERIFY(findIn(window->contentItem(), QStringLiteral("httpLogList_empty"))->isVisible());
        QCOMPARE(pool()->size(), 0);
        // Opening the page put the floating button over its window.
        QTRY_VERIFY(DioLogOverlay::instance().shown());
        // The button has to be in this very window, at the place where it first appears.
        QCOMPARE(DioLogOverlay::instance().button()->window(), window.get());
        QCOMPARE(DioLogOverlay::instance().button()->position(), QPointF(30, 100));
    }

    // A hint is passed in, yet with no records the page shows the empty text in its place. The
    // hint item still exists in the page, so its visibility is tested and not its absence.
    void emptyPoolHidesTheHint()
    {
        HttpLogListCtrl ctrl(DioLogOverlay::kHint);
        const auto window = show(QUrl(QStringLiteral("qrc:/Qorv/DioLog/qml/HttpLogListWidget.qml")), &ctrl);
        QTRY_VERIFY(findIn(window->contentItem(), QStringLiteral("httpLogList_empty"))->isVisible());
        QCOMPARE(findIn(window->contentItem(), QStringLiteral("httpLogList_empty"))->property("text").toString(),
            QStringLiteral("no request log"));
        QVERIFY(!findIn(window->contentItem(), QStringLiteral("httpLogList_hint"))->isVisible());
    }

    void overlayActionRemovesAndShowsTheButton()
    {
        HttpLogListCtrl ctrl;
        const auto window = show(QUrl(QStringLiteral("qrc:/Qorv/DioLog/qml/HttpLogListWidget.qml")), &ctrl);
        QTRY_VERIFY(DioLogOverlay::instance().shown());
        QCOMPARE(ctrl.overlayActionText(), QStringLiteral("close overlay"));
        // One action does both: shown, it removes the button; removed, it puts it back. The label
        // names what the next call will do, so it must flip each time. The item passed in lies in
        // the window where the button belongs.
        ctrl.updateOverlayState(window->contentItem());
        QVERIFY(!DioLogOverlay::instance().shown());
        QCOMPARE(ctrl.overlayActionText(), QStringLiteral("open overlay"));
        ctrl.updateOverlayState(window->contentItem());
        QTRY_VERIFY(DioLogOverlay::instance().shown());
        QCOMPARE(ctrl.overlayActionText(), QStringLiteral("close overlay"));

        // The button's tap opens the list with the hint.
        QQuickItem *button = DioLogOverlay::instance().button();
        // mouseClick() takes window coordinates, so the point inside the button is mapped to the
        // scene first. A fixed window position would miss once the button had been moved.
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, button->mapToScene(QPointF(33, 33)).toPoint());
        QTRY_COMPARE(Router::instance().currentRoute(), RoutePageDioLog::listRoute);
        // The cast gives null if the page on top has another controller, and the check after it
        // stops the test before hint() is called.
        auto *list = qobject_cast<HttpLogListCtrl *>(Router::instance().top()->controller());
        QVERIFY(list);
        QCOMPARE(list->hint(), DioLogOverlay::kHint);
    }

    // Both axes follow one rule: at least 1, then at most the screen size less 66. For x = 500 on
    // a width of 390 that gives 324, and for y = 900 on 844 it gives 778.
    void buttonStaysOnTheScreen_data()
    {
        QTest::addColumn<QPointF>("asked");
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<QPointF>("kept");
        QTest::newRow("inside") << QPointF(30, 100) << QSizeF(390, 844) << QPointF(30, 100);
        QTest::newRow("past the left and top edges") << QPointF(-40, -3) << QSizeF(390, 844) << QPointF(1, 1);
        QTest::newRow("past the right and bottom edges") << QPointF(500, 900) << QSizeF(390, 844) << QPointF(324, 778);
        // The upper limit wins when the two conflict: 0 is raised to 1 and then cut to 50 - 66 =
        // -16, and likewise 60 - 66 = -6. With the limits applied the other way round the result
        // would be (1, 1).
        QTest::newRow("a screen narrower than 67") << QPointF(0, 0) << QSizeF(50, 60) << QPointF(-16, -6);
    }
    void buttonStaysOnTheScreen()
    {
        QFETCH(QPointF, asked);
        QFETCH(QSizeF, screen);
        QFETCH(QPointF, kept);
        QCOMPARE(DioLogOverlay::clampPosition(asked.x(), asked.y(), screen.width(), screen.height()), kept);
    }

    // Follows one unmasked record through each way out of the detail page: trees, single copies,
    // the copy of everything, snack bar and clipboard. Masking replaces the value and keeps the
    // key, and for the Authorization header it keeps the word Bearer too.
    void detailShowsAndCopiesMaskedValues()
    {
        pool()->onRequest(login(7));
        pool()->onResponse(answer(7, 200, 12));
        LogDetailCtrl ctrl(pool()->entry(QStringLiteral("7")));
        QCOMPARE(ctrl.requestTime(), QStringLiteral("2024.05.07-09:03:05:7"));
        QCOMPARE(ctrl.durationText(), QStringLiteral("12ms"));
        QCOMPARE(ctrl.bodyKind(), QStringLiteral("map"));

        ctrl.headerTree()->setExpandAll(true);
        QVERIFY(ctrl.headerTree()->texts().contains(QStringLiteral("  Authorization:\"Bearer ***\",")));
        QCOMPARE(ctrl.copyHeaderText(), QStringLiteral("{Authorization: Bearer ***, Content-Type: application/json}"));
        // The password is a direct member of the body, so the collapsed tree shows it already. The
        // id_token further down lies inside data and needs the response tree expanded.
        QVERIFY(ctrl.bodyTree()->texts().contains(QStringLiteral("  password:\"***\",")));
        ctrl.setResponseExpandAll(true);
        QVERIFY(ctrl.responseDataTree()->texts().contains(QStringLiteral("    id_token:\"***\",")));

        const QString all = ctrl.copyAllText();
        // The response time ends in :19 because 7 + 12 = 19. The body is indented JSON with its
        // keys sorted, while params and header use the one-line form without quotes; login() sets
        // no params, hence {}.
        QCOMPARE(all,
            QStringLiteral("url:https://api.tillora.vn/api/client/common/authenticate\n"
                           "method:POST\n"
                           "requestTime:2024.05.07-09:03:05:7\n"
                           "responseTime:2024.05.07-09:03:05:19\n"
                           "duration:12ms\n"
                           "body:{\n  \"companyId\": null,\n  \"password\": \"***\",\n  \"username\": \"minhkhoa\"\n}\n"
                           "params:{}\n"
                           "header:{Authorization: Bearer ***, Content-Type: application/json}"));
        // Looks for the raw values themselves, so a copy that masks in one place and still prints
        // the value in another fails as well.
        for (const QString &copied : {all, ctrl.copyBodyText(), ctrl.copyResponseDataText(), ctrl.copyHeaderText()}) {
            QVERIFY(!copied.contains(QLatin1String("GioBien@2024")));
            QVERIFY(!copied.contains(QLatin1String("eyJhbGciOi")));
            QVERIFY(!copied.contains(QLatin1String("tok-xyz")));
        }

        // Copy: the snack bar names what was copied; the clipboard holds it.
        ctrl.copyHeader();
        QCOMPARE(lastSnackBar(), ctrl.copyHeaderText() + QStringLiteral("\n\n copy success to clipboard"));
        // The clipboard gets the text alone, without the sentence the snack bar adds after two
        // line breaks.
        QCOMPARE(QGuiApplication::clipboard()->text(), ctrl.copyHeaderText());
        ctrl.copyUrl();
        QCOMPARE(lastSnackBar(),
            QStringLiteral("https://api.tillora.vn/api/client/common/authenticate\n\n copy success to clipboard"));
        QCOMPARE(LogClipboard::textOf(QVariant()), QStringLiteral("null"));
    }

    // A request still waiting for its answer: the response time falls back to the request time, so
    // the duration is 0. The missing headers print as null, while the missing data is the text "no
    // response", with quotes because trees and copies print it as a JSON string.
    void detailWithoutAResponse()
    {
        pool()->onRequest(plainGet(8, QStringLiteral("/api/client/page/area")));
        LogDetailCtrl ctrl(pool()->entry(QStringLiteral("8")));
        QCOMPARE(ctrl.responseTime(), ctrl.requestTime());
        QCOMPARE(ctrl.durationText(), QStringLiteral("0ms"));
        QCOMPARE(ctrl.responseHeadersTree()->texts(), QStringList{QStringLiteral("null")});
        QCOMPARE(ctrl.responseDataTree()->texts(), QStringList{QStringLiteral("\"no response\"")});
        QCOMPARE(ctrl.copyResponseDataText(), QStringLiteral("\"no response\""));
        QCOMPARE(ctrl.copyResponseHeadersText(), QStringLiteral("null"));
        QCOMPARE(ctrl.errorText(), QStringLiteral("no error"));
        QCOMPARE(ctrl.bodyKind(), QStringLiteral("none"));
        QCOMPARE(ctrl.copyBodyText(), QStringLiteral("null"));
        // A response recorded after the page opened shows at the next redraw.
        pool()->onResponse(answer(8, 200, 60005));
        // The entry already has its response, yet the controller still gives the old text.
        // Selecting a tab counts as a redraw and brings the new one: 60005 - 60000 = 5 ms.
        QCOMPARE(ctrl.durationText(), QStringLiteral("0ms"));
        ctrl.setSelectedTab(1);
        QCOMPARE(ctrl.durationText(), QStringLiteral("5ms"));
    }

    void formAndListBodies()
    {
        ReqOptions form = plainGet(9, QStringLiteral("/api/page/business-type/create"));
        LogFormData data;
        // One ordinary field, one that must be masked and one file, to show that masking goes by
        // the field's name in a form as well and that the order given is kept.
        data.fields = {
            {QStringLiteral("name"), QStringLiteral("Tiền điện")}, {QStringLiteral("password"), QStringLiteral("p")}};
        data.files = {{QStringLiteral("file"), LogFormFile{QStringLiteral("a.png"), QStringLiteral("image/png"), 3}}};
        form.data = QVariant::fromValue(data);
        pool()->onRequest(form);
        LogDetailCtrl f(pool()->entry(QStringLiteral("9")));
        QCOMPARE(f.bodyKind(), QStringLiteral("form"));
        QCOMPARE(
            f.formDataText(), QStringLiteral("{\nname:Tiền điện\npassword:***\nfile:MultipartFile(a.png, 3 bytes)\n}"));
        QCOMPARE(f.copyBodyText(), f.formDataText());
        // For a form, the copy of everything labels the body formData and uses the line form; a
        // map body is labelled body and printed as JSON.
        QVERIFY(f.copyAllText().contains(QStringLiteral("\nformData:{\nname:Tiền điện")));

        ReqOptions list = plainGet(10, QStringLiteral("/api/client/page/offline-bill/sync"));
        // A list body has the kind "none", the same as a request without a body, but copying still
        // gives the whole list as JSON. The kind alone does not say whether there is data.
        list.data = json(J("[{'id':1},{'id':2}]"));
        pool()->onRequest(list);
        LogDetailCtrl l(pool()->entry(QStringLiteral("10")));
        QCOMPARE(l.bodyKind(), QStringLiteral("none"));
        QCOMPARE(l.copyBodyText(), QStringLiteral("[\n  {\n    \"id\": 1\n  },\n  {\n    \"id\": 2\n  }\n]"));
    }

    void detailPageDrawsTheTrees()
    {
        pool()->onRequest(login(11));
        pool()->onError(ErrOptions{11, QStringLiteral("[connection error] RemoteHostClosedError: Connection closed")});
        LogDetailCtrl ctrl(pool()->entry(QStringLiteral("11")));
        const auto window = show(QUrl(QStringLiteral("qrc:/Qorv/DioLog/qml/page/LogWidget.qml")), &ctrl);
        QQuickItem *root = window->contentItem();
        // Polled, because the page may still be building its items. The items found after this
        // line are looked up once and used without a null check.
        QTRY_VERIFY(findIn(root, QStringLiteral("logRequest_header")));
        QQuickItem *header = findIn(root, QStringLiteral("logRequest_header"));
        // Collapsed at first: only the root's members.
        QTRY_VERIFY(
            textsIn(header, QStringLiteral("jsonLine_text")).contains(QStringLiteral("Authorization:\"Bearer ***\",")));
        // Goes through the lines of each tree on the page at this point, not just the header's, so
        // an unmasked body value would be found too. The offending line is printed on failure.
        for (const QString &t : textsIn(root, QStringLiteral("jsonLine_text")))
            QVERIFY2(!t.contains(QLatin1String("eyJhbGciOi")) && !t.contains(QLatin1String("GioBien")), qPrintable(t));
        QCOMPARE(findIn(root, QStringLiteral("logRequest_url"))->property("text").toString(),
            QStringLiteral("url:https://api.tillora.vn/api/client/common/authenticate"));
        QCOMPARE(findIn(root, QStringLiteral("logRequest_duration"))->property("text").toString(),
            QStringLiteral("duration:0ms"));

        // The failure tab.
        QQuickItem *errorTab = findIn(root, QStringLiteral("logWidget_tabError"));
        // The middle of the tab is worked out from its size and mapped to window coordinates, so
        // the click still lands if the layout changes.
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
            errorTab->mapToScene(QPointF(errorTab->width() / 2, errorTab->height() / 2)).toPoint());
        // The click reaches the controller through the page; tab 2 is the failure and tab 1,
        // selected further down, the response.
        QTRY_COMPARE(ctrl.selectedTab(), 2);
        QCOMPARE(findIn(root, QStringLiteral("logError_text"))->property("text").toString(),
            QStringLiteral("[connection error] RemoteHostClosedError: Connection closed"));
        // The response tab: "no response", and the expand-all switch.
        ctrl.setSelectedTab(1);
        QQuickItem *data = findIn(root, QStringLiteral("logResponse_data"));
        // Drawn lines are polled because the view may create them after the tab has changed.
        QTRY_COMPARE(textsIn(data, QStringLiteral("jsonLine_text")), QStringList{QStringLiteral("\"no response\"")});
        QCOMPARE(findIn(root, QStringLiteral("logResponse_expandLabel"))->property("text").toString(),
            QStringLiteral("expand all"));
        ctrl.setResponseExpandAll(true);
        // The label names what the switch will do next, so it turns from expand to shrink. It is
        // read at once and not polled: the binding must have followed the controller's change
        // signal by the time the setter returns.
        QCOMPARE(findIn(root, QStringLiteral("logResponse_expandLabel"))->property("text").toString(),
            QStringLiteral("shrink all"));
    }
};

// The pages, the clicks and the clipboard need a GUI application, so the main function without a
// GUI used by some of the other tests will not do here.
QTEST_MAIN(TestLogViewer)
#include "tst_logviewer.moc"
