// The document form, the product picker and the line sheet as a manager uses them, over the
// stand-in back-end, at phone and desktop sizes: the picker's tiles with the purchase price and
// the stock, a product chosen in its sheet, the phone's continue bar to the form, the form's
// lines and totals, and the receipt saved through the payment sheet. No QML warning is allowed.
#include "routepagewarehouse.h"

#include "platform/router/routeentry.h"
#include "script.h"
#include "utils/basicfunction.h"

#include <QJsonArray>
#include <QtQml/QQmlExtensionPlugin>

#include "pagesuite.h"
#include "warehouseformtesthelpers.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_RsInoutwardPlugin)

using namespace qorv;
using namespace qorv::warehouse;
using namespace qorv::test;
using backend::Script;

namespace {

QJsonObject product(qint64 unitId, const QString &name, double purchase, double stock)
{
    return QJsonObject{{"productProductUnitId", unitId}, {"productId", unitId}, {"productName", name},
        {"productCode", QStringLiteral("SP%1").arg(unitId)}, {"unit", "Bao"}, {"unitId", 1},
        {"purchasePrice", purchase}, {"inventoryTracking", true}, {"inventoryCount", stock}, {"isPrimary", true},
        {"isDefault", false}};
}

QJsonObject pageOf(const QJsonArray &rows)
{
    return QJsonObject{{"message", QJsonArray()}, {"status", true}, {"data", rows}, {"count", rows.size()}};
}

} // namespace

class TestWarehouseFormPages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<WarehouseFormSession> s;
    std::unique_ptr<PageHarness> ui;

    static SelectProductWarehouseCtrl *picker() { return Registry::instance().find<SelectProductWarehouseCtrl>(); }
    static CreateImportWarehouseCtrl *form() { return Registry::instance().find<CreateImportWarehouseCtrl>(); }

    bool showTop(QSize size)
    {
        RouteEntry *entry = Router::instance().top();
        if (!entry)
            return false;
        return ui->open(entry->page().toString(),
                   {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                       {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
                   size)
            != nullptr;
    }

    /// Opens the picker of a new receipt as the list does, its products loaded.
    bool openPicker(QSize size, bool scripted = true)
    {
        s->login(size);
        if (scripted)
            server.addScript(Script::on("GET", WarehouseFormSession::kProducts)
                                 .json(pageOf(QJsonArray{product(71, "Hạt cà phê Robusta", 180000, 4),
                                     product(72, "Sữa đặc Ông Thọ", 24000, 30)}))
                                 .always());
        WarehouseArguments args;
        args.customerId = 5;
        Router::instance().push(SelectProductWarehouseCtrl::kRoute, QVariant::fromValue(args));
        if (!picker() || !showTop(size))
            return false;
        const bool loaded = QTest::qWaitFor(
            [scripted] { return scripted ? picker()->products().count() == 2 : picker()->products().count() > 0; },
            5000);
        s->waitIdle();
        return loaded && ui->drawn();
    }

    /// Chooses the grid's product `row` with `quantity` through its sheet.
    bool chooseInSheet(int row, const QString &quantity, const QString &price = {})
    {
        if (!ui->tap(QStringLiteral("productTile_%1_tap").arg(row)))
            return false;
        if (!QTest::qWaitFor([] { return WarehouseFormSession::openEditor() != nullptr; }, 3000))
            return false;
        WarehouseFormSession::openEditor()->updateQuantity(quantity);
        if (!price.isEmpty())
            WarehouseFormSession::openEditor()->updatePrice(price);
        return ui->tap(QStringLiteral("editProduct_update"));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        s = std::make_unique<WarehouseFormSession>(server);
        Router::instance().addRoutes(RoutePageRsInOutWard::route());
        BasicFunction::setPresenter({{}, [](const QString &) {}});
        beginPageTest(*ui);
    }
    void cleanup()
    {
        endPageTest(*ui);
        BasicFunction::setPresenter({});
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // The tiles: the name, the purchase price on a receipt and the stock; a product chosen in its
    // sheet gets its check mark.
    void theTilesAndAChoice_data() { addPhoneAndDesktopRows(); }
    void theTilesAndAChoice()
    {
        QFETCH(QSize, size);
        QVERIFY(openPicker(size));
        QCOMPARE(ui->text(QStringLiteral("productTile_0_price")), QStringLiteral("180,000"));
        QCOMPARE(ui->text(QStringLiteral("productTile_1_stock")), QStringLiteral("Còn:  30"));
        QVERIFY(!ui->isShown(QStringLiteral("productTile_0_check")));
        QVERIFY(chooseInSheet(0, QStringLiteral("3")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("productTile_0_check")));
        QCOMPARE(picker()->totalAmount(), 540000.0);
        if (size == kPhone) {
            QTRY_VERIFY(ui->isShown(QStringLiteral("selectProduct_continue")));
            QCOMPARE(ui->text(QStringLiteral("selectProduct_count")), QStringLiteral("1"));
        } else {
            // The form beside the grid holds the line.
            QTRY_VERIFY(ui->isShown(QStringLiteral("createImportWarehouse_line_0")));
            QCOMPARE(ui->text(QStringLiteral("createImportWarehouse_line_0_total")), QStringLiteral("540,000"));
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The phone: continue to the form, the lines and totals, then the receipt saved through the
    // payment sheet; the stand-in holds the document.
    void aReceiptSavedOnAPhone()
    {
        QVERIFY(openPicker(kPhone, false));
        // A product whose stock the café tracks.
        int tracked = -1;
        for (int row = 0; row < picker()->products().count() && tracked < 0; ++row) {
            if (picker()->products().at(row)->inventoryTracking)
                tracked = row;
        }
        QVERIFY(tracked >= 0);
        // Its tile lies below the window: its sheet opens as a tap on it does.
        picker()->openEditProd(tracked);
        QTRY_VERIFY(WarehouseFormSession::openEditor() != nullptr);
        QVERIFY(ui->drawn());
        WarehouseFormSession::openEditor()->updateQuantity(QStringLiteral("5"));
        WarehouseFormSession::openEditor()->updatePrice(QStringLiteral("24,000"));
        QVERIFY(ui->tap(QStringLiteral("editProduct_update")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("selectProduct_continue")));
        QVERIFY(ui->tap(QStringLiteral("selectProduct_continue_tap")));
        QTRY_VERIFY(form() != nullptr);
        QVERIFY(showTop(kPhone));
        QTRY_COMPARE(form()->supplier().id, qint64(5));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("createImportWarehouse_appBar_title")), QStringLiteral("Tạo Nhập hàng"));
        QVERIFY(ui->isShown(QStringLiteral("createImportWarehouse_line_0")));
        QCOMPARE(ui->text(QStringLiteral("createImportWarehouse_line_0_total")), QStringLiteral("120,000"));
        QCOMPARE(form()->finalPrice(), 120000.0);
        QVERIFY(ui->tap(QStringLiteral("createImportWarehouse_submit")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        QVERIFY(ui->drawn());
        QVERIFY(ui->tap(QStringLiteral("payment_accept")));
        QTRY_COMPARE(server.requestsTo(WarehouseFormSession::kCreate).size(), 1);
        QTRY_COMPARE(lastSnack(), QStringLiteral("rsInoutward_inWardMsg"));
        const auto documents = server.collection(QStringLiteral("warehouse_document"))->records(101);
        QCOMPARE(documents.size(), 1);
        QCOMPARE(documents.first().value("totalAmount").toDouble(), 120000.0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The line sheet of an issue: "Giá xuất hàng", the price starting at 0, the stock shown.
    void theLineSheetOfAnIssue()
    {
        s->login(kPhone);
        ui->showWindow(kPhone);
        auto l = line(9, QStringLiteral("Sữa đặc"), 15000, 6);
        QCoro::Task<bool> opened = EditProductController::open(l, false);
        QTRY_VERIFY(WarehouseFormSession::openEditor() != nullptr);
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("editProduct_name")), QStringLiteral("Sữa đặc"));
        QCOMPARE(ui->text(QStringLiteral("editProduct_stock")), QStringLiteral("Còn:  6"));
        QCOMPARE(ui->text(QStringLiteral("editProduct_price_input")), QStringLiteral("0"));
        QVERIFY(!ui->isShown(QStringLiteral("editProduct_showInventory")));
        UiBus::instance().closeTopSheet();
        QTRY_VERIFY(opened.isReady());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestWarehouseFormPages)
#include "tst_warehouseformpages.moc"
