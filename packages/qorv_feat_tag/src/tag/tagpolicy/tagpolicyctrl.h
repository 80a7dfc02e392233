#pragma once

#include "tagconditionlistmodel.h"

#include "model/tagcondition.h"
#include "model/tagpolicyresponse.h"
#include "model/tagpolicyupdaterequest.h"

#include "controller/basesearchappbarcontroller.h"

#include <QCoroTask>
#include <QDateTime>
#include <QVariantList>

#include <optional>

namespace qorv::tag {

/// The store's member-card upgrade policy as the policy screen edits it: the conditions (one per
/// kind), what moves customers between kinds, the apply date, and the edit sheet of one kind.
/// Ticks, edits, the type and the date stay local until "Cập nhật" succeeds; the reload after
/// it replaces them. The management screen makes it (registered under TagPolicyCtrl) and shows
/// its page as the policy tab; the upgrade-type chooser pane of the wide screen shares it.
class TagPolicyCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the member-card management screen and the policy route make it")
    /// The rows, one per kind (see TagConditionListModel for the keys a row draws).
    Q_PROPERTY(qorv::RecordListModelBase *conditions READ conditionsModel CONSTANT)
    /// The policy's upgrade type (0 when none) and its label key ("tag_policyRank_totalTarget",
    /// "tag_policyRank_totalDeposit"; a type outside the map shows the deposit label).
    Q_PROPERTY(int upgradeType READ upgradeType NOTIFY policyChanged)
    Q_PROPERTY(QString upgradeTypeLabel READ upgradeTypeLabel NOTIFY policyChanged)
    /// The choosers' rows, in order: [{type, label}] (label a translation key).
    Q_PROPERTY(QVariantList upgradeTypes READ upgradeTypes CONSTANT)
    /// The apply date as "dd/MM/yyyy".
    Q_PROPERTY(QString applyDateText READ applyDateText NOTIFY applyDateChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// An update is on its way: "Cập nhật" does nothing until it ends.
    Q_PROPERTY(bool isUpdating READ isUpdating NOTIFY updatingChanged)
    // The edit sheet of one kind.
    Q_PROPERTY(QString editCardName READ editCardName NOTIFY editChanged)
    /// The default kind's upgrade value is 0 and cannot be edited.
    Q_PROPERTY(bool editIsDefault READ editIsDefault NOTIFY editChanged)
    Q_PROPERTY(QString upgradeValueText READ upgradeValueText WRITE setUpgradeValueText NOTIFY formChanged)
    Q_PROPERTY(QString upgradeTimeText READ upgradeTimeText WRITE setUpgradeTimeText NOTIFY formChanged)
    Q_PROPERTY(QString accumValueText READ accumValueText WRITE setAccumValueText NOTIFY formChanged)
    Q_PROPERTY(QString redeemValueText READ redeemValueText WRITE setRedeemValueText NOTIFY formChanged)
    /// The required-field message under the upgrade value after a refused "Hoàn thành"; empty
    /// otherwise.
    Q_PROPERTY(QString upgradeValueError READ upgradeValueError NOTIFY formChanged)
    /// "<accumulation> ₫ = 1 điểm" and "1 điểm = <redeem> ₫" while their fields hold text; empty
    /// otherwise.
    Q_PROPERTY(QString accumHint READ accumHint NOTIFY formChanged)
    Q_PROPERTY(QString redeemHint READ redeemHint NOTIFY formChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    [[nodiscard]] RecordListModelBase *conditionsModel() { return &m_conditions; }
    [[nodiscard]] const QList<TagCondition> &conditions() const { return m_conditions.items(); }
    [[nodiscard]] const TagPolicyResponse &policy() const { return m_policy; }
    [[nodiscard]] int upgradeType() const { return m_policy.upgradeType.value_or(0); }
    [[nodiscard]] QString upgradeTypeLabel() const;
    [[nodiscard]] static QVariantList upgradeTypes();
    [[nodiscard]] QDateTime applyDate() const { return m_applyDate; }
    [[nodiscard]] QString applyDateText() const;
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] bool isUpdating() const { return m_updating; }

    [[nodiscard]] QString editCardName() const;
    [[nodiscard]] bool editIsDefault() const;
    [[nodiscard]] const std::optional<TagCondition> &editing() const { return m_editing; }
    [[nodiscard]] QString upgradeValueText() const { return m_upgradeValueText; }
    [[nodiscard]] QString upgradeTimeText() const { return m_upgradeTimeText; }
    [[nodiscard]] QString accumValueText() const { return m_accumValueText; }
    [[nodiscard]] QString redeemValueText() const { return m_redeemValueText; }
    /// Each edit of a money field is regrouped as money text, caret at the end; the upgrade time
    /// keeps its digits only.
    void setUpgradeValueText(const QString &text);
    void setUpgradeTimeText(const QString &text);
    void setAccumValueText(const QString &text);
    void setRedeemValueText(const QString &text);
    [[nodiscard]] QString upgradeValueError() const { return m_upgradeValueError; }
    [[nodiscard]] QString accumHint() const;
    [[nodiscard]] QString redeemHint() const;

    /// "" for none, else the money text of the number.
    [[nodiscard]] static QString tagItem(std::optional<double> value);
    /// None for "", else the number read from the money text, cut toward zero.
    [[nodiscard]] static std::optional<qint64> getValue(const QString &text);

    /// Loads the policy; only the answer of the latest load is applied.
    virtual QCoro::Task<> getAllTagPolicy() = 0;
    /// Fills the four fields from `condition` (the default kind's upgrade value reads "0").
    void getTagPolicy(const TagCondition &condition);
    /// The edited condition of the sheet: validated (nothing when the upgrade value is empty, and
    /// the message shows), checked and marked edited.
    [[nodiscard]] std::optional<TagCondition> editedCondition();
    /// Replaces every row of `condition`'s kind by it.
    void updateListTagCondition(const TagCondition &condition);
    /// The update of the ticked conditions, in list order, with the apply date.
    [[nodiscard]] virtual TagPolicyUpdateRequest getTagPolicyUpdateRequest(
        const QList<TagCondition> &conditions) const = 0;
    /// The ticked conditions, in list order (the default kind only when its own flag is set).
    [[nodiscard]] QList<TagCondition> checkedConditions() const;
    /// Sends the update (behind permission "1102"); ends at once while one is on its way.
    virtual QCoro::Task<> sendUpdate() = 0;
    virtual QCoro::Task<> pickApplyDate() = 0;
    virtual QCoro::Task<> pickUpgradeType() = 0;
    virtual QCoro::Task<> openEditSheet(int place) = 0;

    // What the views call.
    Q_INVOKABLE virtual void onRefresh() = 0;
    /// A row's tick box: toggles `checked` of the row at `place` (the default kind's box does not
    /// call it).
    Q_INVOKABLE void updateTagPolicy(int place);
    /// A tap on a row: behind permission "1102", the edit sheet of the row's kind.
    Q_INVOKABLE virtual void editRow(int place) = 0;
    /// The sheet's "Hoàn thành": closes sheet `sheetId` with the edited condition when valid.
    Q_INVOKABLE virtual void getDataItemTag(int sheetId) = 0;
    /// "Cập nhật".
    Q_INVOKABLE virtual void updateAllTagPolicy() = 0;
    /// The apply-date box: the date picker, from yesterday on.
    Q_INVOKABLE virtual void selectDateApply() = 0;
    /// The phone's upgrade-type row: the chooser sheet; its "Xác nhận" sets the type.
    Q_INVOKABLE virtual void changePolicy() = 0;
    /// The wide chooser pane: the type is set at every tap.
    Q_INVOKABLE void setUpgradeType(int type);

Q_SIGNALS:
    void policyChanged();
    void applyDateChanged();
    void updatingChanged();
    void editChanged();
    void formChanged();

protected:
    void setPolicy(TagPolicyResponse policy);
    void setApplyDate(const QDateTime &date);
    void setUpdating(bool on);
    void setEditing(std::optional<TagCondition> condition);

    TagConditionListModel m_conditions;

private:
    // Starts as comId 0, id 0, type 0, no conditions and no date.
    TagPolicyResponse m_policy{0, 0, 0, {}, {}};
    QDateTime m_applyDate;
    bool m_updating = false;
    std::optional<TagCondition> m_editing;
    QString m_upgradeValueText;
    QString m_upgradeTimeText;
    QString m_accumValueText;
    QString m_redeemValueText;
    QString m_upgradeValueError;
};

} // namespace qorv::tag
