// The order-line editor: the copy it works on, the discount as an amount or a percent, the
// quantity with its stock and kitchen rules, bad typed input, the VAT and tax-reduction figures,
// the money editor it opens for the price and the discount, and what it hands back.

#include "component/controller/updatemoneytctrl.h"
#include "component/updatemoney.h"
#include "linedetail/controller/orderproductdetailctrlimp.h"
#include "linedetail/linedetailpages.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

#include "tst_toppingfixture.h"
#include "uibusreader.h"

using namespace qorv;
using namespace qorv::test;
using namespace qorv::toppingtest;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// A cart line of `quantity` × `price` as the cart leaves it, with its discount taken off.
std::shared_ptr<OrderProductMB> cartLine(double quantity, double price, double discount = 0)
{
    auto l = std::make_shared<OrderProductMB>();
    l->productProductUnitId = 501;
    l->productId = 5;
    l->productName = QStringLiteral("Cà phê sữa");
    l->unit = QStringLiteral("ly");
    l->quantity = quantity;
    l->salePrice = price;
    l->unitPrice = price;
    l->amount = quantity * price;
    l->discountAmount = discount;
    l->totalPreTax = l->amount - discount;
    l->totalAmountMax = l->amount;
    l->isSelected = true;
    return l;
}

std::unique_ptr<OrderProductDetailCtrlImp> editorOf(
    std::shared_ptr<OrderProductMB> line, SellingSettings settings = settingsOf())
{
    LineDetailArgument a;
    a.product = std::move(line);
    a.settings = std::move(settings);
    auto c = std::make_unique<OrderProductDetailCtrlImp>(std::move(a));
    c->onInit();
    return c;
}

void typeQuantity(OrderProductDetailCtrl &c, const QString &text)
{
    c.quantityController()->setText(text);
    c.quantityChanged();
}

/// The money editor's answer in value mode.
UpdateMoneyOrderModel amountOf(std::optional<double> value)
{
    UpdateMoneyOrderModel m;
    m.value = value;
    return m;
}

/// Its answer in percent mode: the value is the percent too.
UpdateMoneyOrderModel percentOf(int percent)
{
    UpdateMoneyOrderModel m;
    m.value = percent;
    m.percent = percent;
    return m;
}

/// What the open money editor was given.
const UpdateMoneyOrderModel *moneyEditorModel()
{
    const auto *c = Registry::instance().find<UpdateMoneytCtrl>();
    return c ? &c->model() : nullptr;
}

bool finiteLine(const OrderProductMB &p)
{
    for (double v : {p.quantity, p.amount, p.discountAmount, p.totalPreTax, p.vatAmount, p.totalAmount, p.totalDiscount,
             p.totalAmountTopping, p.totalAmountMax})
        if (!std::isfinite(v))
            return false;
    return true;
}
} // namespace

class TestLineDetail : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> fx;

private Q_SLOTS:
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }
    void init()
    {
        fx = std::make_unique<SessionFixture>();
        UiBus::instance().reset();
    }
    void cleanup()
    {
        UiBus::instance().reset();
        fx.reset();
    }

    // GIVEN a cart line with a percent discount, WHEN the editor opens, THEN it works on a JSON
    // copy: the discount is an amount, the quantity field shows the quantity at the store's
    // scale and the gross amount is the pre-tax amount with its discount.
    void opensOnACopy()
    {
        auto line = cartLine(2.5, 20000, 5000);
        line->discountPercent = 10;
        auto c = editorOf(line);
        QVERIFY(c->product() != line);
        QVERIFY(!c->product()->discountPercent);
        QCOMPARE(c->product()->discountAmount, 5000.0);
        QCOMPARE(c->quantityController()->text(), QStringLiteral("2.5"));
        QCOMPARE(c->amountSum(), 50000.0);
        QCOMPARE(c->productMap().value(QStringLiteral("productName")).toString(), QStringLiteral("Cà phê sữa"));
        typeQuantity(*c, QStringLiteral("4"));
        QCOMPARE(line->quantity, 2.5); // the cart line stays as it was
        QCOMPARE(line->discountPercent, std::optional<int>(10));
    }

    // A 10 % discount on 3 × 20 000 is 6 000 (54 000 left); at 4 it is 8 000 (72 000), and a new
    // unit price keeps it a percent of the new gross.
    void percentDiscountFollows()
    {
        auto c = editorOf(cartLine(3, 20000));
        c->getDiscount(percentOf(10));
        QCOMPARE(c->product()->discountAmount, 6000.0);
        QCOMPARE(c->product()->totalPreTax, 54000.0);
        typeQuantity(*c, QStringLiteral("4"));
        QCOMPARE(c->product()->discountAmount, 8000.0);
        QCOMPARE(c->product()->totalPreTax, 72000.0);
        QCOMPARE(c->amountSum(), 80000.0);
        c->updatePrice(25000);
        QCOMPARE(c->product()->discountAmount, 10000.0);
        QCOMPARE(c->product()->totalPreTax, 90000.0);
        QCOMPARE(c->finalMoney(), 90000.0);
    }

    void discountRules_data()
    {
        QTest::addColumn<bool>("percentMode");
        QTest::addColumn<double>("entered");
        QTest::addColumn<double>("discountAmount");
        QTest::addColumn<QVariant>("discountPercent");
        QTest::addColumn<double>("totalPreTax");
        // The line: 3 × 20 000 = 60 000.
        QTest::newRow("amount 5 000") << false << 5000.0 << 5000.0 << QVariant() << 55000.0;
        QTest::newRow("amount above the gross: capped") << false << 70000.0 << 60000.0 << QVariant() << 0.0;
        QTest::newRow("amount, a huge number") << false << 1e20 << 60000.0 << QVariant() << 0.0;
        QTest::newRow("amount, negative") << false << -5000.0 << 0.0 << QVariant() << 60000.0;
        QTest::newRow("amount, not a number") << false << kNaN << 0.0 << QVariant() << 60000.0;
        QTest::newRow("amount with decimals") << false << 1234.5 << 1234.5 << QVariant() << 58766.0;
        QTest::newRow("percent 10") << true << 10.0 << 6000.0 << QVariant(10) << 54000.0;
        QTest::newRow("percent 100") << true << 100.0 << 60000.0 << QVariant(100) << 0.0;
        QTest::newRow("percent above 100: 100") << true << 150.0 << 60000.0 << QVariant(100) << 0.0;
        QTest::newRow("percent 0") << true << 0.0 << 0.0 << QVariant(0) << 60000.0;
        QTest::newRow("percent negative: 0") << true << -5.0 << 0.0 << QVariant(0) << 60000.0;
        QTest::newRow("percent 13") << true << 13.0 << 7800.0 << QVariant(13) << 52200.0;
    }
    // GIVEN the discount editor's answer, THEN the line's discount is the amount (held within 0
    // and the gross) or the percent of the gross (a whole percent from 0 to 100); never NaN.
    void discountRules()
    {
        QFETCH(bool, percentMode);
        QFETCH(double, entered);
        QFETCH(double, discountAmount);
        QFETCH(QVariant, discountPercent);
        QFETCH(double, totalPreTax);
        auto c = editorOf(cartLine(3, 20000));
        c->getDiscount(percentMode ? percentOf(int(entered)) : amountOf(entered));
        QCOMPARE(c->product()->discountAmount, discountAmount);
        QCOMPARE(c->product()->discountPercent.has_value(), discountPercent.isValid());
        if (discountPercent.isValid())
            QCOMPARE(*c->product()->discountPercent, discountPercent.toInt());
        // The amount scale is 0: a pre-tax amount is whole.
        QCOMPARE(c->product()->totalPreTax, std::round(totalPreTax));
        QVERIFY(finiteLine(*c->product()));
    }

    // The discount is asked of the shared money editor with the line's gross as its maximum;
    // closing it takes no discount; a percent confirmed opens it in percent mode next time; an
    // answer without a value is 0.
    void discountEditorAnswers()
    {
        auto c = editorOf(cartLine(3, 20000, 5000));
        auto task = c->changeDiscount();
        const UiBus::Shown *sheet = lastShown(QStringLiteral("sheet"));
        QVERIFY(sheet);
        QCOMPARE(sheet->text, QStringLiteral("order_discount"));
        QCOMPARE(sheets().last(), QStringLiteral("UpdateMoney.qml"));
        const UpdateMoneyOrderModel *given = moneyEditorModel();
        QVERIFY(given);
        QCOMPARE(given->value, std::optional<double>(5000));
        QCOMPARE(given->maxValue, std::optional<double>(60000));
        QVERIFY(given->allowPercent);
        QVERIFY(!given->allowDecimal);
        QVERIFY(!given->showVat);
        QVERIFY(!given->percent);
        QVERIFY(UiBus::instance().closeTopSheet());
        QVERIFY(task.isReady());
        QCOMPARE(c->product()->discountAmount, 5000.0);

        auto percent = c->changeDiscount();
        QVERIFY(UiBus::instance().closeTopSheet(UpdateMoney::toVariant(percentOf(20))));
        QCOMPARE(c->product()->discountAmount, 12000.0);
        auto again = c->changeDiscount();
        QCOMPARE(moneyEditorModel()->percent, std::optional<int>(20)); // opens in percent mode
        QVERIFY(UiBus::instance().closeTopSheet(UpdateMoney::toVariant(amountOf(std::nullopt))));
        QCOMPARE(c->product()->discountAmount, 0.0);
        QVERIFY(!c->product()->discountPercent);
        QVERIFY(!moneyEditorModel());
    }

    // GIVEN a stored discount larger than the gross after the quantity is lowered, THEN it
    // becomes 0 (an amount), or stays a percent of the new gross.
    void storedDiscountAboveTheGross()
    {
        auto c = editorOf(cartLine(3, 20000, 50000));
        typeQuantity(*c, QStringLiteral("2"));
        QCOMPARE(c->product()->discountAmount, 0.0);
        QCOMPARE(c->product()->totalPreTax, 40000.0);
    }

    void quantityRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("totalPreTax");
        QTest::addColumn<QString>("field");
        // The line: 3 × 20 000, a tracked stock of 5 ly, over-stock selling off.
        QTest::newRow("4") << "4" << 4.0 << 80000.0 << "4";
        QTest::newRow("the whole stock") << "5" << 5.0 << 100000.0 << "5";
        QTest::newRow("above the stock: the stock") << "6" << 5.0 << 100000.0 << "5";
        QTest::newRow("emptied: 1, the figures later") << "" << 1.0 << 60000.0 << "";
        QTest::newRow("a trailing comma: nothing") << "1," << 3.0 << 60000.0 << "1,";
        QTest::newRow("a lone minus: nothing") << "-" << 3.0 << 60000.0 << "-";
        QTest::newRow("letters: nothing") << "abc" << 3.0 << 60000.0 << "abc";
        QTest::newRow("negative: nothing") << "-2" << 3.0 << 60000.0 << "-2";
        QTest::newRow("a fraction") << "2.5" << 2.5 << 50000.0 << "2.5";
        QTest::newRow("more decimals than the scale: cut") << "1.23456" << 1.234 << 24680.0 << "1.23456";
        QTest::newRow("0") << "0" << 0.0 << 0.0 << "0";
    }
    // GIVEN the quantity field, WHEN a text is typed, THEN a quantity is taken (cut to the
    // quantity scale, held to the stock), an empty field means 1, and anything else changes
    // nothing; no figure is ever NaN.
    void quantityRules()
    {
        QFETCH(QString, typed);
        QFETCH(double, quantity);
        QFETCH(double, totalPreTax);
        QFETCH(QString, field);
        auto line = cartLine(3, 20000);
        line->inventoryTracking = true;
        line->inventoryCount = 5;
        auto c = editorOf(line);
        typeQuantity(*c, typed);
        QCOMPARE(c->product()->quantity, quantity);
        QCOMPARE(c->product()->totalPreTax, totalPreTax);
        QCOMPARE(c->quantityController()->text(), field);
        QVERIFY(finiteLine(*c->product()));
        if (typed == QLatin1String("6")) {
            QCOMPARE(snackBars().size(), 1);
            QCOMPARE(snackBars().first().first, QStringLiteral("Sản phẩm Cà phê sữa xuất quá số lượng tồn (5 ly)"));
        } else {
            QVERIFY(snackBars().isEmpty());
        }
    }

    void quantityAndStock_data()
    {
        QTest::addColumn<bool>("allowOverStock");
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<double>("stock");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("quantity");
        QTest::newRow("over stock allowed") << true << false << 5.0 << "9" << 9.0;
        QTest::newRow("a return is not held to the stock") << false << true << 5.0 << "9" << 9.0;
        QTest::newRow("half a unit left, 1 asked: undecided") << false << false << 0.5 << "1" << 3.0;
        QTest::newRow("a huge number: the cap") << true << false << 5.0 << "99999999999999999999" << 1e12;
    }
    void quantityAndStock()
    {
        QFETCH(bool, allowOverStock);
        QFETCH(bool, isReturn);
        QFETCH(double, stock);
        QFETCH(QString, typed);
        QFETCH(double, quantity);
        auto line = cartLine(3, 20000);
        line->inventoryTracking = true;
        line->inventoryCount = stock;
        SellingSettings s = settingsOf(allowOverStock);
        s.isReturn = isReturn;
        auto c = editorOf(line, s);
        typeQuantity(*c, typed);
        QCOMPARE(c->product()->quantity, quantity);
        QVERIFY(finiteLine(*c->product()));
        QVERIFY(snackBars().isEmpty());
    }

    // In return mode the quantity box is bound to the line's return quantity.
    void returnQuantityBound()
    {
        auto line = cartLine(3, 20000);
        line->returnQuantity = 2;
        SellingSettings s = settingsOf();
        s.isReturn = true;
        auto c = editorOf(line, s);
        QCOMPARE(c->quantityMax(), QVariant(2.0));
        typeQuantity(*c, QStringLiteral("5"));
        QCOMPARE(c->product()->quantity, 2.0);
        QVERIFY(!editorOf(cartLine(3, 20000))->quantityMax().isValid());
    }

    void belowTheKitchen_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer"); // "none": no cancellation; "cancelled"; "line"
        QTest::addColumn<int>("asked");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("field");
        // A saved bill's line of 4, 3 of them told to the kitchen.
        QTest::newRow("1, cancelled") << "1"
                                      << "cancelled" << 1 << 4.0 << "4";
        QTest::newRow("1, two dishes cancelled") << "1"
                                                 << "line" << 1 << 2.0 << "2";
        QTest::newRow("1, nothing can cancel") << "none"
                                               << "none" << 0 << 4.0 << "4";
        QTest::newRow("3 is what the kitchen has") << "3"
                                                   << "line" << 0 << 3.0 << "3";
        QTest::newRow("5 is more") << "5"
                                   << "line" << 0 << 5.0 << "5";
    }
    // GIVEN a saved bill with the kitchen on, WHEN a quantity below both what the kitchen was
    // told and the line's quantity is typed, THEN dish cancellation decides with the whole line;
    // cancelled, the editor starts over from the cart line.
    void belowTheKitchen()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(int, asked);
        QFETCH(double, quantity);
        QFETCH(QString, field);
        auto line = cartLine(4, 20000);
        line->notifiedQuantity = 3;
        LineDetailArgument a;
        a.product = line;
        a.settings = settingsOf(true);
        a.settings->isUpdate = true;
        a.settings->isKitchen = true;
        int calls = 0;
        double proposed = 0;
        if (answer != QLatin1String("none")) {
            a.cancelDish = [&](std::shared_ptr<OrderProductMB> l) -> QCoro::Task<std::shared_ptr<OrderProductMB>> {
                ++calls;
                proposed = l->notifiedQuantity;
                if (answer == QLatin1String("cancelled"))
                    co_return std::shared_ptr<OrderProductMB>();
                auto after = std::make_shared<OrderProductMB>(*l);
                after->quantity = 2;
                after->notifiedQuantity = 1;
                co_return after;
            };
        }
        OrderProductDetailCtrlImp c(a);
        c.onInit();
        QSignalSpy closed(&c, &OrderProductDetailCtrl::closeRequested);
        typeQuantity(c, typed == QLatin1String("none") ? QStringLiteral("1") : typed);
        QCOMPARE(calls, asked);
        if (asked)
            QCOMPARE(proposed, 3.0);
        QCOMPARE(c.product()->quantity, quantity);
        QCOMPARE(c.quantityController()->text(), field);
        // A confirmed cancellation stores and reloads the bill itself: the editor closes without
        // handing back its copy, which "Cập nhật" would otherwise write over the stored line.
        const bool confirmed = asked && answer != QLatin1String("cancelled");
        QCOMPARE(closed.count(), confirmed ? 1 : 0);
        if (confirmed)
            QVERIFY(!closed.first().first().isValid());
    }

    void vatPerLine_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("toppingRate");
        QTest::addColumn<double>("vatAmount");
        QTest::addColumn<double>("totalAmount");
        QTest::addColumn<double>("finalMoney");
        // 110 000 of goods less 10 000 of discount at 10 %: 10 000.
        QTest::newRow("rate 10") << 10 << "" << 0 << 10000.0 << 110000.0 << 110000.0;
        // The VAT follows the new quantity: 2 × 110 000 − 10 000 at 10 %.
        QTest::newRow("rate 10, quantity 2") << 10 << "2" << 0 << 21000.0 << 231000.0 << 231000.0;
        QTest::newRow("not subject to VAT") << -1 << "" << 0 << 0.0 << 100000.0 << 100000.0;
        // A topping of 5 000 a unit sold at the line's 10 %, and one with no rate chosen at 0.
        QTest::newRow("a topping at the line's rate") << 10 << "" << 10 << 10500.0 << 110500.0 << 115500.0;
        QTest::newRow("a topping with no rate: none") << 10 << "" << -4 << 10000.0 << 110000.0 << 115000.0;
    }
    // GIVEN a rate per line (mode 2), THEN the line's VAT is its own and each topping's at the
    // rate it is sold at, and the amount to pay adds the toppings and the VAT.
    void vatPerLine()
    {
        QFETCH(int, rate);
        QFETCH(QString, typed);
        QFETCH(int, toppingRate);
        QFETCH(double, vatAmount);
        QFETCH(double, totalAmount);
        QFETCH(double, finalMoney);
        auto line = cartLine(1, 110000, 10000);
        line->vatRate = rate;
        if (QByteArray(QTest::currentDataTag()).contains("topping")) {
            ProductToppingMB t = toppingOf(2001, QStringLiteral("Trân châu đen"), 1, 5000);
            t.amount = 5000;
            t.totalPreTax = 5000;
            t.vatRate = toppingRate;
            line->toppings = {t};
            line->totalAmountTopping = 5000;
        }
        auto c = editorOf(line, settingsOf(true, 2));
        if (!typed.isEmpty())
            typeQuantity(*c, typed);
        QCOMPARE(c->typeInv(), 2);
        QCOMPARE(c->product()->vatAmount, vatAmount);
        QCOMPARE(c->product()->totalAmount, totalAmount);
        QCOMPARE(c->finalMoney(), finalMoney);
        c->updateVatRate(5);
        QCOMPARE(c->product()->vatRate, 5);
        QVERIFY(c->product()->vatAmount < vatAmount || vatAmount == 0);
    }

    void vatRateDetail_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("detail");
        QTest::newRow("10 %") << 10 << " (10%)";
        QTest::newRow("0 %") << 0 << " (0%)";
        QTest::newRow("not subject") << -1 << " (KCT)";
        QTest::newRow("not calculated") << -2 << " (KTT)";
        QTest::newRow("a typed rate") << 7 << " (7%)";
        QTest::newRow("no rate chosen") << -4 << "";
    }
    void vatRateDetail()
    {
        QFETCH(int, rate);
        QFETCH(QString, detail);
        auto line = cartLine(1, 10000);
        line->vatRate = rate;
        QCOMPARE(editorOf(line, settingsOf(true, 2))->vatRateDetail(), detail);
    }

    // GIVEN tax reduction per line (mode 0), THEN the line's reduction is 20 % of its rate on the
    // pre-tax amount and the amount to pay takes it off; the row shows for a line subject to VAT.
    void taxReductionPerLine()
    {
        auto line = cartLine(1, 100000);
        line->discountVatRate = 10;
        line->vatRate = 8;
        SellingSettings s = settingsOf(true, 0);
        s.isTaxReductionProduct = true;
        auto c = editorOf(line, s);
        QCOMPARE(c->product()->totalDiscount, -2000.0);
        QCOMPARE(c->finalMoney(), 98000.0);
        QVERIFY(c->showTaxReduction());
        typeQuantity(*c, QStringLiteral("2"));
        QCOMPARE(c->product()->totalDiscount, -4000.0);
        QCOMPARE(c->finalMoney(), 196000.0);
        line->vatRate = -1;
        QVERIFY(!editorOf(line, s)->showTaxReduction());
        QVERIFY(!editorOf(line)->showTaxReduction());
    }

    void configFromTheStoreRecord_data()
    {
        QTest::addColumn<QVariant>("discountType");
        QTest::addColumn<QVariant>("invoiceType");
        QTest::addColumn<bool>("isDiscountProduct");
        QTest::addColumn<int>("typeInv");
        QTest::newRow("by product, mode 2") << QVariant(1) << QVariant(2) << true << 2;
        QTest::newRow("both, mode 1") << QVariant(2) << QVariant(1) << true << 1;
        QTest::newRow("by order value") << QVariant(0) << QVariant(0) << false << 0;
        QTest::newRow("none") << QVariant(3) << QVariant() << false << 0;
        QTest::newRow("absent") << QVariant() << QVariant() << true << 0;
    }
    // Without the opener's settings the editor reads the session's store record.
    void configFromTheStoreRecord()
    {
        QFETCH(QVariant, discountType);
        QFETCH(QVariant, invoiceType);
        QFETCH(bool, isDiscountProduct);
        QFETCH(int, typeInv);
        AppInfor infor{TestInstance{}};
        auto company = std::make_shared<LastCompany>();
        company->discountType = discountType.isValid() ? std::optional<int>(discountType.toInt()) : std::nullopt;
        company->invoiceType = invoiceType.isValid() ? std::optional<int>(invoiceType.toInt()) : std::nullopt;
        QVERIFY(AppBox::box()->put(SessionKeys::lastCompany, QVariant::fromValue(company)));
        QVERIFY(AppBox::box()->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>())));
        QVERIFY(finish(infor.initData()));
        Services services = Services::process();
        services.appInfor = &infor;
        LineDetailArgument a;
        a.product = cartLine(1, 10000);
        OrderProductDetailCtrlImp c(a, services);
        QSignalSpy config(&c, &OrderProductDetailCtrl::configChanged);
        c.onInit();
        QCOMPARE(config.size(), 1);
        QCOMPARE(c.isDiscountProduct(), isDiscountProduct);
        QCOMPARE(c.typeInv(), typeInv);
    }

    void handsBack_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("totalPreTax");
        QTest::addColumn<bool>("isSelected");
        QTest::newRow("2 cups, 5 000 off") << "2" << 2.0 << 40000.0 << 35000.0 << true;
        QTest::newRow("an emptied field: 1") << "" << 1.0 << 20000.0 << 15000.0 << true;
        QTest::newRow("0: not selected") << "0" << 0.0 << 0.0 << 0.0 << false;
    }
    // "Cập nhật" hands back the copy with its amount, pre-tax amount and selection as the cart
    // takes them; the cart line itself is untouched.
    void handsBack()
    {
        QFETCH(QString, typed);
        QFETCH(double, quantity);
        QFETCH(double, amount);
        QFETCH(double, totalPreTax);
        QFETCH(bool, isSelected);
        auto line = cartLine(3, 20000, 5000);
        auto c = editorOf(line);
        QSignalSpy closed(c.get(), &OrderProductDetailCtrl::closeRequested);
        typeQuantity(*c, typed);
        c->confirm();
        QCOMPARE(closed.size(), 1);
        const auto copy = LineDetailPages::resultOf(closed.first().first());
        QVERIFY(copy);
        QVERIFY(copy != line);
        QCOMPARE(copy->quantity, quantity);
        QCOMPARE(copy->amount, amount);
        QCOMPARE(copy->totalPreTax, totalPreTax);
        QCOMPARE(copy->totalAmount, 0.0);
        QCOMPARE(copy->isSelected, isSelected);
        QCOMPARE(line->quantity, 3.0);
        QCOMPARE(line->totalPreTax, 55000.0);
    }

    // The unit price is asked of the money editor in value mode with decimals; what it confirms
    // becomes the price (a negative or unreadable one 0), closing it changes nothing.
    void priceEditor()
    {
        auto c = editorOf(cartLine(3, 20000));
        auto first = c->changePrice();
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("order_price"));
        const UpdateMoneyOrderModel *given = moneyEditorModel();
        QVERIFY(given);
        QCOMPARE(given->value, std::optional<double>(20000));
        QVERIFY(!given->allowPercent);
        QVERIFY(given->allowDecimal);
        QVERIFY(given->showVat);
        QVERIFY(!given->maxValue);
        QVERIFY(UiBus::instance().closeTopSheet(UpdateMoney::toVariant(amountOf(25000))));
        QCOMPARE(c->product()->salePrice, 25000.0);
        QCOMPARE(c->product()->totalPreTax, 75000.0);
        auto second = c->changePrice();
        QVERIFY(UiBus::instance().closeTopSheet());
        QCOMPARE(c->product()->salePrice, 25000.0);
        for (const double bad : {-100.0, kNaN}) {
            auto next = c->changePrice();
            QVERIFY(UiBus::instance().closeTopSheet(UpdateMoney::toVariant(amountOf(bad))));
            QCOMPARE(c->product()->salePrice, 0.0);
            QVERIFY(finiteLine(*c->product()));
            c->updatePrice(25000);
        }
        auto unreadable = c->changePrice();
        QVERIFY(UiBus::instance().closeTopSheet(QStringLiteral("abc")));
        QCOMPARE(c->product()->salePrice, 25000.0);
    }

    // The VAT rate is asked of the shared VAT-rate picker at the line's rate.
    void vatRatePicker()
    {
        auto line = cartLine(1, 100000);
        line->vatRate = 10;
        auto c = editorOf(line, settingsOf(true, 2));
        auto picking = c->changeVatRate();
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("label_selectVAT"));
        QVERIFY(UiBus::instance().closeTopSheet(8));
        QVERIFY(picking.isReady());
        QCOMPARE(c->product()->vatRate, 8);
        QCOMPARE(c->product()->vatAmount, 8000.0);
        auto closed = c->changeVatRate();
        QVERIFY(UiBus::instance().closeTopSheet());
        QCOMPARE(c->product()->vatRate, 8);
    }

    // GIVEN the editor opened through its sheet, THEN its controller is registered by type while
    // it is open; "Quay lại" gives nothing back, "Cập nhật" the copy.
    void opensInItsSheet()
    {
        auto line = cartLine(3, 20000);
        std::shared_ptr<OrderProductMB> got = line;
        bool done = false;
        auto open = [&]() -> QCoro::Task<> {
            LineDetailArgument a;
            a.product = line;
            got = co_await LineDetailPages::openLineDetail(a);
            done = true;
        };
        auto backed = open();
        // A failure below must not leave the sheet to resume into this function's gone locals.
        const auto closeSheets = qScopeGuard([] { UiBus::instance().reset(); });
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("order_titleEditProduct"));
        QCOMPARE(sheets().last(), QStringLiteral("QuickCreateProductOrderPage.qml"));
        auto *c = Registry::instance().find<OrderProductDetailCtrl>();
        QVERIFY(c);
        QCOMPARE(c->quantityController()->text(), QStringLiteral("3"));
        c->back();
        QVERIFY(done);
        QVERIFY(!got);
        QTRY_VERIFY(!Registry::instance().find<OrderProductDetailCtrl>());

        done = false;
        auto confirmed = open();
        c = Registry::instance().find<OrderProductDetailCtrl>();
        typeQuantity(*c, QStringLiteral("2"));
        c->confirm();
        QVERIFY(done);
        QVERIFY(got && got != line);
        QCOMPARE(got->quantity, 2.0);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLineDetail)
#include "tst_linedetail.moc"
