// The sheet of a product's units as the product list opens it, at phone and desktop sizes: its
// title, one row per unit in the product's order with the stock and the sale price, the main
// unit marked "Đơn vị tính chính" (and only it), and "Đóng" closing it. No QML warning is allowed.
#include "productunit/selectunitsheet.h"

#include "pagesuite.h"
#include "uibusreader.h"

#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ProductPlugin)

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;

namespace {
const QString kUnderPage = QStringLiteral("qrc:/Qorv/Shared/qml/components/QORVDivider.qml");

ConversionUnit unit(const QString &name, double onHand, double salePrice, std::optional<bool> isPrimary)
{
    ConversionUnit u;
    u.unitName = name;
    u.onHand = onHand;
    u.salePrice = salePrice;
    u.isPrimary = isPrimary;
    return u;
}
} // namespace

class TestSelectUnitSheet : public QObject
{
    Q_OBJECT

    std::unique_ptr<PageHarness> ui;

    bool shown(const QString &name)
    {
        return QTest::qWaitFor([&] { return ui->isShown(name) && ui->item(name)->width() > 0; });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startPageCase(ui));
        addPlaceholderRoutes({QStringLiteral("/splash_app")});
    }
    void init() { beginPageTest(*ui); }
    void cleanup() { endPageTest(*ui); }

    // GIVEN a product sold by the can (its main unit), the six-pack and the crate WHEN its units
    // sheet opens THEN each unit shows its stock and price in the product's order, the can alone
    // carries the main-unit line, and "Đóng" closes the sheet.
    void theUnitsShowWithTheMainOneMarked_data() { addPhoneAndDesktopRows(); }
    void theUnitsShowWithTheMainOneMarked()
    {
        QFETCH(QSize, size);
        QVERIFY(ui->open(kUnderPage, {}, size));
        QCoro::Task<> sheet = SelectUnitSheet::show(
            {
                unit(QStringLiteral("Lon"), 48, 12000, true),
                unit(QStringLiteral("Lốc 6"), 8, 69000, false),
                unit(QStringLiteral("Thùng 24"), 2.5, 265000.5, std::nullopt),
            },
            UiBus::instance());
        QVERIFY(shown(QStringLiteral("selectUnitSheet_row_2")));
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("order_unit"));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Đơn vị"));

        const QStringList names{QStringLiteral("Lon"), QStringLiteral("Lốc 6"), QStringLiteral("Thùng 24")};
        const QStringList stocks{QStringLiteral("Kho: 48"), QStringLiteral("Kho: 8"), QStringLiteral("Kho: 2.5")};
        const QStringList prices{QStringLiteral("12,000"), QStringLiteral("69,000"), QStringLiteral("265,000.5")};
        for (int row = 0; row < 3; ++row) {
            const QString r = QStringLiteral("selectUnitSheet_row_%1").arg(row);
            QCOMPARE(ui->text(r + QStringLiteral("_name")), names[row]);
            QCOMPARE(ui->text(r + QStringLiteral("_stock")), stocks[row]);
            QCOMPARE(ui->text(r + QStringLiteral("_price")), prices[row]);
            QCOMPARE(ui->isShown(r + QStringLiteral("_main")), row == 0);
        }
        QCOMPARE(ui->text(QStringLiteral("selectUnitSheet_row_0_main")), QStringLiteral("Đơn vị tính chính"));

        QVERIFY(ui->click(QStringLiteral("selectUnitSheet_close")));
        finish(std::move(sheet));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN units without a name, stock or price WHEN the sheet shows them THEN the row is blank
    // where the name goes and zero where the numbers go.
    void aUnitWithoutDetailsShowsBlankAndZero()
    {
        QVERIFY(ui->open(kUnderPage, {}, kPhone));
        ConversionUnit bare;
        QCoro::Task<> sheet
            = SelectUnitSheet::show({bare, unit(QStringLiteral("Hộp"), 0, 0, false)}, UiBus::instance());
        QVERIFY(shown(QStringLiteral("selectUnitSheet_row_1")));
        QCOMPARE(ui->text(QStringLiteral("selectUnitSheet_row_0_name")), QString());
        QCOMPARE(ui->text(QStringLiteral("selectUnitSheet_row_0_stock")), QStringLiteral("Kho: 0"));
        QCOMPARE(ui->text(QStringLiteral("selectUnitSheet_row_0_price")), QStringLiteral("0"));
        QVERIFY(!ui->isShown(QStringLiteral("selectUnitSheet_row_0_main")));
        UiBus::instance().closeTopSheet();
        finish(std::move(sheet));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestSelectUnitSheet)
#include "tst_selectunitsheet.moc"
