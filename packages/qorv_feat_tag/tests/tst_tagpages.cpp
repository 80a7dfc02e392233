// The member-card screens as a manager uses them, over the stand-in back-end, at phone and
// desktop sizes: the management screen's tabs (phone) and panes (desktop), the kind rows with
// their default mark, holders and status, the search's empty text, a kind opened (its own page on
// a phone, the right pane on a desktop), the policy tab, and a kind saved through the form with
// the name's check. No QML warning is allowed.
#include "routepagetag.h"

#include "platform/router/routeentry.h"
#include "utils/basicfunction.h"

#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#include "pagesuite.h"
#include "tagtesthelpers.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_TagPlugin)

using namespace qorv;
using namespace qorv::tag;
using namespace qorv::test;

class TestTagPages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<TagSession> s;
    std::unique_ptr<PageHarness> ui;
    QStringList refusals;

    static TagManageCtrl *manage() { return Registry::instance().find<TagManageCtrl>(); }
    static TagCtrl *list() { return Registry::instance().find<TagCtrl>(); }

    /// Shows the page of the route on top of the router at `size`.
    bool showTop(QSize size)
    {
        RouteEntry *entry = Router::instance().top();
        if (!entry)
            return false;
        return ui->open(entry->page().toString(),
                   {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                       {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
                   size)
            != nullptr;
    }
    /// Opens "/tag_setting" as the home tile does, at `size`, and waits for the kinds.
    bool openManage(QSize size, const QList<DisplayConfigModel> &entries = TagSession::allEntries())
    {
        s->login(size, entries);
        Router::instance().push(TagManageCtrl::kRoute);
        if (!manage() || !showTop(size)) {
            qWarning() << "the management screen did not open:" << ui->warnings;
            return false;
        }
        const bool loaded = QTest::qWaitFor([] { return list() && list()->tags().size() > 0; }, 5000);
        s->waitIdle();
        return loaded && ui->drawn();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        s = std::make_unique<TagSession>(server);
        Router::instance().addRoutes(RoutePageTag::route());
        refusals.clear();
        BasicFunction::setPresenter({{}, [this](const QString &m) { refusals << m; }});
        beginPageTest(*ui);
    }
    void cleanup()
    {
        endPageTest(*ui);
        BasicFunction::setPresenter({});
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // The kinds as rows: the name in bold with the default mark, the number of holders, the
    // status in its colour.
    void theKindRows_data() { addPhoneAndDesktopRows(); }
    void theKindRows()
    {
        QFETCH(QSize, size);
        QVERIFY(openManage(size));
        QCOMPARE(ui->text(QStringLiteral("tagItem_0_name")), QStringLiteral("Thẻ Thân thiết (Thẻ mặc định)"));
        QCOMPARE(ui->item(QStringLiteral("tagItem_0_name"))->property("font").value<QFont>().bold(), true);
        QCOMPARE(ui->text(QStringLiteral("tagItem_0_count")), QStringLiteral("2"));
        QCOMPARE(ui->text(QStringLiteral("tagItem_0_status")), QStringLiteral("Đang hoạt động"));
        QCOMPARE(ui->text(QStringLiteral("tagItem_1_name")), QStringLiteral("Thẻ Đồng"));
        QCOMPARE(ui->text(QStringLiteral("tagItem_3_count")), QStringLiteral("1"));
        QVERIFY(!ui->isShown(QStringLiteral("tagPage_empty")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The phone: "Thẻ thành viên" over the two tabs; the policy tab changes the title, hides the
    // more-actions button and shows the policy.
    void thePhonesTabs()
    {
        QVERIFY(openManage(kPhone));
        QCOMPARE(ui->text(QStringLiteral("tagManage_appBar_title")), QStringLiteral("Thẻ thành viên"));
        QVERIFY(ui->isShown(QStringLiteral("tagManage_tabBar")));
        QCOMPARE(ui->text(QStringLiteral("tagManage_tab_0")), QStringLiteral("Loại thẻ"));
        QCOMPARE(ui->text(QStringLiteral("tagManage_tab_1")), QStringLiteral("Chính sách thẻ"));
        QVERIFY(ui->isShown(QStringLiteral("tagManage_more")));
        QVERIFY(!ui->isShown(QStringLiteral("tagPage_appBar")));
        QVERIFY(ui->click(QStringLiteral("tagManage_tab_1")));
        QTRY_COMPARE(manage()->tabIndex(), 1);
        QTRY_COMPARE(ui->text(QStringLiteral("tagManage_appBar_title")), QStringLiteral("Chính sách thẻ"));
        QVERIFY(!ui->isShown(QStringLiteral("tagManage_more")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("tagPolicyPage")));
        QVERIFY(ui->click(QStringLiteral("tagManage_tab_0")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("tagItem_0")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Only the list: no tab bar, the list fills the screen, the more-actions button stays.
    void thePhoneWithOnlyTheList()
    {
        QVERIFY(openManage(kPhone, TagSession::allEntries().mid(0, 2)));
        QVERIFY(!ui->isShown(QStringLiteral("tagManage_tabBar")));
        QVERIFY(ui->isShown(QStringLiteral("tagItem_0")));
        QVERIFY(ui->isShown(QStringLiteral("tagManage_more")));
        // The more-actions button opens "Cập nhật thẻ".
        QVERIFY(ui->click(QStringLiteral("tagManage_more_tap")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(lastShown("sheet")->text, QStringLiteral("tag_updateTag"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The desktop: the chooser, the list with its own bar, the detail's hint; a row opens the kind
    // beside the list; the policy row swaps in the policy and the upgrade-type chooser.
    void theDesktopsPanes()
    {
        QVERIFY(openManage(kDesktop));
        QVERIFY(ui->isShown(QStringLiteral("tagManageW_tab_0")));
        QVERIFY(ui->isShown(QStringLiteral("tagManageW_tab_1")));
        QCOMPARE(ui->text(QStringLiteral("tagPage_appBar_title")), QStringLiteral("Loại thẻ"));
        QVERIFY(ui->isShown(QStringLiteral("tagPage_more")));
        QCOMPARE(ui->text(QStringLiteral("tagDetail_empty")), QStringLiteral("Hãy chọn hoặc tạo thêm thẻ mới"));
        QVERIFY(!ui->isShown(QStringLiteral("tagDetail_form")));
        QVERIFY(ui->click(QStringLiteral("tagItem_3_tap")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("tagDetail_name")), QStringLiteral("Thẻ Vàng"));
        QCOMPARE(ui->text(QStringLiteral("tagDetail_appBar_title")), QStringLiteral("Chi tiết thẻ"));
        QVERIFY(ui->isShown(QStringLiteral("tagDetail_delete")));
        QVERIFY(!ui->isShown(QStringLiteral("tagDetail_appBar_back")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("tagDetail_customer_0")));
        QCOMPARE(ui->text(QStringLiteral("tagDetail_customersTitle")), QStringLiteral("Danh sách khách hàng"));
        QVERIFY(ui->click(QStringLiteral("tagManageW_tab_1")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("choosePolicyWindow")));
        QVERIFY(ui->isShown(QStringLiteral("tagPolicyPage")));
        QVERIFY(!ui->isShown(QStringLiteral("tagDetailPage")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Neither tab shown: the desktop has only its bar, titled with the screen's name.
    void theDesktopWithoutTabs()
    {
        s->login(kDesktop, {TagSession::entry(QStringLiteral("CARD"), true, 15, QStringLiteral("Thẻ thành viên"))});
        Router::instance().push(TagManageCtrl::kRoute);
        QVERIFY(showTop(kDesktop));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("tagManageW_emptyAppBar_title")), QStringLiteral("Thẻ thành viên"));
        QVERIFY(!ui->isShown(QStringLiteral("tagPage")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A search that finds nothing says so; a store without kinds shows its own text.
    void theEmptyTexts()
    {
        QVERIFY(openManage(kPhone));
        QVERIFY(ui->type(QStringLiteral("tagPage_search"), QStringLiteral("kim cương")));
        QTRY_VERIFY_WITH_TIMEOUT(list()->tags().isEmpty(), 5000);
        QTRY_COMPARE(ui->text(QStringLiteral("tagPage_empty")), QStringLiteral("Không có kết quả tìm kiếm"));
        list()->functionSearch(QString());
        QTRY_VERIFY(list()->tags().size() == 4);
        server.collection(backend::CardEndpoints::kindsCollection)->clear();
        list()->onRefresh();
        QTRY_VERIFY(list()->tags().isEmpty());
        QTRY_COMPARE(ui->text(QStringLiteral("tagPage_empty")), QStringLiteral("Danh sách thẻ trống"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A phone's row opens "/tag_detail"; its form saves a new name, and refuses an empty one.
    void thePhonesDetail()
    {
        QVERIFY(openManage(kPhone));
        QVERIFY(ui->click(QStringLiteral("tagItem_1_tap")));
        QTRY_COMPARE(SessionFixture::route(), TagCtrl::kDetailRoute);
        QVERIFY(showTop(kPhone));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("tagDetail_name")), QStringLiteral("Thẻ Đồng"));
        QVERIFY(ui->isShown(QStringLiteral("tagDetail_appBar_back")));
        QVERIFY(ui->isShown(QStringLiteral("tagDetail_default")));
        QCOMPARE(ui->text(QStringLiteral("tagDetail_save")), QStringLiteral("Cập nhật"));
        // An empty name: the field says so and nothing is sent.
        s->detail()->setNameText(QString());
        QVERIFY(ui->click(QStringLiteral("tagDetail_save")));
        QTRY_COMPARE(ui->fieldError(QStringLiteral("tagDetail_name")), QStringLiteral("Tên thẻ không được để trống!"));
        QVERIFY(server.requestsTo(TagUrl::kUpdate).isEmpty());
        QVERIFY(ui->type(QStringLiteral("tagDetail_name"), QStringLiteral("Thẻ Đồng mới")));
        QTRY_COMPARE(s->detail()->nameText(), QStringLiteral("Thẻ Đồng mới"));
        TapGuard::shared().reset();
        QVERIFY(ui->click(QStringLiteral("tagDetail_save")));
        QTRY_COMPARE(server.requestsTo(TagUrl::kUpdate).size(), 1);
        QCOMPARE(server.requestsTo(TagUrl::kUpdate).first().jsonObject().value("name").toString(),
            QStringLiteral("Thẻ Đồng mới"));
        // Saved, the page closes itself.
        QTRY_COMPARE(SessionFixture::route(), TagManageCtrl::kRoute);
        QTRY_VERIFY(!ui->isShown(QStringLiteral("tagDetailPage")));
        QTest::qWait(100);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A new kind beside the default one: "Tạo thẻ", no bin, "Thêm mới", both switches free.
    void aNewKindsForm()
    {
        QVERIFY(openManage(kDesktop));
        manage()->tagCtrl()->openDetail(0);
        QTRY_COMPARE(ui->text(QStringLiteral("tagDetail_appBar_title")), QStringLiteral("Tạo thẻ"));
        QVERIFY(!ui->isShown(QStringLiteral("tagDetail_delete")));
        QCOMPARE(ui->text(QStringLiteral("tagDetail_save")), QStringLiteral("Thêm mới"));
        QVERIFY(ui->item(QStringLiteral("tagDetail_default"))->isEnabled());
        QCOMPARE(ui->fieldText(QStringLiteral("tagDetail_name")), QString());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestTagPages)
#include "tst_tagpages.moc"
