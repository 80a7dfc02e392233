// The topping picker and the topping-lines sheet in a window with the overlay, driven by their
// objectNames as a cashier taps them: the picker as a desktop sheet and as the phone's route, the
// lines sheet with a quantity change, the removal of a line and another line; no QML warning is
// allowed.

#include "topping/controller/picktoppingctrl.h"
#include "topping/controller/toppingotherctrl.h"
#include "topping/toppingpages.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "utils/tapguard.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "pageharness.h"
#include "tst_toppingfixture.h"
#include "uibusreader.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::test;
using namespace qorv::toppingtest;
using backend::Script;

class TestToppingPages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<PageHarness> ui;

    QString textIn(const QString &within, const QString &name) const
    {
        return PageHarness::textOf(PageHarness::inside(ui->item(within), name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(startCafeBackend(server));
        ui = std::make_unique<PageHarness>();
        QVERIFY(ui->window);
    }
    void init()
    {
        QVERIFY(beginCafeSession(server, fx));
        server.addScript(Script::on("GET", kToppingPath).json(milkTeaGroups()).always());
        TapGuard::shared().reset();
        ui->warnings.clear();
    }
    void cleanup()
    {
        UiBus::instance().reset();
        ui->close();
        QTest::qWait(20);
        Router::instance().clear();
        fx.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // GIVEN a desktop, WHEN a product with a required group is picked, THEN the picker's sheet
    // lists the groups (Size first, marked required); confirming without a size is refused;
    // picking Size L and two pearls shows the running amount, and confirming puts one line with
    // those toppings into the cart and closes the sheet.
    void pickerSheetOnDesktop()
    {
        QVERIFY(ui->showWindow(kDesktopView));
        auto cart = FakeCart::make();
        const auto closeSheets = closeWhenDone();
        cart->settings = settingsOf(true);
        auto picking = cart->addTopping(milkTea(), {});
        QTRY_VERIFY(ui->isShown(QStringLiteral("pickToppingSheet")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pickTopping_topping_0_0")));
        QVERIFY(ui->drawn());
        QCOMPARE(textIn(QStringLiteral("pickTopping_group_0"), QStringLiteral("pickTopping_group_0_name")),
            QStringLiteral("Size"));
        QCOMPARE(textIn(QStringLiteral("pickTopping_group_0"), QStringLiteral("pickTopping_group_0_required")),
            QStringLiteral("(Bắt buộc)"));
        QCOMPARE(textIn(QStringLiteral("pickTopping_group_1"), QStringLiteral("pickTopping_group_1_required")),
            QStringLiteral("Không bắt buộc"));
        QCOMPARE(PageHarness::textOf(ui->item(QStringLiteral("pickTopping_name"))), QStringLiteral("Trà sữa"));
        QCOMPARE(PageHarness::textOf(ui->item(QStringLiteral("pickTopping_price"))), QStringLiteral("25,000 ₫"));
        QCOMPARE(textIn(QStringLiteral("pickTopping_topping_1_0"), QStringLiteral("pickTopping_topping_1_0_stock")),
            QStringLiteral("Còn: 3"));
        QVERIFY(!ui->isShown(QStringLiteral("pickTopping_back"))); // the wide layout has none

        QVERIFY(ui->click(QStringLiteral("pickTopping_confirm_button")));
        QCOMPARE(lastShown(QStringLiteral("snackbar"))->text, QStringLiteral("order_primaryToppingEmpty"));
        QVERIFY(ui->isShown(QStringLiteral("pickToppingSheet")));

        QVERIFY(ui->click(QStringLiteral("pickTopping_topping_0_0_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pickTopping_topping_0_0_quantity")));
        QVERIFY(ui->drawn());
        QVERIFY(ui->isShown(QStringLiteral("pickTopping_topping_1_0_plus")));
        QVERIFY(ui->click(QStringLiteral("pickTopping_topping_1_0_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pickTopping_topping_1_0_quantity")));
        QVERIFY(ui->drawn());
        QVERIFY(ui->click(PageHarness::inside(
            ui->item(QStringLiteral("pickTopping_topping_1_0_quantity")), QStringLiteral("quantityPlus"))));
        // 25 000 + 10 000 + 2 × 5 000
        auto *c = Registry::instance().find<PickToppingCtrl>();
        QTRY_COMPARE(c->totalAmountCart(), 45000.0);
        QCOMPARE(ui->fieldText(QStringLiteral("pickTopping_quantity")), QStringLiteral("1"));

        TapGuard::shared().reset();
        QVERIFY(ui->click(QStringLiteral("pickTopping_confirm_button")));
        QTRY_VERIFY(picking.isReady());
        QTRY_VERIFY(!ui->isShown(QStringLiteral("pickToppingSheet")));
        QCOMPARE(cart->lines.size(), 1);
        QCOMPARE(cart->lines.first()->toppings.size(), 2);
        QCOMPARE(cart->lines.first()->toppings.last().quantity, 2.0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a phone, THEN the picker is the route's page with a back button; typing the product's
    // quantity shows the amount; the close icon goes back without a line.
    void pickerRouteOnPhone()
    {
        auto cart = FakeCart::make();
        const auto closeSheets = closeWhenDone();
        AppConfig::instance().setViewSize(kPhoneView);
        auto picking = cart->addTopping(milkTea(), {});
        QCOMPARE(SessionFixture::route(), ToppingPages::pickToppingRoute);
        RouteEntry *entry = Router::instance().top();
        QVERIFY(ui->open(ToppingPages::pickToppingPage.toString(),
            {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                {QStringLiteral("routeEntry"), QVariant::fromValue(entry)}},
            kPhone));
        QVERIFY(ui->isShown(QStringLiteral("pickToppingPage")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pickTopping_topping_0_1")));
        QVERIFY(ui->drawn());
        QVERIFY(ui->isShown(QStringLiteral("pickTopping_back")));
        QVERIFY(ui->click(QStringLiteral("pickTopping_topping_0_1_tap"))); // Size M, 0 ₫
        QTRY_COMPARE(ui->fieldText(QStringLiteral("pickTopping_quantity")), QStringLiteral("1"));
        QVERIFY(ui->click(
            PageHarness::inside(ui->item(QStringLiteral("pickTopping_quantity")), QStringLiteral("quantityPlus"))));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("pickTopping_quantity")), QStringLiteral("2"));
        auto *c = qobject_cast<PickToppingCtrl *>(entry->controller());
        QTRY_COMPARE(c->totalAmountCart(), 50000.0);
        QVERIFY(ui->click(QStringLiteral("pickTopping_close_tap")));
        QTRY_VERIFY(picking.isReady());
        QVERIFY(SessionFixture::route() != ToppingPages::pickToppingRoute);
        QVERIFY(cart->lines.isEmpty());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The route opened without an argument (as a smoke run of every route does) shows an empty
    // picker without a warning, at both sizes.
    void emptyRoutePage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << kPhone;
        QTest::newRow("desktop") << kDesktop;
    }
    void emptyRoutePage()
    {
        QFETCH(QSize, size);
        AppConfig::instance().setViewSize(size);
        Router::instance().push(ToppingPages::pickToppingRoute);
        RouteEntry *entry = Router::instance().top();
        QVERIFY(ui->open(ToppingPages::pickToppingPage.toString(),
            {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                {QStringLiteral("routeEntry"), QVariant::fromValue(entry)}},
            size));
        QVERIFY(ui->isShown(QStringLiteral("pickToppingPage")));
        QVERIFY(ui->drawn());
        QCOMPARE(PageHarness::textOf(ui->item(QStringLiteral("pickTopping_name"))), QString());
        QVERIFY(ui->click(QStringLiteral("pickTopping_close_tap")));
        QTRY_VERIFY(SessionFixture::route() != ToppingPages::pickToppingRoute);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN two topping lines of the tea, THEN the sheet shows each with its amount and toppings;
    // the minus of the last cup removes that line; "another line" opens the picker over the
    // sheet, and confirming it closes both with a new cart line.
    void toppingLinesSheet()
    {
        QVERIFY(ui->showWindow(kDesktopView));
        auto cart = FakeCart::make();
        const auto closeSheets = closeWhenDone();
        auto pearls = milkTea(2);
        pearls->idUpdateTopping = 11;
        pearls->isSelected = true;
        pearls->totalAmountMax = 70000;
        pearls->toppings = {toppingOf(2001, QStringLiteral("Trân châu đen"), 2, 5000)};
        auto jelly = milkTea(1);
        jelly->idUpdateTopping = 12;
        jelly->isSelected = true;
        jelly->totalAmountMax = 32000;
        jelly->toppings = {toppingOf(2002, QStringLiteral("Thạch dừa"), 1, 7000)};
        cart->lines = {pearls, jelly};
        ToppingArgument a = cart->argumentFor(milkTea(), {});
        a.listProductTopping = cart->lines;
        auto sheet = ToppingPages::openToppingOther(a);
        QTRY_VERIFY(ui->isShown(QStringLiteral("toppingOther_line_1")));
        QVERIFY(ui->drawn());
        QCOMPARE(PageHarness::textOf(ui->item(QStringLiteral("bottomSheet_title"))), QStringLiteral("Trà sữa"));
        QCOMPARE(
            PageHarness::textOf(ui->item(QStringLiteral("toppingOther_line_0_amount"))), QStringLiteral("70,000 ₫"));
        QCOMPARE(textIn(QStringLiteral("toppingOther_line_0_toppings"), QStringLiteral("orderToppingText_text")),
            QStringLiteral("x2 Trân châu đen"));
        QCOMPARE(ui->fieldText(QStringLiteral("toppingOther_line_1_quantity")), QStringLiteral("1"));

        QVERIFY(ui->click(PageHarness::inside(
            ui->item(QStringLiteral("toppingOther_line_1_quantity")), QStringLiteral("quantityMinus"))));
        QTRY_COMPARE(cart->lines.size(), 1);
        QTRY_VERIFY(!ui->isShown(QStringLiteral("toppingOther_line_1")));

        QVERIFY(ui->click(QStringLiteral("toppingOther_addMore_button")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pickToppingSheet")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("pickTopping_topping_0_0")));
        QVERIFY(ui->drawn());
        QVERIFY(ui->click(QStringLiteral("pickTopping_topping_0_0_tap")));
        TapGuard::shared().reset();
        QVERIFY(ui->click(QStringLiteral("pickTopping_confirm_button")));
        QTRY_VERIFY(sheet.isReady());
        QTRY_VERIFY(!ui->isShown(QStringLiteral("toppingOtherSheet")));
        QCOMPARE(cart->lines.size(), 2);
        QCOMPARE(cart->lines.last()->toppings.first().productName, QStringLiteral("Size L"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestToppingPages)
#include "tst_toppingpages.moc"
