// The promotion list over the stand-in: the query as sent, deleted rows left out, search with a
// trimmed keyword, load-more past a page of deleted rows, a failed page keeping the rows and
// ending its indicators, the "+" behind "0901", a tap opening the detail (phone) or filling the
// right half (tablet) by the identity of the row, the pane's form controllers, and a promotion
// created through the form arriving in the list.
#include "voucherdetail/voucherdetailcontrollerimp.h"
#include "voucherlist/voucherlistcontrollerimp.h"

#include "repository/voucherrepository.h"

#include "platform/registry/registry.h"
#include "script.h"

#include "promotiontestsession.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::promotion;
using namespace qorv::test;

namespace {

// Expected in the single dialog that "+" raises for a user without 0901. Taken from BasicFunction,
// so addButton follows its wording.
const QString kRefused = BasicFunction::kRefusedMessage;

/// A page of promotions named by their ids and statuses.
QByteArray pageOf(const QList<std::pair<int, int>> &rows)
{
    // A pair {3, -1} becomes the row id 3, code "KM3", status -1. The rows differ in nothing but
    // id, code, name and status, so a test that uses them can put any difference in the list down
    // to the status.
    QJsonArray data;
    for (const auto &[id, status] : rows)
        data.append(
            QJsonObject{{"id", id}, {"code", QString("KM%1").arg(id)}, {"name", QString("Khuyến mại %1").arg(id)},
                {"status", status}, {"type", 100}, {"startTime", "2024-05-01 00:00:00"}});
    return envelope(true, {}, QJsonDocument(data).toJson(QJsonDocument::Compact));
}

QStringList codesOf(const VoucherListControllerImp &list)
{
    // Codes come in row order. A row without a code adds an empty string instead of being skipped,
    // so the result is as long as the list and a stray row shows in a comparison.
    QStringList out;
    for (const auto &row : list.rows())
        out << row->code.value_or(QString());
    return out;
}

} // namespace

class TestVoucherListCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Empty until a test calls session() or open(); cleanup() drops it again.
    std::unique_ptr<PromotionSession> s;

    // Meant for one call per test: the new session is built before the assignment destroys an
    // earlier one, so a second call would have both alive for a moment.
    void session(QSize layout = PromotionSession::kPhone, const QStringList &codes = PromotionSession::kAllCodes)
    {
        s = std::make_unique<PromotionSession>(server, layout, codes);
    }

    /// The list as its page registers it (which loads its first page), that page loaded.
    VoucherListControllerImp *listed()
    {
        // The session has to exist by now, since the list starts loading as soon as it is
        // registered.
        auto *list = VoucherListControllerImp::obtain();
        // The wait ends after five seconds with a warning only. QVERIFY cannot be used here
        // because it returns without a value, so the caller gets the list either way and its own
        // comparisons have to fail.
        if (!QTest::qWaitFor([list] { return !list->isLoading(); }, 5000))
            qWarning("the list's first page did not come");
        return list;
    }

    VoucherListControllerImp *open(
        QSize layout = PromotionSession::kPhone, const QStringList &codes = PromotionSession::kAllCodes)
    {
        session(layout, codes);
        return listed();
    }

    // The cast is unchecked: it holds as long as vouchersModel() hands out a MapListModel. Tests
    // need that type for get() and count().
    MapListModel *rows(VoucherListControllerImp *list) { return static_cast<MapListModel *>(list->vouchersModel()); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void cleanup()
    {
        // The registered controllers go first, while the session they were made under still
        // stands. Clearing them also makes the next test's obtain() build a new list that asks for
        // page 0 again, which the scripted tests rely on.
        Registry::instance().reset();
        s.reset();
    }

    void theFirstPage()
    {
        session();
        // Obtained directly and not through listed(), which would wait until loading is over; here
        // the loading state itself is checked.
        auto *list = VoucherListControllerImp::obtain();
        // Attached before the answer arrives, so the tester also watches the rows being inserted.
        QAbstractItemModelTester tester(list->vouchersModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(list->isLoading());
        QTRY_VERIFY(!list->isLoading());
        // A second obtain() gives back the same list. Together with the single request counted
        // below, this shows that it does not load again.
        QCOMPARE(VoucherListControllerImp::obtain(), list);
        const auto asked = server.requestsTo(VoucherRepository::kPage);
        QCOMPARE(asked.size(), 1);
        // Every key of the query (the request framework writes a GET's keys in its own order).
        QStringList keys = asked.at(0).queryKeys();
        keys.sort();
        // The expected keys are written in alphabetical order to match the sorted ones. An added
        // or dropped key fails here even if the values checked below are right.
        QCOMPARE(keys, (QStringList{QStringLiteral("comId"), "keyword", "page", "size", "type"}));
        QCOMPARE(asked.at(0).queryValue("type"), QStringLiteral("2"));
        QCOMPARE(asked.at(0).queryValue("page"), QStringLiteral("0"));
        QCOMPARE(asked.at(0).queryValue("size"), QStringLiteral("20"));
        QCOMPARE(asked.at(0).queryValue("comId"), QStringLiteral("101"));
        // QString() compares equal to an empty string, so this says only that no text was sent;
        // that the key itself goes out is shown by the key list above.
        QCOMPARE(asked.at(0).queryValue("keyword"), QString());
        // The store's promotions, no simple vouchers, another store's none.
        QVERIFY(!list->rows().isEmpty());
        for (const auto &row : list->rows()) {
            QVERIFY(row->type != 300);
            QCOMPARE(row->comId, std::optional<qint64>(101));
        }
        QCOMPARE(list->emptyText(), QStringLiteral("Không có chương trình khuyến mại"));
    }

    void cardTexts()
    {
        session();
        // Row 1 has everything, row 2 lacks an end time, and row 3 has a status and a type without
        // a text of their own, to reach the fallbacks. The script must be in place before
        // listed(), which triggers the request.
        server.addScript(backend::Script::on("GET", VoucherRepository::kPage)
                             .json(QByteArray(R"({"status": true, "message": [], "count": 3, "data": [
            {"id": 1, "code": "KM01", "name": "Giảm đơn", "status": 1, "type": 100, "startTime": "2024-05-01", "endTime": "2024-06-30"},
            {"id": 2, "code": "KM02", "name": "Mua 2 tặng 1", "status": 0, "type": 200, "startTime": "2024-05-01"},
            {"id": 3, "code": "KM03", "name": "Lạ", "status": 7, "type": 555, "startTime": "2024-05-01"}]})")));
        auto *list = listed();
        QAbstractItemModelTester tester(list->vouchersModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QVariantMap first = rows(list)->get(0);
        QCOMPARE(first.value("statusText").toString(), QStringLiteral("Kích hoạt"));
        QCOMPARE(first.value("statusTone").toString(), QStringLiteral("active"));
        // The year is dropped and day and month swap places: 2024-05-01 becomes 01/05 and
        // 2024-06-30 becomes 30/06.
        QCOMPARE(first.value("timeText").toString(), QStringLiteral("Từ 01/05 đến 30/06"));
        QCOMPARE(first.value("typeText").toString(), QStringLiteral("Giảm giá theo tổng tiền"));
        const QVariantMap second = rows(list)->get(1);
        QCOMPARE(second.value("statusText").toString(), QStringLiteral("Chưa kích hoạt"));
        QCOMPARE(second.value("statusTone").toString(), QStringLiteral("notActive"));
        // With no endTime the "đến" half disappears altogether and leaves no dangling word.
        QCOMPARE(second.value("timeText").toString(), QStringLiteral("Từ 01/05"));
        QCOMPARE(second.value("typeText").toString(), QStringLiteral("Mua hàng khuyến mại hàng"));
        const QVariantMap third = rows(list)->get(2);
        // Status 7 gives an empty text but still a tone, "other", while type 555 falls back to the
        // text "Chọn hình thức".
        QCOMPARE(third.value("statusText").toString(), QString());
        QCOMPARE(third.value("statusTone").toString(), QStringLiteral("other"));
        QCOMPARE(third.value("typeText").toString(), QStringLiteral("Chọn hình thức"));
    }

    void deletedRowsAreLeftOutAndPagingGoesOn()
    {
        session();
        // The newest script answers first: page 0 has one live row among deleted ones, page 1
        // only deleted rows, page 2 one more live row.
        server.addScript(backend::Script::on("GET", VoucherRepository::kPage).json(pageOf({{5, 1}})).times(1));
        // times(1) uses a script up after one answer, so the next request falls to the one added
        // before it. That is why the pages are added last to first.
        server.addScript(
            backend::Script::on("GET", VoucherRepository::kPage).json(pageOf({{3, -1}, {4, -1}})).times(1));
        server.addScript(backend::Script::on("GET", VoucherRepository::kPage).json(pageOf({{1, -1}, {2, 0}})).times(1));
        auto *list = listed();
        QAbstractItemModelTester tester(list->vouchersModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Of {1, -1} and {2, 0} only KM2 stays: status 0 is merely not active and must not be
        // taken for deleted.
        QCOMPARE(codesOf(*list), QStringList{"KM2"});
        finish(list->loadMore());
        QCOMPARE(codesOf(*list), QStringList{"KM2"});
        // The page number moves on although no row was added. Otherwise the next load-more would
        // ask for page 1 again and never reach KM5.
        QCOMPARE(list->page, 1);
        QVERIFY(!list->isLoadingMore());
        finish(list->loadMore());
        QCOMPARE(codesOf(*list), (QStringList{"KM2", "KM5"}));
        const auto asked = server.requestsTo(VoucherRepository::kPage);
        // One request per page, 0, 1 and 2. Pages far shorter than the 20 rows asked for did not
        // end the paging.
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked.at(2).queryValue("page"), QStringLiteral("2"));
    }

    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("clearShown");
        QTest::newRow("surrounded by spaces") << QStringLiteral("  km07 ") << QStringLiteral("km07") << true;
        // The clear button goes by the text as typed, the query by the trimmed text, so three
        // spaces show the button yet send no keyword.
        QTest::newRow("spaces only: the clear button, no keyword") << QStringLiteral("   ") << QString() << true;
        QTest::newRow("cleared") << QString() << QString() << false;
    }

    void search()
    {
        QFETCH(QString, typed);
        QFETCH(QString, keyword);
        QFETCH(bool, clearShown);
        auto *list = open();
        // Moves the list past page 0 first, so that the page check below proves that a search
        // starts over.
        finish(list->loadMore());
        finish(list->search(typed));
        const auto asked = server.requestsTo(VoucherRepository::kPage);
        QCOMPARE(asked.last().queryValue("keyword"), keyword);
        QCOMPARE(asked.last().queryValue("page"), QStringLiteral("0"));
        QCOMPARE(list->hasSearchText(), clearShown);
        QCOMPARE(list->isSearching(), clearShown);
        // Lower-case "km07" finds KM07, so the match ignores case. Without a keyword the list is
        // unfiltered and its codes are not compared.
        if (!keyword.isEmpty())
            QCOMPARE(codesOf(*list), QStringList{"KM07"});
    }

    void aFailedPageKeepsTheRows_data()
    {
        QTest::addColumn<int>("fault"); // -1: a refusal
        QTest::newRow("refused") << -1;
        QTest::newRow("no answer") << int(backend::Fault::DropConnection);
    }

    void aFailedPageKeepsTheRows()
    {
        QFETCH(int, fault);
        auto *list = open();
        const QStringList before = codesOf(*list);
        QVERIFY(!before.isEmpty());
        backend::Script script = backend::Script::on("GET", VoucherRepository::kPage);
        if (fault < 0)
            script.json(envelope(false, QStringLiteral("Lỗi")));
        else
            script.fault(backend::Fault(fault));
        // Two failures: one for the refresh, one for the load-more.
        server.addScript(script.times(2));
        finish(list->refreshList());
        QCOMPARE(codesOf(*list), before);
        QVERIFY(!list->isRefreshing());
        finish(list->loadMore());
        QCOMPARE(codesOf(*list), before);
        QVERIFY(!list->isLoadingMore());
        QVERIFY(!list->isLoading());
    }

    void addButton_data()
    {
        QTest::addColumn<QSize>("layout");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("route");    // pushed; empty: none
        QTest::addColumn<QString>("paneMode"); // after the tap
        QTest::newRow("phone") << PromotionSession::kPhone << PromotionSession::kAllCodes
                               << VoucherDetailController::kCreateRoute << "hint";
        QTest::newRow("tablet") << PromotionSession::kDesktop << PromotionSession::kAllCodes << QString() << "create";
        // Holding 0903 alone is not enough: the desktop layout would show the create pane, but the
        // mode stays "hint" and the refusal appears.
        QTest::newRow("without 0901: refused")
            << PromotionSession::kDesktop << QStringList{"0903"} << QString() << "hint";
    }

    void addButton()
    {
        QFETCH(QSize, layout);
        QFETCH(QStringList, codes);
        QFETCH(QString, route);
        QFETCH(QString, paneMode);
        auto *list = open(layout, codes);
        const int depth = Router::instance().depth();
        // Drops earlier messages, so that dialogs() at the end holds only what add() raised.
        UiBus::instance().clearHistory();
        list->add();
        // The depth rises by one on the phone and stays the same in both desktop cases, so a page
        // pushed by mistake is caught even where no route is expected.
        QCOMPARE(Router::instance().depth(), depth + (route.isEmpty() ? 0 : 1));
        if (!route.isEmpty())
            QCOMPARE(Router::instance().currentRoute(), route);
        QCOMPARE(list->paneMode(), paneMode);
        QCOMPARE(list->paneTitle(),
            paneMode == "create" ? QStringLiteral("Thêm mới khuyến mại") : QStringLiteral("Chi tiết khuyến mại"));
        QCOMPARE(dialogs(), codes.contains("0901") ? QStringList() : QStringList{kRefused});
    }

    void aPhoneTapOpensTheDetail()
    {
        auto *list = open();
        list->openRow(0);
        QCOMPARE(Router::instance().currentRoute(), VoucherListController::kDetailRoute);
        // If the argument held another type, value() would return a default-built Voucher and the
        // comparison below would fail.
        const auto given = Router::instance().top()->arguments().value<VoucherDetailControllerImp::Voucher>();
        QCOMPARE(given, list->rows().at(0));
        QCOMPARE(list->paneMode(), QStringLiteral("hint"));
    }

    void theTabletPaneFollowsTheRows()
    {
        auto *list = open(PromotionSession::kDesktop);
        QVERIFY(list->rows().size() >= 2);
        // Counts the signals over the whole test; the total is checked at the end.
        QSignalSpy changed(list, &VoucherListController::voucherMethodChanged);
        // A tap shows the row's detail and marks its card.
        list->openRow(0);
        QCOMPARE(list->paneMode(), QStringLiteral("detail"));
        // Compares the object itself, not its contents. The refresh further down depends on that
        // difference.
        QCOMPARE(list->paneObject(), list->rows().at(0));
        QCOMPARE(list->paneVoucher().value("code").toString(), list->rows().at(0)->code.value());
        QVERIFY(rows(list)->get(0).value("isSelected").toBool());
        QVERIFY(!rows(list)->get(1).value("isSelected").toBool());
        QCOMPARE(list->voucherMethod().isShowingDetail(), true);
        // The edit of that row stays when its card is tapped again …
        list->showUpdate(list->rows().at(0));
        // An unchanged serial shows that the second tap left the pane alone, so an edit in
        // progress is not thrown away.
        const int serial = list->paneSerial();
        list->openRow(0);
        QCOMPARE(list->paneMode(), QStringLiteral("edit"));
        QCOMPARE(list->paneSerial(), serial);
        // … another card replaces it with that promotion's detail.
        list->openRow(1);
        QCOMPARE(list->paneMode(), QStringLiteral("detail"));
        QCOMPARE(list->paneObject(), list->rows().at(1));
        // After a refresh the rows are new objects: the pane keeps what it shows, no card is marked.
        finish(list->refreshList());
        QCOMPARE(list->paneMode(), QStringLiteral("detail"));
        for (int i = 0; i < rows(list)->count(); ++i)
            QVERIFY(!rows(list)->get(i).value("isSelected").toBool());
        // Same promotion, different object: the ids match while the objects do not. The card's
        // mark goes by the object, so none is marked until the next tap hands the pane the new
        // row.
        QVERIFY(list->paneObject() != list->rows().at(1));
        QCOMPARE(list->paneObject()->id, list->rows().at(1)->id);
        list->openRow(1);
        QCOMPARE(list->paneObject(), list->rows().at(1));
        // Four steps put something new in the pane: the first tap, the edit, the tap on the second
        // card and the tap after the refresh. The bound is a minimum, so further signals do no
        // harm.
        QVERIFY(changed.size() >= 4);
    }

    void paneControllers()
    {
        auto *list = open(PromotionSession::kDesktop);
        list->openRow(0);
        // On the heap so that it can be destroyed in mid-test. The page object is the key: the
        // same page gets the same controller, another page gets another one.
        auto page = std::make_unique<QObject>();
        auto *detail = list->paneController(page.get());
        QVERIFY(detail);
        QCOMPARE(list->paneController(page.get()), detail);
        auto *imp = static_cast<VoucherDetailControllerImp *>(detail);
        QCOMPARE(imp->voucher(), list->rows().at(0));
        QTRY_VERIFY(!imp->isLoading());
        // A create pane gets a new form of its own.
        list->showCreate();
        QObject createPage;
        auto *form = list->paneController(&createPage);
        QVERIFY(form != detail);
        QVERIFY(form->isCreate());
        // The page goes: so does its controller.
        const QString tag = VoucherDetailControllerImp::tagOf(page.get());
        page.reset();
        // No event loop runs in between, so the controller must leave the registry while the page
        // is being destroyed. The create page's controller, under its own tag, has to stay.
        QVERIFY(!Registry::instance().isRegistered<VoucherDetailControllerImp>(tag));
        QVERIFY(Registry::instance().isRegistered<VoucherDetailControllerImp>(
            VoucherDetailControllerImp::tagOf(&createPage)));
    }

    void aPromotionCreatedThroughTheFormIsListed()
    {
        // End to end over the stand-in: the tablet's create pane saves, the list reloads with it.
        auto *list = open(PromotionSession::kDesktop);
        list->showCreate();
        // Keeps the form alive to the end of the test: it is used again after the pane has gone
        // back to the hint, and it would go with this object.
        QObject pane;
        auto *form = static_cast<VoucherDetailControllerImp *>(list->paneController(&pane));
        form->setCodeText(QStringLiteral("KM88"));
        form->setNameText(QStringLiteral("Giảm 15% đơn từ 300.000"));
        form->chooseType(100);
        // The field takes grouped digits: "300,000" is stored as 300000, as checked below.
        form->setTierNumber(0, QStringLiteral("minValue"), QStringLiteral("300,000"));
        form->setDiscountText(0, QStringLiteral("15"));
        finish(form->saveVoucher());
        QCOMPARE(snackBars().last(), (std::pair<QString, QVariant>("Đã thêm chương trình khuyến mại", true)));
        QCOMPARE(list->paneMode(), QStringLiteral("hint"));
        QVERIFY(codesOf(*list).contains(QStringLiteral("KM88")));
        // The iterator is dereferenced without a check against the end. The contains() check above
        // has already ended the test if KM88 is absent.
        const auto created
            = std::find_if(list->rows().cbegin(), list->rows().cend(), [](const auto &r) { return r->code == "KM88"; });
        // value(0) on an empty list gives a default condition, so a lost tier shows as a failed
        // comparison and not as an access out of range.
        QCOMPARE((*created)->conditions.value(0).minValue, std::optional<qint64>(300000));
        QCOMPARE((*created)->conditions.value(0).discountPercent, std::optional<int>(15));
        // The same code again is refused by the back-end with its reason; the form keeps it.
        form->setCodeText(QStringLiteral("KM88"));
        form->setNameText(QStringLiteral("Lần hai"));
        form->chooseType(100);
        form->setTierNumber(0, QStringLiteral("minValue"), QStringLiteral("1"));
        form->setDiscountText(0, QStringLiteral("1"));
        finish(form->saveVoucher());
        QCOMPARE(snackBars().last().second, QVariant(false));
        QCOMPARE(form->codeText(), QStringLiteral("KM88"));
    }
};

QTEST_MAIN(TestVoucherListCtrl)
#include "tst_voucherlistctrl.moc"
