// The date-range filter's sheets as a user drives them: a page asks the manager for a range, the
// filter sheet opens over the window, chips, day pickers, the customise sheet, "Bỏ lọc" and
// "Áp dụng" give the page its result. Fails on any QML warning.
#include "assets.h"
#include "datefilter/datefiltercontroller.h"
#include "datefilter/datefiltermanager.h"
#include "datefilter/datefilterviews.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "qmlwarningguard.h"
#include "utils/appconfig.h"
#include "utils/tapguard.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>

#include <functional>

// Statically linked QML modules have to be imported by name, or the linker may leave them out and
// the QML import of Qorv.Shared would fail.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)

using namespace qorv;

// Lets the bounds travel in a QVariant, as test columns and QFETCH require.
Q_DECLARE_METATYPE(DateFilterViews::PickerBounds)

class TestDateFilterViews : public QObject
{
    Q_OBJECT

    // Wednesday 15 May 2024. Left alive at exit: the manager of the run keeps a timer on it.
    FakeClock &clock = *new FakeClock(QDateTime(QDate(2024, 5, 15), QTime(9, 0)));
    // A member, so it outlives the window, which cleanupTestCase deletes by hand.
    QQmlEngine m_engine;
    QQuickWindow *m_window = nullptr;
    /// What the page got back: how often, and the last result.
    int m_results = 0;
    QVariant m_result;

    // Visits an item before its children, following the visual tree and not QObject ownership.
    static void walk(QQuickItem *item, const std::function<void(QQuickItem *)> &f)
    {
        f(item);
        for (QQuickItem *c : item->childItems())
            walk(c, f);
    }
    // Returns the first visible item with that name, or null when it is absent or hidden. The
    // tests therefore also use it to ask whether a sheet or picker has closed.
    QQuickItem *find(const QString &name) const
    {
        QQuickItem *found = nullptr;
        // Popups (the day picker) live in the window's overlay, which is under the content item's parent.
        walk(m_window->contentItem()->parentItem() ? m_window->contentItem()->parentItem() : m_window->contentItem(),
            [&](QQuickItem *i) {
                // The walk goes on after a match, so the null check is what keeps the first one.
                // isVisible is also false for an item inside a hidden parent.
                if (!found && i->objectName() == name && i->isVisible())
                    found = i;
            });
        return found;
    }
    // Sends a real mouse click to the middle of the named item. A failed check in here returns
    // from this helper alone; the calling test records the failure and carries on.
    void click(const QString &name)
    {
        QQuickItem *item = nullptr;
        // The lookup sits inside the condition so that it is repeated at each try; an item still
        // without width has not been laid out yet.
        QTRY_VERIFY2((item = find(name)) && item->width() > 0, qPrintable(name));
        // Pending layout work could still move the item, so its position is taken after polishing.
        QVERIFY(QQuickTest::qWaitForPolish(m_window));
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, c.toPoint());
    }
    // Null when no filter sheet is open. Fetch it anew after a sheet has closed instead of keeping
    // the pointer.
    DateFilterController *controller() const { return Registry::instance().find<DateFilterController>(); }

    // Plays the page: asks for a range, then waits until the sheet is visible and its controller
    // is registered. The callback runs later, when the sheet is answered or closed, and counts its
    // calls so that a double answer would show.
    void ask(const QVariantMap &arguments)
    {
        DateFilterManager::instance().pickTime(arguments, [this](const QVariant &result) {
            ++m_results;
            m_result = result;
        });
        QTRY_VERIFY(find(QStringLiteral("dateFilterPage")));
        QVERIFY(controller());
    }
    static QVariantMap with(const DateFilterModel &m)
    {
        return {{DateFilterManager::kResultKey, QVariant::fromValue(m)}};
    }
    // Gives a copy from one list, or a default-made model if the name is not there.
    static DateFilterModel preset(const QList<DateFilterModel> &list, const QString &name)
    {
        for (const auto &m : list) {
            if (m.name == name)
                return m;
        }
        return {};
    }

private Q_SLOTS:
    // Order matters. The fake clock comes before the first use of the manager, so its presets are
    // those of 15 May 2024, and the style is set before any QML that loads Qt Quick Controls.
    void initTestCase()
    {
        Clock::setInstance(&clock);
        qorvtest::installQmlWarningGuard();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(Assets::loadTranslations());
        DateFilterManager::instance().init();
        // Connects the sheets to the manager's requests; ask() depends on it, as nothing else here
        // opens a sheet.
        DateFilterViews::install(DateFilterManager::instance());
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        // One signal can carry several errors, so the size of the list is added and not one.
        connect(&m_engine, &QQmlEngine::warnings, this,
            [](const QList<QQmlError> &e) { qorvtest::qmlWarningCount() += int(e.size()); });
        QQmlComponent c(&m_engine);
        c.setData("import QtQuick\nimport QtQuick.Window\nimport Qorv.Shared\n"
                  "Window { width: 375; height: 812; visible: true\n"
                  "  Item { id: page; anchors.fill: parent; focus: true }\n"
                  "  QORVOverlay { focusReturnTarget: page } }",
            QUrl(QStringLiteral("qrc:/datefiltertest/Window.qml")));
        // A component that fails to load yields null here, and the next line then prints the QML
        // errors.
        m_window = qobject_cast<QQuickWindow *>(c.create());
        QVERIFY2(m_window, qPrintable(c.errorString()));
        AppConfig::instance().setViewSize(QSizeF(375, 812));
        // Mouse events need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    // Runs before each test. The manager, bus and tap guard are shared by the whole process, so
    // leftovers would leak from one test to the next; the fake clock stands still, so a repeated
    // tap on the same button would otherwise be dropped.
    void init()
    {
        UiBus::instance().reset();
        TapGuard::shared().reset();
        DateFilterManager::instance().resetSelection();
        // Cleared after the bus reset, so that an answer caused by closing an old sheet would not
        // be counted for the new test.
        m_results = 0;
        m_result = QVariant();
        QTRY_VERIFY(!find(QStringLiteral("dateFilterPage")));
    }
    // The sheets are closed first, so warnings raised while closing count too. Nothing in this
    // class sets the counter back, so one warning also fails the tests that follow.
    void cleanup()
    {
        UiBus::instance().reset();
        QCOMPARE(qorvtest::qmlWarningCount().load(), 0);
    }
    void cleanupTestCase()
    {
        UiBus::instance().reset();
        // The window has to go before the engine that created its content.
        delete m_window;
    }

    void applyAtOnceGivesNoResult()
    {
        const auto month = preset(DateFilterManager::instance().suggestModels(), QStringLiteral("Tháng này"));
        ask(with(month));
        QCOMPARE(controller()->fromDate(), QStringLiteral("01/05/2024"));
        // Reads the label in the QML item, so the check covers the binding as well as the
        // controller.
        QCOMPARE(find(QStringLiteral("dateFilter_from"))
                     ->findChild<QObject *>(QStringLiteral("buttonDateOptionText"))
                     ->property("text")
                     .toString(),
            QStringLiteral("01/05/2024"));
        click(QStringLiteral("dateFilter_apply"));
        QTRY_COMPARE(m_results, 1);
        // Apply without a change answers the page once, with an invalid result.
        QVERIFY(!m_result.isValid());
        QTRY_VERIFY(!find(QStringLiteral("dateFilterPage")));
        QVERIFY(!controller()); // removed with its sheet
    }

    void aPresetChipIsHandedBack()
    {
        ask(with(DateFilterManager::instance().defaultTimeFilterModel()));
        // Chip numbers start at 0: "Hôm nay" is 0, "Tuần này" 1 and "Tháng này" 2.
        click(QStringLiteral("chip_suggest_2")); // "Tháng này"
        QCOMPARE(controller()->fromDate(), QStringLiteral("01/05/2024"));
        QCOMPARE(controller()->toDate(), QStringLiteral("31/05/2024"));
        // Looks at the list of maps that the views give to QML, where the highlight must appear
        // too.
        QVERIFY(DateFilterViews::instance().suggestModels().at(2).toMap().value(QStringLiteral("isSelect")).toBool());
        click(QStringLiteral("dateFilter_apply"));
        QTRY_COMPARE(m_results, 1);
        const auto model = m_result.toMap().value(DateFilterManager::kResultKey).value<DateFilterModel>();
        QCOMPARE(model.name, QStringLiteral("Tháng này"));
        QCOMPARE(model.fromDate, QStringLiteral("01/05/2024"));
        QCOMPARE(model.toDate, QStringLiteral("31/05/2024"));
    }

    void dropFilterGivesReset()
    {
        ask(with(DateFilterManager::instance().defaultTimeFilterModel()));
        click(QStringLiteral("dateFilter_drop"));
        QTRY_COMPARE(m_results, 1);
        QCOMPARE(m_result.toMap().value(DateFilterManager::kResultKey).toString(), QStringLiteral("reset"));
    }

    void closingTheSheetGivesNothing()
    {
        ask({});
        click(QStringLiteral("bottomSheet_close"));
        // Closing is an answer as well: the callback runs once with an invalid result, the same as
        // Apply without a change.
        QTRY_COMPARE(m_results, 1);
        QVERIFY(!m_result.isValid());
    }

    void daysChosenByHand()
    {
        ask({});
        // The clear link is hidden while both days are empty.
        QVERIFY(!find(QStringLiteral("dateFilter_clear")));
        // Only the first day: Apply does nothing and the sheet stays.
        click(QStringLiteral("dateFilter_from"));
        QTRY_VERIFY(find(QStringLiteral("dateTimePicker")));
        click(QStringLiteral("dateTimePicker_day_10"));
        click(QStringLiteral("dateTimePicker_ok"));
        QTRY_COMPARE(controller()->fromDate(), QStringLiteral("10/05/2024"));
        QTRY_VERIFY(!find(QStringLiteral("dateTimePicker")));
        QTRY_VERIFY(find(QStringLiteral("dateFilter_clear")));
        click(QStringLiteral("dateFilter_apply"));
        // That something does not happen cannot be polled for, so a short real wait gives a wrong
        // answer time to arrive.
        QTest::qWait(50);
        QCOMPARE(m_results, 0);
        QVERIFY(find(QStringLiteral("dateFilterPage")));
        // Closing a picker without a choice changes nothing.
        click(QStringLiteral("dateFilter_to"));
        QTRY_VERIFY(find(QStringLiteral("dateTimePicker")));
        click(QStringLiteral("dateTimePicker_cancel"));
        QTRY_VERIFY(!find(QStringLiteral("dateTimePicker")));
        QCOMPARE(controller()->toDate(), QString());
        // The last-day picker offers nothing before the first day.
        clock.advance(2100); // past the tap guard's two seconds for the same button
        click(QStringLiteral("dateFilter_to"));
        QTRY_VERIFY(find(QStringLiteral("dateTimePicker")));
        // The 9th lies before the first day, 10/05/2024; the tap on the 20th is the one that
        // decides.
        click(QStringLiteral("dateTimePicker_day_9"));
        click(QStringLiteral("dateTimePicker_day_20"));
        click(QStringLiteral("dateTimePicker_ok"));
        QTRY_COMPARE(controller()->toDate(), QStringLiteral("20/05/2024"));
        QTRY_VERIFY(!find(QStringLiteral("dateTimePicker")));
        click(QStringLiteral("dateFilter_apply"));
        QTRY_COMPARE(m_results, 1);
        const auto model = m_result.toMap().value(DateFilterManager::kResultKey).value<DateFilterModel>();
        // Days picked by hand come back under the custom name and not under that of a preset.
        QCOMPARE(model.name, DateFilterManager::kCustomName);
        QCOMPARE(model.fromDate, QStringLiteral("10/05/2024"));
        QCOMPARE(model.toDate, QStringLiteral("20/05/2024"));
    }

    void clearLinkEmptiesTheDays()
    {
        ask(with(DateFilterManager::instance().defaultTimeFilterModel()));
        click(QStringLiteral("dateFilter_clear"));
        QTRY_COMPARE(controller()->fromDate(), QString());
        QCOMPARE(controller()->toDate(), QString());
        // With both days gone the link removes itself.
        QTRY_VERIFY(!find(QStringLiteral("dateFilter_clear")));
    }

    void customiseSheetHandsBackAPreset()
    {
        ask({});
        click(QStringLiteral("dateFilter_customise"));
        QTRY_VERIFY(find(QStringLiteral("dateFilterCustomizePage")));
        // The customise sheet lies on top of the filter sheet, which stays open beneath it.
        QCOMPARE(UiBus::instance().openSheetCount(), 2);
        click(QStringLiteral("chip_month_1")); // "Tháng 2"
        // Picking a chip closes the customise sheet by itself; no Apply is needed there.
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(controller()->fromDate(), QStringLiteral("01/02/2024"));
        // The fake day is in 2024, a leap year, so "Tháng 2" ends on the 29th.
        QCOMPARE(controller()->toDate(), QStringLiteral("29/02/2024"));
        QVERIFY(DateFilterViews::instance().monthModels().at(1).toMap().value(QStringLiteral("isSelect")).toBool());

        // Dismissed: the highlights go, the days stay. (A second tap on the same action within two
        // seconds would be dropped by the tap guard.)
        clock.advance(2100);
        click(QStringLiteral("dateFilter_customise"));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 2);
        // Closes the customise sheet with no choice made, which clears highlights but leaves the
        // controller's days and range.
        UiBus::instance().closeTopSheet();
        QTRY_VERIFY(
            !DateFilterViews::instance().monthModels().at(1).toMap().value(QStringLiteral("isSelect")).toBool());
        QCOMPARE(controller()->fromDate(), QStringLiteral("01/02/2024"));
        click(QStringLiteral("dateFilter_apply"));
        QTRY_COMPARE(m_results, 1);
        // The answer still carries the name "Tháng 2", so losing the highlight did not turn the
        // range into a custom one.
        QCOMPARE(m_result.toMap().value(DateFilterManager::kResultKey).value<DateFilterModel>().name,
            QStringLiteral("Tháng 2"));
    }

    // The three values of a bound are the day the picker opens on, its lower limit and its upper
    // limit; nullopt means no limit on that side.
    void pickerBounds_data()
    {
        using B = DateFilterViews::PickerBounds;
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<DateFilterViews::PickerBounds>("fromPicker");
        QTest::addColumn<DateFilterViews::PickerBounds>("toPicker");
        const QDate today(2024, 5, 15);
        // The lower limit of the last-day picker while no first day is chosen: 1 January of the
        // year 2024 - 10 = 2014.
        const QDate tenYearsBack(2014, 1, 1);
        QTest::newRow("no days") << QString() << QString() << B{today, std::nullopt, today}
                                 << B{today, tenYearsBack, std::nullopt};
        // The two days limit one another: the first cannot pass 19/05/2024 and the last cannot
        // come before 01/05/2024.
        QTest::newRow("both days") << QStringLiteral("01/05/2024") << QStringLiteral("19/05/2024")
                                   << B{QDate(2024, 5, 1), std::nullopt, QDate(2024, 5, 19)}
                                   << B{QDate(2024, 5, 19), QDate(2024, 5, 1), std::nullopt};
        // The first-day picker is capped by the chosen last day, 20 May, even though today is the
        // 15th.
        QTest::newRow("last day only") << QString() << QStringLiteral("20/05/2024")
                                       << B{QDate(2024, 5, 20), std::nullopt, QDate(2024, 5, 20)}
                                       << B{QDate(2024, 5, 20), tenYearsBack, std::nullopt};
    }
    void pickerBounds()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(DateFilterViews::PickerBounds, fromPicker);
        QFETCH(DateFilterViews::PickerBounds, toPicker);
        const QDate today(2024, 5, 15);
        // Today is passed in, so these functions can be checked without the installed clock.
        QVERIFY(DateFilterViews::fromBounds(from, to, today) == fromPicker);
        QVERIFY(DateFilterViews::toBounds(from, to, today) == toPicker);
    }

    void chipGeometry()
    {
        // A phone 375 wide: two chips per row, 159.5 wide, 9.6 apart.
        const double w = DateFilterViews::layoutWidth(375, false, false);
        // 375 gives 367, which is 8 less. Two chips of 159.5 take 319 of that and leave 48; the
        // gap of 9.6 is a fifth of the remainder.
        QCOMPARE(w, 367.0);
        QCOMPARE(DateFilterViews::numberOfItems(false), 2);
        QCOMPARE(DateFilterViews::chipWidth(w, 2), 159.5);
        QVERIFY(qFuzzyCompare(DateFilterViews::chipSpacing(w, 2), 9.6));
        // A desktop: three per row in half the window.
        QCOMPARE(DateFilterViews::layoutWidth(1280, true, true), 640.0);
        // Differs from the call above in the last flag alone: true halves 1280 to 640, false
        // leaves 1200, which is 80 less.
        QCOMPARE(DateFilterViews::layoutWidth(1280, true, false), 1200.0);
        QCOMPARE(DateFilterViews::numberOfItems(true), 3);
    }
};

// Creates a GUI application, which the window and its mouse events need.
QTEST_MAIN(TestDateFilterViews)
#include "tst_datefilterviews.moc"
