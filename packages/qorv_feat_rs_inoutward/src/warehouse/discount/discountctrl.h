#pragma once

#include "discountmodel.h"

#include "controller/basegetxcontroller.h"
#include "keypad/numerickeyboard.h"

#include <QQmlEngine>

namespace qorv::warehouse {

/// The discount page of a warehouse document: one number typed on the keypad, as an amount (at
/// most the goods amount) or as a percentage (at most 100). The keypad's confirm key hands the
/// result back; closing the page any other way hands nothing.
class DiscountCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the document form opens the discount page")
    /// The field's text and the keypad's logic, shared by the field and the keypad.
    Q_PROPERTY(qorv::NumericKeyboard *keyboard READ keyboard CONSTANT)
    Q_PROPERTY(bool isPercent READ isPercent NOTIFY modeChanged)
    /// "Nhập phần trăm" or "Nhập giá trị".
    Q_PROPERTY(QString inputTitle READ inputTitle NOTIFY modeChanged)
    /// 100 in percent mode, the largest amount in amount mode.
    Q_PROPERTY(double inputMaxValue READ inputMaxValue NOTIFY modeChanged)
    /// The decimals the field keeps: none for a percentage, the store's unit-price scale else.
    Q_PROPERTY(int inputDecimals READ inputDecimals NOTIFY modeChanged)
    /// The two chips: "Giá trị" (amount) and "%".
    Q_PROPERTY(QString valueLabel READ valueLabel CONSTANT)

public:
    explicit DiscountCtrl(
        DiscountModel argument, const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] NumericKeyboard *keyboard() const { return m_keyboard; }
    [[nodiscard]] bool isPercent() const { return m_isPercent; }
    [[nodiscard]] QString inputTitle() const;
    [[nodiscard]] double inputMaxValue() const { return m_isPercent ? 100.0 : m_model.customMaxValue; }
    [[nodiscard]] virtual int inputDecimals() const = 0;
    [[nodiscard]] QString valueLabel() const;
    [[nodiscard]] const DiscountModel &argument() const { return m_argument; }
    [[nodiscard]] const DiscountModel &model() const { return m_model; }
    [[nodiscard]] int taxValue() const { return m_taxValue; }

    /// A chip: sets the mode and starts the field again from "0" (also for the current mode).
    Q_INVOKABLE virtual void selectMode(bool percent) = 0;
    /// The keypad's confirm key: the result from the field, then the page closes with it.
    Q_INVOKABLE virtual void confirmDiscount() = 0;
    /// The result the field's number gives now (pure).
    [[nodiscard]] virtual DiscountModel result() const = 0;

    /// The sheet this page is shown in (UiBus's id), closed by a confirmation.
    void setSheetId(quint64 id) { m_sheetId = id; }

Q_SIGNALS:
    void modeChanged();
    /// The page closes with `result` (a DiscountModel).
    void confirmed(const QVariant &result);

protected:
    void setPercent(bool on);

    const DiscountModel m_argument;
    DiscountModel m_model;
    NumericKeyboard *m_keyboard = nullptr;
    int m_taxValue = 0;
    quint64 m_sheetId = 0;

private:
    bool m_isPercent = false;
};

} // namespace qorv::warehouse
