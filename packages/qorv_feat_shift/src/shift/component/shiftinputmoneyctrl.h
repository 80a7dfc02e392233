#pragma once

#include "controller/basegetxcontroller.h"
#include "inputs/qorvinputtextmodel.h"
#include "keypad/numerickeyboard.h"
#include "models/shiftactionenum.h"
#include "shiftinputmodel.h"

#include <QQmlEngine>

#include <optional>

namespace qorv {

/// The controller of the shift money sheet: the amount field (its text lives in the keypad's
/// logic, shared by the field and the keypad), the note field, the keypad, and the check and
/// result of the confirmation. One per opening of the sheet; everything goes with it.
class ShiftInputMoneyCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ShiftInputMoneyMixin")
    Q_PROPERTY(bool isOpenAction READ isOpenAction CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString amountLabel READ amountLabel CONSTANT)
    /// Today as "dd/MM/yyyy" (the open action's date row).
    Q_PROPERTY(QString createDate READ createDate CONSTANT)
    Q_PROPERTY(qorv::NumericKeyboard *numericKeyboard READ numericKeyboard CONSTANT)
    Q_PROPERTY(qorv::QORVInputTextModel *noteModel READ noteModel CONSTANT)
    /// The amount's message after the last confirmation ("" when it passed).
    Q_PROPERTY(QString amountError READ amountError NOTIFY amountErrorChanged)

public:
    explicit ShiftInputMoneyCtrl(
        ShiftActionEnum action, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The base start, then initKeyboard.
    void onInit() override;
    /// The keypad of the amount: money with up to the store's unit-price decimals (3 when it has
    /// none), suggested amounts, no maximum; its confirm key runs confirmFunc.
    void initKeyboard();

    [[nodiscard]] ShiftActionEnum action() const { return m_action; }
    [[nodiscard]] bool isOpenAction() const { return m_action == ShiftActionEnum::open; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString amountLabel() const;
    [[nodiscard]] QString createDate() const;
    [[nodiscard]] NumericKeyboard *numericKeyboard() const { return m_keyboard; }
    [[nodiscard]] QORVInputTextModel *noteModel() const { return m_noteModel; }
    [[nodiscard]] QString amountError() const { return m_amountError; }

    /// The amount field's check: empty -> the label + " không được để trống!"; the overflow text
    /// "Lỗi" -> "Dữ liệu quá lớn"; else "".
    Q_INVOKABLE QString validateAmount(const QString &text) const;
    /// Checks the amount; when it passes, closes the sheet with the amount (its whole part) and
    /// the trimmed note. False (the sheet stays, the message shows) when it does not.
    Q_INVOKABLE bool confirmFunc();
    /// What the form holds now, as the sheet would close with it; nothing while the amount is invalid.
    [[nodiscard]] std::optional<ShiftInputModel> result() const;

    /// The sheet this controller belongs to (UiBus's id).
    void setSheetId(quint64 id) { m_sheetId = id; }
    [[nodiscard]] quint64 sheetId() const { return m_sheetId; }

    /// The sheet's result as a map ("amount", "note") and back.
    static QVariantMap toVariant(const ShiftInputModel &model);
    static std::optional<ShiftInputModel> fromVariant(const QVariant &value);

Q_SIGNALS:
    void amountErrorChanged();
    /// A confirmation was refused: the view shows the field's message.
    void invalid();

private:
    Clock &m_clock;
    AppInfor &m_appInfor;

    void setAmountError(const QString &error);

    ShiftActionEnum m_action;
    NumericKeyboard *m_keyboard = nullptr;
    QORVInputTextModel *m_noteModel = nullptr;
    QString m_amountError;
    quint64 m_sheetId = 0;
};

} // namespace qorv
