/*
 * Checks the date-range presets, the manager that holds them and the controller that turns taps
 * and typed days into a result, all without a window. Calendar arithmetic goes through static
 * functions that take a day, so those rows need no clock; the manager and controller tests build a
 * Fixture, whose fake clock decides what today is. A typical path looks a preset up by name,
 * passes it through onInit and pickTimeFilterModel, then calls apply, whose finished signal
 * carries a map or an invalid variant. Highlights sit in the manager's lists, not in the
 * controller, so tests look a preset up again after a step instead of trusting an earlier copy.
 */
#include "datefilter/datefiltercontroller.h"
#include "datefilter/datefiltermanager.h"
#include "datefilter/shareddatefilter.h"
#include "datefilter/timefilterdatetimeext.h"
#include "platform/clock/clock.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace qorv;

namespace {

// A fake process clock and a manager living on it; the manager goes first.
struct Fixture
{
    // The clock has to be installed before the manager is created and initialised, because the
    // presets must be worked out for the fake day and not for the real one.
    explicit Fixture(const QDateTime &start)
        : clock(start)
    {
        Clock::setInstance(&clock);
        manager = std::make_unique<DateFilterManager>();
        manager->init();
    }
    // Member order alone would destroy the manager before the clock, but not before this body has
    // run. The explicit reset lets the manager go while its clock is still installed; the global
    // pointer is then cleared before the clock it names is destroyed.
    ~Fixture()
    {
        manager.reset();
        Clock::setInstance(nullptr);
    }
    // Searches the four lists in turn and returns a copy of the first match, so isSelect is a
    // snapshot taken at the call. An unknown name gives a default-made model, and a misspelt name
    // therefore shows up as a failed comparison, not as a lookup error.
    DateFilterModel preset(const QString &name)
    {
        for (const auto &list :
            {manager->pastModels(), manager->suggestModels(), manager->quarterModels(), manager->monthModels()}) {
            for (const DateFilterModel &m : list) {
                if (m.name == name)
                    return m;
            }
        }
        return {};
    }
    // A page hands over its current range under the same key that the answer comes back under.
    QVariantMap argsWith(const DateFilterModel &m) { return {{DateFilterManager::kResultKey, QVariant::fromValue(m)}}; }

    // Declared before the manager so that it is built first and destroyed last.
    FakeClock clock;
    std::unique_ptr<DateFilterManager> manager;
};

// Joins the four static lists for a given day; neither a manager nor an installed clock is
// involved.
QList<DateFilterModel> allPresetsFor(const QDate &day)
{
    return DateFilterManager::pastModelsFor(day) + DateFilterManager::suggestModelsFor(day)
        + DateFilterManager::quarterModelsFor(day) + DateFilterManager::monthModelsFor(day);
}

} // namespace

// Qt Test calls the private slots in declaration order, and a slot whose name ends in _data
// supplies the rows for the slot it is named after.
class TestDateFilter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A row gives the day taken as today, the preset's name and the expected first and last day,
    // both included in the range. The current week, month and year run to their real end and are
    // not cut off at today.
    void presets_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");

        // With this Wednesday the week runs from two days back, Monday 13 May, to four days ahead,
        // Sunday 19 May.
        const QDate wednesday(2024, 5, 15);
        QTest::newRow("today") << wednesday << "Hôm nay"
                               << "15/05/2024"
                               << "15/05/2024";
        QTest::newRow("week from a Wednesday") << wednesday << "Tuần này"
                                               << "13/05/2024"
                                               << "19/05/2024";
        QTest::newRow("week from its Monday") << QDate(2024, 5, 13) << "Tuần này"
                                              << "13/05/2024"
                                              << "19/05/2024";
        // Sunday closes the week that began six days earlier: 19 - 6 = 13. A week starting on
        // Sunday would give 19 to 25 May instead.
        QTest::newRow("week from its Sunday") << QDate(2024, 5, 19) << "Tuần này"
                                              << "13/05/2024"
                                              << "19/05/2024";
        // 1 January 2025 is a Wednesday, so its Monday is 30 December of the old year and its
        // Sunday 5 January of the new one.
        QTest::newRow("week across a year end") << QDate(2025, 1, 1) << "Tuần này"
                                                << "30/12/2024"
                                                << "05/01/2025";
        QTest::newRow("month of a leap February") << QDate(2024, 2, 10) << "Tháng này"
                                                  << "01/02/2024"
                                                  << "29/02/2024";
        // A numbered month takes its year from today, here 2023, which has no 29 February.
        QTest::newRow("February of 2023") << QDate(2023, 6, 1) << "Tháng 2"
                                          << "01/02/2023"
                                          << "28/02/2023";
        // 2000 is divisible by 400 and so is a leap year.
        QTest::newRow("February of 2000") << QDate(2000, 6, 1) << "Tháng 2"
                                          << "01/02/2000"
                                          << "29/02/2000";
        // 1900 is divisible by 100 but not by 400, so February ends on the 28th although 1900 is
        // also divisible by 4.
        QTest::newRow("February of 1900") << QDate(1900, 6, 1) << "Tháng 2"
                                          << "01/02/1900"
                                          << "28/02/1900";
        // The month after December belongs to the next year, so an end found as the day before the
        // next month's start has to carry the year.
        QTest::newRow("December") << wednesday << "Tháng 12"
                                  << "01/12/2024"
                                  << "31/12/2024";
        QTest::newRow("month of 31 days") << QDate(2024, 7, 31) << "Tháng này"
                                          << "01/07/2024"
                                          << "31/07/2024";
        QTest::newRow("year") << wednesday << "Năm nay"
                              << "01/01/2024"
                              << "31/12/2024";
        QTest::newRow("quarter 1") << wednesday << "Quý 1"
                                   << "01/01/2024"
                                   << "31/03/2024";
        // Quarter n starts in month 3 * (n - 1) + 1, so quarter 2 runs from month 4 to the end of
        // month 6, which has 30 days.
        QTest::newRow("quarter 2") << wednesday << "Quý 2"
                                   << "01/04/2024"
                                   << "30/06/2024";
        QTest::newRow("quarter 3") << wednesday << "Quý 3"
                                   << "01/07/2024"
                                   << "30/09/2024";
        QTest::newRow("quarter 4") << wednesday << "Quý 4"
                                   << "01/10/2024"
                                   << "31/12/2024";
        QTest::newRow("yesterday") << wednesday << "Hôm qua"
                                   << "14/05/2024"
                                   << "14/05/2024";
        // The start is today minus 7, 15 - 7 = 8, and today itself is counted too, which makes
        // eight days.
        QTest::newRow("7 days: eight calendar days") << wednesday << "7 ngày trước"
                                                     << "08/05/2024"
                                                     << "15/05/2024";
        // Fifteen days back from 15 May is 30 April, and fifteen more is 15 April; with today
        // included the range covers 31 days.
        QTest::newRow("30 days: thirty-one") << wednesday << "30 ngày trước"
                                             << "15/04/2024"
                                             << "15/05/2024";
        QTest::newRow("1 January: yesterday") << QDate(2024, 1, 1) << "Hôm qua"
                                              << "31/12/2023"
                                              << "31/12/2023";
        // 31 December is one day back and 2 December is thirty, so the range crosses into the old
        // year.
        QTest::newRow("1 January: 30 days") << QDate(2024, 1, 1) << "30 ngày trước"
                                            << "02/12/2023"
                                            << "01/01/2024";
        QTest::newRow("1 March of a leap year: yesterday") << QDate(2024, 3, 1) << "Hôm qua"
                                                           << "29/02/2024"
                                                           << "29/02/2024";
    }
    void presets()
    {
        QFETCH(QDate, today);
        QFETCH(QString, name);
        QFETCH(QString, from);
        QFETCH(QString, to);
        const auto all = allPresetsFor(today);
        // The search stops at the first match, so a row is meaningful as long as its name occurs
        // once across the four lists.
        const auto it = std::find_if(all.begin(), all.end(), [&](const DateFilterModel &m) { return m.name == name; });
        // This has to precede the dereferences below: on failure the macro returns from the test,
        // so the end iterator is not read, and the message names the missing preset.
        QVERIFY2(it != all.end(), qPrintable(name));
        QCOMPARE(it->fromDate, from);
        QCOMPARE(it->toDate, to);
        // A freshly computed preset starts without a highlight.
        QVERIFY(!it->isSelect);
    }

    // Order matters as well as content, since the sheet's chips are addressed by their position in
    // these lists.
    void presetOrderAndNames()
    {
        Fixture f(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
        auto names = [](const QList<DateFilterModel> &list) {
            QStringList out;
            for (const auto &m : list)
                out << m.name;
            return out;
        };
        QCOMPARE(names(f.manager->pastModels()), (QStringList{"Hôm qua", "7 ngày trước", "30 ngày trước"}));
        QCOMPARE(names(f.manager->suggestModels()), (QStringList{"Hôm nay", "Tuần này", "Tháng này", "Năm nay"}));
        QCOMPARE(names(f.manager->quarterModels()), (QStringList{"Quý 1", "Quý 2", "Quý 3", "Quý 4"}));
        QCOMPARE(f.manager->monthModels().size(), 12);
        QCOMPARE(f.manager->monthModels().first().name, QStringLiteral("Tháng 1"));
        QCOMPARE(f.manager->monthModels().last().name, QStringLiteral("Tháng 12"));

        // Attached after the fixture has already called init, so the count covers the second call
        // alone.
        QSignalSpy presets(f.manager.get(), &DateFilterManager::presetsChanged);
        f.manager->init(); // a second start-up does not append a second set
        QCOMPARE(presets.count(), 0);
        QCOMPARE(f.manager->suggestModels().size(), 4);
        QCOMPARE(f.manager->monthModels().size(), 12);

        // Checked first because the next line dereferences the pointer.
        QVERIFY(f.manager->sharedDateFilter());
        QCOMPARE(f.manager->sharedDateFilter()->model(), DateFilterManager::defaultModelFor(QDate(2024, 5, 15)));
    }

    void modelValues()
    {
        // The arguments are name, first day, last day. Without a name the display name falls back
        // to the two days joined by a dash.
        const DateFilterModel unnamed(QString(), QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024"));
        QCOMPARE(unnamed.displayName(), QStringLiteral("01/05/2024 - 31/05/2024"));
        QVERIFY(unnamed.hasData());
        // A name is not enough: a range with one day missing has no data.
        QVERIFY(!DateFilterModel(QStringLiteral("x"), QStringLiteral("01/05/2024"), QString()).hasData());

        DateFilterModel a(QStringLiteral("Tháng này"), QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024"));
        DateFilterModel b = a;
        b.isSelect = true;
        // equal ignores the highlight, while operator== takes it into account. Use equal to ask
        // whether two models mean the same range.
        QVERIFY(a.equal(b));
        QVERIFY(!(a == b));
        // A clone drops the highlight, which is why it equals a again and not b.
        const DateFilterModel c = b.clone();
        QVERIFY(!c.isSelect);
        QCOMPARE(c, a);
        // The name decides the display name, so a named and an unnamed range differ.
        QVERIFY(!a.equal(DateFilterModel(QString(), a.fromDate, a.toDate)));
    }

    void dayChangeRecomputesPresetsAndDefault()
    {
        Fixture f(QDateTime(QDate(2024, 5, 31), QTime(23, 58)));
        QSignalSpy dayChanged(f.manager.get(), &DateFilterManager::dayChanged);
        QSignalSpy sharedChanged(f.manager->sharedDateFilter(), &SharedDateFilter::modelChanged);
        QCOMPARE(f.preset("Hôm nay").fromDate, QStringLiteral("31/05/2024"));

        // 23:58 plus three minutes is 00:01 on 1 June. No event loop runs before the checks, so
        // the day change has to be delivered within the advance itself.
        f.clock.advance(3 * 60 * 1000); // past midnight, into June
        QCOMPARE(dayChanged.count(), 1);
        QCOMPARE(f.preset("Hôm nay").fromDate, QStringLiteral("01/06/2024"));
        QCOMPARE(f.preset("Hôm qua").fromDate, QStringLiteral("31/05/2024"));
        QCOMPARE(f.preset("Tháng này").toDate, QStringLiteral("30/06/2024"));
        QCOMPARE(f.manager->defaultTimeFilterModel().toDate, QStringLiteral("01/06/2024"));
        // The shared filter still held the default range, so it moves to the new day's default,
        // with a single announcement.
        QCOMPARE(sharedChanged.count(), 1);
        QCOMPARE(f.manager->sharedDateFilter()->model().fromDate, QStringLiteral("01/06/2024"));

        // The next midnight is watched too.
        f.clock.advance(24LL * 60 * 60 * 1000);
        // From 00:01 on 1 June, 24 hours lead to 00:01 on 2 June, past a second midnight, so the
        // watch must have been set again after the first.
        QCOMPARE(dayChanged.count(), 2);
        QCOMPARE(f.preset("Hôm nay").fromDate, QStringLiteral("02/06/2024"));
    }

    void dayChangeKeepsAChosenReportRange()
    {
        Fixture f(QDateTime(QDate(2024, 12, 31), QTime(20, 0)));
        const DateFilterModel chosen = f.preset("Quý 4");
        // Replaces the default with a deliberate choice, 01/10/2024 to 31/12/2024, which a day
        // change must leave alone.
        f.manager->sharedDateFilter()->setModel(chosen);
        // A clock that jumps (a machine woken from sleep) is noticed at the next read.
        f.clock.setNow(QDateTime(QDate(2025, 1, 2), QTime(8, 0)));
        QCOMPARE(f.preset("Hôm nay").fromDate, QStringLiteral("02/01/2025"));
        // The preset lists do move on to the new year, in contrast to the chosen range checked
        // below.
        QCOMPARE(f.preset("Quý 1").fromDate, QStringLiteral("01/01/2025"));
        QCOMPARE(f.manager->today().date(), QDate(2025, 1, 2));
        // Still the 2024 quarter: the stored range is neither reset to the default nor recomputed
        // for 2025.
        QCOMPARE(f.manager->sharedDateFilter()->model(), chosen);
    }

    void applyUnchangedGivesNoResult()
    {
        Fixture f(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
        DateFilterController c(f.manager.get());
        c.onInit(f.argsWith(f.preset("Tuần này")));
        QCOMPARE(c.fromDate(), QStringLiteral("13/05/2024"));
        QCOMPARE(c.toDate(), QStringLiteral("19/05/2024"));
        QSignalSpy finished(&c, &DateFilterController::finished);
        // Nothing was picked since onInit, so finished is still emitted once, but with an invalid
        // variant that tells the caller to keep what it has.
        c.apply();
        QCOMPARE(finished.count(), 1);
        // The outer first() is the first emission, the inner one its first argument.
        QVERIFY(!finished.first().first().isValid());
    }

    void tappedPresetIsHandedBack()
    {
        Fixture f(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
        DateFilterController c(f.manager.get());
        c.onInit(f.argsWith(f.preset("Hôm nay")));
        QSignalSpy finished(&c, &DateFilterController::finished);
        QSignalSpy presets(f.manager.get(), &DateFilterManager::presetsChanged);

        c.pickTimeFilterModel(f.preset("Tháng này"));
        QVERIFY(f.preset("Tháng này").isSelect);
        // How many announcements a pick makes is left open; at least one is needed for views to
        // redraw the highlight.
        QVERIFY(presets.count() >= 1);
        QCOMPARE(c.fromDate(), QStringLiteral("01/05/2024"));
        c.apply();
        QCOMPARE(finished.count(), 1);
        const QVariantMap result = finished.first().first().toMap();
        // After a real change the argument is a map that holds the whole model under kResultKey.
        const auto model = result.value(DateFilterManager::kResultKey).value<DateFilterModel>();
        QCOMPARE(model.name, QStringLiteral("Tháng này"));
        QCOMPARE(model.fromDate, QStringLiteral("01/05/2024"));
        QCOMPARE(model.toDate, QStringLiteral("31/05/2024"));

        // The highlight lives on the shared preset: the next opening, from any page, still shows it.
        DateFilterController next(f.manager.get());
        // Opening without arguments must not wipe the highlight left by the earlier controller.
        next.onInit({});
        QVERIFY(f.preset("Tháng này").isSelect);
        next.pickTimeFilterModel(std::nullopt); // a dismissed customise sheet only clears highlights
        QVERIFY(!f.preset("Tháng này").isSelect);
        // The second controller was opened empty and picked nothing, so it has no range of its own
        // even though it saw a highlight.
        QVERIFY(!next.hasSelectedModel());
    }

    void dayTypedByHandBecomesCustom()
    {
        Fixture f(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
        DateFilterController c(f.manager.get());
        c.onInit(f.argsWith(f.preset("Hôm nay")));
        QSignalSpy finished(&c, &DateFilterController::finished);
        c.pickTimeFilterModel(f.preset("Tháng này"));
        // Replaces the first day alone; the last day stays at 31/05/2024 from the preset. The pair
        // no longer matches the preset, so the selected model is dropped.
        c.chooseFromDate(QDate(2024, 5, 3));
        QVERIFY(!c.hasSelectedModel());
        c.apply();
        QCOMPARE(finished.count(), 1);
        const auto model
            = finished.first().first().toMap().value(DateFilterManager::kResultKey).value<DateFilterModel>();
        QCOMPARE(model.name, QStringLiteral("Tùy chọn"));
        // A named model displays its name, so a custom range does not show its days here.
        QCOMPARE(model.displayName(), QStringLiteral("Tùy chọn"));
        QCOMPARE(model.fromDate, QStringLiteral("03/05/2024"));
        QCOMPARE(model.toDate, QStringLiteral("31/05/2024"));
        QVERIFY(!f.preset("Tháng này").isSelect); // Apply's custom range clears the highlights
    }

    void applyWithOneDayDoesNothing()
    {
        Fixture f(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
        DateFilterController c(f.manager.get());
        c.onInit({});
        // Opening without arguments leaves both days empty; the default range is not filled in.
        QVERIFY(!c.hasDate());
        QSignalSpy finished(&c, &DateFilterController::finished);
        c.chooseToDate(QDate(2024, 5, 20));
        QVERIFY(c.hasToDate());
        QVERIFY(!c.hasFromDate());
        c.apply();
        // Not even an invalid result is sent, since that would count as an answer and end the
        // request.
        QCOMPARE(finished.count(), 0);
    }

    void clearAndDrop()
    {
        Fixture f(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
        DateFilterController c(f.manager.get());
        c.onInit(f.argsWith(f.preset("Năm nay")));
        c.pickTimeFilterModel(f.preset("Quý 2"));
        QSignalSpy dates(&c, &DateFilterController::datesChanged);
        c.clearDate();
        QVERIFY(!c.hasFromDate());
        QVERIFY(!c.hasToDate());
        QVERIFY(!f.preset("Quý 2").isSelect);
        QVERIFY(c.hasSelectedModel()); // clearing the days keeps the selected range
        // The exact number of signals for the first clear is left open, so it is recorded and the
        // repeated clear is measured against it.
        const int afterClear = int(dates.count());
        QVERIFY(afterClear >= 1);
        c.clearDate(); // nothing changes, nothing is announced
        QCOMPARE(dates.count(), afterClear);

        QSignalSpy finished(&c, &DateFilterController::finished);
        // Works although both days are empty, unlike apply. The value under kResultKey is then the
        // text "reset" in place of a model, so a caller must tell the two kinds apart.
        c.dropFilter();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(
            finished.first().first().toMap().value(DateFilterManager::kResultKey).toString(), QStringLiteral("reset"));
    }

    void pickTimeHandsTheResultToItsCaller()
    {
        Fixture f(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
        QSignalSpy requested(f.manager.get(), &DateFilterManager::pickTimeRequested);
        // Starts as a valid value, so the invalid result checked at the end proves that the
        // callback ran.
        QVariant got = QStringLiteral("untouched");
        f.manager->pickTime(f.argsWith(f.preset("Hôm nay")), [&](const QVariant &r) { got = r; });
        QCOMPARE(requested.count(), 1);
        // No view is attached here, so the test plays its part and ends the request; the stored
        // callback runs before this call returns.
        f.manager->finishPick(QVariant());
        QVERIFY(!got.isValid());
    }

    void toStrUsesTheDayPattern()
    {
        // The time of day is dropped, not rounded: 23:59 stays on the 5th.
        QCOMPARE(
            TimeFilterDateTimeExt::toStr(QDateTime(QDate(2024, 3, 5), QTime(23, 59))), QStringLiteral("05/03/2024"));
        QCOMPARE(TimeFilterDateTimeExt::toStr(QDate(2024, 3, 5), QStringLiteral("yyyy-MM-dd")),
            QStringLiteral("2024-03-05"));
    }
};

// No GUI application is created, so nothing in this class may need a window or a screen.
QTEST_GUILESS_MAIN(TestDateFilter)
#include "tst_datefilter.moc"
