// The product form's controller over the stand-in: a loaded product fills the form (its tax,
// stock and unit states; a tracked stock cannot be switched off), the create sent from the
// form's inputs, the free-product question, the remembered names, the stock warning, the
// scanned barcode and the group and topping pickers' working copies.
#include "productdetail/productdetailctrlimp.h"

#include "assets.h"
#include "env/envswitcher.h"
#include "image/networkimagecache.h"
#include "multipartform.h"
#include "platform/router/router.h"
#include "request/baserequest.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"
#include "session/permission/permissions.h"
#include "standinbackend.h"

#include "sessionfixture.h"
#include "uibusreader.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;
using backend::MultipartForm;
using Outcome = ProductSaveScenario::Outcome;

namespace {
constexpr qint64 kCafe = 101;
// quickAddGroupNeedsPermission() sets this full list against a shorter one to see what the group
// picker offers.
const QStringList kAllCodes{
    QStringLiteral("0601"), QStringLiteral("0603"), QStringLiteral("0604"), QStringLiteral("0401")};
} // namespace

// One server runs for the whole class, while init() and cleanup() build and drop the session, the
// scratch folder and the picture cache around each data row. The controller is made by open()
// inside the test, after the test has had its chance to prepare the box or the permissions.
class TestProductDetailCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    // Left to member destruction, the cache and the scratch folder would go before the controller
    // that was given them. That is why cleanup() resets everything by hand.
    std::unique_ptr<ProductDetailCtrlImp> ctrl;
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<NetworkImageCache> pictures;

    // Fills the box, loads the session from it and then grants the codes. When loading fails,
    // QVERIFY returns from this helper before apply(), so no codes are granted and the failure is
    // already recorded.
    void login(const QStringList &codes)
    {
        auto company = std::make_shared<LastCompany>();
        company->id = kCafe;
        // At this scale loadFillsForm() expects a price of 12000 to show as "12,000", without
        // decimals.
        company->roundScaleUnitPrice = 0;
        fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), kCafe));
        fx->box->put(SessionKeys::comId, kCafe);
        fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
        QVERIFY(finish(AppInfor::instance().initData()));
        Permissions::instance().apply(codes);
    }

    // Makes the controller directly, not through the registry, so onInit() has to be called here.
    // An empty argument gives a new product; a numeric id loads that product, which arrives later,
    // so tests wait for it.
    void open(const QVariant &argument = {})
    {
        ctrl = std::make_unique<ProductDetailCtrlImp>(*pictures, argument, Services::process(), fx->box);
        ctrl->onInit();
    }

    /// Lets the first dialog open and presses `button` on it.
    static void answer(const QString &button)
    {
        // A question that does not come within five seconds gives a warning, not a failure; the
        // test's own checks have to catch it.
        if (!QTest::qWaitFor([] { return UiBus::instance().openDialogCount() > 0; }, 5000))
            qWarning("no question was asked");
        pressDialogButton(button);
    }

    // Reads the newest request to the path, taking the boundary from its Content-Type header. With
    // no request or an unreadable body the result is an empty form. An empty form also satisfies a
    // !has() check, so pair such a check with one for a field that must be present.
    MultipartForm lastForm(const QString &path)
    {
        const auto received = server.requestsTo(path);
        if (received.isEmpty())
            return {};
        QString error;
        auto form = MultipartForm::parse(received.last().header("Content-Type"), received.last().body, &error);
        if (!form)
            qWarning() << "not a form:" << error;
        return form.value_or(MultipartForm{});
    }

    /// Creates a product through the form's own request and returns its id.
    qint64 seedProduct(const ProductRequest &request, const QString &keyword)
    {
        // The repository needs a started controller as its owner, and this one serves the two
        // requests below only.
        BaseGetxController owner;
        owner.onInit();
        ProductRepository repository(&owner, AppInfor::instance());
        const auto saved = finish(repository.createProductFull(request));
        if (!saved || !saved->status)
            return 0;
        // The id comes from the first row of a search, not from the create's answer. The keyword
        // must therefore put the new product first; a search that finds nothing gives 0.
        ProductRequestList query;
        query.keyword = keyword;
        const auto page = finish(repository.getListProduct(query));
        owner.onClose();
        return page && !page->data.isEmpty() ? page->data.first().id : 0;
    }

    /// Fills the inputs a create needs.
    void fillNew(const QString &name, const QString &salePrice)
    {
        // The price is passed as typed text, which lets callers try an empty field or a lone "-"
        // as well as a number.
        ctrl->setName(name);
        ctrl->setMainUnit(1, QStringLiteral("Ly"));
        ctrl->setOutPrice(salePrice);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        // The address is taken from the running server, so this step follows start().
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }

    // Runs before every data row. The reset also has to forget earlier requests: freeProductAsks()
    // expects exactly one create in each confirmed row. The fixture must exist before login(),
    // which writes to its box.
    void init()
    {
        server.reset();
        UiBus::instance().reset();
        fx = std::make_unique<SessionFixture>();
        scratch = std::make_unique<QTemporaryDir>();
        pictures = std::make_unique<NetworkImageCache>(scratch->filePath(QStringLiteral("cache")));
        login(kAllCodes);
    }

    void cleanup()
    {
        // Tests that work on a ChoiceCopy alone never call open(), so there may be no controller
        // to close.
        if (ctrl)
            ctrl->onClose();
        ctrl.reset();
        pictures.reset();
        scratch.reset();
        fx.reset();
    }

    void loadFillsForm_data()
    {
        QTest::addColumn<std::optional<int>>("vatRate");
        QTest::addColumn<std::optional<int>>("deduction");
        QTest::addColumn<bool>("tracking");
        QTest::addColumn<bool>("taxOn");
        QTest::addColumn<QVariant>("shownRate");
        QTest::newRow("rate 5, deduction 2, tracked")
            << std::optional<int>(5) << std::optional<int>(2) << true << true << QVariant(5);
        // kNoVatRate is a stored value, yet the form must treat it as no rate: the tax switch is
        // off and no rate is shown. The deduction, in contrast, is simply absent.
        QTest::newRow("no rate, untracked")
            << std::optional<int>(ProductRequest::kNoVatRate) << std::optional<int>() << false << false << QVariant();
    }

    void loadFillsForm()
    {
        QFETCH(std::optional<int>, vatRate);
        QFETCH(std::optional<int>, deduction);
        QFETCH(bool, tracking);
        QFETCH(bool, taxOn);
        QFETCH(QVariant, shownRate);

        ProductRequest r;
        r.code2 = QStringLiteral("TSKM91");
        r.name = QStringLiteral("Trà sữa thử mẫu 91");
        r.unit = QStringLiteral("Ly");
        r.unitId = 1;
        r.purchasePrice = 12000;
        r.salePrice = 30000;
        r.vatRate = vatRate;
        r.discountVatRate = deduction;
        r.inventoryTracking = tracking;
        if (tracking)
            r.inventoryCount = 40;
        r.description = QStringLiteral("Ngọt vừa");
        ConversionUnit box;
        box.unitName = QStringLiteral("Thùng");
        box.productUnitId = 4;
        box.convertRate = 24;
        box.formula = 0;
        box.salePrice = 700000;
        // Not primary, so this unit counts as a further one and is the single entry expected in
        // the form's unit list.
        box.isPrimary = false;
        r.conversionUnits = {box};
        // The keyword is the name without its accents, so the search has to match across accents.
        // The number in the name keeps the product apart from others.
        const qint64 id = seedProduct(r, QStringLiteral("tra sua thu mau 91"));
        QVERIFY(id != 0);

        // The id must travel as a number; textArgumentOpensEmptyForm() shows that the same
        // argument as text is not taken as an id.
        open(QVariant::fromValue<qlonglong>(id));
        // The product loads asynchronously, and isCreate() turning false is the sign that it has
        // filled the form. The checks below would otherwise read an empty form.
        QTRY_VERIFY(!ctrl->isCreate());
        QCOMPARE(ctrl->code(), QStringLiteral("TSKM91"));
        QCOMPARE(ctrl->name(), QStringLiteral("Trà sữa thử mẫu 91"));
        QCOMPARE(ctrl->unitText(), QStringLiteral("Ly"));
        QCOMPARE(ctrl->unitId(), std::optional<qint64>(1));
        QCOMPARE(ctrl->inPrice(), QStringLiteral("12,000"));
        QCOMPARE(ctrl->outPrice(), QStringLiteral("30,000"));
        QCOMPARE(ctrl->description(), QStringLiteral("Ngọt vừa"));
        QCOMPARE(ctrl->isApplyTax(), taxOn);
        QCOMPARE(ctrl->vatRateValue(), shownRate);
        QCOMPARE(ctrl->isApplyDeduction(), deduction.has_value());
        QCOMPARE(ctrl->discountVatRate(), deduction);
        QCOMPARE(ctrl->isInventoryTracking(), tracking);
        QCOMPARE(ctrl->canChangeInventory(), !tracking);
        // The stand-in answers a count for every product (0 when none was sent).
        QCOMPARE(ctrl->inventory(), tracking ? QStringLiteral("40") : QStringLiteral("0"));
        // Only the further units reach the unit list; the main unit stays in its input.
        QCOMPARE(ctrl->conversionUnits().size(), 1);
        QCOMPARE(ctrl->conversionUnits().first().unitName, std::optional<QString>(QStringLiteral("Thùng")));

        // A tracked stock cannot be switched off.
        ctrl->onChangeInventory(false);
        // In the tracked row the request to switch off must be ignored. In the untracked row false
        // was the state already.
        QCOMPARE(ctrl->isInventoryTracking(), tracking);
        // The update carries the product's id.
        QCOMPARE(ctrl->createProductRequest().id, std::optional<qint64>(id));
    }

    void updateResendsCurrentPicture()
    {
        // The picture has to be a real image file, because the seeding request uploads it from
        // disk.
        QImage image(QSize(40, 30), QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString picked = scratch->filePath(QStringLiteral("ly.png"));
        QVERIFY(image.save(picked));
        ProductPicture picture;
        QVERIFY(picture.setFromFile(picked));
        ProductRequest r;
        r.name = QStringLiteral("Sinh tố thử ảnh 92");
        r.unit = QStringLiteral("Ly");
        r.unitId = 1;
        r.salePrice = 35000;
        r.imagePath = picture.path();
        const qint64 id = seedProduct(r, QStringLiteral("sinh to thu anh 92"));
        QVERIFY(id != 0);

        open(QVariant::fromValue<qlonglong>(id));
        // Waits for the picture's path and not just for the product, since the update can resend
        // only a picture the form already holds.
        QTRY_VERIFY(!ctrl->imagePath().isEmpty());
        // Only the description is edited, so an "images" part in the update can come only from the
        // picture that was loaded.
        ctrl->setDescription(QStringLiteral("Xoài"));
        // The argument false keeps the form open after saving. With a product loaded the save goes
        // to kUpdate, not to kCreate.
        QCOMPARE(finish(ctrl->createAndChangeProduct(false)), Outcome::Saved);
        const MultipartForm form = lastForm(ProductRepository::kUpdate);
        // The order of the parts is checked too: the id leads the form and the picture closes it.
        QCOMPARE(form.names().value(0), QStringLiteral("id"));
        QVERIFY(form.has(QStringLiteral("images")));
        QCOMPARE(form.names().last(), QStringLiteral("images"));
        // Saved and kept open: an empty create form.
        QVERIFY(ctrl->isCreate());
        QVERIFY(ctrl->imagePath().isEmpty());
    }

    // A text that reads as a number is still not an id: "25" leaves the form in create mode, with
    // no product and no request for product 25.
    void textArgumentOpensEmptyForm()
    {
        open(QStringLiteral("25"));
        QVERIFY(ctrl->isCreate());
        QVERIFY(!ctrl->product());
        QVERIFY(server.requestsTo(ProductRepository::kById + QStringLiteral("25")).isEmpty());
    }

    void createFromInputs()
    {
        open();
        // The spaces around name, code, barcode and unit are there to be trimmed, and the commas
        // in the prices to be read as thousands separators: "25,000" is sent as "25000.0".
        ctrl->setName(QStringLiteral("  Cà phê sữa đá "));
        ctrl->setCode(QStringLiteral(" CFSD77 "));
        ctrl->setBarcode(QStringLiteral(" 8930000000017 "));
        ctrl->setMainUnit(1, QStringLiteral(" Ly "));
        ctrl->setInPrice(QStringLiteral("10,000"));
        ctrl->setOutPrice(QStringLiteral("25,000"));
        ctrl->setDescription(QStringLiteral(" Ít đường "));
        ctrl->setApplyTax(true);
        ctrl->setVatRate(8);
        ctrl->setApplyTax(false);                 // the switch clears the chosen rate
        ctrl->setInventory(QStringLiteral("12")); // not tracked: not sent
        ProductGroups coffee;
        coffee.id = 3;
        coffee.name = QStringLiteral("Cà phê");
        ProductGroups drinks;
        drinks.id = 7;
        drinks.name = QStringLiteral("Đồ uống");
        ctrl->groups().setChosen({coffee, drinks});
        ToppingOfProductResponseList jelly;
        jelly.id = 66;
        jelly.isTopping = true;
        ctrl->toppings().setChosen({jelly});

        const Outcome got = finish(ctrl->createAndChangeProduct(false));
        QCOMPARE(got, Outcome::Saved);
        const MultipartForm form = lastForm(ProductRepository::kCreate);
        QCOMPARE(form.text(QStringLiteral("name")), std::optional<QString>(QStringLiteral("Cà phê sữa đá")));
        QCOMPARE(form.text(QStringLiteral("code2")), std::optional<QString>(QStringLiteral("CFSD77")));
        QCOMPARE(form.text(QStringLiteral("barcode")), std::optional<QString>(QStringLiteral("8930000000017")));
        QCOMPARE(form.text(QStringLiteral("unit")), std::optional<QString>(QStringLiteral("Ly")));
        QCOMPARE(form.text(QStringLiteral("purchasePrice")), std::optional<QString>(QStringLiteral("10000.0")));
        QCOMPARE(form.text(QStringLiteral("salePrice")), std::optional<QString>(QStringLiteral("25000.0")));
        // The rate 8 was dropped when the tax was switched off. The field is still sent, with -4
        // standing for no rate chosen, while the deduction is left out altogether.
        QCOMPARE(form.text(QStringLiteral("vatRate")), std::optional<QString>(QStringLiteral("-4")));
        QVERIFY(!form.has(QStringLiteral("discountVatRate")));
        QVERIFY(!form.has(QStringLiteral("inventoryCount")));
        // A create carries no id; the update in updateResendsCurrentPicture() starts with one.
        QVERIFY(!form.has(QStringLiteral("id")));
        // The description goes out exactly as typed, outer spaces included, unlike the trimmed
        // fields above.
        QCOMPARE(form.text(QStringLiteral("description")), std::optional<QString>(QStringLiteral(" Ít đường ")));
        // Each group is a part of its own under the same name, in the order chosen, whereas the
        // toppings travel together as one JSON text.
        QCOMPARE(form.texts(QStringLiteral("groups")), (QStringList{QStringLiteral("3"), QStringLiteral("7")}));
        QCOMPARE(form.text(QStringLiteral("toppings")),
            std::optional<QString>(QStringLiteral(R"([{"id":66,"isTopping":true}])")));
        QCOMPARE(form.text(QStringLiteral("inventoryTracking")), std::optional<QString>(QStringLiteral("false")));
        // Saved without leaving: an empty create form again, the name remembered.
        QVERIFY(ctrl->isCreate());
        QVERIFY(ctrl->name().isEmpty());
        QVERIFY(ctrl->groups().chosen().isEmpty());
        QCOMPARE(ctrl->recommendNames(), QStringList{QStringLiteral("Cà phê sữa đá")});
    }

    void trackedStockIsSent_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("a count") << "1,250"
                                 << "1250.0";
        // Once tracking is on, an empty count is sent as zero instead of being left out, unlike
        // the untracked count in createFromInputs().
        QTest::newRow("empty counts as 0") << ""
                                           << "0.0";
    }

    void trackedStockIsSent()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        fx->box->put(ProductDetailCtrlImp::kKeyNotification, true); // no warning
        open();
        fillNew(QStringLiteral("Nước suối"), QStringLiteral("8,000"));
        // With the mark stored, tracking goes on at once. inventoryWarning() makes the same call
        // without the mark, and there tracking waits for an answer.
        ctrl->onChangeInventory(true);
        QVERIFY(ctrl->isInventoryTracking());
        ctrl->setInventory(typed);
        QCOMPARE(finish(ctrl->createAndChangeProduct(false)), Outcome::Saved);
        const MultipartForm form = lastForm(ProductRepository::kCreate);
        QCOMPARE(form.text(QStringLiteral("inventoryCount")), std::optional<QString>(sent));
        QCOMPARE(form.text(QStringLiteral("inventoryTracking")), std::optional<QString>(QStringLiteral("true")));
    }

    void freeProductAsks_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("0, confirmed") << "0"
                                      << "confirm" << Outcome::Saved;
        QTest::newRow("0, declined") << "0"
                                     << "cancel" << Outcome::Cancelled;
        // A lone "-" is not empty but reads as 0, so it leads to the question. A truly empty price
        // is refused earlier, as emptySalePriceNeverSent() shows.
        QTest::newRow("reads back as 0, confirmed") << "-"
                                                    << "confirm" << Outcome::Saved;
    }

    void freeProductAsks()
    {
        QFETCH(QString, price);
        QFETCH(QString, button);
        QFETCH(Outcome, outcome);
        open();
        fillNew(QStringLiteral("Nước lọc"), price);
        // The task is kept and not awaited yet, because it stops at the question until a button is
        // pressed. Finishing it before answer() would wait on a dialog that nothing answers.
        auto task = ctrl->createAndChangeProduct(false);
        answer(button);
        QCOMPARE(finish(std::move(task)), outcome);
        QCOMPARE(dialogs().value(0), QStringLiteral("productDetail_messageCreateFreeProduct"));
        QCOMPARE(server.requestsTo(ProductRepository::kCreate).size(), outcome == Outcome::Saved ? 1 : 0);
        // The name is remembered whatever the answer.
        QCOMPARE(ctrl->recommendNames(), QStringList{QStringLiteral("Nước lọc")});
        if (outcome == Outcome::Cancelled)
            QCOMPARE(ctrl->name(), QStringLiteral("Nước lọc")); // declined: the form keeps its inputs
    }

    void emptySalePriceNeverSent()
    {
        open();
        fillNew(QStringLiteral("Bánh mì"), QString());
        // An empty price is refused before anything else happens: no question, no request and no
        // remembered name. A price of 0 gets further and asks.
        QCOMPARE(finish(ctrl->createAndChangeProduct(false)), Outcome::Invalid);
        QVERIFY(dialogs().isEmpty());
        QVERIFY(server.requestsTo(ProductRepository::kCreate).isEmpty());
        QVERIFY(ctrl->recommendNames().isEmpty());
    }

    void rememberedNames_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after");
        // Four names fill the list. With three stored, " Kem " is trimmed and appended as the
        // fourth; with four stored, "Kem" is not taken and the list stays as it was.
        const QStringList four{"Bia", "Trà", "Sữa", "Nước ngọt"};
        QTest::newRow("new, three read") << QStringList{"Bia", "Trà", "Sữa"} << QString() << " Kem "
                                         << QStringList{"Bia", "Trà", "Sữa", "Kem"};
        // Trimming comes before the comparison, so "Bia " equals the stored "Bia" and is not added
        // twice.
        QTest::newRow("already read") << QStringList{"Bia"} << QString() << "Bia " << QStringList{"Bia"};
        QTest::newRow("four read") << four << QString() << "Kem" << four;
        // Removing "Trà" leaves three names, so "Kem" fits again. It goes to the end, not into the
        // freed position.
        QTest::newRow("a removed name frees its place") << four << "Trà"
                                                        << "Kem" << QStringList{"Bia", "Sữa", "Nước ngọt", "Kem"};
    }

    void rememberedNames()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, removed);
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        // Stored before open(), because the form has to show these names as soon as it is
        // initialised.
        fx->box->put(ProductDetailCtrlImp::kKeyListRecommend, stored);
        open();
        QCOMPARE(ctrl->recommendNames(), stored);
        if (!removed.isEmpty()) {
            ctrl->deleteRecommendName(removed);
            // Removing alone does not rewrite the box.
            QCOMPARE(fx->box->get(ProductDetailCtrlImp::kKeyListRecommend).toStringList(), stored);
        }
        ctrl->setName(typed);
        ctrl->addListRecommendProduct();
        QCOMPARE(ctrl->recommendNames(), after);
        // The box is checked only where the list has changed. In the removal row this also shows
        // that adding a name writes out the earlier removal.
        if (after != stored)
            QCOMPARE(fx->box->get(ProductDetailCtrlImp::kKeyListRecommend).toStringList(), after);
    }

    void inventoryWarning_data()
    {
        QTest::addColumn<QString>("press"); ///< "still", "back" or "dismiss"
        QTest::addColumn<bool>("keepTick");
        QTest::addColumn<bool>("tracking");
        QTest::addColumn<QVariant>("storedMark");
        QTest::newRow("still use, tick kept") << "still" << true << true << QVariant(true);
        QTest::newRow("still use, tick cleared") << "still" << false << true << QVariant(false);
        // An invalid QVariant means that the mark was never written, even though the tick was on:
        // leaving by "back" or by dismissing stores nothing.
        QTest::newRow("back") << "back" << true << false << QVariant();
        QTest::newRow("dismissed") << "dismiss" << true << false << QVariant();
    }

    void inventoryWarning()
    {
        QFETCH(QString, press);
        QFETCH(bool, keepTick);
        QFETCH(bool, tracking);
        QFETCH(QVariant, storedMark);
        open();
        ctrl->onChangeInventory(true);
        QVERIFY(ctrl->inventoryWarningOpen());
        // Asking for tracking only opens the warning; the switch stays off until the warning is
        // confirmed.
        QVERIFY(!ctrl->isInventoryTracking());
        QVERIFY(ctrl->doNotShowAgain()); // the tick starts ticked
        ctrl->setDoNotShowAgain(keepTick);
        if (press == QLatin1String("still"))
            ctrl->confirmInventoryWarning();
        else if (press == QLatin1String("back"))
            ctrl->cancelInventoryWarning();
        else
            ctrl->dismissInventoryWarning();
        QVERIFY(!ctrl->inventoryWarningOpen());
        QCOMPARE(ctrl->isInventoryTracking(), tracking);
        // Confirming stores the tick's own state, so a cleared tick leaves an explicit false in
        // the box and not a missing entry.
        QCOMPARE(fx->box->get(ProductDetailCtrlImp::kKeyNotification), storedMark);
    }

    void onlyOfferedRates_data()
    {
        QTest::addColumn<int>("vat");
        QTest::addColumn<int>("deduction");
        QTest::addColumn<QVariant>("vatTaken");
        QTest::addColumn<QVariant>("deductionTaken");
        QTest::newRow("offered") << 10 << 3 << QVariant(10) << QVariant(3);
        // A negative rate can be a real choice: -1 is offered and taken, while -4 in the last row
        // is refused.
        QTest::newRow("not subject to VAT") << -1 << 5 << QVariant(-1) << QVariant(5);
        QTest::newRow("outside the chips") << 7 << 4 << QVariant() << QVariant();
        QTest::newRow("none chosen is not a chip") << -4 << 0 << QVariant() << QVariant();
    }

    void onlyOfferedRates()
    {
        QFETCH(int, vat);
        QFETCH(int, deduction);
        QFETCH(QVariant, vatTaken);
        QFETCH(QVariant, deductionTaken);
        open();
        // Both switches go on first, so that an empty rate afterwards can come only from a refused
        // value and not from a switch that is off.
        ctrl->setApplyTax(true);
        ctrl->setApplyDeduction(true);
        ctrl->setVatRateValue(vat);
        ctrl->setDiscountVatRateValue(deduction);
        QCOMPARE(ctrl->vatRateValue(), vatTaken);
        QCOMPARE(ctrl->discountVatRateValue(), deductionTaken);
        QCOMPARE(ctrl->vatChoices().size(), 6);
        QCOMPARE(ctrl->deductionChoices().size(), 4);
    }

    void scannedBarcode_data()
    {
        QTest::addColumn<QString>("scanned");
        QTest::addColumn<QString>("field");
        QTest::newRow("a code") << "8934567890123"
                                << "8934567890123";
        QTest::newRow("cancelled") << "-1"
                                   << "";
    }

    void scannedBarcode()
    {
        QFETCH(QString, scanned);
        QFETCH(QString, field);
        open();
        // An earlier code is set so that the cancelled row proves the field is cleared: "-1" must
        // turn "111" into an empty text, neither keeping the old code nor showing "-1".
        ctrl->setBarcode(QStringLiteral("111"));
        ctrl->onBarcodeScanned(scanned);
        QCOMPARE(ctrl->barcode(), field);
    }

    void processingAreaResult_data()
    {
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<QString>("area");
        QTest::newRow("an area") << QVariant(QVariantMap{{"selectedArea", QVariantMap{{"id", 5}, {"name", "Bếp"}}}})
                                 << "Bếp";
        // What clears the area is a map whose "selectedArea" is empty. A result that is no map at
        // all, as in the two rows below, leaves the form's area alone.
        QTest::newRow("none clears") << QVariant(QVariantMap{{"selectedArea", QVariant()}}) << "";
        QTest::newRow("no result keeps") << QVariant() << "Quầy";
        QTest::newRow("another result keeps") << QVariant(QStringLiteral("done")) << "Quầy";
    }

    void processingAreaResult()
    {
        QFETCH(QVariant, result);
        QFETCH(QString, area);
        open();
        // Starting with an area makes "kept" and "cleared" tell apart: the first leaves "Quầy",
        // the second an empty name.
        ctrl->setProcessingArea(ProcessingAreaModel{2, QStringLiteral("Quầy")});
        ctrl->setProcessingAreaResult(result);
        QCOMPARE(ctrl->processingAreaName(), area);
    }

    void groupPickerWorkingCopy()
    {
        open();
        // The form's own loading has to end first, so that it does not mix with the picker's.
        QTRY_VERIFY(!ctrl->isLoadingOverlay());
        auto *picker = ctrl->groupOfProductCtrl();
        QVERIFY(finish(picker->onTapProductGroup()));
        // Two groups are needed, as the rows 0 and 1 are read below by index.
        QVERIFY(picker->listed().size() >= 2);
        const ProductGroups first = picker->listed().at(0);
        const ProductGroups second = picker->listed().at(1);
        // The choice is set on the form and the picker opened once more, because opening is what
        // copies the form's choice into the ticks.
        ctrl->groups().setChosen({first, second});
        QVERIFY(finish(picker->onTapProductGroup()));
        QCOMPARE(picker->rows().at(0).toMap().value("selected"), QVariant(true));
        QCOMPARE(picker->rows().at(1).toMap().value("selected"), QVariant(true));
        // Unticking without done keeps the form's choice.
        picker->selectProductGroup(1, false);
        QCOMPARE(ctrl->groups().chosen().size(), 2);
        // Clearing every tick also touches the working copy alone; the form still holds two
        // groups.
        picker->unSelectAll();
        QCOMPARE(ctrl->groups().chosen().size(), 2);
        // Opened again: the copy is rebuilt; untick one and confirm.
        QVERIFY(finish(picker->onTapProductGroup()));
        picker->selectProductGroup(1, false);
        // This is the confirming step that writes the copy back. Both groups were ticked again on
        // reopening, so unticking row 1 leaves just the first.
        picker->showProductGroupIsSelect();
        QCOMPARE(ctrl->groups().chosen().size(), 1);
        QCOMPARE(ctrl->groups().chosen().first().id, first.id);
        QCOMPARE(ctrl->groupNames(), QStringList{first.name.trimmed()});
    }

    void groupSearchFindingNothing()
    {
        open();
        auto *picker = ctrl->groupOfProductCtrl();
        finish(picker->search(QStringLiteral("không có nhóm này")));
        QVERIFY(picker->listed().isEmpty());
        QVERIFY(picker->rows().isEmpty());
    }

    void quickAddGroupNeedsPermission_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("offered");
        QTest::newRow("with 0401") << kAllCodes << true;
        QTest::newRow("without") << QStringList{QStringLiteral("0601")} << false;
    }

    void quickAddGroupNeedsPermission()
    {
        QFETCH(QStringList, codes);
        QFETCH(bool, offered);
        // Replaces the codes granted by init(), and does so before the form is made.
        Permissions::instance().apply(codes);
        open();
        QCOMPARE(ctrl->groupOfProductCtrl()->canQuickAdd(), offered);
    }

    void toppingUntickRemovesEveryCopy()
    {
        ChoiceCopy<ToppingOfProductResponseList> choice;
        ToppingOfProductResponseList jelly;
        jelly.id = 66;
        choice.open();
        // Ticking does not look for duplicates: the same topping ticked twice is pending twice. A
        // single untick has to take out both, or one copy would survive the confirmation.
        choice.tick(jelly, true);
        choice.tick(jelly, true);
        QCOMPARE(choice.pending().size(), 2);
        choice.tick(jelly, false);
        QVERIFY(choice.pending().isEmpty());
        choice.confirm();
        QVERIFY(choice.chosen().isEmpty());
    }

    // A topping group and a topping product come from two tables and may share an id: ticking
    // one neither ticks nor unticks the other.
    void aToppingGroupAndAToppingProductOfOneIdAreTwoChoices()
    {
        ChoiceCopy<ToppingOfProductResponseList> choice;
        ToppingOfProductResponseList group;
        group.id = 7;
        group.isTopping = false;
        ToppingOfProductResponseList product;
        product.id = 7;
        product.isTopping = true;
        choice.open();
        choice.tick(group, true);
        // Two entries are the same choice only when both the id and isTopping agree, so group 7
        // being ticked says nothing about product 7.
        QVERIFY(choice.isPending(group));
        QVERIFY(!choice.isPending(product));
        choice.tick(product, true);
        choice.tick(group, false);
        QVERIFY(!choice.isPending(group));
        QVERIFY(choice.isPending(product));
        choice.confirm();
        QCOMPARE(choice.chosen().size(), 1);
        // Of the two ticked entries only the group was unticked, so the one left must be the
        // product.
        QCOMPARE(choice.chosen().first().isTopping, std::optional<bool>(true));
    }

    void deleteWithoutProductSendsNothing()
    {
        open();
        // With no product loaded there is nothing to delete, so the call ends as Invalid without
        // asking for confirmation.
        QCOMPARE(finish(ctrl->deleteProductNow()), Outcome::Invalid);
        QVERIFY(dialogs().isEmpty());
    }

    void modelTransferIsTheFormsList()
    {
        open();
        ctrl->setMainUnit(1, QStringLiteral("Ly"));
        ModelTransfer t = ctrl->getModelTransfer();
        QCOMPARE(t.mainUnitName, QStringLiteral("Ly"));
        // A product not yet saved has no id to hand over.
        QVERIFY(!t.productId);
        ConversionUnit crate;
        crate.unitName = QStringLiteral("Thùng");
        // The record holds a pointer to the form's own list, not a copy, so a unit appended
        // through it appears in the form at once, with no step to hand it back.
        t.conversionUnits->append(crate);
        QCOMPARE(ctrl->conversionUnits().size(), 1);
    }
};

// The include below brings in the meta-object code of the class, which must be compiled here
// because Q_OBJECT is used in a source file and not in a header.
QTEST_MAIN(TestProductDetailCtrl)
#include "tst_productdetailctrl.moc"
