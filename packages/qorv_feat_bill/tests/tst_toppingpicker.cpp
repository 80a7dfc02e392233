// The topping picker against the stand-in: the topping-groups request on the wire, required
// groups, the running amount with worked numbers, the stock rules, bad typed quantities, one cart
// line per topping choice and the way it opens and closes (sheet, route, two levels).

#include "topping/controller/picktoppingctrlimp.h"
#include "topping/controller/toppingotherctrl.h"
#include "topping/toppingpages.h"

#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"

#include <QAbstractItemModelTester>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include "tst_toppingfixture.h"
#include "uibusreader.h"

using namespace qorv;
using namespace qorv::test;
using namespace qorv::toppingtest;
using backend::Script;

namespace {
/// The picker of a fresh argument, its groups loaded.
std::unique_ptr<PickToppingCtrlImp> loaded(ToppingArgument argument)
{
    auto c = std::make_unique<PickToppingCtrlImp>(std::move(argument));
    finish(c->getProduct());
    return c;
}

ToppingArgument argumentOf(std::shared_ptr<OrderProductMB> product, SellingSettings settings = settingsOf())
{
    ToppingArgument a;
    a.product = std::move(product);
    a.settings = std::move(settings);
    return a;
}

/// Position of a topping unit in the groups (ascending id: 0 "Size", 1 "Topping").
std::pair<int, int> at(const PickToppingCtrl &c, qint64 unit)
{
    const auto &groups = c.listToppingGroup();
    for (int g = 0; g < groups.size(); ++g) {
        for (int i = 0; i < groups[g].products.size(); ++i) {
            if (groups[g].products[i]->productProductUnitId == unit)
                return {g, i};
        }
    }
    return {-1, -1};
}

void pick(PickToppingCtrl &c, qint64 unit)
{
    const auto [g, i] = at(c, unit);
    c.tapTopping(g, i);
}

void typeTopping(PickToppingCtrl &c, qint64 unit, const QString &text)
{
    const auto [g, i] = at(c, unit);
    QORVInputTextModel *field = c.quantityField(g, i);
    QVERIFY(field);
    field->setText(text);
    c.toppingQuantityChanged(g, i);
}

void typeQuantity(PickToppingCtrl &c, const QString &text)
{
    c.quantityController()->setText(text);
    c.quantityChanged();
}

const OrderProductMB &toppingAt(const PickToppingCtrl &c, qint64 unit)
{
    const auto [g, i] = at(c, unit);
    return *c.listToppingGroup()[g].products[i];
}

QList<qint64> unitsOf(const QList<ProductToppingMB> &toppings)
{
    QList<qint64> out;
    for (const auto &t : toppings)
        out << t.productProductUnitId;
    return out;
}
} // namespace

class TestToppingPicker : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;

    void answerGroups(bool sizeRequired = true)
    {
        server.addScript(Script::on("GET", kToppingPath).json(milkTeaGroups(sizeRequired)).always());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startCafeBackend(server)); }
    void init()
    {
        QVERIFY(beginCafeSession(server, fx));
        AppConfig::instance().setViewSize(kPhoneView);
        UiBus::instance().reset();
    }
    void cleanup()
    {
        UiBus::instance().reset();
        Router::instance().clear();
        fx.reset();
    }

    // GIVEN a product with toppings, WHEN the picker opens, THEN it asks for the product's topping
    // groups by its product id and lists them by ascending group id, each topping a line.
    void groupsRequestOnTheWire()
    {
        answerGroups();
        auto c = loaded(argumentOf(milkTea()));
        const auto requests = server.requestsTo(kToppingPath);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QByteArray("GET"));
        QVERIFY(requests.first().body.isEmpty());
        QCOMPARE(c->listToppingGroup().size(), 2);
        QCOMPARE(c->listToppingGroup()[0].name, QStringLiteral("Size"));
        QCOMPARE(c->listToppingGroup()[1].name, QStringLiteral("Topping"));
        QCOMPARE(c->listToppingGroup()[1].products[0]->productName, QStringLiteral("Trân châu đen"));
        QCOMPARE(c->listToppingGroup()[1].products[0]->unitPrice, std::optional<double>(5000));
        QVERIFY(c->isRequired());
        // One header and two toppings per group.
        QAbstractItemModelTester tester(c->toppingRows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(c->toppingRows()->count(), 6);
        const QModelIndex header = c->toppingRows()->index(0);
        QVERIFY(header.data(ToppingRowsModel::IsHeaderRole).toBool());
        QCOMPARE(header.data(ToppingRowsModel::NameRole).toString(), QStringLiteral("Size"));
        QVERIFY(header.data(ToppingRowsModel::RequiredRole).toBool());
    }

    // GIVEN the stand-in's café menu, WHEN the picker opens for "Trà sữa cà phê", THEN it lists
    // the product's three topping groups with the seeded toppings; the pudding's stock of 4 holds
    // a typed 5; the finished line carries the pearls and the pudding.
    void seededMilkTea()
    {
        auto tea = std::make_shared<OrderProductMB>();
        tea->productProductUnitId = 121;
        tea->productId = 12;
        tea->productName = QStringLiteral("Trà sữa cà phê");
        tea->salePrice = 42000;
        tea->haveTopping = true;
        auto c = loaded(argumentOf(tea));
        QCOMPARE(server.requestsTo(QStringLiteral("/api/client/page/product/get-product-topping/12")).size(), 1);
        QStringList names;
        for (const auto &g : c->listToppingGroup())
            names << g.name;
        QCOMPARE(names, (QStringList{"Chọn trân châu", "Topping thêm", "Kem & shot"}));
        QVERIFY(c->listToppingGroup()[0].requiredOptional);
        QCOMPARE(c->quantityController()->text(), QStringLiteral("0"));
        pick(*c, 461); // Trân châu trắng, 7 000
        pick(*c, 491); // Pudding trứng, 8 000, 4 in stock
        typeTopping(*c, 491, QStringLiteral("5"));
        QCOMPARE(toppingAt(*c, 491).quantity, 1.0);
        const auto [g, i] = at(*c, 491);
        QCOMPARE(c->quantityField(g, i)->text(), QStringLiteral("4"));
        QCOMPARE(c->totalAmountCart(), 57000.0);
        QSignalSpy closed(c.get(), &PickToppingCtrl::closeRequested);
        c->confirm();
        const auto result = ToppingPages::resultOf(closed.value(0).value(0));
        QVERIFY(result);
        QCOMPARE(unitsOf(result->product->toppings), (QList<qint64>{461, 491}));
    }

    // A product the store does not have: the stand-in refuses, the picker has no groups.
    void unknownProductOfTheStandIn()
    {
        auto other = milkTea();
        other->productId = 99999;
        auto c = loaded(argumentOf(other));
        QCOMPARE(server.requestsTo(QStringLiteral("/api/client/page/product/get-product-topping/99999")).size(), 1);
        QVERIFY(c->listToppingGroup().isEmpty());
    }

    void groupsRequestNamesTheProduct_data()
    {
        QTest::addColumn<QVariant>("productId");
        QTest::addColumn<QString>("path");
        QTest::newRow("product 11") << QVariant(11) << kToppingPath;
        QTest::newRow("no product id asks for 0")
            << QVariant() << QStringLiteral("/api/client/page/product/get-product-topping/0");
    }
    void groupsRequestNamesTheProduct()
    {
        QFETCH(QVariant, productId);
        QFETCH(QString, path);
        auto product = milkTea();
        product->productId = productId.isValid() ? std::optional<qint64>(productId.toLongLong()) : std::nullopt;
        server.addScript(Script::on("GET", path).json(J("{'status':true,'data':[]}")));
        auto c = loaded(argumentOf(product));
        QCOMPARE(server.requestsTo(path).size(), 1);
        QVERIFY(c->listToppingGroup().isEmpty());
    }

    // The record's JSON: the five keys in their order, absent keys at their defaults.
    void toppingGroupRecord()
    {
        const auto read = rec::fromJsonText<ToppingResponse>(J("{'id':4}"));
        QVERIFY(read);
        QCOMPARE(read->name, QString());
        QVERIFY(!read->isGroupTopping);
        QVERIFY(!read->requiredOptional);
        QVERIFY(read->products.isEmpty());
        ToppingResponse g;
        g.id = 7;
        g.name = QStringLiteral("Mức đường");
        g.requiredOptional = true;
        QCOMPARE(rec::toJsonText(g),
            QByteArray("{\"id\":7,\"name\":\"Mức "
                       "đường\",\"isGroupTopping\":false,\"requiredOptional\":true,\"products\":[]}"));
    }

    void failedRequestLeavesNoGroups_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("refused") << 200 << J("{'status':false,'message':[{'code':'X','message':'no'}],'data':[]}");
        QTest::newRow("server error") << 500 << J("{'status':500,'message':'boom'}");
        QTest::newRow("unreadable group") << 200 << J("{'status':true,'data':[{'id':'one'}]}");
    }
    // GIVEN the groups request failing, THEN the picker has no groups, the quantity stays "0" and
    // confirming does nothing; a typed quantity still hands the product back without toppings.
    void failedRequestLeavesNoGroups()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        server.addScript(Script::on("GET", kToppingPath).status(status).json(body));
        auto c = loaded(argumentOf(milkTea()));
        QVERIFY(c->listToppingGroup().isEmpty());
        QVERIFY(!c->isLoading());
        QCOMPARE(c->quantityController()->text(), QStringLiteral("0"));
        QSignalSpy closed(c.get(), &PickToppingCtrl::closeRequested);
        c->confirm();
        QCOMPARE(closed.size(), 0);
        typeQuantity(*c, QStringLiteral("2"));
        c->confirm();
        QCOMPARE(closed.size(), 1);
        const auto result = ToppingPages::resultOf(closed.first().first());
        QVERIFY(result);
        QCOMPARE(result->product->quantity, 2.0);
        QVERIFY(result->product->toppings.isEmpty());
    }

    // GIVEN a required group, THEN the picker starts at quantity 0 and refuses to hand the line
    // back until a topping of that group is picked; picking one sets the quantity to 1.
    void requiredGroupRefusal()
    {
        answerGroups();
        auto c = loaded(argumentOf(milkTea()));
        QCOMPARE(c->quantityController()->text(), QStringLiteral("0"));
        QSignalSpy closed(c.get(), &PickToppingCtrl::closeRequested);

        c->confirm();
        QCOMPARE(closed.size(), 0);
        QCOMPARE(lastShown(QStringLiteral("snackbar"))->text, QStringLiteral("order_primaryToppingEmpty"));
        QCOMPARE(
            tr_(QStringLiteral("order_primaryToppingEmpty")), QStringLiteral("Bạn chưa chọn nhóm bán kèm bắt buộc!"));

        pick(*c, 2002); // an optional topping alone does not do
        QCOMPARE(c->quantityController()->text(), QStringLiteral("1"));
        UiBus::instance().clearHistory();
        c->confirm();
        QCOMPARE(closed.size(), 0);
        QCOMPARE(countShown(QStringLiteral("snackbar")), 1);

        pick(*c, 3001);
        c->confirm();
        QCOMPARE(closed.size(), 1);
        const auto result = ToppingPages::resultOf(closed.first().first());
        QVERIFY(result);
        QCOMPARE(unitsOf(result->product->toppings), (QList<qint64>{2002, 3001}));
        QCOMPARE(result->product->quantity, 1.0);
    }

    void startingQuantity_data()
    {
        QTest::addColumn<bool>("required");
        QTest::addColumn<bool>("isUpdateTopping");
        QTest::addColumn<double>("lineQuantity");
        QTest::addColumn<QString>("field");
        QTest::newRow("optional groups, a new line") << false << false << 1.0 << "1";
        QTest::newRow("optional groups, add another of quantity 0") << false << false << 0.0 << "1";
        QTest::newRow("a required group, a new line") << true << false << 1.0 << "0";
        QTest::newRow("optional groups, editing a line of 4") << false << true << 4.0 << "4";
        QTest::newRow("a required group, editing a line of 2.5") << true << true << 2.5 << "2.5";
    }
    void startingQuantity()
    {
        QFETCH(bool, required);
        QFETCH(bool, isUpdateTopping);
        QFETCH(double, lineQuantity);
        QFETCH(QString, field);
        answerGroups(required);
        ToppingArgument a = argumentOf(milkTea(lineQuantity));
        a.isUpdateTopping = isUpdateTopping;
        auto c = loaded(a);
        QCOMPARE(c->quantityController()->text(), field);
        QCOMPARE(c->isRequired(), required);
        QCOMPARE(c->isUpdateTopping(), isUpdateTopping);
    }

    void runningAmount_data()
    {
        QTest::addColumn<QList<qint64>>("picks");
        QTest::addColumn<QString>("pearlQuantity");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("totalAmountTopping");
        QTest::addColumn<double>("totalPreTax");
        QTest::addColumn<double>("totalAmountCart");
        // 5 000 × 2 pearls a cup, 3 cups: 30 000 of toppings; 25 000 × 3 = 75 000 of tea.
        QTest::newRow("pearls ×2, 3 cups") << QList<qint64>{3002, 2001} << "2"
                                           << "3" << 0.0 << 30000.0 << 75000.0 << 105000.0;
        // Size L 10 000 + jelly 7 000 a cup, 2 cups: 34 000; tea 50 000.
        QTest::newRow("size L and jelly, 2 cups") << QList<qint64>{3001, 2002} << ""
                                                  << "2" << 0.0 << 34000.0 << 50000.0 << 84000.0;
        // A line that came with a 5 000 discount: the amount with toppings is the cart's
        // (toppings + gross), not gross + discount.
        QTest::newRow("a discounted line, 1 cup") << QList<qint64>{3002, 2001} << "1"
                                                  << "1" << 5000.0 << 5000.0 << 20000.0 << 30000.0;
        // Half a cup (quantity scale 3): 12 500 of tea and 5 000 × 0.5 of pearls.
        QTest::newRow("half a cup") << QList<qint64>{3002, 2001} << "1"
                                    << "0.5" << 0.0 << 2500.0 << 12500.0 << 15000.0;
    }
    // GIVEN picked toppings and a product quantity, THEN the line's topping amount, pre-tax
    // amount and the button's amount are the worked numbers.
    void runningAmount()
    {
        QFETCH(QList<qint64>, picks);
        QFETCH(QString, pearlQuantity);
        QFETCH(QString, quantity);
        QFETCH(double, discount);
        QFETCH(double, totalAmountTopping);
        QFETCH(double, totalPreTax);
        QFETCH(double, totalAmountCart);
        answerGroups();
        auto product = milkTea();
        product->discountAmount = discount;
        auto c = loaded(argumentOf(product));
        QSignalSpy amount(c.get(), &PickToppingCtrl::totalAmountCartChanged);
        for (qint64 unit : picks)
            pick(*c, unit);
        if (!pearlQuantity.isEmpty())
            typeTopping(*c, 2001, pearlQuantity);
        typeQuantity(*c, quantity);
        QCOMPARE(c->product()->totalAmountTopping, totalAmountTopping);
        QCOMPARE(c->product()->totalPreTax, totalPreTax);
        QCOMPARE(c->totalAmountCart(), totalAmountCart);
        QVERIFY(amount.size() > 0);
    }

    // GIVEN a cart line with toppings A×2 and B×1, WHEN the picker opens from its topping box,
    // THEN A and B show picked with those quantities and the line's quantity stays.
    void lineToppingsShowPicked()
    {
        answerGroups(false);
        auto line = milkTea(3);
        line->idUpdateTopping = 77;
        line->toppings = {toppingOf(2001, QStringLiteral("Trân châu đen"), 2, 5000),
            toppingOf(2002, QStringLiteral("Thạch dừa"), 1, 7000)};
        ToppingArgument a = argumentOf(line);
        a.isUpdateFromCreateOrder = true;
        auto c = loaded(a);
        QCOMPARE(c->listToppingSelected().size(), 2);
        QVERIFY(toppingAt(*c, 2001).isSelected);
        QCOMPARE(toppingAt(*c, 2001).quantity, 2.0);
        QCOMPARE(toppingAt(*c, 2002).quantity, 1.0);
        QVERIFY(!toppingAt(*c, 3001).isSelected);
        const auto [g, i] = at(*c, 2001);
        QCOMPARE(c->quantityField(g, i)->text(), QStringLiteral("2"));
        QCOMPARE(c->toppingRows()->index(4).data(ToppingRowsModel::IsSelectedRole).toBool(), true);
        QCOMPARE(c->quantityController()->text(), QStringLiteral("3"));
        // 5 000 × 2 + 7 000 = 17 000 a cup, 3 cups; tea 75 000.
        QCOMPARE(c->totalAmountCart(), 126000.0);
        // The argument's line itself is not touched.
        QCOMPARE(line->toppings.size(), 2);
        QCOMPARE(line->totalAmountMax, 0.0);
    }

    // GIVEN the only picked topping of a required group, WHEN its quantity is set to 0, THEN it
    // is unpicked, the product quantity goes back to 0 and the button refuses again.
    void lastRequiredToppingToZero()
    {
        answerGroups();
        auto c = loaded(argumentOf(milkTea()));
        pick(*c, 3001);
        QCOMPARE(c->quantityController()->text(), QStringLiteral("1"));
        typeTopping(*c, 3001, QStringLiteral("0"));
        QVERIFY(!toppingAt(*c, 3001).isSelected);
        QVERIFY(c->listToppingSelected().isEmpty());
        QCOMPARE(c->quantityController()->text(), QStringLiteral("0"));
        QCOMPARE(c->product()->quantity, 0.0);
        QCOMPARE(c->totalAmountCart(), 0.0);
        const auto [g, i] = at(*c, 3001);
        QCOMPARE(c->quantityField(g, i), nullptr);
        QSignalSpy closed(c.get(), &PickToppingCtrl::closeRequested);
        c->confirm();
        QCOMPARE(closed.size(), 0);
        QCOMPARE(lastShown(QStringLiteral("snackbar"))->text, QStringLiteral("order_primaryToppingEmpty"));
        // Picked again, it starts at 1.
        pick(*c, 3001);
        QCOMPARE(toppingAt(*c, 3001).quantity, 1.0);
    }

    void productQuantityAndStock_data()
    {
        QTest::addColumn<bool>("allowOverStock");
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("quantity");
        QTest::newRow("over stock not allowed: 5 of 3 sells 3") << false << 3.0 << 3.0;
        QTest::newRow("over stock allowed: 5 of 3 sells 5") << true << 3.0 << 5.0;
        QTest::newRow("no stock left and not allowed: nothing") << false << 0.0 << 0.0;
    }
    // GIVEN a product with a tracked stock, WHEN 5 is typed, THEN the picker computes with what
    // the store may sell while the field keeps what was typed.
    void productQuantityAndStock()
    {
        QFETCH(bool, allowOverStock);
        QFETCH(double, stock);
        QFETCH(double, quantity);
        answerGroups(false);
        auto product = milkTea();
        product->inventoryTracking = true;
        product->inventoryCount = stock;
        auto c = loaded(argumentOf(product, settingsOf(allowOverStock)));
        typeQuantity(*c, QStringLiteral("5"));
        QCOMPARE(c->quantityController()->text(), QStringLiteral("5"));
        QCOMPARE(c->product()->quantity, quantity);
        QCOMPARE(c->totalAmountCart(), 25000 * quantity);
    }

    void toppingQuantityAndStock_data()
    {
        QTest::addColumn<bool>("allowOverStock");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("3 of 3") << false << "3" << 3.0 << "3"
                                << "";
        QTest::newRow("4 of 3 refused") << false << "4" << 1.0 << "3"
                                        << "Sản phẩm Trân châu đen xuất quá số lượng tồn (3 phần)";
        QTest::newRow("4 of 3, over stock allowed") << true << "4" << 4.0 << "4"
                                                    << "";
    }
    // GIVEN a picked topping with a tracked stock of 3, WHEN a quantity is typed, THEN a quantity
    // above the stock is refused when the store does not allow it: the topping keeps its quantity,
    // its field shows the stock and the message names the product, the stock and the unit.
    void toppingQuantityAndStock()
    {
        QFETCH(bool, allowOverStock);
        QFETCH(QString, typed);
        QFETCH(double, quantity);
        QFETCH(QString, field);
        QFETCH(QString, message);
        answerGroups(false);
        auto c = loaded(argumentOf(milkTea(), settingsOf(allowOverStock)));
        pick(*c, 2001);
        typeTopping(*c, 2001, typed);
        QCOMPARE(toppingAt(*c, 2001).quantity, quantity);
        const auto [g, i] = at(*c, 2001);
        QCOMPARE(c->quantityField(g, i)->text(), field);
        const auto snack = snackBars();
        if (message.isEmpty()) {
            QVERIFY(snack.isEmpty());
        } else {
            QCOMPARE(snack.size(), 1);
            QCOMPARE(snack.first().first, message);
            QCOMPARE(snack.first().second, QVariant(false));
        }
    }

    void badTypedQuantities_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("pearls");
        QTest::addColumn<double>("cups");
        QTest::newRow("letters") << "abc" << 1.0 << 1.0;
        QTest::newRow("a trailing comma") << "1," << 1.0 << 1.0;
        QTest::newRow("a lone minus") << "-" << 1.0 << 1.0;
        QTest::newRow("a negative number") << "-2" << 1.0 << 1.0;
        QTest::newRow("a trailing point") << "2." << 1.0 << 1.0;
        QTest::newRow("grouped") << "1,200" << 1200.0 << 1200.0;
        QTest::newRow("more decimals than the scale") << "1.23456" << 1.234 << 1.234;
        QTest::newRow("a huge number") << "99999999999999999999" << 1e12 << 1e12;
    }
    // GIVEN a picked topping, WHEN a topping quantity or the product quantity is typed that is no
    // quantity, THEN nothing changes; a number is cut to the quantity scale and held to the money
    // cap; no figure is ever NaN.
    void badTypedQuantities()
    {
        QFETCH(QString, typed);
        QFETCH(double, pearls);
        QFETCH(double, cups);
        answerGroups(false);
        auto c = loaded(argumentOf(milkTea(), settingsOf(true)));
        pick(*c, 2001);
        typeTopping(*c, 2001, typed);
        QCOMPARE(toppingAt(*c, 2001).quantity, pearls);
        typeQuantity(*c, typed);
        QCOMPARE(c->product()->quantity, cups);
        QVERIFY(std::isfinite(c->totalAmountCart()));
        QVERIFY(std::isfinite(c->product()->totalAmountMax));
        QVERIFY(c->totalAmountCart() >= 0);
    }

    // GIVEN a product with toppings, WHEN it is picked twice with different toppings, THEN the
    // cart has two lines, one per choice; WHEN the first is opened from its topping box and
    // changed, THEN it is replaced in place.
    void oneCartLinePerChoice()
    {
        answerGroups();
        AppConfig::instance().setViewSize(kDesktopView);
        auto cart = FakeCart::make();
        const auto closeSheets = closeWhenDone();
        const auto product = milkTea();

        auto first = cart->addTopping(product, {});
        auto *c = Registry::instance().find<PickToppingCtrl>();
        QVERIFY(c);
        QCOMPARE(sheets().last(), QStringLiteral("PickToppingSheet.qml"));
        QTRY_COMPARE(c->listToppingGroup().size(), 2);
        pick(*c, 3001);
        c->confirm();
        finish(std::move(first));
        QVERIFY(!Registry::instance().find<PickToppingCtrl>());

        auto second = cart->addTopping(product, {});
        c = Registry::instance().find<PickToppingCtrl>();
        QTRY_COMPARE(c->listToppingGroup().size(), 2);
        pick(*c, 3002);
        pick(*c, 2001);
        c->confirm();
        finish(std::move(second));

        QCOMPARE(cart->lines.size(), 2);
        QCOMPARE(unitsOf(cart->lines[0]->toppings), QList<qint64>{3001});
        QCOMPARE(unitsOf(cart->lines[1]->toppings), (QList<qint64>{3002, 2001}));
        QVERIFY(cart->lines[0]->idUpdateTopping != cart->lines[1]->idUpdateTopping);
        // The grid's product stays as it was: each line is a copy.
        QVERIFY(product->toppings.isEmpty());
        QVERIFY(cart->lines[0] != product);
        // Toppings carry their line and their price.
        const ProductToppingMB &size = cart->lines[0]->toppings.first();
        QCOMPARE(size.parentProductId, std::optional<qint64>(1101));
        QCOMPARE(size.unitPrice, std::optional<double>(10000));
        QCOMPARE(size.quantity, 1.0);

        ToppingFlags fromBox;
        fromBox.isUpdateFromCreateOrder = true;
        const qint64 firstId = cart->lines[0]->idUpdateTopping;
        auto edit = cart->addTopping(cart->lines[0], fromBox);
        c = Registry::instance().find<PickToppingCtrl>();
        QTRY_COMPARE(c->listToppingSelected().size(), 1);
        QCOMPARE(c->quantityController()->text(), QStringLiteral("1"));
        pick(*c, 2002);
        typeQuantity(*c, QStringLiteral("2"));
        c->confirm();
        finish(std::move(edit));
        QCOMPARE(cart->lines.size(), 2);
        QCOMPARE(cart->lines[0]->idUpdateTopping, firstId);
        QCOMPARE(unitsOf(cart->lines[0]->toppings), (QList<qint64>{3001, 2002}));
        QCOMPARE(cart->lines[0]->quantity, 2.0);
    }

    void result_data()
    {
        QTest::addColumn<bool>("isUpdateTopping");
        QTest::addColumn<bool>("isAddMoreProduct");
        QTest::addColumn<bool>("isUpdateFromCreateOrder");
        QTest::newRow("first pick") << false << false << false;
        QTest::newRow("edit from the topping lines") << true << false << false;
        QTest::newRow("another line") << false << true << false;
        QTest::newRow("topping box of a cart line") << false << false << true;
    }
    // The result keeps the edit flags, never the add-another flag, and is marked selected.
    void result()
    {
        QFETCH(bool, isUpdateTopping);
        QFETCH(bool, isAddMoreProduct);
        QFETCH(bool, isUpdateFromCreateOrder);
        answerGroups(false);
        ToppingArgument a = argumentOf(milkTea());
        a.isUpdateTopping = isUpdateTopping;
        a.isAddMoreProduct = isAddMoreProduct;
        a.isUpdateFromCreateOrder = isUpdateFromCreateOrder;
        auto c = loaded(a);
        QSignalSpy closed(c.get(), &PickToppingCtrl::closeRequested);
        pick(*c, 2002);
        c->confirm();
        QCOMPARE(closed.size(), 1);
        const auto r = ToppingPages::resultOf(closed.first().first());
        QVERIFY(r);
        QCOMPARE(r->isUpdateTopping, isUpdateTopping);
        QVERIFY(!r->isAddMoreProduct);
        QCOMPARE(r->isUpdateFromCreateOrder, isUpdateFromCreateOrder);
        QVERIFY(r->product->isSelected);
        QCOMPARE(r->product->totalAmountMax, 32000.0);
    }

    void opensAsTheLayoutWants_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("overASheet");
        QTest::addColumn<bool>("asRoute");
        QTest::newRow("desktop: a sheet") << kDesktopView << false << false;
        QTest::newRow("phone: the route") << kPhoneView << false << true;
        QTest::newRow("phone over the topping lines: a sheet") << kPhoneView << true << false;
    }
    // GIVEN the layout, WHEN the picker opens, THEN it is a sheet or the route "/pickTopping",
    // with its controller registered by type while it is open; the result comes back either way.
    void opensAsTheLayoutWants()
    {
        QFETCH(QSize, size);
        QFETCH(bool, overASheet);
        QFETCH(bool, asRoute);
        answerGroups(false);
        AppConfig::instance().setViewSize(size);
        if (overASheet)
            UiBus::instance().showSheet({});
        const int sheetsBefore = UiBus::instance().openSheetCount();
        std::optional<ToppingArgument> got;
        bool done = false;
        auto open = [&]() -> QCoro::Task<> {
            got = co_await ToppingPages::openPickTopping(argumentOf(milkTea()));
            done = true;
        };
        auto task = open();
        // A failure below must not leave the picker to resume into this function's gone locals.
        const auto closePicker = qScopeGuard([] {
            UiBus::instance().reset();
            Router::instance().clear();
        });
        auto *c = Registry::instance().find<PickToppingCtrl>();
        QVERIFY(c);
        QCOMPARE(SessionFixture::route() == ToppingPages::pickToppingRoute, asRoute);
        QCOMPARE(UiBus::instance().openSheetCount(), sheetsBefore + (asRoute ? 0 : 1));
        QTRY_COMPARE(c->listToppingGroup().size(), 2);
        pick(*c, 3002);
        c->confirm();
        QTRY_VERIFY(done);
        QVERIFY(got);
        QCOMPARE(unitsOf(got->product->toppings), QList<qint64>{3002});
        QCOMPARE(UiBus::instance().openSheetCount(), sheetsBefore);
        QVERIFY(SessionFixture::route() != ToppingPages::pickToppingRoute);
        QTRY_VERIFY(!Registry::instance().find<PickToppingCtrl>());
    }

    // The route given anything but a ToppingArgument opens an empty picker.
    void routeWithoutArgument()
    {
        Router::instance().push(ToppingPages::pickToppingRoute, QStringLiteral("not an argument"));
        auto *c = qobject_cast<PickToppingCtrl *>(Router::instance().top()->controller());
        QVERIFY(c);
        QVERIFY(!c->product());
        QCOMPARE(c->toppingRows()->count(), 0);
        QVERIFY(server.requestsTo(kToppingPath).isEmpty());
        c->close();
        QVERIFY(SessionFixture::route() != ToppingPages::pickToppingRoute);
    }

    void closingLevels_data()
    {
        QTest::addColumn<bool>("isUpdateTopping");
        QTest::addColumn<bool>("isAddMoreProduct");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("sheetsLeft");
        QTest::newRow("close icon, first pick") << false << false << "close" << 1;
        QTest::newRow("close icon, edit from the lines") << true << false << "close" << 0;
        QTest::newRow("close icon, another line") << false << true << "close" << 0;
        QTest::newRow("back button, edit from the lines") << true << false << "back" << 1;
        QTest::newRow("confirm, another line") << false << true << "confirm" << 0;
        QTest::newRow("confirm 0, another line: the lines stay") << false << true << "confirm0" << 1;
    }
    // GIVEN the picker over the topping-lines sheet, THEN the close icon and the confirm close
    // the lines too when it was opened from them; the phone's back button closes the picker alone.
    void closingLevels()
    {
        QFETCH(bool, isUpdateTopping);
        QFETCH(bool, isAddMoreProduct);
        QFETCH(QString, action);
        QFETCH(int, sheetsLeft);
        answerGroups(false);
        AppConfig::instance().setViewSize(kDesktopView);
        auto cart = FakeCart::make();
        const auto closeSheets = closeWhenDone();
        auto line = milkTea(2);
        line->isSelected = true;
        ToppingArgument linesArgument = cart->argumentFor(milkTea(), {});
        linesArgument.listProductTopping = {line};
        auto lines = ToppingPages::openToppingOther(linesArgument);
        QVERIFY(Registry::instance().find<ToppingOtherCtrl>());
        ToppingFlags flags;
        flags.isUpdateTopping = isUpdateTopping;
        flags.isAddMoreProduct = isAddMoreProduct;
        auto picker = ToppingPages::openPickTopping(cart->argumentFor(line, flags));
        QCOMPARE(UiBus::instance().openSheetCount(), 2);
        auto *c = Registry::instance().find<PickToppingCtrl>();
        QTRY_COMPARE(c->listToppingGroup().size(), 2);
        if (action == QLatin1String("close"))
            c->close();
        else if (action == QLatin1String("back"))
            c->back();
        else {
            if (action == QLatin1String("confirm0"))
                typeQuantity(*c, QStringLiteral("0"));
            c->confirm();
        }
        QCOMPARE(UiBus::instance().openSheetCount(), sheetsLeft);
        QVERIFY(picker.isReady());
        QCOMPARE(lines.isReady(), sheetsLeft == 0);
    }

    // GIVEN a line edited from the topping-lines sheet, WHEN it is handed back with quantity 0,
    // THEN that cart line leaves the cart and both sheets close.
    void zeroFromToppingLinesRemovesTheLine()
    {
        answerGroups(false);
        AppConfig::instance().setViewSize(kDesktopView);
        auto cart = FakeCart::make();
        const auto closeSheets = closeWhenDone();
        auto kept = milkTea(1);
        kept->idUpdateTopping = 5;
        auto gone = milkTea(2);
        gone->idUpdateTopping = 6;
        gone->toppings = {toppingOf(2002, QStringLiteral("Thạch dừa"), 1, 7000)};
        cart->lines = {kept, gone};
        ToppingFlags flags;
        flags.isUpdateTopping = true;
        auto picker = cart->addTopping(gone, flags);
        auto *c = Registry::instance().find<PickToppingCtrl>();
        QTRY_COMPARE(c->listToppingSelected().size(), 1);
        typeQuantity(*c, QStringLiteral("0"));
        c->confirm();
        finish(std::move(picker));
        QCOMPARE(cart->lines, QList<std::shared_ptr<OrderProductMB>>{kept});
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
    }

    // Offline the picker asks nothing: the product sells without toppings at quantity 1.
    void offlineHasNoGroups()
    {
        SessionFixture::setNetwork(false);
        answerGroups();
        auto c = loaded(argumentOf(milkTea()));
        QVERIFY(server.requestsTo(kToppingPath).isEmpty());
        QVERIFY(c->listToppingGroup().isEmpty());
        QCOMPARE(c->quantityController()->text(), QStringLiteral("1"));
        QCOMPARE(c->totalAmountCart(), 25000.0);
    }

    void settingsFromTheStoreRecord_data()
    {
        QTest::addColumn<QVariant>("overStock");
        QTest::addColumn<QVariant>("discountType");
        QTest::addColumn<bool>("allowOverStock");
        QTest::addColumn<bool>("isDiscountProduct");
        QTest::newRow("over stock 0, discount by product") << QVariant(0) << QVariant(1) << false << true;
        QTest::newRow("over stock 1, by order value") << QVariant(1) << QVariant(0) << true << false;
        QTest::newRow("absent, both") << QVariant() << QVariant(2) << true << true;
        QTest::newRow("absent, none") << QVariant() << QVariant(3) << true << false;
        QTest::newRow("absent, absent") << QVariant() << QVariant() << true << true;
    }
    // Without the opener's settings the picker reads the session's store record.
    void settingsFromTheStoreRecord()
    {
        QFETCH(QVariant, overStock);
        QFETCH(QVariant, discountType);
        QFETCH(bool, allowOverStock);
        QFETCH(bool, isDiscountProduct);
        auto company = AppInfor::instance().lastCompany();
        QVERIFY(company);
        company->overStock = overStock.isValid() ? std::optional<int>(overStock.toInt()) : std::nullopt;
        company->discountType = discountType.isValid() ? std::optional<int>(discountType.toInt()) : std::nullopt;
        ToppingArgument a;
        a.product = milkTea();
        PickToppingCtrlImp c(a);
        QCOMPARE(c.settings().allowOverStock, allowOverStock);
        QCOMPARE(c.settings().isDiscountProduct, isDiscountProduct);
    }
};

QTEST_GUILESS_MAIN(TestToppingPicker)
#include "tst_toppingpicker.moc"
