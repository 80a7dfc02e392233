/*
 * Holds the state shared by the receipt and payment form and turns it into what the page shows,
 * leaving reading, saving and deleting to the derived class. Changes pass through the setters,
 * which notify the page; replacing the entry also updates the amount field's read-only state.
 * Opening an existing entry waits for the read and then fills the fields, whereas opening a new
 * one resets them first and then requests the type.
 */
#include "createreceiptpaymentctrl.h"

#include "platform/tr/tr.h"

#include <QDateTime>

namespace qorv::receiptpayment {

CreateReceiptPaymentCtrl::CreateReceiptPaymentCtrl(const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_amountField(new NumericKeyboard(this))
{
    // The form is the field's parent and deletes it; the mark keeps the QML engine from doing so.
    QQmlEngine::setObjectOwnership(m_amountField, QQmlEngine::CppOwnership);
    // The keypad shows the decimal point; the entry's links decide whether it edits.
    m_amountField->setIsPercent(true);
    // Rechecked only while a message is showing, so typing can clear it but an untouched form
    // shows no error before a save attempt.
    connect(m_amountField, &NumericKeyboard::textChanged, this, [this] {
        if (!m_amountError.isEmpty())
            setAmountError(checkAmount());
    });
}

QString CreateReceiptPaymentCtrl::title() const
{
    if (showEmptyState())
        return {};
    if (entryType() == 0)
        return isEdit() ? QStringLiteral("receiptPayment_detailReceiveTitle")
                        : QStringLiteral("receiptPayment_createReceive");
    return isEdit() ? QStringLiteral("receiptPayment_detailPaymentTitle")
                    : QStringLiteral("receiptPayment_createPayment");
}

QString CreateReceiptPaymentCtrl::buttonText() const
{
    return isEdit() ? QStringLiteral("receiptPayment_update") : QStringLiteral("receiptPayment_create");
}

void CreateReceiptPaymentCtrl::setNoteText(const QString &text)
{
    if (m_note == text)
        return;
    m_note = text;
    Q_EMIT noteTextChanged();
}

QString CreateReceiptPaymentCtrl::dateText() const
{
    // With a held text of "2025-03-04 09:15:00" this shows "04/03/2025"; an unreadable text shows
    // nothing.
    const QDateTime at = QDateTime::fromString(m_dateCreate, kDatePattern);
    return at.isValid() ? at.toString(kShownDayPattern) : QString();
}

QString CreateReceiptPaymentCtrl::checkAmount() const
{
    // Only blank text fails; "0", the value of a reset form, passes.
    if (!m_amountField->text().trimmed().isEmpty())
        return {};
    return m_tr.t(QStringLiteral("receiptPayment_labelAmount")) + m_tr.t(QStringLiteral("bills_errorEmpty"));
}

void CreateReceiptPaymentCtrl::fillDataBusinessType(const CreateReceiptPaymentModel &picked)
{
    // Changed on a copy and set whole, so that setEntry() can compare old with new and announce
    // the type.
    CreateReceiptPaymentModel next = m_entry;
    next.businessTypeName = picked.businessTypeName.value_or(QString());
    next.businessType = picked.businessType.value_or(0);
    setEntry(std::move(next));
}

void CreateReceiptPaymentCtrl::openNew(int type)
{
    // The reset drops the old entry but keeps its type; the request without an id then puts `type`
    // in its place.
    resetData();
    ReceiptPaymentByIdRequest request;
    request.type = type;
    getReceiptPaymentDetail(request);
}

void CreateReceiptPaymentCtrl::openEntry(qint64 comId, int type, qint64 id)
{
    ReceiptPaymentByIdRequest request;
    request.comId = comId;
    request.type = type;
    request.id = id;
    openAndFill(request);
}

QCoro::Task<> CreateReceiptPaymentCtrl::openAndFill(ReceiptPaymentByIdRequest request)
{
    const QPointer<CreateReceiptPaymentCtrl> self(this);
    // Kept aside because the request is moved away below. If 9 was asked for but the read failed
    // with 5 still held, the ids differ and the fields stay as they are.
    const std::optional<qint64> asked = request.id;
    co_await getReceiptPaymentDetail(std::move(request));
    // The fields follow only when the entry asked for is the one the form now holds.
    if (self && self->entry().id == asked)
        self->fillData();
}

void CreateReceiptPaymentCtrl::setEntry(CreateReceiptPaymentModel entry)
{
    // Compared before the old entry is overwritten.
    const bool typeChanged
        = entry.businessType != m_entry.businessType || entry.businessTypeName != m_entry.businessTypeName;
    m_entry = std::move(entry);
    // Follows the assignment, since isLinked() looks at the entry now held.
    m_amountField->setIsReadOnly(isLinked());
    // Sent on every call, as title, button, links and delete all derive from the entry.
    Q_EMIT modeChanged();
    if (typeChanged)
        Q_EMIT businessTypeChanged();
}

void CreateReceiptPaymentCtrl::setEmptySelect(bool on)
{
    if (m_emptySelect == on)
        return;
    m_emptySelect = on;
    Q_EMIT modeChanged();
}

void CreateReceiptPaymentCtrl::setAmountError(const QString &text)
{
    if (m_amountError == text)
        return;
    m_amountError = text;
    Q_EMIT amountErrorChanged();
}

void CreateReceiptPaymentCtrl::setDateCreate(const QString &text)
{
    if (m_dateCreate == text)
        return;
    m_dateCreate = text;
    Q_EMIT dateCreateChanged();
}

void CreateReceiptPaymentCtrl::setSaving(bool on)
{
    if (m_saving == on)
        return;
    m_saving = on;
    Q_EMIT savingChanged();
}

} // namespace qorv::receiptpayment
