#pragma once

#include "tagctrl.h"

#include "repository/tagrepository.h"

#include "controller/services.h"

#include <functional>

namespace qorv::tag {

/// The kind list's controller. Loads are numbered: an answer that a newer search or reload
/// overtook is dropped, so a slow answer never lands on another search's list. `hasDefault`
/// always speaks of the store's whole list: while a search hides the default kind, the unfiltered
/// list is asked as well.
class TagCtrlImp : public TagCtrl
{
    Q_OBJECT

public:
    explicit TagCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The registered TagCtrl, else a new one registered for the route's life.
    static TagCtrl *obtain(const Services &services = Services::process());
    /// The action sheet's page.
    static QUrl actionSheetPage();

    /// The first load.
    void onInit() override;

    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] bool canSort() const override;
    [[nodiscard]] TagDetailCtrl *tagDetailCtl() const override;
    QCoro::Task<> getAllTag() override;
    QCoro::Task<> goToDetailPage(qint64 id) override;
    QCoro::Task<> goToSortPage() override;
    QCoro::Task<> openActionSheet() override;
    QCoro::Task<> refresh() override;

private:
    /// True when `code` passes the action guard (offline: the no-internet dialog; refused: the
    /// refusal).
    [[nodiscard]] bool guarded(const QString &code) const;
    /// The ordering sheet, open until it closes.
    QCoro::Task<> showSortSheet();

    // Services, resolved once.
    const Services m_services; ///< handed to the ordering sheet's controller
    Registry &m_registry;
    Router &m_router;
    AppInfor &m_appInfor;
    Permissions &m_permissions;

    const bool m_isTablet;
    TagRepository m_repository{this};
    /// Raised by each load; an answer with an older ticket is dropped.
    quint64 m_loadTicket = 0;
};

} // namespace qorv::tag
