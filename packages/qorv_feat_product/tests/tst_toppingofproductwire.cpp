// The product form's topping picker over the stand-in: what it lists (topping groups, then the
// products sold as toppings, each with its own flag), its search, the product being edited left
// out of its own list, and a choice that survives a save and a load with each entry's flag.
#include "productdetail/productdetailctrlimp.h"

#include "assets.h"
#include "env/envswitcher.h"
#include "image/networkimagecache.h"
#include "request/baserequest.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"
#include "session/permission/permissions.h"
#include "standinbackend.h"

#include "sessionfixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;
using Outcome = ProductSaveScenario::Outcome;

namespace {
// Used both for the login on the server and as the company in the session, so the two sides agree.
constexpr qint64 kCafe = 101;
constexpr qint64 kBlackPearls = 45; // a seeded product sold as a topping

/// The listed entries as "name:isTopping", in order.
QStringList entries(const QList<ToppingOfProductResponseList> &listed)
{
    QStringList out;
    for (const ToppingOfProductResponseList &t : listed) {
        // An unset name prints as empty and an unset flag prints as false, so an expected "false"
        // does not tell an explicit false from a missing flag.
        out << QStringLiteral("%1:%2").arg(
            t.name.value_or(QString()), t.isTopping.value_or(false) ? QStringLiteral("true") : QStringLiteral("false"));
    }
    return out;
}

// First row with exactly this name, or -1. The picker ticks by row index, so the tests look rows
// up here rather than fix positions; an entry without a name matches nothing.
int rowOf(const QList<ToppingOfProductResponseList> &listed, const QString &name)
{
    for (int i = 0; i < listed.size(); ++i) {
        if (listed.at(i).name == name)
            return i;
    }
    return -1;
}
} // namespace

// One server runs for the whole class, while init() and cleanup() give each test its own session,
// picture cache and form. A test opens the form, waits for it to settle, drives the picker, then
// compares its entries or the requests the server recorded.
class TestToppingOfProductWire : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<ProductDetailCtrlImp> ctrl;
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<NetworkImageCache> pictures;

    // Fills the session box before initData() runs, with a token issued by the server for the same
    // company id. A failed QVERIFY here returns from login() only, so the permissions would then
    // stay unapplied.
    void login()
    {
        auto company = std::make_shared<LastCompany>();
        company->id = kCafe;
        company->roundScaleUnitPrice = 0;
        fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), kCafe));
        fx->box->put(SessionKeys::comId, kCafe);
        fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
        QVERIFY(finish(AppInfor::instance().initData()));
        Permissions::instance().apply({QStringLiteral("0601"), QStringLiteral("0603"), QStringLiteral("0604")});
    }

    /// Opens the form as the route does: empty, or on the product `argument` names.
    void open(const QVariant &argument = {})
    {
        // Lets a test open a second form: the first controller is closed and destroyed before its
        // successor exists, so pointers taken from it dangle afterwards.
        close();
        ctrl = std::make_unique<ProductDetailCtrlImp>(*pictures, argument, Services::process(), fx->box);
        ctrl->onInit();
    }

    void close()
    {
        // The null check makes a repeated call harmless, such as cleanup() after a test that
        // opened nothing.
        if (ctrl)
            ctrl->onClose();
        ctrl.reset();
    }

    /// The id of the product the catalogue lists first for `keyword`.
    static qint64 productNamed(const QString &keyword)
    {
        // The repository needs a controller as owner, so a temporary one is started for this query
        // and closed once the answer is in.
        BaseGetxController owner;
        owner.onInit();
        ProductRepository repository(&owner, AppInfor::instance());
        ProductRequestList query;
        query.keyword = keyword;
        const auto page = finish(repository.getListProduct(query));
        owner.onClose();
        // A failed request and an empty page both give 0, which callers must check before using
        // the id.
        return page && !page->data.isEmpty() ? page->data.first().id : 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        // The base URL is asked for only once the server has started.
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }

    void init()
    {
        server.reset();
        UiBus::instance().reset();
        fx = std::make_unique<SessionFixture>();
        scratch = std::make_unique<QTemporaryDir>();
        pictures = std::make_unique<NetworkImageCache>(scratch->filePath(QStringLiteral("cache")));
        // Comes last because it writes into the new fixture's box and takes its token from the
        // server.
        login();
    }

    void cleanup()
    {
        // Teardown runs from user to used: the controller was given the cache by reference and the
        // fixture's box, and the cache's path lies inside the scratch directory.
        close();
        pictures.reset();
        scratch.reset();
        fx.reset();
    }

    void listsGroupsThenToppingProducts()
    {
        open();
        QTRY_VERIFY(!ctrl->isLoadingOverlay());
        auto *picker = ctrl->toppingOfProductCtrl();
        QVERIFY(finish(picker->onTapTopping()));
        // Order matters here: three groups flagged false come first, then eight products flagged
        // true.
        QCOMPARE(entries(picker->listed()),
            (QStringList{"Chọn trân châu:false", "Topping thêm:false", "Kem & shot:false", "Trân châu đen:true",
                "Trân châu trắng:true", "Thạch cà phê:true", "Thạch đào:true", "Pudding trứng:true", "Kem cheese:true",
                "Kem muối:true", "Shot espresso:true"}));
        // Rows 0 to 2 are the groups, so row 3 is the first product, "Trân châu đen".
        QCOMPARE(picker->listed().at(3).salePrice, std::optional<double>(5000));
        // A new product is no entry of the list: the query names none.
        const auto sent = server.requestsTo(QStringLiteral("/api/client/page/product/get-all-product-topping"));
        QVERIFY(!sent.isEmpty());
        // Either an absent or empty id or the literal text "null" counts as naming no product.
        QVERIFY(sent.last().queryValue(QStringLiteral("id")).isEmpty()
            || sent.last().queryValue(QStringLiteral("id")) == QLatin1String("null"));
        for (const QVariant &row : picker->rows())
            QCOMPARE(row.toMap().value(QStringLiteral("selected")), QVariant(false));
    }

    void search_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("listed");
        // The keyword must match accented names despite its missing accents, lower case and outer
        // blanks; it finds one group and two products.
        QTest::newRow("without accents, blanks around")
            << " tran chau " << QStringList{"Chọn trân châu:false", "Trân châu đen:true", "Trân châu trắng:true"};
        QTest::newRow("with accents") << "Kem" << QStringList{"Kem & shot:false", "Kem cheese:true", "Kem muối:true"};
        QTest::newRow("nothing") << "bia hơi" << QStringList{};
    }

    void search()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, listed);
        open();
        QTRY_VERIFY(!ctrl->isLoadingOverlay());
        auto *picker = ctrl->toppingOfProductCtrl();
        // Runs without onTapTopping() first, so the search alone has to fill the list.
        finish(picker->search(keyword));
        QCOMPARE(entries(picker->listed()), listed);
        QCOMPARE(picker->rows().size(), listed.size());
    }

    void aToppingProductIsNotOfferedToItself()
    {
        open(QVariant::fromValue<qlonglong>(kBlackPearls));
        QTRY_VERIFY(!ctrl->isCreate());
        auto *picker = ctrl->toppingOfProductCtrl();
        QVERIFY(finish(picker->onTapTopping()));
        QCOMPARE(rowOf(picker->listed(), QStringLiteral("Trân châu đen")), -1);
        // Without this check an empty list would also pass the one above.
        QVERIFY(rowOf(picker->listed(), QStringLiteral("Trân châu trắng")) >= 0);
        // The exclusion travels in the request: the edited product's id, 45, is sent as the
        // query's id.
        QCOMPARE(server.requestsTo(QStringLiteral("/api/client/page/product/get-all-product-topping"))
                     .last()
                     .queryValue(QStringLiteral("id")),
            QString::number(kBlackPearls));
    }

    void aChoiceSurvivesASaveAndALoad()
    {
        // GIVEN a new product with a topping group and a topping product ticked, then done
        open();
        QTRY_VERIFY(!ctrl->isLoadingOverlay());
        ctrl->setName(QStringLiteral("Sữa tươi trân châu"));
        ctrl->setMainUnit(1, QStringLiteral("Ly"));
        ctrl->setOutPrice(QStringLiteral("30,000"));
        auto *picker = ctrl->toppingOfProductCtrl();
        QVERIFY(finish(picker->onTapTopping()));
        const int group = rowOf(picker->listed(), QStringLiteral("Topping thêm"));
        const int pearls = rowOf(picker->listed(), QStringLiteral("Trân châu đen"));
        QVERIFY(group >= 0 && pearls >= 0);
        // Both indexes refer to the list as loaded above; a reload in between could make them
        // point at other entries.
        picker->chooseToppingBottomSheet(group, true);
        picker->chooseToppingBottomSheet(pearls, true);
        // Carries the ticks from the sheet to the form, whose chosen list then holds both entries.
        picker->mapFromBottomSheet();
        QCOMPARE(ctrl->toppings().chosen().size(), 2);

        // WHEN it is saved and opened again
        QCOMPARE(finish(ctrl->createAndChangeProduct(false)), Outcome::Saved);
        // The save yields only an outcome, so the new id is found by searching the name without
        // accents and taking the first hit.
        const qint64 id = productNamed(QStringLiteral("sua tuoi tran chau"));
        QVERIFY(id != 0);
        // A fresh controller replaces the one that saved, so the choice checked below must come
        // from the load.
        open(QVariant::fromValue<qlonglong>(id));
        QTRY_VERIFY(!ctrl->isCreate());

        // THEN the form holds both, each with its own flag, and the sheet shows them ticked
        QTRY_COMPARE(ctrl->toppings().chosen().size(), 2);
        QCOMPARE(entries(ctrl->toppings().chosen()), (QStringList{"Topping thêm:false", "Trân châu đen:true"}));
        // Fetched again because the earlier picker belonged to the controller that open()
        // destroyed.
        picker = ctrl->toppingOfProductCtrl();
        QVERIFY(finish(picker->onTapTopping()));
        QStringList ticked;
        for (const QVariant &row : picker->rows()) {
            if (row.toMap().value(QStringLiteral("selected")).toBool())
                ticked << row.toMap().value(QStringLiteral("name")).toString();
        }
        QCOMPARE(ticked, (QStringList{"Topping thêm", "Trân châu đen"}));
    }
};

// Supplies main(); the moc include after it is needed because the Q_OBJECT class is defined in
// this source rather than a header.
QTEST_MAIN(TestToppingOfProductWire)
#include "tst_toppingofproductwire.moc"
