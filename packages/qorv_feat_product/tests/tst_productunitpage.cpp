// The units card of the product form and the conversion-unit page it opens, over the stand-in,
// at phone size (a page of its own on "/product_unit") and desktop size (a sheet over the form):
// a unit chosen, a rate typed, the description and the suggested price shown, the save putting
// the row on the card; a refused save keeping the page with its message and fields; the pale add
// button opening nothing; an edited row's values shown. No QML warning is allowed.
#include "routepageproduct.h"

#include "theme/appcolors.h"
#include "utils/appconfig.h"

#include "pagesuite.h"
#include "productunittesthelpers.h"
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ProductPlugin)

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;

namespace {
const QString kCard = QStringLiteral("qrc:/Qorv/Product/qml/product/productunit/ProductUnitsCard.qml");

/// Bao, 24 Kg at 600,000, with its barcode and the kitchen; not saved yet.
ConversionUnit bao()
{
    ConversionUnit u;
    u.productUnitId = 15;
    u.unitName = QStringLiteral("Bao");
    u.convertRate = 24;
    u.formula = 0;
    u.salePrice = 600000;
    u.barcode = QStringLiteral("8938505970012");
    u.directSale = true;
    u.description = QStringLiteral("1 Bao = 24 Kg ");
    ProcessingAreaModel kitchen;
    kitchen.id = 1;
    kitchen.name = QStringLiteral("Bếp");
    u.processingArea = kitchen;
    return u;
}
} // namespace

class TestProductUnitPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<UnitsSession> us;
    std::unique_ptr<PageHarness> ui;
    ProductDetailCtrlImp *form = nullptr;

    [[nodiscard]] QString labelOf(const QString &input) const
    {
        return PageHarness::textOf(PageHarness::inside(ui->item(input), QStringLiteral("inputLabel")));
    }
    bool shown(const QString &name)
    {
        return QTest::qWaitFor([&] { return ui->isShown(name); }, 5000);
    }
    [[nodiscard]] UnitOfProductCtrlImp &units() const { return us->units(); }

    /// A new product's form at `size` (its layout is chosen when it is made), its catalogue
    /// loaded, and its units card shown.
    bool openForm(QSize size, const QString &mainUnit, const QString &salePrice)
    {
        AppConfig::instance().setViewSize(size);
        form = &us->open();
        if (!mainUnit.isEmpty())
            form->setMainUnit(8, mainUnit);
        form->setOutPrice(salePrice);
        return showCard(size);
    }
    bool showCard(QSize size)
    {
        const QVariantMap props{{QStringLiteral("ctrl"), QVariant::fromValue<QObject *>(form->unitOfProductCtrl())}};
        return ui->open(kCard, props, size) && shown(QStringLiteral("productUnitsCard_add"));
    }

    /// A tap on the card's row `row`: the page of that entry, as showOpenedPage shows it.
    bool openRow(QSize size, int row)
    {
        if (!ui->click(QStringLiteral("productUnitsCard_row_%1_open").arg(row)))
            return false;
        return showOpenedPage(size);
    }
    /// The page the card opened: on a phone the page of its own (shown here as the navigation
    /// shows it), on a desktop the sheet; its setup done.
    bool showOpenedPage(QSize size)
    {
        if (size == kPhone) {
            if (!QTest::qWaitFor([] { return Router::instance().currentRoute() == ProductUnitCtrlImp::kRoute; }))
                return false;
            RouteEntry *entry = Router::instance().top();
            if (!ui->open(ProductUnitCtrlImp::page().toString(),
                    {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                        {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
                    size))
                return false;
        }
        if (!shown(QStringLiteral("productUnit_done")) || !QTest::qWaitFor([] { return !UiBus::instance().loading(); }))
            return false;
        QTest::qWait(300); // the sheet's entrance ends before a field is tapped
        return true;
    }
    /// The add button's press and the page it opens.
    bool openNewUnit(QSize size) { return ui->tap(QStringLiteral("productUnitsCard_add")) && showOpenedPage(size); }
    [[nodiscard]] ProductUnitCtrl *page() const { return Registry::instance().find<ProductUnitCtrl>(); }

    /// Chooses `name` in the page's unit choice sheet through its search.
    bool chooseUnit(const QString &name)
    {
        if (!ui->click(QStringLiteral("productUnit_name")) || !shown(QStringLiteral("unitChoiceSheet")))
            return false;
        QTest::qWait(300); // the sheet's entrance ends before a row is tapped
        if (!ui->type(QStringLiteral("unitChoiceSheet_search"), name.toLower()))
            return false;
        if (!QTest::qWaitFor([&] { return ui->text(QStringLiteral("unitChoiceRow_0_name")) == name; }, 5000))
            return false;
        if (!ui->click(QStringLiteral("unitChoiceRow_0_tap")) || !ui->tap(QStringLiteral("unitChoiceSheet_done")))
            return false;
        return QTest::qWaitFor([&] { return !ui->isShown(QStringLiteral("unitChoiceSheet")); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startPageCase(ui, &server));
        addPlaceholderRoutes({QStringLiteral("/splash_app")});
    }
    void init()
    {
        Registry::instance().reset();
        us = std::make_unique<UnitsSession>(server);
        QVERIFY(us->begin(0));
        // The conversion-unit page of a phone, as the application registers it.
        Router::instance().addRoutes(RoutePageProduct::route());
        beginPageTest(*ui);
    }
    void cleanup()
    {
        endPageTest(*ui);
        us->end();
        us.reset();
        form = nullptr;
        Registry::instance().reset();
    }

    // GIVEN a new product sold by the Kg at 25,000 WHEN the owner adds a conversion unit, chooses
    // Bao and types the rate 24 THEN the page says "1 Bao = 24 Kg " and suggests 600,000; WHEN
    // "Xong" is pressed THEN the page closes and the card lists Bao with its (empty) area line.
    void aConversionUnitIsAddedFromTheCard_data() { addPhoneAndDesktopRows(); }
    void aConversionUnitIsAddedFromTheCard()
    {
        QFETCH(QSize, size);
        QVERIFY(openForm(size, QStringLiteral("Kg"), QStringLiteral("25,000")));
        QCOMPARE(ui->fieldText(QStringLiteral("productUnitsCard_mainUnit")), QStringLiteral("Kg"));
        QCOMPARE(labelOf(QStringLiteral("productUnitsCard_mainUnit")), QStringLiteral("Đơn vị tính"));
        QVERIFY(!ui->isShown(QStringLiteral("productUnitsCard_caption")));
        QCOMPARE(ui->text(QStringLiteral("productUnitsCard_add_label")), QStringLiteral("Thêm đơn vị tính chuyển đổi"));
        QCOMPARE(ui->item(QStringLiteral("productUnitsCard_add"))->property("strong").toBool(), true);

        QVERIFY(openNewUnit(size));
        const QString title
            = size == kPhone ? QStringLiteral("productUnitPage_appBar") : QStringLiteral("bottomSheet_title");
        if (size == kPhone)
            QCOMPARE(ui->item(title)->property("title").toString(), QStringLiteral("productDetail_addUnitMore"));
        else
            QCOMPARE(ui->text(title), QStringLiteral("Thêm đơn vị tính chuyển đổi"));
        QCOMPARE(labelOf(QStringLiteral("productUnit_name")), QStringLiteral("Chọn đơn vị tính"));

        QVERIFY(chooseUnit(QStringLiteral("Bao")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("productUnit_name")), QStringLiteral("Bao"));
        QVERIFY(ui->type(QStringLiteral("productUnit_rate"), QStringLiteral("24")));
        QTRY_COMPARE(ui->text(QStringLiteral("productUnit_description")), QStringLiteral("1 Bao = 24 Kg "));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("productUnit_salePrice")), QStringLiteral("600,000"));

        // A phone types the rate on the keypad, with "Xong" above its keys; a desktop has none.
        QCOMPARE(ui->isShown(QStringLiteral("productUnit_keypad")), size == kPhone);
        QCOMPARE(ui->isShown(QStringLiteral("productUnit_done")), size != kPhone);
        QVERIFY(
            ui->tap(size == kPhone ? QStringLiteral("productUnit_keypadDone") : QStringLiteral("productUnit_done")));
        QTRY_COMPARE(form->conversionUnits().size(), 1);
        QCOMPARE(form->conversionUnits().first().unitName, QStringLiteral("Bao"));
        QCOMPARE(form->conversionUnits().first().convertRate, 24.0);
        QCOMPARE(form->conversionUnits().first().salePrice, 600000.0);
        QTRY_VERIFY(!ui->isShown(QStringLiteral("productUnit_done")));
        if (size == kPhone)
            QVERIFY(showCard(size));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productUnitsCard_caption")));
        QCOMPARE(ui->text(QStringLiteral("productUnitsCard_caption")), QStringLiteral("Đơn vị tính chuyển đổi"));
        QCOMPARE(ui->text(QStringLiteral("productUnitsCard_row_0_name")), QStringLiteral("Bao"));
        QCOMPARE(ui->text(QStringLiteral("productUnitsCard_row_0_area")), QStringLiteral("Khu vực chế biến: "));
        QVERIFY(ui->isShown(QStringLiteral("productUnitsCard_row_0_delete")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the page with a unit chosen and the rate cleared WHEN "Xong" is pressed THEN the
    // zero rate is refused with "Giá trị quy đổi", the page stays with its unit, and the list is
    // unchanged.
    void aRefusedSaveKeepsThePage_data() { addPhoneAndDesktopRows(); }
    void aRefusedSaveKeepsThePage()
    {
        QFETCH(QSize, size);
        QVERIFY(openForm(size, QStringLiteral("Kg"), QStringLiteral("25,000")));
        QVERIFY(openNewUnit(size));
        QVERIFY(chooseUnit(QStringLiteral("Bao")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("productUnit_rate")), QStringLiteral("0"));
        UiBus::instance().clearHistory();
        QVERIFY(ui->tap(QStringLiteral("productUnit_done")));
        QTRY_COMPARE(countShown(QStringLiteral("snackbar")), 1);
        QCOMPARE(
            snackBars().last(), (std::pair<QString, QVariant>(QStringLiteral("productDetail_convertRate"), false)));
        QTRY_COMPARE(ui->text(QStringLiteral("snackBar_text")), QStringLiteral("Giá trị quy đổi"));
        QTest::qWait(50);
        QVERIFY(ui->isShown(QStringLiteral("productUnit_done")));
        QCOMPARE(ui->fieldText(QStringLiteral("productUnit_name")), QStringLiteral("Bao"));
        QVERIFY(form->conversionUnits().isEmpty());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a product with the conversion unit Bao (rate 24, 600,000, a barcode, the kitchen)
    // WHEN its row is tapped THEN the page "Sửa đơn vị" shows its values; WHEN direct sale is
    // switched off and "Xong" pressed with the barcode unchanged THEN the edit is saved in place
    // without asking the back-end about its own barcode.
    void anEditedRowShowsItsValuesAndSaves_data() { addPhoneAndDesktopRows(); }
    void anEditedRowShowsItsValuesAndSaves()
    {
        QFETCH(QSize, size);
        QVERIFY(openForm(size, QStringLiteral("Kg"), QStringLiteral("25,000")));
        form->conversionUnits() = {bao()};
        units().conversionUnitsChanged();
        QTRY_VERIFY(ui->isShown(QStringLiteral("productUnitsCard_row_0")));
        QCOMPARE(ui->text(QStringLiteral("productUnitsCard_row_0_area")), QStringLiteral("Khu vực chế biến: Bếp"));

        QVERIFY(openRow(size, 0));
        if (size == kPhone)
            QCOMPARE(ui->item(QStringLiteral("productUnitPage_appBar"))->property("title").toString(),
                QStringLiteral("productDetail_editUnit"));
        else
            QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Sửa đơn vị"));
        QCOMPARE(ui->fieldText(QStringLiteral("productUnit_name")), QStringLiteral("Bao"));
        QCOMPARE(ui->fieldText(QStringLiteral("productUnit_rate")), QStringLiteral("24"));
        QCOMPARE(ui->fieldText(QStringLiteral("productUnit_salePrice")), QStringLiteral("600,000"));
        QCOMPARE(ui->fieldText(QStringLiteral("productUnit_barcode")), QStringLiteral("8938505970012"));
        QCOMPARE(ui->text(QStringLiteral("productUnit_description")), QStringLiteral("1 Bao = 24 Kg "));
        QCOMPARE(ui->text(QStringLiteral("productUnit_area_value")), QStringLiteral("Bếp"));
        QVERIFY(ui->item(QStringLiteral("productUnit_directSale"))->property("value").toBool());

        QVERIFY(ui->click(QStringLiteral("productUnit_directSale_toggle")));
        QTRY_VERIFY(!ui->item(QStringLiteral("productUnit_directSale"))->property("value").toBool());
        QVERIFY(ui->tap(QStringLiteral("productUnit_done")));
        QTRY_COMPARE(form->conversionUnits().first().directSale, std::optional<bool>(false));
        QCOMPARE(form->conversionUnits().size(), 1);
        QCOMPARE(form->conversionUnits().first().barcode, QStringLiteral("8938505970012"));
        QCOMPARE(form->conversionUnits().first().processingArea->name, QStringLiteral("Bếp"));
        QVERIFY(server.requestsTo(ProductRepository::kCheckBarcode).isEmpty());
        QTRY_VERIFY(!ui->isShown(QStringLiteral("productUnit_done")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a new product's conversion unit (never saved) WHEN its red bin is tapped THEN the row
    // goes at once, with no question and no request.
    void anUnsavedRowIsDeletedAtOnce_data() { addPhoneAndDesktopRows(); }
    void anUnsavedRowIsDeletedAtOnce()
    {
        QFETCH(QSize, size);
        QVERIFY(openForm(size, QStringLiteral("Kg"), QStringLiteral("25,000")));
        form->conversionUnits() = {bao()};
        units().conversionUnitsChanged();
        QTRY_VERIFY(ui->isShown(QStringLiteral("productUnitsCard_row_0_delete")));
        const qsizetype before = server.requests().size();
        QVERIFY(ui->tap(QStringLiteral("productUnitsCard_row_0_delete")));
        QTRY_VERIFY(form->conversionUnits().isEmpty());
        QTRY_VERIFY(!ui->isShown(QStringLiteral("productUnitsCard_row_0")));
        QVERIFY(!ui->isShown(QStringLiteral("productUnitsCard_caption")));
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        QCOMPARE(server.requests().size(), before);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a saved product whose saved conversion unit is on the card WHEN its red bin is tapped
    // THEN the owner is asked first; WHEN the question is confirmed THEN the delete goes to the
    // back-end at once and the row leaves the card.
    void aSavedRowIsDeletedAfterTheQuestion_data() { addPhoneAndDesktopRows(); }
    void aSavedRowIsDeletedAfterTheQuestion()
    {
        QFETCH(QSize, size);
        AppConfig::instance().setViewSize(size);
        form = &us->open(us->seedRice());
        QCOMPARE(form->conversionUnits().size(), 1);
        QVERIFY(showCard(size));
        QCOMPARE(ui->fieldText(QStringLiteral("productUnitsCard_mainUnit")), QStringLiteral("Kg"));
        QTRY_COMPARE(ui->text(QStringLiteral("productUnitsCard_row_0_name")), QStringLiteral("Bao"));

        QVERIFY(ui->tap(QStringLiteral("productUnitsCard_row_0_delete")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("dialogButton_confirm")));
        QCOMPARE(ui->text(QStringLiteral("dialogMessage")), QStringLiteral("Bạn có muốn xoá đơn vị tính này không?"));
        QVERIFY(server.requestsTo(ProductRepository::kDeleteConversionUnit).isEmpty());
        QVERIFY(ui->tap(QStringLiteral("dialogButton_confirm")));
        QTRY_COMPARE(server.requestsTo(ProductRepository::kDeleteConversionUnit).size(), 1);
        QTRY_VERIFY(form->conversionUnits().isEmpty());
        QTRY_VERIFY(!ui->isShown(QStringLiteral("productUnitsCard_row_0")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a form whose main unit is empty THEN the add button is pale; WHEN it is pressed THEN
    // neither the page nor the sheet opens.
    void thePaleAddButtonDoesNothing_data() { addPhoneAndDesktopRows(); }
    void thePaleAddButtonDoesNothing()
    {
        QFETCH(QSize, size);
        QVERIFY(openForm(size, QString(), QStringLiteral("25,000")));
        QQuickItem *add = ui->item(QStringLiteral("productUnitsCard_add"));
        QCOMPARE(add->property("strong").toBool(), false);
        QCOMPARE(add->property("color").value<QColor>(), AppColors::borderLightPrimaryColor());
        const QString before = Router::instance().currentRoute();
        QVERIFY(ui->tap(QStringLiteral("productUnitsCard_add")));
        QTest::qWait(100);
        QCOMPARE(Router::instance().currentRoute(), before);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QVERIFY(!ui->isShown(QStringLiteral("productUnit_done")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestProductUnitPage)
#include "tst_productunitpage.moc"
