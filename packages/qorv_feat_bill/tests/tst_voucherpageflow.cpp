// The voucher page over its real controller, opened from the promotion row of the create-order
// screen against the stand-in back-end: a member's small bill in a store that combines vouchers
// takes a bill discount and a voucher together, the page shows the total capped at the order
// amount, and after "Áp dụng" the promotion row shows what the bill now carries. No QML warning is
// allowed.

#include "createorder/controller/createorderctrlimp.h"
#include "voucher/voucherctrl.h"

#include "utils/currencyutils.h"
#include "utils/tapguard.h"

#include <QJsonDocument>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "createordertesthelpers.h"
#include "pageharness.h"
#include "savetesthelpers.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::test;

namespace {
const QString kScreenPage = QStringLiteral("qrc:/Qorv/Bill/qml/order/createorder/CreateOrderPage.qml");

QString money(double value)
{
    return CurrencyUtils::formatCurrencyForeign(value) + QStringLiteral(" ₫");
}

CustomerResponse member(qint64 id)
{
    CustomerResponse c;
    c.id = id;
    c.name = QStringLiteral("Hội viên %1").arg(id);
    c.type = 1;
    return c;
}
} // namespace

class TestVoucherPageFlow : public QObject, public SaveFixture
{
    Q_OBJECT

    std::unique_ptr<PageHarness> ui;

    /// No QML warning; a failure lists the warnings and the sheets the UI bus still shows (not
    /// the shared check: the sheets left open tell where the flow stopped).
    void noWarningsListingSheets()
    {
        QVERIFY2(ui->warnings.isEmpty(),
            qPrintable(ui->warnings.join(QLatin1Char('\n')) + QLatin1Char('\n')
                + QString::fromUtf8(QJsonDocument::fromVariant(UiBus::instance().sheets()).toJson())));
    }

    /// The card of voucher `id` on the page, -1 when it is not listed.
    static int cardOf(VoucherCtrl *page, qint64 id)
    {
        const QList<VoucherCard> &cards = page->cards()->cards();
        for (int row = 0; row < cards.size(); ++row) {
            if (cards[row].voucher.value(QStringLiteral("id")).toLongLong() == id)
                return row;
        }
        return -1;
    }
    /// Scrolls the page's list to the card and taps its tick, as a finger does.
    bool tick(int row)
    {
        QQuickItem *list = ui->item(QStringLiteral("voucherPage_list"));
        if (!list || row < 0)
            return false;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4 /* Contain */));
        const QString tap = QStringLiteral("voucherPage_card_%1_tick_tap").arg(row);
        if (!QTest::qWaitFor([&] { return ui->isShown(tap); }, 3000))
            return false;
        TapGuard::shared().reset();
        return ui->click(tap);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(startCase());
        ui = std::make_unique<PageHarness>();
        QVERIFY(ui->window);
    }
    void init()
    {
        startTest();
        TapGuard::shared().reset();
        ui->warnings.clear();
    }
    void cleanup()
    {
        UiBus::instance().reset();
        ui->close();
        QTest::qWait(20);
        Router::instance().clear();
        endTest();
    }
    void cleanupTestCase() { ui.reset(); }

    void billDiscountAndVoucherCappedAtTheOrder()
    {
        // GIVEN a member's bill of one drink under 33,000 ₫ in a store that combines vouchers, on
        // the desktop layout with the payment details open
        s->company->voucherApply = 1;
        s->company->combineVoucherApply = 1;
        DisplayConfigModel promotions;
        promotions.code = QStringLiteral("KM/BH");
        promotions.displayName = QStringLiteral("Khuyến mại");
        promotions.active = true;
        QVERIFY(AppInfor::instance().updateDisplayConfig({promotions}));
        CreateOrderCtrlImp *c = opened();
        QVERIFY(c);
        finish(c->getCustomer(member(2)));
        int cheap = -1;
        for (int row = 1; row < c->listProductModel()->count() && cheap < 0; ++row) {
            const Line l = c->listProductModel()->lineAt(row);
            if (!l->haveTopping && !l->inventoryTracking && l->salePrice > 0 && l->salePrice < 33000)
                cheap = row;
        }
        QVERIFY(cheap > 0);
        c->selectProduct(cheap);
        QTRY_COMPARE(c->listProductOrderModel()->count(), 1);
        QVERIFY(c->state().listVoucher.isEmpty());
        RouteEntry *entry = Router::instance().top();
        QVERIFY(ui->open(kScreenPage,
            {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(c)},
                {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
            kDesktop));
        if (!c->isExpandPayment())
            c->togglePaymentDetail();
        QTRY_VERIFY(ui->isShown(QStringLiteral("voucherWidget_row")));
        QCOMPARE(ui->text(QStringLiteral("voucherWidget_state")), QStringLiteral("Chọn khuyến mại"));

        // WHEN the cashier opens the promotion row's page and ticks the 10 % tier (KM09) and the
        // 30,000 ₫ voucher (KM13)
        QVERIFY(ui->drawn()); // the footer's lines moved down for the row
        QVERIFY(ui->click(QStringLiteral("voucherWidget_tap")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        QTRY_VERIFY2(ui->isShown(QStringLiteral("voucherPage")),
            qPrintable(QJsonDocument::fromVariant(UiBus::instance().sheets()).toJson()));
        auto *page = Registry::instance().find<VoucherCtrl>();
        QVERIFY(page);
        QTRY_VERIFY(cardOf(page, 13) >= 0);
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Mã khuyến mại"));
        QVERIFY(page->isCombine());
        const double amount = page->amount();
        QVERIFY(amount > 0 && amount < 33000);
        QVERIFY(tick(cardOf(page, 9)));
        QVERIFY(tick(cardOf(page, 13)));

        // THEN both tick, and the page shows their names and the total capped at the bill
        QTRY_COMPARE(page->listVoucherSelected().size(), 2);
        const double total = std::min(amount, amount * 10 / 100 + 30000);
        QCOMPARE(total, amount);
        QCOMPARE(page->discountTotal(), total);
        QTRY_VERIFY(ui->item(QStringLiteral("voucherPage_card_%1").arg(cardOf(page, 9)))->property("ticked").toBool());
        QVERIFY(ui->item(QStringLiteral("voucherPage_card_%1").arg(cardOf(page, 13)))->property("ticked").toBool());
        QVERIFY(page->selectedNames().contains(QStringLiteral("Voucher giảm 30.000")));
        QCOMPARE(
            ui->text(QStringLiteral("voucherPage_applied")), QStringLiteral("Đã áp dụng: ") + page->selectedNames());
        QCOMPARE(
            ui->text(QStringLiteral("voucherPage_apply_label")), QStringLiteral("Áp dụng | Đã giảm ") + money(total));

        // WHEN the choice is applied THEN the sheet closes and the promotion row shows both
        // promotions and the money they take off
        TapGuard::shared().reset();
        QVERIFY(ui->click(QStringLiteral("voucherPage_apply")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("voucherPage")));
        QTRY_COMPARE(c->state().listVoucher.size(), 2);
        QTRY_VERIFY(ui->isShown(QStringLiteral("voucherWidget_tag")));
        QVERIFY(ui->text(QStringLiteral("voucherWidget_names")).contains(QStringLiteral("Voucher giảm 30.000")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("voucherWidget_discount")));
        QCOMPARE(ui->item(QStringLiteral("voucherWidget_discount"))->property("valueText").toString(),
            QStringLiteral("- ") + money(c->discountAmount()));
        QCOMPARE(c->discountAmount(), total);
        noWarningsListingSheets();
    }
};

QTEST_MAIN(TestVoucherPageFlow)
#include "tst_voucherpageflow.moc"
