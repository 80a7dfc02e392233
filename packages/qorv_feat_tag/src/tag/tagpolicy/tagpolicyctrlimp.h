#pragma once

#include "tagpolicyctrl.h"

#include "repository/tagpolicyrepository.h"

#include "controller/services.h"

#include <QUrl>

namespace qorv {
class AppConfig;
class Clock;
class Permissions;
class Registry;
} // namespace qorv

namespace qorv::tag {

/// The policy controller. Every request names the session's store ("key_com_id") as it is when
/// the request is built; only the latest load's answer is applied; an update on its way ignores a
/// second "Cập nhật". The policy is read when it starts (onInit); the apply date is set once, by
/// the first load not overtaken by another: the policy's date, or now when it has none or one that
/// is not a "yyyy-MM-dd" date.
class TagPolicyCtrlImp : public TagPolicyCtrl
{
    Q_OBJECT

public:
    explicit TagPolicyCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The controller registered under TagPolicyCtrl, else a new one registered (and started) for
    /// the caller's life: the policy route and the wide chooser pane use it.
    static TagPolicyCtrl *obtain(const Services &services = Services::process());

    /// The code that guards editing a kind's values and sending the update.
    static inline const QString kCodeEdit = QStringLiteral("1102");
    static QUrl editSheet();
    static QUrl typeSheet();

    void onInit() override;
    /// The start: the policy read, then the apply date.
    QCoro::Task<> start();

    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    QCoro::Task<> getAllTagPolicy() override;
    [[nodiscard]] TagPolicyUpdateRequest getTagPolicyUpdateRequest(
        const QList<TagCondition> &conditions) const override;
    QCoro::Task<> sendUpdate() override;
    QCoro::Task<> pickApplyDate() override;
    QCoro::Task<> pickUpgradeType() override;
    QCoro::Task<> openEditSheet(int place) override;

    void onRefresh() override;
    /// The pull-to-refresh: the load, then the refresh indicator ends.
    QCoro::Task<> refresh();
    void editRow(int place) override;
    void getDataItemTag(int sheetId) override;
    void updateAllTagPolicy() override;
    void selectDateApply() override;
    void changePolicy() override;

    /// The apply date of a policy date: the date read as "yyyy-MM-dd", or `now` when the text is
    /// empty or no such date.
    [[nodiscard]] static QDateTime applyDateOf(const QString &fromDate, const QDateTime &now);

private:
    [[nodiscard]] qint64 currentComId() const;
    void showAnswer(const BaseResponsePos<TagPolicyResponse> &answer);

    // Services, resolved once.
    AppConfig &m_appConfig;
    Permissions &m_permissions;
    Clock &m_clock;

    const bool m_isTablet;
    TagPolicyRepository m_repository{this};
    /// Raised by each load; an answer with an older ticket is dropped.
    quint64 m_loadTicket = 0;
    bool m_sheetOpen = false;
    /// The apply date was set from the policy (or by the user): reloads leave it alone.
    bool m_applyDateDecided = false;
};

} // namespace qorv::tag
