#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace qorv {

class UiBus;

/// What the line editor asks the money and percent editor (the sheet UpdateMoney) for.
struct MoneyEditorRequest
{
    QString title;
    double value = 0;
    std::optional<int> percent; ///< opens in percent mode when set
    bool allowPercent = false;
    int invoiceType = 0;
    std::optional<double> maxValue;
    bool showVat = false;
    bool allowDecimal = false;
    bool isSecondDisplay = false;
};

/// What the money editor confirmed: the value and, in percent mode, the percent.
struct MoneyEditorResult
{
    std::optional<double> value;
    std::optional<double> percent;
};

/// The money editor as the line editor opens it: one sheet, awaited.
class MoneyEditor
{
public:
    static inline const QUrl sheet{QStringLiteral("qrc:/Qorv/Bill/qml/order/component/UpdateMoney.qml")};

    /// Opens the editor on `ui`; completes with what it confirmed, or nothing when it was closed
    /// without a result.
    static QCoro::Task<std::optional<MoneyEditorResult>> open(UiBus &ui, MoneyEditorRequest request);
    /// The editor's result as the sheet closes with it: its model (a map or an object with
    /// "value" and "percent"), or a bare number for the value.
    [[nodiscard]] static std::optional<MoneyEditorResult> resultOf(const QVariant &closedWith);
};

} // namespace qorv
