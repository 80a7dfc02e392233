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
