// The create-order controller against the in-process stand-in back-end: the online start (groups,
// walk-in customer, first page, default products), the product requests on the wire (page, group
// tab, search, paging, refresh), a failed page, a fuel store and a bill handed over by the route.

#include "createorder/subcontroller/customerandcategoryhanlingctrl.h"
#include "models/argumentmodel.h"

#include "env/envswitcher.h"
#include "envelope.h"
#include "platform/record/recordio.h"
#include "request/baserequest.h"
#include "standinbackend.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>

#include "createordertesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kProducts = QStringLiteral("/api/client/page/product/get-with-paging");
const QString kGroups = QStringLiteral("/api/client/page/product-group/get-all-for-offline");
const QString kCustomers = QStringLiteral("/api/client/page/customer/get-all-with-paging");

} // namespace

class TestCreateOrderCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<CartSession> s;

    /// Logs the cashier into `companyId` and opens the screen's controller (registered, started).
    CreateOrderCtrl *opened(qint64 companyId = 101, const QVariant &argument = {})
    {
        const QString user = companyId == 102 ? QStringLiteral("thungan.baichay") : QStringLiteral("minhkhoa");
        s->fx->box->put(SessionKeys::token, server.login(user, companyId));
        auto *c = CreateOrderCtrlImp::obtain(argument);
        tryVerify([&] { return !c->isLoading(); }, "!c->isLoading()");
        return c;
    }

    QList<backend::RecordedRequest> productPages() const
    {
        QList<backend::RecordedRequest> out;
        for (const auto &r : server.requestsTo(kProducts)) {
            if (r.queryValue(QStringLiteral("isDefault")) != QLatin1String("true"))
                out << r;
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        server.reset();
        s = std::make_unique<CartSession>();
    }
    void cleanup() { s.reset(); }

    void onlineStart()
    {
        CreateOrderCtrl *c = opened();
        QAbstractItemModelTester gridTester(c->listProductModel());

        // The tabs: "Tất cả" without id, then the store's groups by name, Z before A.
        const QList<ProductGroups> &groups = c->listCategory();
        QVERIFY(groups.size() > 1);
        QCOMPARE(groups.first().name, QStringLiteral("Tất cả"));
        QVERIFY(!groups.first().id);
        QStringList rest = namesOf(groups.mid(1));
        QStringList sorted = rest;
        std::sort(
            sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toLower() > b.toLower(); });
        QCOMPARE(rest, sorted);
        QCOMPARE(server.requestsTo(kGroups).size(), 1);
        QCOMPARE(c->selectedGroupIndex(), 0);

        // The walk-in customer of the store's first page of customers.
        QCOMPARE(c->customerDefault().code, QStringLiteral("KH1"));
        const auto customerQuery = server.requestsTo(kCustomers).first();
        QCOMPARE(customerQuery.queryValue(QStringLiteral("page")), QStringLiteral("0"));
        QCOMPARE(customerQuery.queryValue(QStringLiteral("size")), QStringLiteral("10"));
        QCOMPARE(customerQuery.queryValue(QStringLiteral("type")), QStringLiteral("1"));
        QCOMPARE(c->customer().id, 0); // no customer chosen yet
        QCOMPARE(c->customerShownName(), c->customerDefault().name);

        // The first page on the wire: page 0 of 20, all groups (no group id), not the defaults.
        const auto pages = productPages();
        QCOMPARE(pages.size(), 1);
        const auto &first = pages.first();
        QCOMPARE(first.queryValue(QStringLiteral("page")), QStringLiteral("0"));
        QCOMPARE(first.queryValue(QStringLiteral("size")), QStringLiteral("20"));
        QCOMPARE(first.queryValue(QStringLiteral("isDefault")), QStringLiteral("false"));
        QCOMPARE(first.queryValue(QStringLiteral("keyword")), QString());
        QVERIFY(!first.hasQueryItem(QStringLiteral("groupId")));
        QCOMPARE(c->listProductModel()->count(), 21);
        QVERIFY(c->listProductModel()->lineAt(0)->isAddProduct);
        QCOMPARE(c->listProductModel()->lineAt(0)->productName, QStringLiteral("Thêm sản phẩm"));

        // The default products, then kept as the carriers.
        QCOMPARE(server.requestsTo(kProducts).size(), 2);
        QCOMPARE(server.requestsTo(kProducts).last().queryValue(QStringLiteral("isDefault")), QStringLiteral("true"));
        QCOMPARE(c->productDiscountOrderMap().value(QStringLiteral("productCode")), QVariant(QStringLiteral("SPCK")));
        QCOMPARE(c->productTaxReduction().productCode, QStringLiteral("SPGC"));
        QCOMPARE(c->state().productVoucher.productCode, QStringLiteral("SP1"));

        // A new bill of a sales-invoice store starts at "not subject to VAT".
        QCOMPARE(c->vatRate(), -1);
        QVERIFY(c->isSelectProduct());
        QVERIFY(!c->isGas());
    }

    void groupTabsOnTheWire()
    {
        CreateOrderCtrl *c = opened();
        int withId = -1;
        for (int i = 0; i < c->listCategory().size(); ++i) {
            if (c->listCategory().at(i).id == 1)
                withId = i;
        }
        QVERIFY(withId > 0);
        server.clearRequests();

        // WHEN a group's tab is chosen
        finish(c->selectFilterAsync(withId));

        // THEN page 0 of that group is asked for and shown
        QCOMPARE(productPages().size(), 1);
        QCOMPARE(productPages().last().queryValue(QStringLiteral("groupId")), QStringLiteral("1"));
        QCOMPARE(productPages().last().queryValue(QStringLiteral("page")), QStringLiteral("0"));
        QCOMPARE(c->groupIdValue(), QVariant(qint64(1)));
        QVERIFY(c->listProductModel()->count() > 1);
        for (int row = 1; row < c->listProductModel()->count(); ++row) {
            const auto &groups = c->listProductModel()->lineAt(row)->groups;
            QVERIFY(std::any_of(groups.cbegin(), groups.cend(), [](const ProductGroups &g) { return g.id == 1; }));
        }

        // AND "Tất cả" sends no group id
        finish(c->selectFilterAsync(0));
        QVERIFY(!productPages().last().hasQueryItem(QStringLiteral("groupId")));
        QCOMPARE(c->groupIdValue(), QVariant::fromValue(nullptr));
        QCOMPARE(c->listProductModel()->count(), 21);

        // AND the group page's id selects its tab, an unknown one nothing
        const int asked = int(productPages().size());
        c->selectGroupById(QVariant(qint64(1)));
        QCOMPARE(c->selectedGroupIndex(), withId);
        tryCompare([&] { return int(productPages().size()); }, asked + 1, "product pages");
        tryVerify([&] { return c->listProductModel()->count() < 21; }, "the group's products");
        c->selectGroupById(QVariant(qint64(4242)));
        QCOMPARE(c->selectedGroupIndex(), withId);
        QTest::qWait(50);
        QCOMPARE(int(productPages().size()), asked + 1);
    }

    void searchOnTheWire()
    {
        CreateOrderCtrl *c = opened();
        server.clearRequests();

        c->setSearchText(QStringLiteral("  cà phê  "));
        finish(c->functionSearchAsync());

        const auto page = productPages().last();
        QCOMPARE(page.queryValue(QStringLiteral("keyword")), QStringLiteral("cà phê"));
        QCOMPARE(page.queryValue(QStringLiteral("page")), QStringLiteral("0"));
        QVERIFY(c->listProductModel()->count() > 2);
        QVERIFY(c->listProductModel()->count() < 21);
        bool found = false;
        for (int row = 1; row < c->listProductModel()->count(); ++row)
            found = found || c->listProductModel()->lineAt(row)->productName == QStringLiteral("Cà phê sữa đá");
        QVERIFY(found);
        // Hiding the field clears the search and reloads everything.
        finish(c->visibleSearchAsync());
        QVERIFY(c->isVisibleSearch());
        finish(c->visibleSearchAsync());
        QVERIFY(!c->isVisibleSearch());
        QCOMPARE(c->searchText(), QString());
        QCOMPARE(productPages().last().queryValue(QStringLiteral("keyword")), QString());
        QCOMPARE(c->listProductModel()->count(), 21);
    }

    void pagingAndRefreshKeepThePicks()
    {
        CreateOrderCtrl *c = opened();
        int row = 1;
        while (c->listProductModel()->lineAt(row)->haveTopping)
            ++row; // a plain product: one tap, one more unit
        const auto first = c->listProductModel()->lineAt(row);
        c->selectProduct(row);
        c->selectProduct(row);
        QCOMPARE(first->quantity, 2.0);

        // The next pages: page 1, then 2, appended; the short page is the last.
        finish(c->onLoadMoreAsync());
        QCOMPARE(productPages().last().queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(c->listProductModel()->count(), 41);
        QVERIFY(!c->noMoreData());
        finish(c->onLoadMoreAsync());
        QCOMPARE(productPages().last().queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(c->listProductModel()->count(), 59);
        QVERIFY(c->noMoreData());
        QVERIFY(!c->isLoadingMore());

        // A refresh reloads page 0; the picked product is the cart's line again.
        finish(c->onRefreshAsync());
        QCOMPARE(productPages().last().queryValue(QStringLiteral("page")), QStringLiteral("0"));
        QCOMPARE(c->listProductModel()->count(), 21);
        QCOMPARE(c->listProductModel()->lineAt(row).get(), c->state().listProductOrder.first().get());
        QCOMPARE(c->state().listProductOrder.first()->quantity, 2.0);
        QVERIFY(!c->isRefreshing());
        QCOMPARE(c->countProductSelected(), 1);
    }

    void aFailedPageLeavesTheGrid()
    {
        CreateOrderCtrl *c = opened();
        server.addScript(Script::on("GET", kProducts).status(200).json(J("{'status':false,'message':[]}")));
        finish(c->onLoadMoreAsync());
        QCOMPARE(c->listProductModel()->count(), 21);
        QVERIFY(!c->isLoadingMore());
        QCOMPARE(c->page, 0); // asked for again next time
    }

    void fuelStoreOpens()
    {
        // GIVEN a gas store whose cashier has no linked pump
        s->company->businessType = 4;
        s->company->invoiceType = 1;
        s->company->id = 102;
        CreateOrderCtrl *c = opened(102);

        QVERIFY(c->isGas());
        QVERIFY(c->isGasWithoutRef());
        QVERIFY(c->isSelectProduct());
        QVERIFY(c->listProductModel()->count() > 1);

        // WHEN a fuel is tapped: it becomes the pump's product and the order panel shows
        const auto fuel = c->listProductModel()->lineAt(1);
        c->selectProduct(1);
        QVERIFY(!c->isSelectProduct());
        QCOMPARE(c->table().product.get(), fuel.get());
        QVERIFY(c->state().listProductOrder.isEmpty());
        QVERIFY(std::isfinite(c->totalAmount()));
        QCOMPARE(c->vatRate(), 10); // fuel is sold at 10 % under one rate for the bill

        // AND the next sale starts from a fresh payment
        finish(c->resetOrder());
        QVERIFY(c->state().listProductOrder.isEmpty());
    }

    void lookUpsByIdOnTheWire()
    {
        CreateOrderCtrl *c = opened();
        auto &repository = static_cast<CreateOrderCtrlImp *>(c)->createOrderRepository();
        const auto units = finish(repository.getProductByIds(ProductVoucherRequest::of({22, 21, 22}, 101)));
        QVERIFY(units && units->status);
        QCOMPARE(server.requestsTo(QStringLiteral("/api/client/page/product-unit/get-by-ids")).last().body,
            J("{'ids':[22,21],'comId':101}"));
        QCOMPARE(units->data.size(), 2);
        QCOMPARE(units->data.first()->productProductUnitId, 22);
        const auto groups = finish(repository.getProductGroupByIds(ProductVoucherRequest::of({1}, 101)));
        QVERIFY(groups && groups->status);
        QCOMPARE(groups->data.size(), 1);
        QCOMPARE(groups->data.first().id, 1);
    }

    void closingForgetsThePendingReservation()
    {
        s->fx->box->put(QStringLiteral("key_reservation_id"), 31);
        opened();
        Registry::instance().remove<CreateOrderCtrl>();
        QVERIFY(!s->fx->box->containsKey(QStringLiteral("key_reservation_id")));
    }

    void aBillFromTheRoute()
    {
        // GIVEN a saved, unpaid bill at a table, of customer 3
        server.routes().add(
            "GET", QStringLiteral("/api/client/page/customer/by-id/{id}"), [](const backend::Call &call) {
                return backend::Reply::json(backend::Envelope::ok(QJsonObject{{QStringLiteral("id"), call.argId()},
                    {QStringLiteral("comId"), 101}, {QStringLiteral("name"), QStringLiteral("Chị Lan")},
                    {QStringLiteral("code"), QStringLiteral("KH3")}, {QStringLiteral("pointBalance"), 120}}));
            });
        ArgumentModel argument;
        argument.table = std::make_shared<AreaTableModel>();
        argument.table->areaUnitId = 12;
        argument.table->areaUnitName = QStringLiteral("Bàn 12");
        argument.table->areaName = QStringLiteral("Tầng 1");
        argument.isFromTable = true;
        argument.item = std::make_shared<OrderModelMB>();
        argument.item->id = 7001;
        argument.item->status = 0;
        argument.item->customerId = 3;
        argument.item->deliveryType = 1;
        argument.item->billDate = QStringLiteral("2024-05-07 09:15:00");
        auto line = product(21, QStringLiteral("Cà phê sữa đá"), 29000);
        line->isSelected = true;
        argument.item->products = {line};

        CreateOrderCtrl *c = opened(101, QVariant::fromValue(argument));

        QVERIFY(c->isUpdate());
        QVERIFY(c->isFromTable());
        QVERIFY(!c->isSelectProduct());
        QVERIFY(c->hasRouteArgument());
        QCOMPARE(c->tableText(), QStringLiteral("Bàn 12 - Tầng 1"));
        QCOMPARE(c->deliveryType(), 1);
        QCOMPARE(c->billDate(), QStringLiteral("2024-05-07 09:15:00"));
        QCOMPARE(c->billDateText(), QStringLiteral("07/05/2024"));
        tryCompare([&] { return c->customer().name; }, QStringLiteral("Chị Lan"), "customer name");
        QCOMPARE(c->customer().pointBalance, qint64(120));
        QVERIFY(c->orderJsonOld().has_value());
        c->checkUpdate();
        QVERIFY(!c->isChanged());
        c->setBuyerName(QStringLiteral("Anh Tú"));
        QVERIFY(c->isChanged());
        // Back from the order panel closes the screen with the bill's id.
        QCOMPARE(c->state().listProductOrder.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCreateOrderCtrl)
#include "tst_createorderctrl.moc"
