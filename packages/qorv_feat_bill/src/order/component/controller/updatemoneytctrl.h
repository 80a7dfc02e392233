#pragma once

#include "controller/basegetxcontroller.h"
#include "keypad/numerickeyboard.h"
#include "updatemoneyordermodel.h"

#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace qorv {

/// The money and percent editor's state and actions: the number being edited (its text lives in
/// the keypad's logic, which the field and the keypad share), the value/percent mode, the
/// discount name, the VAT rate and the VAT that the value carries. One per opening of the sheet.
class UpdateMoneytCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the opener of the money editor")
    Q_PROPERTY(qorv::NumericKeyboard *keyboard READ keyboard CONSTANT)
    /// 0 value, 1 percent.
    Q_PROPERTY(int mode READ mode NOTIFY modeChanged)
    /// The translated names of the two modes, by mode.
    Q_PROPERTY(QStringList modeLabels READ modeLabels CONSTANT)
    /// The number field's title: "Nhập" and the current mode in lower case.
    Q_PROPERTY(QString inputTitle READ inputTitle NOTIFY modeChanged)
    /// The bound of what is typed into the field: a number, or undefined for none.
    Q_PROPERTY(QVariant inputMaxValue READ inputMaxValue NOTIFY modeChanged)
    /// The decimals the field takes.
    Q_PROPERTY(int inputDecimals READ inputDecimals CONSTANT)
    Q_PROPERTY(bool allowPercent READ allowPercent CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool showNameLine READ showNameLine CONSTANT)
    Q_PROPERTY(bool showVatLine READ showVatLine CONSTANT)
    /// The VAT rate in brackets (" (10%)"), "" while none is set.
    Q_PROPERTY(QString vatRateText READ vatRateText NOTIFY vatChanged)
    /// The VAT the number carries, as money.
    Q_PROPERTY(QString vatAmountText READ vatAmountText NOTIFY vatChanged)

public:
    enum Mode { Value = 0, Percent = 1 };

    UpdateMoneytCtrl(UpdateMoneyOrderModel model, const Services &services, QObject *parent = nullptr);

    [[nodiscard]] NumericKeyboard *keyboard() const { return m_keyboard; }
    [[nodiscard]] int mode() const { return m_mode; }
    [[nodiscard]] QStringList modeLabels() const;
    [[nodiscard]] QString inputTitle() const;
    [[nodiscard]] QVariant inputMaxValue() const;
    [[nodiscard]] int inputDecimals() const { return m_decimals; }
    [[nodiscard]] bool allowPercent() const { return m_model.allowPercent; }
    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &name);
    [[nodiscard]] bool showNameLine() const { return m_showNameLine; }
    [[nodiscard]] bool showVatLine() const;
    [[nodiscard]] QString vatRateText() const;
    [[nodiscard]] QString vatAmountText() const;

    /// The model as the opener gave it (the VAT rate as last picked).
    [[nodiscard]] const UpdateMoneyOrderModel &model() const { return m_model; }
    /// The number in the field as the editor takes it: unreadable text is 0, a negative number 0,
    /// the fraction cut to the decimals the field takes, the maximum of the mode (100 for a
    /// percent) in place of a larger number, never more than the money cap.
    [[nodiscard]] double inputNumber() const;
    /// The VAT the number carries at the model's rate (shown, not returned).
    [[nodiscard]] double vatAmount() const;
    /// The model filled in as a confirmation gives it.
    [[nodiscard]] UpdateMoneyOrderModel result() const;

    /// The mode buttons: the mode changes and the field starts again from "0".
    Q_INVOKABLE virtual void switchItem(int mode) = 0;
    /// The keypad's confirm key: closes the sheet with the filled model.
    Q_INVOKABLE virtual void confirm() = 0;
    /// The name line: the small sheet that edits the name.
    Q_INVOKABLE virtual void editName() = 0;
    /// The VAT line: the VAT-rate picker at the current rate (0 when none).
    Q_INVOKABLE virtual void pickVat() = 0;

    /// The sheet this controller belongs to (UiBus's id).
    void setSheetId(quint64 id) { m_sheetId = id; }
    [[nodiscard]] quint64 sheetId() const { return m_sheetId; }

Q_SIGNALS:
    void modeChanged();
    void nameChanged();
    void vatChanged();
    /// The cashier confirmed; `result` is the filled model as the sheet closes with it.
    void confirmed(const QVariant &result);

protected:
    void setMode(int mode);
    void setVatRate(std::optional<int> rate);
    /// The field's bound in the current mode: none without the switch.
    [[nodiscard]] std::optional<double> maximum() const;

    UpdateMoneyOrderModel m_model;
    NumericKeyboard *m_keyboard = nullptr;
    int m_decimals = 0;
    std::optional<int> m_amountScale;
    bool m_showNameLine = false;
    quint64 m_sheetId = 0;

private:
    int m_mode = Value;
    QString m_name;
};

} // namespace qorv
