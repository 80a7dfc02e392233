#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace qorv::TimeFilterDateTimeExt {

/// The day text that every date range holds: the date in `pattern` (default "dd/MM/yyyy") in the
/// application's locale, vi_VN.
[[nodiscard]] QString toStr(const QDate &date, const QString &pattern = QStringLiteral("dd/MM/yyyy"));
[[nodiscard]] QString toStr(const QDateTime &date, const QString &pattern = QStringLiteral("dd/MM/yyyy"));

} // namespace qorv::TimeFilterDateTimeExt
