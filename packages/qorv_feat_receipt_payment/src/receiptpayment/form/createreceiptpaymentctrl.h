#pragma once

#include "model/createreceiptpaymentmodel.h"
#include "model/receiptpaymentbyidrequest.h"

#include "controller/basegetxcontroller.h"
#include "keypad/numerickeyboard.h"

#include <QCoroTask>

#include <optional>

namespace qorv::receiptpayment {

/// The receipt-and-payment form: a new receipt or payment, or an existing entry shown, saved and
/// deleted. The amount lives in the keypad's logic (`amountField`), the note, the day and the
/// business type in the form. An entry linked to a bill or a warehouse document is shown with
/// its amount and note read-only and cannot be saved, only deleted.
///
/// On a phone it is "/create_receipt_payment" with the entry asked for as its argument; on a
/// tablet or desktop it is the pane beside the cash-book list, which hands it each entry through
/// `getReceiptPaymentDetail` (new: `resetData`, then the request with its type only; existing:
/// the request with store, type and id, then `fillData`). After a successful save it emits
/// `saved()`, after a successful delete `deleted()`; the pane then shows a new entry of the same
/// type (the form leaves the edit mode), and the list reloads through those signals.
class CreateReceiptPaymentCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the cash-book routes make their controllers")
    /// The app bar's title (a translation key; empty in the wide pane's empty state).
    Q_PROPERTY(QString title READ title NOTIFY modeChanged)
    /// "Cập nhật" for an existing entry, else "Tạo" (translation keys).
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY modeChanged)
    /// The form holds an existing entry (one with an id).
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY modeChanged)
    /// No entry was handed to the form yet.
    Q_PROPERTY(bool isEmptySelect READ isEmptySelect NOTIFY modeChanged)
    /// The wide pane's empty state: its hint text instead of the fields.
    Q_PROPERTY(bool showEmptyState READ showEmptyState NOTIFY modeChanged)
    /// The entry is linked to a bill or a warehouse document.
    Q_PROPERTY(bool isLinked READ isLinked NOTIFY modeChanged)
    /// The app bar's delete: any entry with an id, linked ones included.
    Q_PROPERTY(bool showDelete READ showDelete NOTIFY modeChanged)
    /// 0 receipt, 1 payment.
    Q_PROPERTY(int entryType READ entryType NOTIFY modeChanged)
    /// The amount's text and keypad.
    Q_PROPERTY(qorv::NumericKeyboard *amountField READ amountField CONSTANT)
    /// The store's number of decimals of amounts.
    Q_PROPERTY(int amountDecimals READ amountDecimals NOTIFY modeChanged)
    /// The amount's message after a save attempt (empty when it passes).
    Q_PROPERTY(QString amountError READ amountError NOTIFY amountErrorChanged)
    Q_PROPERTY(QString noteText READ noteText WRITE setNoteText NOTIFY noteTextChanged)
    /// The entry's business type's name (empty: none chosen).
    Q_PROPERTY(QString businessTypeName READ businessTypeName NOTIFY businessTypeChanged)
    /// The entry's date and time, "yyyy-MM-dd HH:mm:ss".
    Q_PROPERTY(QString dateCreate READ dateCreate NOTIFY dateCreateChanged)
    /// The entry's day as shown, "dd/MM/yyyy".
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateCreateChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// A save or a delete is on its way (a second press does nothing).
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY savingChanged)

public:
    static inline const QString kDatePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    static inline const QString kMinutePattern = QStringLiteral("yyyy-MM-dd HH:mm");
    static inline const QString kShownDayPattern = QStringLiteral("dd/MM/yyyy");

    explicit CreateReceiptPaymentCtrl(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The entry as the form holds it.
    [[nodiscard]] const CreateReceiptPaymentModel &entry() const { return m_entry; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString buttonText() const;
    [[nodiscard]] bool isEdit() const { return m_entry.id.has_value(); }
    [[nodiscard]] bool isEmptySelect() const { return m_emptySelect; }
    [[nodiscard]] bool showEmptyState() const { return isTabletLayout() && m_emptySelect; }
    [[nodiscard]] bool isLinked() const { return m_entry.billId.has_value() || m_entry.rsInOutWardId.has_value(); }
    [[nodiscard]] bool showDelete() const { return !showEmptyState() && m_entry.id.has_value(); }
    [[nodiscard]] int entryType() const { return m_entry.type.value_or(0); }
    [[nodiscard]] NumericKeyboard *amountField() const { return m_amountField; }
    [[nodiscard]] virtual int amountDecimals() const = 0;
    [[nodiscard]] QString amountError() const { return m_amountError; }
    [[nodiscard]] QString noteText() const { return m_note; }
    void setNoteText(const QString &text);
    [[nodiscard]] QString businessTypeName() const { return m_entry.businessTypeName.value_or(QString()); }
    [[nodiscard]] QString dateCreate() const { return m_dateCreate; }
    [[nodiscard]] QString dateText() const;
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] bool isSaving() const { return m_saving; }

    /// The amount's check: the label and " không được để trống!" for an empty text.
    [[nodiscard]] QString checkAmount() const;
    /// The body a save sends now: the store, the date with 00 seconds, the note trimmed and the
    /// amount read back from its text.
    [[nodiscard]] virtual CreateReceiptPaymentModel saveBody() const = 0;

    /// Targets the form: an existing entry (store, type and id: read from the back-end), a new
    /// one of a type (the type only), or on a phone the route's entry (nothing given).
    virtual QCoro::Task<> getReceiptPaymentDetail(std::optional<ReceiptPaymentByIdRequest> receipPayment = std::nullopt)
        = 0;
    /// The fields take the entry's amount, note and date.
    virtual void fillData() = 0;
    /// A new entry of the same type: amount "0", no note, the current time.
    virtual void resetData() = 0;
    /// Checks the amount and saves (create, or update of an existing entry).
    virtual QCoro::Task<> createReceiptPayment() = 0;
    /// Deletes the entry shown (after the confirmation).
    virtual QCoro::Task<> deleteReceiptPayment() = 0;
    /// The day picker; the picked day keeps the entry's time of day.
    virtual QCoro::Task<> selectDate() = 0;
    /// The business-type picker; its choice becomes the entry's.
    virtual QCoro::Task<> getBusinessType() = 0;
    /// Takes the picker's choice: its business type's id (0 when none) and name (empty when none).
    void fillDataBusinessType(const CreateReceiptPaymentModel &picked);
    /// Takes a picked day: the entry's time of day is kept, and never later than now.
    virtual void setPickedDay(const QDate &day) = 0;

    // What the pages call.
    /// The save button.
    Q_INVOKABLE void save() { createReceiptPayment(); }
    /// The app bar's delete: asks, then deletes.
    Q_INVOKABLE virtual void askDelete() = 0;
    /// The business-type row.
    Q_INVOKABLE void pickBusinessType() { getBusinessType(); }
    /// The date row.
    Q_INVOKABLE void pickDate() { selectDate(); }
    /// The wide pane: a new entry of `type` (0 receipt, 1 payment).
    Q_INVOKABLE void openNew(int type);
    /// The wide pane: the entry `id` of the store `comId`, read and filled in.
    Q_INVOKABLE void openEntry(qint64 comId, int type, qint64 id);

Q_SIGNALS:
    void modeChanged();
    void amountErrorChanged();
    void noteTextChanged();
    void businessTypeChanged();
    void dateCreateChanged();
    void savingChanged();
    /// An entry was created or updated (the back-end said so).
    void saved();
    /// An entry was deleted (the back-end said so).
    void deleted();

protected:
    void setEntry(CreateReceiptPaymentModel entry);
    void setEmptySelect(bool on);
    void setAmountError(const QString &text);
    void setDateCreate(const QString &text);
    void setSaving(bool on);

private:
    QCoro::Task<> openAndFill(ReceiptPaymentByIdRequest request);

    NumericKeyboard *m_amountField;
    CreateReceiptPaymentModel m_entry;
    QString m_note;
    QString m_dateCreate;
    QString m_amountError;
    bool m_emptySelect = false;
    bool m_saving = false;
};

} // namespace qorv::receiptpayment
