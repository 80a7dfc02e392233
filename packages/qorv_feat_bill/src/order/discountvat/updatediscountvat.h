#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qorv {

/// The order panel's footer line of the tax reduction: "Giảm trừ thuế" and, when the reduction is
/// set for the whole bill, its rate in brackets. Its value and its tap are the create-order
/// controller's.
class UpdateDiscountVat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The rate's text in the deduction table ("5%"); a rate outside it written with grouping and
    /// "%" ("4%"); no rate is 0.
    [[nodiscard]] static QString rateText(std::optional<int> rate);
    /// " (5%)" after the label; nothing when the store reduces tax per line (each line names its
    /// own rate there).
    Q_INVOKABLE static QString rateDetail(const QVariant &rate, bool isLineTaxReduction);
};

} // namespace qorv
