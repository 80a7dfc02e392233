/*
 * Maps between weekday labels, condition codes and day numbers. One table holds the pairs in
 * Monday-first order, and the label and code lists are derived from it once, on first use. Lookups
 * rely on both lists sharing the table's positions, so a position found in one is valid in the
 * other, and position plus one is the day number.
 */
#include "weekdays.h"

namespace qorv::promotion {

namespace {
// "Thứ " with the ứ as u + combining horn + combining acute, as the labels have always been
// stored; "Chủ nhật" with precomposed letters.
QString thu(char digit)
{
    return QStringLiteral("Thu\u031B\u0301 ") + QLatin1Char(digit);
}
} // namespace

const QList<QPair<QString, QString>> &WeekDays::entries()
{
    // Row order carries meaning: the digit in a label is one more than the day number, so Monday
    // is day 1 with '2'.
    static const QList<QPair<QString, QString>> table{
        {thu('2'), QStringLiteral("MON")},
        {thu('3'), QStringLiteral("TUE")},
        {thu('4'), QStringLiteral("WED")},
        {thu('5'), QStringLiteral("THU")},
        {thu('6'), QStringLiteral("FRI")},
        {thu('7'), QStringLiteral("SAT")},
        {QStringLiteral("Ch\u1EE7 nh\u1EADt"), QStringLiteral("SUN")},
    };
    return table;
}

const QStringList &WeekDays::labels()
{
    static const QStringList all = [] {
        QStringList out;
        for (const auto &e : entries())
            out << e.first;
        return out;
    }();
    return all;
}

const QStringList &WeekDays::codes()
{
    static const QStringList all = [] {
        QStringList out;
        for (const auto &e : entries())
            out << e.second;
        return out;
    }();
    return all;
}

QString WeekDays::codeOf(const QString &label)
{
    const qsizetype at = labels().indexOf(label);
    return at < 0 ? QString() : codes().at(at);
}

QString WeekDays::labelOf(const QString &code)
{
    const qsizetype at = codes().indexOf(code);
    return at < 0 ? QString() : labels().at(at);
}

QString WeekDays::labelOfDay(int dayOfWeek)
{
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? labels().at(dayOfWeek - 1) : QString();
}

int WeekDays::dayOf(const QString &label)
{
    // indexOf gives -1 for an unknown text, which becomes 0; the first label becomes 1.
    return int(labels().indexOf(label)) + 1;
}

} // namespace qorv::promotion
