#pragma once

#include "displayconfigdetailctrl.h"
#include "repository/displayconfigrepository.h"

namespace qorv {

/// The detail of one top-level function. Saving renumbers the shown sub-functions consecutively
/// from the first one's position and sends the whole record back.
class DisplayConfigDetailCtrlImp : public DisplayConfigDetailCtrl
{
    Q_OBJECT

public:
    /// `argument`: the function to show at once (the phone route's); `openedByRoute`: a successful
    /// save goes back to the list.
    explicit DisplayConfigDetailCtrlImp(std::optional<DisplayConfigArgument> argument = std::nullopt,
        bool openedByRoute = false, const Services &services = Services::process(), QObject *parent = nullptr);

    void onInit() override;

    void initData(const DisplayConfigArgument &argument) override;
    void reorder(int oldIndex, int newIndex) override;
    void updateChildActiveStatus(bool on, int index) override;
    void updateParentActiveStatus(bool on) override;
    void setChildName(int index, const QString &text) override;
    void startEditing(int index) override;
    void finishEditing(int index) override;
    [[nodiscard]] bool isDataValid() const override;
    [[nodiscard]] DisplayConfigInfo getRequest() const override;
    QCoro::Task<> submit() override;
    void save() override;

    /// The record to save: the edited function (its name as typed), the shown sub-functions in
    /// their order (names trimmed, positions from `startPosition` on, or their own without one),
    /// every other entry unchanged, all sorted by position.
    [[nodiscard]] static DisplayConfigInfo buildRequest(const DisplayConfigInfo &record,
        const DisplayConfigModel &parent, bool parentActive, const QString &parentName,
        const QList<DisplayConfigModel> &children, const QList<QString> &childNames, const QList<bool> &childActives,
        std::optional<int> startPosition);

private:
    Registry &m_registry;
    Router &m_router;
    Permissions &m_permissions;

    std::optional<DisplayConfigArgument> m_argument;
    const bool m_openedByRoute;
    DisplayConfigRepository m_displayConfigRepo{this};
};

} // namespace qorv
