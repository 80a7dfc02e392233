/*
 * Exercises the controller through its own calls and compares the places where the effects land:
 * the record from config(), the session held by AppInfor, the requests the server logged, and the
 * sheets, dialogs and snackbars on UiBus. One server serves the whole run, while a fresh
 * SettingSession surrounds a test function or data row. Loading is asynchronous, so a test logs
 * in, obtains the controller and waits before it edits or saves. The server log, UI history and
 * network state are shared, so tests clear or set them just before the step they measure.
 */
#include "platform/record/recordio.h"
#include "routepagesetting.h"
#include "storeconfig/controller/configctrlimp.h"
#include "utils/basicfunction.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <map>

#include "settingtesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
// These match logged requests and pick which request a scripted answer replaces. The two load
// paths end in the company id, so they fit tests that log in as 101 and not the one for 102.
const QString kConfigPath = QStringLiteral("/api/client/page/config/get-company-configs/101");
const QString kOwnerPath = QStringLiteral("/api/client/common/get-owner-info/101");
const QString kSavePath = QStringLiteral("/api/client/page/config/update-invoice-config");

// Reads the model's current rows, so a search shows up here at once, and an index into the result
// is the row number that selectPattern() and the pattern sheet expect.
QStringList patternsOf(ConfigCtl *c)
{
    QStringList out;
    for (const auto &p : c->patternModel()->items())
        out << p.pattern;
    return out;
}

// Gives -1 when the pattern is not listed. With store 101's list of 1C24MGB and 2C24MGB, asking
// for 2C24MGB gives row 1.
int rowOf(ConfigCtl *c, const QString &pattern)
{
    return int(patternsOf(c).indexOf(pattern));
}
} // namespace

/// The store-configuration controller against the stand-in back-end: start, sections, pattern
/// rule, pickers, search and save.
class TestConfigCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SettingSession> s;

    /// Store 101 with the session record as the login left it; the controller registered and started.
    ConfigCtl *started(std::shared_ptr<LastCompany> company = {}, qint64 companyId = 101)
    {
        // The login has to come first: the controller's start reads the session for the company id
        // and the switches.
        s->login(companyId, std::move(company));
        auto *c = ConfigCtrlImp::obtain();
        // A blank record has comId 0, so the id turning into companyId proves the fetched record
        // arrived. The loading flag alone would not show that, since it also drops after a failed
        // load.
        tryCompare([&] { return c->config().comId; }, companyId, "c->config().comId");
        tryVerify([&] { return !c->isLoading(); }, "!c->isLoading()");
        return c;
    }

private Q_SLOTS:
    void initTestCase()
    {
        SettingSession::startBackend(server);
        Router::instance().addRoutes(RoutePageSetting::route());
        // Bare entries for the neighbouring pages that rows of this page open. A test can then
        // read the route after a tap without building those pages.
        Router::instance().addRoutes({{QStringLiteral("/adjust_model"), {}, {}},
            {QStringLiteral("/list_printer"), {}, {}}, {QStringLiteral("/deviceName"), {}, {}}});
    }
    void init() { s = std::make_unique<SettingSession>(server); }
    // Ends the session before the next init(). Assigning a new unique_ptr value builds the new
    // object before it destroys the old one, so without this reset two sessions would overlap for
    // a moment.
    void cleanup() { s.reset(); }

    // The types column holds the expected sections in display order. The rows fix the codes: HD/CD
    // gives 1 (invoice), BH/CD gives 2 (selling) and CI/CD gives 3 (printer).
    void sectionOrder_data()
    {
        QTest::addColumn<QList<DisplayConfigModel>>("entries");
        QTest::addColumn<QList<int>>("types");
        QTest::newRow("none active") << QList<DisplayConfigModel>{section("HD/CD", 1, false),
            section("BH/CD", 2, false)}
                                     << QList<int>{};
        // Positions 1, 2 and 3 belong to CI/CD, BH/CD and HD/CD, so sorting by position gives
        // types 3, 2, 1 whatever order the entries arrive in.
        QTest::newRow("by position") << QList<DisplayConfigModel>{section("CI/CD", 1), section("HD/CD", 3),
            section("BH/CD", 2)} << QList<int>{3, 2, 1};
        QTest::newRow("selling above invoice") << QList<DisplayConfigModel>{section("BH/CD", 1), section("HD/CD", 2),
            section("CI/CD", 3)} << QList<int>{2, 1, 3};
        // The entries arrive as printer, selling, invoice, all at position 5, yet 1, 2, 3 is
        // expected. A tie therefore falls back to the type order; a stable sort of the incoming
        // list would give 3, 2, 1 and fail.
        QTest::newRow("equal positions keep invoice, selling, printer")
            << QList<DisplayConfigModel>{section("CI/CD", 5), section("BH/CD", 5), section("HD/CD", 5)}
            << QList<int>{1, 2, 3};
        // HD/CD is inactive, BH/CD is absent and HOME is not one of the three sections, which
        // leaves CI/CD. Its position of 0 is a valid one and does not drop it.
        QTest::newRow("inactive or missing left out") << QList<DisplayConfigModel>{section("HD/CD", 1, false),
            section("CI/CD", 0), section("HOME", 0)} << QList<int>{3};
    }
    // Builds the controller directly instead of through obtain() and calls checkSettingOrder() by
    // hand, so the result depends on the display configuration set just before and needs no wait.
    void sectionOrder()
    {
        QFETCH(QList<DisplayConfigModel>, entries);
        QFETCH(QList<int>, types);
        s->login(101);
        AppInfor::instance().updateDisplayConfig(entries);
        ConfigCtrlImp c;
        c.checkSettingOrder();
        QList<int> got;
        for (const auto &o : c.settingOrders())
            got << o.type;
        QCOMPARE(got, types);
        // The three flags must agree with the list: a section is shown exactly when its type is
        // among the expected ones.
        QCOMPARE(c.showInvoiceSection(), types.contains(SettingConfigOrder::Invoice));
        QCOMPARE(c.showSellingSection(), types.contains(SettingConfigOrder::Selling));
        QCOMPARE(c.showPrinterSection(), types.contains(SettingConfigOrder::Printer));
    }

    void startLoadsOwnerInformationThenConfiguration()
    {
        auto company = std::make_shared<LastCompany>();
        company->id = 101;
        company->deviceCode = QStringLiteral("007");
        // The switches follow the session, not the fetched record (which has overStock 1, isBuyer 0).
        company->overStock = 0;
        company->isBuyer = 1;
        company->voucherApply = 1;
        company->combineVoucherApply = 0;
        auto *c = started(company);
        // Qt's model tester checks the model's contract on construction and on later changes for
        // as long as it lives. It is made after the load, so it starts on a filled model.
        QAbstractItemModelTester tester(c->patterns());

        // The owner information came first, then the configuration.
        QCOMPARE(server.requests().at(0).path, kOwnerPath);
        QCOMPARE(server.requests().at(1).path, kConfigPath);
        QCOMPARE(patternsOf(c), (QStringList{"1C24MGB", "2C24MGB"}));
        // The owner information is written into the session during the start, without a save. The
        // stored copy checked below must carry it too.
        const auto session = AppInfor::instance().lastCompany();
        QCOMPARE(session->billexaUrl, std::optional<QString>(QStringLiteral("https://einvoice.example.vn")));
        QCOMPARE(session->billexaAccount, std::optional<QString>(QStringLiteral("8888000001-001")));
        // Checks that the optional holds no value; an empty string in it would fail here.
        QVERIFY(!session->billexaPass);
        QCOMPARE(session->taxAuthCodePrefix, std::optional<QString>(QStringLiteral("M1-24-GB001")));
        QCOMPARE(c->taxAuthCodePrefix(), QStringLiteral("M1-24-GB001"));
        QCOMPARE(s->storedCompany()->taxAuthCodePrefix, std::optional<QString>(QStringLiteral("M1-24-GB001")));

        // From here the values come from the fetched record, whereas the device code and the four
        // switches below come from the session prepared above.
        QCOMPARE(c->config().invoicePattern, QStringLiteral("1C24MGB"));
        QCOMPARE(c->config().typeDiscount, 2);
        QCOMPARE(c->config().invoiceType, 1);
        QCOMPARE(c->deviceCode(), QStringLiteral("007"));
        QCOMPARE(c->isOverStock(), false);
        QCOMPARE(c->isShowBuyer(), true);
        QCOMPARE(c->isVoucherApply(), true);
        QCOMPARE(c->isCombineVoucherApply(), false);
        QCOMPARE(c->isExpandSelling(), false);
        QCOMPARE(c->isExpandPrinter(), false);
        QCOMPARE(c->discountTypeLabel(), QStringLiteral("config_discountByProductAndOderShort"));
    }

    // Here the session supplies the invoice type: it holds 2, and the record of store 102 must end
    // with 2 because it has no pattern to decide by.
    void anEmptyPatternTakesTheSessionsInvoiceType()
    {
        auto company = std::make_shared<LastCompany>();
        company->id = 102;
        company->invoiceType = 2;
        auto *c = started(company, 102);
        // Store 102 has no pattern: the rule ran after both loads.
        QTRY_COMPARE(c->config().invoiceType, 2);
        QCOMPARE(c->config().businessType, 4);
        // Business type 4 counts as gas business and offers three invoice types, against two for
        // store 101. With no pattern chosen, the type is not locked either.
        QVERIFY(c->isGasBusiness());
        QCOMPARE(c->invoiceTypeChoices().size(), 3);
        QVERIFY(!c->isInvSale());
    }

    void choosingAPattern()
    {
        auto *c = started();
        // A sales pattern forces type 0 and locks the invoice-type choice.
        c->selectPattern(rowOf(c, QStringLiteral("2C24MGB")));
        QCOMPARE(c->config().invoicePattern, QStringLiteral("2C24MGB"));
        QCOMPARE(c->config().invoiceType, 0);
        QVERIFY(c->isInvSale());
        QVERIFY(c->isPatternSelect(QStringLiteral("2C24MGB")));
        QVERIFY(!c->isPatternSelect(QStringLiteral("1C24MGB")));
        // Clearing the history first makes the empty check below cover the tap alone. While the
        // type is locked the tap must be silent: no sheet and no message.
        UiBus::instance().clearHistory();
        c->tapInvoiceType();
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QVERIFY(UiBus::instance().history().isEmpty());

        // A VAT pattern while the type is 0 sets 1; while it is 2 it keeps 2.
        c->selectPattern(rowOf(c, QStringLiteral("1C24MGB")));
        QCOMPARE(c->config().invoiceType, 1);
        QCOMPARE(c->invoiceTypeChoices().size(), 2);
        // Type 2 is set by hand so that selecting the same pattern again runs the rule from 2,
        // where the previous selection ran it from 0.
        c->selectInvoiceType(2);
        c->selectPattern(rowOf(c, QStringLiteral("1C24MGB")));
        QCOMPARE(c->config().invoiceType, 2);
        // Choosing the type by hand does not run the rule.
        c->selectInvoiceType(0);
        // The manual choice stands even though the current 1C24MGB pattern would have turned 0
        // into 1 had it been selected again.
        QCOMPARE(c->config().invoiceType, 0);
    }

    // Locking the type and forcing it to 0 are separate decisions. 1K24GTTT makes isInvSale()
    // true, but only a leading 2 forces the value, so the type 2 chosen beforehand survives.
    void aLockingPatternThatDoesNotStartWith2KeepsTheType()
    {
        // The owner information is changed before the controller starts, because the pattern list
        // is fetched during the start. The single pattern then sits at row 0.
        server.store().company(101)->ownerInfo.insert(
            QStringLiteral("patterns"), QJsonArray{QJsonObject{{"pattern", "1K24GTTT"}, {"startDate", "2024-01-01"}}});
        auto *c = started();
        c->selectInvoiceType(2);
        c->selectPattern(0);
        QCOMPARE(c->config().invoiceType, 2);
        QVERIFY(c->isInvSale());
    }

    void searchNarrowsInPlace()
    {
        QJsonArray patterns;
        // Three of the four contain C23 and one of those is in lower case, so the search has one
        // row to drop and one that matches by ignoring case.
        for (const char *p : {"1C23TAA", "1C24TBB", "2C23TCC", "1c23tdd"})
            patterns.append(QJsonObject{{"pattern", p}, {"startDate", "2024-01-01"}, {"status", 1}});
        server.store().company(101)->ownerInfo.insert(QStringLiteral("patterns"), patterns);
        auto *c = started();
        // Kept alive through the search and the refetch, so rows leaving and coming back are
        // checked for proper model signals as well.
        QAbstractItemModelTester tester(c->patterns());
        // The text matches anywhere in the pattern and ignores case: c23 keeps 1C23TAA, 2C23TCC
        // and 1c23tdd in their order and drops 1C24TBB.
        c->searchPatterns(QStringLiteral("c23"));
        QCOMPARE(patternsOf(c), (QStringList{"1C23TAA", "2C23TCC", "1c23tdd"}));
        QVERIFY(c->hasSearchText());
        // Clearing the search does not bring the others back ...
        c->searchPatterns(QString());
        QCOMPARE(patternsOf(c).size(), 3);
        // ... the next fetch does.
        finish(c->getListPattern());
        QCOMPARE(patternsOf(c).size(), 4);
    }

    void pickersSetTheValueAndClose()
    {
        auto *c = started();
        c->tapInvoiceMethod();
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        const QVariantMap sheet = UiBus::instance().sheets().constFirst().toMap();
        QCOMPARE(sheet.value("component").toUrl(), ConfigCtrlImp::PickerSheet);
        QCOMPARE(sheet.value("properties").toMap().value("choices").toList().size(), 4);
        // The sheet names no operation: it closes with the value chosen.
        QVERIFY(!sheet.value("properties").toMap().contains(QStringLiteral("action")));
        // Closing with a value is how a sheet answers: the 3 goes back to the controller, which
        // stores it, and the label is then worked out from the stored value.
        QVERIFY(UiBus::instance().closeTopSheet(3));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(c->invoiceMethodLabel(), QStringLiteral("config_invoiceMethodTypeNewly"));

        // The gas accounts' choice closes nothing.
        c->tapDiscountVat();
        // The default user is set directly while the VAT sheet is open, so the sheet count stays
        // at 1. The sheet's own answer, 0, arrives separately when it closes and goes into
        // discountVat.
        c->selectDefaultUser(1);
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(c->defaultUser(), 1);
        QVERIFY(UiBus::instance().closeTopSheet(0));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(c->config().discountVat, 0);
    }

    // Each picker: its title, the current value marked, and the value it closes with set into
    // its field of the record; a dismissed picker changes nothing.
    void pickersHandTheirValueBack_data()
    {
        // The rows name a picker by text, and the test maps that name to the calls. A chosen value
        // must differ from the fetched one: store 101 has invoiceType 1 and typeDiscount 2, so 2
        // and 3 are real changes.
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("chosen");
        QTest::newRow("invoice type") << "invoiceType"
                                      << "config_taxForm" << 2;
        QTest::newRow("discount type") << "discountType"
                                       << "config_discountForm" << 3;
        QTest::newRow("invoice method") << "invoiceMethod"
                                        << "config_storeConfigPublishInvoiceType" << 2;
        QTest::newRow("discount on VAT") << "discountVat"
                                         << "order_discountVatDetail" << 0;
        QTest::newRow("tax reduction type") << "taxReductionType"
                                            << "config_showReductionType" << 1;
    }
    void pickersHandTheirValueBack()
    {
        QFETCH(QString, picker);
        QFETCH(QString, title);
        QFETCH(int, chosen);
        // Pairs the method that opens a picker with the record field it fills, both as member
        // pointers, so one test body serves the whole table. A new picker needs an entry here and
        // a data row.
        const std::map<QString, std::pair<void (ConfigCtl::*)(), int StoreConfigResponse::*>> pickers{
            {QStringLiteral("invoiceType"), {&ConfigCtl::tapInvoiceType, &StoreConfigResponse::invoiceType}},
            {QStringLiteral("discountType"), {&ConfigCtl::tapDiscountType, &StoreConfigResponse::typeDiscount}},
            {QStringLiteral("invoiceMethod"), {&ConfigCtl::tapInvoiceMethod, &StoreConfigResponse::invoiceMethod}},
            {QStringLiteral("discountVat"), {&ConfigCtl::tapDiscountVat, &StoreConfigResponse::discountVat}},
            {QStringLiteral("taxReductionType"),
                {&ConfigCtl::tapTaxReductionType, &StoreConfigResponse::taxReductionType}},
        };
        // at() throws on a name missing from the map, so a misspelt row fails instead of testing
        // some default picker.
        const auto [tap, field] = pickers.at(picker);
        auto *c = started();
        const int before = c->config().*field;
        // Guards the table itself: if the fixture already held the chosen value, the final
        // comparison would pass without the picker doing anything.
        QVERIFY(before != chosen);

        (c->*tap)();
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(lastShown("sheet")->text, title);
        QCOMPARE(UiBus::instance().sheets().constFirst().toMap().value("properties").toMap().value("current"),
            QVariant(before));
        // Dismissed: the record keeps its value.
        QVERIFY(UiBus::instance().closeTopSheet());
        QCOMPARE(c->config().*field, before);

        (c->*tap)();
        QVERIFY(UiBus::instance().closeTopSheet(chosen));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(c->config().*field, chosen);
    }

    void aPickerLeftOpenByAGonePageAppliesNothing()
    {
        s->login(101);
        // Held by this pointer instead of the registry, so the test decides when the controller is
        // destroyed.
        auto owned = makeShared<ConfigCtrlImp>();
        owned->tapInvoiceMethod();
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        // Destroys the controller while its sheet is still open. The sheet's callback must notice
        // that; one that kept a bare pointer would write into freed memory on the close below.
        owned.reset();
        // The value arrives after the controller went: nothing is touched.
        QVERIFY(UiBus::instance().closeTopSheet(2));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
    }

    void whichOptionsApply()
    {
        auto *c = started();
        // The VAT row needs invoice type 0, and the reduction type also needs discountVat 1. Type
        // 0 with 0 shows the first alone, type 0 with 1 shows both, and type 1 hides both although
        // discountVat is still 1.
        c->selectInvoiceType(0);
        c->selectDiscountVat(0);
        QVERIFY(c->showDiscountVat());
        QVERIFY(!c->showTaxReductionType());
        c->selectDiscountVat(1);
        QVERIFY(c->showTaxReductionType());
        c->selectInvoiceType(1);
        QVERIFY(!c->showDiscountVat());
        QVERIFY(!c->showTaxReductionType());
        QVERIFY(!c->isGasBusiness());

        // Promotions off hides the combining switch but keeps its value.
        c->chooseVoucherApply(true);
        c->chooseCombineVoucherApply(true);
        c->chooseVoucherApply(false);
        QCOMPARE(c->config().voucherApply, 0);
        QCOMPARE(c->config().combineVoucherApply, 1);
        QVERIFY(c->isCombineVoucherApply());
    }

    void guardedRowsWhileOffline()
    {
        auto *c = started();
        // This is the application's offline mode, a different switch from the network state that
        // SessionFixture::setNetwork() changes in other tests.
        AppConfig::instance().setIsOffline(true);
        UiBus::instance().clearHistory();
        c->tapDiscountType();
        c->tapTemplate(2);
        // Covers both taps: the discount row opened no sheet, and the unchanged route below shows
        // that the template row opened no page.
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(lastShown("dialog")->details.value("kind").toString(), QStringLiteral("noInternet"));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/splash_app"));

        AppConfig::instance().setIsOffline(false);
        UiBus::instance().reset();
        c->tapTemplate(2);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/adjust_model"));
        // The template number passed to the tap travels as the route argument for the page that
        // opens.
        QCOMPARE(SessionFixture::routeArgument(), QVariant(2));
        Router::instance().back();
        c->tapPrinterCard();
        QCOMPARE(SessionFixture::route(), QStringLiteral("/list_printer"));
    }

    void patternRowNeedsAConnection()
    {
        auto *c = started();
        SessionFixture::setNetwork(false);
        // Drops the requests made by the start, so the empty check below speaks for the tap alone
        // and the count after reconnecting begins at zero.
        server.clearRequests();
        c->tapPattern();
        QTRY_COMPARE(SessionFixture::lastDialog(), QStringLiteral("Bạn đang không kết nối đến hệ thống Tillora"));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QVERIFY(server.requests().isEmpty());

        SessionFixture::setNetwork(true);
        UiBus::instance().reset();
        c->tapPattern();
        // The sheet opens after the list has been fetched again, hence the wait. One owner request
        // since the clear shows that the tap refreshes the list instead of reusing the one from
        // the start.
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(server.requestsTo(kOwnerPath).size(), 1);
        QCOMPARE(
            UiBus::instance().sheets().constFirst().toMap().value("component").toUrl(), ConfigCtrlImp::PatternSheet);
        // The list closes with the row chosen; the pattern goes into the record.
        QVERIFY(UiBus::instance().closeTopSheet(rowOf(c, QStringLiteral("2C24MGB"))));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(c->config().invoicePattern, QStringLiteral("2C24MGB"));
    }

    void saveCopiesIntoTheSession()
    {
        auto company = std::make_shared<LastCompany>();
        company->id = 101;
        // This and the reference id differ from what the back-end holds and what the save sends,
        // so a save that copied either into the session would be caught by the checks at the end.
        company->displayConfig = QStringLiteral("[]");
        company->refId = 77;
        s->login(101, company);
        // The route creates and registers the controller here, so the test looks it up instead of
        // calling obtain(). The argument true marks a page opened by route, which a successful
        // save has to close.
        Router::instance().push(QStringLiteral("/storeConfig"), true);
        auto *c = Registry::instance().find<ConfigCtl>();
        QVERIFY(c);
        QTRY_COMPARE(c->config().comId, qint64(101));
        QTRY_VERIFY(!c->isLoading());

        // Selecting a pattern may change the invoice type, so the type is chosen after it and is
        // the value that gets sent.
        c->selectPattern(rowOf(c, QStringLiteral("1C24MGB")));
        c->selectInvoiceType(2);
        c->selectDiscountType(0);
        c->selectInvMethod(2);
        // The switches take booleans while the record keeps integers: false must arrive as 0 and
        // true as 1.
        c->selectOverStockType(false);
        c->chooseShowBuyer(true);
        c->selectTaxReductionType(1);
        c->selectDiscountVat(0);
        c->chooseVoucherApply(true);
        c->chooseCombineVoucherApply(true);
        c->selectDefaultUser(1);
        UiBus::instance().clearHistory();
        finish(c->saveConfigToBE(true));

        const auto sent = server.requestsTo(kSavePath);
        QCOMPARE(sent.size(), 1);
        // Every key, in the record's order; the display configuration as it was fetched.
        const QByteArray body = sent.first().body;
        // Compared as raw text because key order is part of the check, and QJsonObject sorts its
        // keys. The fields not edited above, such as businessType 2, come from the fetched record.
        QVERIFY2(body.startsWith(J("{'comId':101,'taxCode':'8888000001-001','invoiceType':2,'invoicePattern':'1C24MGB',"
                                   "'typeDiscount':0,'invoiceMethod':2,'overStock':0,'discountVat':0,'isBuyer':1,"
                                   "'taxReductionType':1,'invDynamicDiscountName':0,'voucherApply':1,"
                                   "'combineVoucherApply':1,'businessType':2,'displayConfig':")),
            body.constData());
        // The reference id is sent as null although the session holds 77: the body is built from
        // the controller's record, not from the session.
        QVERIFY2(body.endsWith(J(",'defaultUser':1,'refId':null}")), body.constData());
        // The display configuration is the stretch between the two text checks. It is compared as
        // parsed JSON with the store's own value.
        QCOMPARE(QJsonDocument::fromJson(body).object().value("displayConfig"),
            server.store().company(101)->config.value("displayConfig"));

        // A failing QCOMPARE returns from this lambda and not from the test, so the second call
        // still runs and both copies get reported.
        const auto check = [](const LastCompany &l) {
            QCOMPARE(l.invoicePattern, std::optional<QString>(QStringLiteral("1C24MGB")));
            QCOMPARE(l.invoiceType, std::optional<int>(2));
            // The session calls this discountType while the record calls it typeDiscount; the save
            // has to map one to the other.
            QCOMPARE(l.discountType, std::optional<int>(0));
            QCOMPARE(l.invoiceMethod, std::optional<int>(2));
            QCOMPARE(l.overStock, std::optional<int>(0));
            QCOMPARE(l.isBuyer, std::optional<int>(1));
            QCOMPARE(l.taxReductionType, std::optional<int>(1));
            QCOMPARE(l.invDynamicDiscountName, std::optional<int>(0));
            QCOMPARE(l.discountVat, std::optional<int>(0));
            QCOMPARE(l.voucherApply, std::optional<int>(1));
            QCOMPARE(l.combineVoucherApply, std::optional<int>(1));
            QCOMPARE(l.businessType, std::optional<int>(2));
            QCOMPARE(l.defaultUser, std::optional<int>(1));
            // The display configuration and the reference id are not the save's.
            QCOMPARE(l.displayConfig, std::optional<QString>(QStringLiteral("[]")));
            QCOMPARE(l.refId, std::optional<qint64>(77));
        };
        check(*AppInfor::instance().lastCompany());
        // Put under key_last_company: it survives a restart.
        check(*s->storedCompany());

        // The page (opened by route on a phone) closed; the success bar shows over the page below.
        QCOMPARE(SessionFixture::route(), QStringLiteral("/splash_app"));
        QCOMPARE(lastShown("snackbar")->text, QStringLiteral("config_configSuccess"));
        QCOMPARE(lastShown("snackbar")->details.value("success"), QVariant(true));
    }

    void embeddedPageStaysAfterSave()
    {
        // A wide view gives the embedded layout, where the page is part of another screen. Whether
        // a page is embedded also depends on its argument: an empty one means embedded, true means
        // opened by route.
        AppConfig::instance().setViewSize(QSizeF(1280, 800));
        QVERIFY(ConfigCtl::isEmbedded(QVariant()));
        QVERIFY(!ConfigCtl::isEmbedded(true));
        auto *c = started();
        c->tapSave(QVariant());
        // tapSave() gives nothing to wait on, so the snackbar marks the end of the save. No page
        // was pushed, so the route must still be the one below, with the same controller
        // registered.
        QTRY_VERIFY(lastShown("snackbar"));
        QCOMPARE(lastShown("snackbar")->text, QStringLiteral("config_configSuccess"));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/splash_app"));
        QVERIFY(Registry::instance().find<ConfigCtl>() == c);
    }

    // Both answers refuse through status false in the body. The reason is shown when there is one,
    // otherwise a general message key.
    void refusedSaveLeavesTheSession_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("with a reason") << J("{'status':false,'reason':'Mẫu số không hợp lệ','message':[]}")
                                       << "Mẫu số không hợp lệ";
        QTest::newRow("without a reason: a plain message") << J("{'status':false}") << "label_errorDio";
    }
    void refusedSaveLeavesTheSession()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);
        s->login(101);
        Router::instance().push(QStringLiteral("/storeConfig"), true);
        auto *c = Registry::instance().find<ConfigCtl>();
        QTRY_COMPARE(c->config().comId, qint64(101));
        // Taken after the load, because the start itself writes owner information into the
        // session. Comparing the whole record as text catches a change in fields this test does
        // not name.
        const QByteArray before = rec::toJsonText(*AppInfor::instance().lastCompany());
        c->selectDiscountType(3);
        server.addScript(Script::on("PUT", kSavePath).json(answer));
        finish(c->saveConfigToBE(true));
        QCOMPARE(lastShown("snackbar")->text, shown);
        QCOMPARE(lastShown("snackbar")->details.value("success"), QVariant(false));
        QCOMPARE(rec::toJsonText(*AppInfor::instance().lastCompany()), before);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/storeConfig"));
        QCOMPARE(c->config().typeDiscount, 3); // the edits stay
    }

    void saveWithoutAConnectionDoesNothing()
    {
        auto *c = started();
        SessionFixture::setNetwork(false);
        server.clearRequests();
        UiBus::instance().clearHistory();
        // The save has to finish even though it does nothing. Unlike the pattern row, it shows no
        // dialog when the network is gone.
        finish(c->saveConfigToBE(true));
        QVERIFY(server.requests().isEmpty());
        QVERIFY(UiBus::instance().history().isEmpty());
    }

    void refusedOwnerInformationChangesNothing()
    {
        // Added before the start so that it answers the first owner request. The refusal must
        // leave the old address in place and the pattern list empty.
        server.addScript(Script::on("GET", kOwnerPath).json(J("{'status':false,'reason':'x'}")));
        auto company = std::make_shared<LastCompany>();
        company->id = 101;
        company->billexaUrl = QStringLiteral("https://old.example.vn");
        auto *c = started(company);
        QCOMPARE(c->patternModel()->count(), 0);
        QCOMPARE(AppInfor::instance().lastCompany()->billexaUrl,
            std::optional<QString>(QStringLiteral("https://old.example.vn")));
        // The start went on with the configuration.
        QCOMPARE(c->config().invoicePattern, QStringLiteral("1C24MGB"));
    }

    void configurationWithoutRecordKeepsTheEdits()
    {
        server.addScript(Script::on("GET", kConfigPath).json(J("{'status':true,'reason':'Thành công'}")));
        s->login(101);
        auto *c = ConfigCtrlImp::obtain();
        // started() cannot be used, since comId stays 0 here. Waiting for the request first proves
        // the load began, so the loading check after it cannot pass too early.
        QTRY_COMPARE(server.requestsTo(kConfigPath).size(), 1);
        QTRY_VERIFY(!c->isLoading());
        // There is no signal for something that must not happen, so a short pause gives a late
        // write time to show before the defaults are compared.
        QTest::qWait(50);
        QCOMPARE(c->config().comId, qint64(0));
        // The default is 1 while store 101's record has 2, so this value shows that nothing was
        // taken over.
        QCOMPARE(c->config().typeDiscount, 1);
        QCOMPARE(c->config().invoiceMethod, 1);
        // The defaults are not the store's: the page says the configuration did not load.
        QVERIFY(c->loadFailed());
        QVERIFY(!c->configLoaded());
    }

    void configurationThatDidNotLoad_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("offline");
        QTest::newRow("refused") << 200 << J("{'status':false,'reason':'Không tìm thấy cửa hàng'}") << false;
        QTest::newRow("without its record") << 200 << J("{'status':true,'reason':'Thành công'}") << false;
        QTest::newRow("server error") << 500 << J("{'status':500,'message':'boom'}") << false;
        // The status and body of this row are not used; the network is switched off instead.
        QTest::newRow("no connection") << 0 << QByteArray() << true;
    }
    // GIVEN the store's configuration not loading, THEN the controller says so; WHEN saved anyway,
    // THEN nothing is sent (a blank record would overwrite the store's) and the session stays;
    // WHEN retried with the back-end answering, THEN the record comes and a save sends it.
    void configurationThatDidNotLoad()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, offline);
        // A scripted answer replaces one request, so the retry further down reaches the store's
        // own configuration.
        if (offline)
            SessionFixture::setNetwork(false);
        else
            server.addScript(Script::on("GET", kConfigPath).status(status).json(body));
        s->login(101);
        auto *c = ConfigCtrlImp::obtain();
        QTRY_VERIFY(c->loadFailed());
        QVERIFY(!c->configLoaded());
        QCOMPARE(c->config().comId, qint64(0));
        QCOMPARE(c->config().taxCode, QString());

        // The connection is restored before saving, so it is the missing record that stops the
        // save. Without a connection the save would end silently and the message below would not
        // appear.
        SessionFixture::setNetwork(true);
        const QByteArray before = rec::toJsonText(*AppInfor::instance().lastCompany());
        server.clearRequests();
        UiBus::instance().reset();
        // Both ways of saving are tried, the button and the direct call; neither may reach the
        // back-end.
        c->tapSave(true);
        finish(c->saveConfigToBE(true));
        QVERIFY(server.requestsTo(kSavePath).isEmpty());
        QCOMPARE(lastShown("snackbar")->text, QStringLiteral("label_loadFailed"));
        QCOMPARE(lastShown("snackbar")->details.value("success"), QVariant(false));
        QCOMPARE(rec::toJsonText(*AppInfor::instance().lastCompany()), before);

        // The failure flag has to drop within the call itself, so it is checked without waiting;
        // the record follows later.
        c->tapRetry();
        QVERIFY(!c->loadFailed()); // the page shows it is loading again
        QTRY_VERIFY(c->configLoaded());
        QTRY_VERIFY(!c->isLoading());
        QVERIFY(!c->loadFailed());
        QCOMPARE(c->config().comId, qint64(101));
        QCOMPARE(c->config().taxCode, QStringLiteral("8888000001-001"));
        QCOMPARE(server.requestsTo(kOwnerPath).size(), 1); // the whole start again
        finish(c->saveConfigToBE(false));
        const auto sent = server.requestsTo(kSavePath);
        QCOMPARE(sent.size(), 1);
        QVERIFY2(
            sent.first().body.startsWith(J("{'comId':101,'taxCode':'8888000001-001',")), sent.first().body.constData());
    }

    void failedReloadKeepsTheLoadedRecord()
    {
        auto *c = started();
        // An edit made before the reload: the store has 2, so a 3 afterwards shows that the failed
        // fetch did not touch the record.
        c->selectDiscountType(3);
        server.addScript(Script::on("GET", kConfigPath).status(500).json(J("{'status':500,'message':'boom'}")));
        finish(c->getConfig());
        // A failed reload does not undo an earlier success, so saving stays allowed and the
        // request goes out below.
        QVERIFY(c->configLoaded());
        QVERIFY(!c->loadFailed());
        QCOMPARE(c->config().typeDiscount, 3); // the edits stay
        UiBus::instance().reset();
        server.clearRequests();
        finish(c->saveConfigToBE(false));
        QCOMPARE(server.requestsTo(kSavePath).size(), 1);
    }

    void deviceCodeFollowsTheSessionWhenTheDevicePageCloses()
    {
        auto *c = started();
        c->tapDeviceCode();
        QCOMPARE(SessionFixture::route(), QStringLiteral("/deviceName"));
        // Changes the shared session record directly, as a visit to the device page would. The
        // controller picks the new code up after the route goes back, hence the wait.
        AppInfor::instance().lastCompany()->deviceCode = QStringLiteral("042");
        Router::instance().back();
        QTRY_COMPARE(c->deviceCode(), QStringLiteral("042"));
    }

    void tabletFollowsTheDisplayConfiguration()
    {
        AppConfig::instance().setViewSize(QSizeF(1280, 800));
        s->login(101);
        AppInfor::instance().updateDisplayConfig({section("HD/CD", 1), section("BH/CD", 2), section("CI/CD", 3)});
        auto *c = ConfigCtrlImp::obtain();
        // Called by hand because no page is built here to do it. The next display configuration
        // must then reorder the sections without another call to the controller.
        c->onReady();
        // The positions are reversed: CI/CD moves from 3 to 1, so the printer section has to come
        // first.
        AppInfor::instance().updateDisplayConfig({section("HD/CD", 3), section("BH/CD", 2), section("CI/CD", 1)});
        QCOMPARE(c->settingOrdersVariant().constFirst().toMap().value("type").toInt(), SettingConfigOrder::Printer);
        // An empty configuration leaves the sections as they were.
        AppInfor::instance().updateDisplayConfig({});
        QCOMPARE(c->settingOrders().size(), 3);
        // The list and the flags part ways here: three sections remain in the list, while the
        // invoice flag already follows the empty configuration.
        QVERIFY(!c->showInvoiceSection());
    }

    void routeSharesTheRegisteredController()
    {
        s->login(101);
        // Obtained before the route is pushed, so the route finds a registered controller and
        // shares it. Where none is registered, as in the save test, the route makes its own.
        auto *embedded = ConfigCtrlImp::obtain();
        Router::instance().push(QStringLiteral("/storeConfig"), true);
        QCOMPARE(Router::instance().top()->controller(), embedded);
        Router::instance().back();
        // The route did not own it: it lives on for the screen that made it.
        QCOMPARE(Registry::instance().find<ConfigCtl>(), embedded);
    }
};

// Supplies main() with the application object and runs the private slots as tests. The class with
// Q_OBJECT lives in a source file, so its generated meta-object code has to be included after it.
QTEST_MAIN(TestConfigCtrl)
#include "tst_configctrl.moc"
