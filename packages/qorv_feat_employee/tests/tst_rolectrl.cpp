// The roles side against the in-process stand-in: the role list (its page size by layout, the
// search, the way into a role behind "0201" / "0202"), the role editor (a new role's ticks and the
// ids it saves, a built-in role read-only, Duplicate, the refusals shown, one save at a time,
// delete) and the frame's tabs from the display configuration.
#include "stafftesthelpers.h"

#include "editor/permissiondetailctrlimp.h"
#include "editor/permissiontree.h"
#include "frame/staffmanagectrlimp.h"
#include "list/permissionctrlimp.h"

#include "roleendpoints.h"
#include "script.h"
#include "sessionfixture.h"
#include "utils/basicfunction.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>

using namespace qorv;
using namespace qorv::employee;
using namespace qorv::test;

namespace {
// Unqualified, these names mean the role paths in the tests below. StaffSession has members of the
// same names for the staff paths, and those need the StaffSession:: prefix.
const QString kList = backend::RoleEndpoints::listPath;
const QString kCreate = backend::RoleEndpoints::createPath;
const QString kUpdate = backend::RoleEndpoints::updatePath;
const QString kRefused = BasicFunction::kRefusedMessage;
// Granted whole by default. A test of one refusal copies the list, takes a single code out and
// grants the copy, so nothing else can be the cause of the refusal.
const QStringList kRoleCodes{QStringLiteral("0201"), QStringLiteral("0202"), QStringLiteral("0203"),
    QStringLiteral("0204"), QStringLiteral("0101"), QStringLiteral("0102"), QStringLiteral("0103"),
    QStringLiteral("0104")};

// Keeps the controller's own order, so a comparison with it checks the sorting as well as the
// content.
QStringList names(const PermissionCtrl *c)
{
    QStringList out;
    for (const PermissionRespone &r : c->roles())
        out << r.name;
    return out;
}

// An empty `name` gives an entry without a display name; the "only staff" row uses this to expect
// an empty staff title.
DisplayConfigModel entry(const QString &code, bool active, int position, const QString &name = {})
{
    DisplayConfigModel d;
    d.code = code;
    d.displayName = name;
    d.position = position;
    d.active = active;
    return d;
}
} // namespace

class TestRoleCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // The controllers the tests hold as raw pointers are closed when this session goes, so none
    // may be kept from one test to the next.
    std::unique_ptr<StaffSession> s;
    // The messages passed to BasicFunction's presenter, in order. Tests compare the whole list, so
    // a second, unexpected message fails them too.
    QStringList refusals;

    // Registers the implementation under its interface, the type that find<PermissionCtrl>() looks
    // up. It waits for at least one role, so it suits only a store whose first page is not empty.
    PermissionCtrl *openList()
    {
        auto *c = Registry::instance().put<PermissionCtrl>(makeShared<PermissionCtrlImp>());
        tryVerify([&] { return !c->roles().isEmpty(); }, "the first page");
        s->waitIdle();
        return c;
    }
    /// The editor as a phone's route opens it for `id`, its tree (and role) loaded.
    PermissionDetailCtrl *openEditor(const QVariant &id)
    {
        auto *c = PermissionDetailCtrlImp::obtain(id);
        tryVerify([&] { return !c->permissionTree().isEmpty(); }, "the tree");
        // The tree alone does not show that the role's own answer is in. waitIdle() returns once
        // 60 ms pass without a new request being logged.
        s->waitIdle();
        return c;
    }
    [[nodiscard]] QJsonObject lastBody(const QString &path) const
    {
        // Needs at least one request to `path`, as last() must not be called on an empty list; the
        // tests wait for the request first. A body that is not a JSON object comes out as an empty
        // object.
        return QJsonDocument::fromJson(server.requestsTo(path).last().body).object();
    }
    [[nodiscard]] QJsonObject storeRoleNamed(const QString &name)
    {
        for (const QJsonObject &r : server.collection(backend::EmployeeEndpoints::roleCollection)->records()) {
            if (r.value("name").toString() == name)
                return r;
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StaffSession::startCase(server)); }
    void init()
    {
        // Each test counts from a fresh start: five roles, or exactly one creation, holds only if
        // nothing is left from the test before.
        s = std::make_unique<StaffSession>(server);
        // StaffSession passes on the staff detail and "/asker" routes, so the role editor's route
        // is added here. Its other two fields stay empty because the tests look just at the
        // route's name and arguments.
        Router::instance().addRoutes({{PermissionCtrl::kDetailRoute, {}, {}}});
        refusals.clear();
        BasicFunction::setPresenter({[] {}, [this](const QString &m) { refusals << m; }});
    }
    void cleanup()
    {
        // The presenter belongs to BasicFunction, not to the session, and its lambda captures this
        // object, so it has to be taken down separately.
        BasicFunction::setPresenter({});
        s.reset();
    }

    // ---- the role list ----

    void theFirstPageBySize_data()
    {
        QTest::addColumn<QSize>("layout");
        QTest::addColumn<QString>("size");
        QTest::newRow("phone") << StaffSession::kPhone << QStringLiteral("10");
        QTest::newRow("tablet") << StaffSession::kTablet << QStringLiteral("20");
    }
    void theFirstPageBySize()
    {
        QFETCH(QSize, layout);
        QFETCH(QString, size);
        // The layout has to be set before the list is opened, because the first request already
        // carries the page size that follows from it.
        s->login(layout, kRoleCodes);
        PermissionCtrl *c = openList();
        // Checks the model's signals and indexes through the search, the refresh and the load-more
        // below, and reports a broken rule as a test failure.
        QAbstractItemModelTester tester(c->rolesModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto &sent = server.requestsTo(kList).last();
        QCOMPARE(sent.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(sent.queryValue("size"), size);
        QCOMPARE(names(c), (QStringList{"Quản trị viên", "Thu ngân mặc định", "Quản lý", "Thu ngân", "Phục vụ"}));
        // Titles are compared as translation keys here; tst_rolepages checks the words on the
        // screen.
        QCOMPARE(c->title(), QStringLiteral("permission_label"));
        // A search sends its keyword; a pull-down keeps it; the clear button lists all again.
        c->functionSearch(QStringLiteral("phuc"));
        s->waitIdle();
        // The keyword has no diacritics and still finds "Phục vụ".
        QCOMPARE(names(c), (QStringList{"Phục vụ"}));
        c->onRefresh();
        s->waitIdle();
        QCOMPARE(server.requestsTo(kList).last().queryValue("keyword"), QStringLiteral("phuc"));
        c->functionSearch(QString());
        s->waitIdle();
        QCOMPARE(c->roles().size(), 5);
        // A load-more past the end appends nothing and leaves the counter one higher.
        c->onLoadMore();
        s->waitIdle();
        // The five roles fit in the first page, whether it holds 10 or 20, so page 1 has nothing
        // to add while the counter goes from 0 to 1.
        QCOMPARE(c->page, 1);
        QCOMPARE(c->roles().size(), 5);
    }

    void theWayIntoARole_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("refusedCode");
        // Id 0 stands for a role yet to be made and needs the right to create; any existing id,
        // such as 3, needs "0202" instead.
        QTest::newRow("a new role without 0201") << qint64(0) << QStringLiteral("0201");
        QTest::newRow("a role without 0202") << qint64(3) << QStringLiteral("0202");
    }
    void theWayIntoARole()
    {
        QFETCH(qint64, id);
        QFETCH(QString, refusedCode);
        QStringList codes = kRoleCodes;
        codes.removeAll(refusedCode);
        s->login(StaffSession::kPhone, codes);
        PermissionCtrl *c = openList();
        finish(c->goToDetail(id));
        QCOMPARE(refusals, QStringList{kRefused});
        QVERIFY(SessionFixture::route() != PermissionCtrl::kDetailRoute);
        // With the code the phone opens the editor's route with the id.
        StaffSession::grant(kRoleCodes);
        // The refusal from the first attempt is still in the list and would fail the isEmpty()
        // check at the end.
        refusals.clear();
        c->goToDetail(id);
        QTRY_COMPARE(SessionFixture::route(), PermissionCtrl::kDetailRoute);
        // The id travels as the route's argument, 0 included, so the editor can tell a new role
        // from an existing one.
        QCOMPARE(Router::instance().top()->arguments().toLongLong(), id);
        QVERIFY(refusals.isEmpty());
    }

    // ---- the editor ----

    // A new role: nothing ticked; two of the staff group's four children send those two ids, all
    // four send the group and the four; the body carries the session's store and no id.
    void aNewRoleSavesItsTicks_data()
    {
        QTest::addColumn<QList<int>>("children");
        QTest::addColumn<QJsonArray>("sent");
        // Child indexes 2 and 0 are ids 103 and 101. They are tapped in that order but sent in the
        // tree's order, and the group's own id 1 is sent only when all its children are ticked.
        QTest::newRow("two of four") << QList<int>{2, 0} << QJsonArray{101, 103};
        QTest::newRow("all four") << QList<int>{0, 1, 2, 3} << QJsonArray{1, 101, 102, 103, 104};
    }
    void aNewRoleSavesItsTicks()
    {
        QFETCH(QList<int>, children);
        QFETCH(QJsonArray, sent);
        s->login(StaffSession::kPhone, kRoleCodes);
        PermissionCtrl *list = openList();
        PermissionDetailCtrl *c = openEditor(QVariant::fromValue(qint64(0)));
        QAbstractItemModelTester tester(c->treeModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // isCreate() has three states: true for a new role, false for an existing one, and no
        // value while a tablet's editor shows its prompt.
        QCOMPARE(c->isCreate(), std::optional<bool>(true));
        QVERIFY(c->isEditable());
        QCOMPARE(c->title(), QStringLiteral("permission_createPermission"));
        QCOMPARE(c->saveText(), QStringLiteral("permission_add"));
        QVERIFY(PermissionTree::selectedIds(c->permissionTree()).isEmpty());
        for (int child : std::as_const(children))
            c->onTapChild(0, child);
        // No value means partly ticked: two of four children give nullopt, four of four give true.
        QCOMPARE(c->permissionTree().first().checked,
            children.size() == 4 ? std::optional<bool>(true) : std::optional<bool>(std::nullopt));
        c->setCodeText(QStringLiteral("KT"));
        c->setNameText(QStringLiteral("Kế toán"));
        // Taken just before the save, so that a higher count afterwards proves the list was loaded
        // again because of it.
        const int listLoads = int(server.requestsTo(kList).size());
        c->save();
        tryVerify([&] { return !server.requestsTo(kCreate).isEmpty(); }, "the creation");
        s->waitIdle();
        const QJsonObject body = lastBody(kCreate);
        QCOMPARE(body.keys().size(), 5);
        // QJsonValue::isNull() is false for an absent key, so the id has to be among the five keys
        // and be null; leaving it out would fail here.
        QVERIFY(body.value("id").isNull());
        QCOMPARE(body.value("comId").toInteger(), 101);
        QCOMPARE(body.value("permissions").toArray(), sent);
        QCOMPARE(storeRoleNamed(QStringLiteral("Kế toán")).value("permissions").toArray(), sent);
        // The second value is the success flag: true for a success, false for a refusal.
        QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("Thêm mới vai trò thành công"), QVariant(true)));
        QVERIFY(int(server.requestsTo(kList).size()) > listLoads);
        QTRY_COMPARE(names(list).last(), QStringLiteral("Kế toán"));
    }

    // An existing role loads its ticks; an update sends the session's store and the role's id.
    void anUpdateSendsTheRolesIdAndTheStore()
    {
        s->login(StaffSession::kPhone, kRoleCodes);
        openList();
        PermissionDetailCtrl *c = openEditor(QVariant::fromValue(qint64(2)));
        QCOMPARE(c->isCreate(), std::optional<bool>(false));
        QVERIFY(c->isEditable());
        QCOMPARE(c->codeText(), QStringLiteral("TN"));
        QCOMPARE(c->saveText(), QStringLiteral("permission_update"));
        // 701, 702 of the order group's seven: partly ticked.
        QCOMPARE(PermissionTree::selectedIds(c->permissionTree()), (QList<qint64>{701, 702, 2402, 2701}));
        // Only the name is edited, so the code and the ticks in the body below must come back
        // exactly as they were loaded.
        c->setNameText(QStringLiteral("Thu ngân ca sáng"));
        c->save();
        tryVerify([&] { return !server.requestsTo(kUpdate).isEmpty(); }, "the update");
        s->waitIdle();
        const QJsonObject body = lastBody(kUpdate);
        QCOMPARE(body.value("id").toInteger(), 2);
        QCOMPARE(body.value("comId").toInteger(), 101);
        QCOMPARE(body.value("code").toString(), QStringLiteral("TN"));
        QCOMPARE(body.value("permissions").toArray(), (QJsonArray{701, 702, 2402, 2701}));
        QCOMPARE(snackBars().last().second, QVariant(true));
    }

    // A built-in role: read-only, taps change nothing; Duplicate makes an editable copy with the
    // same ticks and empty fields, which saves as a new role.
    void aBuiltInRoleIsReadOnlyAndDuplicates()
    {
        s->login(StaffSession::kPhone, kRoleCodes);
        openList();
        PermissionDetailCtrl *c = openEditor(QVariant::fromValue(qint64(1002)));
        QCOMPARE(c->isCreate(), std::optional<bool>(false));
        QVERIFY(!c->isEditable());
        // A copy of the whole tree, so the comparison after a group tap and a child tap would
        // catch a change in any row.
        const QList<PermissionAllRespone> before = c->permissionTree();
        c->onTapParent(0);
        c->onTapChild(6, 0);
        QCOMPARE(c->permissionTree(), before);
        c->save();
        s->waitIdle();
        QVERIFY(server.requestsTo(kUpdate).isEmpty());
        c->duplicatePermission();
        QCOMPARE(c->isCreate(), std::optional<bool>(true));
        QVERIFY(c->isEditable());
        QCOMPARE(c->codeText(), QString());
        QCOMPARE(c->title(), QStringLiteral("permission_createPermission"));
        // The copy takes over the loaded ticks although its code is cleared; these same three ids
        // must reach the creation below.
        QCOMPARE(PermissionTree::selectedIds(c->permissionTree()), (QList<qint64>{701, 702, 2402}));
        c->setCodeText(QStringLiteral("TN2"));
        c->setNameText(QStringLiteral("Thu ngân 2"));
        c->save();
        tryVerify([&] { return !server.requestsTo(kCreate).isEmpty(); }, "the copy's creation");
        s->waitIdle();
        QVERIFY(lastBody(kCreate).value("id").isNull());
        QCOMPARE(
            storeRoleNamed(QStringLiteral("Thu ngân 2")).value("permissions").toArray(), (QJsonArray{701, 702, 2402}));
    }

    // A copy is a new role: without "0201" Duplicate shows the refusal and changes nothing.
    void duplicateNeedsTheRightToCreate()
    {
        QStringList codes = kRoleCodes;
        codes.removeAll(QStringLiteral("0201"));
        s->login(StaffSession::kPhone, codes);
        openList();
        PermissionDetailCtrl *c = openEditor(QVariant::fromValue(qint64(3)));
        c->duplicatePermission();
        QCOMPARE(refusals, QStringList{kRefused});
        // Still the existing role with its code in place: the right is checked before any field is
        // cleared.
        QCOMPARE(c->isCreate(), std::optional<bool>(false));
        QCOMPARE(c->codeText(), QStringLiteral("PV"));
    }

    // The group without children follows the role and flips with each tap.
    void theChildlessGroupFollowsTheRole()
    {
        s->login(StaffSession::kPhone, kRoleCodes);
        openList();
        PermissionDetailCtrl *c = openEditor(QVariant::fromValue(qint64(3)));
        int single = -1;
        for (int i = 0; i < c->permissionTree().size(); ++i) {
            if (c->permissionTree().at(i).children.isEmpty())
                single = i;
        }
        // Without a childless group `single` stays -1, which at() below must not be given.
        QVERIFY(single >= 0);
        // With no children to be partly ticked, this group goes between false and true, and its
        // own id, 17, is what gets sent.
        QCOMPARE(c->permissionTree().at(single).checked, std::optional<bool>(false));
        c->onTapParent(single);
        QCOMPARE(c->permissionTree().at(single).checked, std::optional<bool>(true));
        QVERIFY(PermissionTree::selectedIds(c->permissionTree()).contains(17));
        c->onTapParent(single);
        QVERIFY(!PermissionTree::selectedIds(c->permissionTree()).contains(17));
    }

    // Empty fields: their messages, nothing sent; the refused codes show the refusal.
    void whatStopsASave()
    {
        s->login(StaffSession::kPhone, kRoleCodes);
        openList();
        PermissionDetailCtrl *c = openEditor(QVariant::fromValue(qint64(0)));
        // Spaces alone count as empty. The name is never set, so one save has to report both
        // fields.
        c->setCodeText(QStringLiteral("   "));
        c->save();
        s->waitIdle();
        QCOMPARE(c->codeError(), QStringLiteral("Mã vai trò không được để trống!"));
        QCOMPARE(c->nameError(), QStringLiteral("Tên vai trò không được để trống!"));
        QVERIFY(server.requestsTo(kCreate).isEmpty());
        // Without "0203" the save shows the refusal and sends nothing.
        QStringList codes = kRoleCodes;
        codes.removeAll(QStringLiteral("0203"));
        // Withdrawn while the editor is open, which shows that "0203" is checked at the save and
        // not just on the way in.
        StaffSession::grant(codes);
        // Both fields are filled so that the missing right is the one thing left to stop the save.
        c->setCodeText(QStringLiteral("KT"));
        c->setNameText(QStringLiteral("Kế toán"));
        c->save();
        s->waitIdle();
        QCOMPARE(refusals, QStringList{kRefused});
        QVERIFY(server.requestsTo(kCreate).isEmpty());
    }

    // The back-end's refusal shows in red and keeps the form; two presses send one request.
    void aRefusalShowsAndOneSaveAtATime()
    {
        s->login(StaffSession::kPhone, kRoleCodes);
        openList();
        PermissionDetailCtrl *c = openEditor(QVariant::fromValue(qint64(0)));
        // The store's "Quản lý" already has the code QL; the name differs, so it is the code that
        // gets refused.
        c->setCodeText(QStringLiteral("QL"));
        c->setNameText(QStringLiteral("Quản lý 2"));
        c->onTapChild(0, 1);
        c->save();
        // No event loop runs between the two calls, so the second arrives while the first is still
        // under way.
        c->save();
        s->waitIdle();
        QCOMPARE(server.requestsTo(kCreate).size(), 1);
        QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("Mã vai trò đã tồn tại"), QVariant(false)));
        QCOMPARE(c->codeText(), QStringLiteral("QL"));
        QCOMPARE(c->isCreate(), std::optional<bool>(true));
        c->save();
        s->waitIdle();
        // Group 0, child 1 is id 102: the tick made before the refusal is still in the form when
        // it is saved again.
        QCOMPARE(lastBody(kCreate).value("permissions").toArray(), (QJsonArray{102}));
    }

    // A refusal that carries no message still says why: its reason, in red; the form stays.
    void aRefusalWithoutAMessageShowsItsReason()
    {
        s->login(StaffSession::kPhone, kRoleCodes);
        openList();
        PermissionDetailCtrl *c = openEditor(QVariant::fromValue(qint64(0)));
        // Answers the creation with status false and an empty message list, which leaves the
        // reason as the only text to show. The list and the tree have loaded by now and are not
        // affected.
        server.addScript(
            backend::Script::on("POST", kCreate)
                .json(QJsonObject{{"status", false}, {"reason", "Hệ thống đang bận"}, {"message", QJsonArray()}}));
        c->setCodeText(QStringLiteral("KT"));
        c->setNameText(QStringLiteral("Kế toán"));
        c->save();
        // isSaving() is false before a save as well as after it, so the logged request is asked
        // for too.
        tryVerify([&] { return !c->isSaving() && !server.requestsTo(kCreate).isEmpty(); }, "the refused creation");
        s->waitIdle();
        QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("Hệ thống đang bận"), QVariant(false)));
        QCOMPARE(c->codeText(), QStringLiteral("KT"));
        QCOMPARE(c->isCreate(), std::optional<bool>(true));
    }

    // Delete: asks, then (with "0204") deletes; on a tablet the editor returns to its prompt.
    void deleteAsksThenDeletes()
    {
        s->login(StaffSession::kTablet, kRoleCodes);
        QVERIFY(server.collection(backend::EmployeeEndpoints::roleCollection)
                    ->insert(QJsonObject{
                        {"comId", 101}, {"name", "Tạm thời"}, {"code", "TT"}, {"permissions", QJsonArray()}})
                    .contains("id"));
        PermissionCtrl *list = openList();
        // An empty argument means no role is chosen and the prompt shows; id 0 would start a new
        // role instead.
        auto *c = PermissionDetailCtrlImp::obtain({});
        tryVerify([&] { return !c->permissionTree().isEmpty(); }, "the tree");
        QCOMPARE(c->isCreate(), std::nullopt);
        QCOMPARE(c->title(), QString());
        // The added role comes last, so with six roles this opens row 5.
        list->openRow(list->roles().size() - 1);
        tryVerify([&] { return c->codeText() == QStringLiteral("TT"); }, "the role");
        // This only brings up the question; the role is deleted after "confirm" is pressed.
        c->deletePermission();
        QCOMPARE(dialogs().last(), QStringLiteral("permission_deleteNoti"));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        tryVerify([&] { return c->isCreate() == std::nullopt; }, "the prompt again");
        QVERIFY(storeRoleNamed(QStringLiteral("Tạm thời")).isEmpty());
        QCOMPARE(snackBars().last(), std::make_pair(QStringLiteral("Xóa vai trò thành công"), QVariant(true)));
        QTRY_VERIFY(!names(list).contains(QStringLiteral("Tạm thời")));
    }

    // ---- the frame ----

    void theFramesTabs_data()
    {
        QTest::addColumn<QList<DisplayConfigModel>>("entries");
        // `order` holds tab indexes, 0 for the staff and 1 for the roles, in the order shown;
        // `current` is an index of the same kind, not a place in that order.
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("tabBar");
        QTest::addColumn<QString>("staffTitle");
        QTest::newRow("both, equal positions")
            << QList<DisplayConfigModel>{entry("NV/US", true, 0, "Nhân viên"), entry("VT/US", true, 0, "Vai trò")}
            << QList<int>{0, 1} << 0 << true << QStringLiteral("Nhân viên");
        // Positions 2 and 1 put the roles in front, and the frame starts on the tab shown first,
        // so `current` is 1.
        QTest::newRow("roles first") << QList<DisplayConfigModel>{entry("NV/US", true, 2, "Nhân sự"),
            entry("VT/US", true, 1, "Vai trò")}
                                     << QList<int>{1, 0} << 1 << true << QStringLiteral("Nhân sự");
        QTest::newRow("only roles") << QList<DisplayConfigModel>{entry("VT/US", true, 1, "Vai trò")} << QList<int>{1}
                                    << 1 << false << QString();
        // The inactive roles entry is dropped, and a single remaining tab needs no tab bar.
        QTest::newRow("only staff") << QList<DisplayConfigModel>{entry("NV/US", true, 1), entry("VT/US", false, 2)}
                                    << QList<int>{0} << 0 << false << QString();
        // With no entry at all the current tab still has a value, 1, though there is no tab to
        // show for it.
        QTest::newRow("neither") << QList<DisplayConfigModel>{} << QList<int>{} << 1 << false << QString();
    }
    void theFramesTabs()
    {
        QFETCH(QList<DisplayConfigModel>, entries);
        QFETCH(QList<int>, order);
        QFETCH(int, current);
        QFETCH(bool, tabBar);
        QFETCH(QString, staffTitle);
        s->login(StaffSession::kTablet, kRoleCodes);
        // The entries must be in place before the frame is made, as its tabs are read right after
        // obtain() without waiting.
        AppInfor::instance().updateDisplayConfig(entries);
        StaffManageCtrl *frame = StaffManageCtrlImp::obtain();
        QList<int> shown;
        for (const StaffFilterModel &e : frame->tabEntries())
            shown << e.index;
        QCOMPARE(shown, order);
        QCOMPARE(frame->currentTab(), current);
        QCOMPARE(frame->showTabBar(), tabBar);
        QCOMPARE(frame->staffTitle(), staffTitle);
        // Both lists are registered and load, whatever shows; on a tablet both editors too.
        QVERIFY(Registry::instance().find<StaffCtrl>());
        QVERIFY(Registry::instance().find<PermissionCtrl>());
        QVERIFY(frame->permissionDetailCtrl());
        QVERIFY(frame->staffDetailCtrl());
        tryVerify([] { return !Registry::instance().find<PermissionCtrl>()->roles().isEmpty(); }, "the roles");
        s->waitIdle();
    }
};

QTEST_MAIN(TestRoleCtrl)
#include "tst_rolectrl.moc"
