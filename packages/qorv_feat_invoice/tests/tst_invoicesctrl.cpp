// The invoice list's controller against the in-process stand-in: the five tabs and the status
// each sends, the date sections, paging, search and period, the selection, publishing (with the
// older invoices moved to today first, and a refused move stopping it), one publishing at a
// time, answers of superseded loads dropped, and the way into an invoice on each layout.
#include "invoicetesthelpers.h"

#include "filter/filterctrl.h"

#include "platform/router/routeentry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "script.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace qorv;
using namespace qorv::invoice;
using namespace qorv::test;
using backend::RecordedRequest;
using backend::Script;

namespace {
const QString kList = InvoiceSession::kList;
const QString kPublish = InvoiceSession::kPublish;
const QString kModify = InvoiceSession::kModify;
// The day the tests treat as today, 07/05/2024 as the re-date body further down spells out, in the
// dd/MM/yyyy form that the invoices store. The expected sections and the re-dating checks both
// depend on it.
const QString kToday = InvoiceSession::kToday;
const QString kYesterday = InvoiceSession::kYesterday;

// Customer names in row order, so one comparison checks which invoices are listed and how they are
// sorted.
QStringList names(InvoicesCtrl &c)
{
    QStringList out;
    for (int row = 0; row < c.invoicesModel()->count(); ++row)
        out << c.invoicesModel()->atRow(row).customerName;
    return out;
}

// Maps an invoice id to its current row, or -1 when it is not listed. Rows shift with sorting and
// reloading, so the tests look the row up at the moment of each tap rather than keep it.
int rowOf(InvoicesCtrl &c, qint64 id)
{
    for (int row = 0; row < c.invoicesModel()->count(); ++row) {
        if (c.invoicesModel()->atRow(row).id == id)
            return row;
    }
    return -1;
}

// Ids in the order the controller holds the selection, which is the order of ticking and not of
// the list. The publish body depends on that order.
QList<qint64> selectedIds(const InvoicesCtrl &c)
{
    QList<qint64> out;
    for (const InvoiceResponse &i : c.selectedInvoices())
        out << i.id;
    return out;
}

QJsonObject pageOf(const QJsonArray &rows)
{
    return QJsonObject{{"message", QJsonArray()}, {"status", true}, {"data", rows}, {"count", rows.size()}};
}
} // namespace

// Each test seeds invoices, logs in, opens the list, acts on the controller and waits until the
// session is idle. It then compares three places: the requests the server recorded, the controller
// and its model, and the invoices as stored. A script added to the server replaces the normal
// answer where a test needs a refusal, a delay or a dropped connection. The server is shared by
// all tests, while the session is built anew for each one.
class TestInvoicesCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<InvoiceSession> s;

    // Waits up to 3 seconds for a dialog, then presses confirm if its message is exactly the
    // expected one. It returns false on a timeout or another message, so the caller's QVERIFY
    // fails at that step. A dialog left open by an earlier step ends the wait at once and then
    // fails the comparison.
    bool confirmTopDialog(const QString &message)
    {
        if (!QTest::qWaitFor([] { return UiBus::instance().openDialogCount() > 0; }, 3000))
            return false;
        if (UiBus::instance().topDialog()->message != message)
            return false;
        return pressDialogButton(QStringLiteral("confirm"));
    }

private Q_SLOTS:
    // Runs once, before the first test. If it fails, Qt Test runs none of the test functions.
    void initTestCase() { QVERIFY(InvoiceSession::startCase(server)); }
    void init()
    {
        // The bus is one instance for the whole process, so dialogs, sheets or snack bars of an
        // earlier test would otherwise count in this one.
        UiBus::instance().reset();
        s = std::make_unique<InvoiceSession>(server);
    }
    void cleanup()
    {
        // The session goes first, so that the reset after it also clears whatever is put on the
        // bus while the session is torn down.
        s.reset();
        UiBus::instance().reset();
    }

    // ---- loading ----

    void theFirstPageInDateSections()
    {
        s->seed(QStringLiteral("Nguyễn Văn An"), kYesterday);
        s->seed(QStringLiteral("Trần Thị Bình"), kToday);
        s->seed(QStringLiteral("Lê Văn Cường"), kToday);
        s->login();
        InvoicesCtrl *c = s->openList();
        // The tester checks the model when it is created and again on the model's change signals,
        // and reports a breach as a failure of the running test.
        QAbstractItemModelTester tester(c->invoicesModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The stand-in answers the newest day first, the highest id first within a day.
        QCOMPARE(names(*c), (QStringList{"Lê Văn Cường", "Trần Thị Bình", "Nguyễn Văn An"}));
        // One entry per date with its number of rows: the three seeds give two for today, then one
        // for yesterday.
        QCOMPARE(c->invoicesModel()->sections(), (QList<QPair<QString, int>>{{kToday, 2}, {kYesterday, 1}}));
        const RecordedRequest first = server.requestsTo(kList).first();
        QCOMPARE(first.queryValue("taxCheckStatus"), QString());
        // Together with the comparison above, this pins that the all tab sends the parameter with
        // an empty value instead of leaving it out.
        QVERIFY(first.query.hasQueryItem("taxCheckStatus"));
        QCOMPARE(first.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(first.queryValue("size"), QStringLiteral("10"));
        QCOMPARE(first.queryValue("fromDate"), QString());
        QCOMPARE(first.queryValue("toDate"), QString());
        QCOMPARE(c->tabStatus(), InvoicesCtrl::kAllStatus);
        QVERIFY(!c->isLoading());
        // Three rows are fewer than the ten asked for, so the first page already ends load-more.
        QVERIFY(!c->canLoadMore());
        QCOMPARE(c->emptyText(), QStringLiteral("Bạn chưa có hóa đơn!"));
    }

    // One row per tab: the index tapped, the status value expected in the query, and the names
    // expected in the list. The statuses do not follow the tab order: tabs 1 to 4 send 0, -1, 1
    // and -2. The first row lists the names in reverse order of seeding, since the highest id
    // comes first within a day.
    void eachTabSendsItsStatus_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("all") << 0 << QString() << QStringList{"Hợp lệ", "Sai", "Đang xét", "Chưa gửi", "Mới"};
        QTest::newRow("not yet published") << 1 << QStringLiteral("0") << QStringList{"Chưa gửi"};
        QTest::newRow("being checked") << 2 << QStringLiteral("-1") << QStringList{"Đang xét"};
        QTest::newRow("valid") << 3 << QStringLiteral("1") << QStringList{"Hợp lệ"};
        QTest::newRow("not valid") << 4 << QStringLiteral("-2") << QStringList{"Sai"};
    }
    void eachTabSendsItsStatus()
    {
        QFETCH(int, tab);
        QFETCH(QString, sent);
        QFETCH(QStringList, listed);
        // Seeded without a status or a number. It is expected on the all tab alone, so an invoice
        // with no status must not turn up under status 0.
        s->seed(QStringLiteral("Mới"), kToday);
        s->seed(QStringLiteral("Chưa gửi"), kToday, QJsonObject{{"taxCheckStatus", 0}, {"no", 1}});
        s->seed(QStringLiteral("Đang xét"), kToday, QJsonObject{{"taxCheckStatus", -1}, {"no", 2}});
        s->seed(QStringLiteral("Sai"), kToday, QJsonObject{{"taxCheckStatus", -2}, {"no", 3}});
        s->seed(QStringLiteral("Hợp lệ"), kToday, QJsonObject{{"taxCheckStatus", 1}, {"no", 4}});
        s->login();
        InvoicesCtrl *c = s->openList();
        QAbstractItemModelTester tester(c->invoicesModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A selection is left behind by a tab change.
        c->onToggleInvoice(rowOf(*c, 1));
        // The toggle works here because id 1, the first one seeded, has no number. The four
        // numbered invoices would ignore it, and there would be no selection for the tab change to
        // drop.
        QVERIFY(c->selectionMode());
        // Forgets the first load, so the count of one below belongs to the tab change.
        server.clearRequests();
        c->onTapTab(tab);
        s->waitIdle();
        // Tab 0 is the one already showing, so the request and the dropped selection are checked
        // for the other four tabs.
        if (tab != 0) {
            QCOMPARE(server.requestsTo(kList).size(), 1);
            const RecordedRequest r = server.requestsTo(kList).first();
            QCOMPARE(r.queryValue("taxCheckStatus"), sent);
            QCOMPARE(r.queryValue("page"), QStringLiteral("0"));
            QVERIFY(!c->selectionMode());
            QCOMPARE(c->selectedCount(), 0);
        }
        QCOMPARE(c->tabIndex(), tab);
        QCOMPARE(c->tabStatus(), InvoicesCtrl::tabStatuses().at(tab));
        QCOMPARE(names(*c), listed);
    }

    void pagingByTen()
    {
        // Nineteen invoices make one full page of ten and a short one of nine.
        for (int i = 1; i <= 19; ++i)
            s->seed(QStringLiteral("Khách %1").arg(i, 2, 10, QLatin1Char('0')), kToday);
        s->login();
        InvoicesCtrl *c = s->openList();
        QAbstractItemModelTester tester(c->invoicesModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(c->invoicesModel()->count(), 10);
        // Ten rows out of ten asked for: a full page leaves load-more on.
        QVERIFY(c->canLoadMore());
        c->loadMoreList();
        s->waitIdle();
        QCOMPARE(server.requestsTo(kList).last().queryValue("page"), QStringLiteral("1"));
        QCOMPARE(c->invoicesModel()->count(), 19);
        // The second page has the same date as the first, so its rows join the existing section.
        // Two sections of 10 and 9 would mean the pages were grouped separately.
        QCOMPARE(c->invoicesModel()->sections(), (QList<QPair<QString, int>>{{kToday, 19}}));
        // A short page ends load-more: a further pull asks nothing.
        QVERIFY(!c->canLoadMore());
        // Remembered so that the next pull can be shown to add no request.
        const qsizetype asked = server.requestsTo(kList).size();
        c->loadMoreList();
        s->waitIdle();
        QCOMPARE(server.requestsTo(kList).size(), asked);
        QVERIFY(!c->isLoadingMore());
        // A refresh starts again at page 0 with load-more on.
        c->refreshList();
        s->waitIdle();
        QCOMPARE(server.requestsTo(kList).last().queryValue("page"), QStringLiteral("0"));
        // Ten and not 29: the refreshed page replaces the rows instead of being added to them.
        QCOMPARE(c->invoicesModel()->count(), 10);
        QVERIFY(c->canLoadMore());
    }

    // With exactly ten invoices, page 0 is full and page 1 comes back empty. An empty page does
    // not end load-more the way a short one with rows does: the ten rows stay, and the page number
    // still moves on, so the next pull asks for page 2.
    void anEmptyNextPageKeepsLoadMoreOn()
    {
        for (int i = 1; i <= 10; ++i)
            s->seed(QStringLiteral("Khách %1").arg(i), kToday);
        s->login();
        InvoicesCtrl *c = s->openList();
        c->loadMoreList();
        s->waitIdle();
        QCOMPARE(c->invoicesModel()->count(), 10);
        QVERIFY(c->canLoadMore());
        c->loadMoreList();
        s->waitIdle();
        QCOMPARE(server.requestsTo(kList).last().queryValue("page"), QStringLiteral("2"));
    }

    void aSearchKeepsTheSelection()
    {
        const qint64 an = s->seed(QStringLiteral("Nguyễn Văn An"), kToday);
        s->seed(QStringLiteral("Trần Thị Bình"), kToday);
        s->login();
        InvoicesCtrl *c = s->openList();
        c->onToggleInvoice(rowOf(*c, an));
        c->onSearch(QStringLiteral("nguyen"));
        s->waitIdle();
        QCOMPARE(server.requestsTo(kList).last().queryValue("customerName"), QStringLiteral("nguyen"));
        QCOMPARE(names(*c), QStringList{"Nguyễn Văn An"});
        QVERIFY(c->hasSearchText());
        // The search has replaced the rows, yet the selection still holds the invoice, and the
        // check after this one shows the new row is marked as selected.
        QCOMPARE(selectedIds(*c), QList<qint64>{an});
        QCOMPARE(
            c->invoicesModel()->data(c->invoicesModel()->index(0), InvoiceSectionModel::SelectedRole).toBool(), true);
        // Ticking it again removes it: it is never in the selection twice.
        c->onToggleInvoice(0);
        QCOMPARE(c->selectedCount(), 0);
        // Three states are told apart: unset outside selection mode, false while selecting with
        // something left to tick, and true when all selectable invoices are ticked. Removing the
        // last tick gives false, so selection mode goes on with nothing selected.
        QCOMPARE(c->selectionState(), std::optional<bool>(false));
        // With only a search text, an empty list reads "Bạn chưa có hóa đơn!".
        c->onSearch(QStringLiteral("không ai"));
        s->waitIdle();
        QCOMPARE(c->invoicesModel()->count(), 0);
        QCOMPARE(c->emptyText(), QStringLiteral("Bạn chưa có hóa đơn!"));
    }

    // Two kinds of failure with different results. When the connection drops, the rows already
    // shown stay; when the server answers with status false, the list is emptied. Both must end
    // the refresh.
    void aRefusedPageEmptiesTheListAndNoAnswerKeepsIt()
    {
        s->seed(QStringLiteral("Nguyễn Văn An"), kToday);
        s->login();
        InvoicesCtrl *c = s->openList();
        QCOMPARE(c->invoicesModel()->count(), 1);
        server.addScript(Script::on("GET", kList).fault(backend::Fault::DropConnection));
        c->refreshList();
        // Waits on the flag itself, because a request that gets no answer must also bring
        // isRefreshing back to false.
        QVERIFY(QTest::qWaitFor([&] { return !c->isRefreshing(); }, 5000));
        s->waitIdle();
        QCOMPARE(c->invoicesModel()->count(), 1);
        server.addScript(Script::on("GET", kList).json(J("{'status':false,'reason':'Lỗi','message':[]}")));
        c->refreshList();
        s->waitIdle();
        QCOMPARE(c->invoicesModel()->count(), 0);
        QVERIFY(!c->isRefreshing());
    }

    // Two loads overlap and the older one answers last. The list must show the result of the
    // latest request, not of the latest answer.
    void anOvertakenAnswerIsDropped()
    {
        s->seed(QStringLiteral("Đang xét"), kToday, QJsonObject{{"taxCheckStatus", -1}, {"no", 2}});
        s->login();
        InvoicesCtrl *c = s->openList();
        // The all tab's slow answer comes after the being-checked tab's.
        const QJsonObject slow
            = pageOf(QJsonArray{QJsonObject{{"id", 99}, {"customerName", "Cũ"}, {"arisingDate", kToday}}});
        server.addScript(Script::on("GET", kList).delay(500).json(slow));
        c->refreshList();
        QTest::qWait(50);
        c->onTapTab(2);
        // The slow answer is due about 500 ms after the refresh. With the 50 ms before, 750 ms
        // have passed by the end of this wait, so the late answer has had time to arrive and be
        // dropped.
        QTest::qWait(700);
        s->waitIdle();
        // "Cũ" exists in the delayed answer alone, so finding it here would mean the late answer
        // had overwritten the tab's rows.
        QCOMPARE(names(*c), QStringList{"Đang xét"});
        QCOMPARE(c->tabIndex(), 2);
        QVERIFY(!c->isLoading());
    }

    // ---- the filter ----

    void theFilterSendsItsPeriod()
    {
        s->seed(QStringLiteral("Tháng Tư"), QStringLiteral("20/04/2024"));
        s->seed(QStringLiteral("Tháng Năm"), QStringLiteral("03/05/2024"));
        s->login();
        auto *c = s->openList();
        c->onSearch(QStringLiteral("Tháng"));
        s->waitIdle();
        c->onFilter();
        QVERIFY(QTest::qWaitFor([&] { return c->openFilter() != nullptr; }, 2000));
        FilterCtrl *f = c->openFilter();
        // The sheet opens with the search text already in use, and with no period, since none has
        // been set.
        QCOMPARE(f->customerName(), QStringLiteral("Tháng"));
        QCOMPARE(f->fromDateStr(), QString());
        QCOMPARE(sheets().last(), QStringLiteral("FilterPage.qml"));
        // Two days typed through the pickers.
        f->onPickFrom();
        // The day picker lies on top of the filter sheet, hence a count of two. Closing the top
        // sheet with a value hands that value to the filter as the picked day.
        QVERIFY(QTest::qWaitFor([] { return UiBus::instance().openSheetCount() == 2; }, 2000));
        UiBus::instance().closeTopSheet(QStringLiteral("2024-05-01"));
        f->onPickTo();
        QVERIFY(QTest::qWaitFor([] { return UiBus::instance().openSheetCount() == 2; }, 2000));
        UiBus::instance().closeTopSheet(QStringLiteral("2024-05-31"));
        QTRY_COMPARE(f->toDateStr(), QStringLiteral("31/05/2024"));
        // The picker returns 2024-05-01, the filter keeps 01/05/2024, and the query checked below
        // carries 2024-05-01 again. Mixing up the two forms would break either the sheet or the
        // request.
        QCOMPARE(f->fromDateStr(), QStringLiteral("01/05/2024"));
        QVERIFY(f->hasChanges());
        server.clearRequests();
        f->onApply();
        QTRY_VERIFY(c->openFilter() == nullptr);
        s->waitIdle();
        // The request carries the period and the search text together and starts at page 0.
        const RecordedRequest r = server.requestsTo(kList).last();
        QCOMPARE(r.queryValue("fromDate"), QStringLiteral("2024-05-01"));
        QCOMPARE(r.queryValue("toDate"), QStringLiteral("2024-05-31"));
        QCOMPARE(r.queryValue("customerName"), QStringLiteral("Tháng"));
        QCOMPARE(r.queryValue("page"), QStringLiteral("0"));
        // Both names match the search, but 20/04/2024 lies before the period of 1 to 31 May.
        QCOMPARE(names(*c), QStringList{"Tháng Năm"});
        QVERIFY(c->dateFilterActive());
        QCOMPARE(c->filter().fromDate, QStringLiteral("01/05/2024"));

        // "Hủy" with a period set takes the period and the search text off the query.
        c->onFilter();
        QVERIFY(QTest::qWaitFor([&] { return c->openFilter() != nullptr; }, 2000));
        c->openFilter()->onCancel();
        QTRY_VERIFY(c->openFilter() == nullptr);
        s->waitIdle();
        QCOMPARE(server.requestsTo(kList).last().queryValue("fromDate"), QString());
        QCOMPARE(server.requestsTo(kList).last().queryValue("customerName"), QString());
        QVERIFY(!c->dateFilterActive());
        // With the period and the search text gone, the April invoice is listed again beside the
        // May one.
        QCOMPARE(names(*c).size(), 2);
    }

    void aFilterWithNothingLeavesTheQuery()
    {
        s->login();
        auto *c = s->openList();
        // Nothing is seeded, so this names a row the list does not have. It must not start a
        // selection, which the last check confirms.
        c->onToggleInvoice(0);
        const InvoiceParams before = c->filter();
        c->onFilter();
        QVERIFY(QTest::qWaitFor([&] { return c->openFilter() != nullptr; }, 2000));
        server.clearRequests();
        // Closed without a choice (the close button, a tap outside).
        UiBus::instance().closeTopSheet();
        QTRY_VERIFY(c->openFilter() == nullptr);
        s->waitIdle();
        // Closing the sheet without a result must not reload the list, and the query values must
        // equal those from before it opened.
        QCOMPARE(server.requestsTo(kList).size(), 0);
        QCOMPARE(c->filter(), before);
        QVERIFY(!c->selectionMode());
    }

    // ---- selection ----

    void selectingAndSelectAll()
    {
        // Two invoices can be selected, one from each day, and the numbered one between them
        // cannot.
        const qint64 a = s->seed(QStringLiteral("A"), kToday);
        const qint64 numbered = s->seed(QStringLiteral("B"), kToday, QJsonObject{{"no", 5}});
        const qint64 c3 = s->seed(QStringLiteral("C"), kYesterday);
        s->login();
        InvoicesCtrl *c = s->openList();
        QSignalSpy changed(c, &InvoicesCtrl::selectionChanged);
        QCOMPARE(c->selectionStateValue().isNull(), true);
        // A numbered invoice ignores the long press.
        c->onToggleInvoice(rowOf(*c, numbered));
        QVERIFY(!c->selectionMode());
        c->onToggleInvoice(rowOf(*c, c3));
        QCOMPARE(c->selectionState(), std::optional<bool>(false));
        QCOMPARE(selectedIds(*c), QList<qint64>{c3});
        // The figure is the number selected so far, not the number that could be: two are
        // selectable here, and the text says 1.
        QCOMPARE(c->selectAllText(), QStringLiteral("Chọn tất cả (1)"));
        // While selecting, a tap ticks a selectable invoice and does nothing on the others.
        c->onTapInvoice(rowOf(*c, numbered));
        QCOMPARE(selectedIds(*c), QList<qint64>{c3});
        c->onSelectAll();
        // True although the numbered invoice is not ticked: all means all the selectable ones.
        QCOMPARE(c->selectionState(), std::optional<bool>(true));
        // Added in list order, after what was selected.
        QCOMPARE(selectedIds(*c), (QList<qint64>{c3, a}));
        QCOMPARE(c->selectAllText(), QStringLiteral("Bỏ chọn tất cả (2)"));
        // With everything selected, the same button clears the selection and leaves selection
        // mode.
        c->onSelectAll();
        QVERIFY(!c->selectionMode());
        QCOMPARE(c->selectedCount(), 0);
        // A lower bound, so the controller may signal more than once for a single step.
        QVERIFY(changed.size() >= 4);
    }

    // ---- publishing ----

    void yesterdayIsRedatedThenBothArePublished()
    {
        const qint64 old = s->seed(QStringLiteral("Hôm qua"), kYesterday);
        const qint64 fresh = s->seed(QStringLiteral("Hôm nay"), kToday);
        s->login();
        InvoicesCtrl *c = s->openList();
        c->onToggleInvoice(rowOf(*c, old));
        c->onToggleInvoice(rowOf(*c, fresh));
        server.clearRequests();
        c->onPublish();
        // Two questions follow each other: the first is about moving the older invoice to today,
        // the second about publishing and names the count. The re-dating runs between them.
        QVERIFY(confirmTopDialog(QStringLiteral("invoice_confirmPublishInvoice")));
        QVERIFY(confirmTopDialog(QStringLiteral("Bạn có chắc chắn muốn phát hành 2 hóa đơn đã chọn không?")));
        // Selection mode ends when the publishing succeeds, which makes it the sign to wait for.
        QTRY_VERIFY(!c->selectionMode());
        s->waitIdle();

        // Exactly one re-date, of yesterday's invoice, with all its values and today's date.
        QList<RecordedRequest> puts;
        for (const RecordedRequest &r : server.requests()) {
            if (r.method == "PUT")
                puts << r;
        }
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts.first().path, kModify + QString::number(old));
        // Compared byte by byte, so the order of the keys and the form of the numbers count too:
        // amounts keep a decimal (100000.0) while the rate is a plain 8. The values agree with
        // each other: 8% of 100000 is 8000, and the total is 108000.
        QCOMPARE(puts.first().body,
            QByteArray(R"({"id":)") + QByteArray::number(old)
                + R"(,"customerId":3,"arisingDate":"07/05/2024","paymentMethod":"Tiền mặt","discountAmount":0.0,)"
                  R"("totalPreTax":100000.0,"vatRate":8,"vatAmount":8000.0,"totalAmount":108000.0,"amount":100000.0})");
        // Then one publish of both, in selection order.
        QCOMPARE(server.requestsTo(kPublish).size(), 1);
        const QJsonArray body = server.requestsTo(kPublish).first().json().toArray();
        QCOMPARE(body.size(), 2);
        QCOMPARE(body.at(0).toObject().value("invoiceId").toInteger(), old);
        QCOMPARE(body.at(0).toObject().value("invoiceIKey").toString(), s->stored(old).value("ikey").toString());
        QCOMPARE(body.at(1).toObject().value("invoiceId").toInteger(), fresh);
        QCOMPARE(s->stored(old).value("status").toInteger(), 1);
        QCOMPARE(s->stored(fresh).value("status").toInteger(), 1);
        // The cards keep their badges until the next refresh.
        QVERIFY(c->invoicesModel()->atRow(rowOf(*c, fresh)).isSelectable());
        QCOMPARE(c->selectionStateValue().isNull(), true);
    }

    // With no older invoice selected, the question about moving dates is skipped and the first
    // dialog is already the final one, worded for a single invoice.
    void oneOfTodayGoesStraightToTheSingularConfirmation()
    {
        const qint64 fresh = s->seed(QStringLiteral("Hôm nay"), kToday);
        s->login();
        InvoicesCtrl *c = s->openList();
        c->onToggleInvoice(rowOf(*c, fresh));
        server.clearRequests();
        c->onPublish();
        QVERIFY(confirmTopDialog(QStringLiteral("Bạn có chắc chắn muốn phát hành hóa đơn đã chọn không?")));
        QTRY_COMPARE(server.requestsTo(kPublish).size(), 1);
        QCOMPARE(server.requestsTo(kModify + QString::number(fresh)).size(), 0);
        // A single invoice is still sent as an array, here with one element.
        QCOMPARE(server.requestsTo(kPublish).first().body,
            QByteArray(R"([{"invoiceId":)") + QByteArray::number(fresh) + R"(,"invoiceIKey":")"
                + s->stored(fresh).value("ikey").toString().toUtf8() + R"("}])");
        QTRY_VERIFY(!c->selectionMode());
    }

    // The re-dating takes place before the second question and is not undone by cancelling: the
    // stored date is already today, while nothing is published and the invoice stays selected.
    void cancellingTheSecondDialogPublishesNothing()
    {
        const qint64 old = s->seed(QStringLiteral("Hôm qua"), kYesterday);
        s->login();
        InvoicesCtrl *c = s->openList();
        c->onToggleInvoice(rowOf(*c, old));
        c->onPublish();
        QVERIFY(confirmTopDialog(QStringLiteral("invoice_confirmPublishInvoice")));
        QVERIFY(QTest::qWaitFor([] { return UiBus::instance().openDialogCount() > 0; }, 3000));
        QVERIFY(pressDialogButton(QStringLiteral("cancel")));
        s->waitIdle();
        QCOMPARE(s->stored(old).value("arisingDate").toString(), kToday);
        QCOMPARE(server.requestsTo(kPublish).size(), 0);
        QCOMPARE(c->selectedCount(), 1);
    }

    void aRefusedRedateStopsAndSaysWhy()
    {
        const qint64 old = s->seed(QStringLiteral("Hôm qua"), kYesterday);
        const qint64 fresh = s->seed(QStringLiteral("Hôm nay"), kToday);
        s->login();
        InvoicesCtrl *c = s->openList();
        c->onToggleInvoice(rowOf(*c, old));
        c->onToggleInvoice(rowOf(*c, fresh));
        // Only the change of the older invoice is refused. Today's invoice could be published, but
        // must not go out by itself.
        server.addScript(Script::on("PUT", kModify + QString::number(old))
                             .json(J("{'status':false,'reason':'Hóa đơn đang được ký','message':[]}")));
        // Clears earlier messages, so the snack bars counted below come from this attempt.
        UiBus::instance().clearHistory();
        c->onPublish();
        QVERIFY(confirmTopDialog(QStringLiteral("invoice_confirmPublishInvoice")));
        QTRY_VERIFY(!c->isPublishing());
        s->waitIdle();
        QCOMPARE(server.requestsTo(kPublish).size(), 0);
        // The question about publishing must not follow a refused move.
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        const auto bars = snackBars();
        QCOMPARE(bars.size(), 1);
        QCOMPARE(bars.first().first, QStringLiteral("Hóa đơn đang được ký"));
        QCOMPARE(bars.first().second, QVariant(false));
        QCOMPARE(selectedIds(*c), (QList<qint64>{old, fresh}));
        // The loading overlay has to be lifted on the failing path too, or the page would stay
        // covered.
        QVERIFY(!c->isLoadingOverlay());
    }

    // A dropped connection counts as a failed move, just like a refusal: the flow ends before the
    // second question and the selection is kept for another try.
    void aRedateWithoutAnAnswerPublishesNothing()
    {
        const qint64 old = s->seed(QStringLiteral("Hôm qua"), kYesterday);
        s->login();
        InvoicesCtrl *c = s->openList();
        c->onToggleInvoice(rowOf(*c, old));
        server.addScript(Script::on("PUT", kModify + QString::number(old)).fault(backend::Fault::DropConnection));
        c->onPublish();
        QVERIFY(confirmTopDialog(QStringLiteral("invoice_confirmPublishInvoice")));
        QTRY_VERIFY(!c->isPublishing());
        s->waitIdle();
        QCOMPARE(server.requestsTo(kPublish).size(), 0);
        QCOMPARE(c->selectedCount(), 1);
    }

    // Here the refusal comes from the publish request itself. The server's reason is shown, and
    // the selection with its mode survives, so the user can press publish again.
    void aRefusedPublishKeepsTheSelection()
    {
        const qint64 fresh = s->seed(QStringLiteral("Hôm nay"), kToday);
        s->login();
        InvoicesCtrl *c = s->openList();
        c->onToggleInvoice(rowOf(*c, fresh));
        server.addScript(Script::on("POST", kPublish)
                             .json(J("{'status':false,'reason':'Chưa kết nối hóa đơn điện tử','message':[]}")));
        UiBus::instance().clearHistory();
        c->onPublish();
        QVERIFY(confirmTopDialog(QStringLiteral("Bạn có chắc chắn muốn phát hành hóa đơn đã chọn không?")));
        QTRY_VERIFY(!c->isPublishing());
        QCOMPARE(snackBars().last().first, QStringLiteral("Chưa kết nối hóa đơn điện tử"));
        QCOMPARE(selectedIds(*c), QList<qint64>{fresh});
        QCOMPARE(c->selectionState(), std::optional<bool>(false));
        QVERIFY(!c->isLoadingOverlay());
    }

    void publishingRunsOnceAtATime()
    {
        const qint64 fresh = s->seed(QStringLiteral("Hôm nay"), kToday);
        s->login();
        InvoicesCtrl *c = s->openList();
        c->onToggleInvoice(rowOf(*c, fresh));
        // The delay keeps the publishing running long enough for a second press to fall inside it.
        server.addScript(Script::on("POST", kPublish).delay(400).json(J("{'status':true,'data':true,'message':[]}")));
        c->onPublish();
        QVERIFY(confirmTopDialog(QStringLiteral("Bạn có chắc chắn muốn phát hành hóa đơn đã chọn không?")));
        // The second press must come while the first is running, so the test waits for the flag
        // before pressing again.
        QTRY_VERIFY(c->isPublishing());
        // A second press while it runs asks nothing and sends nothing.
        c->onPublish();
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        QTRY_VERIFY(!c->isPublishing());
        s->waitIdle();
        QCOMPARE(server.requestsTo(kPublish).size(), 1);
        QVERIFY(c->isShowSuccess());
        // The success sign goes away by itself; it gets 3 seconds, less than the 5 that
        // QTRY_VERIFY allows by default.
        QTRY_VERIFY_WITH_TIMEOUT(!c->isShowSuccess(), 3000);
    }

    // ---- the detail ----

    void aPhoneOpensTheDetailPage()
    {
        const qint64 id = s->seed(QStringLiteral("A"), kToday);
        s->login(InvoiceSession::kPhone);
        InvoicesCtrl *c = s->openList();
        c->onTapInvoice(0);
        QTRY_COMPARE(Router::instance().currentRoute(), InvoicesCtrlImp::kDetailRoute);
        // The id travels to the detail page as the route's argument.
        QCOMPARE(Router::instance().top()->arguments().toLongLong(), id);
        server.clearRequests();
        // Closing with true reloads the list.
        Router::instance().back(true);
        // The requests were cleared while the page was open, so this one comes from closing it.
        QTRY_COMPARE(server.requestsTo(kList).size(), 1);
    }

    void aTabletShowsTheDetailInThePane()
    {
        const qint64 a = s->seed(QStringLiteral("A"), kToday);
        const qint64 b = s->seed(QStringLiteral("B"), kToday);
        s->login(InvoiceSession::kTablet);
        QList<qint64> obtained;
        QList<qint64> forgotten;
        QObject paneCtrl;
        // The pane is given its page and two callbacks, one that supplies the controller for an id
        // and one that forgets an id. Here they record their calls, and each id gets the same
        // object.
        InvoiceDetailPane pane{QUrl(QStringLiteral("qrc:/pane.qml")),
            [&](qint64 id) {
                obtained << id;
                return &paneCtrl;
            },
            [&](qint64 id) { forgotten << id; }};
        InvoicesCtrl *c = s->openList(pane);
        c->onTapInvoice(rowOf(*c, a));
        c->onTapInvoice(rowOf(*c, b));
        c->onTapInvoice(rowOf(*c, a));
        // Both lists name the id being opened, each time, even for the first opening and the
        // return to an earlier invoice. Forgetting the id being left would give a, b instead.
        QCOMPARE(obtained, (QList<qint64>{a, b, a}));
        // Each opening loads afresh.
        QCOMPARE(forgotten, (QList<qint64>{a, b, a}));
        QCOMPARE(c->detailInvoiceId(), a);
        QCOMPARE(c->detailController(), &paneCtrl);
        QCOMPARE(c->invoicesModel()->data(c->invoicesModel()->index(rowOf(*c, a)), InvoiceSectionModel::IsDetailRole),
            QVariant(true));
        // The callbacks refer to variables of this function, while the session lives on until
        // cleanup(). The pane and the list are therefore closed before those variables go away.
        c->closeDetailPane();
        // An id of 0 means that no detail is shown.
        QCOMPARE(c->detailInvoiceId(), 0);
        QCOMPARE(c->detailController(), nullptr);
        c->onClose();
    }
};

// The test class is declared in this source file, so its moc code has to be included here, after
// the class.
QTEST_MAIN(TestInvoicesCtrl)
#include "tst_invoicesctrl.moc"
