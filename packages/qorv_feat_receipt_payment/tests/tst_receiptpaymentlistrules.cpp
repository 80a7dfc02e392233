// The cash-book list's rules that need no back-end: the period a request asks for (the last day
// counted whole), the type tabs from the "TT" and "TC" entries, and the day rows with their labels,
// totals and counts, open and closed days, and a search showing every entry.
#include "list/receiptpaymentdaymodel.h"
#include "list/receiptpaymentperiod.h"
#include "list/receiptpaymenttabs.h"

#include "assets.h"
#include "platform/clock/clock.h"
#include "platform/tr/tr.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::receiptpayment;

// Lets a list of display entries be a test data column: theTabs_data() stores it in a QVariant and
// theTabs() fetches it by this exact type. The macro has to stand outside any namespace, hence the
// qualified name.
Q_DECLARE_METATYPE(QList<qorv::DisplayConfigModel>)

namespace {
// Builds an entry as the tab rules see it. Without a name the display name stays empty, and
// theTabs_data() then expects the translated default such as "Khoản thu".
DisplayConfigModel entry(const QString &code, bool active, int position = 0, const QString &name = {})
{
    DisplayConfigModel d;
    d.code = code;
    d.displayName = name;
    d.position = position;
    d.active = active;
    d.parentCode = QStringLiteral("RECEIPT_PAYMENT");
    return d;
}

// Type 0 is a receipt and 1 a payment. The date stays text, as the back-end sends it, so the
// model's own parsing is under test too.
ReceiptPaymentItem item(
    qint64 id, int type, const QString &date, double amount, const QString &businessType = {}, const QString &note = {})
{
    ReceiptPaymentItem e;
    e.id = id;
    e.type = type;
    e.date = date;
    e.amount = amount;
    // No name leaves the optional unset instead of holding an empty text, which is the case
    // anEntryWithoutBusinessTypeOrDate() needs.
    if (!businessType.isEmpty())
        e.businessTypeName = businessType;
    e.note = note;
    return e;
}

/// Each row as text: a header "label receipts/payments (count)", an entry "  id".
QStringList rowTexts(const ReceiptPaymentDayModel &m)
{
    // The totals come from the raw row values, not from the formatted roles. arg() prints a double
    // with six significant digits, so 155000 comes out whole, but a sum of 1000000 would read
    // "1e+06"; keep the sample amounts small.
    QStringList out;
    for (const ReceiptPaymentDayModel::Row &r : m.rows())
        out << (r.isHeader
                ? QStringLiteral("%1 %2/%3 (%4)").arg(r.dayLabel).arg(r.dayReceipt).arg(r.dayPayment).arg(r.dayCount)
                : QStringLiteral("  %1").arg(r.entry.id));
    return out;
}
} // namespace

// The rules are called directly and their results compared as plain values or as the rows of
// rowTexts(). Today reaches requestRange() as an argument, while the day labels take it from the
// clock that initTestCase() installs, fixed at noon on 7 May 2024. Changing that moment changes
// the expected labels and, with them, the seeded dates that fit.
class TestReceiptPaymentListRules : public QObject
{
    Q_OBJECT

    FakeClock clock{QDateTime(QDate(2024, 5, 7), QTime(12, 0))};

    /// Receipts and payments around 7 May 2024 (noon), in the order a page brings them.
    static QList<ReceiptPaymentItem> seeded()
    {
        // Entry 6 belongs to 7 May but comes last, after an April one, so the model has to gather
        // a day from entries that are not neighbours. For 7 May that gives receipts of 150000 +
        // 5000 = 155000, payments of 70000 and a count of 3.
        return {
            item(1, 0, "2024-05-07 08:15:00", 150000, "Lãi tiền gửi", "Lãi tháng 4"),
            item(2, 1, "2024-05-07 10:30:00", 70000, "Tiền điện", "Hoá đơn tiền điện"),
            item(3, 0, "2024-05-06 17:00:00", 20000),
            item(4, 0, "2024-05-04 09:00:00", 30000, "Thu khác"),
            item(5, 1, "2024-04-20 09:00:00", 45000, "Tiền nước"),
            item(6, 0, "2024-05-07 09:45:00", 5000, "Thu khác"),
        };
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The labels are compared as Vietnamese text, so the translations have to be loaded before
        // the first test runs.
        QVERIFY(Assets::loadTranslations());
        // The clock is a member of the test object and is handed over by address, so it outlives
        // the tests that read it.
        Clock::setInstance(&clock);
    }

    // Chosen days are written dd/MM/yyyy, as the user sees them; the sent ones are yyyy-MM-dd with
    // a time. An empty sentFrom marks a row whose range has to be invalid.
    void thePeriodAsked_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("sentFrom");
        QTest::addColumn<QString>("sentTo");
        // Two empty texts mean that no period was chosen, and the month of today is taken: from 14
        // February 2025 the range runs from the 1st to the 28th. The end is 23:59, since 00:00
        // would lose the entries of the last day.
        QTest::newRow("none chosen: February 2025, its last day whole")
            << QString() << QString() << QDate(2025, 2, 14) << "2025-02-01 00:00"
            << "2025-02-28 23:59";
        // Today is itself the last day of the month here, and 2024 gives February 29 days; a fixed
        // length of 28 would cut today off.
        QTest::newRow("none chosen: a leap February")
            << QString() << QString() << QDate(2024, 2, 29) << "2024-02-01 00:00"
            << "2024-02-29 23:59";
        // The month after December lies in the next year, so this row catches a last day worked
        // out with the wrong year.
        QTest::newRow("none chosen: December") << QString() << QString() << QDate(2024, 12, 1) << "2024-12-01 00:00"
                                               << "2024-12-31 23:59";
        // From and to are the same day, yet the range is not empty: it spans 00:00 to 23:59.
        QTest::newRow("one chosen day") << "07/05/2024"
                                        << "07/05/2024" << QDate(2024, 5, 7) << "2024-05-07 00:00"
                                        << "2024-05-07 23:59";
        QTest::newRow("a chosen quarter") << "01/04/2024"
                                          << "30/06/2024" << QDate(2024, 5, 7) << "2024-04-01 00:00"
                                          << "2024-06-30 23:59";
        // There is no day 32 or month 13. The readable end does not save the request: both ends
        // come back empty, with no fall back to the current month.
        QTest::newRow("unreadable days: nothing") << "32/13/2024"
                                                  << "07/05/2024" << QDate(2024, 5, 7) << QString() << QString();
    }
    void thePeriodAsked()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QDate, today);
        QFETCH(QString, sentFrom);
        QFETCH(QString, sentTo);
        // Today is passed in, so the rows can use dates of 2025 and December although the
        // installed clock stands in May 2024.
        const ReceiptPaymentPeriod::Range range = ReceiptPaymentPeriod::requestRange(from, to, today);
        QCOMPARE(range.from, sentFrom);
        QCOMPARE(range.to, sentTo);
        // Ties validity to the texts: the range is valid exactly in the rows that expect a start.
        QCOMPARE(range.isValid(), !sentFrom.isEmpty());
    }

    // The names and types columns run in parallel, one element for each expected tab.
    void theTabs_data()
    {
        using E = QList<DisplayConfigModel>;
        QTest::addColumn<E>("entries");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QVariantList>("types");
        // The all tab has a null type. It can't be a number, because 0 already means receipts.
        const QVariant all = QVariant::fromValue(nullptr);
        QTest::newRow("neither entry: the all tab alone") << E{} << QStringList{"Tất cả"} << QVariantList{all};
        // An entry that exists but is switched off counts the same as one that is missing.
        QTest::newRow("both inactive: the all tab alone")
            << E{entry("TT", false, 1), entry("TC", false, 2)} << QStringList{"Tất cả"} << QVariantList{all};
        // The positions set the order: "TC" at 1 comes before "TT" at 2, so the types read 1, then
        // 0. The all tab stays in front of both.
        QTest::newRow("payments at 1, receipts at 2")
            << E{entry("TT", true, 2), entry("TC", true, 1)} << QStringList{"Tất cả", "Khoản chi", "Khoản thu"}
            << QVariantList{all, 1, 0};
        // With equal positions the receipts win, although the payments entry stands first in the
        // list.
        QTest::newRow("same position: receipts first")
            << E{entry("TC", true, 3), entry("TT", true, 3)} << QStringList{"Tất cả", "Khoản thu", "Khoản chi"}
            << QVariantList{all, 0, 1};
        // An entry's own display name replaces the default label, and the inactive one leaves no
        // gap.
        QTest::newRow("own names, payments inactive")
            << E{entry("TT", true, 1, "Phiếu thu tiền"), entry("TC", false, 2, "Phiếu chi tiền")}
            << QStringList{"Tất cả", "Phiếu thu tiền"} << QVariantList{all, 0};
    }
    void theTabs()
    {
        QFETCH(QList<DisplayConfigModel>, entries);
        QFETCH(QStringList, names);
        QFETCH(QVariantList, types);
        // Stands in for the configuration lookup. It hands back inactive entries as well, so
        // leaving them out is the work of build(), and nullopt tells it that a code is unknown.
        const auto lookup = [&](const QString &code) -> std::optional<DisplayConfigModel> {
            for (const DisplayConfigModel &e : entries) {
                if (e.code == code)
                    return e;
            }
            return std::nullopt;
        };
        const QList<ReceiptFilterMode> tabs = ReceiptPaymentTabs::build(lookup, Tr::instance());
        QStringList shown;
        for (const ReceiptFilterMode &t : tabs)
            shown << t.name;
        QCOMPARE(shown, names);
        // The same tabs as variant maps; the size check comes first so that the loop can index
        // both lists.
        const QVariantList views = ReceiptPaymentTabs::toVariantList(tabs);
        QCOMPARE(views.size(), types.size());
        for (qsizetype i = 0; i < views.size(); ++i) {
            const QVariant type = views.at(i).toMap().value(QStringLiteral("type"));
            // The null case is checked by itself, because toInt() on a null variant gives 0 and
            // would pass for the receipts tab.
            if (types.at(i).isNull())
                QVERIFY2(type.isNull(), "the all tab asks for every type");
            else
                QCOMPARE(type.toInt(), types.at(i).toInt());
        }
    }

    void theDaysAreClosedAtFirst()
    {
        ReceiptPaymentDayModel m(Tr::instance());
        // Attached before the first show(), so it checks the model's signals and indexes through
        // the changes that follow and reports a breach as a test failure.
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // After the entries come the keys of the open days (none here), whether a search is
        // active, and whether the all tab is chosen.
        m.show(ReceiptPaymentDayModel::build(seeded(), {}, false, true, Tr::instance()));
        // Newest day first; a day's count counts both types; the labels are relative.
        QCOMPARE(rowTexts(m),
            (QStringList{"Hôm nay 155000/70000 (3)", "Hôm qua 20000/0 (1)", "3 ngày trước 30000/0 (1)",
                "20/04/2024 0/45000 (1)"}));
        // The roles give display text, grouped by thousands and with the currency sign, where the
        // rows hold plain numbers.
        const QModelIndex today = m.index(0);
        QCOMPARE(today.data(ReceiptPaymentDayModel::DayReceiptRole).toString(), QStringLiteral("155,000 ₫"));
        QCOMPARE(today.data(ReceiptPaymentDayModel::DayPaymentRole).toString(), QStringLiteral("70,000 ₫"));
        // The key is the calendar day even where the label is relative. It is also what build()
        // takes to mark a day as open.
        QCOMPARE(today.data(ReceiptPaymentDayModel::DayKeyRole).toString(), QStringLiteral("07/05/2024"));
        // A day of receipts only shows no payments total; under the all tab it keeps its place.
        const QModelIndex yesterday = m.index(1);
        QVERIFY(yesterday.data(ReceiptPaymentDayModel::ShowDayReceiptRole).toBool());
        QVERIFY(!yesterday.data(ReceiptPaymentDayModel::ShowDayPaymentRole).toBool());
        QVERIFY(yesterday.data(ReceiptPaymentDayModel::KeepTotalsSpaceRole).toBool());
    }

    void anOpenDayShowsItsEntriesNewestFirst()
    {
        ReceiptPaymentDayModel m(Tr::instance());
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.show(ReceiptPaymentDayModel::build(seeded(), {}, false, true, Tr::instance()));
        // The spies are made after the first show(), so they count what opening the day does and
        // not the initial filling.
        QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
        m.show(ReceiptPaymentDayModel::build(seeded(), {QStringLiteral("07/05/2024")}, false, true, Tr::instance()));
        // Within the day the time decides, not the id or the arrival: 10:30, 09:45 and 08:15 give
        // the ids 2, 6, 1.
        QCOMPARE(rowTexts(m).mid(0, 5),
            (QStringList{"Hôm nay 155000/70000 (3)", "  2", "  6", "  1", "Hôm qua 20000/0 (1)"}));
        // The three entries arrive as one insertion and without a reset, so a view keeps its other
        // rows when a day is opened.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(reset.count(), 0);
        // Row 0 is the day's header, so row 1 is its newest entry, the payment with id 2.
        const QModelIndex payment = m.index(1);
        QVERIFY(payment.data(ReceiptPaymentDayModel::IsPaymentRole).toBool());
        QCOMPARE(payment.data(ReceiptPaymentDayModel::BusinessTypeNameRole).toString(), QStringLiteral("Tiền điện"));
        QCOMPARE(payment.data(ReceiptPaymentDayModel::AmountRole).toString(), QStringLiteral("70,000 ₫"));
        QCOMPARE(payment.data(ReceiptPaymentDayModel::TimeRole).toString(), QStringLiteral("07/05/2024 10:30"));
        QCOMPARE(payment.data(ReceiptPaymentDayModel::NoteRole).toString(), QStringLiteral("Hoá đơn tiền điện"));
        QVERIFY(!m.index(3).data(ReceiptPaymentDayModel::IsPaymentRole).toBool());
    }

    void aSearchShowsEveryEntry()
    {
        ReceiptPaymentDayModel m(Tr::instance());
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The set of open days is empty, yet the search flag shows the entries: four headers and
        // six entries make ten rows.
        m.show(ReceiptPaymentDayModel::build(seeded(), {}, true, true, Tr::instance()));
        QCOMPARE(rowTexts(m),
            (QStringList{"Hôm nay 155000/70000 (3)", "  2", "  6", "  1", "Hôm qua 20000/0 (1)", "  3",
                "3 ngày trước 30000/0 (1)", "  4", "20/04/2024 0/45000 (1)", "  5"}));
        // The search cleared: the closed days fold again.
        m.show(ReceiptPaymentDayModel::build(seeded(), {}, false, true, Tr::instance()));
        // Only the four headers are left, so a search does not leave its days open behind it.
        QCOMPARE(m.rowCount(), 4);
    }

    void anEntryWithoutBusinessTypeOrDate()
    {
        ReceiptPaymentDayModel m(Tr::instance());
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // One date has a "T" between day and time instead of a space, the other is empty; both
        // have to be accepted.
        const QList<ReceiptPaymentItem> entries{item(7, 0, "2024-05-06T17:05:00", 1000), item(8, 1, "", 2000)};
        m.show(ReceiptPaymentDayModel::build(entries, {}, true, false, Tr::instance()));
        // The entry without a date is not dropped. It gets a day of its own with an empty label,
        // placed after the dated one, and its amount is still totalled.
        QCOMPARE(rowTexts(m), (QStringList{"Hôm qua 1000/0 (1)", "  7", " 0/2000 (1)", "  8"}));
        QCOMPARE(m.index(1).data(ReceiptPaymentDayModel::BusinessTypeNameRole).toString(), QString());
        QCOMPARE(m.index(1).data(ReceiptPaymentDayModel::TimeRole).toString(), QStringLiteral("06/05/2024 17:05"));
        // With no date the time is left blank instead of showing an invalid one.
        QCOMPARE(m.index(3).data(ReceiptPaymentDayModel::TimeRole).toString(), QString());
        // Under a type tab a hidden day total gives its place back.
        QVERIFY(!m.index(0).data(ReceiptPaymentDayModel::KeepTotalsSpaceRole).toBool());
    }

    // Distances are counted from 7 May 2024, the day of the installed clock.
    void dayLabelsFollowTheClock_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("label");
        // Midnight is the first moment of the day and already belongs to it.
        QTest::newRow("today") << "2024-05-07 00:00:00"
                               << "Hôm nay";
        // This is about twelve hours before the clock's noon. Calendar days are counted, not spans
        // of 24 hours, so it is yesterday.
        QTest::newRow("yesterday") << "2024-05-06 23:59:00"
                                   << "Hôm qua";
        QTest::newRow("two days") << "2024-05-05 08:00:00"
                                  << "2 ngày trước";
        // Six days is the last distance with a relative label; at seven, 30 April, the date itself
        // is written.
        QTest::newRow("six days") << "2024-05-01 08:00:00"
                                  << "6 ngày trước";
        QTest::newRow("seven days: the day") << "2024-04-30 08:00:00"
                                             << "30/04/2024";
    }
    void dayLabelsFollowTheClock()
    {
        QFETCH(QString, date);
        QFETCH(QString, label);
        // The day is closed, so the single entry gives just its header, which is the row read
        // here.
        const auto rows = ReceiptPaymentDayModel::build({item(1, 0, date, 1)}, {}, false, true, Tr::instance());
        QCOMPARE(rows.first().dayLabel, label);
    }
};

QTEST_MAIN(TestReceiptPaymentListRules)
#include "tst_receiptpaymentlistrules.moc"
