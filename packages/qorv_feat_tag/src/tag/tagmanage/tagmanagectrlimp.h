#pragma once

#include "tagmanagectrl.h"

#include "controller/services.h"

namespace qorv::tag {

/// The management screen's controller. Its start registers the kind list's controller and the
/// policy's (each starts loading at once) and, on a tablet or desktop, the detail pane's; then it
/// builds the tabs.
class TagManageCtrlImp : public TagManageCtrl
{
    Q_OBJECT

public:
    explicit TagManageCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The route's controller: the registered TagManageCtrl, else a new one registered for the
    /// route's life.
    static TagManageCtrl *obtain(const Services &services = Services::process());

    void onInit() override;

    [[nodiscard]] TagCtrl *tagCtrl() const override { return m_tagCtrl; }
    [[nodiscard]] TagPolicyCtrl *tagPolicyCtrl() const override { return m_tagPolicyCtrl; }
    [[nodiscard]] TagDetailCtrl *detailCtrl() const override { return m_detailCtrl; }
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] QString title() const override;
    [[nodiscard]] QString screenTitle() const override;
    [[nodiscard]] QString listTitle() const override;
    [[nodiscard]] QString policyTitle() const override;
    [[nodiscard]] bool canViewTag() const override;
    [[nodiscard]] bool canViewPolicy() const override;
    [[nodiscard]] std::optional<DisplayConfigModel> listTagConfig() const override;
    [[nodiscard]] std::optional<DisplayConfigModel> policyConfig() const override;
    void initTabCtrl() override;
    bool switchToPolicy() override;
    void onChangeTab(int place) override;

    /// Registers the list's, the policy's and (tablet) the detail's controllers.
    void onCreateController();

private:
    [[nodiscard]] std::optional<DisplayConfigModel> config(const QString &code) const;
    /// The entry's display name, or the translation of `fallbackKey` when it has none.
    [[nodiscard]] QString nameOr(const std::optional<DisplayConfigModel> &entry, const QString &fallbackKey) const;

    // Services, resolved once.
    const Services m_services; ///< handed to the controllers it makes
    Registry &m_registry;
    AppInfor &m_appInfor;
    Permissions &m_permissions;

    const bool m_isTablet;
    TagCtrl *m_tagCtrl = nullptr;
    TagPolicyCtrl *m_tagPolicyCtrl = nullptr;
    TagDetailCtrl *m_detailCtrl = nullptr;
};

} // namespace qorv::tag
