#pragma once

#include "tagdetailctrl.h"

#include "repository/tagrepository.h"

#include "controller/services.h"

#include <functional>
#include <memory>

namespace qorv {
class Box;
}

namespace qorv::tag {

class TagCtrl;

/// The kind detail's controller. Only the answer of the latest read is applied, and the form is
/// not sent while a read runs; a save or a delete on its way ignores a second press.
class TagDetailCtrlImp : public TagDetailCtrl
{
    Q_OBJECT

public:
    /// Where the application box comes from (the session's, by default).
    using BoxSource = std::function<std::shared_ptr<Box>()>;

    /// `routeArgument`: on a phone the route's TagDetailArgument; on a tablet or desktop nothing
    /// (the management screen hands each kind to `getDataArgument`).
    explicit TagDetailCtrlImp(const QVariant &routeArgument = {}, const Services &services = Services::process(),
        BoxSource box = {}, QObject *parent = nullptr);

    /// The registered TagDetailCtrl, else a new one registered for the route's life.
    static TagDetailCtrl *obtain(const QVariant &routeArgument, const Services &services = Services::process());

    /// The prompt's body and the customer sheet.
    static QUrl switchPageDialogBody();
    static QUrl customerSheetPage();

    /// Takes the route's argument (a phone), then the base start.
    void onInit() override;

    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    QCoro::Task<> getDataArgument(std::optional<TagDetailArgument> argument) override;
    QCoro::Task<> getTagById(qint64 id) override;
    void resetForm() override;
    QCoro::Task<> editCreateTag() override;
    QCoro::Task<> deleteTagConfirmed(qint64 id) override;
    void updateTag() override;
    void deleteTag() override;
    void openCustomer(int row) override;
    void dialogFunc() override;
    void goBack() override;

    /// The kind list's state of the store: it holds a default kind.
    [[nodiscard]] bool storeHasDefault() const;
    /// Moves the management screen to its policy tab when the policy is shown and the screen
    /// has that tab.
    void switchPage();

private:
    [[nodiscard]] bool guarded(const QString &code) const;
    [[nodiscard]] TagCtrl *tagCtrl() const;
    [[nodiscard]] bool policyActive() const;
    /// The confirmation "Bạn có muốn tiếp tục ?" around `message`; confirming sends the form.
    void showDialogTag(const QString &message);
    /// After a save or a delete: the list reloads (tablet) or the page closes (phone).
    void updateDone();
    /// The answer's message, and after a creation the way to the policy.
    void showSwitchPageDialog(const BaseResponsePos<> &answer);
    /// The answer's first message, green or red; nothing when it has none.
    void showAnswer(const BaseResponsePos<> &answer);
    [[nodiscard]] bool readVisibleNoti() const;
    /// A new kind's default switch as the store's list now says.
    void followStoreDefault();

    // Services, resolved once.
    Registry &m_registry;
    Router &m_router;
    AppInfor &m_appInfor;
    Permissions &m_permissions;
    BoxSource m_box;

    const QVariant m_routeArgument;
    const bool m_isTablet;
    TagRepository m_repository{this};
    /// Raised by each read and each change of kind; an answer with an older ticket is dropped.
    quint64 m_readTicket = 0;
};

} // namespace qorv::tag
