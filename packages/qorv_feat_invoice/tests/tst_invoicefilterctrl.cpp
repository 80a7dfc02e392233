// The invoice list's filter sheet: it starts from the list's query, the presets fill both days,
// the two pickers open within their limits and fill one day each, the clear button, and what
// "Hủy" and "Áp dụng" give back.
#include "filter/filterctrlimp.h"

#include "datefilter/datefiltermanager.h"
#include "datefilter/datefilterviews.h"
#include "platform/clock/clock.h"
#include "platform/uibus/uibus.h"
#include "uibusreader.h"
#include "utils/appconfig.h"

#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::invoice;
using namespace qorv::test;

namespace {
using Bounds = FilterCtrlImp::Bounds;
// The day the fake clock shows, at noon. Fixing it lets the expected preset ranges and picker
// limits be written as literal dates.
const QDate kToday(2024, 5, 7);

// Page 4 and status -1 are deliberately unlike a fresh query, so a test can tell whether a result
// was reset or simply copied from the list's query.
InvoiceParams listQuery(const QString &name, const QString &from, const QString &to)
{
    InvoiceParams p;
    p.taxCheckStatus = -1;
    p.page = 4;
    p.customerName = name;
    p.fromDate = from;
    p.toDate = to;
    return p;
}

// The sheet on top's properties.
QVariantMap topSheet()
{
    // The last entry is the sheet on top. With nothing open the map is empty, and lookups in it
    // give invalid values.
    const QVariantList open = UiBus::instance().sheets();
    return open.isEmpty() ? QVariantMap() : open.last().toMap();
}
} // namespace

// Lets the data tables hold Bounds as a column, since QTest stores cells by metatype. The macro
// specialises a Qt template, so it has to stand outside the namespaces.
Q_DECLARE_METATYPE(qorv::invoice::FilterCtrlImp::Bounds)

class TestInvoiceFilterCtrl : public QObject
{
    Q_OBJECT

    FakeClock clock{QDateTime(kToday, QTime(12, 0))};
    // Shared by the whole run and passed by reference to each controller. The controllers are
    // locals of their tests, so the manager outlives them.
    std::unique_ptr<DateFilterManager> dates;

private Q_SLOTS:
    void initTestCase()
    {
        // The clock is replaced before the manager is built and initialised, so a date read from
        // then on is the fixed day.
        Clock::setInstance(&clock);
        dates = std::make_unique<DateFilterManager>();
        dates->init();
    }
    // The bus is a singleton: a sheet left open by one test would upset the next one's wait for a
    // count of exactly 1.
    void init() { UiBus::instance().reset(); }

    void startsFromTheListsQuery()
    {
        FilterCtrlImp f(listQuery("An", "01/05/2024", ""), *dates);
        QCOMPARE(f.customerName(), QStringLiteral("An"));
        QCOMPARE(f.fromDateStr(), QStringLiteral("01/05/2024"));
        QCOMPARE(f.toDateStr(), QString());
        // A name and a single day do not count as changes; the clear-button test shows that both
        // days do.
        QVERIFY(!f.hasChanges());
    }

    // Cancelling gives a result only when the query came with both days, and that result is an
    // emptied query, so the name "An" goes too. With one day or none it gives no value. Applying
    // gives a value in every row, even without days, and keeps the name.
    void cancelAndApply_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<bool>("gives");
        QTest::addColumn<QString>("name");
        QTest::newRow("cancel, one day: nothing") << "01/05/2024"
                                                  << "" << false << false << "";
        QTest::newRow("cancel, no day: nothing") << ""
                                                 << "" << false << false << "";
        QTest::newRow("cancel, both days: the empty query") << "01/05/2024"
                                                            << "31/05/2024" << false << true << "";
        QTest::newRow("apply, no day: the search kept") << ""
                                                        << "" << true << true << "An";
        QTest::newRow("apply, one day") << "01/05/2024"
                                        << "" << true << true << "An";
        QTest::newRow("apply, both days") << "01/05/2024"
                                          << "31/05/2024" << true << true << "An";
    }
    void cancelAndApply()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, apply);
        QFETCH(bool, gives);
        QFETCH(QString, name);
        FilterCtrlImp f(listQuery("An", from, to), *dates);
        QSignalSpy done(&f, &FilterCtrl::finished);
        apply ? f.onApply() : f.onCancel();
        // The signal comes once even when there is no result, so a listener has to look at
        // result() to tell the two endings apart.
        QCOMPARE(done.size(), 1);
        QCOMPARE(f.result().has_value(), gives);
        if (!gives)
            return;
        const InvoiceParams &r = *f.result();
        // The list was on page 4 with status -1; both are dropped, because a new filter starts
        // again from the first page.
        QCOMPARE(r.page, 0);
        QCOMPARE(r.size, 10);
        QCOMPARE(r.taxCheckStatus, std::nullopt);
        QCOMPARE(r.customerName, name);
        QCOMPARE(r.fromDate, apply ? from : QString());
        QCOMPARE(r.toDate, apply ? to : QString());
    }

    void theClearButton()
    {
        FilterCtrlImp f(listQuery("", "01/05/2024", "31/05/2024"), *dates);
        QSignalSpy changed(&f, &FilterCtrl::datesChanged);
        QVERIFY(f.hasChanges());
        f.onClear();
        QCOMPARE(f.fromDateStr(), QString());
        QCOMPARE(f.toDateStr(), QString());
        QVERIFY(!f.hasChanges());
        // Clearing two days sends one notification, not one for each day. The spy is made after
        // the controller, so construction is not counted.
        QCOMPARE(changed.size(), 1);
    }

    void presetsFillBothDays_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("Hôm nay") << "suggest" << 0 << "07/05/2024"
                                 << "07/05/2024";
        // The range runs to the end of the month, 31 May, and does not stop at the current day, 7
        // May.
        QTest::newRow("Tháng này") << "suggest" << 2 << "01/05/2024"
                                   << "31/05/2024";
        QTest::newRow("Năm nay") << "suggest" << 3 << "01/01/2024"
                                 << "31/12/2024";
        // Indexes count from zero, so 1 is February, which ends on the 29th in the leap year 2024.
        // In the same way quarter 2 below is July to September.
        QTest::newRow("Tháng 2") << "month" << 1 << "01/02/2024"
                                 << "29/02/2024";
        QTest::newRow("Quý 3") << "quarter" << 2 << "01/07/2024"
                               << "30/09/2024";
    }
    void presetsFillBothDays()
    {
        QFETCH(QString, group);
        QFETCH(int, index);
        QFETCH(QString, from);
        QFETCH(QString, to);
        FilterCtrlImp f(listQuery("", "", ""), *dates);
        f.onOptional();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(sheets().last(), DateFilterViews::kCustomizePage.fileName());
        // Stands in for the user's choice: the group and index return as the sheet's result, and
        // the controller turns them into days.
        UiBus::instance().closeTopSheet(QVariantMap{{"group", group}, {"index", index}});
        // Only the from-day is waited for. The to-day is compared straight after, so it must
        // already be set when the from-day appears.
        QTRY_COMPARE(f.fromDateStr(), from);
        QCOMPARE(f.toDateStr(), to);
        QVERIFY(f.hasChanges());
    }

    void dismissingThePresetsChangesNothing()
    {
        FilterCtrlImp f(listQuery("", "02/05/2024", ""), *dates);
        f.onOptional();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        // Closed without a result, which has to be told apart from a choice: the from-day stays.
        UiBus::instance().closeTopSheet();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(f.fromDateStr(), QStringLiteral("02/05/2024"));
    }

    // Bounds reads as opening day, first day, last day, with nullopt for no limit on that side.
    // Each picker opens on its own day when there is one and is limited by the other: with 02/05
    // and 20/05, the from-picker opens on the 2nd and ends on the 20th, while the to-picker opens
    // on the 20th and starts at the 2nd.
    void pickerLimits_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<Bounds>("fromPicker");
        QTest::addColumn<Bounds>("toPicker");
        QTest::newRow("no days") << ""
                                 << "" << Bounds{kToday, std::nullopt, kToday}
                                 << Bounds{kToday, std::nullopt, std::nullopt};
        QTest::newRow("both days") << "02/05/2024"
                                   << "20/05/2024" << Bounds{QDate(2024, 5, 2), std::nullopt, QDate(2024, 5, 20)}
                                   << Bounds{QDate(2024, 5, 20), QDate(2024, 5, 2), std::nullopt};
        // The from-picker has no day of its own, so it opens on its limit, the 20th, even though
        // that lies after today.
        QTest::newRow("only a to-day") << ""
                                       << "20/05/2024" << Bounds{QDate(2024, 5, 20), std::nullopt, QDate(2024, 5, 20)}
                                       << Bounds{QDate(2024, 5, 20), std::nullopt, std::nullopt};
        // Without a to-day the from-picker ends today, while the to-picker opens today and has no
        // end.
        QTest::newRow("only a from-day") << "02/05/2024"
                                         << "" << Bounds{QDate(2024, 5, 2), std::nullopt, kToday}
                                         << Bounds{kToday, QDate(2024, 5, 2), std::nullopt};
    }
    void pickerLimits()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(Bounds, fromPicker);
        QFETCH(Bounds, toPicker);
        // Today is passed in, so the limits are worked out without the clock or an open sheet.
        QCOMPARE(FilterCtrlImp::fromBounds(from, to, kToday), fromPicker);
        QCOMPARE(FilterCtrlImp::toBounds(from, to, kToday), toPicker);
    }

    void thePickersFillOneDayEach()
    {
        FilterCtrlImp f(listQuery("", "", "20/05/2024"), *dates);
        f.onPickFrom();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        // The from-day picker opens on the to-day and goes no further.
        const QVariantMap props = topSheet().value("properties").toMap();
        // The sheet exchanges ISO dates while the controller's strings are day/month/year, so days
        // are converted both ways: 2024-05-03 picked below becomes 03/05/2024.
        QCOMPARE(props.value("initialDate").toString(), QStringLiteral("2024-05-20"));
        QCOMPARE(props.value("lastDate").toString(), QStringLiteral("2024-05-20"));
        // The bounds leave the first day open here; the sheet receives this fixed floor in its
        // place.
        QCOMPARE(props.value("firstDate").toString(), QStringLiteral("2014-01-01"));
        UiBus::instance().closeTopSheet(QStringLiteral("2024-05-03"));
        QTRY_COMPARE(f.fromDateStr(), QStringLiteral("03/05/2024"));
        QCOMPARE(f.toDateStr(), QStringLiteral("20/05/2024"));
        // The to-day picker can go into the future; closed without a day, nothing changes.
        f.onPickTo();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        // The from-day picked a moment ago is already the lower limit, so the limits are worked
        // out when the picker opens.
        QCOMPARE(topSheet().value("properties").toMap().value("firstDate").toString(), QStringLiteral("2024-05-03"));
        UiBus::instance().closeTopSheet();
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(f.toDateStr(), QStringLiteral("20/05/2024"));
    }
};

QTEST_MAIN(TestInvoiceFilterCtrl)
#include "tst_invoicefilterctrl.moc"
