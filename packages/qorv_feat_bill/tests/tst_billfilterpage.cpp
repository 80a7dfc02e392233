// The bill filter sheet as the cashier uses it: opened at its address over a bills list standing
// in for the real one, at phone and desktop sizes, driven through its objectNames; what it closes
// with is what the list gets. The clock is fixed; no QML warning is allowed.
#include "orderview/filter/filterbillctrl.h"
#include "orderview/filter/filterbillsheet.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "utils/tapguard.h"

#include "componentfixture.h"
#include "componentwindow.h"
#include "orderviewtesthelpers-billfilter.h"

#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)

using namespace qorv;
using namespace qorv::comptest;
using namespace qorv::test;

namespace {
const QString kUnderPage = QStringLiteral("qrc:/Qorv/Bill/qml/order/component/OrderDivider.qml");
const QString kNoDay = QStringLiteral("--/--/----");
} // namespace

class TestBillFilterPage : public QObject
{
    Q_OBJECT

    /// The list the filter reads: `query` with the tab `status` selected.
    void listWith(const OrderRequest &query, std::optional<int> status)
    {
        auto list = makeShared<FakeOrderViewCtrl>();
        list->query = query;
        list->status = status;
        Registry::instance().put<OrderViewCtrl>(list);
    }
    bool filterShown()
    {
        return QTest::qWaitFor([this] {
            QQuickItem *apply = ui->item(QStringLiteral("backConfirmButton_apply"));
            return ui->isShown(QStringLiteral("filterBillPage")) && apply && apply->width() > 0;
        });
    }
    QString dayShown(const QString &button) const
    {
        QQuickItem *text = PageHarness::inside(ui->item(button), QStringLiteral("buttonDateOptionText"));
        return text ? text->property("text").toString() : QStringLiteral("<none>");
    }
    [[nodiscard]] FilterBillCtrl *filter() const { return Registry::instance().find<FilterBillCtrl>(); }
    bool deleteShown() const
    {
        QQuickItem *link = ui->item(QStringLiteral("filterBill_delete"));
        return link && link->isVisible();
    }
    /// "Tùy chọn", then the chip of `group` at `index`; past the tap guard of an earlier tap.
    bool pickChip(int group, int index)
    {
        clock.advance(2001);
        if (!ui->click(QStringLiteral("filterBill_optional")))
            return false;
        const QString chip = QStringLiteral("filterBillPeriods_chip_%1_%2").arg(group).arg(index);
        if (!QTest::qWaitFor([&] {
                QQuickItem *c = ui->item(chip);
                return c && c->width() > 0;
            }))
            return false;
        if (!ui->click(chip))
            return false;
        return QTest::qWaitFor([this] { return !ui->isShown(QStringLiteral("filterBillPeriods")); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        Clock::setInstance(&clock);
        QVERIFY(window.start());
        ui = window.ui.get();
    }
    void init()
    {
        clock.setNow(QDateTime(QDate(2026, 2, 15), QTime(15, 0)));
        window.clear();
        TapGuard::shared().reset();
    }
    void cleanup()
    {
        window.close();
        Registry::instance().remove<OrderViewCtrl>();
    }
    void cleanupTestCase()
    {
        window.stop();
        Clock::setInstance(nullptr);
    }

    // GIVEN a list with no period, THEN the sheet shows no day twice and no "Xóa"; "Hôm nay"
    // from the ready-made periods sets both days; "Áp dụng" gives the list the selected tab and
    // the whole of today.
    void todayApplied_data() { addPhoneAndDesktopRows(); }
    void todayApplied()
    {
        QFETCH(QSize, size);
        listWith(OrderRequest{}, 1);
        QVERIFY(ui->open(kUnderPage, {}, size));
        auto filtering = launch(FilterBillSheet::show());
        QVERIFY(filterShown());
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Bộ lọc"));
        QCOMPARE(ui->text(QStringLiteral("filterBill_timeText")), QStringLiteral("Thời gian"));
        QCOMPARE(dayShown(QStringLiteral("filterBill_from")), kNoDay);
        QCOMPARE(dayShown(QStringLiteral("filterBill_to")), kNoDay);
        QVERIFY(!deleteShown());
        QCOMPARE(ui->text(QStringLiteral("backConfirmButton_skip")), QStringLiteral("bills_removeFilterText"));
        QCOMPARE(ui->text(QStringLiteral("backConfirmButton_apply")), QStringLiteral("bills_applyText"));

        QVERIFY(ui->click(QStringLiteral("filterBill_optional")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("filterBillPeriods")));
        QQuickItem *periods = ui->item(QStringLiteral("filterBillPeriods"));
        QCOMPARE(PageHarness::inside(periods, QStringLiteral("bottomSheet_title"))->property("text").toString(),
            QStringLiteral("Chọn khoảng thời gian"));
        QCOMPARE(ui->text(QStringLiteral("filterBillPeriods_heading_0")), QStringLiteral("Gợi ý"));
        QCOMPARE(ui->text(QStringLiteral("filterBillPeriods_heading_1")), QStringLiteral("Tháng"));
        QCOMPARE(ui->text(QStringLiteral("filterBillPeriods_heading_2")), QStringLiteral("Quý"));
        QCOMPARE(ui->text(QStringLiteral("filterBillPeriods_chip_0_0")), QStringLiteral("Hôm nay"));
        QCOMPARE(ui->text(QStringLiteral("filterBillPeriods_chip_1_11")), QStringLiteral("Tháng 12"));
        QCOMPARE(ui->text(QStringLiteral("filterBillPeriods_chip_2_3")), QStringLiteral("Quý 4"));
        const double chipWidth = ui->item(QStringLiteral("filterBillPeriods_chip_0_0"))->width();
        QCOMPARE(chipWidth, size.width() * (size == kPhone ? 0.2 : 0.1));
        QVERIFY(ui->click(QStringLiteral("filterBillPeriods_chip_0_0")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("filterBillPeriods")));
        QTRY_COMPARE(dayShown(QStringLiteral("filterBill_from")), QStringLiteral("15/02/2026"));
        QCOMPARE(dayShown(QStringLiteral("filterBill_to")), QStringLiteral("15/02/2026"));
        QVERIFY(deleteShown());

        QVERIFY(ui->click(QStringLiteral("backConfirmButton_apply")));
        QTRY_VERIFY(filtering->done);
        QVERIFY(filtering->result);
        OrderRequest expected;
        expected.status = 1;
        expected.fromDate = QStringLiteral("2026-02-15 00:00:00");
        expected.toDate = QStringLiteral("2026-02-15 23:59:59");
        QCOMPARE(*filtering->result, expected);
        QTRY_VERIFY(!ui->isShown(QStringLiteral("filterBillPage")));
        QTRY_VERIFY(!Registry::instance().isRegistered<FilterBillCtrl>());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The ready-made periods are those of the day the sheet opens: "Tháng 2" of a leap year ends
    // on the 29th, "Quý 4" runs from 1 October to 31 December; a dismissed periods sheet changes
    // nothing.
    void chipsOfTheDay_data() { addPhoneAndDesktopRows(); }
    void chipsOfTheDay()
    {
        QFETCH(QSize, size);
        clock.setNow(QDateTime(QDate(2028, 2, 10), QTime(9, 0)));
        listWith(OrderRequest{}, std::nullopt);
        QVERIFY(ui->open(kUnderPage, {}, size));
        auto filtering = launch(FilterBillSheet::show());
        QVERIFY(filterShown());
        QVERIFY(pickChip(1, 1));
        QCOMPARE(dayShown(QStringLiteral("filterBill_from")), QStringLiteral("01/02/2028"));
        QCOMPARE(dayShown(QStringLiteral("filterBill_to")), QStringLiteral("29/02/2028"));
        QVERIFY(pickChip(2, 3));
        QCOMPARE(dayShown(QStringLiteral("filterBill_from")), QStringLiteral("01/10/2028"));
        QCOMPARE(dayShown(QStringLiteral("filterBill_to")), QStringLiteral("31/12/2028"));

        clock.advance(2001);
        QVERIFY(ui->click(QStringLiteral("filterBill_optional")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("filterBillPeriods")));
        QQuickItem *periods = ui->item(QStringLiteral("filterBillPeriods"));
        QVERIFY(ui->click(PageHarness::inside(periods, QStringLiteral("bottomSheet_close"))));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("filterBillPeriods")));
        QCOMPARE(dayShown(QStringLiteral("filterBill_from")), QStringLiteral("01/10/2028"));
        QVERIFY(ui->isShown(QStringLiteral("filterBillPage")));
        QVERIFY(!filtering->done);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a list filtered on a period, THEN the sheet starts from it; "Xóa" empties both days
    // and hides itself; a second tap within 2 seconds is ignored.
    void deleteLink_data() { addPhoneAndDesktopRows(); }
    void deleteLink()
    {
        QFETCH(QSize, size);
        OrderRequest query;
        query.fromDate = QStringLiteral("2026-02-01 00:00:00");
        query.toDate = QStringLiteral("2026-02-10 23:59:59");
        listWith(query, 0);
        QVERIFY(ui->open(kUnderPage, {}, size));
        auto filtering = launch(FilterBillSheet::show());
        QVERIFY(filterShown());
        QCOMPARE(dayShown(QStringLiteral("filterBill_from")), QStringLiteral("01/02/2026"));
        QCOMPARE(dayShown(QStringLiteral("filterBill_to")), QStringLiteral("10/02/2026"));
        QVERIFY(deleteShown());
        QVERIFY(ui->click(QStringLiteral("filterBill_delete_tap")));
        QTRY_COMPARE(dayShown(QStringLiteral("filterBill_from")), kNoDay);
        QCOMPARE(dayShown(QStringLiteral("filterBill_to")), kNoDay);
        QTRY_VERIFY(!deleteShown());

        // Days set again at once: the link's second tap within 2 s does nothing.
        filter()->setFromDate(QStringLiteral("05/02/2026"));
        QTRY_VERIFY(deleteShown());
        QVERIFY(ui->click(QStringLiteral("filterBill_delete_tap")));
        QTest::qWait(20);
        QCOMPARE(filter()->fromDate(), QStringLiteral("05/02/2026"));
        clock.advance(2001);
        QVERIFY(ui->click(QStringLiteral("filterBill_delete_tap")));
        QTRY_VERIFY(filter()->fromDate().isEmpty());

        // "Bỏ lọc": the tab stays, no keyword, no days.
        QVERIFY(ui->click(QStringLiteral("backConfirmButton_skip")));
        QTRY_VERIFY(filtering->done);
        QVERIFY(filtering->result);
        OrderRequest expected;
        expected.status = 0;
        QCOMPARE(*filtering->result, expected);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The calendars: with a to day set, the from calendar offers no later day; with a from day
    // set, the to calendar no earlier one; a chosen day is written "dd/MM/yyyy", a cancelled
    // calendar changes nothing. Applying with only a from day sends no to date.
    void calendars_data() { addPhoneAndDesktopRows(); }
    void calendars()
    {
        QFETCH(QSize, size);
        OrderRequest query;
        query.toDate = QStringLiteral("2026-02-10 23:59:59");
        listWith(query, 2);
        QVERIFY(ui->open(kUnderPage, {}, size));
        auto filtering = launch(FilterBillSheet::show());
        QVERIFY(filterShown());

        QVERIFY(ui->click(QStringLiteral("filterBill_from")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("dateRangePicker")));
        QVERIFY(!ui->item(QStringLiteral("dateRangePicker_next"))->isEnabled());
        // The 12th is after the to day: not taken, the calendar stays on the 10th.
        QVERIFY(ui->click(QStringLiteral("dateRangePicker_day_12")));
        QVERIFY(ui->click(QStringLiteral("dateRangePicker_confirm")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("dateRangePicker")));
        QTRY_COMPARE(dayShown(QStringLiteral("filterBill_from")), QStringLiteral("10/02/2026"));

        QVERIFY(ui->click(QStringLiteral("filterBill_from")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("dateRangePicker")));
        QVERIFY(ui->click(QStringLiteral("dateRangePicker_day_3")));
        QVERIFY(ui->click(QStringLiteral("dateRangePicker_confirm")));
        QTRY_COMPARE(dayShown(QStringLiteral("filterBill_from")), QStringLiteral("03/02/2026"));

        // The to calendar: the 2nd is before the from day and is not taken.
        QVERIFY(ui->click(QStringLiteral("filterBill_to")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("dateRangePicker")));
        QVERIFY(ui->click(QStringLiteral("dateRangePicker_day_2")));
        QVERIFY(ui->click(QStringLiteral("dateRangePicker_confirm")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("dateRangePicker")));
        QCOMPARE(dayShown(QStringLiteral("filterBill_to")), QStringLiteral("10/02/2026"));

        QVERIFY(ui->click(QStringLiteral("filterBill_to")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("dateRangePicker")));
        QVERIFY(ui->click(QStringLiteral("dateRangePicker_day_20")));
        QVERIFY(ui->click(QStringLiteral("dateRangePicker_cancel")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("dateRangePicker")));
        QCOMPARE(dayShown(QStringLiteral("filterBill_to")), QStringLiteral("10/02/2026"));

        filter()->setToDate({});
        QVERIFY(ui->click(QStringLiteral("backConfirmButton_apply")));
        QTRY_VERIFY(filtering->done);
        QVERIFY(filtering->result);
        OrderRequest expected;
        expected.status = 2;
        expected.fromDate = QStringLiteral("2026-02-03 00:00:00");
        QCOMPARE(*filtering->result, expected);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Dismissed (the close button), the sheet gives nothing and its controller goes with it.
    void dismissed_data() { addPhoneAndDesktopRows(); }
    void dismissed()
    {
        QFETCH(QSize, size);
        listWith(OrderRequest{}, 1);
        QVERIFY(ui->open(kUnderPage, {}, size));
        auto filtering = launch(FilterBillSheet::show());
        QVERIFY(filterShown());
        QVERIFY(Registry::instance().isRegistered<FilterBillCtrl>());
        QVERIFY(pickChip(0, 1));
        QCOMPARE(dayShown(QStringLiteral("filterBill_from")), QStringLiteral("09/02/2026"));
        QVERIFY(ui->click(QStringLiteral("bottomSheet_close")));
        QTRY_VERIFY(filtering->done);
        QVERIFY(!filtering->result);
        QTRY_VERIFY(!Registry::instance().isRegistered<FilterBillCtrl>());

        // Opened again: it starts from the list's query, not from what was chosen before.
        auto again = launch(FilterBillSheet::show());
        QVERIFY(filterShown());
        QCOMPARE(dayShown(QStringLiteral("filterBill_from")), kNoDay);
        QVERIFY(ui->click(QStringLiteral("bottomSheet_close")));
        QTRY_VERIFY(again->done);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

private:
    FakeClock clock;
    ComponentWindow window;
    PageHarness *ui = nullptr;
};

QTEST_MAIN(TestBillFilterPage)
#include "tst_billfilterpage.moc"
