// The cash-book list's controller over the in-process stand-in: the tabs from "TT" and "TC", the
// current month asked for by default with its last day whole, the balance and the totals as the
// back-end counts them, days closed until tapped and a search showing every entry, a tab and a
// chosen period, paging on until a page comes back short, the answers a newer tab, search or
// period overtook dropped, one load-more and one date sheet at a time, and the form opened from
// the list (its own page on a phone).
#include "receiptpaymentlisttesthelpers.h"

#include "script.h"

#include "platform/router/routeentry.h"
#include "platform/tr/tr.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>

using namespace qorv;
using namespace qorv::test;
using namespace qorv::receiptpayment;
using backend::Script;

Q_DECLARE_METATYPE(QList<qorv::DisplayConfigModel>)

namespace {
/// Each row as text: a header "label receipts/payments (count)" in money, an entry "  no".
QStringList rowTexts(const ReceiptPaymentDayModel &m)
{
    const auto money = [](double v) { return ReceiptPaymentDayModel::money(v, Tr::instance()); };
    QStringList out;
    for (const ReceiptPaymentDayModel::Row &r : m.rows())
        out << (r.isHeader ? QStringLiteral("%1 %2/%3 (%4)")
                                 .arg(r.dayLabel, money(r.dayReceipt), money(r.dayPayment))
                                 .arg(r.dayCount)
                           : QStringLiteral("  ") + r.entry.no);
    return out;
}

/// A list answer with these totals and entries, as the back-end envelopes it.
QJsonObject answer(double receipts, double payments, const QJsonArray &entries)
{
    return QJsonObject{{"status", true},
        {"data",
            QJsonObject{{"comId", 101}, {"receiptAmount", receipts}, {"paymentAmount", payments},
                {"receiptPaymentList", entries}}}};
}
QJsonObject entryJson(qint64 id, int type, const QString &date, double amount)
{
    return QJsonObject{{"id", id}, {"type", type}, {"date", date}, {"no", QStringLiteral("X%1").arg(id)},
        {"amount", amount}, {"note", ""}};
}
} // namespace

class TestReceiptPaymentCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<CashBookSession> s;

    /// Receipts of today (two), yesterday and the last day of May, a payment of today, and a
    /// receipt of April that the month leaves out.
    void seed()
    {
        s->addEntry(
            1, 0, "2024-05-07 08:15:00", 1000000, QStringLiteral("Lãi tiền gửi"), QStringLiteral("Lãi tháng 4"));
        s->addEntry(2, 0, "2024-05-07 10:30:00", 300000, QStringLiteral("Thu khác"), QStringLiteral("Bán bã cà phê"));
        s->addEntry(3, 0, "2024-05-06 17:00:00", 200000, QStringLiteral("Thu khác"));
        s->addEntry(
            4, 1, "2024-05-07 09:00:00", 2000000, QStringLiteral("Tiền điện"), QStringLiteral("Tiền điện tháng 4"));
        s->addEntry(5, 1, "2024-04-30 23:30:00", 99000, QStringLiteral("Tiền nước"));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void init() { s = std::make_unique<CashBookSession>(server); }
    void cleanup() { s.reset(); }

    void theTabs_data()
    {
        using E = QList<DisplayConfigModel>;
        QTest::addColumn<E>("entries");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("neither entry active")
            << E{CashBookSession::entry("TT", false), CashBookSession::entry("TC", false)} << QStringList{"Tất cả"};
        QTest::newRow("payments at 1, receipts at 2") << E{CashBookSession::entry("TC", true, 1),
            CashBookSession::entry("TT", true, 2)} << QStringList{"Tất cả", "Khoản chi", "Khoản thu"};
    }
    void theTabs()
    {
        QFETCH(QList<DisplayConfigModel>, entries);
        QFETCH(QStringList, names);
        s->login(CashBookSession::kPhone, entries);
        ReceiptPaymentCtrl *c = s->openList();
        QStringList shown;
        for (const QVariant &t : c->tabs())
            shown << t.toMap().value("name").toString();
        QCOMPARE(shown, names);
        // The all tab is selected at start: every type is asked for.
        QCOMPARE(c->tabIndex(), 0);
        QVERIFY(!c->currentType());
        QCOMPARE(s->lastQueried("type"), QString());
    }

    void theTitleIsTheStoresName()
    {
        QList<DisplayConfigModel> entries = CashBookSession::bothEntries();
        entries.append(CashBookSession::entry(QStringLiteral("RECEIPT_PAYMENT"), true, 0, QStringLiteral("Sổ quỹ")));
        s->login(CashBookSession::kPhone, entries);
        ReceiptPaymentCtrl *c = s->openList();
        QCOMPARE(c->title(), QStringLiteral("Sổ quỹ"));
        // Without a display name, the key of "Thu chi".
        QSignalSpy changed(c, &ReceiptPaymentCtrl::titleChanged);
        AppInfor::instance().updateDisplayConfig(CashBookSession::bothEntries());
        QVERIFY(changed.count() >= 1);
        QCOMPARE(c->title(), QStringLiteral("receiptPayment_receiptPayment"));
    }

    void theFirstQueryAsksForTheWholeMonth()
    {
        // GIVEN the clock on 7 May 2024, WHEN the list opens, THEN it asks page 0 of 40 of the
        // whole of May, its last day up to 23:59, for every type and without a keyword.
        s->login();
        ReceiptPaymentCtrl *c = s->openList();
        QCOMPARE(s->lastQueried("comId"), QStringLiteral("101"));
        QCOMPARE(s->lastQueried("fromDate"), QStringLiteral("2024-05-01 00:00"));
        QCOMPARE(s->lastQueried("toDate"), QStringLiteral("2024-05-31 23:59"));
        QCOMPARE(s->lastQueried("page"), QStringLiteral("0"));
        QCOMPARE(s->lastQueried("size"), QStringLiteral("40"));
        QCOMPARE(s->lastQueried("keyword"), QString());
        QCOMPARE(c->dateFilterName(), QStringLiteral("Tháng này"));
        QCOMPARE(c->receiptPaymentRequest().size, 40);
        QVERIFY(!c->receiptPaymentRequest().keyword);
    }

    void theBalanceAndTotalsAreTheBackEnds()
    {
        seed();
        s->login();
        ReceiptPaymentCtrl *c = s->openList();
        // May: receipts 1,500,000, payments 2,000,000 (April's payment left out).
        QCOMPARE(c->totalReceive(), QStringLiteral("1,500,000₫"));
        QCOMPARE(c->totalPayment(), QStringLiteral("2,000,000₫"));
        QCOMPARE(c->balance(), QStringLiteral("-500,000₫"));
        // Totals the back-end counts over pages not loaded are shown as they come.
        server.addScript(Script::on("GET", ReceiptPaymentRepository::kGetAll)
                             .json(answer(7000000, 2500000, QJsonArray{entryJson(9, 0, "2024-05-07 07:00:00", 10)})));
        QSignalSpy totals(c, &ReceiptPaymentCtrl::totalsChanged);
        c->onRefresh();
        QTRY_COMPARE(totals.count(), 1);
        QCOMPARE(c->balance(), QStringLiteral("4,500,000₫"));
        QCOMPARE(c->totalReceive(), QStringLiteral("7,000,000₫"));
        QCOMPARE(c->totalPayment(), QStringLiteral("2,500,000₫"));
        QCOMPARE(c->listReceiptPayment().size(), 1);
    }

    void daysOpenWhenTappedAndASearchShowsAll()
    {
        seed();
        s->login();
        ReceiptPaymentCtrl *c = s->openList();
        QAbstractItemModelTester tester(c->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rowTexts(*c->rowsModel()),
            (QStringList{"Hôm nay 1,300,000 ₫/2,000,000 ₫ (3)", "Hôm qua 200,000 ₫/0 ₫ (1)"}));
        QCOMPARE(c->getTotalGroup("2024-05-07 23:00"), 3);
        QCOMPARE(c->getTotalAmountHeader(c->listReceiptPayment().first(), true), 2000000.0);
        QCOMPARE(c->getTotalAmountHeader(c->listReceiptPayment().first()), 1300000.0);

        // Today opened: its entries, newest first; a second tap closes it.
        c->tapDay(0);
        QCOMPARE(c->listExpandedDate(), (QStringList{"07/05/2024"}));
        QCOMPARE(rowTexts(*c->rowsModel()),
            (QStringList{
                "Hôm nay 1,300,000 ₫/2,000,000 ₫ (3)", "  PT2", "  PC4", "  PT1", "Hôm qua 200,000 ₫/0 ₫ (1)"}));
        c->tapDay(0);
        QVERIFY(c->listExpandedDate().isEmpty());
        c->tapDay(0);

        // A search shows every matching entry at once; its keyword goes without the blanks.
        c->onSearch(QStringLiteral(" Thu khác "));
        s->waitIdle();
        QCOMPARE(s->lastQueried("keyword"), QStringLiteral("Thu khác"));
        QVERIFY(c->isSearching());
        QCOMPARE(rowTexts(*c->rowsModel()),
            (QStringList{"Hôm nay 300,000 ₫/0 ₫ (1)", "  PT2", "Hôm qua 200,000 ₫/0 ₫ (1)", "  PT3"}));
        // Cleared: an empty keyword, the closed days fold again; the open one stays open.
        c->onSearch(QString());
        s->waitIdle();
        QVERIFY(!c->isSearching());
        QCOMPARE(s->lastListQuery().hasQueryItem("keyword"), true);
        QCOMPARE(s->lastQueried("keyword"), QString());
        QCOMPARE(rowTexts(*c->rowsModel()),
            (QStringList{
                "Hôm nay 1,300,000 ₫/2,000,000 ₫ (3)", "  PT2", "  PC4", "  PT1", "Hôm qua 200,000 ₫/0 ₫ (1)"}));
    }

    void aTabAsksForItsType()
    {
        seed();
        s->login();
        ReceiptPaymentCtrl *c = s->openList();
        c->onTapTab(2); // "Khoản chi"
        s->waitIdle();
        QCOMPARE(s->lastQueried("type"), QStringLiteral("1"));
        QCOMPARE(c->currentType(), std::optional<int>(1));
        QCOMPARE(c->tabIndex(), 2);
        QCOMPARE(rowTexts(*c->rowsModel()), (QStringList{"Hôm nay 0 ₫/2,000,000 ₫ (1)"}));
        // A hidden day total gives its place back under a type tab.
        QVERIFY(!c->rowsModel()->index(0).data(ReceiptPaymentDayModel::KeepTotalsSpaceRole).toBool());
        c->onTapTab(0);
        s->waitIdle();
        QCOMPARE(s->lastQueried("type"), QString());
        QVERIFY(c->rowsModel()->index(0).data(ReceiptPaymentDayModel::KeepTotalsSpaceRole).toBool());
    }

    void aChosenPeriodCountsItsLastDayWhole()
    {
        seed();
        s->addEntry(6, 0, "2024-05-07 18:45:00", 50000, QStringLiteral("Thu khác"));
        s->login();
        ReceiptPaymentCtrl *c = s->openList();
        // The sheet's answer: the preset of today.
        c->applyFilterResult(QVariantMap{{DateFilterManager::kResultKey,
            QVariant::fromValue(DateFilterModel(QStringLiteral("Hôm nay"), "07/05/2024", "07/05/2024"))}});
        s->waitIdle();
        QCOMPARE(s->lastQueried("fromDate"), QStringLiteral("2024-05-07 00:00"));
        QCOMPARE(s->lastQueried("toDate"), QStringLiteral("2024-05-07 23:59"));
        QCOMPARE(c->dateFilterName(), QStringLiteral("Hôm nay"));
        QCOMPARE(c->fromDateFilter(), QStringLiteral("07/05/2024"));
        // The evening's receipt is in: the period ends at the end of its last day.
        QCOMPARE(rowTexts(*c->rowsModel()), (QStringList{"Hôm nay 1,350,000 ₫/2,000,000 ₫ (4)"}));

        // Nothing chosen changes nothing; "reset" is "Tháng này" again.
        const int before = s->listRequests();
        c->applyFilterResult(QVariant());
        c->applyFilterResult(QVariantMap());
        QCOMPARE(s->listRequests(), before);
        c->applyFilterResult(QVariantMap{{DateFilterManager::kResultKey, DateFilterManager::kReset}});
        s->waitIdle();
        QCOMPARE(c->dateFilterName(), QStringLiteral("Tháng này"));
        QCOMPARE(s->lastQueried("fromDate"), QStringLiteral("2024-05-01 00:00"));
        QCOMPARE(s->lastQueried("toDate"), QStringLiteral("2024-05-31 23:59"));
        QCOMPARE(c->dateFilterModel().name, QStringLiteral("Tháng này"));
    }

    void loadMorePagesOnUntilAPageIsShort()
    {
        // 95 receipts of May: pages of 40, 40 and 15.
        for (int i = 1; i <= 95; ++i)
            s->addEntry(
                100 + i, 0, QStringLiteral("2024-05-%1 08:00:00").arg(1 + i % 7, 2, 10, QLatin1Char('0')), 1000);
        s->login();
        ReceiptPaymentCtrl *c = s->openList();
        auto *imp = static_cast<ReceiptPaymentCtrlImp *>(c);
        QCOMPARE(c->listReceiptPayment().size(), 40);
        QVERIFY(imp->hasMore());
        QCOMPARE(c->totalReceive(), QStringLiteral("95,000₫"));
        c->onLoadMore();
        s->waitIdle();
        QCOMPARE(s->lastQueried("page"), QStringLiteral("1"));
        QCOMPARE(c->listReceiptPayment().size(), 80);
        c->onLoadMore();
        s->waitIdle();
        QCOMPARE(s->lastQueried("page"), QStringLiteral("2"));
        QCOMPARE(c->listReceiptPayment().size(), 95);
        QVERIFY(!imp->hasMore());
        QVERIFY(c->noMoreData());
        // The short page was the last: a further pull asks nothing.
        const int before = s->listRequests();
        c->onLoadMore();
        s->waitIdle();
        QCOMPARE(s->listRequests(), before);
        QVERIFY(!c->isLoadingMore());
        // Every entry once.
        QSet<qint64> ids;
        for (const ReceiptPaymentItem &e : c->listReceiptPayment())
            ids.insert(e.id);
        QCOMPARE(ids.size(), 95);
        // A reload starts again at page 0 and pages on again.
        c->onRefresh();
        s->waitIdle();
        QCOMPARE(s->lastQueried("page"), QStringLiteral("0"));
        QCOMPARE(c->listReceiptPayment().size(), 40);
        QVERIFY(imp->hasMore());
        QVERIFY(!c->noMoreData());
    }

    void oneLoadMoreAtATime()
    {
        for (int i = 1; i <= 85; ++i)
            s->addEntry(100 + i, 1, "2024-05-03 08:00:00", 1000);
        s->login();
        ReceiptPaymentCtrl *c = s->openList();
        const int before = s->listRequests();
        server.addScript(Script::on("GET", ReceiptPaymentRepository::kGetAll).delay(400));
        c->onLoadMore();
        c->onLoadMore();
        c->onLoadMore();
        QTRY_VERIFY(!c->isLoadingMore() && s->listRequests() == before + 1 && c->listReceiptPayment().size() == 80);
        s->waitIdle();
        QCOMPARE(s->listRequests(), before + 1);
        QCOMPARE(s->lastQueried("page"), QStringLiteral("1"));
        // None while a reload runs either.
        server.addScript(Script::on("GET", ReceiptPaymentRepository::kGetAll).delay(400));
        c->onRefresh();
        c->onLoadMore();
        QTRY_COMPARE(c->listReceiptPayment().size(), 40);
        s->waitIdle();
        QCOMPARE(s->listRequests(), before + 2);
        QCOMPARE(c->listReceiptPayment().size(), 40);
    }

    void aSupersededAnswerIsDropped_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a tab") << "tab";
        QTest::newRow("a search") << "search";
        QTest::newRow("a period") << "period";
        QTest::newRow("a load-more overtaken by a reload") << "loadmore";
    }
    void aSupersededAnswerIsDropped()
    {
        QFETCH(QString, change);
        seed();
        s->login();
        ReceiptPaymentCtrl *c = s->openList();
        if (change == QLatin1String("loadmore")) {
            // A full first page, so a further one is asked.
            for (int i = 1; i <= 40; ++i)
                s->addEntry(200 + i, 0, "2024-05-02 08:00:00", 10);
            c->onRefresh();
            s->waitIdle();
        }
        // The slow answer carries an entry the newer query has not.
        server.addScript(Script::on("GET", ReceiptPaymentRepository::kGetAll)
                             .delay(500)
                             .json(answer(1, 1, QJsonArray{entryJson(77, 0, "2024-05-05 08:00:00", 1)})));
        if (change == QLatin1String("loadmore"))
            c->onLoadMore();
        else
            c->onRefresh();
        QTest::qWait(50);
        if (change == QLatin1String("tab") || change == QLatin1String("loadmore"))
            c->onTapTab(2);
        else if (change == QLatin1String("search"))
            c->onSearch(QStringLiteral("Tiền điện"));
        else
            c->getDataWithDateTime(DateFilterModel(QStringLiteral("Hôm nay"), "07/05/2024", "07/05/2024"));
        QTest::qWait(800);
        s->waitIdle();
        for (const ReceiptPaymentItem &e : c->listReceiptPayment())
            QVERIFY2(e.id != 77, "the overtaken answer was applied");
        QVERIFY(c->totalReceive() != QStringLiteral("1₫"));
        QVERIFY(!c->listReceiptPayment().isEmpty());
    }

    void aRefusedOrFailedAnswerKeepsTheList()
    {
        seed();
        s->login();
        ReceiptPaymentCtrl *c = s->openList();
        const QStringList before = rowTexts(*c->rowsModel());
        const QString balance = c->balance();
        server.addScript(Script::on("GET", ReceiptPaymentRepository::kGetAll)
                             .json(QJsonObject{{"status", false}, {"reason", "Lỗi hệ thống"}}));
        c->onRefresh();
        s->waitIdle();
        QCOMPARE(rowTexts(*c->rowsModel()), before);
        QCOMPARE(c->balance(), balance);
        QVERIFY(!c->isRefreshing());
        // No message of the list's own.
        QCOMPARE(countShown("snackbar"), 0);
    }

    void oneDateSheetAtATime()
    {
        s->login();
        ReceiptPaymentCtrl *c = s->openList();
        QSignalSpy asked(&DateFilterManager::instance(), &DateFilterManager::pickTimeRequested);
        c->onFilter();
        c->onFilter();
        QCOMPARE(asked.count(), 1);
        // The sheet opens with the current period: "Tháng này".
        const QVariantMap arguments = asked.first().first().toMap();
        QCOMPARE(
            arguments.value(DateFilterManager::kResultKey).value<DateFilterModel>().name, QStringLiteral("Tháng này"));
        // Dismissed: the next tap opens it again.
        DateFilterManager::instance().finishPick(QVariant());
        c->onFilter();
        QCOMPARE(asked.count(), 2);
        DateFilterManager::instance().finishPick(QVariant());
    }

    void onAPhoneTheFormIsAPageOfItsOwn()
    {
        seed();
        s->login(CashBookSession::kPhone);
        ReceiptPaymentCtrl *c = s->openList();
        // "Khoản chi": a new payment; a second tap while the page is open opens no second one.
        c->onCreatePayment();
        c->onCreatePayment();
        QCOMPARE(Router::instance().currentRoute(), QStringLiteral("/create_receipt_payment"));
        QCOMPARE(Router::instance().stackNames().count(QStringLiteral("/create_receipt_payment")), 1);
        auto request = ReceiptPaymentByIdRequest::fromVariant(Router::instance().top()->arguments());
        QVERIFY(request);
        QCOMPARE(request->type, 1);
        QVERIFY(!request->id);
        QVERIFY(!request->comId);
        // Closed (saved, deleted or not): page 0 again.
        const int before = s->listRequests();
        Router::instance().back();
        QTRY_VERIFY(s->listRequests() > before);
        QCOMPARE(s->lastQueried("page"), QStringLiteral("0"));
        s->waitIdle();

        // An entry: the store, its type and its id.
        c->tapDay(0);
        c->tapEntry(2); // today's payment, after the newest receipt
        QCOMPARE(Router::instance().currentRoute(), QStringLiteral("/create_receipt_payment"));
        request = ReceiptPaymentByIdRequest::fromVariant(Router::instance().top()->arguments());
        QVERIFY(request);
        QCOMPARE(request->comId, std::optional<qint64>(101));
        QCOMPARE(request->type, 1);
        QCOMPARE(request->id, std::optional<qint64>(4));
        Router::instance().back();
        s->waitIdle();
    }

    void onATabletTheFormBesideTheListTakesTheEntry()
    {
        seed();
        s->login(CashBookSession::kTablet);
        ReceiptPaymentCtrl *c = s->openList();
        auto *form = qobject_cast<CreateReceiptPaymentCtrl *>(c->formController());
        QVERIFY(form);
        QCOMPARE(form, Registry::instance().find<CreateReceiptPaymentCtrl>());
        QVERIFY(form->showEmptyState());

        // "Khoản chi": the form beside the list holds a new payment; no page opens.
        c->onCreatePayment();
        QTRY_VERIFY(!form->isEmptySelect());
        QCOMPARE(form->entryType(), 1);
        QVERIFY(!form->isEdit());
        QCOMPARE(Router::instance().currentRoute() == QLatin1String("/create_receipt_payment"), false);

        // An entry: read from the back-end and filled in.
        c->tapDay(0);
        c->tapEntry(2); // today's payment
        QTRY_COMPARE(form->entry().id, std::optional<qint64>(4));
        QVERIFY(form->isEdit());
        QTRY_COMPARE(form->noteText(), QStringLiteral("Tiền điện tháng 4"));
        QCOMPARE(form->entryType(), 1);

        // Saved in the form: the list and its totals reload.
        const int before = s->listRequests();
        Q_EMIT form->saved();
        QTRY_VERIFY(s->listRequests() > before);
        QCOMPARE(s->lastQueried("page"), QStringLiteral("0"));
        s->waitIdle();
        const int afterSave = s->listRequests();
        Q_EMIT form->deleted();
        QTRY_VERIFY(s->listRequests() > afterSave);
        s->waitIdle();
    }

    void aReceiptSavedBesideTheListMovesTheBalance()
    {
        seed();
        s->login(CashBookSession::kTablet);
        ReceiptPaymentCtrl *c = s->openList();
        auto *form = qobject_cast<CreateReceiptPaymentCtrl *>(c->formController());
        QVERIFY(form);
        QCOMPARE(c->balance(), QStringLiteral("-500,000₫"));
        // GIVEN a new receipt of 150,000 in the form, WHEN it is saved, THEN the list reloads and
        // the balance and the receipts' total take it in.
        c->onCreateReceipt();
        QTRY_VERIFY(!form->isEmptySelect());
        form->amountField()->setText(QStringLiteral("150,000"));
        form->save();
        QTRY_COMPARE(c->totalReceive(), QStringLiteral("1,650,000₫"));
        QCOMPARE(c->balance(), QStringLiteral("-350,000₫"));
        s->waitIdle();
    }
};

QTEST_MAIN(TestReceiptPaymentCtrl)
#include "tst_receiptpaymentctrl.moc"
