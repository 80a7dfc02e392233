// The company-management screens as an owner uses them, over the stand-in back-end: the list on
// a phone (the session's store, the owner company's header and badge, the group opened by a tap
// with the session's store marked, a tap on a store opening the form's route, the empty text of a
// refused list), the form of an addition and of a change (titles, owner block, button, the checks
// under the fields, a store added through the confirmation), and the desktop window with its
// empty panel until the plus button opens the form. No QML warning is allowed.
#include "routepagecompanymanage.h"

#include "script.h"
#include "sessionfixture.h"
#include "utils/basicfunction.h"

#include <QJsonArray>
#include <QtQml/QQmlExtensionPlugin>

#include "companytesthelpers.h"
#include "pagesuite.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_CompanyManagePlugin)

using namespace qorv;
using namespace qorv::company;
using namespace qorv::test;
using backend::Script;

namespace {
// The list is opened by itself here; the desktop test opens companyManagePage instead, where the
// form's panel is on the same page.
const QUrl kListPage = QUrl(QStringLiteral("qrc:/Qorv/CompanyManage/qml/company/list/CompanyPage.qml"));

/// The item of that name inside `within`, shown or not.
QQuickItem *anyInside(QQuickItem *within, const QString &name)
{
    // A null `within` leaves the list empty, so a missing row gives null instead of a crash; when
    // several items share the name, the first one collected is returned.
    QList<QQuickItem *> all;
    if (within)
        PageHarness::collect(within, name, all);
    return all.isEmpty() ? nullptr : all.first();
}
} // namespace

class TestCompanyPages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Built on `server`, which is declared earlier and therefore destroyed later.
    std::unique_ptr<CompanySession> s;
    std::unique_ptr<PageHarness> ui;

    /// The phone's list, loaded and drawn.
    CompanyCtrl *openList()
    {
        s->login(kPhone);
        CompanyCtrl *c = s->openList();
        // The page is given the same controller that is returned, so a test can act on one side
        // and read the other: aStoreWithoutAnAddress opens the group through the controller and
        // then reads the drawn row.
        if (!ui->open(kListPage.toString(), {{"controller", QVariant::fromValue(c)}}, kPhone))
            return nullptr;
        // A failure is passed on as null because QVERIFY returns without a value and so cannot be
        // used in a function that has a result.
        return ui->drawn() ? c : nullptr;
    }
    /// The phone's form for the route argument `argument` (none: an addition), drawn.
    DetailsCompanyCtrl *openForm(const QVariant &argument = {})
    {
        s->login(kPhone);
        CompanyCtrl *c = s->openList();
        // This route lies under the form's, so a successful save has somewhere to return to;
        // aStoreAddedThroughTheForm waits for it.
        Router::instance().push(QStringLiteral("/asker"));
        // The number is a position for openStore, not a store id: 1 opens store 102. Only a
        // default QVariant means an addition; a 0 is valid and would open the first position.
        if (argument.isValid())
            c->openStore(argument.toInt());
        else
            c->addStore();
        // The argument is read from the router after the call above has navigated, so the form is
        // built from what the list really handed over.
        DetailsCompanyCtrl *d = s->openDetail(SessionFixture::routeArgument());
        if (!ui->open(
                RoutePageCompanyManage::detailCompanyPage.toString(), {{"controller", QVariant::fromValue(d)}}, kPhone))
            return nullptr;
        return ui->drawn() ? d : nullptr;
    }

private Q_SLOTS:
    // Qt Test runs no test when this fails, so init and the tests can dereference `ui` without a
    // check.
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        // The tests rely on starting from the same data: aStoreAddedThroughTheForm and
        // theDesktopWindow both add a store, yet the latter still expects a badge of 3 at its end.
        s = std::make_unique<CompanySession>(server);
        BasicFunction::setPresenter({{}, [](const QString &) {}});
        beginPageTest(*ui);
    }
    void cleanup()
    {
        // The page side ends before the session is destroyed, since the page's bindings read a
        // controller obtained from that session.
        endPageTest(*ui);
        BasicFunction::setPresenter({});
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    void theListOnAPhone()
    {
        CompanyCtrl *c = openList();
        QVERIFY(c);
        QCOMPARE(ui->text(QStringLiteral("companyList_appBar_title")), QStringLiteral("Quản lý công ty"));
        QCOMPARE(ui->text(QStringLiteral("currentStore_name")), QStringLiteral("Cà phê Gió Biển"));
        QVERIFY(ui->isShown(QStringLiteral("currentStore_addressRow")));
        QCOMPARE(ui->text(QStringLiteral("currentStore_owner")), QStringLiteral("Công ty chủ: Trần Minh Khoa"));
        QCOMPARE(ui->text(QStringLiteral("currentStore_taxCode")), QStringLiteral("Mã số thuế: 8888000001-001"));
        // List rows can be created after the page itself is drawn, so the header is awaited before
        // its pointer is taken.
        QTRY_VERIFY(ui->item(QStringLiteral("companyGroup_501")) != nullptr);
        QQuickItem *header = ui->item(QStringLiteral("companyGroup_501"));
        QCOMPARE(ui->textOf(PageHarness::inside(header, "companyGroup_name")), QStringLiteral("Trần Minh Khoa"));
        QCOMPARE(
            ui->textOf(PageHarness::inside(header, "companyGroup_taxCode")), QStringLiteral("Mã số thuế: 8888000001"));
        QCOMPARE(ui->textOf(PageHarness::inside(header, "companyGroup_badge")), QStringLiteral("2"));
        // Checked before the tap, so that the row's later appearance can be put down to the tap.
        QVERIFY(ui->item(QStringLiteral("companyRow_101")) == nullptr);
        QVERIFY(!ui->isShown(QStringLiteral("companyList_empty")));
        // A tap opens the group: the two stores, the session's one marked; the owner's entry hidden.
        QVERIFY(ui->click(QStringLiteral("companyGroup_501_tap")));
        QTRY_VERIFY(ui->item(QStringLiteral("companyRow_102")) != nullptr);
        // This absence means something only once row 102 exists; checked earlier, it would hold
        // simply because no row had been created yet.
        QVERIFY(ui->item(QStringLiteral("companyRow_501")) == nullptr);
        // The mark exists in both rows and differs only in visibility, so the lookup must also
        // find hidden items.
        QQuickItem *marked = anyInside(ui->item(QStringLiteral("companyRow_101")), "companyRow_current");
        QQuickItem *unmarked = anyInside(ui->item(QStringLiteral("companyRow_102")), "companyRow_current");
        QVERIFY(marked && unmarked);
        QVERIFY(marked->isVisible());
        QVERIFY(!unmarked->isVisible());
        QCOMPARE(ui->textOf(PageHarness::inside(ui->item(QStringLiteral("companyRow_102")), "companyRow_name")),
            QStringLiteral("Cửa hàng xăng dầu Bãi Cháy"));
        // A tap on a store opens its form.
        Router::instance().push(QStringLiteral("/asker"));
        QVERIFY(ui->tap(QStringLiteral("companyRow_102_tap")));
        // The route was /asker just before, so reaching the form's route can only come from the
        // tap.
        QTRY_COMPARE(SessionFixture::route(), CompanyCtrl::kDetailRoute);
        QCOMPARE(Company::fromVariant(SessionFixture::routeArgument()).id, 102);
        // Stands last so that warnings raised by the steps above are counted too.
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aStoreWithoutAnAddress()
    {
        server.store().company(102)->address.clear();
        CompanyCtrl *c = openList();
        QVERIFY(c);
        c->toggleGroup(501);
        QTRY_VERIFY(ui->item(QStringLiteral("companyRow_102")) != nullptr);
        QCOMPARE(ui->textOf(PageHarness::inside(ui->item(QStringLiteral("companyRow_102")), "companyRow_address")),
            QStringLiteral("Chưa có địa chỉ"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aRefusedListShowsTheEmptyText()
    {
        // openList sends the request, so the refusal has to be queued first.
        server.addScript(Script::on("GET", CompanySession::kList)
                             .json(QJsonObject{{"status", false},
                                 {"message", QJsonArray{QJsonObject{{"code", "E"}, {"message", "Lỗi"}}}}}));
        CompanyCtrl *c = openList();
        QVERIFY(c);
        QTRY_VERIFY(ui->isShown(QStringLiteral("companyList_empty")));
        QCOMPARE(ui->text(QStringLiteral("companyList_empty")), QStringLiteral("Không có cửa hàng nào"));
        QVERIFY(!ui->isShown(QStringLiteral("companyList_list")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aStoreAddedThroughTheForm()
    {
        DetailsCompanyCtrl *d = openForm();
        QVERIFY(d);
        QCOMPARE(ui->text(QStringLiteral("detailCompany_appBar_title")), QStringLiteral("Thêm cửa hàng"));
        QVERIFY(ui->isShown(QStringLiteral("detailCompany_ownerPicker")));
        QVERIFY(!ui->isShown(QStringLiteral("detailCompany_ownerName")));
        // Nobody has picked an owner company yet: the first one loaded is chosen by itself, which
        // is why its tax code already shows.
        QCOMPARE(ui->text(QStringLiteral("detailCompany_chosenTaxCode")), QStringLiteral("Mã số thuế: 8888000001"));
        // The drop-down shows the chosen owner company.
        QCOMPARE(ui->textOf(anyInside(ui->item(QStringLiteral("detailCompany_ownerPicker")), "dropdownSelected")),
            QStringLiteral("Trần Minh Khoa"));
        QCOMPARE(ui->text(QStringLiteral("ConfirmBtn")), QStringLiteral("Xác nhận"));
        // An empty name shows its message under the field and asks nothing.
        QVERIFY(ui->tap(QStringLiteral("ConfirmBtn")));
        QTRY_COMPARE(ui->fieldError(QStringLiteral("detailCompany_name")),
            QStringLiteral("Tên cửa hàng, chi nhánh không được để trống!"));
        // Read after the field's message has appeared, when the tap has certainly been handled.
        QCOMPARE(dialogs().size(), 0);
        QVERIFY(ui->type(QStringLiteral("detailCompany_name"), QStringLiteral("Chi nhánh Cột Đồng Hồ")));
        QVERIFY(ui->type(QStringLiteral("detailCompany_phone"), QStringLiteral("0912")));
        // The typed text must have reached the controller before the button is tapped, or the
        // check would run on the earlier value.
        QTRY_COMPARE(d->phoneText(), QStringLiteral("0912"));
        QVERIFY(ui->tap(QStringLiteral("ConfirmBtn")));
        QTRY_COMPARE(ui->fieldError(QStringLiteral("detailCompany_phone")),
            QStringLiteral("Số điện thoại là số có 10-20 chữ số"));
        // Typing adds to what the field holds: 0912 followed by 345678 gives 0912345678, ten
        // digits, the shortest phone accepted.
        QVERIFY(ui->type(QStringLiteral("detailCompany_phone"), QStringLiteral("345678")));
        QTRY_COMPARE(d->phoneText(), QStringLiteral("0912345678"));
        QVERIFY(ui->tap(QStringLiteral("ConfirmBtn")));
        QTRY_COMPARE(dialogs(), (QStringList{QStringLiteral("companyManage_confirmAddStore")}));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_COMPARE(server.requestsTo(CompanySession::kCreate).size(), 1);
        QCOMPARE(server.requestsTo(CompanySession::kCreate).last().json().toObject().value("phone").toString(),
            QStringLiteral("0912345678"));
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/asker"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aStoresForm()
    {
        DetailsCompanyCtrl *d = openForm(1);
        QVERIFY(d);
        QCOMPARE(ui->text(QStringLiteral("detailCompany_appBar_title")), QStringLiteral("Chỉnh sửa cửa hàng"));
        QVERIFY(!ui->isShown(QStringLiteral("detailCompany_ownerPicker")));
        QCOMPARE(ui->text(QStringLiteral("detailCompany_ownerName_content")), QStringLiteral("Trần Minh Khoa"));
        QCOMPARE(ui->text(QStringLiteral("detailCompany_ownerTaxCode_content")), QStringLiteral("8888000001"));
        QCOMPARE(ui->fieldText(QStringLiteral("detailCompany_name")), QStringLiteral("Cửa hàng xăng dầu Bãi Cháy"));
        // The phone is shown with its blanks, as stored. Its digits stand in runs of 4, 4 and 3,
        // so confirming this form unchanged would be refused for want of ten digits in a row.
        QCOMPARE(ui->fieldText(QStringLiteral("detailCompany_phone")), QStringLiteral("0203 3846 789"));
        QCOMPARE(ui->text(QStringLiteral("ConfirmBtn")), QStringLiteral("Lưu"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theDesktopWindow()
    {
        s->login(kDesktop);
        // The list's controller is enough for the whole window: no form controller is opened and
        // no route is pushed, unlike in openForm.
        CompanyCtrl *c = s->openList();
        QVERIFY(ui->open(
            RoutePageCompanyManage::companyManagePage.toString(), {{"controller", QVariant::fromValue(c)}}, kDesktop));
        QVERIFY(ui->drawn());
        QTRY_VERIFY(ui->item(QStringLiteral("companyManageWindowPage")) != nullptr);
        QVERIFY(ui->isShown(QStringLiteral("companyList_appBar")));
        // The panel is empty until a store or the plus button is tapped.
        QVERIFY(ui->isShown(QStringLiteral("detailCompany_empty")));
        QVERIFY(!ui->isShown(QStringLiteral("detailCompany_form")));
        QVERIFY(ui->tap(QStringLiteral("companyList_add")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("detailCompany_form")));
        QCOMPARE(ui->text(QStringLiteral("detailCompany_appBar_title")), QStringLiteral("Thêm cửa hàng"));
        // The owner companies are requested when the plus button is pressed, so the picker may
        // show later than the form.
        QTRY_VERIFY(ui->isShown(QStringLiteral("detailCompany_ownerPicker")));
        // An addition saved there leaves the panel empty again, the list holding the new store.
        QVERIFY(ui->type(QStringLiteral("detailCompany_name"), QStringLiteral("Chi nhánh Cột Đồng Hồ")));
        QVERIFY(ui->tap(QStringLiteral("ConfirmBtn")));
        QTRY_COMPARE(dialogs().size(), 1);
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("detailCompany_empty")));
        // The list reloads on its own after the save, hence the wait. The count is one above the
        // badge below: it includes the owner's own entry 501 beside stores 101, 102 and the new
        // one, while the badge counts only the three stores.
        QTRY_COMPARE(c->storeCount(), 4);
        QCOMPARE(ui->textOf(PageHarness::inside(ui->item(QStringLiteral("companyGroup_501")), "companyGroup_badge")),
            QStringLiteral("3"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc file has to be included after the class
// is complete.
QTEST_MAIN(TestCompanyPages)
#include "tst_companypages.moc"
