// The create-order screen opened through its route, logged in as the café's cashier (and the fuel
// station's) against the stand-in, at phone and desktop sizes: products picked by tap, by group
// tab and by search, the cart bar, the order panel's lines and totals, the back rule, the
// description sheet, and one quantity change redrawing one cart row only. No QML warning is
// allowed.

#include "createorder/controller/createorderctrl.h"
#include "routepagebill.h"
#include "utils/routepageorder.h"

#include "assets.h"
#include "env/envswitcher.h"
#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "request/baserequest.h"
#include "session/appinfor/appinfor.h"
#include "session/login/login.h"
#include "standinbackend.h"
#include "utils/currencyutils.h"
#include "utils/tapguard.h"

#include <QQuickStyle>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "demologin.h"
#include "pagesuite.h"
#include "uibusreader.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::test;

namespace {
const QString kProductsPath = QStringLiteral("/api/client/page/product/get-with-paging");

/// The café's cashier (store 101); the default password is only a matter for the login screen.
DemoLogin cafeCashier()
{
    return {QStringLiteral("thungan.giobien"), QStringLiteral("Kant@907"), 101};
}

QString money(double value)
{
    return CurrencyUtils::formatCurrencyForeign(value) + QStringLiteral(" ₫");
}
} // namespace

class TestCreateOrderPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<PageHarness> ui;

    static CreateOrderCtrl *controller() { return Registry::instance().find<CreateOrderCtrl>(); }
    static OrderLineListModel *grid() { return controller()->listProductModel(); }
    static OrderLineListModel *cart() { return controller()->listProductOrderModel(); }

    /// Logs in, opens "/createorder" as the home tile does and waits for its first product page.
    bool open(const DemoLogin &account, QSize size)
    {
        if (!loginAs(account.user, account.password, account.store))
            return false;
        // The store's configuration and display configuration, as the login's loaders leave them.
        finish(Login::login().getAppInfoConfigs());
        Router::instance().push(RoutePageOrder::createOrderRoute);
        RouteEntry *entry = Router::instance().top();
        if (!entry || entry->name() != RoutePageOrder::createOrderRoute || !controller())
            return false;
        if (!ui->open(QStringLiteral("qrc:/Qorv/Bill/qml/order/createorder/CreateOrderPage.qml"),
                {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                    {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
                size))
            return false;
        return waitFor([] { return !controller()->isLoading() && grid()->count() > 1; });
    }

    /// The grid row of the first product whose name is `name`, -1 when it is not shown.
    static int gridRowOf(const QString &name)
    {
        for (int row = 0; row < grid()->count(); ++row) {
            if (grid()->lineAt(row)->productName == name)
                return row;
        }
        return -1;
    }
    /// The first `count` grid rows of products without toppings (a tap puts them straight into the
    /// cart; one with toppings opens the topping picker).
    static QList<int> plainRows(int count)
    {
        QList<int> rows;
        for (int row = 0; row < grid()->count() && rows.size() < count; ++row) {
            const auto line = grid()->lineAt(row);
            if (!line->isAddProduct && !line->haveTopping)
                rows << row;
        }
        return rows;
    }
    /// Scrolls the grid until the tile of `row` is in view and taps it, as a finger does.
    bool tapTile(int row)
    {
        const QString tile = QStringLiteral("createOrder_tile_%1").arg(row);
        QQuickItem *view = ui->item(QStringLiteral("createOrder_gridView"));
        if (!view)
            return false;
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4 /* Contain */));
        // On the screen: inside the grid's own area, not only made by it.
        const auto inView = [&] {
            QQuickItem *item = ui->item(tile);
            if (!item)
                return false;
            const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
            const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            return shown.contains(at.center());
        };
        if (!QTest::qWaitFor(inView, 3000))
            return false;
        return ui->click(tile + QStringLiteral("_tap"));
    }
    /// On the phone the cart bar leads to the order panel; the desktop shows it beside the grid.
    void showCart(QSize size)
    {
        if (size != kPhone)
            return;
        QVERIFY(ui->click(QStringLiteral("createOrder_cartBar_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_lines")));
    }
    /// The delegates of the cart's rows now on the screen, by row.
    QList<QQuickItem *> cartRows() const
    {
        QList<QQuickItem *> rows;
        for (int row = 0; row < cart()->count(); ++row)
            rows << ui->item(QStringLiteral("createOrder_line_%1").arg(row));
        return rows;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        server.reset();
        fx = std::make_unique<SessionFixture>();
        Router::instance().addRoutes(RoutePageBill::route());
        TapGuard::shared().reset();
        ui->warnings.clear();
    }
    void cleanup()
    {
        ui->close();
        QTest::qWait(20);
        fx.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    void sizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("layout");
        QTest::newRow("phone") << kPhone << "createOrderPageM";
        QTest::newRow("desktop") << kDesktop << "createOrderPageW";
    }

    void opensOnThePicker_data() { sizes_data(); }
    // GIVEN the café's cashier on the home screen, WHEN the create-order screen opens, THEN it
    // shows the layout of its size, the add-product entry first and the café's products after it,
    // the groups ("Tất cả" first and chosen), an empty cart and a zero total.
    void opensOnThePicker()
    {
        QFETCH(QSize, size);
        QFETCH(QString, layout);
        QVERIFY(open(cafeCashier(), size));
        QVERIFY(ui->isShown(layout));
        QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_tile_1")));
        QCOMPARE(ui->text(QStringLiteral("createOrder_tile_1_name")), grid()->lineAt(1)->productName);
        QCOMPARE(ui->text(QStringLiteral("createOrder_tile_1_price")), money(grid()->lineAt(1)->salePrice));
        QVERIFY(grid()->lineAt(0)->isAddProduct);
        QVERIFY(controller()->listCategory().size() > 1);
        QVERIFY(!controller()->listCategory().first().id.has_value());
        const QString firstGroup
            = size == kPhone ? QStringLiteral("createOrder_group_0_button") : QStringLiteral("createOrder_groupRow_0");
        QTRY_VERIFY(ui->isShown(firstGroup));
        QCOMPARE(controller()->selectedGroupIndex(), 0);
        QVERIFY(!ui->isShown(QStringLiteral("createOrder_cartBar")));
        if (size == kDesktop) {
            QVERIFY(ui->isShown(QStringLiteral("createOrder_emptyCart")));
            QCOMPARE(ui->text(QStringLiteral("createOrder_finalAmount_value")), money(0));
            QCOMPARE(ui->text(QStringLiteral("createOrder_home_text")), QStringLiteral("Trang chủ"));
        } else {
            // The café names its picking view "Tạo đơn" (its BILL_ORDER entry).
            QCOMPARE(ui->text(QStringLiteral("createOrderAppBar_title")), QStringLiteral("Tạo đơn"));
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void threeTapsMakeOneLineOfThree_data() { sizes_data(); }
    // WHEN a tile is tapped three times, THEN the cart holds one line of quantity 3 (the grid's own
    // object), the tile's stepper says 3, the phone's cart bar counts one product and its money,
    // and the order panel shows the line and the total.
    void threeTapsMakeOneLineOfThree()
    {
        QFETCH(QSize, size);
        QVERIFY(open(cafeCashier(), size));
        const int row = plainRows(1).value(0, -1);
        QVERIFY(row > 0);
        const auto product = grid()->lineAt(row);
        for (int i = 0; i < 3; ++i)
            QVERIFY(tapTile(row));
        QTRY_COMPARE(product->quantity, 3.0);
        QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_tile_%1_stepper").arg(row)));
        if (size == kPhone) {
            QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_cartBar")));
            QCOMPARE(ui->text(QStringLiteral("createOrder_cartBar_count")), QStringLiteral("1"));
            QCOMPARE(ui->text(QStringLiteral("createOrder_cartBar_money")), money(3 * product->salePrice));
        }
        showCart(size);
        QTRY_COMPARE(cart()->count(), 1);
        QCOMPARE(cart()->lineAt(0).get(), product.get());
        QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_line_0")));
        QCOMPARE(ui->text(QStringLiteral("createOrder_line_0_name")), product->productName + QLatin1Char(' '));
        QCOMPARE(ui->text(QStringLiteral("createOrder_line_0_amount")), money(3 * product->salePrice));
        QTRY_COMPARE(ui->text(QStringLiteral("createOrder_finalAmount_value")), money(controller()->totalAmount()));
        QVERIFY(controller()->totalAmount() > 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // WHEN a product with toppings is tapped on the desktop, THEN the topping picker opens in a
    // sheet; WHEN a topping is chosen and confirmed, THEN the cart holds that product with the
    // topping, its row names the topping and its amount counts it.
    void aProductWithToppingsGoesThroughThePicker()
    {
        QVERIFY(open(cafeCashier(), kDesktop));
        int row = -1;
        for (int r = 1; r < grid()->count() && row < 0; ++r)
            row = grid()->lineAt(r)->haveTopping ? r : -1;
        QVERIFY(row > 0);
        const auto product = grid()->lineAt(row);
        QVERIFY(tapTile(row));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pickToppingSheet")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pickTopping_topping_0_0_tap")));
        QVERIFY(ui->click(QStringLiteral("pickTopping_topping_0_0_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pickTopping_topping_0_0_quantity")));
        TapGuard::shared().reset();
        QVERIFY(ui->click(QStringLiteral("pickTopping_confirm_button")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("pickToppingSheet")));
        QTRY_COMPARE(cart()->count(), 1);
        const auto line = cart()->lineAt(0);
        QCOMPARE(line->productName, product->productName);
        QCOMPARE(line->toppings.size(), 1);
        QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_line_0_toppings")));
        QVERIFY(ui->text(QStringLiteral("orderToppingText_text")).contains(line->toppings.first().productName));
        QCOMPARE(controller()->amountSum(), line->salePrice + line->toppings.first().amount);
        QTRY_COMPARE(ui->text(QStringLiteral("createOrder_finalAmount_value")), money(controller()->totalAmount()));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aGroupTabShowsItsProducts_data() { sizes_data(); }
    // WHEN a group is chosen in the strip (phone) or the list (desktop), THEN the products of that
    // group are asked for by its id and shown, the group is marked chosen, and a product picked
    // there enters the cart.
    void aGroupTabShowsItsProducts()
    {
        QFETCH(QSize, size);
        QVERIFY(open(cafeCashier(), size));
        const qint64 groupId = *controller()->listCategory().at(1).id;
        server.clearRequests();
        const QString tab = size == kPhone ? QStringLiteral("createOrder_group_1_button")
                                           : QStringLiteral("createOrder_groupRow_1_tap");
        QTRY_VERIFY(ui->isShown(tab));
        QVERIFY(ui->click(tab));
        QTRY_COMPARE(controller()->selectedGroupIndex(), 1);
        QTRY_VERIFY(!server.requestsTo(kProductsPath).isEmpty());
        QCOMPARE(
            server.requestsTo(kProductsPath).last().queryValue(QStringLiteral("groupId")), QString::number(groupId));
        QTRY_VERIFY(grid()->count() > 1 && !controller()->isLoading());
        for (int row = 1; row < grid()->count(); ++row)
            QCOMPARE(grid()->lineAt(row)->groupId, std::optional<qint64>(groupId));
        const int row = plainRows(1).value(0, -1);
        QVERIFY(row > 0);
        QVERIFY(tapTile(row));
        showCart(size);
        QTRY_COMPARE(cart()->count(), 1);
        QCOMPARE(cart()->lineAt(0)->groupId, std::optional<qint64>(groupId));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aSearchShowsWhatMatches_data() { sizes_data(); }
    // WHEN the cashier types a name into the search field (shown by the app bar's toggle on the
    // phone, always on the desktop), THEN after the debounce the grid shows what matches it, and
    // that product can be picked.
    void aSearchShowsWhatMatches()
    {
        QFETCH(QSize, size);
        QVERIFY(open(cafeCashier(), size));
        // A product of the café's menu further down, by a part of its name.
        const QString wanted = grid()->lineAt(plainRows(grid()->count()).last())->productName;
        const QString typed = wanted.section(QLatin1Char(' '), 0, 1);
        QString field = QStringLiteral("createOrder_searchWide_input_field");
        if (size == kPhone) {
            QVERIFY(ui->click(QStringLiteral("createOrder_searchToggle_tap")));
            QTRY_VERIFY(controller()->isVisibleSearch());
            field = QStringLiteral("createOrder_search_input_field");
        }
        QTRY_VERIFY(ui->isShown(field));
        server.clearRequests();
        ui->item(field)->forceActiveFocus();
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, ui->window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!server.requestsTo(kProductsPath).isEmpty(), 5000);
        QCOMPARE(server.requestsTo(kProductsPath).last().queryValue(QStringLiteral("keyword")), typed);
        QTRY_VERIFY(gridRowOf(wanted) > 0);
        QVERIFY(tapTile(gridRowOf(wanted)));
        showCart(size);
        QTRY_COMPARE(cart()->count(), 1);
        QCOMPARE(cart()->lineAt(0)->productName, wanted);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theTotalsFollowTheCart_data() { sizes_data(); }
    // GIVEN two products picked (one of them twice), THEN the final amount is what the controller
    // computed and the goods amount of the expanded details counts the two lines; WHEN the second
    // line is removed, THEN both follow.
    void theTotalsFollowTheCart()
    {
        QFETCH(QSize, size);
        QVERIFY(open(cafeCashier(), size));
        const QList<int> rows = plainRows(2);
        QCOMPARE(rows.size(), 2);
        const auto first = grid()->lineAt(rows.at(0));
        const auto second = grid()->lineAt(rows.at(1));
        QVERIFY(tapTile(rows.at(0)));
        QVERIFY(tapTile(rows.at(0)));
        QVERIFY(tapTile(rows.at(1)));
        showCart(size);
        QTRY_COMPARE(cart()->count(), 2);
        const double goods = 2 * first->salePrice + second->salePrice;
        QTRY_COMPARE(controller()->amountSum(), goods);
        QTRY_COMPARE(ui->text(QStringLiteral("createOrder_finalAmount_value")), money(controller()->totalAmount()));
        QVERIFY(!ui->isShown(QStringLiteral("createOrder_paymentDetails")));
        QVERIFY(ui->click(QStringLiteral("createOrder_paymentBlock_tap")));
        QTRY_VERIFY(controller()->isExpandPayment());
        if (controller()->regions().value(QStringLiteral("ND/BH")).toMap().value(QStringLiteral("active")).toBool()) {
            QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_goodsAmount")));
            QCOMPARE(ui->text(QStringLiteral("createOrder_goodsAmount_value")), money(goods));
        }
        QVERIFY(ui->click(QStringLiteral("createOrder_line_1_remove_tap")));
        QTRY_COMPARE(cart()->count(), 1);
        QTRY_COMPARE(controller()->amountSum(), 2 * first->salePrice);
        QTRY_COMPARE(ui->text(QStringLiteral("createOrder_finalAmount_value")), money(controller()->totalAmount()));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theFooterLinesOpenTheirEditors_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("order discount: the money editor") << "createOrder_orderDiscount_tap"
                                                          << "UpdateMoney.qml";
        QTest::newRow("total VAT: the money editor") << "createOrder_totalVat_tap"
                                                     << "UpdateMoney.qml";
        QTest::newRow("bill date: the calendar") << "createOrder_billDate_tap"
                                                 << "DateRangePicker.qml";
    }
    // GIVEN a product in the cart and the payment details open, WHEN a line of the footer is
    // tapped, THEN the editor of that line opens.
    void theFooterLinesOpenTheirEditors()
    {
        QFETCH(QString, line);
        QFETCH(QString, sheet);
        QVERIFY(open(cafeCashier(), kDesktop));
        QVERIFY(tapTile(plainRows(1).value(0, -1)));
        QTRY_COMPARE(cart()->count(), 1);
        QVERIFY(ui->click(QStringLiteral("createOrder_paymentBlock_tap")));
        QTRY_VERIFY(ui->isShown(line));
        UiBus::instance().clearHistory();
        QVERIFY(ui->click(line));
        QTRY_VERIFY(!sheets().isEmpty());
        QCOMPARE(sheets().last(), sheet);
        UiBus::instance().closeTopSheet();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theActionBarSavesAndPays_data()
    {
        QTest::addColumn<bool>("throughMenu");
        QTest::newRow("the kitchen bar's \"Thông báo\" saves") << false;
        QTest::newRow("the menu's \"Thanh toán\" pays") << true;
    }
    // The café works with its kitchen: the bar holds "Quay lại", "Thông báo" and the menu with
    // "Thanh toán". Both actions go to the controller, which refuses an empty cart in Vietnamese.
    void theActionBarSavesAndPays()
    {
        QFETCH(bool, throughMenu);
        QVERIFY(open(cafeCashier(), kDesktop));
        QTRY_VERIFY(controller()->isKitchen());
        QCOMPARE(
            PageHarness::inside(ui->item(QStringLiteral("multiButton_main")), QStringLiteral("multiButton_main_label"))
                ->property("text")
                .toString(),
            QStringLiteral("Thông báo"));
        // The bar has laid out its menu button (it came with the store's kitchen setting).
        QTRY_COMPARE(ui->item(QStringLiteral("multiButton_more"))->width(), 70.0);
        UiBus::instance().clearHistory();
        if (throughMenu) {
            QVERIFY(ui->click(QStringLiteral("multiButton_more_tap")));
            QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_menuPay")));
            QVERIFY(ui->click(QStringLiteral("createOrder_menuPay_tap")));
        } else {
            QVERIFY(ui->click(QStringLiteral("multiButton_main_button")));
        }
        QTRY_VERIFY(!snackBars().isEmpty());
        QCOMPARE(snackBars().last().first, QStringLiteral("order_noteListProd"));
        QCOMPARE(Tr::instance().t(snackBars().last().first), QStringLiteral("Danh sách sản phẩm không được để trống"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // While a bill is being stored the bar's actions and its menu's are off: a tap stores nothing;
    // once the request ended they work again.
    void whileABillIsStoredTheActionsAreOff()
    {
        QVERIFY(open(cafeCashier(), kDesktop));
        QTRY_VERIFY(controller()->isKitchen());
        QTRY_COMPARE(ui->item(QStringLiteral("multiButton_more"))->width(), 70.0);
        UiBus::instance().clearHistory();
        controller()->setSaving(true);
        QTRY_VERIFY(!ui->item(QStringLiteral("createOrder_actionBar"))->isEnabled());
        QVERIFY(!ui->item(QStringLiteral("multiButton_main"))->isEnabled());
        ui->click(QStringLiteral("multiButton_main_button"));
        ui->click(QStringLiteral("multiButton_more_tap"));
        QTest::qWait(50);
        QVERIFY(snackBars().isEmpty());
        QVERIFY(!ui->isShown(QStringLiteral("createOrder_menuPay")));

        controller()->setSaving(false);
        QTRY_VERIFY(ui->item(QStringLiteral("createOrder_actionBar"))->isEnabled());
        QVERIFY(ui->click(QStringLiteral("multiButton_more_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_menuPay")));
        QVERIFY(ui->item(QStringLiteral("createOrder_menuPay"))->isEnabled());
        QVERIFY(ui->click(QStringLiteral("createOrder_menuPay_tap")));
        QTRY_VERIFY(!snackBars().isEmpty());
        QCOMPARE(snackBars().last().first, QStringLiteral("order_noteListProd"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void oneQuantityChangeRedrawsOneRow_data() { sizes_data(); }
    // GIVEN three lines in the cart, WHEN the second one's plus is pressed, THEN no row of the cart
    // is made again and only that row is given new values.
    void oneQuantityChangeRedrawsOneRow()
    {
        QFETCH(QSize, size);
        QVERIFY(open(cafeCashier(), size));
        const QList<int> rows = plainRows(3);
        QCOMPARE(rows.size(), 3);
        for (int row : rows)
            QVERIFY(tapTile(row));
        showCart(size);
        QTRY_COMPARE(cart()->count(), 3);
        QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_line_2")));
        QTest::qWait(50);
        const QList<QQuickItem *> before = cartRows();
        QList<int> updates;
        for (QQuickItem *row : before) {
            QVERIFY(row);
            updates << row->property("updates").toInt();
        }
        const auto changed = cart()->lineAt(1);
        QVERIFY(ui->click(PageHarness::inside(before.at(1), QStringLiteral("quantityPlus"))));
        QTRY_COMPARE(changed->quantity, 2.0);
        QTest::qWait(50);
        const QList<QQuickItem *> after = cartRows();
        QCOMPARE(after, before); // not one delegate made again
        int redrawn = 0;
        for (int row = 0; row < after.size(); ++row)
            redrawn += after.at(row)->property("updates").toInt() != updates.at(row) ? 1 : 0;
        QCOMPARE(redrawn, 1);
        QVERIFY(after.at(1)->property("updates").toInt() > updates.at(1));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void backOnANewSale_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("picked");
        QTest::newRow("phone, nothing picked: leaves") << kPhone << false;
        QTest::newRow("phone, a product picked: asks") << kPhone << true;
        QTest::newRow("desktop, nothing picked: leaves") << kDesktop << false;
        QTest::newRow("desktop, a product picked: asks") << kDesktop << true;
    }
    // The back controls run the screen's back rule: with nothing picked the screen closes at once;
    // with a product picked it first asks whether to stop creating the order.
    void backOnANewSale()
    {
        QFETCH(QSize, size);
        QFETCH(bool, picked);
        QVERIFY(open(cafeCashier(), size));
        if (picked) {
            const int row = plainRows(1).value(0, -1);
            QVERIFY(tapTile(row));
            QTRY_COMPARE(grid()->lineAt(row)->quantity, 1.0);
        }
        UiBus::instance().clearHistory();
        QVERIFY(ui->click(
            size == kPhone ? QStringLiteral("createOrderAppBar_back") : QStringLiteral("createOrder_home_tap")));
        if (picked) {
            QTRY_VERIFY(UiBus::instance().topDialog());
            QCOMPARE(UiBus::instance().topDialog()->title, QStringLiteral("order_notificationCreateOrder"));
            QCOMPARE(SessionFixture::route(), RoutePageOrder::createOrderRoute);
            UiBus::instance().dismissTopDialog();
        } else {
            QTRY_VERIFY(SessionFixture::route() != RoutePageOrder::createOrderRoute);
            QTRY_VERIFY(!controller());
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // On the phone the cart bar leads to the order panel ("Tạo đơn hàng"), whose back arrow and
    // "+ Thêm sản phẩm" link lead back to the picker with the cart kept.
    void thePhoneMovesBetweenPickerAndPanel()
    {
        QVERIFY(open(cafeCashier(), kPhone));
        const int row = plainRows(1).value(0, -1);
        QVERIFY(tapTile(row));
        showCart(kPhone);
        QVERIFY(!controller()->isSelectProduct());
        QCOMPARE(ui->text(QStringLiteral("createOrderAppBar_title")), QStringLiteral("Tạo đơn hàng"));
        QVERIFY(ui->isShown(QStringLiteral("createOrder_actionBar")));
        QVERIFY(!ui->isShown(QStringLiteral("createOrder_cartBar")));
        QVERIFY(ui->click(QStringLiteral("createOrderAppBar_back")));
        QTRY_VERIFY(controller()->isSelectProduct());
        QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_cartBar")));
        QCOMPARE(cart()->count(), 1);
        showCart(kPhone);
        TapGuard::shared().reset();
        QVERIFY(ui->click(QStringLiteral("createOrder_addProd_tap")));
        QTRY_VERIFY(controller()->isSelectProduct());
        QCOMPARE(SessionFixture::route(), RoutePageOrder::createOrderRoute);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The fuel station records a buyer: the buyer line opens its sheet, and the name accepted there
    // is the bill's buyer and shows on the line.
    void theBuyerSheet()
    {
        const DemoLogin cashier = fuelCashier();
        QVERIFY(open(cashier, kDesktop));
        QTRY_VERIFY(controller()->isBuyer());
        QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_buyer_tap")));
        QCOMPARE(ui->text(QStringLiteral("createOrder_buyer_value")), QStringLiteral(" -"));
        QVERIFY(ui->click(QStringLiteral("createOrder_buyer_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_buyerSheet")));
        QQuickItem *field = PageHarness::inside(
            ui->item(QStringLiteral("createOrder_buyerSheet_name")), QStringLiteral("inputTextField"));
        QVERIFY(field);
        field->forceActiveFocus();
        for (const QChar c : QStringLiteral("Lê Văn Tâm"))
            QTest::sendKeyEvent(QTest::Click, ui->window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QVERIFY(ui->click(QStringLiteral("createOrder_buyerSheet_accept_button")));
        QTRY_COMPARE(controller()->buyerName(), QStringLiteral("Lê Văn Tâm"));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("createOrder_buyerSheet")));
        QCOMPARE(ui->text(QStringLiteral("createOrder_buyer_value")), QStringLiteral("Lê Văn Tâm"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theDescriptionSheet()
    {
        QVERIFY(open(cafeCashier(), kDesktop));
        if (!controller()->regions().value(QStringLiteral("GC/BH")).toMap().value(QStringLiteral("active")).toBool())
            QSKIP("the café's display configuration has no description line");
        QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_description_tap")));
        QVERIFY(ui->click(QStringLiteral("createOrder_description_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("createOrder_descriptionSheet")));
        QQuickItem *field = PageHarness::inside(
            ui->item(QStringLiteral("createOrder_descriptionSheet_text")), QStringLiteral("inputTextField"));
        QVERIFY(field);
        field->forceActiveFocus();
        for (const QChar c : QStringLiteral("  Ít đá  "))
            QTest::sendKeyEvent(QTest::Click, ui->window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QVERIFY(ui->click(QStringLiteral("createOrder_descriptionSheet_confirm_button")));
        QTRY_COMPARE(controller()->description(), QStringLiteral("Ít đá"));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("createOrder_descriptionSheet")));
        QCOMPARE(ui->text(QStringLiteral("createOrder_descriptionText_text")), QStringLiteral("Ít đá"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theFuelStationOpensItsScreen_data() { sizes_data(); }
    // The fuel station's cashier opens the screen: it shows, titled "Bán hàng" on the phone,
    // without steppers on its tiles and without the barcode button of the phone's app bar.
    void theFuelStationOpensItsScreen()
    {
        QFETCH(QSize, size);
        QFETCH(QString, layout);
        const DemoLogin cashier = fuelCashier();
        QVERIFY(loginAs(cashier.user, cashier.password, cashier.store));
        finish(Login::login().getAppInfoConfigs());
        Router::instance().push(RoutePageOrder::createOrderRoute);
        RouteEntry *entry = Router::instance().top();
        QVERIFY(entry && controller());
        QVERIFY(ui->open(QStringLiteral("qrc:/Qorv/Bill/qml/order/createorder/CreateOrderPage.qml"),
            {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
            size));
        QTRY_VERIFY_WITH_TIMEOUT(!controller()->isLoading(), 10000);
        QVERIFY(ui->isShown(layout));
        QTRY_VERIFY(controller()->isGas());
        if (size == kPhone) {
            QCOMPARE(ui->text(QStringLiteral("createOrderAppBar_title")), QStringLiteral("Bán hàng"));
            QVERIFY(!ui->isShown(QStringLiteral("createOrder_barcode")));
        }
        QVERIFY(!ui->isShown(QStringLiteral("createOrder_tile_1_stepper")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theFuelPanelSellsByLitreAndByMoney_data() { sizes_data(); }
    // The fuel panel of pump 9002: litres chosen show 5 and mark its button, a typed 12.345 is
    // cut at the store's quantity decimals, a suggestion sells its value, money again shows
    // 50,000; the payment buttons and the debt switch write the bill's payment.
    void theFuelPanelSellsByLitreAndByMoney()
    {
        QFETCH(QSize, size);
        QVERIFY(open(fuelCashier(), size));
        SellGasController *gas = controller()->gas();
        QVERIFY(gas);
        QTRY_COMPARE(controller()->listTableModel()->rowCount(), 4);
        QTRY_COMPARE(ui->text(QStringLiteral("sellTypeGas_value_field")), QStringLiteral("50,000"));
        QCOMPARE(ui->item(QStringLiteral("sellTypeGas_suggestion_1"))->property("chosen").toBool(), true);

        QVERIFY(ui->click(QStringLiteral("sellTypeGas_mode_1")));
        QTRY_COMPARE(gas->sellType(), 1);
        QCOMPARE(ui->text(QStringLiteral("sellTypeGas_value_field")), QStringLiteral("5"));
        QCOMPARE(ui->text(QStringLiteral("sellTypeGas_unit")), QStringLiteral("Lít"));
        QCOMPARE(ui->item(QStringLiteral("sellTypeGas_suggestion_1"))->property("chosen").toBool(), true);
        QCOMPARE(ui->item(QStringLiteral("sellTypeGas_suggestion_0"))->property("chosen").toBool(), false);

        // Typed after the 5: 512.345 litres, written back cut at the quantity decimals.
        QVERIFY(ui->type(QStringLiteral("sellTypeGas_value"), QStringLiteral("12.345")));
        const int scale = controller()->roundScaleQuantity();
        QTRY_COMPARE(ui->text(QStringLiteral("sellTypeGas_value_field")),
            CurrencyUtils::formatCurrencyForeign(QStringLiteral("512.345"), scale));
        QCOMPARE(gas->sellValue(), CurrencyUtils::formatNumberCurrency(gas->valueText()));

        QVERIFY(ui->click(QStringLiteral("sellTypeGas_suggestion_3")));
        QTRY_COMPARE(gas->sellValue(), 15.0);
        QCOMPARE(ui->text(QStringLiteral("sellTypeGas_value_field")), QStringLiteral("15"));
        QCOMPARE(ui->item(QStringLiteral("sellTypeGas_suggestion_3"))->property("chosen").toBool(), true);
        QCOMPARE(controller()->totalAmount(), 386925.0); // 15 × 23,450 = 351,750 and 10 % VAT

        QVERIFY(ui->click(QStringLiteral("sellTypeGas_mode_0")));
        QTRY_COMPARE(ui->text(QStringLiteral("sellTypeGas_value_field")), QStringLiteral("50,000"));
        QCOMPARE(ui->text(QStringLiteral("sellTypeGas_unit")), Tr::instance().t(QStringLiteral("bills_vnd")));
        QCOMPARE(controller()->totalAmount(), 50000.0);

        QCOMPARE(ui->item(QStringLiteral("gasPayment_method_0"))->property("chosen").toBool(), true);
        QVERIFY(ui->click(QStringLiteral("gasPayment_method_1")));
        QTRY_COMPARE(gas->paymentMethodIndex(), 1);
        QCOMPARE(ui->item(QStringLiteral("gasPayment_method_1"))->property("chosen").toBool(), true);
        QVERIFY(ui->click(QStringLiteral("gasPayment_debt_toggle")));
        QTRY_VERIFY(gas->isDebt());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theHosePickerSwitchesTheHose_data() { sizes_data(); }
    // A tap on the pump line opens the hose picker titled "Chọn vòi bơm"; closed with the second
    // hose's row it sells that hose's fuel; closed without a choice it changes nothing.
    void theHosePickerSwitchesTheHose()
    {
        QFETCH(QSize, size);
        QVERIFY(open(fuelCashier(), size));
        QTRY_COMPARE(controller()->listTableModel()->rowCount(), 4);
        UiBus::instance().clearHistory();
        QVERIFY(ui->click(QStringLiteral("createOrder_pump")));
        QTRY_VERIFY(!sheets().isEmpty());
        QCOMPARE(sheets().last(), QStringLiteral("SwitchFaucet.qml"));
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("gas_selectFaucet"));
        UiBus::instance().closeTopSheet();
        QTest::qWait(50);
        QCOMPARE(controller()->tableMap().value(QStringLiteral("id")).toLongLong(), 9101);

        TapGuard::shared().reset();
        QVERIFY(ui->click(QStringLiteral("createOrder_pump")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        UiBus::instance().closeTopSheet(1);
        QTRY_COMPARE(controller()->tableMap().value(QStringLiteral("id")).toLongLong(), 9102);
        QCOMPARE(cart()->count(), 1);
        QCOMPARE(cart()->lineAt(0)->productProductUnitId, 621);
        QTRY_VERIFY(ui->text(QStringLiteral("createOrder_pump_text")).contains(QStringLiteral("Cột bơm 2")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestCreateOrderPage)
#include "tst_createorderpage.moc"
