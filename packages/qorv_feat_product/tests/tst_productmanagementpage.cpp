// The product management page as an owner opens it, through its route, over the stand-in. On a
// phone: one tab per active display entry ("SP", "NSP", "NBK") in the entries' order, labelled by
// their names, each tab's list made the first time it shows, and the page's controllers gone with
// it. On a desktop: the sections column, the chosen section's list and its form; a tap on a list
// row fills the form, a save there empties it and reloads the list, and choosing the topping
// groups again empties their form. No QML warning is allowed.
#include "productlist/productctrl.h"
#include "productlist/productmanagectrlimp.h"
#include "productlist/productwindowctrlimp.h"
#include "repository/productrepository.h"

#include "image/networkimagecache.h"
#include "platform/router/routeentry.h"
#include "productdetail/productdetailctrlimp.h"
#include "productgroup/productgrouprepository.h"
#include "session/appinfor/displayconfigmodel.h"

#include "pagesuite.h"
#include "uibusreader.h"

#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ProductPlugin)

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;

namespace {
constexpr qint64 kCafe = 101;
const QString kRoute = ProductManagePages::kRoute;
const QString kProductPage = ProductRepository::kPage;
const QString kGroupPage = ProductGroupRepository::kPage;
const QString kToppingPage = QStringLiteral("/api/client/page/topping-group/get-with-paging");
const QString kUpdate = QStringLiteral("/api/client/page/product/update1");

/// A display entry: its code, position and name, shown or not.
DisplayConfigModel entry(const QString &code, int position, bool active = true, const QString &name = {})
{
    DisplayConfigModel e;
    e.code = code;
    e.position = position;
    e.active = active;
    e.displayName = name;
    return e;
}

using Entries = QList<DisplayConfigModel>;
} // namespace

class TestProductManagementPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StoreTestSession> s;
    std::unique_ptr<PageHarness> ui;
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<NetworkImageCache> pictures;

    /// Lets the requests of the moment end.
    void waitIdle(int ms = 80)
    {
        int before = -1;
        while (before != int(server.requests().size())) {
            before = int(server.requests().size());
            QTest::qWait(ms);
        }
    }

    /// The café's owner with `entries` as the store's display configuration, at `size`.
    void enter(QSize size, const Entries &entries)
    {
        AppConfig::instance().setViewSize(size);
        s->enterStore(kCafe, QStringLiteral("minhkhoa"));
        AppInfor::instance().updateDisplayConfig(entries);
        StoreTestSession::grant(
            {QStringLiteral("0401"), QStringLiteral("0402"), QStringLiteral("0403"), QStringLiteral("0404"),
                QStringLiteral("0601"), QStringLiteral("0602"), QStringLiteral("0603"), QStringLiteral("0604")});
    }

    /// "/product_management" opened through the router, its page drawn at `size`.
    bool open(QSize size)
    {
        Router::instance().push(kRoute);
        RouteEntry *top = Router::instance().top();
        if (!top || top->name() != kRoute || !top->controller())
            return false;
        if (!ui->open(ProductManagePages::page().toString(),
                {{QStringLiteral("controller"), QVariant::fromValue(top->controller())},
                    {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(top)}},
                size))
            return false;
        waitIdle();
        return ui->drawn();
    }

    [[nodiscard]] static ProductWindowManageCtrl *panes()
    {
        return Registry::instance().find<ProductWindowManageCtrl>();
    }

    /// The labels of the phone's tabs, in order.
    QStringList tabLabels()
    {
        QStringList out;
        for (int i = 0;; ++i) {
            QQuickItem *label = ui->item(QStringLiteral("productManagement_tab_%1_label").arg(i));
            if (!label)
                return out;
            out << PageHarness::textOf(label);
        }
    }
    /// The names of the desktop's sections, in order.
    QStringList sectionNames()
    {
        QStringList out;
        for (int i = 0;; ++i) {
            QQuickItem *row = ui->item(QStringLiteral("productManagement_section_%1").arg(i));
            if (!row)
                return out;
            out << row->property("text").toString();
        }
    }
    /// Which section row is drawn as the chosen one (-1: none).
    int chosenSection()
    {
        for (int i = 0;; ++i) {
            QQuickItem *row = ui->item(QStringLiteral("productManagement_section_%1").arg(i));
            if (!row)
                return -1;
            if (row->property("isSelected").toBool())
                return i;
        }
    }
    /// The page the loader `name` ("productManagement_list", "_form", "_view_<i>") shows.
    QString pageIn(const QString &name)
    {
        QQuickItem *loader = ui->item(name);
        auto *page = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
        return page ? page->objectName() : QString();
    }

    static Entries allThree()
    {
        return {entry(QStringLiteral("SP"), 1), entry(QStringLiteral("NSP"), 2), entry(QStringLiteral("NBK"), 3),
            entry(QStringLiteral("PRODUCT_GROUP"), 0)};
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        s = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::Real,
            QStringList{ProductCtrl::kDetailRoute, ProductDetailCtrlImp::kGroupFormRoute,
                ProductDetailCtrlImp::kToppingFormRoute});
        scratch = std::make_unique<QTemporaryDir>();
        pictures = std::make_unique<NetworkImageCache>(scratch->filePath(QStringLiteral("cache")));
        NetworkImageCache *cache = pictures.get();
        Router::instance().addRoutes({{kRoute, ProductManagePages::page(),
            [cache](const QVariant &) -> QObject * { return ProductManagePages::obtain(*cache); }}});
        beginPageTest(*ui);
    }
    void cleanup()
    {
        endPageTest(*ui);
        Router::instance().clear();
        pictures.reset();
        scratch.reset();
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // GIVEN the store's display entries WHEN a phone opens the page THEN the title bar reads the
    // "PRODUCT_GROUP" entry's name (else "Quản lý sản phẩm") and there is one tab per active entry,
    // by position (equal positions in the order SP, NSP, NBK), labelled by the entry's name or its
    // default; with none active, no tab bar and no list.
    void thePhoneHasATabPerActiveEntry_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QString>("firstPage");
        const QString sp = QStringLiteral("SP");
        const QString nsp = QStringLiteral("NSP");
        const QString nbk = QStringLiteral("NBK");
        const QString group = QStringLiteral("PRODUCT_GROUP");
        QTest::newRow("all three by position")
            << Entries{entry(nbk, 3), entry(sp, 1), entry(nsp, 2)} << QStringLiteral("Quản lý sản phẩm")
            << QStringList{"Sản phẩm", "Nhóm sản phẩm", "Bán kèm"} << QStringLiteral("productPage");
        QTest::newRow("groups first, named entries")
            << Entries{entry(sp, 2, true, QStringLiteral("Hàng hoá")), entry(nsp, 1), entry(nbk, 5),
                   entry(group, 0, true, QStringLiteral("Kho hàng"))}
            << QStringLiteral("Kho hàng") << QStringList{"Nhóm sản phẩm", "Hàng hoá", "Bán kèm"}
            << QStringLiteral("productGroupPage");
        QTest::newRow("equal positions keep SP, NSP, NBK")
            << Entries{entry(nbk, 0), entry(nsp, 0), entry(sp, 0)} << QStringLiteral("Quản lý sản phẩm")
            << QStringList{"Sản phẩm", "Nhóm sản phẩm", "Bán kèm"} << QStringLiteral("productPage");
        QTest::newRow("a hidden entry's tab is missing")
            << Entries{entry(sp, 1), entry(nsp, 2, false, QStringLiteral("Nhóm hàng")), entry(nbk, 3)}
            << QStringLiteral("Quản lý sản phẩm") << QStringList{"Sản phẩm", "Bán kèm"}
            << QStringLiteral("productPage");
        QTest::newRow("toppings alone") << Entries{entry(nbk, 4)} << QStringLiteral("Quản lý sản phẩm")
                                        << QStringList{"Bán kèm"} << QStringLiteral("productToppingPage");
        QTest::newRow("none active") << Entries{entry(sp, 1, false), entry(group, 0, true)}
                                     << QStringLiteral("Quản lý sản phẩm") << QStringList{} << QString();
    }
    void thePhoneHasATabPerActiveEntry()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, title);
        QFETCH(QStringList, tabs);
        QFETCH(QString, firstPage);
        enter(kPhone, entries);
        QVERIFY(open(kPhone));
        QVERIFY(ui->isShown(QStringLiteral("productManagementPageM")));
        QCOMPARE(ui->item(QStringLiteral("productManagement_appBar"))->property("title").toString(), title);
        QCOMPARE(tabLabels(), tabs);
        QCOMPARE(ui->isShown(QStringLiteral("productManagement_tabs")), !tabs.isEmpty());
        QCOMPARE(ui->isShown(QStringLiteral("productManagement_views")), !tabs.isEmpty());
        if (!tabs.isEmpty()) {
            QCOMPARE(ui->item(QStringLiteral("productManagement_tabs"))->height(), 50.0);
            QTRY_COMPARE(pageIn(QStringLiteral("productManagement_view_0")), firstPage);
            QVERIFY(ui->isShown(firstPage));
            QVERIFY(ui->item(QStringLiteral("productManagement_tab_0"))->property("checked").toBool());
        }
        // The other tabs' lists are not made before they show.
        for (int i = 1; i < tabs.size(); ++i)
            QCOMPARE(pageIn(QStringLiteral("productManagement_view_%1").arg(i)), QString());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the phone page on its products tab WHEN the groups tab is tapped THEN the group list
    // shows, made then with its controller (its first page asked then); the toppings list is made
    // only when its tab is tapped; WHEN the page goes back THEN its controllers go with it.
    void thePhoneMakesEachListWhenItsTabShows()
    {
        enter(kPhone, allThree());
        QVERIFY(open(kPhone));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productPage")));
        QVERIFY(Registry::instance().find<ProductCtrl>());
        QVERIFY(!Registry::instance().find<ProductGroupCtrl>());
        QVERIFY(!Registry::instance().find<ProductToppingCtrl>());
        QVERIFY(server.requestsTo(kToppingPage).isEmpty());
        const int groupLoads = int(server.requestsTo(kGroupPage).size());

        QVERIFY(ui->click(QStringLiteral("productManagement_tab_1")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productGroupPage")));
        QTRY_VERIFY(Registry::instance().find<ProductGroupCtrl>());
        QTRY_VERIFY(int(server.requestsTo(kGroupPage).size()) > groupLoads);
        QVERIFY(ui->item(QStringLiteral("productManagement_tab_1"))->property("checked").toBool());
        QCOMPARE(
            ui->item(QStringLiteral("productManagement_tab_1_label"))->property("font").value<QFont>().bold(), true);
        QCOMPARE(
            ui->item(QStringLiteral("productManagement_tab_0_label"))->property("font").value<QFont>().bold(), false);
        QVERIFY(server.requestsTo(kToppingPage).isEmpty());

        QVERIFY(ui->click(QStringLiteral("productManagement_tab_2")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productToppingPage")));
        QTRY_COMPARE(server.requestsTo(kToppingPage).size(), 1);
        QVERIFY(Registry::instance().find<ProductToppingCtrl>());
        // Back on the products tab: its list is the one made first.
        QVERIFY(ui->click(QStringLiteral("productManagement_tab_0")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productPage")));
        QTest::qWait(300);
        QCOMPARE(server.requestsTo(kToppingPage).size(), 1);

        QVERIFY(Router::instance().back() || Router::instance().depth() == 1);
        Router::instance().clear();
        QTRY_VERIFY(!Registry::instance().find<ProductCtrl>());
        QVERIFY(!Registry::instance().find<ProductGroupCtrl>());
        QVERIFY(!Registry::instance().find<ProductToppingCtrl>());
        QVERIFY(!Registry::instance().find<ProductManageCtrl>());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the store's display entries WHEN a desktop opens the page THEN the sections column
    // lists the active entries by position, the first chosen, with its list and its form beside;
    // with none active, the three columns are empty.
    void theDesktopListsTheSectionsAndShowsTheFirst_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<QString>("listTitle");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("form");
        const QString sp = QStringLiteral("SP");
        const QString nsp = QStringLiteral("NSP");
        const QString nbk = QStringLiteral("NBK");
        QTest::newRow("all three by position")
            << Entries{entry(nbk, 3), entry(nsp, 2), entry(sp, 1)}
            << QStringList{"Sản phẩm", "Nhóm sản phẩm", "Bán kèm"} << QStringLiteral("Tất cả sản phẩm")
            << QStringLiteral("productWindowsPage") << QStringLiteral("productDetailPage");
        QTest::newRow("groups at 1, products at 2")
            << Entries{entry(sp, 2), entry(nsp, 1), entry(nbk, 3),
                   entry(QStringLiteral("PRODUCT_GROUP"), 0, true, QStringLiteral("Kho hàng"))}
            << QStringList{"Nhóm sản phẩm", "Sản phẩm", "Bán kèm"} << QStringLiteral("Kho hàng")
            << QStringLiteral("productGroupPage") << QStringLiteral("productGroupDetailPage");
        QTest::newRow("a hidden entry's section is missing")
            << Entries{entry(sp, 1, false, QStringLiteral("Hàng hoá")), entry(nsp, 2), entry(nbk, 3)}
            << QStringList{"Nhóm sản phẩm", "Bán kèm"} << QStringLiteral("Tất cả sản phẩm")
            << QStringLiteral("productGroupPage") << QStringLiteral("productGroupDetailPage");
        QTest::newRow("toppings first") << Entries{entry(sp, 2), entry(nbk, 1, true, QStringLiteral("Topping"))}
                                        << QStringList{"Topping", "Sản phẩm"} << QStringLiteral("Tất cả sản phẩm")
                                        << QStringLiteral("productToppingPage")
                                        << QStringLiteral("productToppingDetailPage");
        QTest::newRow("none active") << Entries{} << QStringList{} << QStringLiteral("Tất cả sản phẩm") << QString()
                                     << QString();
    }
    void theDesktopListsTheSectionsAndShowsTheFirst()
    {
        QFETCH(Entries, entries);
        QFETCH(QStringList, sections);
        QFETCH(QString, listTitle);
        QFETCH(QString, list);
        QFETCH(QString, form);
        enter(kDesktop, entries);
        QVERIFY(open(kDesktop));
        QVERIFY(ui->isShown(QStringLiteral("productManagementPageW")));
        QCOMPARE(sectionNames(), sections);
        QCOMPARE(chosenSection(), sections.isEmpty() ? -1 : 0);
        QCOMPARE(ui->item(QStringLiteral("productManagement_listBar"))->property("title").toString(), listTitle);
        QCOMPARE(ui->item(QStringLiteral("productManagement_sectionsBar"))->property("title").toString(), QString());
        QVERIFY(ui->item(QStringLiteral("productManagement_sectionsBar"))->property("backButton").toBool());
        QVERIFY(!ui->item(QStringLiteral("productManagement_listBar"))->property("backButton").toBool());
        QCOMPARE(pageIn(QStringLiteral("productManagement_list")), list);
        QCOMPARE(pageIn(QStringLiteral("productManagement_form")), form);
        // The columns share the width 2 : 7 : 3.
        const double width = ui->item(QStringLiteral("productManagementPageW"))->width();
        QCOMPARE(qRound(ui->item(QStringLiteral("productManagement_sectionsColumn"))->width()), qRound(width * 2 / 12));
        QCOMPARE(qRound(ui->item(QStringLiteral("productManagement_listColumn"))->width()), qRound(width * 7 / 12));
        QCOMPARE(qRound(ui->item(QStringLiteral("productManagement_form"))->width()), qRound(width * 3 / 12));
        // Every pane's controller is made, whatever the sections shown.
        QVERIFY(panes());
        QVERIFY(panes()->productToppingDetailCtrl());
        QVERIFY(panes()->productGroupCtrl());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the desktop page WHEN each section is chosen THEN its row is drawn as chosen and its
    // list and form show; a product form left half typed stays as typed when its section comes
    // back; choosing the topping groups empties their form whatever it held.
    void choosingASectionShowsItsListAndForm()
    {
        enter(kDesktop, allThree());
        QVERIFY(open(kDesktop));
        QCOMPARE(pageIn(QStringLiteral("productManagement_list")), QStringLiteral("productWindowsPage"));
        auto *productForm = qobject_cast<ProductDetailCtrlImp *>(panes()->productDetailCtrl());
        QVERIFY(productForm);
        productForm->setName(QStringLiteral("Bánh flan"));

        QVERIFY(ui->click(QStringLiteral("productManagement_section_1_tap")));
        QTRY_COMPARE(pageIn(QStringLiteral("productManagement_list")), QStringLiteral("productGroupPage"));
        QCOMPARE(pageIn(QStringLiteral("productManagement_form")), QStringLiteral("productGroupDetailPage"));
        QCOMPARE(chosenSection(), 1);
        QCOMPARE(panes()->currentTabType(), 1);

        QVERIFY(ui->click(QStringLiteral("productManagement_section_2_tap")));
        QTRY_COMPARE(pageIn(QStringLiteral("productManagement_list")), QStringLiteral("productToppingPage"));
        QCOMPARE(pageIn(QStringLiteral("productManagement_form")), QStringLiteral("productToppingDetailPage"));
        QCOMPARE(chosenSection(), 2);

        // A topping group loaded into the form, then the section chosen again: an empty form.
        ProductToppingDetailCtrl *toppingForm = panes()->productToppingDetailCtrl();
        QTRY_VERIFY(ui->isShown(QStringLiteral("toppingGroupCard_0")));
        QVERIFY(ui->click(QStringLiteral("toppingGroupCard_0")));
        QTRY_VERIFY(!toppingForm->isCreate());
        QVERIFY(ui->click(QStringLiteral("productManagement_section_2_tap")));
        QTRY_VERIFY(toppingForm->isCreate());
        QCOMPARE(chosenSection(), 2);

        QVERIFY(ui->click(QStringLiteral("productManagement_section_0_tap")));
        QTRY_COMPARE(pageIn(QStringLiteral("productManagement_form")), QStringLiteral("productDetailPage"));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("productDetail_name")), QStringLiteral("Bánh flan"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the products section WHEN a tile is tapped THEN the form beside the list shows that
    // product; WHEN its name is changed and saved THEN one update goes, the form empties into a
    // new product's form, and the list reads its first page again with the new name.
    void aTappedProductIsEditedInTheFormBeside()
    {
        enter(kDesktop, allThree());
        QVERIFY(open(kDesktop));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productTile_0")));
        const QString name = PageHarness::textOf(ui->item(QStringLiteral("productTile_0_name")));
        QVERIFY(!name.isEmpty());
        QCOMPARE(ui->text(QStringLiteral("productDetail_appBar_title")), QStringLiteral("Tạo sản phẩm"));
        // A pane of the management page: the form has no back arrow.
        QVERIFY(!ui->isShown(QStringLiteral("productDetail_appBar_back")));

        QVERIFY(ui->click(QStringLiteral("productTile_0_tap")));
        QTRY_COMPARE(ui->text(QStringLiteral("productDetail_appBar_title")), QStringLiteral("Chi tiết sản phẩm"));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("productDetail_name")), name);
        QCOMPARE(Router::instance().currentRoute(), kRoute);

        const int listLoads = int(server.requestsTo(kProductPage).size());
        QVERIFY(ui->type(QStringLiteral("productDetail_name"), QStringLiteral(" đặc biệt")));
        QVERIFY(ui->tap(QStringLiteral("productDetail_save")));
        QTRY_COMPARE(server.requestsTo(kUpdate).size(), 1);
        QTRY_COMPARE(ui->text(QStringLiteral("productDetail_appBar_title")), QStringLiteral("Tạo sản phẩm"));
        QCOMPARE(ui->fieldText(QStringLiteral("productDetail_name")), QString());
        QTRY_VERIFY(int(server.requestsTo(kProductPage).size()) > listLoads);
        QCOMPARE(server.requestsTo(kProductPage).last().queryValue("page"), QStringLiteral("0"));
        waitIdle();
        QCOMPARE(Router::instance().currentRoute(), kRoute);
        const QString renamed = name + QStringLiteral(" đặc biệt");
        bool listed = false;
        for (int row = 0; row < 40 && !listed; ++row) {
            QQuickItem *tile = ui->item(QStringLiteral("productTile_%1_name").arg(row));
            listed = tile && PageHarness::textOf(tile) == renamed;
        }
        QVERIFY2(listed, qPrintable(renamed));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the groups section WHEN a group row is tapped THEN the group form beside shows it;
    // WHEN it is saved THEN the form empties and the group list reads its first page again.
    void aTappedGroupIsEditedInTheFormBeside()
    {
        enter(kDesktop,
            {entry(QStringLiteral("NSP"), 1), entry(QStringLiteral("SP"), 2),
                entry(QStringLiteral("PRODUCT_GROUP"), 0)});
        QVERIFY(open(kDesktop));
        QCOMPARE(pageIn(QStringLiteral("productManagement_list")), QStringLiteral("productGroupPage"));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productGroupRow_0")));
        ProductGroupDetailCtrl *form = panes()->productGroupDetailCtrl();
        QVERIFY(form->isCreate());

        QVERIFY(ui->click(QStringLiteral("productGroupRow_0")));
        QTRY_VERIFY(!form->isCreate());
        QTRY_VERIFY(!ui->fieldText(QStringLiteral("productGroupDetail_name")).isEmpty());
        const int listLoads = int(server.requestsTo(kGroupPage).size());
        QVERIFY(ui->tap(QStringLiteral("productGroupDetail_save")));
        QTRY_VERIFY(form->isCreate());
        QTRY_COMPARE(ui->fieldText(QStringLiteral("productGroupDetail_name")), QString());
        QTRY_VERIFY(int(server.requestsTo(kGroupPage).size()) > listLoads);
        QCOMPARE(server.requestsTo(kGroupPage).last().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(Router::instance().currentRoute(), kRoute);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestProductManagementPage)
#include "tst_productmanagementpage.moc"
