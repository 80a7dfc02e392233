#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qorv::report {

/// The money texts of the reports: a short chart form ("1.5Tr", "250K", "2Tỷ") and a full grouped
/// form with the currency sign ("2,450,000  ₫"); both "--" (home_chartNoData) for a zero or
/// absent amount.
namespace MoneyFormat {

/// "--" for 0, otherwise the short chart form.
[[nodiscard]] QString toMoneyFormat(double value);
/// "--" for 0, otherwise the full figure, a blank and `subTitle` (the translated bills_vnd when
/// not given).
[[nodiscard]] QString toFullMoneyFormat(double value, const std::optional<QString> &subTitle = std::nullopt);
/// "--" for none or 0, otherwise as toMoneyFormat.
[[nodiscard]] QString toMoneyFormat(const std::optional<double> &value);
/// "--" for none or 0, otherwise the full figure, a blank and the translated bills_vnd.
[[nodiscard]] QString toFullMoneyFormat(const std::optional<double> &value);
/// A figure given as text: "--" for none or ""; a text that does not read as a number once
/// ".", ",", "(" and ")" are removed comes back unchanged; otherwise the short chart form.
[[nodiscard]] QString textToMoneyFormat(const std::optional<QString> &text);
/// The whole figure: rounded to whole units (half away from zero), thousands separated by ",",
/// a leading "-" when negative (3,250,400).
[[nodiscard]] QString fullFigure(double value);

} // namespace MoneyFormat

/// The money texts for the report views. An empty or undefined value counts as none.
class ReportFormat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A number (or none): MoneyFormat::toMoneyFormat.
    Q_INVOKABLE static QString toMoneyFormat(const QVariant &value);
    /// A number (or none), with an optional text after the figure.
    Q_INVOKABLE static QString toFullMoneyFormat(const QVariant &value, const QVariant &subTitle = {});
    /// A figure given as text.
    Q_INVOKABLE static QString textToMoneyFormat(const QVariant &text);
};

} // namespace qorv::report
