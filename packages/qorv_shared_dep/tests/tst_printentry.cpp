// The print entry as the selling logic finds it: the printing package's one once registered,
// otherwise the stand-in that notes each ticket (bill, type, sample flag, time, sheet) and
// completes at once, found again by every later caller.

#include "print/printentry.h"

#include "platform/clock/clock.h"
#include "platform/registry/registry.h"

#include <QTest>

using namespace qorv;

namespace {
/// An entry of a printing package: counts what it is given.
class CountingEntry final : public PrintEntry
{
public:
    // Holds no co_await, so the task is finished when the call returns; co_return is what makes
    // the body a coroutine.
    QCoro::Task<> preview(UiBus &, SheetRequest, OrderModelMB, bool, int) override
    {
        ++count;
        co_return;
    }
    int count = 0;
};
} // namespace

// The registry is shared by the tests and emptied before each one, so an entry put in by one is
// not found by the next.
class TestPrintEntry : public QObject
{
    Q_OBJECT

    Registry registry;
    // An instance of its own, apart from UiBus::instance(), so openSheetCount() reflects this test
    // alone.
    UiBus ui{TestInstance{}};
    // Time stands at 09:00 until a test advances it, which lets recorded times be compared
    // exactly.
    FakeClock clock{QDateTime(QDate(2024, 5, 7), QTime(9, 0))};

private Q_SLOTS:
    void init() { registry.reset(); }

    void aRegisteredEntryIsFound()
    {
        auto own = std::make_shared<CountingEntry>();
        registry.put<PrintEntry>(own, {}, true);
        const auto found = PrintEntry::resolve(registry, clock);
        // Pointers are compared, so resolve() must hand out the registered object itself.
        QCOMPARE(found.get(), own.get());
        auto task = found->preview(ui, {}, OrderModelMB::withId(1), false, PrintEntry::KitchenTicket);
        QVERIFY(task.isReady());
        QCOMPARE(own->count, 1);
    }

    // The first resolve() also puts the recording entry into the registry, so the second call and
    // a direct find() give the same object and its notes are not split.
    void withoutOneTheRecordingEntryStaysForTheRun()
    {
        const auto first = PrintEntry::resolve(registry, clock);
        QVERIFY(dynamic_cast<RecordingPrintEntry *>(first.get()));
        QCOMPARE(PrintEntry::resolve(registry, clock).get(), first.get());
        QCOMPARE(registry.find<PrintEntry>(), first.get());
    }

    void theRecordNotesEachTicket()
    {
        RecordingPrintEntry entry(clock);
        SheetRequest sheet;
        sheet.title = QStringLiteral("order_invoiceDetailTitle");
        sheet.maxWidthFraction = 1.0 / 3.0;
        auto first = entry.preview(ui, sheet, OrderModelMB::withId(7), false, PrintEntry::KitchenTicket);
        QVERIFY(first.isReady()); // nothing to wait for
        // Moves the clock by 500 ms between the tickets, so the second is noted at 09:00:00.500
        // and the first keeps 09:00.
        clock.advance(500);
        auto second = entry.preview(ui, {}, OrderModelMB(), true, PrintEntry::CancelTicket);
        QVERIFY(second.isReady());

        // Types are kept in call order: the kitchen ticket is 2 and the cancel ticket 3.
        QCOMPARE(entry.types(), QList<int>({2, 3}));
        const auto &a = entry.calls().at(0);
        QCOMPARE(a.billId, std::optional<qint64>(7));
        QVERIFY(!a.isSample);
        QCOMPARE(a.at, QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
        QCOMPARE(a.title, QStringLiteral("order_invoiceDetailTitle"));
        QCOMPARE(a.maxWidthFraction, 1.0 / 3.0);
        const auto &b = entry.calls().at(1);
        // A default order has no id, and the record keeps that as an empty optional rather than 0.
        QVERIFY(!b.billId);
        QVERIFY(b.isSample);
        QCOMPARE(b.at, QDateTime(QDate(2024, 5, 7), QTime(9, 0, 0, 500)));
        QCOMPARE(ui.openSheetCount(), 0); // the stand-in opens no sheet
        entry.clear();
        QVERIFY(entry.calls().isEmpty());
    }

    // Five calls more than the limit push out the five oldest: ids 1 to 5 are gone, 6 is now first
    // and the newest is last.
    void theRecordKeepsTheLatestCalls()
    {
        RecordingPrintEntry entry(clock);
        for (qint64 id = 1; id <= RecordingPrintEntry::kKeptCalls + 5; ++id)
            entry.preview(ui, {}, OrderModelMB::withId(id), false, PrintEntry::ProvisionalBill);
        QCOMPARE(entry.calls().size(), RecordingPrintEntry::kKeptCalls);
        QCOMPARE(entry.calls().first().billId, std::optional<qint64>(6));
        QCOMPARE(entry.calls().last().billId, std::optional<qint64>(RecordingPrintEntry::kKeptCalls + 5));
    }
};

// Starts a core application only, as nothing here needs a window.
QTEST_GUILESS_MAIN(TestPrintEntry)
#include "tst_printentry.moc"
