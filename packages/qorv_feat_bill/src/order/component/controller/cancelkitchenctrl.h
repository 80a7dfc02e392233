#pragma once

#include "controller/basegetxcontroller.h"
#include "inputs/qorvinputtextmodel.h"

#include <QQmlEngine>
#include <QVariantMap>

#include <optional>

namespace qorv {

/// The kitchen-cancel sheet's state and actions: a line of a saved bill whose quantity was sent
/// to the kitchen, and how much of that quantity to cancel. The confirmation gives the line back
/// with its quantity and its cancelled quantity set, unless the cancel would leave less than the
/// kitchen has already served. One per opening of the sheet.
class CancelKitchenCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the kitchen-cancel sheet makes its controller")
    /// The quantity field.
    Q_PROPERTY(qorv::QORVInputTextModel *quantityController READ quantityController CONSTANT)
    /// What the confirmation cancels.
    Q_PROPERTY(double cancelQuantity READ cancelQuantity NOTIFY cancelQuantityChanged)
    /// The quantity sent to the kitchen: the most that can be cancelled.
    Q_PROPERTY(double notifiedQuantity READ notifiedQuantity CONSTANT)
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
    /// A fuel store: the picture placeholder is the gas cylinder.
    Q_PROPERTY(bool isGas READ isGas NOTIFY configChanged)
    /// Decimals of the quantity box (the store's quantity scale; -1: up to six).
    Q_PROPERTY(int quantityDecimals READ quantityDecimals NOTIFY configChanged)
    /// "Bạn có chắc muốn huỷ 2/<b>5</b> <b>Phở bò</b>" (styled text; the name escaped).
    Q_PROPERTY(QString questionText READ questionText NOTIFY cancelQuantityChanged)
    /// The plus key may raise the quantity.
    Q_PROPERTY(bool canPlus READ canPlus NOTIFY cancelQuantityChanged)

public:
    /// `line`: the order line's JSON keys; `quantity`: the quantity proposed to cancel.
    CancelKitchenCtrl(QVariantMap line, double quantity, const Services &services, QObject *parent = nullptr);

    [[nodiscard]] QORVInputTextModel *quantityController() const { return m_quantityController; }
    [[nodiscard]] double cancelQuantity() const { return m_cancelQuantity; }
    [[nodiscard]] double notifiedQuantity() const { return m_notifiedQuantity; }
    [[nodiscard]] double deliveredQuantity() const { return m_deliveredQuantity; }
    [[nodiscard]] QString productName() const;
    [[nodiscard]] QString imageUrl() const;
    [[nodiscard]] bool isGas() const { return m_isGas; }
    [[nodiscard]] int quantityDecimals() const { return m_quantityScale.value_or(-1); }
    [[nodiscard]] QString questionText() const;
    [[nodiscard]] bool canPlus() const { return m_cancelQuantity < m_notifiedQuantity; }

    /// The line as the sheet was given it.
    [[nodiscard]] const QVariantMap &line() const { return m_line; }
    [[nodiscard]] double startQuantity() const { return m_startQuantity; }

    /// Each change of the quantity field.
    Q_INVOKABLE virtual void calculateQuantity() = 0;
    /// "Chắc chắn".
    Q_INVOKABLE virtual void submit() = 0;
    /// "Quay lại": closes without a result; the line stays as it was.
    Q_INVOKABLE void back() { Q_EMIT closeRequested(QVariant()); }

Q_SIGNALS:
    void cancelQuantityChanged();
    void configChanged();
    /// The sheet closes with `result` (the changed line's keys, or nothing).
    void closeRequested(const QVariant &result);

protected:
    void setCancelQuantity(double quantity);
    /// A quantity as the box writes it, with the store's decimals.
    [[nodiscard]] QString quantityText(double quantity) const;

    QVariantMap m_line;
    double m_startQuantity = 0;
    double m_notifiedQuantity = 0;
    double m_deliveredQuantity = 0;
    QORVInputTextModel *m_quantityController = nullptr;
    std::optional<int> m_quantityScale;
    bool m_isGas = false;

private:
    double m_cancelQuantity = 0;
};

} // namespace qorv
