// The processing-area picker against the in-process stand-in: pages of the store's active areas,
// the name search, the working choice and the result map the sheet closes with, the store of the
// moment, offline, and the way to the management screens with the reload on return.
#include <QAbstractItemModelTester>

#include "productprocessingareatesthelpers.h"
#include "uibusreader.h"

using namespace qorv;
using namespace qorv::test;
using product::ProductProcessingAreaCtrl;
using product::ProductProcessingAreaCtrlImp;

namespace {
// Request counts and query checks below filter on this one path, so calls to other addresses do
// not disturb them.
const QString kPage = PickerSession::kPage;

// Keeps the list's own order, so comparing the result with a literal list checks the order of the
// rows as well as their names.
QStringList areaNames(const ProductProcessingAreaCtrl &c)
{
    QStringList out;
    for (const ProcessingAreaModel &a : c.areas())
        out << a.name;
    return out;
}
} // namespace

class TestProductProcessingAreaCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<PickerSession> s;
    // Members and not locals of a test, because the sheet's answer is written through pointers to
    // them after open() has returned.
    QVariant result;
    bool closed = false;

    ProductProcessingAreaCtrl *open(std::optional<ProcessingAreaModel> current = std::nullopt)
    {
        return s->open(std::move(current), &result, &closed);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(PickerSession::startCase(server)); }
    void init()
    {
        s = std::make_unique<PickerSession>(server);
        // init() also runs before each data row. A `closed` left true by the row before would let
        // QTRY_VERIFY(closed) pass before the sheet had closed.
        result = {};
        closed = false;
    }
    void cleanup() { s.reset(); }

    void theListLoadsPagesOfTenActiveAreas()
    {
        for (int i = 1; i <= 12; ++i)
            s->seedArea(QStringLiteral("Máy in %1").arg(i));
        // Seeded for store 101 with 0 as its active state: the one area that must stay out of the
        // pages.
        s->seedArea(QStringLiteral("Bếp cũ"), 101, 0);
        s->login(101);
        auto *c = open();
        QVERIFY(c);
        // Watches the model from here on, so the appends of loadMore() and the reset of refresh()
        // are checked for consistent row signals too. It has to exist before those calls.
        QAbstractItemModelTester tester(c->areasModel());
        // The two areas of the store and the twelve seeded make 14 active ones; the first page
        // holds ten. Nothing is waited for here, so the page must be in when open() returns.
        QCOMPARE(c->areas().size(), 10);
        QCOMPARE(areaNames(*c).mid(0, 2), (QStringList{"Bếp", "Quầy bar"}));
        const auto first = server.requestsTo(kPage).last();
        QCOMPARE(first.queryValue("comId"), QStringLiteral("101"));
        QCOMPARE(first.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(first.queryValue("size"), QStringLiteral("10"));
        QCOMPARE(first.queryValue("active"), QStringLiteral("1"));
        QCOMPARE(first.queryValue("name"), QString());
        // WHEN more is pulled twice
        finish(c->loadMore());
        QCOMPARE(c->areas().size(), 14);
        // Worth checking only now: with all 14 active areas listed, the inactive one cannot just
        // be waiting on a later page.
        QVERIFY(!areaNames(*c).contains(QStringLiteral("Bếp cũ")));
        finish(c->loadMore());
        // THEN the empty page appends nothing and gives its number back
        QCOMPARE(c->areas().size(), 14);
        // Page 0 gave ten areas and page 1 gave four. The short page is not taken for the end, so
        // a third request goes out for page 2.
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("2"));
        finish(c->loadMore());
        // A page counter that kept its step after the empty answer would ask for page 3 here.
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("2"));
        QVERIFY(!c->isLoadingMore());
        // AND a refresh starts again at the first page and ends its gesture
        c->setRefreshing(true);
        finish(c->refresh());
        // Ten and not 24: the refresh replaces the rows instead of adding the first page to the 14
        // already there.
        QCOMPARE(c->areas().size(), 10);
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("0"));
        QVERIFY(!c->isRefreshing());
    }

    void theSearchGoesToTheBackEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("searching");
        // Covers two things at once: the blanks are cut before the request goes, and the server
        // matches "quay" with "Quầy".
        QTest::newRow("without tone marks, blanks around") << " quay " << QStringList{"Quầy bar"} << true;
        QTest::newRow("with them") << "Bếp" << QStringList{"Bếp"} << true;
        QTest::newRow("nothing found") << "kho" << QStringList{} << true;
        QTest::newRow("cleared") << "" << QStringList{"Bếp", "Quầy bar"} << false;
    }
    void theSearchGoesToTheBackEnd()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QFETCH(bool, searching);
        s->login(101);
        auto *c = open();
        finish(c->loadMore()); // the search starts again at page 0
        const int loads = int(server.requestsTo(kPage).size());
        c->functionSearch(text);
        // The search is not awaited, so its request is polled for. The count was taken after
        // loadMore(), which leaves the search as the only source of the extra one.
        QTRY_COMPARE(int(server.requestsTo(kPage).size()), loads + 1);
        QTRY_COMPARE(areaNames(*c), expected);
        QCOMPARE(c->isSearching(), searching);
        QCOMPARE(server.requestsTo(kPage).last().queryValue("name"), text.trimmed());
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(server.requestsTo(kPage).last().queryValue("active"), QStringLiteral("1"));
    }

    void theChoiceAndTheResultMap_data()
    {
        QTest::addColumn<qint64>("initial"); // 0: the product has no area
        // Taps are row numbers, while the other two columns are area ids: row 0 is id 1 and row 1
        // is id 2.
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<qint64>("expected"); // 0: none
        QTest::newRow("kept as it was") << qint64(2) << QList<int>{} << qint64(2);
        QTest::newRow("another chosen") << qint64(2) << QList<int>{0} << qint64(1);
        // Id 2 sits in row 1, so this tap hits the area already chosen and leaves none, which
        // reads as id 0.
        QTest::newRow("the chosen one tapped clears it") << qint64(2) << QList<int>{1} << qint64(0);
        QTest::newRow("none, then one") << qint64(0) << QList<int>{1} << qint64(2);
        QTest::newRow("tapped twice") << qint64(0) << QList<int>{0, 0} << qint64(0);
        QTest::newRow("switched") << qint64(0) << QList<int>{0, 1} << qint64(2);
        // Only rows 0 and 1 are loaded. Rows 7 and -1 must be ignored, neither clearing id 1 nor
        // reading outside the list.
        QTest::newRow("a row not loaded changes nothing") << qint64(1) << QList<int>{7, -1} << qint64(1);
    }
    void theChoiceAndTheResultMap()
    {
        QFETCH(qint64, initial);
        QFETCH(QList<int>, taps);
        QFETCH(qint64, expected);
        s->login(101);
        const QString initialName = initial == 1 ? QStringLiteral("Bếp") : QStringLiteral("Quầy bar");
        auto *c = open(initial ? std::optional(area(initial, initialName)) : std::nullopt);
        QVERIFY(c);
        QCOMPARE(sheets(), QStringList{QStringLiteral("ProductProcessingAreaPage.qml")});
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("processingArea_processingArea"));
        QCOMPARE(c->initialArea().has_value(), initial != 0);
        QCOMPARE(c->selectedAreaId(), initial);
        for (int row : taps)
            c->selectTempArea(row);
        QCOMPARE(c->selectedAreaId(), expected);
        // Taps change only the working choice; the sheet stays open until submitArea().
        QVERIFY(!closed);
        c->submitArea();
        QTRY_VERIFY(closed);
        // THEN the sheet answers {"selectedArea": area or null}
        QCOMPARE(result.toMap().keys(), QStringList{QStringLiteral("selectedArea")});
        const QVariant value = result.toMap().value(QStringLiteral("selectedArea"));
        // An optional within an optional: the outer one says whether the result is an answer from
        // the picker, the inner one whether an area was chosen. "None chosen" is therefore a full
        // outer value with an empty inner one.
        const auto chosen = ProductProcessingAreaCtrl::chosenArea(result);
        QVERIFY(chosen.has_value());
        if (expected) {
            QCOMPARE(value.toMap().value(QStringLiteral("id")).toLongLong(), expected);
            QCOMPARE(chosen->value().id, expected);
            QCOMPARE(chosen->value().name, expected == 1 ? QStringLiteral("Bếp") : QStringLiteral("Quầy bar"));
        } else {
            QVERIFY(value.isNull());
            QVERIFY(!chosen->has_value());
        }
        // AND the picker goes with its sheet
        QTRY_VERIFY(!PickerSession::picker());
    }

    void closingWithoutDoneKeepsTheCallersArea()
    {
        s->login(101);
        auto *c = open(area(1, QStringLiteral("Bếp")));
        // Moves the working choice from id 1 to id 2, so there is a change for the close to drop.
        c->selectTempArea(1);
        UiBus::instance().closeTopSheet();
        QTRY_VERIFY(closed);
        // The outer optional is empty, which tells the caller to leave its area alone. An empty
        // inner one would tell it to clear the area.
        QVERIFY(!ProductProcessingAreaCtrl::chosenArea(result).has_value());
        QTRY_VERIFY(!PickerSession::picker());
    }

    void whatACallerReadsFromAResult_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("applies");
        QTest::addColumn<qint64>("areaId");
        QTest::newRow("nothing") << QVariant() << false << qint64(0);
        QTest::newRow("another kind of answer") << QVariant(QStringLiteral("productDetail_done")) << false << qint64(0);
        QTest::newRow("a map without the key") << QVariant(QVariantMap{{"area", 1}}) << false << qint64(0);
        // The key is present with a null value, so this applies and clears the area, unlike the
        // row above where the key is missing.
        QTest::newRow("none chosen") << QVariant(ProductProcessingAreaCtrl::resultMap(std::nullopt)) << true
                                     << qint64(0);
        QTest::newRow("an area") << QVariant(ProductProcessingAreaCtrl::resultMap(area(5, QStringLiteral("Bar"))))
                                 << true << qint64(5);
    }
    void whatACallerReadsFromAResult()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, applies);
        QFETCH(qint64, areaId);
        const auto chosen = ProductProcessingAreaCtrl::chosenArea(answer);
        QCOMPARE(chosen.has_value(), applies);
        // The guard is needed because an empty outer optional must not be dereferenced. Id 0
        // stands for an answer with no area.
        if (applies)
            QCOMPARE(chosen->has_value() ? chosen->value().id : 0, areaId);
    }

    void everyRequestNamesTheSessionsStore()
    {
        s->seedArea(QStringLiteral("Bếp Bãi Cháy"), 102);
        s->login(101);
        auto *c = open();
        QCOMPARE(areaNames(*c), (QStringList{"Bếp", "Quầy bar"}));
        // GIVEN the user moves to the other store while the picker is open
        s->login(102, PickerSession::kPhone, QStringLiteral("thungan.baichay"));
        // The same picker object is used after the change of store, so the store id has to be read
        // for each request and not kept from the opening.
        finish(c->refresh());
        QCOMPARE(server.requestsTo(kPage).last().queryValue("comId"), QStringLiteral("102"));
        QCOMPARE(areaNames(*c), QStringList{"Bếp Bãi Cháy"});
    }

    void offlineNothingLoadsAndDoneStillAnswers()
    {
        s->login(101);
        SessionFixture::setNetwork(false);
        auto *c = s->picker();
        QVERIFY(!c);
        // The pointers are parameters and not captures: parameters are copied into the coroutine,
        // while captures would die with the temporary lambda at the end of this statement. The
        // coroutine runs at once up to its first suspension, so the picker can be looked up right
        // after.
        [](QVariant *out, bool *done) -> QCoro::Task<> {
            *out = co_await ProductProcessingAreaCtrlImp::openPicker(area(2, QStringLiteral("Quầy bar")));
            *done = true;
        }(&result, &closed);
        c = s->picker();
        QVERIFY(c);
        // A request that must not happen cannot be polled for, so a stray one is given a fixed
        // time to show up.
        QTest::qWait(200);
        QCOMPARE(server.requestsTo(kPage).size(), 0);
        QVERIFY(c->areas().isEmpty());
        c->setRefreshing(true);
        finish(c->refresh());
        QVERIFY(!c->isRefreshing());
        QCOMPARE(server.requestsTo(kPage).size(), 0);
        c->submitArea();
        QTRY_VERIFY(closed);
        // The list is empty, so the answer can only come from the area handed over at the opening.
        QCOMPARE(ProductProcessingAreaCtrl::chosenArea(result)->value().id, 2);
        // The switch is set on the class and not on this test's session, so it is turned on again
        // for the tests that follow.
        SessionFixture::setNetwork(true);
    }

    void theJumpToTheManagementScreens_data()
    {
        QTest::addColumn<QSize>("layout");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariant>("argument");
        QTest::newRow("phone: a new area's form")
            << PickerSession::kPhone << ProductProcessingAreaCtrlImp::kDetailRoute << QVariant();
        QTest::newRow("tablet: the list beside a new area's form")
            << PickerSession::kTablet << ProductProcessingAreaCtrlImp::kListRoute
            << QVariant(QVariantMap{{QStringLiteral("showDefaultScreen"), false}});
    }
    void theJumpToTheManagementScreens()
    {
        QFETCH(QSize, layout);
        QFETCH(QString, route);
        QFETCH(QVariant, argument);
        s->login(101, layout);
        auto *c = open(area(1, QStringLiteral("Bếp")));
        finish(c->loadMore());
        // Id 2 now differs from the initial id 1, so the last checks can tell a kept choice from
        // one reset to the initial area.
        c->selectTempArea(1);
        c->goToCreateProcessingAreaPage();
        QCOMPARE(SessionFixture::route(), route);
        QCOMPARE(SessionFixture::routeArgument(), argument);
        // GIVEN an area is created there
        s->seedArea(QStringLiteral("Máy in quầy"));
        // Counted after loadMore() has moved past page 0, so the reload on return shows both as
        // one more request and as a step back to the first page.
        const int loads = int(server.requestsTo(kPage).size());
        QTest::qWait(100);
        QCOMPARE(int(server.requestsTo(kPage).size()), loads); // nothing while the screen is open
        // WHEN the screen closes
        Router::instance().back();
        // THEN the list is read again from its first page and keeps the choice
        QTRY_COMPARE(int(server.requestsTo(kPage).size()), loads + 1);
        // The third name proves the rows were read again, since that area was seeded after the
        // picker had loaded its list.
        QTRY_COMPARE(areaNames(*c), (QStringList{"Bếp", "Quầy bar", "Máy in quầy"}));
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(c->selectedAreaId(), 2);
        QVERIFY(!closed);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc file has to be included after it
// for the program to link.
QTEST_MAIN(TestProductProcessingAreaCtrl)
#include "tst_productprocessingareactrl.moc"
