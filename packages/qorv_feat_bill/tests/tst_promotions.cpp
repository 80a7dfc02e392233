// The promotions of a bill against the in-process stand-in back-end: the offer loaded for the
// customer, the tiered discounts that apply themselves, the one-promotion rule, the gift tiers and
// their candidates, the voucher page's selection and confirmation, and the page's choice applied
// to the bill and carried by the saved bill.
#include "createorder/subcontroller/producthandlingctrlimp.h"
#include "createorder/subcontroller/promotionhanlingctrl.h"
#include "createorder/utils/voucherutils.h"
#include "voucher/getvoucherctrl.h"
#include "voucher/voucherctrlimp.h"

#include "platform/record/recordio.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>

#include "createordertesthelpers.h"
#include "savetesthelpers.h"
#include "testjson.h"
#include "uibusreader.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kOffer = QStringLiteral("/api/client/page/voucher/get-for-bill");
const QString kUnits = QStringLiteral("/api/client/page/product-unit/get-by-ids");
const QString kGroups = QStringLiteral("/api/client/page/product-group/get-by-ids");

CustomerResponse member(qint64 id)
{
    CustomerResponse c;
    c.id = id;
    c.name = QStringLiteral("Hội viên %1").arg(id);
    c.type = 1;
    return c;
}

QList<qint64> idsOf(const QList<Voucher> &list)
{
    QList<qint64> ids;
    for (const Voucher &v : list)
        ids << v.id;
    return ids;
}

int rowOf(const VoucherCtrl &page, qint64 id)
{
    for (int row = 0; row < page.listVoucher().size(); ++row) {
        if (page.listVoucher().at(row).id == id)
            return row;
    }
    return -1;
}

std::shared_ptr<OrderProductMB> giftOf(qint64 voucherId, qint64 unitId, qint64 idOld)
{
    auto g = product(unitId, QStringLiteral("Bánh flan"), 18000);
    g->isPromotion = true;
    g->isSelected = true;
    g->idOld = idOld;
    g->feature = OrderProductMB::PromotionLine;
    Conditions tier;
    tier.idVoucher = voucherId;
    tier.type = Voucher::GiftForBillAmount;
    tier.discountPercent = 100;
    tier.minValue = 100000;
    g->conditions = tier;
    return g;
}
} // namespace

class TestPromotions : public QObject, public SaveFixture
{
    Q_OBJECT

    /// The screen opened for a store that applies promotions, the member's offer loaded.
    CreateOrderCtrlImp *openedFor(qint64 customerId, int combine = 0)
    {
        s->company->voucherApply = 1;
        s->company->combineVoucherApply = combine;
        CreateOrderCtrlImp *c = opened();
        if (c && customerId != 0)
            finish(c->getCustomer(member(customerId)));
        return c;
    }

    /// Raises the cart to at least `amount`: the first plain product, tapped until it is reached.
    Line fillTo(CreateOrderCtrlImp *c, double amount)
    {
        const QList<Line> one = pick(c, 1);
        if (one.isEmpty())
            return {};
        for (int guard = 0; c->amountSum() < amount && guard < 100; ++guard)
            c->selectProduct(gridRow(*c, one.first()));
        return one.first();
    }

    /// A voucher page over the bill of `c`, loaded.
    std::unique_ptr<VoucherCtrlImp> page(CreateOrderCtrlImp *c, VoucherArgument argument)
    {
        auto p = std::make_unique<VoucherCtrlImp>(std::move(argument), c);
        finish(p->initialLoad());
        return p;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startCase()); }
    void init() { startTest(); }
    void cleanup() { endTest(); }

    // ---- the offer ----

    void theOfferLoadsOnlyWhenTheStoreAppliesPromotions_data()
    {
        QTest::addColumn<int>("voucherApply");
        QTest::addColumn<bool>("requested");
        QTest::newRow("voucherApply 1: the offer is asked for") << 1 << true;
        QTest::newRow("voucherApply 0: no request at all") << 0 << false;
    }
    void theOfferLoadsOnlyWhenTheStoreAppliesPromotions()
    {
        QFETCH(int, voucherApply);
        QFETCH(bool, requested);
        // GIVEN a store whose promotion option is set so
        s->company->voucherApply = voucherApply;
        // WHEN the screen opens and a member is chosen
        CreateOrderCtrlImp *c = opened();
        QVERIFY(c);
        finish(c->getCustomer(member(2)));
        // THEN the offer was asked for the member (and first without a customer), or never
        const auto asked = server.requestsTo(kOffer);
        QCOMPARE(!asked.isEmpty(), requested);
        if (requested) {
            QCOMPARE(asked.first().queryValue(QStringLiteral("customerId")), QStringLiteral("0"));
            QCOMPARE(asked.last().queryValue(QStringLiteral("customerId")), QStringLiteral("2"));
            QVERIFY(!c->state().listVoucherAuto.isEmpty());
        } else {
            QVERIFY(c->state().listVoucherAuto.isEmpty());
            QVERIFY(server.requestsTo(kUnits).isEmpty());
        }
    }

    void theOfferFollowsTheCustomerAndTheKeyword_data()
    {
        QTest::addColumn<qint64>("customerId");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QList<qint64>>("ids");
        // The bill page leaves buy-X-get-Y (2, 12) to the lines' pages.
        QTest::newRow("member 2") << qint64(2) << QString() << QList<qint64>{1, 7, 8, 9, 10, 11, 13, 14};
        QTest::newRow("member 3 has one of its own")
            << qint64(3) << QString() << QList<qint64>{1, 7, 8, 9, 10, 11, 13, 14, 15};
        QTest::newRow("the walk-in customer") << qint64(1) << QString() << QList<qint64>{1};
        QTest::newRow("keyword, folded and trimmed")
            << qint64(2) << QStringLiteral("  voucher ") << QList<qint64>{13, 14};
    }
    void theOfferFollowsTheCustomerAndTheKeyword()
    {
        QFETCH(qint64, customerId);
        QFETCH(QString, keyword);
        QFETCH(QList<qint64>, ids);
        CreateOrderCtrlImp *c = openedFor(0);
        VoucherArgument a;
        a.customerId = customerId;
        auto p = page(c, a);
        QAbstractItemModelTester tester(p->cards());
        if (!keyword.isEmpty())
            finish(p->functionSearch(keyword));
        QCOMPARE(idsOf(p->listVoucher()), ids);
        QCOMPARE(server.requestsTo(kOffer).last().queryValue(QStringLiteral("keyword")), keyword.trimmed());
    }

    void aFailedOfferLeavesTheListAsItWas()
    {
        CreateOrderCtrlImp *c = openedFor(0);
        VoucherArgument a;
        a.customerId = 2;
        auto p = page(c, a);
        const QList<qint64> before = idsOf(p->listVoucher());
        QVERIFY(!before.isEmpty());
        server.addScript(Script::on("GET", kOffer).status(500).json(J("{'status':false}")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("promotions offered for the bill did not load"));
        QVERIFY(!finish(p->getAllVoucher()));
        QCOMPARE(idsOf(p->listVoucher()), before);
    }

    // ---- tiered discounts that apply themselves ----

    void aTieredDiscountAppliesItselfOnlyWithAutoApply_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QList<qint64>>("applied");
        // KM07 applies itself (its best tier); KM08 holds too but waits for the cashier.
        QTest::newRow("below every tier: nothing") << 30000.0 << QList<qint64>{};
        QTest::newRow("from 100.000: the 5% tier") << 100000.0 << QList<qint64>{7};
        QTest::newRow("from 150.000: the better of the overlapping tiers") << 150000.0 << QList<qint64>{7};
    }
    void aTieredDiscountAppliesItselfOnlyWithAutoApply()
    {
        QFETCH(double, amount);
        QFETCH(QList<qint64>, applied);
        CreateOrderCtrlImp *c = openedFor(2);
        QVERIFY(c);
        fillTo(c, amount);
        const double a = c->amountSum();
        QCOMPARE(idsOf(c->state().listVoucher), applied);
        double expected = 0;
        if (a >= 150000)
            expected = std::max(20000.0, std::round(a * 5 / 100));
        else if (a >= 100000)
            expected = std::round(a * 5 / 100);
        QCOMPARE(amountVoucher(c->state()), expected);
    }

    void theOnePromotionRuleKeepsTheBestTieredDiscount()
    {
        // GIVEN a one-promotion store, a member's bill of 200.000 or more with KM07 applied
        CreateOrderCtrlImp *c = openedFor(2, 0);
        fillTo(c, 200000);
        QCOMPARE(idsOf(c->state().listVoucher), (QList<qint64>{7}));
        // WHEN the cashier's KM08 (15.000) joins it
        CreateOrderState &st = c->state();
        Voucher km08;
        for (const Voucher &v : p0(c))
            if (v.id == 8)
                km08 = v;
        km08.isSelected = true;
        GetVoucherCtrl(*c).applyVoucher(
            [&] {
                VoucherArgument r;
                r.listVoucher = {km08};
                return r;
            }(),
            std::nullopt);
        // THEN a single tiered discount stays: the better one of the two
        const double a = c->amountSum();
        const double best07 = std::max(20000.0, std::round(a * 5 / 100));
        QCOMPARE(st.listVoucher.size(), 1);
        QCOMPARE(st.listVoucher.first().id, best07 >= 15000 ? qint64(7) : qint64(8));
    }

    void aGiftPromotionTakesThePlaceOfTheTieredDiscount()
    {
        // GIVEN a one-promotion store, a member's bill with KM07 applied by itself
        CreateOrderCtrlImp *c = openedFor(2, 0);
        fillTo(c, 200000);
        QCOMPARE(idsOf(c->state().listVoucher), (QList<qint64>{7}));
        // WHEN the bill's page closes with KM10 and one gift
        Voucher km10;
        for (const Voucher &v : p0(c))
            if (v.id == 10)
                km10 = v;
        km10.isSelected = true;
        km10.isProductPromotion = true;
        const auto gift = giftOf(10, 990001, 381);
        c->openVouchers();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        VoucherArgument result;
        result.listVoucher = {km10};
        result.listProductSelected = {gift};
        QVERIFY(closeSheet(QVariant::fromValue(result)));
        // THEN the gift promotion stays alone and its gift is a cart line
        QTRY_COMPARE(idsOf(c->state().listVoucher), (QList<qint64>{10}));
        QVERIFY(std::any_of(c->state().listProductOrder.cbegin(), c->state().listProductOrder.cend(),
            [](const Line &l) { return l->isPromotion && l->idOld == 381; }));
        QCOMPARE(amountVoucher(c->state()), 0.0);
    }

    // ---- gift tiers and candidates ----

    void giftTiersAreStampedAndSpread()
    {
        CreateOrderCtrlImp *c = openedFor(2);
        const PromotionHanlingCtrl &p = c->promotionHanlingCtrl();
        QVERIFY(!p.listConditionPromotion().isEmpty());
        for (const Conditions &t : p.listConditionPromotion()) {
            QCOMPARE(t.customerId, std::optional<qint64>(2));
            QVERIFY(t.idVoucher.has_value());
            if (t.type == Voucher::GiftForBillAmount)
                QCOMPARE(t.discountPercent, 100); // free, whatever was sent
            if (*t.idVoucher == 10)
                QCOMPARE(t.isFixedQuantity, std::optional<bool>(true));
        }
        // The buy 3 get 1 product carries its tier, being both bought and given.
        const auto coffee = std::find_if(p.listProdPromotion().cbegin(), p.listProdPromotion().cend(),
            [](const Line &l) { return l->productProductUnitId == 101; });
        QVERIFY(coffee != p.listProdPromotion().cend());
        QVERIFY((*coffee)->isPromotion);
        QCOMPARE((*coffee)->conditions->idVoucher, std::optional<qint64>(12));
        QCOMPARE((*coffee)->listCondition->size(), 1);
        // The unit ids went once each, in their first order.
        const QJsonObject sent = server.requestsTo(kUnits).last().jsonObject();
        QCOMPARE(sent.value("ids").toArray(), (QJsonArray{381, 351, 101}));
        QCOMPARE(sent.value("comId").toInteger(), 101);
    }

    void giftCandidatesAreRebuiltOnEveryLoad()
    {
        // GIVEN a member's offer: KM10 names two cakes by id, KM11 the cake group
        CreateOrderCtrlImp *c = openedFor(2);
        PromotionHanlingCtrl &p = c->promotionHanlingCtrl();
        const auto count = [&p](bool byGroup) {
            return std::count_if(p.listProdGift().cbegin(), p.listProdGift().cend(), [byGroup](const Line &l) {
                return (l->conditions && !l->conditions->getProductGroupId.isEmpty()) == byGroup;
            });
        };
        const auto byId = count(false);
        const auto byGroup = count(true);
        QCOMPARE(byId, 2);    // 381 and 351, once each
        QCOMPARE(byGroup, 8); // every product of group 4, once
        // WHEN two more pages of products come in (each runs the spreading again)
        finish(p.getDataProd());
        finish(p.getDataProd());
        // THEN the candidates are the same in number: nothing piled up
        QCOMPARE(count(false), byId);
        QCOMPARE(count(true), byGroup);
        QSet<qint64> olds;
        for (const Line &l : p.listProdGift())
            if (l->conditions && !l->conditions->getProductGroupId.isEmpty())
                olds.insert(l->idOld);
        QCOMPARE(qsizetype(olds.size()), byGroup);
    }

    // ---- the voucher page ----

    void selection_data()
    {
        QTest::addColumn<int>("combine");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QList<qint64>>("taps");
        QTest::addColumn<QList<qint64>>("selected");
        QTest::addColumn<double>("discount");
        QTest::addColumn<QString>("caption");
        QTest::newRow("combined: 100 + 300 add up")
            << 1 << 200000.0 << QList<qint64>{7, 13} << QList<qint64>{7, 13} << 50000.0
            << QStringLiteral("Giảm 20.000 đơn từ 150.000 + Giảm 30.000");
        QTest::newRow("combined: 300 + 300 capped at the order amount")
            << 1 << 25000.0 << QList<qint64>{13, 14} << QList<qint64>{13, 14} << 25000.0
            << QStringLiteral("Giảm 30.000 + Giảm 10%");
        QTest::newRow("combined: a tier that does not hold counts 0")
            << 1 << 40000.0 << QList<qint64>{8, 14} << QList<qint64>{8, 14} << 4000.0 << QStringLiteral(" + Giảm 10%");
        QTest::newRow("combined: a second gift promotion replaces the first")
            << 1 << 400000.0 << QList<qint64>{13, 10, 11} << QList<qint64>{13, 11} << 30000.0
            << QStringLiteral("Giảm 30.000");
        QTest::newRow("one at a time: the second tick replaces the first")
            << 0 << 200000.0 << QList<qint64>{13, 14} << QList<qint64>{14} << 20000.0 << QStringLiteral("Giảm 10%");
        QTest::newRow("one at a time: the ticked one again clears the choice")
            << 0 << 200000.0 << QList<qint64>{13, 13} << QList<qint64>{} << 0.0 << QString();
    }
    void selection()
    {
        QFETCH(int, combine);
        QFETCH(double, amount);
        QFETCH(QList<qint64>, taps);
        QFETCH(QList<qint64>, selected);
        QFETCH(double, discount);
        QFETCH(QString, caption);
        CreateOrderCtrlImp *c = openedFor(0, combine);
        VoucherArgument a;
        a.customerId = 2;
        a.amount = amount;
        auto p = page(c, a);
        QAbstractItemModelTester tester(p->cards());
        QCOMPARE(p->isCombine(), combine == 1);
        QSignalSpy changed(p.get(), &VoucherCtrl::selectionChanged);
        for (qint64 id : taps)
            p->tapVoucher(rowOf(*p, id));
        QCOMPARE(changed.count(), taps.size());
        QCOMPARE(idsOf(p->listVoucherSelected()), selected);
        QCOMPARE(p->discountTotal(), discount);
        QCOMPARE(p->discountController()->text(), caption);
    }

    void cardsShowWhetherTheOrderQualifies()
    {
        CreateOrderCtrlImp *c = openedFor(0, 0);
        VoucherArgument a;
        a.customerId = 2;
        a.amount = 120000;
        auto p = page(c, a);
        QAbstractItemModelTester tester(p->cards());
        const auto card = [&p](qint64 id, int condition) {
            for (const VoucherCard &k : p->cards()->cards())
                if (k.voucher.value("id").toLongLong() == id && k.conditionIndex == condition)
                    return k;
            return VoucherCard{};
        };
        QVERIFY(card(7, 0).enabled);   // from 100.000
        QVERIFY(!card(7, 1).enabled);  // from 150.000
        QVERIFY(card(8, 0).enabled);   // up to 300.000
        QVERIFY(!card(11, 0).enabled); // from 300.000
        QVERIFY(card(10, 0).radio);
        // A tick on a condition that does not hold is drawn unticked.
        p->tapVoucher(rowOf(*p, 10));
        QVERIFY(card(10, 0).ticked);
        QVERIFY(card(10, 0).giftLinkActive);
        QVERIFY(!card(13, 0).ticked);
    }

    void aGiftPromotionWithoutGiftsIsRefused()
    {
        CreateOrderCtrlImp *c = openedFor(0, 1);
        VoucherArgument a;
        a.customerId = 2;
        a.amount = 200000;
        auto p = page(c, a);
        QSignalSpy closed(p.get(), &VoucherCtrl::closeRequested);
        p->tapVoucher(rowOf(*p, 10));
        p->confirm();
        QCOMPARE(closed.count(), 0);
        QVERIFY(!snackBars().isEmpty());
        QCOMPARE(snackBars().last().first, QStringLiteral("order_notSelectProduct"));
    }

    void theGiftLinkPicksTheGiftsAndTheChoiceCarriesThem()
    {
        // GIVEN a member's page of a 200.000 bill with KM10 (two cakes) held as the choice
        CreateOrderCtrlImp *c = openedFor(2, 0);
        fillTo(c, 200000);
        VoucherArgument a;
        a.customerId = 2;
        a.amount = c->amountSum();
        a.listProductPromotion = c->promotionHanlingCtrl().listProdGift();
        auto p = page(c, a);
        const int row = rowOf(*p, 10);
        p->tapGiftLink(row); // not the held choice yet: nothing opens
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        p->tapVoucher(row);
        // WHEN the link opens the picker and the first offered cake is chosen
        p->tapGiftLink(row);
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        SelectProduct &picker = p->selectProduct();
        QVERIFY(picker.rowCount() > 0);
        picker.selectProd(0);
        picker.passListSelected();
        // THEN the page holds the gift, shows it under the card, and the choice carries it
        QTRY_COMPARE(p->listPromotion().size(), 1);
        const auto card = std::find_if(p->cards()->cards().cbegin(), p->cards()->cards().cend(),
            [](const VoucherCard &k) { return k.voucher.value("id").toLongLong() == 10; });
        QVERIFY(card != p->cards()->cards().cend());
        QCOMPARE(card->giftLines.size(), 1);
        QSignalSpy closed(p.get(), &VoucherCtrl::closeRequested);
        p->confirm();
        QCOMPARE(closed.count(), 1);
        const auto result = closed.first().first().value<VoucherArgument>();
        QCOMPARE(idsOf(result.listVoucher), (QList<qint64>{10}));
        QCOMPARE(result.listProductSelected.size(), 1);
        QVERIFY(result.listProductSelected.first()->isPromotion);
    }

    void switchingKindsAsksFirstInAOnePromotionStore_data()
    {
        QTest::addColumn<int>("combine");
        QTest::addColumn<bool>("press");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("closes");
        QTest::newRow("one promotion: asked, confirmed") << 0 << true << true << 1;
        QTest::newRow("one promotion: asked, cancelled stays open") << 0 << false << true << 0;
        QTest::newRow("combining store: not asked") << 1 << false << false << 1;
    }
    void switchingKindsAsksFirstInAOnePromotionStore()
    {
        QFETCH(int, combine);
        QFETCH(bool, press);
        QFETCH(bool, asked);
        QFETCH(int, closes);
        // GIVEN a member's bill holding a buy-X-get-Y promotion
        CreateOrderCtrlImp *c = openedFor(2, combine);
        fillTo(c, 100000);
        Voucher km12;
        for (const Voucher &v : p0(c))
            if (v.id == 12)
                km12 = v;
        km12.isSelected = true;
        c->state().listVoucher = {km12};
        VoucherArgument a;
        a.customerId = 2;
        a.amount = c->amountSum();
        auto p = page(c, a);
        QSignalSpy closed(p.get(), &VoucherCtrl::closeRequested);
        const int before = countShown(QStringLiteral("dialog"));
        // WHEN the bill's page confirms a money voucher
        p->tapVoucher(rowOf(*p, 13));
        p->confirm();
        // THEN the switch is asked first in a one-promotion store
        QCOMPARE(countShown(QStringLiteral("dialog")) > before, asked);
        if (asked) {
            QCOMPARE(dialogs().last(), QStringLiteral("order_messageSwitchVoucherType"));
            QCOMPARE(closed.count(), 0);
            if (press)
                QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        }
        QCOMPARE(closed.count(), closes);
        if (closes) {
            const auto result = closed.first().first().value<VoucherArgument>();
            QCOMPARE(idsOf(result.listVoucher), (QList<qint64>{13}));
            QCOMPARE(result.discountContent, QStringLiteral("Giảm 30.000"));
        }
    }

    void aLinesPageOffersOnlyWhatBuysTheLine()
    {
        CreateOrderCtrlImp *c = openedFor(0, 1);
        VoucherArgument a;
        a.customerId = 2;
        a.isType200 = true;
        a.productProductUnitId = 101;
        a.quantity = 2;
        auto p = page(c, a);
        // Only the buy-X-get-Y promotion of the egg coffee, picked one at a time.
        QCOMPARE(idsOf(p->listVoucher()), (QList<qint64>{12}));
        QVERIFY(!p->isCombine());
        // Two bought of the three its tier asks for: the card cannot be ticked.
        QCOMPARE(p->cards()->count(), 1);
        QVERIFY(!p->cards()->cards().first().enabled);
        // A group the line belongs to brings the tea-group discount in.
        VoucherArgument byGroup = a;
        byGroup.productProductUnitId = 999;
        byGroup.listGroupId = {2};
        auto q = page(c, byGroup);
        QCOMPARE(idsOf(q->listVoucher()), (QList<qint64>{9}));
    }

    void theVatOfTheVoucherDiscountFollowsTheRate_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("vat");
        QTest::newRow("8 %") << 8 << 2400.0;
        QTest::newRow("10 %") << 10 << 3000.0;
        QTest::newRow("not subject to VAT") << -1 << 0.0;
        QTest::newRow("no rate") << 0 << 0.0;
    }
    void theVatOfTheVoucherDiscountFollowsTheRate()
    {
        QFETCH(int, rate);
        QFETCH(double, vat);
        CreateOrderCtrlImp *c = openedFor(0, 0);
        VoucherArgument a;
        a.customerId = 2;
        a.amount = 200000;
        a.isShowVat = true;
        auto p = page(c, a);
        p->tapVoucher(rowOf(*p, 13));
        QCOMPARE(p->discountTotal(), 30000.0);
        QVERIFY(p->isShowFooter());
        QSignalSpy changed(p.get(), &VoucherCtrl::vatRateVoucherChanged);
        p->selectVatRate(rate);
        QCOMPARE(changed.count(), rate == 0 ? 0 : 1);
        QCOMPARE(p->vatAmountVoucher(), vat);
        QCOMPARE(p->resultArgument().vatRateVoucher, rate);
    }

    void confirmingNothingDropsTheTieredDiscountWithoutAWarning()
    {
        // GIVEN a member's bill with KM07 applied by itself, in a combining store
        CreateOrderCtrlImp *c = openedFor(2, 1);
        fillTo(c, 200000);
        QCOMPARE(idsOf(c->state().listVoucher), (QList<qint64>{7}));
        const int snacks = int(snackBars().size());
        // WHEN the bill's page is confirmed with KM07 unticked
        c->openVouchers();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        auto *opened = qobject_cast<VoucherCtrlImp *>(Registry::instance().find<VoucherCtrl>());
        QVERIFY(opened);
        finish(opened->initialLoad());
        QCOMPARE(idsOf(opened->listVoucherSelected()), (QList<qint64>{7}));
        opened->tapVoucher(rowOf(*opened, 7));
        opened->confirm();
        // THEN the discount is gone, it applies itself no more, and no warning was raised
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QTRY_VERIFY(c->state().listVoucher.isEmpty());
        QCOMPARE(amountVoucher(c->state()), 0.0);
        QCOMPARE(int(snackBars().size()), snacks);
    }

    // ---- applying the page's choice ----

    void aBuyXGetYChoiceHangsTheGiftsOnTheLine()
    {
        // GIVEN a member's cart with a line
        CreateOrderCtrlImp *c = openedFor(2, 1);
        const Line line = fillTo(c, 1);
        QVERIFY(line);
        Voucher km12;
        for (const Voucher &v : p0(c))
            if (v.id == 12)
                km12 = v;
        km12.isSelected = true;
        km12.isProductPromotion = true;
        // WHEN the line's page closes with KM12 and one gift
        c->gotoVoucherPage(c->listProductOrderModel()->rowOf(line.get()));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        auto *opened = Registry::instance().find<VoucherCtrl>();
        QVERIFY(opened);
        QVERIFY(opened->isType200());
        VoucherArgument result;
        result.isType200 = true;
        result.listVoucher = {km12};
        result.listProductSelected = {giftOf(12, 101, 0)};
        QVERIFY(closeSheet(QVariant::fromValue(result)));
        // THEN the promotion names the line, and the gift hangs on it
        QTRY_COMPARE(line->voucherProducts.size(), 1);
        QCOMPARE(line->voucherProducts.first()->voucherId, std::optional<qint64>(12));
        const auto held = std::find_if(c->state().listVoucher.cbegin(), c->state().listVoucher.cend(),
            [](const Voucher &v) { return v.id == 12; });
        QVERIFY(held != c->state().listVoucher.cend());
        QCOMPARE(held->listProductUnitId, (QList<std::optional<qint64>>{line->productProductUnitId}));
    }

    void aLinesPageIsGivenTheLinesCandidates()
    {
        // GIVEN a member's cart with three egg coffees, whose line carries the buy 3 get 1 tier
        CreateOrderCtrlImp *c = openedFor(2, 0);
        Line coffee;
        for (int row = 0; row < c->listProductModel()->count(); ++row) {
            const Line l = c->listProductModel()->lineAt(row);
            if (l && l->productProductUnitId == 101)
                coffee = l;
        }
        QVERIFY(coffee);
        for (int i = 0; i < 3; ++i)
            c->selectProduct(gridRow(*c, coffee));
        QVERIFY(coffee->listCondition && !coffee->listCondition->isEmpty());
        QCOMPARE(coffee->listCondition->first().idVoucher, std::optional<qint64>(12));
        // WHEN its gift icon is tapped
        c->gotoVoucherPage(c->listProductOrderModel()->rowOf(coffee.get()));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        auto *opened = qobject_cast<VoucherCtrlImp *>(Registry::instance().find<VoucherCtrl>());
        QVERIFY(opened);
        finish(opened->initialLoad());
        // THEN the page is the line's, with the coffee as its gift candidate for the three bought
        const VoucherArgument &a = opened->voucherArgument();
        QVERIFY(a.isType200);
        QCOMPARE(a.productProductUnitId, std::optional<qint64>(101));
        QCOMPARE(a.quantity, 3.0);
        QCOMPARE(a.listProductPromotion.size(), 1);
        QCOMPARE(a.listProductPromotion.first()->conditions->idVoucher, std::optional<qint64>(12));
        QCOMPARE(a.listProductPromotion.first()->conditions->primaryQuantity, 3.0);
        QVERIFY(a.listProductPromotion.first().get() != coffee.get());
        QCOMPARE(idsOf(opened->listVoucher()), (QList<qint64>{12}));
        QVERIFY(opened->cards()->cards().first().enabled);
        QVERIFY(closeSheet());
    }

    void aDismissedPageChangesNothing()
    {
        CreateOrderCtrlImp *c = openedFor(2, 0);
        fillTo(c, 200000);
        const QByteArrayList before = cartTexts(*c);
        const QList<qint64> vouchers = idsOf(c->state().listVoucher);
        c->openVouchers();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        QVERIFY(closeSheet());
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(cartTexts(*c), before);
        QCOMPARE(idsOf(c->state().listVoucher), vouchers);
    }

    void theVoucherLineTakesItsCaptionAndRate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::newRow("the text the cashier kept")
            << QStringLiteral("  Ưu đãi hội viên ") << QStringLiteral("Ưu đãi hội viên");
        QTest::newRow("blank: the best tiers of the money promotions")
            << QStringLiteral("   ") << QStringLiteral("Giảm 20.000 đơn từ 150.000+Giảm 30.000");
    }
    void theVoucherLineTakesItsCaptionAndRate()
    {
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        CreateOrderCtrlImp *c = openedFor(2, 1);
        fillTo(c, 200000);
        Voucher km13;
        for (const Voucher &v : p0(c))
            if (v.id == 13)
                km13 = v;
        km13.isSelected = true;
        VoucherArgument chosen;
        chosen.listVoucher = c->state().listVoucher;
        chosen.listVoucher.append(km13);
        chosen.discountContent = typed;
        chosen.vatRateVoucher = 8;
        GetVoucherCtrl(*c).applyVoucher(chosen);
        QCOMPARE(c->state().productVoucher.productName, caption);
        QCOMPARE(c->state().orderModel.vatRateVoucher, std::optional<int>(8));
        // Listed by the lower bound of the tier that applies.
        QCOMPARE(idsOf(c->state().listVoucher), (QList<qint64>{13, 7}));
    }

    void theSavedBillCarriesTheValuesTheCartShowed()
    {
        // GIVEN a member's bill with KM07 applied by itself and a 30.000 voucher picked
        CreateOrderCtrlImp *c = openedFor(2, 1);
        fillTo(c, 200000);
        Voucher km13;
        for (const Voucher &v : p0(c))
            if (v.id == 13)
                km13 = v;
        km13.isSelected = true;
        VoucherArgument pick;
        pick.listVoucher = {km13};
        for (const Voucher &v : c->state().listVoucher)
            pick.listVoucher.prepend(v);
        GetVoucherCtrl(*c).applyVoucher(pick);
        const double shown = amountVoucher(c->state());
        QVERIFY(shown > 30000);
        const double total = c->totalAmount();
        // WHEN it is saved
        c->save();
        QTRY_VERIFY(!creates().isEmpty() && !c->isSaving());
        // THEN the request's vouchers carry what the cart took off
        const QJsonArray sent = lastCreate().value("vouchers").toArray();
        double sum = 0;
        QList<qint64> ids;
        for (const QJsonValue &v : sent) {
            ids << v.toObject().value("id").toInteger();
            sum += v.toObject().value("voucherValue").toDouble();
        }
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<qint64>{7, 13}));
        QCOMPARE(sum, shown);
        QCOMPARE(lastCreate().value("totalAmount").toDouble(), total);
    }

private:
    /// The offer held for the bill.
    static QList<Voucher> p0(CreateOrderCtrlImp *c)
    {
        return c->promotionHanlingCtrl().voucherCtrl()->listVoucherOffer();
    }
};

QTEST_GUILESS_MAIN(TestPromotions)
#include "tst_promotions.moc"
