// The discount page's controller: the mode and the field's text from the argument, the keypad's
// bound in each mode, the mode chips starting the field again, and the result of a confirmation
// (exactly one of amount and percent, the tax value carried through), which closes the sheet
// DiscountPage::open shows.
#include "discount/discountctrlimp.h"
#include "discount/discountpage.h"

#include "assets.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"
#include "sessionfixture.h"
#include "utils/currencyutils.h"

#include <QTest>

using namespace qorv;
using namespace qorv::warehouse;

namespace {
// Leaving out `tax` gives an argument without a tax value, which the result is expected to report
// as 0.
DiscountModel model(
    double max, std::optional<double> amount, std::optional<double> percent, std::optional<int> tax = std::nullopt)
{
    return DiscountModel{max, amount, percent, tax};
}
} // namespace

// Lets QTest::addColumn and QFETCH carry optional amounts and percentages.
Q_DECLARE_METATYPE(std::optional<double>)

class TestDiscountCtrl : public QObject
{
    Q_OBJECT

    std::unique_ptr<qorv::test::SessionFixture> fx;

    // The controller is built directly rather than through the registry, so onInit() is called by
    // hand.
    std::unique_ptr<DiscountCtrlImp> open(const DiscountModel &m)
    {
        auto c = std::make_unique<DiscountCtrlImp>(m);
        c->onInit();
        return c;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        fx = std::make_unique<qorv::test::SessionFixture>();
        auto company = std::make_shared<LastCompany>();
        company->id = 101;
        company->roundScaleUnitPrice = 0;
        // The store id and the company agree on 101, and all session values are stored before
        // initData() runs.
        fx->box->put(SessionKeys::comId, 101);
        fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company));
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
        QVERIFY(qorv::test::finish(AppInfor::instance().initData()));
    }
    // Sheets left open by one test would spoil the sheet counts of the next.
    void init() { UiBus::instance().reset(); }
    void cleanupTestCase() { fx.reset(); }

    void opening_data()
    {
        QTest::addColumn<DiscountModel>("argument");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("suggestions");
        QTest::addColumn<QString>("title");
        // A percentage above 0 wins over an amount given with it: 10 and 15,000 open in percent
        // mode, showing "10" with the bound 100.
        QTest::newRow("percent 10 and amount 15,000") << model(200000, 15000, 10) << true << "10"
                                                      << "100" << false << "Nhập phần trăm";
        // A percentage of 0 counts as not given, so the amount is shown and the bound is the goods
        // amount, 200,000.
        QTest::newRow("percent 0, amount 15,000") << model(200000, 15000, 0) << false << "15,000"
                                                  << "200,000" << true << "Nhập giá trị";
        // Without either value the page opens in amount mode at "0".
        QTest::newRow("nothing given") << model(200000, {}, {}) << false << "0"
                                       << "200,000" << true << "Nhập giá trị";
    }
    void opening()
    {
        QFETCH(DiscountModel, argument);
        QFETCH(bool, percent);
        QFETCH(QString, text);
        QFETCH(QString, max);
        QFETCH(bool, suggestions);
        QFETCH(QString, title);
        auto c = open(argument);
        QCOMPARE(c->isPercent(), percent);
        QCOMPARE(c->keyboard()->text(), text);
        QCOMPARE(c->keyboard()->customMaxValue(), max);
        QCOMPARE(c->keyboard()->visibilityRecommend(), suggestions);
        QCOMPARE(c->inputTitle(), title);
        // The numeric bound must agree with the bound shown as text; each row passes 200,000 as
        // the goods amount.
        QCOMPARE(c->inputMaxValue(), percent ? 100.0 : 200000.0);
    }

    void switchingModesStartsFromZero()
    {
        auto c = open(model(200000, 15000, 0));
        // The argument's 15,000 must not turn up as a percentage, so the field goes back to "0".
        c->selectMode(true);
        QVERIFY(c->isPercent());
        QCOMPARE(c->keyboard()->text(), QStringLiteral("0"));
        QCOMPARE(c->keyboard()->customMaxValue(), QStringLiteral("100"));
        // The keypad holds the percentage at 100.
        c->keyboard()->insertText(QStringLiteral("5"));
        c->keyboard()->insertText(QStringLiteral("0"));
        c->keyboard()->insertText(QStringLiteral("0"));
        // Typing 5, 0, 0 would make 500. The check accepts any value up to 100, so it does not fix
        // how the keypad holds the bound.
        QVERIFY(CurrencyUtils::formatNumberCurrency(c->keyboard()->text()) <= 100);
        c->selectMode(false);
        QCOMPARE(c->keyboard()->text(), QStringLiteral("0"));
        // Tapping the current mode starts it again too.
        c->keyboard()->insertText(QStringLiteral("7"));
        c->selectMode(false);
        QCOMPARE(c->keyboard()->text(), QStringLiteral("0"));
    }

    void theResult_data()
    {
        QTest::addColumn<DiscountModel>("argument");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<double>>("amount");
        QTest::addColumn<std::optional<double>>("percent");
        QTest::addColumn<int>("tax");
        // The first two rows type nothing and expect the opening value back, with the other of the
        // two values empty.
        QTest::newRow("untouched amount")
            << model(200000, 15000, 0) << QString() << std::optional<double>(15000) << std::optional<double>() << 0;
        QTest::newRow("untouched percent, tax carried")
            << model(200000, 0, 10, 8) << QString() << std::optional<double>() << std::optional<double>(10) << 8;
        // 250,000 typed against goods worth 200,000 comes back as 200,000.
        QTest::newRow("typed past the goods amount")
            << model(200000, 0, 0) << "250,000" << std::optional<double>(200000) << std::optional<double>() << 0;
        // The same in percent mode: 150 comes back as 100.
        QTest::newRow("typed past 100 %")
            << model(200000, 0, 10) << "150" << std::optional<double>() << std::optional<double>(100) << 0;
        // An emptied field means an amount of 0, not a missing amount.
        QTest::newRow("an empty field") << model(200000, 15000, 0) << "" << std::optional<double>(0)
                                        << std::optional<double>() << 0;
    }
    void theResult()
    {
        QFETCH(DiscountModel, argument);
        QFETCH(QString, typed);
        QFETCH(std::optional<double>, amount);
        QFETCH(std::optional<double>, percent);
        QFETCH(int, tax);
        auto c = open(argument);
        // A null string marks the rows that leave the field alone. The "" of the last row is empty
        // but not null, so it is set.
        if (!typed.isNull())
            c->keyboard()->setText(typed);
        const DiscountModel r = c->result();
        // The result does not repeat the goods amount; its bound is 0 whichever mode was used.
        QCOMPARE(r.customMaxValue, 0.0);
        QCOMPARE(r.currentDiscount, amount);
        QCOMPARE(r.currentPercent, percent);
        QCOMPARE(r.taxCurrent, std::optional<int>(tax));
    }

    void openWaitsForTheConfirmation()
    {
        // GIVEN the sheet open WHEN the keypad confirms THEN the opener gets the result and the
        // page's controller is no longer registered.
        std::optional<DiscountModel> got;
        bool done = false;
        // The variables are passed as parameters, not captured: the lambda object is gone after
        // this statement, while the coroutine frame keeps its references.
        [](std::optional<DiscountModel> &out, bool &finished) -> QCoro::Task<> {
            out = co_await DiscountPage::open(model(50000, 5000, 0));
            finished = true;
        }(got, done);
        // The coroutine has run up to its wait by now, so the sheet is already open.
        QCOMPARE(UiBus::instance().sheets().size(), 1);
        auto *c = Registry::instance().find<DiscountCtrl>();
        QVERIFY(c);
        c->onInit();
        // Differs from the opening 5,000, so the result below can only come from the field.
        c->keyboard()->setText(QStringLiteral("7,000"));
        c->keyboard()->done();
        // The opener resumes through the event loop, so the test polls instead of checking at
        // once.
        QTRY_VERIFY(done);
        QVERIFY(got);
        QCOMPARE(got->currentDiscount, std::optional<double>(7000));
        QVERIFY(!Registry::instance().find<DiscountCtrl>());
        QCOMPARE(UiBus::instance().sheets().size(), 0);
    }

    void aSheetClosedOtherwiseGivesNothing()
    {
        // Starts with a value, so the last check proves that open() delivered an empty result.
        std::optional<DiscountModel> got = DiscountModel{};
        bool done = false;
        [](std::optional<DiscountModel> &out, bool &finished) -> QCoro::Task<> {
            out = co_await DiscountPage::open(model(50000, 5000, 0));
            finished = true;
        }(got, done);
        // Closes the sheet from outside, without the keypad's confirmation.
        UiBus::instance().closeTopSheet();
        QTRY_VERIFY(done);
        QVERIFY(!got);
    }
};

// The test class is declared in a .cpp file, so its moc output is included below, after the class.
QTEST_MAIN(TestDiscountCtrl)
#include "tst_discountctrl.moc"
