// The processing-area picker as an owner uses it from the product form, over the stand-in, at
// phone and desktop sizes: the caller's area shown chosen, a tap choosing or clearing, "Xong"
// answering the choice, the search, and the "+" leading to the processing-area screens with the
// list read again on return. No QML warning is allowed.
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#include "pageharness.h"
#include "productprocessingareatesthelpers.h"
#include "uibusreader.h"

// A statically linked QML module is dropped by the linker unless its plugin class is referenced,
// and these imports are that reference.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ProductPlugin)

using namespace qorv;
using namespace qorv::test;
using product::ProductProcessingAreaCtrl;
using product::ProductProcessingAreaCtrlImp;

namespace {
// The page the harness loads first; the picker then opens above it as a sheet.
const QString kUnderPage = QStringLiteral("qrc:/Qorv/Shared/qml/components/QORVDivider.qml");
// A request path, not a QML file: the tests count the list loads the server received under it.
const QString kPage = PickerSession::kPage;
} // namespace

// Each case opens the picker through openPicker, drives it by object names that carry a zero-based
// row index, then reads the answer from `result` and the load count from the server's request log.
// The server and the harness live through all cases, while the session is made anew for each data
// row.
class TestProductProcessingAreaPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<PickerSession> s;
    std::unique_ptr<PageHarness> ui;
    // PickerSession::open gets the addresses of `result` and `closed`, so a case waits for
    // `closed` before it reads `result`.
    QVariant result;
    bool closed = false;

    // A missing row reads as not selected, so a negative check means something only once
    // openPicker has seen the rows.
    [[nodiscard]] bool selected(int row) const
    {
        QQuickItem *i = ui->item(QStringLiteral("productProcessingAreaRow_%1").arg(row));
        return i && i->property("selected").toBool();
    }
    [[nodiscard]] bool bold(int row) const
    {
        QQuickItem *i = ui->item(QStringLiteral("productProcessingAreaRow_%1_name").arg(row));
        return i && i->property("font").value<QFont>().bold();
    }
    // A missing row gives an empty name instead of a crash, which lets QTRY_COMPARE poll while the
    // list is being rebuilt.
    [[nodiscard]] QString rowName(int row) const
    {
        QQuickItem *i = ui->item(QStringLiteral("productProcessingAreaRow_%1_name").arg(row));
        return i ? i->property("text").toString() : QString();
    }

    /// The product form's tap at `size`, with the product's `current` area; waits for its rows.
    bool openPicker(QSize size, std::optional<ProcessingAreaModel> current, int rows = 2)
    {
        s->login(101, size);
        if (!ui->open(kUnderPage, {}, size))
            return false;
        if (!s->open(std::move(current), &result, &closed))
            return false;
        // Rows count from 0, so with the default of 2 rows this waits for row 1, the last one.
        const bool shown = QTest::qWaitFor(
            [&] { return ui->isShown(QStringLiteral("productProcessingAreaRow_%1").arg(rows - 1)); }, 5000);
        QTest::qWait(300); // the sheet's entrance ends before a row is tapped
        return shown;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Qt Quick Controls takes its style once, so this must come before any QML that imports
        // the controls is loaded.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(PickerSession::startCase(server));
        ui = std::make_unique<PageHarness>();
        QVERIFY(ui->window);
    }
    // Clears what the row before left, since an old `closed` or `result` would satisfy the next
    // case's waits at once.
    void init()
    {
        s = std::make_unique<PickerSession>(server);
        UiBus::instance().reset();
        result = {};
        closed = false;
    }
    // The session goes before the page under it, and the warnings are cleared last so that none
    // raised while closing count against the next row.
    void cleanup()
    {
        s.reset();
        ui->close();
        ui->warnings.clear();
    }

    void theCallersAreaIsChosenAndATapMovesIt_data() { addPhoneAndDesktopRows(); }
    void theCallersAreaIsChosenAndATapMovesIt()
    {
        QFETCH(QSize, size);
        // Area 2 is listed second, so it is row 1; row 0 is area 1.
        QVERIFY(openPicker(size, area(2, QStringLiteral("Quầy bar"))));
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("processingArea_processingArea"));
        QCOMPARE(rowName(0), QStringLiteral("Bếp"));
        QVERIFY(!selected(0));
        QVERIFY(selected(1));
        QVERIFY(bold(1));
        QVERIFY(!bold(0));
        QVERIFY(ui->click(QStringLiteral("productProcessingAreaRow_0_tap")));
        QTRY_VERIFY(selected(0));
        QVERIFY(!selected(1));
        QVERIFY(bold(0));
        // The tap only moves the mark; the sheet stays open until the done button is pressed.
        QVERIFY(!closed);
        QVERIFY(ui->click(QStringLiteral("productProcessingAreaPage_done")));
        QTRY_VERIFY(closed);
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        // The answer is an optional within an optional: the outer one says that a choice was
        // answered, the inner one holds the area.
        QCOMPARE(ProductProcessingAreaCtrl::chosenArea(result)->value().id, 1);
        QCOMPARE(ProductProcessingAreaCtrl::chosenArea(result)->value().name, QStringLiteral("Bếp"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void tappingTheChosenAreaClearsIt_data() { addPhoneAndDesktopRows(); }
    void tappingTheChosenAreaClearsIt()
    {
        QFETCH(QSize, size);
        QVERIFY(openPicker(size, area(1, QStringLiteral("Bếp"))));
        QVERIFY(selected(0));
        QVERIFY(ui->click(QStringLiteral("productProcessingAreaRow_0_tap")));
        QTRY_VERIFY(!selected(0));
        QVERIFY(!selected(1));
        QVERIFY(ui->click(QStringLiteral("productProcessingAreaPage_done")));
        QTRY_VERIFY(closed);
        const auto chosen = ProductProcessingAreaCtrl::chosenArea(result);
        QVERIFY(chosen.has_value());
        // An answer that holds no area, which is how clearing differs from giving no answer at
        // all.
        QVERIFY(!chosen->has_value());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theSearchFiltersTheList_data() { addPhoneAndDesktopRows(); }
    void theSearchFiltersTheList()
    {
        QFETCH(QSize, size);
        QVERIFY(openPicker(size, std::nullopt));
        // Counted after the first load, so the wait below sees just the load that the typing
        // causes.
        const int loads = int(server.requestsTo(kPage).size());
        QVERIFY(ui->type(QStringLiteral("productProcessingAreaPage_search"), QStringLiteral("quay")));
        QTRY_COMPARE(int(server.requestsTo(kPage).size()), loads + 1);
        // The first request after typing already carries the whole word, not its first letter.
        QCOMPARE(server.requestsTo(kPage).last().queryValue("name"), QStringLiteral("quay"));
        // The plain word "quay" finds "Quầy bar", so the match ignores the Vietnamese marks.
        QTRY_COMPARE(rowName(0), QStringLiteral("Quầy bar"));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("productProcessingAreaRow_1")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void thePlusLeadsToTheAreaScreensAndTheListReloads_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("route");
        // The same button leads to the detail route at phone size and to the list route at desktop
        // size.
        QTest::newRow("phone") << kPhone << ProductProcessingAreaCtrlImp::kDetailRoute;
        QTest::newRow("desktop") << kDesktop << ProductProcessingAreaCtrlImp::kListRoute;
    }
    void thePlusLeadsToTheAreaScreensAndTheListReloads()
    {
        QFETCH(QSize, size);
        QFETCH(QString, route);
        QVERIFY(openPicker(size, area(2, QStringLiteral("Quầy bar"))));
        QVERIFY(ui->click(QStringLiteral("productProcessingAreaPage_add_tap")));
        QTRY_COMPARE(SessionFixture::route(), route);
        // GIVEN the owner creates an area there and comes back
        s->seedArea(QStringLiteral("Máy in quầy"));
        // Counted right before going back, so the one further load comes from the return itself.
        const int loads = int(server.requestsTo(kPage).size());
        Router::instance().back();
        // THEN the picker shows it, and the choice stays
        QTRY_COMPARE(int(server.requestsTo(kPage).size()), loads + 1);
        QTRY_COMPARE(rowName(2), QStringLiteral("Máy in quầy"));
        // Row 1 is still area 2 after the reload: the new area came in behind it as row 2.
        QVERIFY(selected(1));
        QVERIFY(!closed);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestProductProcessingAreaPage)
#include "tst_productprocessingareapage.moc"
