#pragma once

#include <QDate>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

namespace qorv {

/// What the date picker shows while it is open: the month on screen with its days (those outside
/// the limits not selectable), the day chosen so far, the year list, and the Vietnamese names of
/// months and week days. Days travel to QML as "yyyy-MM-dd" texts, so no time zone moves them.
/// With `multiple` it keeps a set of days instead (`selectedDates`, the preselection when given),
/// and a tap on a day adds or removes it. With `optionalInitial` and no initial day nothing is
/// chosen at the start (the month on screen is then today's).
class DatePickerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString initialDate READ initialDate WRITE setInitialDate NOTIFY limitsChanged)
    Q_PROPERTY(QString firstDate READ firstDate WRITE setFirstDate NOTIFY limitsChanged)
    Q_PROPERTY(QString lastDate READ lastDate WRITE setLastDate NOTIFY limitsChanged)
    Q_PROPERTY(QString selectedDate READ selectedDate NOTIFY selectionChanged)
    /// The chosen day as the header shows it ("Th 3, 5 thg 3").
    Q_PROPERTY(QString headline READ headline NOTIFY selectionChanged)
    Q_PROPERTY(int shownYear READ shownYear NOTIFY shownChanged)
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY shownChanged)
    /// "Tháng 3 2024".
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY shownChanged)
    Q_PROPERTY(bool canPrevious READ canPrevious NOTIFY shownChanged)
    Q_PROPERTY(bool canNext READ canNext NOTIFY shownChanged)
    /// "T2" … "CN", the week starting on Monday.
    Q_PROPERTY(QStringList dayNames READ dayNames CONSTANT)
    /// The 42 cells of the month grid: {day, date, inMonth, enabled, selected, today}; cells of
    /// other months have day 0 and are blank.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY cellsChanged)
    /// The years between the limits: {year, selected, current}.
    Q_PROPERTY(QVariantList years READ years NOTIFY cellsChanged)
    Q_PROPERTY(bool yearMode READ yearMode WRITE setYearMode NOTIFY yearModeChanged)
    /// Several days at once: `toggle` adds or removes a day, `selectedDates` holds them.
    Q_PROPERTY(bool multiple READ multiple WRITE setMultiple NOTIFY modeChanged)
    /// No day chosen at the start when no initial day is given (single mode).
    Q_PROPERTY(bool optionalInitial READ optionalInitial WRITE setOptionalInitial NOTIFY modeChanged)
    /// The chosen days of the multiple mode, ascending ("yyyy-MM-dd"); written: the preselection.
    Q_PROPERTY(QStringList selectedDates READ selectedDates WRITE setSelectedDates NOTIFY selectionChanged)
    /// Whether a day (single mode) or at least one day (multiple mode) is chosen.
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)

public:
    explicit DatePickerState(QObject *parent = nullptr);

    [[nodiscard]] QString initialDate() const { return iso(m_initialArg); }
    void setInitialDate(const QString &date);
    [[nodiscard]] QString firstDate() const { return iso(m_first); }
    void setFirstDate(const QString &date);
    [[nodiscard]] QString lastDate() const { return iso(m_last); }
    void setLastDate(const QString &date);

    [[nodiscard]] QString selectedDate() const { return iso(m_selected); }
    [[nodiscard]] QDate selected() const { return m_selected; }
    [[nodiscard]] QString headline() const;
    [[nodiscard]] int shownYear() const { return m_shown.year(); }
    [[nodiscard]] int shownMonth() const { return m_shown.month(); }
    [[nodiscard]] QString monthTitle() const;
    [[nodiscard]] bool canPrevious() const;
    [[nodiscard]] bool canNext() const;
    [[nodiscard]] static QStringList dayNames();
    [[nodiscard]] QVariantList cells() const;
    [[nodiscard]] QVariantList years() const;
    [[nodiscard]] bool yearMode() const { return m_yearMode; }
    void setYearMode(bool on);

    [[nodiscard]] bool multiple() const { return m_multiple; }
    void setMultiple(bool on);
    [[nodiscard]] bool optionalInitial() const { return m_optionalInitial; }
    void setOptionalInitial(bool on);
    [[nodiscard]] QStringList selectedDates() const;
    void setSelectedDates(const QStringList &dates);
    [[nodiscard]] QList<QDate> selectedDays() const { return m_days; }
    [[nodiscard]] bool hasSelection() const { return m_multiple ? !m_days.isEmpty() : m_selected.isValid(); }

    /// Whether `date` lies within the limits.
    [[nodiscard]] bool isSelectable(const QDate &date) const;

    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    /// Chooses a day ("yyyy-MM-dd"); false (and nothing changes) outside the limits.
    Q_INVOKABLE bool pick(const QString &date);
    /// Shows `year` (the same month, moved into the limits) and returns to the days.
    Q_INVOKABLE void pickYear(int year);
    /// Multiple mode: adds the day when it is not chosen, removes it when it is; false (and
    /// nothing changes) outside the limits. Single mode: the same as `pick`.
    Q_INVOKABLE bool toggle(const QString &date);

Q_SIGNALS:
    void limitsChanged();
    void selectionChanged();
    void shownChanged();
    void cellsChanged();
    void yearModeChanged();
    void modeChanged();

private:
    static QString iso(const QDate &d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }
    void settle();
    void show(const QDate &firstOfMonth, bool limitsMoved = false);

    // What the caller gave (invalid: not given) and the limits made of it.
    QDate m_initialArg;
    QDate m_firstArg;
    QDate m_lastArg;
    QDate m_first;
    QDate m_last;
    QDate m_selected;
    QDate m_shown; ///< the first day of the month on screen
    bool m_yearMode = false;
    bool m_multiple = false;
    bool m_optionalInitial = false;
    QList<QDate> m_days; ///< the chosen days of the multiple mode, ascending
};

} // namespace qorv
