/*
 * Keeps the state behind a month calendar and hands it to the view as ISO texts and variant maps.
 * The limit, initial-day and mode setters store their raw argument and run settle(), which derives
 * limits, selection and shown month afresh, so these properties can be set in any order, but a day
 * picked meanwhile is replaced. pick(), toggle() and the month and year steps act on the settled
 * state without calling it. The choice lives in m_selected in the one-day mode and in m_days in
 * the multiple mode.
 */
#include "datepickerstate.h"

#include "datetimepicker.h"
#include "platform/clock/clock.h"

#include <QLocale>

#include <algorithm>

namespace qorv {

namespace {

QLocale vietnamese()
{
    return QLocale(QLocale::Vietnamese, QLocale::Vietnam);
}

// Months are held as their first day, so that comparing and clamping dates works on whole months.
QDate firstOfMonth(const QDate &d)
{
    return QDate(d.year(), d.month(), 1);
}

} // namespace

DatePickerState::DatePickerState(QObject *parent)
    : QObject(parent)
{
    // Gives the limits and the shown month their values before any property is set.
    settle();
}

void DatePickerState::setInitialDate(const QString &date)
{
    m_initialArg = QDate::fromString(date, Qt::ISODate);
    settle();
}

void DatePickerState::setFirstDate(const QString &date)
{
    m_firstArg = QDate::fromString(date, Qt::ISODate);
    settle();
}

void DatePickerState::setLastDate(const QString &date)
{
    m_lastArg = QDate::fromString(date, Qt::ISODate);
    settle();
}

void DatePickerState::settle()
{
    // The same rule as the picker's caller: defaults for what is missing, the initial day inside.
    const DatePickerLimits l
        = DateTimePicker::limits(m_initialArg, m_firstArg.isValid() ? std::optional<QDate>(m_firstArg) : std::nullopt,
            m_lastArg.isValid() ? std::optional<QDate>(m_lastArg) : std::nullopt);
    // Nothing chosen by itself: in the multiple mode, or with no initial day when that is allowed.
    const bool noneAtStart = m_multiple || (m_optionalInitial && !m_initialArg.isValid());
    const QDate selected = noneAtStart ? QDate() : l.initial;
    const bool selectionMoved = m_selected != selected;
    // All three are assigned before the first signal, so a handler that reads limits and selection
    // together finds them in step.
    m_first = l.first;
    m_last = l.last;
    m_selected = selected;
    Q_EMIT limitsChanged();
    if (selectionMoved)
        Q_EMIT selectionChanged();
    // The month on screen: the chosen day's, else the initial day's, else the first preselected
    // day's, else today's (moved into the limits). The arrows and the title follow the limits
    // even when the month stays.
    QDate opensOn = m_selected;
    if (!opensOn.isValid())
        opensOn = m_initialArg.isValid() ? l.initial
            : !m_days.isEmpty()          ? m_days.constFirst()
                                         : std::clamp(Clock::instance().now().date(), m_first, m_last);
    show(firstOfMonth(opensOn), true);
}

void DatePickerState::setMultiple(bool on)
{
    // Returning early matters: settle() would put the initial day back over a picked one.
    if (m_multiple == on)
        return;
    m_multiple = on;
    Q_EMIT modeChanged();
    settle();
}

void DatePickerState::setOptionalInitial(bool on)
{
    if (m_optionalInitial == on)
        return;
    m_optionalInitial = on;
    Q_EMIT modeChanged();
    settle();
}

QStringList DatePickerState::selectedDates() const
{
    QStringList out;
    for (const QDate &d : m_days)
        out << iso(d);
    return out;
}

void DatePickerState::setSelectedDates(const QStringList &dates)
{
    // A preselected day outside the limits is kept (the caller's value is never dropped here);
    // it simply shows in no month that can be browsed to.
    QList<QDate> days;
    for (const QString &text : dates) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        if (d.isValid() && !days.contains(d))
            days << d;
    }
    // With the days sorted and free of repeats, the comparison sees only a real change; writing
    // the same days back does not reach settle(), which could move the shown month.
    std::sort(days.begin(), days.end());
    if (days == m_days)
        return;
    m_days = days;
    Q_EMIT selectionChanged();
    settle();
}

bool DatePickerState::toggle(const QString &date)
{
    if (!m_multiple)
        return pick(date);
    const QDate d = QDate::fromString(date, Qt::ISODate);
    if (!isSelectable(d))
        return false;
    if (m_days.contains(d)) {
        m_days.removeAll(d);
    } else {
        // lower_bound keeps m_days ascending, as settle() and setSelectedDates() rely on: 4 May
        // goes between 3 and 9 May.
        m_days.insert(std::lower_bound(m_days.begin(), m_days.end(), d), d);
    }
    Q_EMIT selectionChanged();
    Q_EMIT cellsChanged();
    return true;
}

void DatePickerState::show(const QDate &month, bool limitsMoved)
{
    // The bounds are first days of months: with limits from 10 May, clamping to m_first itself
    // would turn 1 May into 10 May and misalign the grid.
    const QDate clamped = std::clamp(month, firstOfMonth(m_first), firstOfMonth(m_last));
    if (clamped != m_shown || limitsMoved) {
        m_shown = clamped;
        Q_EMIT shownChanged();
    }
    Q_EMIT cellsChanged();
}

QString DatePickerState::headline() const
{
    return vietnamese().toString(m_selected, QStringLiteral("ddd, d MMM"));
}

QString DatePickerState::monthTitle() const
{
    return vietnamese().standaloneMonthName(m_shown.month()) + QLatin1Char(' ') + QString::number(m_shown.year());
}

bool DatePickerState::canPrevious() const
{
    return m_shown > firstOfMonth(m_first);
}

bool DatePickerState::canNext() const
{
    return m_shown < firstOfMonth(m_last);
}

QStringList DatePickerState::dayNames()
{
    const QLocale l = vietnamese();
    QStringList out;
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
        out << l.standaloneDayName(d, QLocale::NarrowFormat);
    return out;
}

bool DatePickerState::isSelectable(const QDate &date) const
{
    return date.isValid() && date >= m_first && date <= m_last;
}

QVariantList DatePickerState::cells() const
{
    QVariantList out;
    const QDate today = Clock::instance().now().date();
    // 1 May 2024 is a Wednesday, so lead is 3 - 1 = 2 and the grid starts on Monday 29 April.
    // dayNames() starts on Monday too and must stay in step.
    const int lead = m_shown.dayOfWeek() - Qt::Monday; // blanks before the 1st
    const QDate start = m_shown.addDays(-lead);
    // Six full weeks fit any month, since at most 6 blanks and 31 days make 37 cells.
    for (int i = 0; i < 42; ++i) {
        const QDate d = start.addDays(i);
        const bool inMonth = d.month() == m_shown.month();
        out << QVariantMap{
            {QStringLiteral("day"), inMonth ? d.day() : 0},
            {QStringLiteral("date"), inMonth ? iso(d) : QString()},
            {QStringLiteral("inMonth"), inMonth},
            {QStringLiteral("enabled"), inMonth && isSelectable(d)},
            {QStringLiteral("selected"), inMonth && (m_multiple ? m_days.contains(d) : d == m_selected)},
            {QStringLiteral("today"), inMonth && d == today},
        };
    }
    return out;
}

QVariantList DatePickerState::years() const
{
    QVariantList out;
    const int current = Clock::instance().now().date().year();
    // With no single chosen day, m_selected.year() is 0 and no year is marked as selected.
    for (int y = m_first.year(); y <= m_last.year(); ++y)
        out << QVariantMap{{QStringLiteral("year"), y}, {QStringLiteral("selected"), y == m_selected.year()},
            {QStringLiteral("current"), y == current}};
    return out;
}

void DatePickerState::setYearMode(bool on)
{
    if (m_yearMode == on)
        return;
    m_yearMode = on;
    Q_EMIT yearModeChanged();
}

void DatePickerState::previousMonth()
{
    if (canPrevious())
        show(m_shown.addMonths(-1));
}

void DatePickerState::nextMonth()
{
    if (canNext())
        show(m_shown.addMonths(1));
}

bool DatePickerState::pick(const QString &date)
{
    const QDate d = QDate::fromString(date, Qt::ISODate);
    if (!isSelectable(d))
        return false;
    // Picking the chosen day again succeeds without signals and leaves it chosen, unlike toggle()
    // in the multiple mode.
    if (d != m_selected) {
        m_selected = d;
        Q_EMIT selectionChanged();
        Q_EMIT cellsChanged();
    }
    return true;
}

void DatePickerState::pickYear(int year)
{
    // show() clamps the result: with limits from 10 May 2020, picking 2020 while March is shown
    // lands on May 2020. The chosen day stays as it was.
    show(QDate(year, m_shown.month(), 1));
    setYearMode(false);
}

} // namespace qorv
