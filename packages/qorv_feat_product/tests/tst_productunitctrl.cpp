// The conversion-unit page over the stand-in: the setup from the hand-over record, the
// description and suggested sale price, the save with its checks in their order, the barcode
// check, the unit choice with its refusals and quick add, and the processing area.
#include "productunittesthelpers.h"

#include "processingarea/productprocessingareactrl.h"
#include "productwriteendpoints.h"

#include <QRegularExpression>

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;

namespace {
// The snack texts are compared as message keys, not as translated text. This one answers three
// cases: the form's own barcode, another entry's barcode and a barcode the back-end knows.
const QString kDuplicateBarcode = QStringLiteral("productDetail_duplicateBarcode");
// Expected in two places: when the main unit is picked as a conversion unit, and when a save finds
// a typed name that another entry already has. A pick that collides with another entry gives the
// next key instead.
const QString kDuplicateWithUnit = QStringLiteral("productDetail_duplicateWithUnit");
const QString kDuplicateWithUnitMore = QStringLiteral("productDetail_duplicateWithUnitMore");
const QString kNameEmpty = QStringLiteral("productDetail_exceptionNameUnitNull");
const QString kRateZero = QStringLiteral("productDetail_convertRate");
// Unlike the keys above, this is finished text, and it is expected in salePriceError() beside the
// field with no snack shown.
const QString kSalePriceEmpty = QStringLiteral("Giá bán không được để trống!");

// Builds a list entry with the fewest fields a test needs. It sets no id, so the entry counts as
// one the back-end has not stored, and no barcode, so saving it causes no barcode check.
ConversionUnit entry(const QString &name, int formula = 0, double rate = 1, qint64 unitId = 0)
{
    ConversionUnit u;
    u.unitName = name;
    u.formula = formula;
    u.convertRate = rate;
    // No row of recalculation() computes this price, so reading "12,345" afterwards proves that
    // the price was left alone.
    u.salePrice = 12345;
    // An id of 0 means no unit id and becomes an empty optional, not a stored 0.
    u.productUnitId = unitId ? std::optional<qint64>(unitId) : std::nullopt;
    return u;
}
} // namespace

// One back-end serves every test, while each test or data row gets its own session from init() and
// cleanup(). Most tests open the form through the session, build the page with openPage(), fill it
// and run its save, then look at the form's list, the snacks, the route and the requests the
// server received.
class TestProductUnitCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Constructed from the server, so it has to stay declared after it; members are built in
    // declaration order and destroyed in reverse.
    UnitsSession s{server};
    // Held by the fixture so that the reference openPage() returns stays valid until cleanup().
    // Calling openPage() twice in one test would destroy the first page and leave its reference
    // dangling. It stays null in the desktop test, which takes its controller from the registry.
    std::unique_ptr<ProductUnitCtrlImp> page;

    /// The page over the form's list, as the phone opens it: the entry at `index` (none: a new
    /// one), set up.
    ProductUnitCtrlImp &openPage(std::optional<int> index = std::nullopt)
    {
        // The page receives a copy of the entry together with its index, so the list does not
        // change while the page is edited. The index must lie inside the list, as at() does not
        // accept another one.
        std::optional<ConversionUnit> edited;
        if (index)
            edited = s.form->conversionUnits().at(*index);
        ModelTransfer t = s.form->getModelTransfer(edited, index);
        // The route is pushed although no QML is shown: tests tell a closed page from one that
        // stayed open by whether this is still the current route after a save.
        Router::instance().push(ProductUnitCtrlImp::kRoute, QVariant::fromValue(t));
        page = std::make_unique<ProductUnitCtrlImp>(t);
        // onInit() starts loading the catalogue, whose answer arrives through the event loop. The
        // wait ends when units are there and the loading overlay has gone, since filling the page
        // earlier would race with its setup.
        page->onInit();
        if (!QTest::qWaitFor([this] { return page->unitChoice()->count() > 0 && !page->isLoadingOverlay(); }, 5000))
            qWarning("the page was not set up");
        // A timeout has only logged a warning by this point; the test goes on with a page that is
        // not ready and fails at its own checks.
        return *page;
    }

    // Stands for picking a unit in the sheet without opening it. The order matters: the first call
    // puts the choice in place and the second makes the page check it and take it over, or refuse
    // it.
    void choose(qint64 id, const QString &name)
    {
        page->unitChoice()->setChoice(id, name);
        page->showUnitChooseFromBottomSheet();
    }

    // Counts the requests in the server's log, which tests compare with plain totals such as 0 or
    // 1. That works only if the log starts empty for each data row.
    [[nodiscard]] int barcodeChecks() const { return int(server.requestsTo(ProductRepository::kCheckBarcode).size()); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(UnitsSession::startServer(server)); }
    // Runs before every data row as well as every plain test, so rows cannot see each other's
    // entries.
    void init()
    {
        QVERIFY(s.begin());
        // Phone size is set again each time because the desktop test changes this shared setting,
        // and a check failing there returns before the test can restore it.
        AppConfig::instance().setViewSize(QSizeF(390, 844));
    }
    void cleanup()
    {
        // The page is closed and destroyed before the session ends, because it works on the
        // session's form. This also runs after a failed check, so nothing here may assume that the
        // test reached its end.
        if (page)
            page->onClose();
        page.reset();
        s.end();
    }

    // Pins the defaults of a new entry: sold directly, formula 0 (multiply), and name, rate, unit
    // id and area all empty.
    void aNewUnitStartsEmpty()
    {
        s.open().setMainUnit(8, QStringLiteral("Kg"));
        ProductUnitCtrlImp &p = openPage();
        QVERIFY(p.isCreate());
        QCOMPARE(p.titleKey(), QStringLiteral("productDetail_addUnitMore"));
        QVERIFY(p.unitName().isEmpty());
        QVERIFY(p.convertRate().isEmpty());
        QVERIFY(p.isDirectSale());
        QCOMPARE(p.formula(), 0);
        QVERIFY(!p.productUnitId());
        QVERIFY(p.processingAreaName().isEmpty());
        // The name of a new entry comes from the choice sheet. Typing it is possible for a stored
        // entry of a stored product, as aSavedEntryOfASavedProductTakesATypedName() shows.
        QVERIFY(!p.unitNameEditable());
        // The page's own catalogue, listed whole.
        QCOMPARE(p.unitChoice()->count(), 15);
        QCOMPARE(p.unitChoice()->results().size(), 15);
    }

    // Formula 0 multiplies the product's price by the rate and formula 1 divides by it. The
    // description follows the same choice, "= 6" against "= 1/6", and ends with a space that
    // belongs to the expected text.
    void recalculation_data()
    {
        QTest::addColumn<QString>("mainUnit");
        QTest::addColumn<QString>("outPrice");
        QTest::addColumn<QString>("unitName");
        QTest::addColumn<int>("formula");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("rateShown");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("salePrice");
        // 30,000 x 6 = 180,000. The next row has the same input with formula 1: 30,000 / 6 =
        // 5,000.
        QTest::newRow("30,000 times 6") << "Y"
                                        << "30,000"
                                        << "X" << 0 << "6"
                                        << "6"
                                        << "1 X = 6 Y "
                                        << "180,000";
        QTest::newRow("30,000 divided by 6") << "Y"
                                             << "30,000"
                                             << "X" << 1 << "6"
                                             << "6"
                                             << "1 X = 1/6 Y "
                                             << "5,000";
        QTest::newRow("1 X = 24 Y") << "Y"
                                    << "30,000"
                                    << "X" << 0 << "24"
                                    << "24"
                                    << "1 X = 24 Y "
                                    << "720,000";
        QTest::newRow("1 Bao = 24 Kg") << "Kg"
                                       << "25,000"
                                       << "Bao" << 0 << "24"
                                       << "24"
                                       << "1 Bao = 24 Kg "
                                       << "600,000";
        QTest::newRow("1 Bao = 1/10 Kg") << "Kg"
                                         << "25,000"
                                         << "Bao" << 1 << "10"
                                         << "10"
                                         << "1 Bao = 1/10 Kg "
                                         << "2,500";
        // 100,000 / 3 does not end, so this row fixes the display at six decimals: 33,333.333333.
        QTest::newRow("100,000 divided by 3") << "Kg"
                                              << "100,000"
                                              << "Bao" << 1 << "3"
                                              << "3"
                                              << "1 Bao = 1/3 Kg "
                                              << "33,333.333333";
        // The decimals of the rate take part in the price: 10,000 x 2.5 = 25,000, where a rate cut
        // to 2 would give 20,000.
        QTest::newRow("a decimal rate") << "Kg"
                                        << "10,000"
                                        << "Bao" << 0 << "2.5"
                                        << "2.5"
                                        << "1 Bao = 2.5 Kg "
                                        << "25,000";
        // Clearing the field is read as a rate of 0 and shown as "0". Multiplying by it is a valid
        // calculation, so the price becomes 0 and is not kept.
        QTest::newRow("a cleared rate reads 0") << "Kg"
                                                << "25,000"
                                                << "Bao" << 0 << ""
                                                << "0"
                                                << "1 Bao = 0 Kg "
                                                << "0";
        // Division by 0 yields no suggestion, so the entry's 12,345 stays. The description is
        // still rewritten, as "1/0".
        QTest::newRow("divide by 0 keeps the price") << "Kg"
                                                     << "25,000"
                                                     << "Bao" << 1 << "0"
                                                     << "0"
                                                     << "1 Bao = 1/0 Kg "
                                                     << "12,345";
        // With no product price there is nothing to multiply: the price stays at 12,345 even
        // though the rate is valid, while the description is still updated.
        QTest::newRow("no product price keeps the price") << "Kg"
                                                          << ""
                                                          << "Bao" << 0 << "24"
                                                          << "24"
                                                          << "1 Bao = 24 Kg "
                                                          << "12,345";
    }

    void recalculation()
    {
        QFETCH(QString, mainUnit);
        QFETCH(QString, outPrice);
        QFETCH(QString, unitName);
        QFETCH(int, formula);
        QFETCH(QString, rate);
        QFETCH(QString, rateShown);
        QFETCH(QString, description);
        QFETCH(QString, salePrice);
        ProductDetailCtrlImp &form = s.open();
        form.setMainUnit(8, mainUnit);
        form.setOutPrice(outPrice);
        // The page is opened on an existing entry, so the formula comes from the entry and the one
        // thing changed afterwards is the rate.
        form.conversionUnits().append(entry(unitName, formula, 1, 15));
        ProductUnitCtrlImp &p = openPage(0);
        QCOMPARE(p.formula(), formula);
        // Opening the page must not recompute. With rate 1 and a product price of 30,000, a
        // recalculation would already show 30,000 here, and the rows that expect the price to be
        // kept would prove nothing.
        QCOMPARE(p.salePrice(), QStringLiteral("12,345"));

        p.setConvertRate(rate);

        QCOMPARE(p.convertRate(), rateShown);
        QCOMPARE(p.description(), description);
        QCOMPARE(p.salePrice(), salePrice);
    }

    // Choosing a unit triggers the same calculation as typing a rate: 25,000 x 24 = 600,000.
    void choosingTheUnitRecomputes()
    {
        ProductDetailCtrlImp &form = s.open();
        form.setMainUnit(8, QStringLiteral("Kg"));
        form.setOutPrice(QStringLiteral("25,000"));
        ProductUnitCtrlImp &p = openPage();
        p.setConvertRate(QStringLiteral("24"));
        // Typed after the rate and before the choice, so that the choice is what overwrites it.
        p.setSalePrice(QStringLiteral("1,000"));
        choose(15, QStringLiteral("Bao"));
        QCOMPARE(p.unitName(), QStringLiteral("Bao"));
        QCOMPARE(p.productUnitId(), std::optional<qint64>(15));
        QCOMPARE(p.description(), QStringLiteral("1 Bao = 24 Kg "));
        // The suggestion replaces what was typed.
        QCOMPARE(p.salePrice(), QStringLiteral("600,000"));
    }

    // An empty snack column means that the choice is accepted and the page takes the name.
    void theChoiceIsChecked_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<qint64>("chosenId");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("snack");
        QTest::newRow("the main unit") << "Kg" << qint64(8) << false << kDuplicateWithUnit;
        QTest::newRow("another entry's unit") << "Thùng" << qint64(16) << false << kDuplicateWithUnitMore;
        // This row and the next differ in whose unit is picked. While entry 0 is edited, Thùng
        // still collides with entry 1, but Bao is the edited entry's own unit and must not count
        // as its own duplicate.
        QTest::newRow("another entry's unit, editing") << "Thùng" << qint64(16) << true << kDuplicateWithUnitMore;
        QTest::newRow("the edited entry's own unit") << "Bao" << qint64(15) << true << QString();
        QTest::newRow("a free unit") << "Lon" << qint64(13) << false << QString();
        // Clearing the choice is accepted silently and empties the name; the missing name is
        // refused later, by the save.
        QTest::newRow("a cleared choice while the main unit is set") << "" << qint64(0) << false << QString();
    }

    void theChoiceIsChecked()
    {
        QFETCH(QString, chosen);
        QFETCH(qint64, chosenId);
        QFETCH(bool, editing);
        QFETCH(QString, snack);
        ProductDetailCtrlImp &form = s.open();
        form.setMainUnit(8, QStringLiteral("Kg"));
        // Bao sits at index 0 because that is the entry the editing rows open; Thùng is the other
        // entry they can collide with.
        form.conversionUnits() = {entry(QStringLiteral("Bao"), 0, 24, 15), entry(QStringLiteral("Thùng"), 0, 12, 16)};
        ProductUnitCtrlImp &p = editing ? openPage(0) : openPage();
        // Empty for a new page and "Bao" for an edited one. A refused choice has to leave exactly
        // this name.
        const QString before = p.unitName();
        choose(chosenId, chosen);
        if (snack.isEmpty()) {
            QVERIFY(UnitsSession::snackTexts().isEmpty());
            QCOMPARE(p.unitName(), chosen);
        } else {
            QCOMPARE(UnitsSession::snackTexts(), QStringList{snack});
            QCOMPARE(p.unitName(), before);
        }
    }

    // Drives the real sheet from opening to closing, where most tests take the shortcut through
    // choose().
    void theSheetOfThePage()
    {
        s.open().setMainUnit(8, QStringLiteral("Kg"));
        ProductUnitCtrlImp &p = openPage();
        // The task runs as far as the open sheet and then waits for it to close. It is therefore
        // kept, the sheet is worked, and finish() lets the rest of the tap run; finishing it at
        // once would wait for a sheet nobody closes.
        QCoro::Task<> tap = p.tapUnitName();
        QCOMPARE(sheets().last(), QStringLiteral("UnitChoiceSheet.qml"));
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("productDetail_selectProductUnit"));
        UnitChoice &choice = *p.unitChoice();
        // The lower-case search has to find "Bao" as its first result, since the tap below takes
        // row 0.
        choice.searchUnit(QStringLiteral("bao"));
        choice.tapRow(0);
        choice.done();
        finish(std::move(tap));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(p.unitName(), QStringLiteral("Bao"));
        QCOMPARE(p.productUnitId(), std::optional<qint64>(15));
    }

    // Together the rows prove the order: sale price, barcode, name, rate. Where several inputs are
    // wrong, the row names the one message expected. The last column counts barcode requests to
    // the back-end, so 0 also proves that a case was settled on the phone.
    void saveChecksInTheirOrder_data()
    {
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("salePrice");
        QTest::addColumn<QString>("snack");
        QTest::addColumn<QString>("fieldError");
        QTest::addColumn<int>("checks");
        // 8931111 belongs to neither the form nor the seeded product, so the back-end is asked
        // once and finds nothing.
        QTest::newRow("everything passes") << "8931111"
                                           << "Bao"
                                           << "24"
                                           << "600,000"
                                           << ""
                                           << "" << 1;
        QTest::newRow("an empty barcode is nobody's") << ""
                                                      << "Bao"
                                                      << "24"
                                                      << "600,000"
                                                      << ""
                                                      << "" << 0;
        // The blanks are trimmed for the check, which leaves an empty barcode and no request.
        QTest::newRow("a blank barcode is nobody's") << "   "
                                                     << "Bao"
                                                     << "24"
                                                     << "600,000"
                                                     << ""
                                                     << "" << 0;
        // Barcode, name and rate are wrong here too, yet the one thing reported is the price error
        // on the field, which puts the price check first.
        QTest::newRow("no sale price") << "8930000"
                                       << ""
                                       << "0"
                                       << ""
                                       << "" << kSalePriceEmpty << 0;
        // Compared with the form's own barcode before any request is sent, hence 0 checks.
        QTest::newRow("the product's own barcode") << "8930000"
                                                   << "Bao"
                                                   << "24"
                                                   << "600,000" << kDuplicateBarcode << "" << 0;
        // Trimmed to 8930009, the barcode of Thùng in the form's list, so this is refused without
        // a request as well.
        QTest::newRow("another entry's barcode, with blanks") << " 8930009 "
                                                              << "Bao"
                                                              << "24"
                                                              << "600,000" << kDuplicateBarcode << "" << 0;
        // Nothing in the form has 8935555, so the back-end's answer is what refuses it: the same
        // message as the local cases, but after 1 request.
        QTest::newRow("a barcode the back-end has") << "8935555"
                                                    << "Bao"
                                                    << "24"
                                                    << "600,000" << kDuplicateBarcode << "" << 1;
        QTest::newRow("the barcode comes before the name") << "8930000"
                                                           << ""
                                                           << "24"
                                                           << "600,000" << kDuplicateBarcode << "" << 0;
        QTest::newRow("no name") << ""
                                 << ""
                                 << "24"
                                 << "600,000" << kNameEmpty << "" << 0;
        QTest::newRow("the name comes before the rate") << ""
                                                        << ""
                                                        << "0"
                                                        << "600,000" << kNameEmpty << "" << 0;
        QTest::newRow("a rate of 0") << ""
                                     << "Bao"
                                     << "0"
                                     << "600,000" << kRateZero << "" << 0;
        // A rate left empty counts as 0 and gets the same refusal as a typed 0.
        QTest::newRow("no rate typed") << ""
                                       << "Bao"
                                       << ""
                                       << "600,000" << kRateZero << "" << 0;
    }

    void saveChecksInTheirOrder()
    {
        QFETCH(QString, barcode);
        QFETCH(QString, unit);
        QFETCH(QString, rate);
        QFETCH(QString, salePrice);
        QFETCH(QString, snack);
        QFETCH(QString, fieldError);
        QFETCH(int, checks);
        // GIVEN a product sold elsewhere under 8935555, and a form with its own barcode and an entry
        ProductRequest other;
        // This product exists on the back-end and not in the form, which makes the request the
        // only way to find its barcode.
        other.name = QStringLiteral("Muối");
        other.unit = QStringLiteral("Gói 250g");
        other.unitId = 9;
        other.salePrice = 5000;
        other.barcode = QStringLiteral("8935555");
        QVERIFY(s.seedProduct(other, QStringLiteral("Muối")) > 0);
        ProductDetailCtrlImp &form = s.open();
        form.setMainUnit(8, QStringLiteral("Kg"));
        form.setBarcode(QStringLiteral("8930000"));
        ConversionUnit thung = entry(QStringLiteral("Thùng"), 0, 12, 16);
        thung.barcode = QStringLiteral("8930009");
        form.conversionUnits() = {thung};
        ProductUnitCtrlImp &p = openPage();

        // WHEN the page is filled and saved
        if (!unit.isEmpty())
            choose(15, unit);
        p.setConvertRate(rate);
        // Typed after the unit and the rate, because either of them can replace the price with a
        // suggestion.
        p.setSalePrice(salePrice);
        p.setBarcode(barcode);
        const bool saved = finish(p.save());

        // THEN only a page that passes every check goes into the list and closes
        QCOMPARE(saved, snack.isEmpty() && fieldError.isEmpty());
        // The whole list of snacks is compared: a save stops at its first failed check, so two
        // wrong fields must not produce two messages.
        QCOMPARE(UnitsSession::snackTexts(), snack.isEmpty() ? QStringList{} : QStringList{snack});
        QCOMPARE(p.salePriceError(), fieldError);
        QCOMPARE(barcodeChecks(), checks);
        // Thùng alone remains after a refusal; a passed save appends the new entry as the second
        // one.
        QCOMPARE(form.conversionUnits().size(), saved ? 2 : 1);
        QCOMPARE(SessionFixture::route() == ProductUnitCtrlImp::kRoute, !saved);
        if (!snack.isEmpty())
            QCOMPARE(snackBars().last().second, QVariant(false));
    }

    // Checks each field the save copies from the page into the list entry. The price is not typed,
    // so the expected 600,000 is the suggestion from 25,000 x 24.
    void aSavedUnitIsWrittenAsTyped()
    {
        ProductDetailCtrlImp &form = s.open();
        form.setMainUnit(8, QStringLiteral("Kg"));
        form.setOutPrice(QStringLiteral("25,000"));
        ProductUnitCtrlImp &p = openPage();
        choose(15, QStringLiteral("Bao"));
        p.setConvertRate(QStringLiteral("24"));
        p.setBarcode(QStringLiteral(" 8931111 "));
        p.setDirectSale(false);
        // Opening the form and the page has already read the catalogue, so the count is taken just
        // before the save and compared as a difference of one.
        const qsizetype formLoads = server.requestsTo(ProductRepository::kUnits).size();

        QVERIFY(finish(p.save()));

        QCOMPARE(form.conversionUnits().size(), 1);
        const ConversionUnit &u = form.conversionUnits().first();
        // The entry has no id yet: the save puts it into the form's list, and it is not a stored
        // row of the back-end.
        QVERIFY(!u.id);
        QCOMPARE(u.unitName, std::optional<QString>(QStringLiteral("Bao")));
        QCOMPARE(u.productUnitId, std::optional<qint64>(15));
        QCOMPARE(u.convertRate, std::optional<double>(24));
        QCOMPARE(u.formula, std::optional<int>(0));
        QCOMPARE(u.salePrice, 600000.0);
        // The barcode keeps the blanks typed; only the checks trim it.
        QCOMPARE(u.barcode, std::optional<QString>(QStringLiteral(" 8931111 ")));
        QCOMPARE(u.directSale, std::optional<bool>(false));
        QCOMPARE(u.description, std::optional<QString>(QStringLiteral("1 Bao = 24 Kg ")));
        QVERIFY(!u.isPrimary);
        QVERIFY(!u.onHand);
        // The form reloaded its catalogue and lists the new entry; the page closed.
        QCOMPARE(server.requestsTo(ProductRepository::kUnits).size(), formLoads + 1);
        QCOMPARE(s.units().conversionUnitModel()->rowCount(), 1);
        QVERIFY(SessionFixture::route() != ProductUnitCtrlImp::kRoute);
    }

    void editingWithoutChangingTheBarcodeSavesTheEdit()
    {
        ProductDetailCtrlImp &form = s.open(s.seedRice());
        QCOMPARE(form.conversionUnits().size(), 1);
        // Kept to prove that the save replaces the entry in place: a rebuilt entry that lost its
        // id would no longer match its stored row.
        const std::optional<qint64> rowId = form.conversionUnits().first().id;
        QVERIFY(rowId);
        ProductUnitCtrlImp &p = openPage(0);
        QVERIFY(!p.isCreate());
        QCOMPARE(p.titleKey(), QStringLiteral("productDetail_editUnit"));
        QCOMPARE(p.barcode(), QStringLiteral("8930001"));
        p.setSalePrice(QStringLiteral("650,000"));

        QVERIFY(finish(p.save()));

        // The entry's own barcode is not asked about and the edit is in the list.
        QCOMPARE(barcodeChecks(), 0);
        QVERIFY(UnitsSession::snackTexts().isEmpty());
        QCOMPARE(form.conversionUnits().size(), 1);
        QCOMPARE(form.conversionUnits().first().salePrice, 650000.0);
        QCOMPARE(form.conversionUnits().first().id, rowId);
        QCOMPARE(form.conversionUnits().first().barcode, std::optional<QString>(QStringLiteral("8930001")));
    }

    void aSavedEntryOfASavedProductTakesATypedName()
    {
        ProductDetailCtrlImp &form = s.open(s.seedRice());
        // Gives the typed name something to collide with; the page itself edits entry 0.
        form.conversionUnits().append(entry(QStringLiteral("Thùng"), 0, 12, 16));
        ProductUnitCtrlImp &p = openPage(0);
        QVERIFY(p.unitNameEditable());
        QCOMPARE(p.unitName(), QStringLiteral("Bao"));
        // A tap opens nothing; typing recomputes.
        finish(p.tapUnitName());
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        // Typing changes the text of the name and what is computed from it. The unit id stays at
        // 15, as no other unit was picked.
        p.setUnitName(QStringLiteral("Bao lớn"));
        QCOMPARE(p.description(), QStringLiteral("1 Bao lớn = 24 Kg "));
        QCOMPARE(p.productUnitId(), std::optional<qint64>(15));
        // Another entry's name is refused; its own is not.
        p.setUnitName(QStringLiteral("Thùng"));
        // Typing the duplicate name shows nothing by itself; the save refuses it, which is why
        // exactly one snack is expected. Its key is the one used for the main unit, not the one a
        // colliding choice gives.
        QVERIFY(!finish(p.save()));
        QCOMPARE(UnitsSession::snackTexts(), QStringList{kDuplicateWithUnit});
        p.setUnitName(QStringLiteral("Bao"));
        QVERIFY(finish(p.save()));
        QCOMPARE(form.conversionUnits().size(), 2);
    }

    // The store's scale must not reach the rate: 2.5 shows and saves as 2.5 in a store with scale
    // 0 too. An empty "typed" column means that the field is not touched before saving.
    void theRateKeepsItsOwnPrecision_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("saved");
        QTest::newRow("2.5 in a scale-0 store") << 0 << 2.5 << "2.5"
                                                << "" << 2.5;
        QTest::newRow("2.5 in a scale-2 store") << 2 << 2.5 << "2.5"
                                                << "" << 2.5;
        // The display cuts after six decimals and does not round, which would give 1.234568. An
        // untouched rate must be saved from the entry's value: reading the shown text back would
        // turn 1.23456789 into 1.234567.
        QTest::newRow("untouched, finer than shown") << 0 << 1.23456789 << "1.234567"
                                                     << "" << 1.23456789;
        QTest::newRow("a whole rate") << 0 << 24.0 << "24"
                                      << "" << 24.0;
        QTest::newRow("touched") << 0 << 2.5 << "2.5"
                                 << "2.75" << 2.75;
    }

    void theRateKeepsItsOwnPrecision()
    {
        QFETCH(int, scale);
        QFETCH(double, rate);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(double, saved);
        // init() has already begun a session without this row's scale, so it is ended and begun
        // again before the form is opened. cleanup() then ends the second one.
        s.end();
        QVERIFY(s.begin(scale));
        ProductDetailCtrlImp &form = s.open();
        form.setMainUnit(8, QStringLiteral("Kg"));
        form.conversionUnits() = {entry(QStringLiteral("Bao"), 0, rate, 15)};
        ProductUnitCtrlImp &p = openPage(0);
        QCOMPARE(p.convertRate(), shown);
        if (!typed.isEmpty())
            p.setConvertRate(typed);
        QVERIFY(finish(p.save()));
        QCOMPARE(form.conversionUnits().first().convertRate, std::optional<double>(saved));
    }

    // Adds a unit from inside the choice sheet, so two sheets are open, one over the other, while
    // the tap is still waiting.
    void quickAddOnThePageReloadsOnlyItsCatalogue()
    {
        s.open().setMainUnit(8, QStringLiteral("Kg"));
        ProductUnitCtrlImp &p = openPage();
        const qsizetype loads = server.requestsTo(ProductRepository::kUnits).size();
        QCoro::Task<> tap = p.tapUnitName();
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        p.unitChoice()->quickAdd();
        // The controller of the add sheet appears in the registry once that sheet is open, hence
        // the wait before it is used.
        QTRY_VERIFY(Registry::instance().find<UnitDetailCtrl>());
        Registry::instance().find<UnitDetailCtrl>()->setUnitName(QStringLiteral("Thùng"));
        Registry::instance().find<UnitDetailCtrl>()->createUnit();
        finish(std::move(tap));

        // The new unit is chosen at once, both sheets are closed, only the page's catalogue was read.
        QTRY_COMPARE(p.unitName(), QStringLiteral("Thùng"));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(server.requestsTo(ProductRepository::kUnits).size(), loads + 1);
        QCOMPARE(p.unitChoice()->count(), 16);
        // The page and the units card hold separate catalogues: the page's has 16 units after the
        // add, while the card's keeps its 15 until it loads again.
        QCOMPARE(s.units().unitChoice()->count(), 15);
        // It is listed from the next search on.
        QCOMPARE(p.unitChoice()->results().size(), 15);
        p.unitChoice()->searchUnit(QString());
        QCOMPARE(p.unitChoice()->results().size(), 16);
    }

    // The picker's result has three meanings: a map with an area replaces the area, a map whose
    // selectedArea is null clears it, and a result without such a map leaves the area as it was.
    void theProcessingArea_data()
    {
        QTest::addColumn<QVariant>("closedWith");
        QTest::addColumn<QString>("name");
        QTest::newRow("an area") << QVariant(
            QVariantMap{{"selectedArea", QVariantMap{{"id", 2}, {"name", "Quầy bar"}}}})
                                 << "Quầy bar";
        // The key is present with a null value, which is a deliberate "no area" and differs from
        // the empty result in the next row.
        QTest::newRow("none") << QVariant(QVariantMap{{"selectedArea", QVariant::fromValue(nullptr)}}) << "";
        QTest::newRow("closed otherwise") << QVariant() << "Bếp";
    }

    void theProcessingArea()
    {
        QFETCH(QVariant, closedWith);
        QFETCH(QString, name);
        ProductDetailCtrlImp &form = s.open();
        form.setMainUnit(8, QStringLiteral("Kg"));
        ConversionUnit bao = entry(QStringLiteral("Bao"), 0, 24, 15);
        ProcessingAreaModel kitchen;
        kitchen.id = 1;
        kitchen.name = QStringLiteral("Bếp");
        bao.processingArea = kitchen;
        form.conversionUnits() = {bao};
        ProductUnitCtrlImp &p = openPage(0);
        QCOMPARE(p.processingAreaName(), QStringLiteral("Bếp"));

        // Stays pending while the picker is open, like the tap on the unit name, and is finished
        // after the sheet has been closed with a result.
        QCoro::Task<> picking = p.chooseProcessingArea();
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("processingArea_processingArea"));
        ProductProcessingAreaCtrl *picker = Registry::instance().find<ProductProcessingAreaCtrl>();
        QVERIFY(picker);
        // The picker starts from the page's present area, so the owner sees Bếp marked instead of
        // an empty selection.
        QCOMPARE(picker->selectedArea()->id, 1);
        // The value given here is what the waiting task receives as the sheet's result.
        UiBus::instance().closeTopSheet(closedWith);
        finish(std::move(picking));
        QCOMPARE(p.processingAreaName(), name);
    }

    void theSaveNeedsItsCode_data()
    {
        QTest::addColumn<bool>("savedEntry");
        QTest::addColumn<QString>("code");
        QTest::newRow("a new entry needs the create code") << false << "0601";
        QTest::newRow("a saved entry needs the change code") << true << "0603";
    }

    void theSaveNeedsItsCode()
    {
        QFETCH(bool, savedEntry);
        QFETCH(QString, code);
        ProductDetailCtrlImp &form = savedEntry ? s.open(s.seedRice()) : s.open();
        form.setMainUnit(8, QStringLiteral("Kg"));
        if (!savedEntry)
            form.conversionUnits() = {entry(QStringLiteral("Bao"), 0, 24, 15)};
        ProductUnitCtrlImp &p = openPage(savedEntry ? std::optional<int>(0) : std::nullopt);
        // Every product code except the one under test is granted, so a refusal can come from
        // nothing but that missing code.
        QStringList others = kProductCodes;
        others.removeAll(code);
        // Applied after the page is open, so that the save is what meets the missing permission.
        Permissions::instance().apply(others);
        // Lon is used because Bao is already in the list and would be refused as a duplicate
        // before the permission mattered.
        if (!savedEntry)
            choose(13, QStringLiteral("Lon"));
        // Rate and price are valid, so no field check can be the reason for the refused save.
        p.setConvertRate(QStringLiteral("6"));
        p.setSalePrice(QStringLiteral("50,000"));
        // Has to be announced before the save. QTest also fails the test if the warning does not
        // come, so this proves that the guard for this very code stopped the save.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stopped by the guard of \"" + code + "\""));
        QVERIFY(!finish(p.save()));
        QCOMPARE(form.conversionUnits().size(), 1);
        // For the saved entry the list has one element whether or not the save went through, so
        // the false result and the page still being open carry the proof.
        QCOMPARE(SessionFixture::route(), ProductUnitCtrlImp::kRoute);
    }

    void anOpenPageSavesOffline()
    {
        ProductDetailCtrlImp &form = s.open();
        form.setMainUnit(8, QStringLiteral("Kg"));
        ProductUnitCtrlImp &p = openPage();
        choose(15, QStringLiteral("Bao"));
        p.setConvertRate(QStringLiteral("24"));
        p.setSalePrice(QStringLiteral("600,000"));
        // Switched off after openPage(), since the setup needs the network for the catalogue.
        SessionFixture::setNetwork(false);
        // No barcode to check: the entry goes into the list, no no-internet dialog.
        const bool saved = finish(p.save());
        // Restored before the checks: QVERIFY returns from the test when it fails, which would
        // otherwise skip this and leave later tests offline.
        SessionFixture::setNetwork(true);
        QVERIFY(saved);
        QCOMPARE(form.conversionUnits().size(), 1);
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
    }

    void aScanFillsTheBarcode()
    {
        s.open().setMainUnit(8, QStringLiteral("Kg"));
        ProductUnitCtrlImp &p = openPage();
        p.onBarcodeScanned(QStringLiteral("8938888"));
        QCOMPARE(p.barcode(), QStringLiteral("8938888"));
        // A scan result of "-1" is not taken as a barcode: it empties the field, replacing the
        // code scanned before.
        p.onBarcodeScanned(QStringLiteral("-1"));
        QVERIFY(p.barcode().isEmpty());
    }

    // On a desktop the page is a sheet opened by the units card, so closing is checked through the
    // sheet's result and the sheet count, not through the route.
    void theDesktopSheetClosesWithTheEntry()
    {
        // Set before the form is opened, because the size decides whether the card opens a route
        // or a sheet.
        AppConfig::instance().setViewSize(QSizeF(1280, 800));
        ProductDetailCtrlImp &form = s.open();
        form.setMainUnit(8, QStringLiteral("Kg"));
        form.setOutPrice(QStringLiteral("25,000"));
        // An index of -1 asks for a new entry. The task stays pending until the sheet closes and
        // then yields the saved entry as a map.
        QCoro::Task<QVariant> shown = s.units().openProductUnit(-1);
        QCOMPARE(sheets().last(), QStringLiteral("ProductUnitPage.qml"));
        // The registry knows the controller by its interface type; the cast reaches the
        // implementation's methods and gives null if another class is registered.
        auto *p = qobject_cast<ProductUnitCtrlImp *>(Registry::instance().find<ProductUnitCtrl>());
        QVERIFY(p);
        QTRY_VERIFY(p->unitChoice()->count() > 0);
        QVERIFY(p->sheetId() != 0);
        p->unitChoice()->setChoice(15, QStringLiteral("Bao"));
        p->showUnitChooseFromBottomSheet();
        p->setConvertRate(QStringLiteral("24"));
        // Starts the save without a task to wait for. Its outcome is seen through the sheet's
        // task, which finish() runs to its end below.
        p->saveProductUnit();
        const QVariant result = finish(std::move(shown));
        QCOMPARE(result.toMap().value(QStringLiteral("unitName")).toString(), QStringLiteral("Bao"));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(form.conversionUnits().size(), 1);
        QCOMPARE(s.units().conversionUnitModel()->rowCount(), 1);
        // The controller leaves the registry some time after the sheet has closed, so this is
        // waited for. The pointer p must not be used from here on.
        QTRY_VERIFY(!Registry::instance().find<ProductUnitCtrl>());
        AppConfig::instance().setViewSize(QSizeF(390, 844));
    }

    // The page works on a form it does not own. If that form goes first, the save must give up
    // with a warning and return false, although every field is valid.
    void thePageWithoutItsFormSavesNothing()
    {
        ProductDetailCtrlImp &form = s.open();
        form.setMainUnit(8, QStringLiteral("Kg"));
        ProductUnitCtrlImp &p = openPage();
        choose(15, QStringLiteral("Bao"));
        p.setConvertRate(QStringLiteral("24"));
        p.setSalePrice(QStringLiteral("1,000"));
        // Closed and then destroyed, in the order cleanup() uses for the page. The local reference
        // to the form is dangling after the reset and must not be used again.
        s.form->onClose();
        s.form.reset();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without its product form"));
        QVERIFY(!finish(p.save()));
    }
};

// Supplies main(). The moc file has to be included after it because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_MAIN(TestProductUnitCtrl)
#include "tst_productunitctrl.moc"
