// The tax reduction of the bill being sold, set through its page against the in-process
// stand-in: what the page is given, the bill's totals after the choice, closing without a choice,
// and the stored bill carrying the reduction.
#include "discountvat/controller/discountvatctrlimp.h"
#include "discountvat/discountvatmodel.h"
#include "utils/routepageorder.h"

#include "createordertesthelpers.h"
#include "savetesthelpers.h"

#include <QJsonObject>
#include <QSignalSpy>

using namespace qorv;
using namespace qorv::test;

class TestDiscountVatOrder : public QObject, public SaveFixture
{
    Q_OBJECT

    /// The tax-reduction store with a cart of `n` products; the page opened on it.
    CreateOrderCtrlImp *openedWithPage(int n = 2)
    {
        s->company->discountVat = 1;
        s->company->invoiceType = 0;
        CreateOrderCtrlImp *c = opened();
        if (!c)
            return nullptr;
        pick(c, n);
        c->changeDiscountVatOrder();
        return c;
    }
    /// The tax-reduction store with one product of 1,000,000 before tax (no VAT) in the cart.
    CreateOrderCtrlImp *openedWithAMillion()
    {
        s->company->discountVat = 1;
        s->company->invoiceType = 0;
        CreateOrderCtrlImp *c = opened();
        if (!c)
            return nullptr;
        const auto line = product(301, QStringLiteral("Bộ quà"), 1'000'000);
        showProducts(*c, {line});
        c->selectProduct(gridRow(*c, line));
        return c;
    }
    /// The page's own controller over what the open page was given.
    static std::unique_ptr<DiscountVatCtrlImp> pageOnTop()
    {
        auto page = std::make_unique<DiscountVatCtrlImp>(DiscountVatModel::fromVariant(pageModel()));
        page->onInit();
        return page;
    }
    /// "Đồng ý" on `page`: the open sheet closes with its result.
    static bool confirm(DiscountVatCtrl &page)
    {
        QSignalSpy closed(&page, &DiscountVatCtrl::closeRequested);
        page.confirmDiscount();
        return closed.size() == 1 && closeSheet(closed.first().first());
    }
    static QVariantMap pageModel()
    {
        const QVariantList open = UiBus::instance().sheets();
        if (open.isEmpty())
            return {};
        return open.last().toMap().value(QStringLiteral("properties")).toMap().value(QStringLiteral("model")).toMap();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startCase()); }
    void init() { startTest(); }
    void cleanup() { endTest(); }

    void thePageIsGivenTheBill()
    {
        CreateOrderCtrlImp *c = openedWithPage();
        QVERIFY(c);
        const QVariantList open = UiBus::instance().sheets();
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.last().toMap().value(QStringLiteral("component")).toUrl(), OrderSheets::discountVat());
        QCOMPARE(open.last().toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Giảm trừ thuế (%)"));
        const QVariantMap model = pageModel();
        QCOMPARE(model.value(QStringLiteral("totalPreTax")).toDouble(), c->state().orderModel.totalPreTax);
        QCOMPARE(model.value(QStringLiteral("discountVatAmount")).toDouble(), 0.0);
        QVERIFY(model.value(QStringLiteral("discountVatRate")).isNull());
        QCOMPARE(model.value(QStringLiteral("haveDiscountVat")).toBool(), false);
        QVERIFY(closeSheet());
    }

    // A store that reduces tax per line opens the page switched on, though the bill has none.
    void aPerLineStoreOpensThePageSwitchedOn()
    {
        s->company->taxReductionType = 1;
        CreateOrderCtrlImp *c = openedWithPage();
        QVERIFY(c);
        QVERIFY(c->isTaxReductionProduct());
        QVERIFY(!c->haveDiscountVat());
        QCOMPARE(pageModel().value(QStringLiteral("haveDiscountVat")).toBool(), true);
        QVERIFY(closeSheet());
        QVERIFY(!c->haveDiscountVat());
    }

    void theChoiceAppliesAndIsSaved()
    {
        CreateOrderCtrlImp *c = openedWithPage();
        QVERIFY(c);
        const double preTax = c->state().orderModel.totalPreTax;
        QVERIFY(preTax > 0);
        const double totalBefore = c->totalAmount();

        // The page's own controller over what it was given: on, then 5 %.
        DiscountVatCtrlImp page(DiscountVatModel::fromVariant(pageModel()));
        page.onInit();
        page.changeSwitch(true);
        page.selectRate(5);
        const double reduction = DiscountVatCtrl::reductionOf(preTax, 5, 0);
        QVERIFY(reduction > 0);
        QSignalSpy closed(&page, &DiscountVatCtrl::closeRequested);
        page.confirmDiscount();
        QCOMPARE(closed.size(), 1);
        QVERIFY(closeSheet(closed.first().first()));

        QVERIFY(c->haveDiscountVat());
        QCOMPARE(c->discountVatRate().toInt(), 5);
        QCOMPARE(c->discountVatAmount(), reduction);
        QCOMPARE(c->totalAmount(), totalBefore - reduction);

        // Opened again, the page is given the reduction as it stands.
        c->changeDiscountVatOrder();
        const QVariantMap again = pageModel();
        QCOMPARE(again.value(QStringLiteral("discountVatAmount")).toDouble(), reduction);
        QCOMPARE(again.value(QStringLiteral("discountVatRate")).toInt(), 5);
        QCOMPARE(again.value(QStringLiteral("haveDiscountVat")).toBool(), true);
        QVERIFY(closeSheet());

        // The stored bill carries it.
        c->save();
        QTRY_VERIFY(!creates().isEmpty() && !c->isSaving());
        const QJsonObject bill = lastCreate();
        QCOMPARE(bill.value(QStringLiteral("haveDiscountVat")).toBool(), true);
        QCOMPARE(bill.value(QStringLiteral("discountVatRate")).toInt(), 5);
        QCOMPARE(bill.value(QStringLiteral("discountVatAmount")).toDouble(), reduction);
    }

    void theSavedBillCarriesTheReduction_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("typed"); // typed over the computed amount; "" none
        QTest::addColumn<bool>("on");
        QTest::addColumn<QByteArray>("have");
        QTest::addColumn<QByteArray>("wireRate");
        QTest::addColumn<QByteArray>("wireAmount");
        QTest::addColumn<QByteArray>("wireTotal");
        // 1,000,000 × r / 100 × 0.2, positive, taken off the bill.
        QTest::newRow("5 %") << 5 << "" << true << QByteArray("true") << QByteArray("5") << QByteArray("10000")
                             << QByteArray("990000");
        QTest::newRow("1 %") << 1 << "" << true << QByteArray("true") << QByteArray("1") << QByteArray("2000")
                             << QByteArray("998000");
        QTest::newRow("2 %") << 2 << "" << true << QByteArray("true") << QByteArray("2") << QByteArray("4000")
                             << QByteArray("996000");
        QTest::newRow("3 %") << 3 << "" << true << QByteArray("true") << QByteArray("3") << QByteArray("6000")
                             << QByteArray("994000");
        QTest::newRow("12,345 typed at 3 %") << 3 << "12345" << true << QByteArray("true") << QByteArray("3")
                                             << QByteArray("12345") << QByteArray("987655");
        // Switched off again: no rate, no amount.
        QTest::newRow("switched off") << 5 << "" << false << QByteArray("false") << QByteArray("0")
                                      << QByteArray("null") << QByteArray("1000000");
    }
    // GIVEN a bill of 1,000,000 before tax at a store that reduces tax on the whole bill, WHEN the
    // cashier sets the reduction on its page and saves, THEN the stored bill carries the switch,
    // the rate and the positive amount, and its total is less by that amount.
    void theSavedBillCarriesTheReduction()
    {
        QFETCH(int, rate);
        QFETCH(QString, typed);
        QFETCH(bool, on);
        QFETCH(QByteArray, have);
        QFETCH(QByteArray, wireRate);
        QFETCH(QByteArray, wireAmount);
        QFETCH(QByteArray, wireTotal);
        CreateOrderCtrlImp *c = openedWithAMillion();
        QVERIFY(c);
        QCOMPARE(c->state().orderModel.totalPreTax, 1'000'000.0);
        c->changeDiscountVatOrder();
        auto page = pageOnTop();
        page->changeSwitch(true);
        page->selectRate(rate);
        if (!typed.isEmpty())
            page->typeAmount(typed);
        if (!on)
            page->changeSwitch(false);
        QVERIFY(confirm(*page));

        c->save();
        QTRY_VERIFY(!creates().isEmpty() && !c->isSaving());
        const QJsonObject bill = lastCreate();
        QCOMPARE(writtenKeys(creates().last().body), kBillKeys);
        QCOMPARE(valueText(bill, "haveDiscountVat"), have);
        QCOMPARE(valueText(bill, "discountVatRate"), wireRate);
        QCOMPARE(valueText(bill, "discountVatAmount"), wireAmount);
        QCOMPARE(valueText(bill, "totalPreTax"), QByteArray("1000000"));
        QCOMPARE(valueText(bill, "totalAmount"), wireTotal);
    }

    // GIVEN a stored bill opened again for editing, WHEN the cashier closes the tax-reduction
    // page without a choice, THEN the bill is not changed; WHEN a reduction is chosen, THEN it
    // counts as changed and the update carries the reduction.
    void aReductionChangesASavedBill()
    {
        s->company->discountVat = 1;
        s->company->invoiceType = 0;
        CreateOrderCtrlImp *first = opened();
        QVERIFY(first);
        const OrderModelMB stored = storedCafeBill(first);
        QVERIFY(stored.id);
        Router::instance().back();
        QTRY_VERIFY(!Registry::instance().isRegistered<CreateOrderCtrl>());
        CreateOrderCtrlImp *c = opened(101, QVariant::fromValue(argumentOf(stored)));
        QVERIFY(c && c->isUpdate());
        c->checkUpdate();
        QVERIFY(!c->isChanged());

        c->changeDiscountVatOrder();
        QVERIFY(closeSheet());
        QVERIFY(!c->isChanged());

        c->changeDiscountVatOrder();
        auto page = pageOnTop();
        page->changeSwitch(true);
        page->selectRate(5);
        const double reduction = DiscountVatCtrl::reductionOf(c->state().orderModel.totalPreTax, 5, 0);
        QVERIFY(reduction > 0);
        QVERIFY(confirm(*page));
        QVERIFY(c->isChanged());

        c->save();
        QTRY_VERIFY(closedWith->has_value());
        const auto updates = server.requestsTo(kUpdate);
        QCOMPARE(updates.size(), 1);
        const QJsonObject bill = updates.first().jsonObject();
        QCOMPARE(bill.value(QStringLiteral("id")).toInteger(), *stored.id);
        QCOMPARE(bill.value(QStringLiteral("haveDiscountVat")).toBool(), true);
        QCOMPARE(bill.value(QStringLiteral("discountVatRate")).toInt(), 5);
        QCOMPARE(bill.value(QStringLiteral("discountVatAmount")).toDouble(), reduction);
    }

    void closingWithoutAChoiceChangesNothing()
    {
        CreateOrderCtrlImp *c = openedWithPage();
        QVERIFY(c);
        const double total = c->totalAmount();
        const bool changed = c->isChanged();
        QVERIFY(closeSheet());
        QVERIFY(!c->haveDiscountVat());
        QCOMPARE(c->discountVatAmount(), 0.0);
        QCOMPARE(c->totalAmount(), total);
        QCOMPARE(c->isChanged(), changed);
    }
};

QTEST_MAIN(TestDiscountVatOrder)
#include "tst_discountvatorder.moc"
