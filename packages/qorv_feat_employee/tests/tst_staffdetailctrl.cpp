// The staff detail's controller and its role picker against the in-process stand-in: creating a
// member with his roles in two stores (the exact body), an edit (no user name), the delete (never
// for oneself), the phone and form checks, the back-end's reason in the user's words, one save at
// a time, a creation after an update on a tablet, and the picker's ticks across searches and
// refreshes, confirmed with stores that are not on screen.
#include "stafftesthelpers.h"

#include "script.h"
#include "sessionfixture.h"
#include "utils/basicfunction.h"

#include <QAbstractItemModelTester>

using namespace qorv;
using namespace qorv::employee;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kList = StaffSession::kList;
const QString kCreate = StaffSession::kCreate;
const QString kUpdate = StaffSession::kUpdate;
// The id is part of the path, so requests counted under it are deletions of member 3 and of nobody
// else.
const QString kDelete = QStringLiteral("/api/client/page/employee/delete/3");

// Finds the row of one role of one store, or -1 when it is not among the rows, which is also the
// case while its store is folded or filtered out by a search. Folding and searching change the row
// numbers, so the tests look the row up again for each flip and do not keep an index.
int rowOf(const SelectRoleCtrl *p, qint64 comId, qint64 roleId)
{
    for (int i = 0; i < p->rows().size(); ++i) {
        const PickerRow &r = p->rows().at(i);
        if (r.kind == PickerRow::kRole && r.comId == comId && r.roleId == roleId)
            return i;
    }
    return -1;
}

// Reads the ticks off the rows on show. Roles of a store that a search has hidden are missing here
// although the picker still holds them; what it really holds is seen in the detail's companies
// after a confirmation.
QList<QPair<qint64, qint64>> ticks(const SelectRoleCtrl *p)
{
    QList<QPair<qint64, qint64>> out;
    for (const PickerRow &r : p->rows()) {
        if (r.kind == PickerRow::kRole && r.ticked)
            out.append({r.comId, r.roleId});
    }
    return out;
}

// Reduces the stores to pairs of store id and role ids and keeps both orders, so the comparisons
// also pin down the order in which the stores and their roles are sent.
QList<QPair<qint64, QList<qint64>>> roleIds(const QList<StaffCompany> &companies)
{
    QList<QPair<qint64, QList<qint64>>> out;
    for (const StaffCompany &c : companies) {
        QList<qint64> ids;
        for (const RoleStaff &r : c.roles)
            ids << r.roleId;
        out.append({c.comId, ids});
    }
    return out;
}
} // namespace

// Each test opens the detail in one of two ways: openPhone pushes it as a route over the list, and
// the tablet tests open it as a pane next to the list. The form is filled through the controller's
// setters, its roles through the picker, and actionStaff or deleteStaff sends the result. The
// tests then compare the recorded request, the message shown and where the user ends up. The
// server is shared by the whole case; the session is new for each test.
class TestStaffDetailCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StaffSession> s;
    QStringList refusals;

    /// The phone's detail of `id`, over the list, as the route opens it.
    StaffDetailCtrl *openPhone(qint64 id)
    {
        // The list is opened first because it is the one that shows the message the detail closes
        // with. The asker page pushed next is where a successful save must lead back to.
        s->openList();
        Router::instance().push(QStringLiteral("/asker"));
        Router::instance().push(StaffCtrl::kDetailRoute, QVariant::fromValue(id));
        // The controller gets the same id as the route. An id of 0 opens the empty form of a new
        // member.
        return s->openDetail(QVariant::fromValue(id));
    }
    /// The picker opened from `d`, its first page loaded.
    SelectRoleCtrl *openPicker(StaffDetailCtrl *d)
    {
        d->goToPickRole();
        SelectRoleCtrl *p = Registry::instance().find<SelectRoleCtrl>();
        // The picker is found in the registry after the detail has opened it, and is null when it
        // did not open. QVERIFY cannot be used in a function that returns a value, so the callers
        // check the pointer themselves.
        if (!p)
            return nullptr;
        s->waitIdle();
        return p;
    }
    /// Confirms the picker and lets the sheet close.
    void confirm(SelectRoleCtrl *p)
    {
        p->onPressButton();
        // Runs the event loop for a moment, so that the sheet has closed and the detail has its
        // stores before the test reads them.
        QTest::qWait(20);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StaffSession::startCase(server)); }
    void init()
    {
        s = std::make_unique<StaffSession>(server);
        refusals.clear();
        BasicFunction::setPresenter({[] {}, [this](const QString &m) { refusals << m; }});
    }
    void cleanup()
    {
        // Drops the callback that captures this object before the session goes.
        BasicFunction::setPresenter({});
        s.reset();
    }

    // ---- creating ----

    void aNewMemberWithRolesInTwoStores()
    {
        s->login();
        StaffDetailCtrl *d = openPhone(0);
        QAbstractItemModelTester tester(d->companiesModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(d->isNew());
        QCOMPARE(d->title(), QStringLiteral("staffDetail_createStaff"));
        QCOMPARE(d->buttonText(), QStringLiteral("staffDetail_add"));
        // Nothing is fetched for id 0: there is no member to load yet.
        QVERIFY(server.requestsTo(QStringLiteral("/api/client/page/employee/by-id/0")).isEmpty());
        // The spaces around the name and after the email are typed on purpose; the body below must
        // hold both values trimmed.
        d->setNameText(QStringLiteral("  Hoàng Văn Nam "));
        d->setPhoneText(QStringLiteral("0912345678"));
        d->setEmailText(QStringLiteral("nam@giobien.vn "));
        SelectRoleCtrl *p = openPicker(d);
        QVERIFY(p);
        QAbstractItemModelTester pickerTester(p->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(s->server.requestsTo(StaffSession::kCompanies).last().queryValue("size"), QStringLiteral("10"));
        // A new member sees every store unfolded, nothing ticked.
        QVERIFY(ticks(p).isEmpty());
        QVERIFY(rowOf(p, 101, 1) >= 0 && rowOf(p, 102, 5) >= 0);
        // Ticks two roles of store 101 and one of store 102, which gives {101: 2, 3} and {102: 5}
        // after the confirmation.
        p->flipRow(rowOf(p, 101, 2));
        p->flipRow(rowOf(p, 101, 3));
        p->flipRow(rowOf(p, 102, 5));
        confirm(p);
        QCOMPARE(roleIds(d->companies()), (QList<QPair<qint64, QList<qint64>>>{{101, {2, 3}}, {102, {5}}}));
        // The row's text joins the role names in the order of their ids above: role 2 is Thu ngân
        // and role 3 is Phục vụ.
        QCOMPARE(d->companiesModel()->get(0).value("rolesText").toString(), QStringLiteral("Thu ngân, Phục vụ"));
        QVERIFY(!d->isSaving());
        QVERIFY(!d->isLoading());
        d->actionStaff();
        s->waitIdle();
        // Joining the three errors lets one comparison show that none of them is set, and a
        // failure prints the text of the one that is.
        QCOMPARE(d->nameError() + d->phoneError() + d->emailError(), QString());
        QCOMPARE(refusals, QStringList());
        QCOMPARE(server.requestsTo(kCreate).size(), 1);
        // The phone number is sent twice, as the contact number and as the user name, since a new
        // member signs in with it. Each store carries its roles twice as well, as bare ids and as
        // ids with names, and the two must agree.
        QCOMPARE(s->lastBody(kCreate),
            J("{'comId':101,'name':'Hoàng Văn Nam','username':'0912345678','email':'nam@giobien.vn',"
              "'phoneNumber':'0912345678','companies':[{'comId':101,'companyName':'Cà phê Gió Biển',"
              "'isParent':false,'roleIds':[2,3],'roles':[{'roleId':2,'roleName':'Thu ngân'},"
              "{'roleId':3,'roleName':'Phục vụ'}]},{'comId':102,'companyName':'Cửa hàng xăng dầu Bãi Cháy',"
              "'isParent':false,'roleIds':[5],'roles':[{'roleId':5,'roleName':'Thu ngân'}]}]}"));
        QCOMPARE(server.requestsTo(kCreate).last().method, QByteArray("POST"));
        // The phone's page closes with the message; the member is the back-end's now.
        QCOMPARE(SessionFixture::route(), QStringLiteral("/asker"));
        QCOMPARE(
            s->memberNamed(QStringLiteral("Hoàng Văn Nam")).value("username").toString(), QStringLiteral("0912345678"));
        // The phone's detail shows nothing itself: the list shows the message it closed with.
        QCOMPARE(countShown("snackbar"), 0);
    }

    void thePhoneCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("sent");
        // Ten digits are the lower limit, so nine are kept in the field as typed but not sent.
        QTest::newRow("nine digits") << "091234567"
                                     << "091234567" << false;
        QTest::newRow("ten digits") << "0912345670"
                                    << "0912345670" << true;
        QTest::newRow("with a plus") << "+84912345670"
                                     << "+84912345670" << true;
        // Letters, the hyphen and the space are taken out while typing: 09a12-345 670 leaves
        // 0912345670, ten digits, which is enough to send.
        QTest::newRow("letters are dropped") << "09a12-345 670"
                                             << "0912345670" << true;
        // The field cuts off after 14 characters: of the sixteen typed digits the last two, 56,
        // are lost and the rest is sent.
        QTest::newRow("at most 14 characters") << "0912345670123456"
                                               << "09123456701234" << true;
    }
    void thePhoneCheck()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, sent);
        s->login();
        StaffDetailCtrl *d = openPhone(0);
        d->setNameText(QStringLiteral("Nam"));
        d->setPhoneText(typed);
        // Checked before the save, because the cleaning belongs to the setter: the user sees the
        // same number that will be sent.
        QCOMPARE(d->phoneText(), kept);
        d->actionStaff();
        s->waitIdle();
        QCOMPARE(server.requestsTo(kCreate).size(), sent ? 1 : 0);
        // A bad phone number is reported in a failure message at the moment of saving; the name
        // and the email have error texts at their fields, see theFormsChecks.
        if (!sent)
            QCOMPARE(snackBars().last(),
                (std::pair<QString, QVariant>{QStringLiteral("Số điện thoại là số có 10-20 chữ số"), false}));
    }

    void theFormsChecks()
    {
        s->login();
        StaffDetailCtrl *d = openPhone(0);
        // The name is left empty and the email is malformed while the phone is valid. Both errors
        // must appear after one press, so the check may not stop at the first one it finds.
        d->setPhoneText(QStringLiteral("0912345678"));
        d->setEmailText(QStringLiteral("khong-phai-email"));
        d->actionStaff();
        s->waitIdle();
        QVERIFY(server.requestsTo(kCreate).isEmpty());
        QCOMPARE(d->nameError(), QStringLiteral("Tên nhân viên không được để trống!"));
        QCOMPARE(d->emailError(), QStringLiteral("Email không hợp lệ"));
        QCOMPARE(d->phoneError(), QString());
        // Each field checks itself again as it is edited.
        d->setNameText(QStringLiteral("Nam"));
        QCOMPARE(d->nameError(), QString());
        // The email is optional: emptying the field clears its error, whereas an empty name is an
        // error.
        d->setEmailText(QString());
        QCOMPARE(d->emailError(), QString());
    }

    void theBackEndsReasonInTheUsersWords()
    {
        s->login();
        StaffDetailCtrl *d = openPhone(0);
        // The back-end complains about the user name, a field this form does not have. The user
        // name is made from the phone number, so the message has to name the phone number, the
        // thing the user can correct.
        server.addScript(
            Script::on("POST", kCreate).json(QJsonObject{{"status", false}, {"reason", "Tên đăng nhập đã tồn tại"}}));
        d->setNameText(QStringLiteral("Nam"));
        d->setPhoneText(QStringLiteral("0912345678"));
        d->actionStaff();
        s->waitIdle();
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("Số điện thoại đã tồn tại"), false}));
        // The form keeps its content and the page stays.
        QCOMPARE(d->nameText(), QStringLiteral("Nam"));
        QCOMPARE(SessionFixture::route(), StaffCtrl::kDetailRoute);
        // The saving flag must be released after a refusal too; otherwise the corrected form could
        // not be sent again.
        QVERIFY(!d->isSaving());
    }

    void aSecondPressWhileSavingDoesNothing()
    {
        s->login();
        StaffDetailCtrl *d = openPhone(0);
        // The delay keeps the first save under way while the next two presses arrive. With an
        // immediate answer they might come after it and count as new saves.
        server.addScript(Script::on("POST", kCreate).delay(300).json(QJsonObject{{"status", true}}));
        d->setNameText(QStringLiteral("Nam"));
        d->setPhoneText(QStringLiteral("0912345678"));
        d->actionStaff();
        QVERIFY(d->isSaving());
        d->actionStaff();
        d->actionStaff();
        tryVerify([d] { return !d->isSaving(); }, "the save");
        s->waitIdle();
        // Counted after everything has settled, so that a save put off until the first one ended
        // would be caught as well.
        QCOMPARE(server.requestsTo(kCreate).size(), 1);
    }

    void savingNeedsTheRight()
    {
        // The codes leave out 0103. The form can still be opened and filled in, and the refusal
        // comes at the press of the button, before a request is made.
        s->login(StaffSession::kPhone, {"0101", "0102", "0104"});
        StaffDetailCtrl *d = openPhone(0);
        d->setNameText(QStringLiteral("Nam"));
        d->setPhoneText(QStringLiteral("0912345678"));
        d->actionStaff();
        s->waitIdle();
        QCOMPARE(refusals, QStringList{BasicFunction::kRefusedMessage});
        QVERIFY(server.requestsTo(kCreate).isEmpty());
    }

    // ---- editing ----

    void anEditSendsNoUserName()
    {
        s->login();
        StaffDetailCtrl *d = openPhone(2);
        QVERIFY(!d->isNew());
        QCOMPARE(d->title(), QStringLiteral("staffDetail_infomationStaff"));
        QCOMPARE(d->phoneText(), QStringLiteral("0912000002"));
        QCOMPARE(roleIds(d->companies()), (QList<QPair<qint64, QList<qint64>>>{{101, {2}}}));
        // The one change to the member, with a trailing space that must not reach the body.
        d->setNameText(QStringLiteral("Nguyễn Thu Hà "));
        d->actionStaff();
        s->waitIdle();
        // Unlike a creation, an update carries the id and has no username key. The fields that
        // were not touched, such as the phone number and the stores with their roles, are sent
        // along with the changed name.
        QCOMPARE(s->lastBody(kUpdate),
            J("{'id':2,'comId':101,'name':'Nguyễn Thu Hà','companies':[{'comId':101,'companyName':'Cà phê Gió Biển',"
              "'isParent':false,'roleIds':[2],'roles':[{'roleId':2,'roleName':'Thu ngân'}]}],'email':'',"
              "'phoneNumber':'0912000002'}"));
        QCOMPARE(server.requestsTo(kUpdate).last().method, QByteArray("PUT"));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/asker"));
        // The sign-in name is still the old one after the update: an edit must not turn it into
        // the phone number, as a creation does.
        QCOMPARE(s->memberNamed(QStringLiteral("Nguyễn Thu Hà")).value("username").toString(),
            QStringLiteral("thungan.giobien"));
    }

    void aMemberWhoseStoresHoldNoRole()
    {
        s->login();
        // Member 4 is answered with store 102 and an empty list of roles, and without most of the
        // other fields.
        server.addScript(
            Script::on("GET", QStringLiteral("/api/client/page/employee/by-id/4"))
                .json(QJsonObject{{"status", true},
                    {"data",
                        QJsonObject{{"id", 4}, {"name", "Bảo"},
                            {"companies", QJsonArray{QJsonObject{{"comId", 102}, {"roles", QJsonArray()}}}}}}}));
        StaffDetailCtrl *d = openPhone(4);
        QCOMPARE(d->nameText(), QStringLiteral("Bảo"));
        // A store in which the member holds no role is left out of the form, the same rule as when
        // the last role of a store is unticked in the picker.
        QVERIFY(d->companies().isEmpty());
    }

    // ---- deleting ----

    void theDeleteButton_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("shown");
        QTest::newRow("another member") << qint64(3) << StaffSession::kAllCodes << true;
        // Member 1 is the one who is logged in. Holding all the codes does not help: the member's
        // own id hides the button.
        QTest::newRow("oneself") << qint64(1) << StaffSession::kAllCodes << false;
        QTest::newRow("a new member") << qint64(0) << StaffSession::kAllCodes << false;
        QTest::newRow("without 0104") << qint64(3) << QStringList{"0101", "0102", "0103"} << false;
    }
    void theDeleteButton()
    {
        QFETCH(qint64, id);
        QFETCH(QStringList, codes);
        QFETCH(bool, shown);
        s->login(StaffSession::kPhone, codes);
        StaffDetailCtrl *d = openPhone(id);
        QCOMPARE(d->showDelete(), shown);
        // Called even where the button is hidden, so the controller has to apply the rule itself
        // and not rely on the view. What it opens is a question; nothing is deleted yet.
        d->deleteStaff();
        QCOMPARE(countShown("dialog"), shown ? 1 : 0);
    }

    void aDeleteOnATablet()
    {
        s->login(StaffSession::kTablet);
        StaffCtrl *c = s->openList();
        StaffDetailCtrl *d = s->openDetail();
        // Row 2 holds the member with id 3, the one kDelete names.
        c->openRow(2);
        s->waitIdle();
        QCOMPARE(c->selectedStaffId(), 3);
        d->deleteStaff();
        QCOMPARE(lastShown("dialog")->text, QStringLiteral("staffDetail_deleteStaffNoti"));
        // The request is sent after this confirmation, not by deleteStaff itself.
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        s->waitIdle();
        // The deletion is a PUT without a body; the id in the path is all the back-end gets.
        QCOMPARE(server.requestsTo(kDelete).last().method, QByteArray("PUT"));
        QVERIFY(server.requestsTo(kDelete).last().body.isEmpty());
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("Xóa nhân viên thành công"), true}));
        // With the member gone the pane falls back to an empty form, the highlight is dropped and
        // the reloaded list has three of its four members left.
        QVERIFY(d->isNew());
        QCOMPARE(c->selectedStaffId(), 0);
        QCOMPARE(c->staffs().size(), 3);
    }

    // ---- the wide layout ----

    void anUpdateThenACreationOnATablet()
    {
        s->login(StaffSession::kTablet);
        StaffCtrl *c = s->openList();
        StaffDetailCtrl *d = s->openDetail();
        c->openRow(1);
        s->waitIdle();
        // Saved without a change, to bring the pane into the state that follows a successful
        // update. On a tablet it stays open, so this state is carried over into the next save.
        d->actionStaff();
        s->waitIdle();
        QCOMPARE(server.requestsTo(kUpdate).size(), 1);
        QVERIFY(d->isValidated());
        QCOMPARE(
            snackBars().last(), (std::pair<QString, QVariant>{QStringLiteral("Cập nhật thông tin thành công!"), true}));
        // The pane keeps the member; the next creation in it is sent all the same.
        QCOMPARE(d->staffModel().id, 2);
        // The same controller now serves a new member. Whatever the update left behind, such as
        // the validated flag, must not hold back the creation.
        c->addStaff();
        s->waitIdle();
        d->setNameText(QStringLiteral("Nam"));
        d->setPhoneText(QStringLiteral("0912345678"));
        d->actionStaff();
        s->waitIdle();
        QCOMPARE(server.requestsTo(kCreate).size(), 1);
        // After a creation the pane stays on an empty form.
        QVERIFY(d->isNew());
        QCOMPARE(d->phoneText(), QString());
        // The four members of the start and the new one, which shows that the list was loaded
        // again after the creation.
        QCOMPARE(c->staffs().size(), 5);
    }

    // ---- the role picker ----

    void thePickerKeepsItsTicksAcrossSearchesAndRefreshes()
    {
        s->login();
        StaffDetailCtrl *d = openPhone(1);
        QCOMPARE(roleIds(d->companies()), (QList<QPair<qint64, QList<qint64>>>{{101, {1}}, {102, {4}}}));
        SelectRoleCtrl *p = openPicker(d);
        QVERIFY(p);
        QCOMPARE(ticks(p), (QList<QPair<qint64, qint64>>{{101, 1}, {102, 4}}));
        // Ticked before the search, so there is an unconfirmed change in a store that the search
        // is about to hide.
        p->flipRow(rowOf(p, 101, 2));
        // A search shows the other store only; his roles in the café are kept all the same.
        p->functionSearch(QStringLiteral("bai chay"));
        s->waitIdle();
        QCOMPARE(p->companyCount(), 1);
        QCOMPARE(ticks(p), (QList<QPair<qint64, qint64>>{{102, 4}}));
        p->onRefresh();
        s->waitIdle();
        QCOMPARE(ticks(p), (QList<QPair<qint64, qint64>>{{102, 4}}));
        confirm(p);
        // Confirmed while the search is still on: store 102 comes first because it is on screen,
        // then store 101 with its old role 1 and the new role 2. A result built from the visible
        // rows alone would have taken both café roles from him.
        QCOMPARE(roleIds(d->companies()), (QList<QPair<qint64, QList<qint64>>>{{102, {4}}, {101, {1, 2}}}));
        // Opened again after a search is cleared, the ticks are there.
        SelectRoleCtrl *again = openPicker(d);
        QVERIFY(again);
        // With both stores listed, their order is the page's again, 101 before 102, whatever order
        // the last confirmation gave them.
        QCOMPARE(ticks(again), (QList<QPair<qint64, qint64>>{{101, 1}, {101, 2}, {102, 4}}));
        again->functionSearch(QString());
        s->waitIdle();
        QCOMPARE(ticks(again), (QList<QPair<qint64, qint64>>{{101, 1}, {101, 2}, {102, 4}}));
    }

    void thePickersFoldingAndUnticking()
    {
        s->login();
        StaffDetailCtrl *d = openPhone(2);
        SelectRoleCtrl *p = openPicker(d);
        QVERIFY(p);
        // His store is unfolded, the other one folded under its header.
        QVERIFY(rowOf(p, 101, 2) >= 0);
        // The roles of a folded store have no rows at all, hence -1 rather than a hidden row.
        QCOMPARE(rowOf(p, 102, 5), -1);
        QCOMPARE(p->rows().first().kind, PickerRow::kHeader);
        // Folding goes by the store's name, not by its id.
        p->toggleExpanded(QStringLiteral("Cửa hàng xăng dầu Bãi Cháy"));
        QVERIFY(rowOf(p, 102, 5) >= 0);
        // Unticking every role of a store takes the store away.
        p->flipRow(rowOf(p, 101, 2));
        p->flipRow(rowOf(p, 102, 5));
        confirm(p);
        // Store 101 is missing altogether rather than present with an empty list, while the store
        // ticked just now has taken its place.
        QCOMPARE(roleIds(d->companies()), (QList<QPair<qint64, QList<qint64>>>{{102, {5}}}));
    }

    void closingThePickerChangesNothing()
    {
        s->login();
        StaffDetailCtrl *d = openPhone(2);
        SelectRoleCtrl *p = openPicker(d);
        QVERIFY(p);
        p->flipRow(rowOf(p, 101, 2));
        // Closes the sheet without onPressButton. The unticked role lives in the picker's own
        // selection and is thrown away with it; the detail keeps role 2.
        UiBus::instance().closeTopSheet();
        QTest::qWait(20);
        QCOMPARE(roleIds(d->companies()), (QList<QPair<qint64, QList<qint64>>>{{101, {2}}}));
    }

    void theSelectionResult()
    {
        // Stores of the page in its order, then the stores not on it in the order first seen.
        RoleSelection selection({StaffCompany{7, QStringLiteral("G"), false, {{70, QStringLiteral("a")}}},
            StaffCompany{8, QStringLiteral("H"), false, {{80, QStringLiteral("b")}, {81, QStringLiteral("c")}}}});
        // Store 9 is new to the selection, store 8 lists its roles the other way round, and store
        // 7 is not on this page.
        const QList<CompanyRespone> page{{9, QStringLiteral("I"), true, {{90, QStringLiteral("d")}}},
            {8, QStringLiteral("H"), false, {{81, QStringLiteral("c")}, {80, QStringLiteral("b")}}}};
        // setTicked is given bare ids, so the names and the parent flag of store 9 have to come
        // from the page.
        selection.learn(page);
        selection.setTicked(9, 90, true);
        const QList<StaffCompany> result = selection.result(page);
        // Stores 9 and 8 follow the page, and so do the roles of store 8: 81 before 80, although
        // the selection was built with 80 first. Store 7 comes last with the role it started with.
        QCOMPARE(roleIds(result), (QList<QPair<qint64, QList<qint64>>>{{9, {90}}, {8, {81, 80}}, {7, {70}}}));
        QVERIFY(result.first().isParent);
        // The name of a store that is not on the page comes from what the selection was built
        // with.
        QCOMPARE(result.last().companyName, QStringLiteral("G"));
    }
};

QTEST_MAIN(TestStaffDetailCtrl)
#include "tst_staffdetailctrl.moc"
