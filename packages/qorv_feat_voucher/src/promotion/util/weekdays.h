#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qorv::promotion {

/// The weekday labels the promotion form keeps and shows, with the codes of the
/// "days_of_the_week" time condition, Monday first (Monday 1 ... Sunday 7, as QDate::dayOfWeek).
///
/// The six labels "Thứ 2" ... "Thứ 7" are stored with the ứ as a plain u followed by the
/// combining horn (U+031B) and the combining acute accent (U+0301); "Chủ nhật" is precomposed.
/// Labels are compared as exact texts, so every label stored or looked up comes from here.
struct WeekDays
{
    /// (label, code) in Monday-first order.
    [[nodiscard]] static const QList<QPair<QString, QString>> &entries();
    /// The seven labels, Monday first.
    [[nodiscard]] static const QStringList &labels();
    /// The seven codes "MON" ... "SUN".
    [[nodiscard]] static const QStringList &codes();
    /// The code of `label`; "" for a text that is no label.
    [[nodiscard]] static QString codeOf(const QString &label);
    /// The label of `code`; "" for a text that is no code.
    [[nodiscard]] static QString labelOf(const QString &code);
    /// The label of a weekday number 1 (Monday) ... 7 (Sunday); "" otherwise.
    [[nodiscard]] static QString labelOfDay(int dayOfWeek);
    /// The weekday number of `label`, 1 ... 7; 0 for a text that is no label.
    [[nodiscard]] static int dayOf(const QString &label);
};

} // namespace qorv::promotion
