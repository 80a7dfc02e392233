// The staff-and-roles frame and the role screens as an owner uses them, over the stand-in, at
// phone and desktop sizes: the phone's tab bar and the desktop's side list, the role cards, a
// role opened in the editor (its own page on a phone, the right column on a desktop), a tick
// tapped, a built-in role read-only, and a new role saved through the form. No QML warning is
// allowed.
#include "frame/staffmanagectrlimp.h"
#include "routepageemployee.h"

#include "platform/router/routeentry.h"
#include "roleendpoints.h"
#include "utils/basicfunction.h"

#include <QJsonArray>
#include <QtQml/QQmlExtensionPlugin>

#include "pagesuite.h"
#include "stafftesthelpers.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_EmployeePlugin)

using namespace qorv;
using namespace qorv::employee;
using namespace qorv::test;

namespace {
const QStringList kCodes{QStringLiteral("0101"), QStringLiteral("0102"), QStringLiteral("0103"), QStringLiteral("0104"),
    QStringLiteral("0201"), QStringLiteral("0202"), QStringLiteral("0203"), QStringLiteral("0204")};

DisplayConfigModel entry(const QString &code, int position, const QString &name)
{
    DisplayConfigModel d;
    d.code = code;
    d.displayName = name;
    d.position = position;
    d.active = true;
    return d;
}
} // namespace

class TestRolePages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StaffSession> s;
    std::unique_ptr<PageHarness> ui;

    static StaffManageCtrl *frame() { return Registry::instance().find<StaffManageCtrl>(); }
    static PermissionCtrl *roles() { return Registry::instance().find<PermissionCtrl>(); }
    static PermissionDetailCtrl *editor() { return Registry::instance().find<PermissionDetailCtrl>(); }

    bool showTop(QSize size)
    {
        RouteEntry *top = Router::instance().top();
        if (!top)
            return false;
        return ui->open(top->page().toString(),
                   {{QStringLiteral("controller"), QVariant::fromValue(top->controller())},
                       {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(top)}},
                   size)
            != nullptr;
    }
    /// Opens "/staff" as the home tile does, at `size`, with the two entries at these positions.
    bool openFrame(QSize size, int staffPosition = 1, int rolePosition = 2)
    {
        s->login(size, kCodes);
        AppInfor::instance().updateDisplayConfig(
            {entry(QStringLiteral("NV/US"), staffPosition, QStringLiteral("Nhân viên")),
                entry(QStringLiteral("VT/US"), rolePosition, QStringLiteral("Vai trò"))});
        Router::instance().push(StaffManageCtrl::kRoute);
        if (!frame() || !showTop(size))
            return false;
        const bool loaded = QTest::qWaitFor([] { return roles() && roles()->roles().size() == 5; }, 5000);
        s->waitIdle();
        return loaded && ui->drawn();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        s = std::make_unique<StaffSession>(server);
        Router::instance().addRoutes(RoutePageEmployee::route());
        BasicFunction::setPresenter({[] {}, [](const QString &) {}});
        beginPageTest(*ui);
    }
    void cleanup()
    {
        endPageTest(*ui);
        BasicFunction::setPresenter({});
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // The phone: "Nhân viên" / "Vai trò" in the tab bar; the roles tab names the app bar and
    // lists the role cards.
    void thePhonesTabs()
    {
        QVERIFY(openFrame(kPhone));
        QVERIFY(ui->isShown(QStringLiteral("staffManage_tabBar")));
        QCOMPARE(ui->text(QStringLiteral("staffManage_tab_0")), QStringLiteral("Nhân viên"));
        QCOMPARE(ui->text(QStringLiteral("staffManage_tab_1")), QStringLiteral("Vai trò"));
        QCOMPARE(ui->text(QStringLiteral("staffManage_appBar_title")), QStringLiteral("Nhân viên"));
        QVERIFY(ui->isShown(QStringLiteral("staffMobilePage")));
        QVERIFY(ui->click(QStringLiteral("staffManage_tab_1")));
        QTRY_COMPARE(frame()->currentTab(), 1);
        QTRY_VERIFY(ui->isShown(QStringLiteral("permissionCard_0")));
        QCOMPARE(ui->text(QStringLiteral("staffManage_appBar_title")), QStringLiteral("Vai trò"));
        // The list makes its cards as it lays them out: the third may come a frame later.
        QTRY_COMPARE(ui->text(QStringLiteral("permissionCard_2_name")), QStringLiteral("Quản lý"));
        QCOMPARE(ui->text(QStringLiteral("permissionCard_2_code")), QStringLiteral("QL"));
        QVERIFY(!ui->isShown(QStringLiteral("permissionList_appBar")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The phone's two tabs are swiped as they are tapped: a swipe to the left shows the roles
    // under their title, one to the right the staff again; the tab bar follows.
    void thePhonesTabsFollowASwipe()
    {
        QVERIFY(openFrame(kPhone));
        QQuickItem *views = ui->item(QStringLiteral("staffManage_views"));
        QVERIFY(views);
        const auto swipe = [this, views](int dx) {
            const QPoint from = views->mapToScene(QPointF(views->width() / 2, views->height() / 2)).toPoint();
            QTest::mousePress(ui->window, Qt::LeftButton, {}, from);
            for (int step = 1; step <= 10; ++step)
                QTest::mouseMove(ui->window, from + QPoint(dx * step / 10, 0), 10);
            QTest::mouseRelease(ui->window, Qt::LeftButton, {}, from + QPoint(dx, 0), 10);
        };
        swipe(-250);
        QTRY_COMPARE(frame()->currentTab(), 1);
        QTRY_VERIFY(ui->isShown(QStringLiteral("permissionCard_0")));
        QTRY_COMPARE(ui->text(QStringLiteral("staffManage_appBar_title")), QStringLiteral("Vai trò"));
        QTRY_COMPARE(ui->item(QStringLiteral("staffManage_tabBar"))->property("currentIndex").toInt(), 1);
        swipe(250);
        QTRY_COMPARE(frame()->currentTab(), 0);
        QTRY_COMPARE(ui->text(QStringLiteral("staffManage_appBar_title")), QStringLiteral("Nhân viên"));
        QTRY_COMPARE(ui->item(QStringLiteral("staffManage_tabBar"))->property("currentIndex").toInt(), 0);
        // A tap on the tab bar moves the pages as well.
        QVERIFY(ui->click(QStringLiteral("staffManage_tab_1")));
        QTRY_COMPARE(views->property("currentIndex").toInt(), 1);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The desktop with the roles first: the side list starts on the roles, with the list and
    // the editor's prompt; a card opens the role in the editor, a tick tapped partly ticks its
    // group.
    void theDesktopsColumns()
    {
        QVERIFY(openFrame(kDesktop, 2, 1));
        QCOMPARE(frame()->currentTab(), 1);
        QVERIFY(ui->isShown(QStringLiteral("staffManageW_tab_1")));
        QVERIFY(ui->isShown(QStringLiteral("staffManageW_tab_0")));
        QCOMPARE(ui->text(QStringLiteral("permissionList_appBar_title")), QStringLiteral("Vai trò"));
        QCOMPARE(
            ui->text(QStringLiteral("permissionDetail_empty")), QStringLiteral("Hãy chọn hoặc tạo thêm vai trò mới"));
        QVERIFY(ui->tap(QStringLiteral("permissionCard_3_tap")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("permissionDetail_code")), QStringLiteral("TN"));
        QCOMPARE(ui->text(QStringLiteral("permissionDetail_appBar_title")), QStringLiteral("Chi tiết vai trò"));
        QVERIFY(editor()->isEditable());
        QTRY_VERIFY(ui->isShown(QStringLiteral("permissionDetail_alert")));
        QVERIFY(ui->isShown(QStringLiteral("permissionDetail_delete")));
        QCOMPARE(ui->text(QStringLiteral("permissionDetail_save")), QStringLiteral("Cập nhật"));
        QVERIFY(ui->tap(QStringLiteral("permissionItem_0_tick")));
        QTRY_COMPARE(editor()->permissionTree().first().checked, std::optional<bool>(true));
        // The staff entry swaps in the staff list and its detail.
        QVERIFY(ui->tap(QStringLiteral("staffManageW_tab_0")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("staffDetailPage")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A built-in role: no save, no bin, no banner; "Nhân bản" makes the copy, saved as a new role.
    void aBuiltInRoleDuplicatedAndSaved_data() { addPhoneAndDesktopRows(); }
    void aBuiltInRoleDuplicatedAndSaved()
    {
        QFETCH(QSize, size);
        QVERIFY(openFrame(size));
        frame()->selectTab(1);
        QVERIFY(ui->drawn());
        roles()->goToDetail(1002);
        if (size == kPhone) {
            QTRY_COMPARE(SessionFixture::route(), RoutePageEmployee::permissionDetailRoute);
            QVERIFY(showTop(size));
        }
        QTRY_COMPARE(ui->fieldText(QStringLiteral("permissionDetail_code")), QStringLiteral("CASHIER"));
        QVERIFY(ui->drawn());
        QVERIFY(!ui->isShown(QStringLiteral("permissionDetail_save")));
        QVERIFY(!ui->isShown(QStringLiteral("permissionDetail_delete")));
        QVERIFY(!ui->isShown(QStringLiteral("permissionDetail_alert")));
        QVERIFY(ui->tap(QStringLiteral("permissionItem_0_tick")));
        QCOMPARE(editor()->permissionTree().first().checked, std::optional<bool>(false));
        QVERIFY(ui->tap(QStringLiteral("permissionDetail_duplicate")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("permissionDetail_save")));
        QCOMPARE(ui->text(QStringLiteral("permissionDetail_save")), QStringLiteral("Thêm mới"));
        QCOMPARE(ui->fieldText(QStringLiteral("permissionDetail_code")), QString());
        QVERIFY(ui->type(QStringLiteral("permissionDetail_code"), QStringLiteral("TN3")));
        QVERIFY(ui->type(QStringLiteral("permissionDetail_name"), QStringLiteral("Thu ngân ca tối")));
        QVERIFY(ui->tap(QStringLiteral("permissionDetail_save")));
        QTRY_VERIFY(!server.requestsTo(backend::RoleEndpoints::createPath).isEmpty());
        const QJsonObject body
            = QJsonDocument::fromJson(server.requestsTo(backend::RoleEndpoints::createPath).last().body).object();
        QCOMPARE(body.value("name").toString(), QStringLiteral("Thu ngân ca tối"));
        QCOMPARE(body.value("permissions").toArray(), (QJsonArray{701, 702, 2402}));
        QTRY_COMPARE(roles()->roles().size(), 6);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // An empty form says what is missing under each field.
    void theFieldsMessages()
    {
        QVERIFY(openFrame(kDesktop));
        frame()->selectTab(1);
        QTRY_VERIFY(ui->isShown(QStringLiteral("permissionList_add")));
        QVERIFY(ui->tap(QStringLiteral("permissionList_add")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("permissionDetail_save")));
        QCOMPARE(ui->text(QStringLiteral("permissionDetail_appBar_title")), QStringLiteral("Tạo mới vai trò"));
        QVERIFY(!ui->isShown(QStringLiteral("permissionDetail_duplicate")));
        QVERIFY(ui->tap(QStringLiteral("permissionDetail_save")));
        QTRY_COMPARE(
            ui->fieldError(QStringLiteral("permissionDetail_code")), QStringLiteral("Mã vai trò không được để trống!"));
        QCOMPARE(ui->fieldError(QStringLiteral("permissionDetail_name")),
            QStringLiteral("Tên vai trò không được để trống!"));
        QVERIFY(server.requestsTo(backend::RoleEndpoints::createPath).isEmpty());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestRolePages)
#include "tst_rolepages.moc"
