// The reservation screens as the cashier uses them, over the café's reservations on the stand-in,
// at phone and desktop sizes: the status tabs (a strip on the phone, a filter column on the
// desktop), the cards with the actions of their status, a card opening the form (its own page on
// the phone, the side pane on the desktop), the form's checks and its save, and a reservation no
// longer waiting shown read-only. No QML warning is allowed.
#include "controller/reservationctrlimp.h"
#include "reservationendpoints.h"
#include "utils/appconfig.h"
#include "utils/tapguard.h"

#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#include "areatesthelpers.h"
#include "pagesuite.h"

// In a static build the linker drops a QML plugin that nothing refers to. These macros refer to
// all three, so the pages' imports resolve when the harness loads them.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_AreaPlugin)

using namespace qorv;
using namespace qorv::test;

namespace {
const QString kPage = QStringLiteral("/api/client/page/reservation/get-with-paging");
const QString kCreate = QStringLiteral("/api/client/page/reservation/create");
const QString kListPage = QStringLiteral("qrc:/Qorv/Area/qml/reservation/ReservationPage.qml");
const QString kFormPage = QStringLiteral("qrc:/Qorv/Area/qml/reservation/CreateReservationPage.qml");
const QStringList kCodes{QStringLiteral("1601"), QStringLiteral("1605"), QStringLiteral("1502")};
} // namespace

// The server and the harness live for the whole run, while the session, and with it the fake
// clock, is new for each test. A test opens a page over the registered controller, acts on items
// by their object names and checks three sides: what is shown, what the controller holds and what
// the server was sent. The two layouts name and place things differently, so `size == kPhone`
// picks the names and the extra steps.
class TestReservationPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<TableSession> s;
    std::unique_ptr<PageHarness> ui;

    /// The list page at `size` over the registered controller, its first page shown.
    ReservationCtrl *openList(QSize size)
    {
        // Set before the page is built, so that code asking AppConfig and the harness's window
        // work with the same size from the start.
        AppConfig::instance().setViewSize(size);
        auto *c = ReservationCtrlImp::findOrRegister();
        if (!ui->open(kListPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(c)}}, size))
            return nullptr;
        // The first tab lists the café's six reservations whatever their status. The count is
        // exact, so a test that changes the number of reservations can't use this helper: the wait
        // runs out after five seconds and the caller gets nullptr.
        if (!QTest::qWaitFor([c] { return c->reservations().size() == 6; }, 5000))
            return nullptr;
        QTest::qWait(50);
        return c;
    }
    // Cards are named by their row, not by the reservation's id, so a test that knows the id looks
    // the row up here: a reservation at index 2 is on `reservationCard_2`. An id not in the list
    // gives -1, which fits no card.
    [[nodiscard]] int rowOf(const ReservationCtrl &c, qint64 id) const
    {
        for (int r = 0; r < c.reservations().size(); ++r) {
            if (c.reservations().at(r).id == id)
                return r;
        }
        return -1;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        s = std::make_unique<TableSession>(server);
        // The server's time is the session's fake clock, so both sides agree on the date. The
        // lambda reaches the session through this object at the moment of the call, so after the
        // next init() it asks the new one.
        server.setTimeSource([this] { return s->clock.now(); });
        // The router has to know the routes, but they carry no page here. A test that needs the
        // form on the phone opens its page itself.
        Router::instance().addRoutes(
            {{ReservationCtrlImp::kFormRoute, {}, {}}, {ReservationCtrlImp::kTableRoute, {}, {}}});
        s->login(101, kCodes);
        beginPageTest(*ui);
    }
    void cleanup()
    {
        UiBus::instance().reset();
        // The page goes first, while the session behind it is still there. The wait lets deferred
        // deletions run, and the session goes last.
        ui->close();
        QTest::qWait(30);
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    void theTabsListTheirStatus_data() { addPhoneAndDesktopRows(); }
    // Follows one tap through its whole chain: the controller's index, the request with its
    // status, the shorter list and the mark on the tab.
    void theTabsListTheirStatus()
    {
        QFETCH(QSize, size);
        ReservationCtrl *c = openList(size);
        QVERIFY(c);
        const QString tab
            = size == kPhone ? QStringLiteral("reservationTab_%1") : QStringLiteral("reservationFilter_%1");
        for (int i = 0; i < 5; ++i)
            QVERIFY2(ui->isShown(tab.arg(i)), qPrintable(tab.arg(i)));
        QCOMPARE(ui->text(tab.arg(2)), QStringLiteral("Khách đã đến"));
        QCOMPARE(ui->isShown(QStringLiteral("reservationPageM_tabs")), size == kPhone);
        QCOMPARE(ui->isShown(QStringLiteral("reservationPageW_filter")), size != kPhone);
        QCOMPARE(ui->isShown(QStringLiteral("reservationForm")), size != kPhone);
        QVERIFY(ui->item(tab.arg(0))->property("isSelected").toBool());
        // Opening the page has already asked for a list. With those requests counted first, the
        // last() below is the tab's request and not the opening's.
        const auto before = server.requestsTo(kPage).size();
        QVERIFY(ui->click(tab.arg(2)));
        QTRY_COMPARE(c->indexStatus(), 2);
        QTRY_VERIFY(server.requestsTo(kPage).size() > before);
        // The tab's index is not the status it asks for: tab 2 sends status=1.
        QCOMPARE(server.requestsTo(kPage).last().queryValue(QStringLiteral("status")), QStringLiteral("1"));
        QTRY_COMPARE(c->reservations().size(), 2);
        QTRY_VERIFY(ui->item(tab.arg(2))->property("isSelected").toBool());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void eachCardShowsTheActionsOfItsStatus_data() { addPhoneAndDesktopRows(); }
    void eachCardShowsTheActionsOfItsStatus()
    {
        QFETCH(QSize, size);
        ReservationCtrl *c = openList(size);
        QVERIFY(c);
        struct Expect
        {
            qint64 id;
            // One flag for two buttons: the waiting reservation offers both, the other three
            // neither.
            bool cancelAndCame;
            bool chooseTable;
            bool remove;
            const char *tag;
        };
        const QList<Expect> cards{{33, true, false, false, "Chờ xử lý"}, {31, false, true, false, "Khách đã đến"},
            {35, false, false, false, "Đã chọn chỗ"}, {36, false, false, true, "Huỷ đặt chỗ"}};
        for (const Expect &e : cards) {
            const QString card = QStringLiteral("reservationCard_%1").arg(rowOf(*c, e.id));
            QTRY_VERIFY2(ui->isShown(card), qPrintable(card));
            QCOMPARE(ui->isShown(card + "_cancel"), e.cancelAndCame);
            QCOMPARE(ui->isShown(card + "_came"), e.cancelAndCame);
            QCOMPARE(ui->isShown(card + "_chooseTable"), e.chooseTable);
            QCOMPARE(ui->isShown(card + "_delete"), e.remove);
            // The tag's object name has no row in it, so it is looked up inside this card; a
            // search of the whole page could not tell the cards apart.
            QCOMPARE(PageHarness::inside(ui->item(card), QStringLiteral("reservationStatusTag_text"))
                         ->property("text")
                         .toString(),
                QString::fromUtf8(e.tag));
        }
        // No name: the walk-in customer.
        QCOMPARE(ui->text(QStringLiteral("reservationCard_%1_name").arg(rowOf(*c, 34))), QStringLiteral("Khách lẻ"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a waiting reservation with a long customer name and note, THEN every text of every
    // card stays inside its card, the name takes at most two lines and ends with an ellipsis, the
    // two buttons are equally wide with their texts whole, and the form the card opens holds the
    // whole name and note.
    void longTextsStayInsideTheirCard_data() { addPhoneAndDesktopRows(); }
    void longTextsStayInsideTheirCard()
    {
        QFETCH(QSize, size);
        const QString name = QStringLiteral("Nguyễn Thị Thanh Hương Quỳnh Như Phương Thảo");
        const QString note = QStringLiteral("Đến muộn khoảng 20 phút, cần bàn cạnh cửa sổ và một ghế trẻ em");
        // Changed before the page opens, so the first load brings the long texts. Just the two
        // texts are given: the reservation keeps its waiting status, which the cancel and came
        // buttons checked below depend on.
        QVERIFY(server.collection(backend::ReservationEndpoints::reservationCollection)
                    ->update(101, QJsonObject{{"id", 33}, {"customerName", name}, {"note", note}}, s->clock.now()));
        ReservationCtrl *c = openList(size);
        QVERIFY(c);
        for (int row = 0; row < c->reservations().size(); ++row) {
            // A view may make its cards a little later on a busy machine.
            QQuickItem *card = nullptr;
            QTRY_VERIFY((card = ui->item(QStringLiteral("reservationCard_%1").arg(row))) != nullptr);
            // Every shown item of the card, texts included, lies inside it.
            QList<QQuickItem *> pending = card->childItems();
            // Walks the tree level by level: an item is taken from the front and its children join
            // the end. A hidden item is left out together with its children, as the cashier sees
            // none of them.
            while (!pending.isEmpty()) {
                QQuickItem *item = pending.takeFirst();
                if (!item->isVisible())
                    continue;
                pending << item->childItems();
                // An item's position is relative to its parent, so its rectangle is mapped to the
                // card first. Half a pixel is allowed on each side for fractional layouts: in a
                // card 300 wide a right edge at 300.4 passes and one at 301 fails.
                const QRectF r = item->mapRectToItem(card, QRectF(0, 0, item->width(), item->height()));
                QVERIFY2(r.left() >= -0.5 && r.top() >= -0.5 && r.right() <= card->width() + 0.5
                        && r.bottom() <= card->height() + 0.5,
                    qPrintable(QStringLiteral("row %1: %2 %3 at %4,%5 %6x%7 in %8x%9")
                                   .arg(row)
                                   .arg(QString::fromUtf8(item->metaObject()->className()), item->objectName())
                                   .arg(r.left())
                                   .arg(r.top())
                                   .arg(r.width())
                                   .arg(r.height())
                                   .arg(card->width())
                                   .arg(card->height())));
                // A text wider than its place wraps or ends with an ellipsis, never cut.
                if (item->inherits("QQuickText") && item->property("implicitWidth").toReal() > item->width() + 0.5) {
                    QVERIFY2(item->property("wrapMode").toInt() != 0 || item->property("elide").toInt() != 0,
                        qPrintable(item->property("text").toString()));
                }
            }
        }
        const int row = rowOf(*c, 33);
        const QString card = QStringLiteral("reservationCard_%1").arg(row);
        QQuickItem *label = ui->item(card + "_name");
        QVERIFY(label);
        // The text property keeps the whole name even when the drawn text is shortened. This shows
        // that the name reached the card; the line count and elide mode below tell how it is
        // drawn.
        QCOMPARE(label->property("text").toString(), name);
        QVERIFY(label->property("lineCount").toInt() <= 2);
        QVERIFY(label->property("lineCount").toInt() >= 1);
        QCOMPARE(label->property("elide").toInt(), int(Qt::ElideRight));
        QQuickItem *cancel = ui->item(card + "_cancel");
        QQuickItem *came = ui->item(card + "_came");
        QVERIFY(cancel && came);
        QCOMPARE(cancel->width(), came->width());
        for (QQuickItem *button : {cancel, came}) {
            QQuickItem *text = PageHarness::inside(button, button->objectName() + "_label");
            QVERIFY(text);
            QVERIFY2(!text->property("truncated").toBool(), qPrintable(text->property("text").toString()));
        }
        // The whole name and note are in the form the card opens.
        QVERIFY(ui->click(card + "_open"));
        QTRY_COMPARE(c->idUpdate(), 33);
        QCOMPARE(c->customerName(), name);
        QCOMPARE(c->note(), note);
        if (size == kPhone) {
            // On the phone the test changes pages by hand: it closes the list and opens the form
            // over the same controller, which still holds the reservation.
            ui->close();
            QVERIFY(ui->open(kFormPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(c)}}, size));
        }
        QTRY_COMPARE(ui->text(QStringLiteral("reservationForm_name")), name);
        QCOMPARE(ui->text(QStringLiteral("reservationForm_note")), note);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN no reservation, THEN the list shows its empty view: the calendar icon and the text.
    void anEmptyListShowsItsEmptyView_data() { addPhoneAndDesktopRows(); }
    void anEmptyListShowsItsEmptyView()
    {
        QFETCH(QSize, size);
        server.collection(backend::ReservationEndpoints::reservationCollection)->clear();
        AppConfig::instance().setViewSize(size);
        auto *c = ReservationCtrlImp::findOrRegister();
        QVERIFY(ui->open(kListPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(c)}}, size));
        // No rows and no loading is also the state before the first load, so the request must have
        // been sent as well before an empty list means anything.
        QTRY_VERIFY(!server.requestsTo(kPage).isEmpty() && !c->isLoading());
        QCOMPARE(c->reservations().size(), 0);
        QTRY_VERIFY(ui->isShown(QStringLiteral("reservationList_empty")));
        QCOMPARE(ui->text(QStringLiteral("reservationEmpty_text")), QStringLiteral("Không có lịch hẹn nào!"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aCardOpensTheForm_data() { addPhoneAndDesktopRows(); }
    void aCardOpensTheForm()
    {
        QFETCH(QSize, size);
        ReservationCtrl *c = openList(size);
        QVERIFY(c);
        // The seated ones: the card comes first.
        c->selectTab(3);
        // One reservation is seated, so number 35 must be in row 0. Waiting for the new size keeps
        // the click off the first card of the old list.
        QTRY_COMPARE(c->reservations().size(), 1);
        QTest::qWait(50);
        QVERIFY(ui->click(QStringLiteral("reservationCard_0_open")));
        QTRY_VERIFY(c->isUpdate());
        QCOMPARE(c->idUpdate(), 35);
        if (size == kPhone) {
            QCOMPARE(SessionFixture::route(), ReservationCtrlImp::kFormRoute);
            ui->close();
            QVERIFY(ui->open(kFormPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(c)}}, size));
        }
        // Seated: read-only, no confirm button.
        QTRY_COMPARE(ui->text(QStringLiteral("reservationForm_name")), QStringLiteral("Lê Thu Hà"));
        // A missing button proves little on a form that is not filled yet, which is why the name
        // is waited for first.
        QVERIFY(!ui->isShown(QStringLiteral("reservationForm_confirm")));
        QCOMPARE(ui->text(QStringLiteral("reservationForm_timeText")), QStringLiteral("12:00 - 04/05/2024"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theFormChecksThenSaves_data() { addPhoneAndDesktopRows(); }
    void theFormChecksThenSaves()
    {
        QFETCH(QSize, size);
        ReservationCtrl *c = openList(size);
        QVERIFY(c);
        c->resetData();
        if (size == kPhone) {
            ui->close();
            QVERIFY(ui->open(kFormPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(c)}}, size));
        }
        QTRY_VERIFY(ui->isShown(QStringLiteral("reservationForm_confirm")));
        // An empty form stops at its checks.
        QVERIFY(ui->click(QStringLiteral("reservationForm_confirm")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("reservationForm_nameError")));
        QCOMPARE(ui->text(QStringLiteral("reservationForm_nameError")),
            QStringLiteral("Tên khách hàng không được để trống!"));
        QVERIFY(server.requestsTo(kCreate).isEmpty());
        QVERIFY(ui->type(QStringLiteral("reservationForm_name_field"), QStringLiteral("Chị Mai")));
        QVERIFY(ui->type(QStringLiteral("reservationForm_phone_field"), QStringLiteral("0901234567")));
        QVERIFY(ui->type(QStringLiteral("reservationForm_people_field"), QStringLiteral("0")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("reservationForm_peopleError")));
        c->setPeopleCount(QStringLiteral("3"));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("reservationForm_nameError")));
        QCOMPARE(c->customerName(), QStringLiteral("Chị Mai"));
        QCOMPARE(c->customerPhone(), QStringLiteral("0901234567"));
        QCOMPARE(c->peopleError(), QString());
        // A second tap on the same button, as the clock stands still: the tap guard lets it through.
        TapGuard::shared().reset();
        QVERIFY(ui->click(QStringLiteral("reservationForm_confirm")));
        QTRY_VERIFY(!server.requestsTo(kCreate).isEmpty());
        const QJsonObject body = server.requestsTo(kCreate).last().jsonObject();
        QCOMPARE(body.value("customerName").toString(), QStringLiteral("Chị Mai"));
        QCOMPARE(body.value("customerPhone").toString(), QStringLiteral("0901234567"));
        // toInt() gives 0 for a JSON string, so this also shows that the count, held as the text
        // "3" in the form, is sent as a number.
        QCOMPARE(body.value("peopleCount").toInt(), 3);
        // The form is emptied once the save has gone through. Waiting for that lets the answer
        // arrive before the warnings are checked.
        QTRY_VERIFY(c->customerName().isEmpty());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestReservationPage)
#include "tst_reservationpage.moc"
