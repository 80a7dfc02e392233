#pragma once

#include "controller/basegetxcontroller.h"

#include <QCoroTask>
#include <QQmlEngine>
#include <QVariantList>

namespace qorv::voucher {

/// The simple-voucher form: a new voucher, or an existing one to edit, save, delete or apply.
///
/// What the page binds: codeText, nameText, valueText (the discount as a money text, "," between
/// thousands), discountKind (0 percentage, 1 money), status, fromDateText/toDateText
/// ("dd/MM/yyyy"), the three error texts under the inputs (empty when none), isEdit, isSaving,
/// isTabletLayout, statusOptions and kindOptions ({key, label} in their order). It forwards
/// setCode/setName/setValueText as the user types, chooseKind, chooseStatus, selectDateFromDate,
/// selectDateToDate, save (create or update), and from the menu applyVoucher and deleteVoucher.
class CreateVoucherCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the simple-voucher form gets its controller from its route or the list")
    Q_PROPERTY(QString codeText READ codeText NOTIFY formChanged)
    Q_PROPERTY(QString nameText READ nameText NOTIFY formChanged)
    Q_PROPERTY(QString valueText READ valueText NOTIFY formChanged)
    Q_PROPERTY(int discountKind READ discountKind NOTIFY formChanged)
    Q_PROPERTY(int status READ status NOTIFY formChanged)
    Q_PROPERTY(QString fromDate READ fromDate NOTIFY formChanged)
    Q_PROPERTY(QString toDate READ toDate NOTIFY formChanged)
    Q_PROPERTY(QString fromDateText READ fromDateText NOTIFY formChanged)
    Q_PROPERTY(QString toDateText READ toDateText NOTIFY formChanged)
    Q_PROPERTY(QString codeError READ codeError NOTIFY errorsChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString valueError READ valueError NOTIFY errorsChanged)
    /// The message under the validity dates (an end before the start); empty when none.
    Q_PROPERTY(QString dateError READ dateError NOTIFY errorsChanged)
    Q_PROPERTY(bool isEdit READ isEdit CONSTANT)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// The status options: running and not running when creating, all four when editing.
    Q_PROPERTY(QVariantList statusOptions READ statusOptions CONSTANT)
    Q_PROPERTY(QVariantList kindOptions READ kindOptions CONSTANT)

public:
    using BaseGetxController::BaseGetxController;

    static inline const QString kCodeCreate = QStringLiteral("0901");
    static inline const QString kCodeUpdate = QStringLiteral("0903");
    static inline const QString kCodeDelete = QStringLiteral("0904");
    static inline const QString kCodeApply = QStringLiteral("0905");
    /// The apply sheet's page; its argument is the voucher (a VoucherModel).
    static inline const QString kApplyRoute = QStringLiteral("/voucher_apply");

    [[nodiscard]] virtual QString codeText() const = 0;
    [[nodiscard]] virtual QString nameText() const = 0;
    [[nodiscard]] virtual QString valueText() const = 0;
    [[nodiscard]] virtual int discountKind() const = 0;
    [[nodiscard]] virtual int status() const = 0;
    /// The validity as "yyyy-MM-dd HH:mm:ss".
    [[nodiscard]] virtual QString fromDate() const = 0;
    [[nodiscard]] virtual QString toDate() const = 0;
    [[nodiscard]] virtual QString fromDateText() const = 0;
    [[nodiscard]] virtual QString toDateText() const = 0;
    [[nodiscard]] virtual QString codeError() const = 0;
    [[nodiscard]] virtual QString nameError() const = 0;
    [[nodiscard]] virtual QString valueError() const = 0;
    [[nodiscard]] virtual QString dateError() const = 0;
    [[nodiscard]] virtual bool isEdit() const = 0;
    [[nodiscard]] virtual bool isSaving() const = 0;
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] virtual QVariantList statusOptions() const = 0;
    [[nodiscard]] virtual QVariantList kindOptions() const = 0;

    Q_INVOKABLE virtual void setCode(const QString &text) = 0;
    Q_INVOKABLE virtual void setName(const QString &text) = 0;
    /// The value as typed: rewritten as a money text without decimals, at most 100 for a percentage.
    /// Answers the text the field shows.
    Q_INVOKABLE virtual QString setValueText(const QString &text) = 0;
    /// The discount kind tapped (0 percentage, 1 money): a percentage over 100 becomes 0.
    Q_INVOKABLE virtual void chooseKind(int kind) = 0;
    Q_INVOKABLE virtual void chooseStatus(int status) = 0;
    /// The calendar of the first (last) day of validity.
    Q_INVOKABLE virtual void selectDateFromDate() = 0;
    Q_INVOKABLE virtual void selectDateToDate() = 0;
    /// The main button: creates (behind "0901") or updates (behind "0903"); nothing while a save
    /// or delete runs.
    Q_INVOKABLE virtual void save() = 0;
    /// The menu's apply entry: behind "0905", the apply sheet of this voucher.
    Q_INVOKABLE virtual void applyVoucher() = 0;
    /// The menu's delete entry: behind "0904", asks, then deletes; nothing while a save or delete runs.
    Q_INVOKABLE virtual void deleteVoucher() = 0;

Q_SIGNALS:
    void formChanged();
    void errorsChanged();
    void isSavingChanged();
};

} // namespace qorv::voucher
