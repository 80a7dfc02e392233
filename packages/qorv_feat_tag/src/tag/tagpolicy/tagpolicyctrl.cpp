/*
 * Holds the policy being edited, its rows and the text fields of the edit sheet. getTagPolicy
 * turns a condition into field texts, the setters regroup or filter what is typed, and
 * editedCondition turns the texts back into a condition that updateListTagCondition can put into
 * the rows. Rows and policy are separate states: ticks and edits change m_conditions, while
 * m_policy keeps the conditions it was last given. Most setters return early on an unchanged
 * value, so bound views get no needless signals.
 */
#include "tagpolicyctrl.h"

#include "tagcollection.h"

#include "inputs/numbertext.h"
#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

#include <cmath>

namespace qorv::tag {

namespace {
/// A money field's edit regrouped as money text, caret at the end.
QString regrouped(const QString &text)
{
    // Empty text must stay empty, because getValue reads it as no value and the hints disappear
    // with it.
    if (text.isEmpty())
        return text;
    return NumberText::regroup(EditValue{text, int(text.size()), int(text.size())}).text;
}
} // namespace

QString TagPolicyCtrl::upgradeTypeLabel() const
{
    return TagCollection::labelKeyOf(upgradeType());
}

QVariantList TagPolicyCtrl::upgradeTypes()
{
    QVariantList out;
    for (const TagCollection::UpgradeType &t : TagCollection::mapChangeTagPolicy())
        out.append(QVariantMap{{QStringLiteral("type"), t.type}, {QStringLiteral("label"), t.labelKey}});
    return out;
}

QString TagPolicyCtrl::applyDateText() const
{
    return m_applyDate.toString(QStringLiteral("dd/MM/yyyy"));
}

QString TagPolicyCtrl::editCardName() const
{
    return m_editing ? m_editing->cardName.value_or(QString()) : QString();
}

bool TagPolicyCtrl::editIsDefault() const
{
    return m_editing && m_editing->isDefault.value_or(false);
}

void TagPolicyCtrl::setUpgradeValueText(const QString &text)
{
    // The default kind's value stays "0".
    const QString next = editIsDefault() ? m_upgradeValueText : regrouped(text);
    // For the default kind next is the current text, so any typed edit ends here.
    if (next == m_upgradeValueText)
        return;
    m_upgradeValueText = next;
    // Typing something answers the required-field message; clearing the field does not bring it
    // back until editedCondition runs again.
    if (!m_upgradeValueText.isEmpty())
        m_upgradeValueError.clear();
    Q_EMIT formChanged();
}

void TagPolicyCtrl::setUpgradeTimeText(const QString &text)
{
    QString digits;
    // Drops everything but digits, so "12 m" becomes "12".
    for (const QChar c : text)
        if (c.isDigit())
            digits.append(c);
    if (digits == m_upgradeTimeText)
        return;
    m_upgradeTimeText = digits;
    Q_EMIT formChanged();
}

void TagPolicyCtrl::setAccumValueText(const QString &text)
{
    const QString next = regrouped(text);
    if (next == m_accumValueText)
        return;
    m_accumValueText = next;
    Q_EMIT formChanged();
}

void TagPolicyCtrl::setRedeemValueText(const QString &text)
{
    const QString next = regrouped(text);
    if (next == m_redeemValueText)
        return;
    m_redeemValueText = next;
    Q_EMIT formChanged();
}

QString TagPolicyCtrl::accumHint() const
{
    if (m_accumValueText.isEmpty())
        return {};
    return m_accumValueText + m_tr.t(QStringLiteral("product_vnd")) + QStringLiteral(" = ")
        + m_tr.t(QStringLiteral("tag_onePoint"));
}

QString TagPolicyCtrl::redeemHint() const
{
    if (m_redeemValueText.isEmpty())
        return {};
    return m_tr.t(QStringLiteral("tag_onePoint")) + QStringLiteral(" = ") + m_redeemValueText
        + m_tr.t(QStringLiteral("product_vnd"));
}

QString TagPolicyCtrl::tagItem(std::optional<double> value)
{
    // No value and zero stay distinct: none gives an empty field, while 0 gives the text for zero.
    return value ? CurrencyUtils::formatCurrencyForeign(*value) : QString();
}

std::optional<qint64> TagPolicyCtrl::getValue(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // The fraction is dropped, not rounded: 12.9 gives 12 and -12.9 gives -12.
    return qint64(std::trunc(CurrencyUtils::formatNumberCurrency(text)));
}

// Writes the fields directly instead of through their setters. setUpgradeValueText would ignore
// the new text for a default kind, and one formChanged at the end covers all four fields. The old
// error is cleared so that it does not show for the next kind.
void TagPolicyCtrl::getTagPolicy(const TagCondition &condition)
{
    setEditing(condition);
    // Keeps none as none, so a missing amount does not turn into 0.
    const auto asDouble = [](std::optional<qint64> v) { return v ? std::optional<double>(double(*v)) : std::nullopt; };
    m_upgradeValueText
        = condition.isDefault.value_or(false) ? QStringLiteral("0") : tagItem(asDouble(condition.upgradeValue));
    m_upgradeTimeText = tagItem(condition.upgradeTime);
    m_redeemValueText = tagItem(asDouble(condition.redeemValue));
    m_accumValueText = tagItem(asDouble(condition.accumValue));
    m_upgradeValueError.clear();
    Q_EMIT formChanged();
}

std::optional<TagCondition> TagPolicyCtrl::editedCondition()
{
    if (!m_editing)
        return std::nullopt;
    // Blanks alone count as empty, but "0" passes, which lets the default kind's fixed value
    // through.
    if (m_upgradeValueText.trimmed().isEmpty()) {
        m_upgradeValueError
            = m_tr.t(QStringLiteral("tag_listOfApplyCard_upgradeValue")) + m_tr.t(QStringLiteral("bills_errorEmpty"));
        Q_EMIT formChanged();
        return std::nullopt;
    }
    // Starts from a fresh condition, so a field that is not copied from m_editing or read from the
    // form below is left at its default. A new field of TagCondition has to be added here to
    // survive an edit.
    TagCondition edited;
    edited.cardId = m_editing->cardId;
    edited.cardName = m_editing->cardName;
    edited.desc = m_editing->desc;
    edited.isDefault = m_editing->isDefault;
    edited.accumValue = getValue(m_accumValueText);
    edited.redeemValue = getValue(m_redeemValueText);
    edited.upgradeValue = getValue(m_upgradeValueText);
    // An empty time stays none, so clearing the field removes the limit value instead of storing
    // 0.
    edited.upgradeTime = m_upgradeTimeText.isEmpty()
        ? std::nullopt
        : std::optional<double>(CurrencyUtils::formatNumberCurrency(m_upgradeTimeText));
    edited.checked = true;
    edited.checkLocal = true;
    return edited;
}

void TagPolicyCtrl::updateListTagCondition(const TagCondition &condition)
{
    // The loop goes on after a match, so every row with the same cardId is replaced.
    for (int row = 0; row < m_conditions.count(); ++row) {
        if (m_conditions.at(row).cardId == condition.cardId)
            m_conditions.replace(row, condition);
    }
}

QList<TagCondition> TagPolicyCtrl::checkedConditions() const
{
    QList<TagCondition> out;
    for (const TagCondition &c : m_conditions.items())
        if (c.checked)
            out.append(c);
    return out;
}

void TagPolicyCtrl::updateTagPolicy(int place)
{
    if (place < 0 || place >= m_conditions.count())
        return;
    // Changes a copy and hands it back through replace, so the change goes through the model.
    TagCondition c = m_conditions.at(place);
    c.checked = !c.checked;
    m_conditions.replace(place, c);
}

void TagPolicyCtrl::setUpgradeType(int type)
{
    // The stored type is optional, and none equals no number: setting 0 over none is still stored
    // and signalled, although upgradeType() already read 0.
    if (m_policy.upgradeType == type)
        return;
    m_policy.upgradeType = type;
    Q_EMIT policyChanged();
}

void TagPolicyCtrl::setPolicy(TagPolicyResponse policy)
{
    // The rows are set even if the policy equals the stored one, because local ticks and edits
    // live only in the rows and a reload has to undo them. Both this line and the comparison must
    // come before the move, which empties policy.
    m_conditions.setItems(policy.conditions);
    const bool changed = !(policy == m_policy);
    m_policy = std::move(policy);
    if (changed)
        Q_EMIT policyChanged();
}

void TagPolicyCtrl::setApplyDate(const QDateTime &date)
{
    if (date == m_applyDate)
        return;
    m_applyDate = date;
    Q_EMIT applyDateChanged();
}

void TagPolicyCtrl::setUpdating(bool on)
{
    if (on == m_updating)
        return;
    m_updating = on;
    Q_EMIT updatingChanged();
}

void TagPolicyCtrl::setEditing(std::optional<TagCondition> condition)
{
    // Emits without comparing, so opening the same kind again also refreshes the sheet's name and
    // default flag.
    m_editing = std::move(condition);
    Q_EMIT editChanged();
}

} // namespace qorv::tag
