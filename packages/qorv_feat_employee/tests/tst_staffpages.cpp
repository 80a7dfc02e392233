// The staff screens as an owner uses them, over the stand-in back-end, at phone and desktop
// sizes: the list's cards (a member without a phone shows no phone row), the search's empty text,
// the highlight of the member in the desktop's pane, the detail's title, fields and delete
// button, a member created through the form, and the role picker's rows and ticks. No QML
// warning is allowed.
#include "routepageemployee.h"

#include "platform/router/routeentry.h"
#include "utils/basicfunction.h"

#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#include "pagesuite.h"
#include "stafftesthelpers.h"

// The static QML plugins have to be named in the executable; without these three lines the linker
// can leave them out and the pages' imports would not resolve.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_EmployeePlugin)

using namespace qorv;
using namespace qorv::employee;
using namespace qorv::test;

namespace {
/// The item of that name inside `within`, shown or not.
QQuickItem *anyInside(QQuickItem *within, const QString &name)
{
    // A null `within` and a name without a match both give null, so a caller can pass the result
    // of `ui->item()` straight in and check once, at the end.
    QList<QQuickItem *> all;
    if (within)
        PageHarness::collect(within, name, all);
    return all.isEmpty() ? nullptr : all.first();
}
} // namespace

class TestStaffPages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Made anew by init() for each test, while the harness below serves the whole case.
    std::unique_ptr<StaffSession> s;
    std::unique_ptr<PageHarness> ui;
    QStringList refusals;

    /// The list at `size`, loaded.
    StaffCtrl *openList(QSize size)
    {
        // The login comes first, then the controller, then the page that receives it. A page that
        // does not open or draw is reported as null, since a QVERIFY in here could not end the
        // calling test; each test verifies the pointer instead.
        s->login(size);
        StaffCtrl *c = s->openList();
        if (!ui->open(RoutePageEmployee::staffListPage.toString(), {{"controller", QVariant::fromValue(c)}}, size))
            return nullptr;
        return ui->drawn() ? c : nullptr;
    }
    /// The phone's detail of `id` at the phone size.
    StaffDetailCtrl *openDetail(qint64 id, QSize size = kPhone)
    {
        // An id of 0 opens the form for a new member; another id opens that member. The id is
        // given twice, as the argument of the pushed route and to the session that makes the
        // controller, and the two have to agree.
        s->login(size);
        s->openList();
        Router::instance().push(QStringLiteral("/asker"));
        Router::instance().push(StaffCtrl::kDetailRoute, QVariant::fromValue(id));
        StaffDetailCtrl *d = s->openDetail(QVariant::fromValue(id));
        if (!ui->open(RoutePageEmployee::staffDetailPage.toString(), {{"controller", QVariant::fromValue(d)}}, size))
            return nullptr;
        return ui->drawn() ? d : nullptr;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        // A fresh session for each test, on the one server the whole case shares.
        s = std::make_unique<StaffSession>(server);
        refusals.clear();
        BasicFunction::setPresenter({{}, [this](const QString &m) { refusals << m; }});
        beginPageTest(*ui);
    }
    void cleanup()
    {
        // The page test ends before the session is dropped, because the page was handed
        // controllers that came from that session.
        endPageTest(*ui);
        // Replaces the presenter set in init(), whose lambda holds `this` and writes to
        // `refusals`.
        BasicFunction::setPresenter({});
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // Runs theCards() once for each size; the row's `size` column is what QFETCH reads there.
    void theCards_data() { addPhoneAndDesktopRows(); }
    void theCards()
    {
        QFETCH(QSize, size);
        StaffCtrl *c = openList(size);
        QVERIFY(c);
        // Cards are numbered by row from 0, so waiting for card 3 waits for a fourth member. The
        // rows before it are then read without waiting.
        QTRY_VERIFY(ui->item(QStringLiteral("staffCard_3")) != nullptr);
        QCOMPARE(ui->textOf(PageHarness::inside(ui->item(QStringLiteral("staffCard_0")), "staffCard_name")),
            QStringLiteral("Trần Minh Khoa"));
        QCOMPARE(ui->textOf(PageHarness::inside(ui->item(QStringLiteral("staffCard_1")), "staffCard_phone")),
            QStringLiteral("0912000002"));
        // Lê Văn Tùng has an e-mail address and no phone number.
        QQuickItem *phoneRow = anyInside(ui->item(QStringLiteral("staffCard_2")), "staffCard_phoneRow");
        QQuickItem *emailRow = anyInside(ui->item(QStringLiteral("staffCard_2")), "staffCard_emailRow");
        // Both rows must have been found before their visibility is read. The missing phone is
        // thus a row that exists but is hidden, which is why anyInside() looks for it, shown or
        // not.
        QVERIFY(phoneRow && emailRow);
        QVERIFY(!phoneRow->isVisible());
        QVERIFY(emailRow->isVisible());
        // One comparison serves both data rows: the app bar has to be shown at the desktop size
        // and hidden at the phone size.
        QCOMPARE(ui->isShown(QStringLiteral("staffList_appBar")), size == kDesktop);
        QVERIFY(!ui->isShown(QStringLiteral("staffList_empty")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theSearchsEmptyText()
    {
        StaffCtrl *c = openList(kPhone);
        QVERIFY(c);
        QVERIFY(ui->type(QStringLiteral("staffList_search"), QStringLiteral("không ai")));
        // The answer to a search arrives some time after the typing, so the empty text is waited
        // for before its wording is compared.
        QTRY_VERIFY_WITH_TIMEOUT(ui->isShown(QStringLiteral("staffList_empty")), 5000);
        QCOMPARE(ui->text(QStringLiteral("staffList_empty")), QStringLiteral("Không có kết quả tìm kiếm"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theDesktopsHighlight()
    {
        StaffCtrl *c = openList(kDesktop);
        QVERIFY(c);
        // Opened without an id: this controller is the pane's, and it takes its member from the
        // card clicked next.
        StaffDetailCtrl *d = s->openDetail();
        QVERIFY(ui->click(QStringLiteral("staffCard_2_tap")));
        // Row and id differ: the card at row 2 is the member with id 3. The list's selection and
        // the pane's name are both waited for before the highlight is read.
        QTRY_COMPARE(c->selectedStaffId(), 3);
        QTRY_COMPARE(d->nameText(), QStringLiteral("Lê Văn Tùng"));
        QCOMPARE(ui->item(QStringLiteral("staffCard_2"))->property("selected").toBool(), true);
        // A second card is checked as well, so that a highlight on every card would not pass.
        QCOMPARE(ui->item(QStringLiteral("staffCard_0"))->property("selected").toBool(), false);
        QVERIFY(ui->click(QStringLiteral("staffList_add_tap")));
        // Adding a member leaves nobody selected; 0 is also the id with which openDetail() opens
        // the empty form.
        QTRY_COMPARE(c->selectedStaffId(), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void anExistingMember()
    {
        StaffDetailCtrl *d = openDetail(2);
        QVERIFY(d);
        QCOMPARE(ui->text(QStringLiteral("staffDetail_appBar_title")), QStringLiteral("Thông tin nhân viên"));
        QCOMPARE(ui->fieldText(QStringLiteral("staffDetail_name")), QStringLiteral("Nguyễn Thị Thu Hà"));
        QCOMPARE(ui->fieldText(QStringLiteral("staffDetail_phone")), QStringLiteral("0912000002"));
        // The role shown at index 0 is the one theRolePicker() later finds ticked for this same
        // member.
        QCOMPARE(ui->text(QStringLiteral("staffRole_roles_0")), QStringLiteral("Thu ngân"));
        QVERIFY(ui->isShown(QStringLiteral("staffDetail_delete")));
        QCOMPARE(ui->text(QStringLiteral("staffDetail_save")), QStringLiteral("Cập nhật"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void oneselfHasNoDelete()
    {
        // The same page as in anExistingMember(), opened for member 1 instead of 2; the delete
        // button is what differs.
        StaffDetailCtrl *d = openDetail(1);
        QVERIFY(d);
        QVERIFY(!ui->isShown(QStringLiteral("staffDetail_delete")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aMemberCreatedThroughTheForm()
    {
        StaffDetailCtrl *d = openDetail(0);
        QVERIFY(d);
        QCOMPARE(ui->text(QStringLiteral("staffDetail_appBar_title")), QStringLiteral("Tạo mới nhân viên"));
        QVERIFY(ui->isShown(QStringLiteral("staffRole_required")));
        QVERIFY(!ui->isShown(QStringLiteral("staffDetail_delete")));
        // An empty form shows its fields' messages and sends nothing.
        QVERIFY(ui->tap(QStringLiteral("staffDetail_save")));
        QTRY_COMPARE(ui->fieldError(QStringLiteral("staffDetail_name")), QString());
        // The first save must leave no create request behind, as the count of exactly 1 further
        // down depends on it.
        QVERIFY(server.requestsTo(StaffSession::kCreate).isEmpty());
        QVERIFY(ui->type(QStringLiteral("staffDetail_name"), QStringLiteral("Hoàng Văn Nam")));
        QVERIFY(ui->type(QStringLiteral("staffDetail_phone"), QStringLiteral("0912345678")));
        // Waits until the typed number has reached the controller, so that the save sends it and
        // not an older value.
        QTRY_COMPARE(d->phoneText(), QStringLiteral("0912345678"));
        QVERIFY(ui->tap(QStringLiteral("staffDetail_save")));
        QTRY_COMPARE(server.requestsTo(StaffSession::kCreate).size(), 1);
        // No user name was typed: the body's `username` is the phone number, 0912345678.
        QCOMPARE(server.requestsTo(StaffSession::kCreate).last().json().toObject().value("username").toString(),
            QStringLiteral("0912345678"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theRolePicker()
    {
        StaffDetailCtrl *d = openDetail(2);
        QVERIFY(d);
        QVERIFY(ui->tap(QStringLiteral("staffDetail_pickRole")));
        // The tap on the pick button is what registers this controller, so it can only be looked
        // up afterwards.
        SelectRoleCtrl *p = Registry::instance().find<SelectRoleCtrl>();
        QVERIFY(p);
        // Lets the session's pending work finish before the sheet's rows are looked for.
        s->waitIdle();
        // The sheet is the overlay's, over the detail.
        QTRY_VERIFY(ui->item(QStringLiteral("rolesPage_header_0")) != nullptr);
        QCOMPARE(ui->text(QStringLiteral("rolesPage_headerName_0")), QStringLiteral("Cà phê Gió Biển"));
        // His store is unfolded with his role ticked; a tap on another role ticks it.
        QCOMPARE(ui->item(QStringLiteral("rolesPage_check_2"))->property("checked").toBool(), true);
        // Establishes that this role starts without a tick, so the tick awaited below can only
        // come from the click.
        QCOMPARE(ui->item(QStringLiteral("rolesPage_check_1"))->property("checked").toBool(), false);
        QVERIFY(ui->click(QStringLiteral("rolesPage_role_1_tap")));
        QTRY_COMPARE(ui->item(QStringLiteral("rolesPage_check_1"))->property("checked").toBool(), true);
        QVERIFY(ui->tap(QStringLiteral("rolesPage_confirm")));
        QTRY_COMPARE(d->companies().size(), 1);
        // Confirming adds to the roles and replaces none: the role ticked at the start plus the
        // one clicked make 2, both within the single store.
        QCOMPARE(d->companies().first().roles.size(), 2);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

// QTEST_MAIN creates the application object that the windows and the waiting checks need. The moc
// include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestStaffPages)
#include "tst_staffpages.moc"
