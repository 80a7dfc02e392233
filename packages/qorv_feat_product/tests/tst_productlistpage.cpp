// The product lists as an owner uses them, over the stand-in: the phone list at a phone size and
// the desktop pane (inside the management controller) at a desktop size. The search field sends
// its text, the drop-down filters by its entry ("Select Item" while it has none), load-more asks
// for the next page of 40 without the default products, a tile fills the form beside the pane or
// opens the form route on a phone (the list starts again when it closes), the chip row reads
// "Tất cả" then the groups by name without accents and never lists "KH1", the group sheet's
// "Áp dụng" filters and "Bỏ qua" does not, the route "/product" shows the phone list with its back arrow, the unit line
// opens the units sheet only for a product with several units, and the barcode button says the camera is missing. No
// QML warning is allowed.
#include "productlist/productctrlimp.h"
#include "productlist/productmanagectrlimp.h"
#include "productlist/productwindowctrlimp.h"
#include "repository/productrepository.h"
#include "routepageproduct.h"

#include "image/networkimagecache.h"
#include "platform/router/routeentry.h"
#include "productdetail/productdetailctrlimp.h"
#include "productendpoints.h"
#include "utils/stringutils.h"

#include "pagesuite.h"
#include "tryverify.h"
#include "uibusreader.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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
const QString kPhonePage = QStringLiteral("qrc:/Qorv/Product/qml/product/productlist/ProductPage.qml");
const QString kPanePage = QStringLiteral("qrc:/Qorv/Product/qml/product/productlist/ProductWindowsPage.qml");
const QString kPage = ProductRepository::kPage;
const QString kByBarcode = ProductRepository::kByBarcode;
const QString kAllGroups = ProductGroupRepository::kAll;
const QString kGroupPage = ProductGroupRepository::kPage;
const QString kDetailRoute = ProductCtrl::kDetailRoute;

QJsonObject unitRow(const QString &name, double onHand, double salePrice, bool isPrimary)
{
    return QJsonObject{{"unitName", name}, {"onHand", onHand}, {"salePrice", salePrice}, {"isPrimary", isPrimary}};
}

/// A product row of a page: {id, name, code, isDefault} with a unit, a price, and `units`.
QJsonObject productRow(qint64 id, const QString &name, const QString &code = {}, bool isDefault = false,
    const QJsonArray &units = {}, bool tracked = false)
{
    return QJsonObject{{"id", id}, {"comId", kCafe}, {"name", name}, {"code", code}, {"isDefault", isDefault},
        {"unit", "Ly"}, {"salePrice", 25000}, {"inventoryTracking", tracked}, {"inventoryCount", 12},
        {"conversionUnits", units}};
}

QByteArray page(const QJsonArray &rows)
{
    const QJsonObject body{
        {"status", true}, {"reason", "Thành công!"}, {"message", QJsonArray()}, {"data", rows}, {"count", rows.size()}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}
} // namespace

class TestProductListPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StoreTestSession> s;
    std::unique_ptr<PageHarness> ui;
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<NetworkImageCache> pictures;
    ClosingPtr<ProductCtrlImp> phone;
    ClosingPtr<ProductWindowManageCtrlImp> manage;

    /// Lets the requests of the moment end.
    void waitIdle(int ms = 80)
    {
        int before = -1;
        while (before != int(server.requests().size())) {
            before = int(server.requests().size());
            QTest::qWait(ms);
        }
    }

    void enter(QSize size)
    {
        AppConfig::instance().setViewSize(size);
        s->enterStore(kCafe, QStringLiteral("minhkhoa"));
    }

    /// The phone list, loaded, drawn at a phone size.
    bool openPhone()
    {
        enter(kPhone);
        phone.reset(new ProductCtrlImp());
        phone->onInit();
        waitIdle();
        return ui->open(
                   kPhonePage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(phone.get())}}, kPhone)
            && ui->drawn();
    }

    /// The desktop pane of the management controller, loaded, drawn at a desktop size.
    bool openPane()
    {
        enter(kDesktop);
        manage.reset(new ProductWindowManageCtrlImp(*pictures, s->fx->box));
        manage->onInit();
        waitIdle();
        return ui->open(kPanePage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(pane())}}, kDesktop)
            && ui->drawn();
    }
    [[nodiscard]] ProductWindowCtrlImp *pane() const
    {
        return manage ? qobject_cast<ProductWindowCtrlImp *>(manage->productWindowCtrl()) : nullptr;
    }

    /// The names on the first tiles made (at most `limit`), in grid order.
    QStringList tileNames(int limit = 8)
    {
        QStringList out;
        for (int row = 0; row < limit; ++row) {
            QQuickItem *name = ui->item(QStringLiteral("productTile_%1_name").arg(row));
            if (!name)
                break;
            out << PageHarness::textOf(name);
        }
        return out;
    }

    /// Runs the pull gesture's signal of the grid's refresher (`refresh` or `loadMore`).
    bool pull(const QString &grid, const char *signal)
    {
        QQuickItem *refresher = ui->item(grid + QStringLiteral("_refresher"));
        return refresher && QMetaObject::invokeMethod(refresher, signal);
    }

    bool sheetShown(const QString &name)
    {
        return QTest::qWaitFor([&] {
            QQuickItem *i = ui->item(name);
            return i && ui->isShown(name) && i->width() > 0;
        });
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        s = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::Real, QStringList{kDetailRoute});
        scratch = std::make_unique<QTemporaryDir>();
        pictures = std::make_unique<NetworkImageCache>(scratch->filePath(QStringLiteral("cache")));
        AppConfig::instance().setIsOffline(false);
        beginPageTest(*ui);
    }
    void cleanup()
    {
        endPageTest(*ui);
        phone.reset();
        manage.reset();
        Registry::instance().reset();
        pictures.reset();
        scratch.reset();
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // GIVEN a list WHEN a text is typed in its search field THEN a second later page 0 is asked
    // with that text, and a text that finds nothing shows the list's empty text.
    void theSearchFieldSearchesTheTypedText_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QString>("empty");
        QTest::newRow("phone") << false << QStringLiteral("Không có kết quả tìm kiếm");
        QTest::newRow("desktop") << true << QStringLiteral("Không có sản phẩm nào");
    }
    void theSearchFieldSearchesTheTypedText()
    {
        QFETCH(bool, desktop);
        QFETCH(QString, empty);
        QVERIFY(desktop ? openPane() : openPhone());
        const QString prefix = desktop ? QStringLiteral("productWindowsPage") : QStringLiteral("productPage");
        QVERIFY(!tileNames().isEmpty());
        QVERIFY(!ui->isShown(prefix + QStringLiteral("_grid_empty")));
        const int before = int(server.requestsTo(kPage).size());
        server.addScript(backend::Script::on("GET", kPage).json(page({})));
        QVERIFY(ui->type(prefix + QStringLiteral("_search"), QStringLiteral("zz")));
        tryVerify([&] { return server.requestsTo(kPage).size() == before + 1; }, "the search's page");
        const auto last = server.requestsTo(kPage).last();
        QCOMPARE(last.queryValue("keyword"), QStringLiteral("zz"));
        QCOMPARE(last.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(last.queryValue("size"), desktop ? QStringLiteral("40") : QStringLiteral("10"));
        tryVerify([&] { return ui->isShown(prefix + QStringLiteral("_grid_empty")); }, "the empty text");
        QCOMPARE(ui->text(prefix + QStringLiteral("_grid_empty")), empty);
        QVERIFY(tileNames().isEmpty());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the desktop pane WHEN a group is chosen in the drop-down THEN page 0 of that group is
    // asked and the drop-down shows it; before its groups load it shows "Select Item".
    void theDropDownFiltersByItsEntry()
    {
        QVERIFY(openPane());
        QAbstractItemModelTester tester(pane()->groupsModel());
        QVERIFY(!ui->isShown(QStringLiteral("productWindowsPage_groupsHint")));
        QCOMPARE(ui->text(QStringLiteral("dropdownSelected")), QStringLiteral("Tất cả"));
        const ProductGroupResponse chosen = pane()->groups().at(2);
        QVERIFY(ui->tap(QStringLiteral("productWindowsPage_groups_button")));
        QVERIFY(sheetShown(QStringLiteral("dropdownItem_2")));
        QTest::qWait(400); // the menu's opening
        QVERIFY(ui->click(QStringLiteral("dropdownItem_2")));
        // The choice goes out when the menu has closed.
        tryVerify([&] { return server.requestsTo(kPage).last().queryValue("groupId") == QString::number(chosen.id); },
            "page 0 of the group asked");
        waitIdle();
        const auto last = server.requestsTo(kPage).last();
        QCOMPARE(last.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(pane()->selectedGroupIndex(), 2);
        tryVerify([&] { return ui->text(QStringLiteral("dropdownSelected")) == chosen.label(); }, "the entry shown");
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
    void theDropDownSaysSelectItemWithoutGroups()
    {
        // GIVEN the groups never answer
        server.addScript(backend::Script::on("GET", kAllGroups).always().fault(backend::Fault::DropConnection));
        QVERIFY(openPane());
        QCOMPARE(pane()->selectedGroupIndex(), -1);
        QVERIFY(ui->isShown(QStringLiteral("productWindowsPage_groupsHint")));
        QVERIFY(!ui->isShown(QStringLiteral("dropdownSelected")));
        // AND the list of products loaded all the same, with no overlay left
        QVERIFY(!tileNames().isEmpty());
        QVERIFY(!pane()->isLoadingOverlay());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN pages of 40 products, one of them a default product WHEN more is pulled THEN page 1
    // of 40 is asked and its 39 shown products are appended.
    void loadMoreAppendsTheNextPageOfForty()
    {
        QJsonArray rows;
        for (int i = 1; i <= 40; ++i)
            rows.append(productRow(i, QStringLiteral("Món %1").arg(i), QStringLiteral("SP%1").arg(i), i == 3));
        server.addScript(backend::Script::on("GET", kPage).always().json(page(rows)));
        QVERIFY(openPane());
        QAbstractItemModelTester tester(pane()->productsModel());
        QCOMPARE(pane()->products().size(), 39);
        QVERIFY(!tileNames().contains(QStringLiteral("Món 3")));
        QVERIFY(pull(QStringLiteral("productWindowsPage_grid"), "loadMore"));
        waitIdle();
        const auto last = server.requestsTo(kPage).last();
        QCOMPARE(last.queryValue("page"), QStringLiteral("1"));
        QCOMPARE(last.queryValue("size"), QStringLiteral("40"));
        QCOMPARE(pane()->products().size(), 78);
        QVERIFY(!pane()->isLoadingMore());
        // AND the desktop's "Xem thêm" pill stands over the filled grid
        QVERIFY(ui->isShown(QStringLiteral("productWindowsPage_viewMore")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the desktop pane WHEN a tile is tapped THEN the form beside it loads that product;
    // the add button empties it for a new one.
    void aTileFillsTheFormBesideThePane()
    {
        QVERIFY(openPane());
        auto *form = manage->productDetailCtrl();
        QVERIFY(form->isCreate());
        const ProductListModel first = pane()->products().first();
        QVERIFY(ui->tap(QStringLiteral("productTile_0_tap")));
        tryVerify([&] { return !form->isCreate(); }, "the product loaded");
        QCOMPARE(form->name(), first.name);
        QCOMPARE(Router::instance().currentRoute() == kDetailRoute, false);
        QVERIFY(ui->tap(QStringLiteral("productWindowsPage_add")));
        tryVerify([&] { return form->isCreate(); }, "a new product");
        QCOMPARE(form->name(), QString());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the phone list WHEN a tile (or the add button) is tapped THEN "/prod_detail" opens on
    // its product (or none), and when it closes page 0 is asked again.
    void aTileOpensTheFormRouteOnAPhone_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("withId");
        QTest::newRow("a tile") << QStringLiteral("productTile_1_tap") << true;
        QTest::newRow("the add button") << QStringLiteral("productPage_add") << false;
    }
    void aTileOpensTheFormRouteOnAPhone()
    {
        QFETCH(QString, button);
        QFETCH(bool, withId);
        QVERIFY(openPhone());
        const qint64 id = phone->products().at(1).id;
        QVERIFY(ui->tap(button));
        tryVerify([] { return Router::instance().currentRoute() == kDetailRoute; }, "the form opened");
        QCOMPARE(Router::instance().top()->arguments(), withId ? QVariant(id) : QVariant());
        const int pages = int(server.requestsTo(kPage).size());
        Router::instance().back();
        waitIdle();
        QCOMPARE(server.requestsTo(kPage).size(), pages + 1);
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("0"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a store with a group "ăn vặt" and a walk-in product "KH1" WHEN the phone list opens
    // THEN the chips read "Tất cả" then the groups by name without accents, with their counts,
    // and no tile is the walk-in product.
    void theChipRowIsSortedWithoutAccentsAndHidesTheWalkIn()
    {
        server.collection(backend::ProductEndpoints::groupCollection)
            ->insert(QJsonObject{{"comId", kCafe}, {"name", "ăn vặt"}, {"productCount", 0}});
        server.addScript(backend::Script::on("GET", kPage)
                             .always()
                             .json(page({productRow(1, "Khách lẻ", "KH1"), productRow(2, "Trà đào", "SP2"),
                                 productRow(3, "Mặc định", "SP3", true)})));
        QVERIFY(openPhone());
        QAbstractItemModelTester tester(phone->groupsModel());
        QCOMPARE(tileNames(), (QStringList{"Trà đào", "Mặc định"}));
        QStringList chips;
        for (int row = 0;; ++row) {
            QQuickItem *chip = ui->item(QStringLiteral("productPage_chip_%1").arg(row));
            if (!chip)
                break;
            chips << PageHarness::textOf(chip);
        }
        QVERIFY2(chips.size() >= 3, qPrintable(chips.join(", ")));
        QCOMPARE(chips.first(), QStringLiteral("Tất cả"));
        QCOMPARE(chips.at(1), QStringLiteral("ăn vặt"));
        QCOMPARE(chips.at(2), QStringLiteral("Bánh ngọt (6)"));
        QStringList sorted = chips.mid(1);
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
            return StringUtils::removeDiacritics(a.toLower()) < StringUtils::removeDiacritics(b.toLower());
        });
        QCOMPARE(chips.mid(1), sorted);
        // "Tất cả" is the chosen chip while no group is
        QVERIFY(ui->item(QStringLiteral("productPage_chip_0"))->property("isSelected").toBool());
        QVERIFY(!ui->item(QStringLiteral("productPage_chip_1"))->property("isSelected").toBool());
        // WHEN a chip is tapped THEN it is the chosen one and page 0 of its group is asked
        QVERIFY(ui->tap(QStringLiteral("productPage_chip_1")));
        waitIdle();
        QCOMPARE(server.requestsTo(kPage).last().queryValue("groupId"), QString::number(phone->groups().at(1).id));
        QVERIFY(ui->item(QStringLiteral("productPage_chip_1"))->property("isSelected").toBool());
        QVERIFY(!ui->item(QStringLiteral("productPage_chip_0"))->property("isSelected").toBool());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the group sheet opened from the tune icon WHEN a chip of it is tapped THEN only the
    // choice changes; "Áp dụng" filters the list by it, "Bỏ qua" leaves the list as it was.
    void theGroupSheetAppliesOrSkips_data()
    {
        QTest::addColumn<bool>("apply");
        QTest::newRow("Áp dụng") << true;
        QTest::newRow("Bỏ qua") << false;
    }
    void theGroupSheetAppliesOrSkips()
    {
        QFETCH(bool, apply);
        QVERIFY(openPhone());
        const int sheetPages = int(server.requestsTo(kGroupPage).size());
        QVERIFY(ui->tap(QStringLiteral("productPage_groupSheet")));
        QVERIFY(sheetShown(QStringLiteral("productGroupFilterSheet")));
        waitIdle();
        QCOMPARE(server.requestsTo(kGroupPage).size(), sheetPages + 1);
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Nhóm sản phẩm"));
        QVERIFY(sheetShown(QStringLiteral("productGroupFilterSheet_chip_1")));
        QAbstractItemModelTester tester(phone->groupSheet()->groupsModel());
        const ProductGroupResponse chosen = phone->groupSheet()->groups().at(1);
        QCOMPARE(ui->text(QStringLiteral("productGroupFilterSheet_chip_1")), chosen.label());
        const int pages = int(server.requestsTo(kPage).size());
        QVERIFY(ui->tap(QStringLiteral("productGroupFilterSheet_chip_1")));
        QCOMPARE(phone->selectedGroupId(), std::optional<qint64>(chosen.id));
        QVERIFY(ui->item(QStringLiteral("productGroupFilterSheet_chip_1"))->property("isSelected").toBool());
        QCOMPARE(server.requestsTo(kPage).size(), pages);
        QVERIFY(ui->tap(apply ? QStringLiteral("backConfirmButton_apply") : QStringLiteral("backConfirmButton_skip")));
        tryVerify([] { return UiBus::instance().openSheetCount() == 0; }, "the sheet closed");
        waitIdle();
        if (apply) {
            QCOMPARE(server.requestsTo(kPage).size(), pages + 1);
            QCOMPARE(server.requestsTo(kPage).last().queryValue("groupId"), QString::number(chosen.id));
        } else {
            QCOMPARE(server.requestsTo(kPage).size(), pages);
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a product sold in three units and one sold in one WHEN the unit line of a tile is
    // tapped THEN the units sheet lists the first one's units; the other's line does nothing, and
    // neither opens the form.
    void theUnitLineOpensTheUnitsSheet_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::newRow("phone") << false;
        QTest::newRow("desktop") << true;
    }
    void theUnitLineOpensTheUnitsSheet()
    {
        QFETCH(bool, desktop);
        const QJsonArray three{
            unitRow("Lon", 24, 12000, true), unitRow("Lốc 6", 4, 70000, false), unitRow("Thùng", 1, 270000, false)};
        server.addScript(
            backend::Script::on("GET", kPage)
                .always()
                .json(page({productRow(7, "Bia lon", "SP7", false, three, true),
                    productRow(8, "Nước suối", "SP8", false, QJsonArray{unitRow("Chai", 5, 8000, true)}, true)})));
        QVERIFY(desktop ? openPane() : openPhone());
        QCOMPARE(ui->text(QStringLiteral("productTile_0_price")), QStringLiteral("25,000 ₫"));
        QCOMPARE(ui->text(QStringLiteral("productTile_0_stock")), QStringLiteral("Kho: 12"));
        QCOMPARE(ui->text(QStringLiteral("productTile_0_unit")), QStringLiteral("Đơn vị tính: Ly"));
        // The one-unit product's line does nothing.
        QVERIFY(ui->tap(QStringLiteral("productTile_1_unitLine")));
        QTest::qWait(100);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        // The three-unit product's line opens its units.
        QVERIFY(ui->tap(QStringLiteral("productTile_0_unitLine")));
        QVERIFY(sheetShown(QStringLiteral("selectUnitSheet")));
        QCOMPARE(ui->text(QStringLiteral("selectUnitSheet_row_2_name")), QStringLiteral("Thùng"));
        QVERIFY(ui->isShown(QStringLiteral("selectUnitSheet_row_0_main")));
        QCOMPARE(Router::instance().currentRoute() == kDetailRoute, false);
        if (desktop)
            QVERIFY(manage->productDetailCtrl()->isCreate());
        QVERIFY(ui->tap(QStringLiteral("selectUnitSheet_close")));
        tryVerify([] { return UiBus::instance().openSheetCount() == 0; }, "the sheet closed");
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the phone list WHEN its barcode button is pressed THEN, with no camera on this
    // machine, it says so and sends nothing.
    void theBarcodeButtonSaysThereIsNoCamera()
    {
        QVERIFY(openPhone());
        const int asked = int(server.requests().size());
        QVERIFY(ui->tap(QStringLiteral("productPage_barcode")));
        QTest::qWait(50);
        QCOMPARE(int(server.requests().size()), asked);
        const auto bars = snackBars();
        QCOMPARE(bars.size(), 1);
        QVERIFY(bars.first().first.startsWith(QStringLiteral("Máy này không có camera")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a list WHEN a pull-to-refresh gets no answer at all THEN its indicator ends and the
    // tiles stay.
    void aRefreshWithNoAnswerEndsItsIndicator_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::newRow("phone") << false;
        QTest::newRow("desktop") << true;
    }
    void aRefreshWithNoAnswerEndsItsIndicator()
    {
        QFETCH(bool, desktop);
        QVERIFY(desktop ? openPane() : openPhone());
        const QString grid = desktop ? QStringLiteral("productWindowsPage_grid") : QStringLiteral("productPage_grid");
        const QStringList before = tileNames();
        QVERIFY(!before.isEmpty());
        BaseSearchAppbarController *c = desktop ? static_cast<BaseSearchAppbarController *>(pane()) : phone.get();
        server.addScript(backend::Script::on("GET", kPage).fault(backend::Fault::DropConnection));
        c->setRefreshing(true);
        QVERIFY(pull(grid, "refresh"));
        waitIdle();
        tryVerify([&] { return !c->isRefreshing(); }, "the refresh ended");
        QCOMPARE(tileNames(), before);
        QVERIFY(!ui->item(grid + QStringLiteral("_refresher"))->property("refreshing").toBool());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the product package's routes WHEN "/product" is opened THEN its page is the phone list
    // with the app bar, over the list's controller registered for the route; the back arrow
    // leaves it and closes that controller.
    void theRouteShowsThePhoneListWithItsBackArrow()
    {
        enter(kPhone);
        QList<RouteDef> own;
        for (const RouteDef &r : RoutePageProduct::route()) {
            if (r.name == ProductCtrlImp::kRoute)
                own.append(r);
        }
        QCOMPARE(own.size(), 1);
        Router::instance().addRoutes(own);
        Router::instance().push(ProductCtrlImp::kRoute);
        QCOMPARE(Router::instance().currentRoute(), ProductCtrlImp::kRoute);
        RouteEntry *entry = Router::instance().top();
        QVERIFY(entry);
        auto *list = qobject_cast<ProductCtrlImp *>(entry->controller());
        QVERIFY(list);
        QCOMPARE(Registry::instance().find<ProductCtrl>(), static_cast<ProductCtrl *>(list));
        waitIdle();
        QVERIFY(ui->open(entry->page().toString(),
            {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(list)},
                {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
            kPhone));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("productPage_appBar_title")), QStringLiteral("Sản phẩm"));
        QVERIFY(!tileNames().isEmpty());
        QVERIFY(ui->tap(QStringLiteral("productPage_appBar_back")));
        tryVerify([] { return Router::instance().currentRoute() != ProductCtrlImp::kRoute; }, "the route left");
        tryVerify([] { return Registry::instance().find<ProductCtrl>() == nullptr; }, "its controller closed");
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestProductListPage)
#include "tst_productlistpage.moc"
