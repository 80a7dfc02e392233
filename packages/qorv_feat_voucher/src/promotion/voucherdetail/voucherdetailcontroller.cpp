/*
 * Keeps the part of the promotion form that needs no record: the code and name texts, three option
 * flags and the saving state, each announced by its signal when it changes. An "edited" flag
 * beside each text decides whether an empty field shows its message. The user's setters raise the
 * flags, checkHeader() raises both before a save, and loadHeader() lowers them when the form fills
 * itself.
 */
#include "voucherdetailcontroller.h"

#include "datefilter/timefilterdatetimeext.h"
#include "platform/tr/tr.h"

namespace qorv::promotion {

QString VoucherDetailController::title() const
{
    return m_tr.t(
        isCreate() ? QStringLiteral("promotion_promotionCreate") : QStringLiteral("promotion_promotionDetail"));
}

QStringList VoucherDetailController::tabNames() const
{
    // Translated once, when the page first asks.
    static const QStringList names{m_tr.t(QStringLiteral("promotion_promotionDetail")),
        m_tr.t(QStringLiteral("promotion_promotionCondition")), m_tr.t(QStringLiteral("promotion_promotionHistory"))};
    return names;
}

QString VoucherDetailController::saveButtonText() const
{
    return m_tr.t(isCreate() ? QStringLiteral("promotion_promotionCreate") : QStringLiteral("promotion_update"));
}

void VoucherDetailController::setSaving(bool on)
{
    if (m_isSaving == on)
        return;
    m_isSaving = on;
    Q_EMIT isSavingChanged();
}

void VoucherDetailController::setCodeText(const QString &text)
{
    // The same text is ignored only once the field counts as edited. Setting "" on an untouched
    // empty field must still raise the flag, or codeError() would stay silent.
    if (m_codeText == text && m_codeEdited)
        return;
    m_codeText = text;
    m_codeEdited = true;
    Q_EMIT codeTextChanged();
}

void VoucherDetailController::setNameText(const QString &text)
{
    if (m_nameText == text && m_nameEdited)
        return;
    m_nameText = text;
    m_nameEdited = true;
    Q_EMIT nameTextChanged();
}

QString VoucherDetailController::codeError() const
{
    if (!m_codeEdited || !m_codeText.isEmpty())
        return {};
    return m_tr.t(QStringLiteral("promotion_promotionCode")) + m_tr.t(QStringLiteral("bills_errorEmpty"));
}

QString VoucherDetailController::nameError() const
{
    if (!m_nameEdited || !m_nameText.isEmpty())
        return {};
    return m_tr.t(QStringLiteral("promotion_promotionName")) + m_tr.t(QStringLiteral("bills_errorEmpty"));
}

bool VoucherDetailController::checkHeader()
{
    // codeError is notified by codeTextChanged, so raising the flag has to emit that signal
    // although the text itself is unchanged.
    if (!m_codeEdited) {
        m_codeEdited = true;
        Q_EMIT codeTextChanged();
    }
    if (!m_nameEdited) {
        m_nameEdited = true;
        Q_EMIT nameTextChanged();
    }
    return !m_codeText.isEmpty() && !m_nameText.isEmpty();
}

void VoucherDetailController::loadHeader(const QString &code, const QString &name)
{
    // Both flags and both texts are set before the first signal, so a binding that reads during it
    // can't meet a lowered flag with an old text.
    m_codeEdited = false;
    m_nameEdited = false;
    m_codeText = code;
    m_nameText = name;
    Q_EMIT codeTextChanged();
    Q_EMIT nameTextChanged();
}

void VoucherDetailController::setBirthday(bool on)
{
    if (m_birthday == on)
        return;
    m_birthday = on;
    Q_EMIT birthdayChanged();
}

void VoucherDetailController::setAutoApply(bool on)
{
    if (m_autoApply == on)
        return;
    m_autoApply = on;
    Q_EMIT autoApplyChanged();
}

void VoucherDetailController::setFixedQuantity(bool on)
{
    if (m_fixedQuantity == on)
        return;
    m_fixedQuantity = on;
    Q_EMIT fixedQuantityChanged();
}

QString VoucherDetailController::startText() const
{
    return TimeFilterDateTimeExt::toStr(startTime());
}

QString VoucherDetailController::endText() const
{
    return hasEndTime() ? TimeFilterDateTimeExt::toStr(endTime()) : QString();
}

} // namespace qorv::promotion
