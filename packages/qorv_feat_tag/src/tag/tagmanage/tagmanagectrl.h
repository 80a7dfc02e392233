#pragma once

#include "tagfiltermodel.h"

#include "tagdetail/tagdetailctrl.h"
#include "taglist/tagctrl.h"
#include "tagpolicy/tagpolicyctrl.h"

#include "controller/basegetxcontroller.h"
#include "models/recordlistmodel.h"
#include "session/appinfor/displayconfigmodel.h"

namespace qorv::tag {

/// The member-card management screen ("/tag_setting"): up to two tabs, the kind list ("DST",
/// behind "1002") and the upgrade policy ("CST", behind "1101"), ordered by their display
/// positions. It makes the kind list's and the policy's controllers (and, on a tablet or desktop,
/// the detail pane's), which live as long as it does.
class TagManageCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the member-card management route makes its controller")
    /// The type of the selected tab: 0 the list, 1 the policy.
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    /// The place of the selected tab in `tabs` (the phone tab bar's index).
    Q_PROPERTY(int tabPlace READ tabPlace NOTIFY tabIndexChanged)
    /// The tabs in their order; each row's record is {type, title, position, icon}.
    Q_PROPERTY(qorv::RecordListModelBase *tabs READ tabsModel CONSTANT)
    Q_PROPERTY(bool hasListTab READ hasListTab NOTIFY tabsChanged)
    Q_PROPERTY(bool hasPolicyTab READ hasPolicyTab NOTIFY tabsChanged)
    /// The phone's tab bar shows (both tabs exist).
    Q_PROPERTY(bool showTabBar READ showTabBar NOTIFY tabsChanged)
    Q_PROPERTY(qorv::tag::TagCtrl *tagCtrl READ tagCtrl CONSTANT)
    /// The policy tab's controller.
    Q_PROPERTY(qorv::tag::TagPolicyCtrl *tagPolicyCtrl READ tagPolicyCtrl CONSTANT)
    /// The detail pane's controller on a tablet or desktop; none on a phone.
    Q_PROPERTY(qorv::tag::TagDetailCtrl *detailCtrl READ detailCtrl CONSTANT)
    /// The phone app bar's title: the policy's name on the policy tab, else the screen's.
    Q_PROPERTY(QString title READ title NOTIFY titlesChanged)
    /// The screen's name ("CARD" entry, else "Thẻ"), the wide screen's title without tabs.
    Q_PROPERTY(QString screenTitle READ screenTitle NOTIFY titlesChanged)
    /// The "DST" and "CST" names for the wide panes (empty: the pane's own default).
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY titlesChanged)
    Q_PROPERTY(QString policyTitle READ policyTitle NOTIFY titlesChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)

public:
    using BaseGetxController::BaseGetxController;

    static inline const QString kRoute = QStringLiteral("/tag_setting");
    static inline const QString kCodeList = QStringLiteral("1002");
    static inline const QString kCodePolicy = QStringLiteral("1101");
    static inline const QString kConfigCard = QStringLiteral("CARD");
    static inline const QString kConfigList = QStringLiteral("DST");
    static inline const QString kConfigPolicy = QStringLiteral("CST");

    [[nodiscard]] int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int type);
    [[nodiscard]] int tabPlace() const;
    [[nodiscard]] RecordListModelBase *tabsModel() { return &m_tabs; }
    [[nodiscard]] const QList<TagFilterModel> &listTab() const { return m_tabs.items(); }
    [[nodiscard]] bool hasListTab() const { return placeOf(TagFilterModel::kList) >= 0; }
    [[nodiscard]] bool hasPolicyTab() const { return placeOf(TagFilterModel::kPolicy) >= 0; }
    [[nodiscard]] bool showTabBar() const { return hasListTab() && hasPolicyTab(); }
    [[nodiscard]] int placeOf(int type) const;

    [[nodiscard]] virtual TagCtrl *tagCtrl() const = 0;
    [[nodiscard]] virtual TagPolicyCtrl *tagPolicyCtrl() const = 0;
    [[nodiscard]] virtual TagDetailCtrl *detailCtrl() const = 0;
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] virtual QString title() const = 0;
    [[nodiscard]] virtual QString screenTitle() const = 0;
    [[nodiscard]] virtual QString listTitle() const = 0;
    [[nodiscard]] virtual QString policyTitle() const = 0;

    [[nodiscard]] virtual bool canViewTag() const = 0;
    [[nodiscard]] virtual bool canViewPolicy() const = 0;
    [[nodiscard]] virtual std::optional<DisplayConfigModel> listTagConfig() const = 0;
    [[nodiscard]] virtual std::optional<DisplayConfigModel> policyConfig() const = 0;

    /// Builds the tabs from the display entries and the permissions.
    virtual void initTabCtrl() = 0;
    /// Moves to the policy tab, when the screen has one; false otherwise.
    virtual bool switchToPolicy() = 0;

    // What the pages call.
    /// A tap on the phone tab bar's tab at `place`; the policy reloads when it is chosen.
    Q_INVOKABLE virtual void onChangeTab(int place) = 0;
    /// A tap on the wide chooser's row of `type`.
    Q_INVOKABLE void selectTab(int type) { setTabIndex(type); }

Q_SIGNALS:
    void tabIndexChanged();
    void tabsChanged();
    void titlesChanged();

protected:
    void setTabs(QList<TagFilterModel> tabs);

    RecordListModel<TagFilterModel> m_tabs;

private:
    int m_tabIndex = 0;
};

} // namespace qorv::tag
