// The units section of the product form over the stand-in: the unit catalogue loaded with the
// form, the main unit's choice sheet (search, choice, its duplicate check), the quick add that
// reloads only the catalogue, the opening of the conversion-unit page and the deletion of a
// conversion unit (at once, or asked and sent at once for a saved one).
#include "productunittesthelpers.h"

#include "productgroup/productgrouprepository.h"
#include "productwriteendpoints.h"
#include "toppinggroup/producttoppingrepository.h"
#include "unit/unitrepository.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;

namespace {
// A message key, not its text: the snackbars are compared by what the controller handed to the UI
// bus.
const QString kDuplicateWithUnitMore = QStringLiteral("productDetail_duplicateWithUnitMore");

// Builds a conversion unit as the form holds it. id is the saved row's id, absent until the
// back-end has one, while unitId is the catalogue unit it is named after; 0 leaves that empty. The
// two are easy to mix up: deletion goes by id, the name lookup by productUnitId. Rate and formula
// are fixed, as no check here reads them.
ConversionUnit entry(const QString &name, std::optional<qint64> id = std::nullopt, qint64 unitId = 0)
{
    ConversionUnit u;
    u.id = id;
    u.unitName = name;
    u.productUnitId = unitId ? std::optional<qint64>(unitId) : std::nullopt;
    u.convertRate = 6;
    u.formula = 0;
    return u;
}

// Keeps the order of the list, so comparing the result checks the order as well as the names.
QStringList names(const QList<UnitResponse> &units)
{
    QStringList out;
    for (const UnitResponse &u : units)
        out << u.name;
    return out;
}

// The position among the listed results, not in the whole catalogue, because tapRow() counts the
// rows on show. Gives -1 when the search or the catalogue leaves the name out.
int indexOf(const UnitChoice &choice, const QString &name)
{
    for (int i = 0; i < choice.results().size(); ++i) {
        if (choice.results().at(i).name == name)
            return i;
    }
    return -1;
}
} // namespace

class TestUnitOfProductCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    UnitsSession s{server};

    /// A unit of the café's catalogue created over the stand-in.
    void addUnit(const QString &name)
    {
        // Uses a short-lived controller of its own, so no form is needed. Call it before s.open():
        // the form reads the catalogue while opening and would not list a unit added afterwards.
        BaseGetxController owner;
        owner.onInit();
        UnitRepository repository(&owner);
        const auto created = finish(repository.createUnit(UnitRequest{kUnitsCafe, name}));
        QVERIFY(created && created->status);
        owner.onClose();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(UnitsSession::startServer(server)); }
    void init() { QVERIFY(s.begin()); }
    void cleanup() { s.end(); }

    // The count is read right after s.open() with no wait, so open() has to return with the
    // catalogue already loaded.
    void theCatalogueComesWithTheForm()
    {
        s.open();
        QCOMPARE(server.requestsTo(ProductRepository::kUnits).size(), 1);
        UnitChoice &choice = *s.units().unitChoice();
        QCOMPARE(choice.count(), 15);
        QCOMPARE(choice.catalogue().first().name, QStringLiteral("Ly"));
        // Another store's units are not the café's.
        QVERIFY(!names(choice.catalogue()).contains(QStringLiteral("Lít")));
    }

    // A unit is listed when its name holds the text or the text holds its name, ignoring case. The
    // rows run over the 15 seeded units plus "Bao tải".
    void searchRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("bao finds both") << "bao" << QStringList{"Bao", "Bao tải"};
        // "Bao tải" equals the text, and "Bao" is listed because the text contains it.
        QTest::newRow("bao tải finds both (either holds the other)") << "bao tải" << QStringList{"Bao", "Bao tải"};
        QTest::newRow("case does not count") << "BAO TẢI" << QStringList{"Bao", "Bao tải"};
        // " bao" contains "bao", so "Bao" is found the reverse way. "Bao tải" has no blank before
        // its "bao" and is not inside the text, so it drops out; trimming the text would bring it
        // back.
        QTest::newRow("a blank is not trimmed: only what the text holds") << " bao" << QStringList{"Bao"};
        QTest::newRow("nothing matches") << "thùng" << QStringList{};
        QTest::newRow("part of a name") << "250" << QStringList{"Gói 250g"};
    }

    void searchRules()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, listed);
        // Added before the form opens, so that the form's own load brings it.
        addUnit(QStringLiteral("Bao tải"));
        s.open();
        UnitChoice &choice = *s.units().unitChoice();
        choice.searchUnit(text);
        QCOMPARE(names(choice.results()), listed);
        // The rows given to the sheet follow the filtered results, not the catalogue.
        QCOMPARE(choice.rows().size(), listed.size());
        // An empty search lists the whole catalogue again.
        choice.searchUnit(QString());
        QCOMPARE(names(choice.results()), names(choice.catalogue()));
        // The 15 seeded units and the added "Bao tải".
        QCOMPARE(choice.results().size(), 16);
    }

    // Each row starts from the main unit Chai (2) with a conversion unit Kg (8), and names the row
    // tapped, then what the form should hold once the sheet is done.
    void theChoiceIsAppliedAsTheMainUnit_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("mainUnit");
        // A QVariant, so that an invalid one can stand for a main unit without an id.
        QTest::addColumn<QVariant>("mainUnitId");
        QTest::addColumn<QStringList>("snacks");
        QTest::newRow("a free unit") << "Ly"
                                     << "Ly" << QVariant(qint64(1)) << QStringList{};
        // Kg is already a conversion unit, so the main unit stays Chai with id 2 and the duplicate
        // message shows.
        QTest::newRow("a conversion unit's unit is refused")
            << "Kg"
            << "Chai" << QVariant(qint64(2)) << QStringList{kDuplicateWithUnitMore};
        QTest::newRow("a cleared choice empties the main unit") << ""
                                                                << "" << QVariant() << QStringList{};
    }

    void theChoiceIsAppliedAsTheMainUnit()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, mainUnit);
        QFETCH(QVariant, mainUnitId);
        QFETCH(QStringList, snacks);
        ProductDetailCtrlImp &form = s.open();
        form.setMainUnit(2, QStringLiteral("Chai"));
        // Has no row id, only the catalogue id 8: an entry not yet saved is enough to block the
        // name.
        form.conversionUnits().append(entry(QStringLiteral("Kg"), std::nullopt, 8));

        // GIVEN the sheet open from the main unit's field
        QCoro::Task<> tap = s.units().tapTextUnit();
        // The task is now suspended on the open sheet. It stays in tap until the sheet closes, and
        // finish() then runs the part that applies the choice.
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(sheets().last(), QStringLiteral("UnitChoiceSheet.qml"));
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("productDetail_selectProductUnit"));
        UnitChoice &choice = *s.units().unitChoice();
        // The working choice starts as the current main unit.
        QCOMPARE(choice.chosenName(), QStringLiteral("Chai"));
        QCOMPARE(choice.chosenIdValue(), QVariant(qint64(2)));

        // WHEN a row is chosen (or the chosen row tapped again) and "Xong" pressed
        if (chosen.isEmpty())
            choice.tapRow(indexOf(choice, QStringLiteral("Chai")));
        else
            choice.tapRow(indexOf(choice, chosen));
        // Tapping the chosen row clears it, so for the empty case the working choice is now "".
        // Nothing has reached the form yet.
        QCOMPARE(choice.chosenName(), chosen);
        // done() closes the sheet; the duplicate check and the change of the main unit come with
        // the rest of the task, hence finish() before looking at the form.
        choice.done();
        finish(std::move(tap));

        // THEN the sheet is closed and the main unit is the choice, unless it was refused
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(form.unitText(), mainUnit);
        // The section's controller shows the form's own value, so both have to agree after a
        // refusal too.
        QCOMPARE(s.units().unitText(), mainUnit);
        QCOMPARE(form.unitId() ? QVariant(*form.unitId()) : QVariant(), mainUnitId);
        QCOMPARE(UnitsSession::snackTexts(), snacks);
        // Conversion units are counted against a main unit, so clearing it also closes the way to
        // adding them.
        QCOMPARE(s.units().canAddConversionUnit(), !mainUnit.isEmpty());
    }

    void theSheetClosedOtherwiseChangesNothing()
    {
        ProductDetailCtrlImp &form = s.open();
        QCoro::Task<> tap = s.units().tapTextUnit();
        UnitChoice &choice = *s.units().unitChoice();
        // Changes the working choice alone. The sheet is then closed without done(), and the form
        // must not see Lon.
        choice.tapRow(indexOf(choice, QStringLiteral("Lon")));
        UiBus::instance().closeTopSheet();
        finish(std::move(tap));
        QVERIFY(form.unitText().isEmpty());
        QVERIFY(!form.unitId());
    }

    void reopeningListsTheWholeCatalogueWithTheOldSearchText()
    {
        s.open();
        UnitChoice &choice = *s.units().unitChoice();
        QCoro::Task<> first = s.units().tapTextUnit();
        // The text in the field and the filter are separate: setSearchText() keeps what the field
        // shows, searchUnit() narrows the results. A search typed by the user does both, so the
        // test calls both.
        choice.setSearchText(QStringLiteral("kg"));
        choice.searchUnit(QStringLiteral("kg"));
        QCOMPARE(choice.results().size(), 1);
        UiBus::instance().closeTopSheet();
        finish(std::move(first));

        QCoro::Task<> second = s.units().tapTextUnit();
        // Opening resets the filter but not the text: all 15 units are listed although the field
        // still says "kg", which had left one.
        QCOMPARE(choice.results().size(), 15);
        QCOMPARE(choice.searchText(), QStringLiteral("kg"));
        UiBus::instance().closeTopSheet();
        finish(std::move(second));
    }

    void aLoadedProductKeepsItsMainUnit()
    {
        // Seeds a saved product with the main unit Kg (8) and one conversion unit, Bao, and gives
        // its id; a value of 0 or less would mean the seeding failed.
        const qint64 id = s.seedRice();
        QVERIFY(id > 0);
        ProductDetailCtrlImp &form = s.open(id);
        QCOMPARE(form.unitText(), QStringLiteral("Kg"));
        // Its field takes typed text and a tap opens nothing.
        QVERIFY(s.units().unitTextEditable());
        // Can be finished at once, since for a saved product the tap opens no sheet that would
        // have to be closed first.
        finish(s.units().tapTextUnit());
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        // Typing renames the main unit but leaves its catalogue id at 8, as the next two checks
        // show.
        s.units().setUnitText(QStringLiteral("Kg lẻ"));
        QCOMPARE(form.unitText(), QStringLiteral("Kg lẻ"));
        QCOMPARE(form.unitId(), std::optional<qint64>(8));
        // Its conversion units are listed without the main one.
        ConversionUnitListModel *model = s.units().conversionUnitModel();
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->data(model->index(0), ConversionUnitListModel::UnitNameRole).toString(), QStringLiteral("Bao"));
        QCOMPARE(model->data(model->index(0), ConversionUnitListModel::AreaNameRole).toString(), QString());
    }

    // The counterpart of the loaded product: here the unit comes from the choice sheet, so text
    // set on the field is dropped and the form's unit stays empty.
    void aNewProductsMainUnitIsReadOnly()
    {
        s.open();
        QVERIFY(!s.units().unitTextEditable());
        s.units().setUnitText(QStringLiteral("Thùng"));
        QVERIFY(s.form->unitText().isEmpty());
    }

    void quickAddReloadsOnlyTheCatalogue()
    {
        ProductDetailCtrlImp &form = s.open();
        form.setName(QStringLiteral("Trà đào"));
        form.setOutPrice(QStringLiteral("30,000"));
        ProductGroups group;
        group.id = 3;
        group.name = QStringLiteral("Trà");
        form.groups().setChosen({group});
        // Opening the form has already loaded groups, toppings and units. The counts are taken
        // after that, so the checks at the end see what the quick add causes.
        const qsizetype groupLoads = server.requestsTo(ProductGroupRepository::kPage).size();
        const qsizetype toppingLoads = server.requestsTo(ProductToppingRepository::kToppings).size();
        const qsizetype unitLoads = server.requestsTo(ProductRepository::kUnits).size();

        // GIVEN the choice sheet open, WHEN its "+" creates a unit
        QCoro::Task<> tap = s.units().tapTextUnit();
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        // Started from inside the open choice sheet. The creation sheet's controller appears a
        // little later, so the registry is polled before it is used.
        s.units().unitChoice()->quickAdd();
        QTRY_VERIFY(Registry::instance().find<UnitDetailCtrl>());
        UnitDetailCtrl *creation = Registry::instance().find<UnitDetailCtrl>();
        creation->setUnitName(QStringLiteral("Thùng"));
        creation->createUnit();

        // THEN the new unit is the main unit, both sheets are closed, the catalogue alone was read
        finish(std::move(tap));
        QTRY_COMPARE(form.unitText(), QStringLiteral("Thùng"));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QVERIFY(form.unitId().value_or(0) > 0);
        // Exactly one more read: without it the new unit would be missing from the list, and a
        // full reload of the form would also raise the two counts checked below.
        QCOMPARE(server.requestsTo(ProductRepository::kUnits).size(), unitLoads + 1);
        // The 15 seeded units and Thùng.
        QCOMPARE(s.units().unitChoice()->count(), 16);
        QCOMPARE(server.requestsTo(ProductGroupRepository::kPage).size(), groupLoads);
        QCOMPARE(server.requestsTo(ProductToppingRepository::kToppings).size(), toppingLoads);
        // What was typed and chosen stays, once.
        QCOMPARE(form.name(), QStringLiteral("Trà đào"));
        QCOMPARE(form.outPrice(), QStringLiteral("30,000"));
        // Still one group: a reload that added the chosen groups again would make it two.
        QCOMPARE(form.groups().chosen().size(), 1);
    }

    void anEmptyCatalogueOffersTheQuickAdd()
    {
        // GIVEN a store whose catalogue is empty
        auto *units = server.collection(backend::ProductWriteEndpoints::unitCollection);
        for (const QJsonObject &u : units->records(kUnitsCafe))
            units->remove(kUnitsCafe, u.value(QStringLiteral("id")).toInteger());
        // The form is built by hand instead of through s.open(), but kept in s.form, since
        // s.units() works on the session's form. onInit() then has to be called here; it starts
        // the load.
        ProductDetailCtrlImp &form = *(
            s.form = std::make_unique<ProductDetailCtrlImp>(*s.pictures, QVariant(), Services::process(), s.fx->box));
        form.onInit();
        QTRY_COMPARE(server.requestsTo(ProductRepository::kUnits).size(), 1);
        // The request is recorded before its answer is handled, and a count of 0 looks the same
        // before and after. The short wait lets the empty answer arrive before the tap.
        QTest::qWait(50);
        QCOMPARE(s.units().unitChoice()->count(), 0);

        // WHEN the main unit's field is tapped: the question, then the creation sheet
        QCoro::Task<> tap = s.units().tapTextUnit();
        // With nothing to choose from, the tap asks a question instead of opening the choice
        // sheet.
        QCOMPARE(dialogs().last(), QStringLiteral("productDetail_messageProductUnitNotFound"));
        QVERIFY(UnitsSession::answer(QStringLiteral("confirm")));
        // The creation sheet follows the confirmation asynchronously, so its controller is waited
        // for.
        QTRY_VERIFY(Registry::instance().find<UnitDetailCtrl>());
        Registry::instance().find<UnitDetailCtrl>()->setUnitName(QStringLiteral("Thùng"));
        Registry::instance().find<UnitDetailCtrl>()->createUnit();
        finish(std::move(tap));

        // THEN the created unit is the main unit
        QTRY_COMPARE(form.unitText(), QStringLiteral("Thùng"));
        // The catalogue was read again after the creation: it was empty before and now holds Thùng
        // alone.
        QCOMPARE(s.units().unitChoice()->count(), 1);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
    }

    void anEmptyCatalogueDeclinedCreatesNothing()
    {
        auto *units = server.collection(backend::ProductWriteEndpoints::unitCollection);
        for (const QJsonObject &u : units->records(kUnitsCafe))
            units->remove(kUnitsCafe, u.value(QStringLiteral("id")).toInteger());
        s.form = std::make_unique<ProductDetailCtrlImp>(*s.pictures, QVariant(), Services::process(), s.fx->box);
        s.form->onInit();
        QTRY_COMPARE(server.requestsTo(ProductRepository::kUnits).size(), 1);
        QCoro::Task<> tap = s.units().tapTextUnit();
        // Declining ends the task by itself: no sheet is left to close and no creation controller
        // is registered.
        QVERIFY(UnitsSession::answer(QStringLiteral("cancel")));
        finish(std::move(tap));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QVERIFY(!Registry::instance().find<UnitDetailCtrl>());
    }

    // A request is needed only when both the product and the entry are saved. These rows are the
    // other three combinations; the fourth is in deletingASavedEntrySendsItsDeleteAtOnce().
    void deletingAnEntryTheBackEndDoesNotHold_data()
    {
        QTest::addColumn<bool>("savedProduct");
        QTest::addColumn<bool>("savedEntry");
        QTest::newRow("a new product's unsaved entry") << false << false;
        QTest::newRow("a new product's entry with a row") << false << true;
        QTest::newRow("a saved product's unsaved entry") << true << false;
    }

    void deletingAnEntryTheBackEndDoesNotHold()
    {
        QFETCH(bool, savedProduct);
        QFETCH(bool, savedEntry);
        ProductDetailCtrlImp &form = savedProduct ? s.open(s.seedRice()) : s.open();
        // The size before appending is also the index of the appended entry: 0 for the new
        // product, 1 for the seeded one, which already has Bao.
        const qsizetype before = form.conversionUnits().size();
        form.conversionUnits().append(
            entry(QStringLiteral("Thùng"), savedEntry ? std::optional<qint64>(999) : std::nullopt));
        // The entry was appended to the form's list directly, behind the controller's back, so the
        // controller has to be told before its model is used. The spy comes after this call and
        // therefore counts the removal alone.
        s.units().conversionUnitsChanged();
        QSignalSpy reset(s.units().conversionUnitModel(), &QAbstractItemModel::modelReset);

        // Finishes without any answer given, which already shows that nothing was asked; with a
        // dialog open the task would stay suspended.
        QVERIFY(finish(s.units().removeConversionUnit(int(before))));

        // Gone at once: no question, no request.
        QCOMPARE(form.conversionUnits().size(), before);
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        QVERIFY(dialogs().isEmpty());
        QVERIFY(server.requestsTo(ProductRepository::kDeleteConversionUnit).isEmpty());
        // One reset, so the view is told once that the row has gone.
        QCOMPARE(reset.size(), 1);
    }

    void deletingASavedEntrySendsItsDeleteAtOnce()
    {
        ProductDetailCtrlImp &form = s.open(s.seedRice());
        QCOMPARE(form.conversionUnits().size(), 1);
        // value_or(0) turns a missing id into 0, which the next check rejects. Without a row id
        // this would be the local removal and not the one under test.
        const qint64 rowId = form.conversionUnits().first().id.value_or(0);
        QVERIFY(rowId > 0);

        // Declined: nothing sent, the row stays.
        QCoro::Task<bool> declined = s.units().removeConversionUnit(0);
        QCOMPARE(dialogs().last(), QStringLiteral("productDetail_deleteConversionUnit"));
        QVERIFY(UnitsSession::answer(QStringLiteral("cancel")));
        // The result says whether the entry was removed: false after "cancel", with the list and
        // the server untouched.
        QVERIFY(!finish(std::move(declined)));
        QCOMPARE(form.conversionUnits().size(), 1);
        QVERIFY(server.requestsTo(ProductRepository::kDeleteConversionUnit).isEmpty());

        // Confirmed: the PUT goes at once, with the store and the row in that order.
        QCoro::Task<bool> confirmed = s.units().removeConversionUnit(0);
        // The second round asks again; the earlier refusal is not remembered.
        QVERIFY(UnitsSession::answer(QStringLiteral("confirm")));
        QVERIFY(finish(std::move(confirmed)));
        const auto sent = server.requestsTo(ProductRepository::kDeleteConversionUnit);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("PUT"));
        // The body as sent, byte for byte: the store first, then the row.
        QCOMPARE(sent.first().body, QByteArray("{\"comId\":101,\"id\":") + QByteArray::number(rowId) + "}");
        // The row leaves the list once the request has succeeded. Compare
        // aRefusedDeleteKeepsTheRowAndShowsTheReason(), where the same path ends with the row
        // still there.
        QVERIFY(form.conversionUnits().isEmpty());
        QCOMPARE(s.units().conversionUnitModel()->rowCount(), 0);
        QVERIFY(UnitsSession::snackTexts().isEmpty());
    }

    void aRefusedDeleteKeepsTheRowAndShowsTheReason()
    {
        ProductDetailCtrlImp &form = s.open(s.seedRice());
        // The product's main unit row: the back-end refuses to delete it.
        form.conversionUnits()[0].id = form.product()->id;
        // Has to be registered before the delete runs, since the refusal is logged as a warning
        // during the task.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("was not deleted"));
        QCoro::Task<bool> task = s.units().removeConversionUnit(0);
        QVERIFY(UnitsSession::answer(QStringLiteral("confirm")));
        QVERIFY(!finish(std::move(task)));
        QCOMPARE(form.conversionUnits().size(), 1);
        // The back-end's reason, in red.
        QCOMPARE(UnitsSession::snackTexts().size(), 1);
        // The snackbar carries the back-end's own sentence rather than a message key, so just its
        // first word is checked.
        QVERIFY(UnitsSession::snackTexts().first().startsWith(QStringLiteral("Không")));
        QCOMPARE(snackBars().last().second, QVariant(false));
    }

    void deletingASavedEntryNeedsTheDeleteCode()
    {
        // Create and update are granted but not "0604", the code the delete is guarded by. Applied
        // before the form opens.
        Permissions::instance().apply({QStringLiteral("0601"), QStringLiteral("0603")});
        ProductDetailCtrlImp &form = s.open(s.seedRice());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stopped by the guard of \"0604\""));
        // The guard stops the call before the question, so the task ends with false and no answer
        // is needed.
        QVERIFY(!finish(s.units().removeConversionUnit(0)));
        QCOMPARE(form.conversionUnits().size(), 1);
        QVERIFY(server.requestsTo(ProductRepository::kDeleteConversionUnit).isEmpty());
        // Some other dialog may be shown by the guard; what must not appear is the question about
        // deleting.
        QVERIFY(dialogs().isEmpty() || !dialogs().contains(QStringLiteral("productDetail_deleteConversionUnit")));
    }

    // Index -1 asks for a new conversion unit, 0 edits the first entry; the title depends on that
    // and not on the layout.
    void theUnitPageOpens_data()
    {
        QTest::addColumn<QSizeF>("layout");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::newRow("phone, a new unit") << QSizeF(390, 844) << -1 << "productDetail_addUnitMore";
        QTest::newRow("phone, an entry") << QSizeF(390, 844) << 0 << "productDetail_editUnit";
        QTest::newRow("desktop, a new unit") << QSizeF(1280, 800) << -1 << "productDetail_addUnitMore";
        QTest::newRow("desktop, an entry") << QSizeF(1280, 800) << 0 << "productDetail_editUnit";
    }

    void theUnitPageOpens()
    {
        QFETCH(QSizeF, layout);
        QFETCH(int, index);
        QFETCH(QString, title);
        // Set before opening: the controller picks sheet or page from the current view size.
        AppConfig::instance().setViewSize(layout);
        ProductDetailCtrlImp &form = s.open();
        form.setMainUnit(8, QStringLiteral("Kg"));
        form.conversionUnits().append(entry(QStringLiteral("Bao"), std::nullopt, 15));

        QCoro::Task<QVariant> opened = s.units().openProductUnit(index);
        // Asks the app's own layout test, the one that decides between sheet and page, instead of
        // repeating a width limit here.
        if (AppConfig::instance().isTabletDevice()) {
            // A sheet over a page controller of its own, titled by the mode.
            QCOMPARE(UiBus::instance().openSheetCount(), 1);
            QCOMPARE(sheets().last(), QStringLiteral("ProductUnitPage.qml"));
            QCOMPARE(lastShown(QStringLiteral("sheet"))->text, title);
            // The sheet's page controller lives in the registry while the sheet is open, so it is
            // read before closeTopSheet().
            ProductUnitCtrl *page = Registry::instance().find<ProductUnitCtrl>();
            QVERIFY(page);
            QCOMPARE(page->titleKey(), title);
            // The task waits for the sheet, so it has to be closed before finish() can return.
            UiBus::instance().closeTopSheet();
            finish(std::move(opened));
        } else {
            // A page of its own, handed the form's very list.
            finish(std::move(opened));
            // On the phone the task ends while the page is still the current route; the page is
            // left by back() at the end of the branch.
            QCOMPARE(SessionFixture::route(), ProductUnitCtrlImp::kRoute);
            const ModelTransfer t = SessionFixture::routeArgument().value<ModelTransfer>();
            // The addresses are compared, not the contents: the page works on the form's own list,
            // so its edits are in the form without being handed back, and the form has to outlive
            // the page.
            QCOMPARE(t.conversionUnits, &form.conversionUnits());
            QCOMPARE(t.mainUnitName, QStringLiteral("Kg"));
            QCOMPARE(t.productUnitModel.has_value(), index >= 0);
            // The index -1 is not passed on: a new unit travels as an empty optional, and index 0
            // as 0 together with the entry itself.
            QCOMPARE(t.indexOfProductUnitModel, index >= 0 ? std::optional<int>(index) : std::nullopt);
            QVERIFY(!t.productId);
            // Leaves the page so that the next data row starts from the form's route again.
            Router::instance().back();
        }
        // The view size belongs to a singleton that outlives the test; without this the desktop
        // rows would leave later tests in the desktop layout.
        AppConfig::instance().setViewSize(QSizeF(390, 844));
    }

    void theUnitPageNeedsAMainUnitAndTheNetwork()
    {
        AppConfig::instance().setViewSize(QSizeF(390, 844));
        ProductDetailCtrlImp &form = s.open();
        // Both refusals are judged by the route staying the same, so it is noted after the form
        // has opened.
        const QString before = SessionFixture::route();
        // An empty main unit: the button does nothing.
        finish(s.units().openProductUnit(-1));
        QCOMPARE(SessionFixture::route(), before);
        // Offline: the no-internet dialog instead.
        form.setMainUnit(8, QStringLiteral("Kg"));
        // The main unit is set by now, so the missing network is the one reason left for the page
        // not to open.
        SessionFixture::setNetwork(false);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stopped by the guard"));
        finish(s.units().openProductUnit(-1));
        QCOMPARE(SessionFixture::route(), before);
        QCOMPARE(UiBus::instance().openDialogCount(), 1);
        SessionFixture::setNetwork(true);
    }

    // Turning a loaded product into a new one has to reset the model too, not only the form's
    // list, or the old row would stay on show.
    void theFormsResetEmptiesTheList()
    {
        ProductDetailCtrlImp &form = s.open(s.seedRice());
        QCOMPARE(s.units().conversionUnitModel()->rowCount(), 1);
        form.turnToCreate();
        QCOMPARE(s.units().conversionUnitModel()->rowCount(), 0);
        QVERIFY(s.units().unitText().isEmpty());
    }

    void theNameOfAConversionUnitByItsCatalogueUnit()
    {
        ProductDetailCtrlImp &form = s.open();
        form.conversionUnits()
            = {entry(QStringLiteral("Bao"), std::nullopt, 15), entry(QStringLiteral("Thùng"), std::nullopt, 16)};
        // Looked up by the catalogue unit's id and not by the row id, which neither entry has: 16
        // finds Thùng, while 4 belongs to no entry and gives an empty optional rather than an
        // empty name.
        QCOMPARE(s.units().getNameProductUnitItem(16), std::optional<QString>(QStringLiteral("Thùng")));
        QCOMPARE(s.units().getNameProductUnitItem(4), std::nullopt);
    }
};

QTEST_MAIN(TestUnitOfProductCtrl)
#include "tst_unitofproductctrl.moc"
