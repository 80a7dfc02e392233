// The product picker of promotion tiers over the stand-in: the kind it opens on, the two queries,
// the kind switch only while the other kind has nothing ticked, the refusals of goods another
// rule uses (with their 1-second message), ticking and unticking, search and paging, and what the
// sheet closes with.
#include "productlist/productlistcontrollerimp.h"
#include "voucherdetail/voucherdetailcontrollerimp.h"

#include "repository/voucherrepository.h"

#include "platform/registry/registry.h"
#include "script.h"

#include "promotiontestsession.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace qorv;
using namespace qorv::promotion;
using namespace qorv::test;

namespace {

using Picker = ClosingPtr<ProductListControllerImp>;

// The refusals test compares the recorded snackbar with this text as a whole, so any change of
// wording in the controller has to be repeated here.
const QString kDuplicate = QStringLiteral("Sản phẩm khuyến mại đã trùng với điều kiện của giá trị khuyến mại khác");

// Builds a product with only the two things the tests match on: its unit id and the ids of the
// groups it belongs to. Those are ProductGroups entries, a different type from the ProductGroup
// built below.
OrderProductMB product(qint64 unitId, QList<qint64> groups = {})
{
    OrderProductMB p;
    p.productProductUnitId = unitId;
    for (qint64 g : groups) {
        ProductGroups own;
        own.id = g;
        p.groups << own;
    }
    return p;
}

// With productIds filled, a group can overlap another group through a shared product; left empty,
// only its id can match.
ProductGroup group(qint64 id, QList<qint64> productIds = {})
{
    ProductGroup g;
    g.id = id;
    g.productIds = productIds;
    return g;
}

} // namespace

// These let the test table of refusals_data() hold the two list types in its columns.
Q_DECLARE_METATYPE(QList<qorv::OrderProductMB>)
Q_DECLARE_METATYPE(QList<qorv::promotion::ProductGroup>)

class TestPromotionPickerCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Kept as a member because the tests go on asking it for sent requests after picker() has
    // returned.
    std::unique_ptr<PromotionSession> s;

    // The session must exist before the controller, which sends its first query in start(). The
    // qualified call runs the base class's onInit() and no override, and start() is then awaited
    // here, so the first page is already listed when a test gets the picker.
    Picker picker(QList<OrderProductMB> products = {}, QList<ProductGroup> groups = {},
        QList<OrderProductMB> excludedProducts = {}, QList<ProductGroup> excludedGroups = {})
    {
        s = std::make_unique<PromotionSession>(server);
        Picker p(new ProductListControllerImp(products, groups, excludedProducts, excludedGroups));
        p->ProductListController::onInit();
        finish(p->start());
        return p;
    }

    // The cast is unchecked: it holds only as long as rowsModel() hands out a MapListModel.
    MapListModel *rows(ProductListControllerImp &p) { return static_cast<MapListModel *>(p.rowsModel()); }

    /// The row of the listed record with this id (a product unit or a group).
    int rowOf(ProductListControllerImp &p, qint64 id)
    {
        for (int i = 0; i < rows(p)->count(); ++i)
            if (rows(p)->get(i).value("id").toLongLong() == id)
                return i;
        // No row is -1, so a test that toggles or reads the row should check the index first.
        return -1;
    }

private Q_SLOTS:
    // One server serves all the tests; if it fails to start, QTest runs none of them.
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void cleanup()
    {
        // Runs after each test, failed ones included. The registry is emptied first, so whatever
        // it lets go of goes while the session is still alive.
        Registry::instance().reset();
        s.reset();
    }

    void opensOnGroupsWhenNothingIsChosen()
    {
        auto p = picker();
        // The tester stays attached until the test ends and turns any broken model signal or index
        // into a test failure.
        QAbstractItemModelTester tester(p->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(p->productType(), 0);
        QVERIFY(p->canChooseGroups() && p->canChooseProducts());
        const auto asked = server.requestsTo(VoucherRepository::kGroups);
        // The number of group queries is left open here, so the checks below read the last one.
        QVERIFY(asked.size() >= 1);
        QCOMPARE(asked.last().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(asked.last().queryValue("size"), QStringLiteral("20"));
        QCOMPARE(asked.last().queryValue("isDefault"), QStringLiteral("false"));
        // Opening on groups must not ask for products as well.
        QCOMPARE(s->sentTo(VoucherRepository::kProducts), 0);
        QCOMPARE(rows(*p)->get(rowOf(*p, 4)).value("name").toString(), QStringLiteral("Bánh ngọt"));
        QCOMPARE(rows(*p)->get(rowOf(*p, 4)).value("isGroup").toBool(), true);
        QCOMPARE(p->emptyText(), QStringLiteral("Không có sản phẩm khuyến mại"));
    }

    void opensOnProductsWhenProductsAreChosen()
    {
        // The one chosen product decides two things: the picker opens on kind 1, and the row with
        // the same unit id arrives ticked.
        auto p = picker({product(131)});
        QAbstractItemModelTester tester(p->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(p->productType(), 1);
        QVERIFY(!p->canChooseGroups());
        QCOMPARE(s->sentTo(VoucherRepository::kProducts), 1);
        // Compared byte for byte, so the order of the keys counts too. The chosen 131 is not sent:
        // ids stays empty and the tick is set on the client side.
        QCOMPARE(s->bodyOf(VoucherRepository::kProducts),
            QByteArray(R"({"ids":[],"groupIds":[],"page":0,"size":20,"keyword":"","isDefault":false,"comId":101})"));
        const int tea = rowOf(*p, 131);
        QVERIFY(tea >= 0);
        QCOMPARE(rows(*p)->get(tea).value("checked").toBool(), true);
        QCOMPARE(rows(*p)->get(tea).value("unitText").toString(), QStringLiteral("Đơn vị: Ly"));
        // Only the two ends of the price text are checked here; blankUnitShowsOnlyThePrice()
        // checks a whole one with a scripted amount.
        QVERIFY(rows(*p)->get(tea).value("priceText").toString().startsWith(QStringLiteral("Đơn giá: ")));
        QVERIFY(rows(*p)->get(tea).value("priceText").toString().endsWith(QStringLiteral(" ₫")));
        // The group radio refuses while a product is ticked.
        p->chooseType(0);
        QCOMPARE(p->productType(), 1);
        // Unticking the last product frees it; choosing it lists the groups from page 0.
        p->toggleRow(tea);
        QVERIFY(p->canChooseGroups());
        // A page other than 0 makes the reset visible: without it the group query below would
        // carry page=3.
        p->page = 3;
        p->chooseType(0);
        QCOMPARE(p->productType(), 0);
        // chooseType() is not awaited, so the query is polled for. Exactly one also proves that
        // the refused switch above sent nothing.
        QTRY_VERIFY(server.requestsTo(VoucherRepository::kGroups).size() == 1);
        QCOMPARE(server.requestsTo(VoucherRepository::kGroups).last().queryValue("page"), QStringLiteral("0"));
        // Polled separately, because the server sees the query before the answer has replaced the
        // product rows.
        QTRY_COMPARE(rows(*p)->get(0).value("isGroup").toBool(), true);
    }

    void bothListsGivenOpensOnProductsWithNeitherChoice()
    {
        // Each kind is blocked by what is ticked in the other, so with both lists given neither
        // can be chosen, and products win as the opening kind.
        auto p = picker({product(131)}, {group(4)});
        QCOMPARE(p->productType(), 1);
        QVERIFY(!p->canChooseGroups());
        QVERIFY(!p->canChooseProducts());
    }

    void blankUnitShowsOnlyThePrice()
    {
        // The session is made here and not by picker(), so that the scripted answer can be added
        // after it and before start() sends the query.
        s = std::make_unique<PromotionSession>(server);
        server.addScript(
            backend::Script::on("POST", VoucherRepository::kProducts)
                .json(envelope(true, {},
                    R"([{"productProductUnitId": 9, "productName": "Nước suối", "unit": "  ", "salePrice": 25000}])")));
        // Product 9 is given as chosen to make the picker open on products, the only query that is
        // scripted.
        Picker p(new ProductListControllerImp({product(9)}, {}, {}, {}));
        finish(p->start());
        // A unit of two blanks counts as no unit: the whole text is empty, without a bare "Đơn vị:
        // " in front.
        QCOMPARE(rows(*p)->get(0).value("unitText").toString(), QString());
        QCOMPARE(rows(*p)->get(0).value("priceText").toString(), QStringLiteral("Đơn giá: 25,000 ₫"));
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("groupRow");
        QTest::addColumn<qint64>("rowId");
        QTest::addColumn<QList<OrderProductMB>>("excludedProducts");
        QTest::addColumn<QList<ProductGroup>>("excludedGroups");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a product another rule buys")
            << false << qint64(131) << QList<OrderProductMB>{product(131)} << QList<ProductGroup>{} << true;
        // The excluded group lists no products, so the refusal cannot come from its productIds; it
        // rests on product 131 belonging to group 2.
        QTest::newRow("a product of a group another rule buys")
            << false << qint64(131) << QList<OrderProductMB>{} << QList<ProductGroup>{group(2)} << true;
        // Both exclusions are filled but neither hits 141, which shows that the mere presence of
        // exclusions refuses nothing.
        QTest::newRow("another product") << false << qint64(141) << QList<OrderProductMB>{product(131)}
                                         << QList<ProductGroup>{group(4)} << false;
        QTest::newRow("a group another rule buys")
            << true << qint64(4) << QList<OrderProductMB>{} << QList<ProductGroup>{group(4)} << true;
        // The ids 1 and 9 differ; the shared product 12 alone causes the refusal.
        QTest::newRow("a group sharing a product with an excluded group")
            << true << qint64(1) << QList<OrderProductMB>{} << QList<ProductGroup>{group(9, {12})} << true;
        // The excluded product 777 is not in question itself; it names group 2 as its own, and
        // that is the row being ticked.
        QTest::newRow("a group holding an excluded product")
            << true << qint64(2) << QList<OrderProductMB>{product(777, {2})} << QList<ProductGroup>{} << true;
        // Passes all three group checks: 5 is not the excluded group 4, not a group of product
        // 131, and does not hold product 331.
        QTest::newRow("another group") << true << qint64(5) << QList<OrderProductMB>{product(131, {2})}
                                       << QList<ProductGroup>{group(4, {331})} << false;
    }

    void refusals()
    {
        QFETCH(bool, groupRow);
        QFETCH(qint64, rowId);
        QFETCH(QList<OrderProductMB>, excludedProducts);
        QFETCH(QList<ProductGroup>, excludedGroups);
        QFETCH(bool, refused);
        // Product rows need a chosen product to open on that kind. 999 is not listed, so it counts
        // as selected without a ticked row: the count starts at 1 for products and at 0 for
        // groups.
        auto p = picker(groupRow ? QList<OrderProductMB>{} : QList<OrderProductMB>{product(999)}, {}, excludedProducts,
            excludedGroups);
        if (!groupRow) {
            // Listing products: the given choice holds one product that is not on the page.
            QCOMPARE(p->productType(), 1);
        }
        const int row = rowOf(*p, rowId);
        QVERIFY(row >= 0);
        // Cleared just before the toggle, so the snackbar checks below see only what the toggle
        // shows.
        UiBus::instance().clearHistory();
        const int before = p->selectedCount();
        p->toggleRow(row);
        QCOMPARE(p->selectedCount(), before + (refused ? 0 : 1));
        QCOMPARE(rows(*p)->get(row).value("checked").toBool(), !refused);
        if (refused) {
            // The whole history is compared, so a second message would fail as well.
            QCOMPARE(snackBars(), (QList<std::pair<QString, QVariant>>{{kDuplicate, false}}));
            QCOMPARE(lastShown("snackbar")->details.value("durationMs").toInt(), 1000);
        } else {
            QCOMPARE(countShown("snackbar"), 0);
            // Unticking runs the check too, and passes.
            p->toggleRow(row);
            QCOMPARE(p->selectedCount(), before);
        }
    }

    void searchAndPaging()
    {
        auto p = picker({product(131)});
        finish(p->search(QStringLiteral("  trà sữa ")));
        // Index 1 is the second product query, the first being the one sent on opening. The blanks
        // around the text are trimmed before it is sent.
        QCOMPARE(
            QJsonDocument::fromJson(s->bodyOf(VoucherRepository::kProducts, 1)).object().value("keyword").toString(),
            QStringLiteral("trà sữa"));
        QVERIFY(p->isSearching() && p->hasSearchText());
        const int found = rows(*p)->count();
        QVERIFY(found > 0);
        // Past the last page nothing is added; a refresh starts again from page 0.
        finish(p->loadMore());
        QCOMPARE(rows(*p)->count(), found);
        // The loading flag has to drop even when the page brought nothing, or the list would seem
        // to load forever.
        QVERIFY(!p->isLoadingMore());
        finish(p->search(QString()));
        QVERIFY(!p->hasSearchText());
        QVERIFY(rows(*p)->count() > found);
        finish(p->refresh());
        // The last product query is picked by count, so the check holds however many queries the
        // earlier steps sent.
        QCOMPARE(QJsonDocument::fromJson(
                     s->bodyOf(VoucherRepository::kProducts, s->sentTo(VoucherRepository::kProducts) - 1))
                     .object()
                     .value("page")
                     .toInt(),
            0);
        QVERIFY(!p->isRefreshing());
    }

    void confirmingAndDismissing()
    {
        s = std::make_unique<PromotionSession>(server);
        // Built without the closing pointer of the other tests, so onClose() is called by hand at
        // the end. The virtual onInit() is used too, and as nothing awaits its loading, the rows
        // are polled for.
        auto p = makeShared<ProductListControllerImp>(
            QList<OrderProductMB>{}, QList<ProductGroup>{}, QList<OrderProductMB>{}, QList<ProductGroup>{});
        p->onInit();
        QTRY_VERIFY(rows(*p)->count() > 0);
        // Confirmed with nothing ticked: the kind and two empty lists.
        auto shown = p->open(VoucherDetailControllerImp::pickerPage());
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(sheets().value(0), QStringLiteral("ProductListPage.qml"));
        // Confirming comes before finish(), which waits for the result of the sheet.
        p->confirm();
        const std::optional<ProductResponse> nothing = finish(std::move(shown));
        QVERIFY(nothing);
        QCOMPARE(nothing->productType, 0);
        QVERIFY(nothing->products.isEmpty() && nothing->productGroups.isEmpty());
        // Two groups ticked, confirmed.
        auto again = p->open(VoucherDetailControllerImp::pickerPage());
        p->toggleRow(rowOf(*p, 2));
        p->toggleRow(rowOf(*p, 4));
        p->confirm();
        const std::optional<ProductResponse> two = finish(std::move(again));
        QVERIFY(two);
        QCOMPARE(two->productGroups.size(), 2);
        // Group 4 was ticked second and stands at index 1.
        QCOMPARE(two->productGroups.at(1).id, std::optional<qint64>(4));
        // Closed any other way: nothing.
        auto dismissed = p->open(VoucherDetailControllerImp::pickerPage());
        UiBus::instance().closeTopSheet();
        // An empty optional, unlike the confirmed empty choice above, which is a value holding
        // empty lists. Callers can so tell "nothing chosen" from "closed".
        QVERIFY(!finish(std::move(dismissed)));
        p->onClose();
    }
};

QTEST_MAIN(TestPromotionPickerCtrl)
#include "tst_promotionpickerctrl.moc"
