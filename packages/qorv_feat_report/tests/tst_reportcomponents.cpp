// The report views' shared pieces as a user sees them: the drop-down's hint and choice, the
// double figure card's figures and tooltips, the hot-selling line's place, picture, amount and
// quantity, the table's empty text, bars and header taps. No QML warning is allowed.
#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>

#include "pagesuite.h"

// Statically linked QML plugins are dropped by the linker unless something refers to them; these
// macros make that reference, and they must stay at global scope, outside any namespace.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ReportPlugin)

using namespace qorv;
using namespace qorv::test;

namespace {
// Takes the bare file name without ".qml", so "ReportTable" becomes the resource path ending in
// components/ReportTable.qml.
QString component(const QString &name)
{
    return QStringLiteral("qrc:/Qorv/Report/qml/report/components/%1.qml").arg(name);
}
// The flex values are relative shares: 3 beside 1 means three quarters of the width against one
// quarter.
QVariantMap column(const QString &title, const QString &footer, int flex)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("footer"), footer}, {QStringLiteral("flex"), flex}};
}
// Wraps each text in its own map, so row({"Bạc xỉu", "3"}) becomes {cells: [{value: "Bạc xỉu"},
// {value: "3"}]}. Cell i belongs to column i, so the values must follow the order of the columns.
QVariantMap row(const QStringList &values)
{
    QVariantList cells;
    for (const QString &v : values)
        cells.append(QVariantMap{{QStringLiteral("value"), v}});
    return {{QStringLiteral("cells"), cells}};
}
} // namespace

// One harness serves the whole class: initTestCase() sets it up, init() and cleanup() bracket each
// test and data row, and cleanupTestCase() releases it. The tests open their own component on it.
class TestReportComponents : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageHarness> ui;

private Q_SLOTS:
    // The QVERIFY matters for what follows: when initTestCase() fails, Qt Test skips the tests, so
    // init() doesn't dereference an empty pointer.
    void initTestCase() { QVERIFY(startPageCase(ui)); }
    void init() { beginPageTest(*ui); }
    void cleanup() { endPageTest(*ui); }
    // Releases the harness while the application object still exists. This slot also runs after a
    // failed start, where resetting an empty pointer does nothing.
    void cleanupTestCase() { ui.reset(); }

    void dropDownShowsItsHintUntilAnItemMatches_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        // An invalid QVariant stands for "the caller sets no value"; the test below checks for it
        // with isValid().
        QTest::newRow("no value") << QVariant() << QStringLiteral("Tìm kiếm");
        QTest::newRow("a value that is no item") << QVariant(QStringLiteral("Năm nay")) << QStringLiteral("Tìm kiếm");
        QTest::newRow("an item") << QVariant(QStringLiteral("Tháng này")) << QStringLiteral("Tháng này");
    }
    void dropDownShowsItsHintUntilAnItemMatches()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        // The hint goes in as a translation key and is expected on screen as "Tìm kiếm", so the
        // test covers the lookup as well.
        QVariantMap props{
            {QStringLiteral("items"), QStringList{QStringLiteral("Hôm nay"), QStringLiteral("Tháng này")}},
            {QStringLiteral("hint"), QStringLiteral("label_hintSearch")}};
        // The property is left out altogether when there is no value, so this row exercises the
        // component's own default instead of an explicitly assigned empty value.
        if (value.isValid())
            props.insert(QStringLiteral("value"), value);
        QQuickItem *box = ui->open(component(QStringLiteral("OutlineDropDownButton")), props);
        QVERIFY(box);
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("outlineDropDown_text")), shown);
        // "Tháng này" is the second item, hence index 1; both a missing value and one outside the
        // list give -1.
        QCOMPARE(box->property("selectedIndex").toInt(), value == QVariant(QStringLiteral("Tháng này")) ? 1 : -1);
        QCOMPARE(box->implicitWidth(), 200.0);
        QCOMPARE(box->implicitHeight(), 42.0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void choosingAnEntryHandsOverItsItem()
    {
        QQuickItem *box = ui->open(component(QStringLiteral("OutlineDropDownButton")),
            {{QStringLiteral("items"),
                 QStringList{QStringLiteral("Doanh thu giảm dần"), QStringLiteral("Số lượng giảm dần")}},
                {QStringLiteral("hint"), QStringLiteral("label_hintSearch")}});
        QVERIFY(box);
        QVERIFY(ui->drawn());
        // The string form of SIGNAL is needed because changed is reached through a plain
        // QQuickItem pointer, which has no such C++ member. The spy must exist before the clicks,
        // or it would miss the emission.
        QSignalSpy changed(box, SIGNAL(changed(QVariant)));
        QVERIFY(ui->click(box));
        // The entry may take a few event loop turns to appear after the click, so the test polls
        // for it before clicking it.
        QTRY_VERIFY(ui->isShown(QStringLiteral("outlineDropDown_item_1")));
        QVERIFY(ui->click(QStringLiteral("outlineDropDown_item_1")));
        // Exactly one emission is expected for one choice; at(0).at(0) below is the first argument
        // of that emission.
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Số lượng giảm dần"));
        // The drop-down leaves its value to the caller.
        QCOMPARE(ui->text(QStringLiteral("outlineDropDown_text")), QStringLiteral("Tìm kiếm"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void doubleCardFigures()
    {
        // The figures arrive already formatted, "1.5K" with "1,500" as its tooltip, while the
        // labels are translation keys. The second figure has neither value nor tooltip, to test
        // the empty case beside the filled one.
        QQuickItem *card = ui->open(component(QStringLiteral("ReportCardDouble")),
            {{QStringLiteral("firstValue"), QStringLiteral("1.5K")},
                {QStringLiteral("firstLabel"), QStringLiteral("home_billAll")},
                {QStringLiteral("firstTooltip"), QStringLiteral("1,500")}, {QStringLiteral("secondValue"), QString()},
                {QStringLiteral("secondLabel"), QStringLiteral("home_billProcessing")},
                {QStringLiteral("secondTooltip"), QString()}},
            kDesktop);
        QVERIFY(card);
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("reportCardDouble_first_value")), QStringLiteral("1.5K"));
        QCOMPARE(ui->text(QStringLiteral("reportCardDouble_first_label")), QStringLiteral("Tổng số ĐH"));
        // An empty value shows only the label.
        QVERIFY(!ui->isShown(QStringLiteral("reportCardDouble_second_value")));
        QCOMPARE(ui->text(QStringLiteral("reportCardDouble_second_label")), QStringLiteral("ĐH đang xử lý"));
        // Both figures take the same width.
        QCOMPARE(ui->item(QStringLiteral("reportCardDouble_first"))->width(),
            ui->item(QStringLiteral("reportCardDouble_second"))->width());
        // A tap shows the tooltip; an empty tooltip shows nothing.
        QVERIFY(ui->click(QStringLiteral("reportCardDouble_second_tap")));
        // Absence can't be polled for: a QTRY check that nothing is shown would pass at once,
        // before a late tooltip could appear. The fixed pause gives it time to show up.
        QTest::qWait(50);
        QVERIFY(!ui->item(QStringLiteral("reportCardDouble_second"))->property("tooltipShown").toBool());
        QVERIFY(ui->click(QStringLiteral("reportCardDouble_first_tap")));
        QTRY_VERIFY(ui->item(QStringLiteral("reportCardDouble_first"))->property("tooltipShown").toBool());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void hotSellingLine_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("gas");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("amountText");
        QTest::addColumn<QString>("quantityText");
        // The index counts from 0 and the place from 1, so index 0 shows "1"; 1500 is shortened to
        // "1.5K".
        QTest::newRow("first, no picture") << 0 << QString() << false << 1500.0 << 12.0 << "1"
                                           << "1.5K"
                                           << "Số lượng: 12";
        // A zero amount reads "--" instead of "0", and a quantity of 2.5 keeps its fraction.
        QTest::newRow("gas store, no revenue") << 4 << QString() << true << 0.0 << 2.5 << "5"
                                               << "--"
                                               << "Số lượng: 2.5";
        // The amount is shortened, 2500000 / 1000000 giving "2.5Tr", but the quantity is written
        // out with a thousands separator, so 1234 becomes "1,234". Index 9 also checks a place of
        // two digits.
        QTest::newRow("millions") << 9 << QString() << false << 2500000.0 << 1234.0 << "10"
                                  << "2.5Tr"
                                  << "Số lượng: 1,234";
    }
    void hotSellingLine()
    {
        QFETCH(int, index);
        QFETCH(QString, image);
        QFETCH(bool, gas);
        QFETCH(double, amount);
        QFETCH(double, quantity);
        QFETCH(QString, place);
        QFETCH(QString, amountText);
        QFETCH(QString, quantityText);
        QQuickItem *line = ui->open(component(QStringLiteral("ReportSimpleProductItem")),
            {{QStringLiteral("index"), index}, {QStringLiteral("image"), image}, {QStringLiteral("isGas"), gas},
                {QStringLiteral("name"), QStringLiteral("Cà phê sữa đá")},
                {QStringLiteral("unitName"), QStringLiteral("Ly")}, {QStringLiteral("amount"), amount},
                {QStringLiteral("quantity"), quantity}});
        QVERIFY(line);
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("reportSimpleProductItem_index")), place);
        QCOMPARE(ui->text(QStringLiteral("reportSimpleProductItem_amount")), amountText);
        QCOMPARE(ui->text(QStringLiteral("reportSimpleProductItem_quantity")), quantityText);
        // The image is empty in all the data rows, so the placeholder has to be visible in each of
        // them.
        QQuickItem *placeholder = ui->item(QStringLiteral("reportSimpleProductItem_placeholder"));
        QVERIFY(placeholder);
        QVERIFY(placeholder->isVisible());
        // Comparing the search result with the flag checks both directions: the gas row must use
        // the gas-cylinder picture and the other rows must not.
        QCOMPARE(placeholder->property("source").toString().contains(QStringLiteral("gas-cylinder")), gas);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void tableWithoutRowsShowsOnlyItsHeaderAndTheEmptyText()
    {
        QVariantList columns{column(QStringLiteral("Tên"), QStringLiteral("Tổng"), 3),
            column(QStringLiteral("Số lượng"), QStringLiteral("12"), 1)};
        // showFooter is true from the start, so a hidden footer can only be put down to the empty
        // rows.
        QQuickItem *table = ui->open(component(QStringLiteral("ReportTable")),
            {{QStringLiteral("columns"), columns}, {QStringLiteral("rows"), QVariantList{}},
                {QStringLiteral("showFooter"), true}},
            kDesktop);
        QVERIFY(table);
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("reportTable_header_cell_0_text")), QStringLiteral("Tên"));
        QCOMPARE(ui->text(QStringLiteral("reportTable_empty")), QStringLiteral("Không có dữ liệu"));
        QVERIFY(!ui->isShown(QStringLiteral("reportTable_footer")));
        QVERIFY(!ui->isShown(QStringLiteral("reportTable_body")));
        // A column without a tap action reacts to none.
        QVERIFY(!ui->item(QStringLiteral("reportTable_header_cell_0_tap"))->property("enabled").toBool());
        // With rows the footer shows each column's footer, in the columns' shares.
        table->setProperty("rows", QVariantList{row({QStringLiteral("Cà phê"), QStringLiteral("12")})});
        QTRY_VERIFY(ui->isShown(QStringLiteral("reportTable_footer")));
        QVERIFY(!ui->isShown(QStringLiteral("reportTable_empty")));
        QList<QQuickItem *> footerTexts;
        // Searching below the footer item alone keeps the match to that part of the table, and the
        // size check makes sure the text occurs there once.
        PageHarness::collect(ui->item(QStringLiteral("reportTable_footer")),
            QStringLiteral("reportTable_footer_cell_1_text"), footerTexts);
        QCOMPARE(footerTexts.size(), 1);
        QCOMPARE(PageHarness::textOf(footerTexts.first()), QStringLiteral("12"));
        QList<QQuickItem *> cells;
        PageHarness::collect(
            ui->item(QStringLiteral("reportTable_footer")), QStringLiteral("reportTable_footer_cell_0"), cells);
        QCOMPARE(cells.size(), 1);
        // Flex 3 of 4 is 75% of the width; the bound asks for 62.5% less 16, leaving room for
        // spacing. In a footer 800 wide the full share is 600 and the bound 2.5 * 800 / 4 - 16 =
        // 484, so two equal cells of 400 would fail.
        QVERIFY(cells.first()->width() > 2.5 * ui->item(QStringLiteral("reportTable_footer"))->width() / 4 - 16);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void tableRowCellsFollowTheirColumns()
    {
        // The empty braces become an empty footer text, as this test looks at a single row and its
        // cell widths.
        QVariantList columns{column(QStringLiteral("Tên"), {}, 3), column(QStringLiteral("Số lượng"), {}, 1)};
        QQuickItem *line = ui->open(component(QStringLiteral("TableRowItem")),
            {{QStringLiteral("columns"), columns},
                {QStringLiteral("row"), row({QStringLiteral("Bạc xỉu"), QStringLiteral("3")})}},
            kDesktop);
        QVERIFY(line);
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("tableRowItem_cell_0")), QStringLiteral("Bạc xỉu"));
        QCOMPARE(ui->text(QStringLiteral("tableRowItem_cell_1")), QStringLiteral("3"));
        // Shares of 3 and 1 would make the first cell three times as wide; asking for more than
        // twice tolerates spacing but still rejects equal widths.
        QVERIFY(ui->item(QStringLiteral("tableRowItem_cell_0"))->width()
            > 2 * ui->item(QStringLiteral("tableRowItem_cell_1"))->width());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

// Quick items and simulated clicks need a GUI application, so the guiless main used for plain
// sorting wouldn't do here.
QTEST_MAIN(TestReportComponents)
#include "tst_reportcomponents.moc"
