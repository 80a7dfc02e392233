#pragma once

#include "processingctrl.h"
#include "repository/processingrepository.h"

namespace qorv {

class AppConfig;
class AppInfor;
class Clock;
class Permissions;

/// The kitchen screen's controller. The queue's store is the session's, named by the token of
/// every request. Each list keeps its own page counter: a load-more asks for the page after the
/// last one that came, so a failed page is asked for again, and the two lists of a wide layout
/// never move each other's pages. A refresh that brings entries makes that list able to load
/// more again. A page that comes back after its list was reloaded (a refresh, a change of view
/// type) is dropped, so a list never mixes pages of two loads.
class ProcessingCtrlImp : public ProcessingCtrl
{
    Q_OBJECT

public:
    explicit ProcessingCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The kitchen page's controller: the one registered, else a new one under ProcessingCtrl.
    static ProcessingCtrl *findOrRegister(const Services &services = Services::process());

    static inline const QString kRoute = QStringLiteral("/kitchen_processing");
    static constexpr int kTabletPageSize = 20;
    static constexpr int kPhonePageSize = 10;

    /// The base's, then the tabs and the first pages.
    void onInit() override;

    [[nodiscard]] bool preparationActive() const override;
    [[nodiscard]] bool completionActive() const override;
    [[nodiscard]] QString preparationTitle() const override;
    [[nodiscard]] QString completionTitle() const override;
    [[nodiscard]] bool preparationFirst() const override;

    QCoro::Task<> getAllProcessingTablet() override;
    QCoro::Task<> getAllProcessing(bool isRefresh = true, int status = ProcessingCodes::kWaiting) override;
    QCoro::Task<> refreshList(int status) override;
    QCoro::Task<> loadMoreList(int status) override;
    QCoro::Task<> changeViewType(int viewType) override;
    QCoro::Task<> selectStatus(int status) override;
    QCoro::Task<> completeEntry(ProcessingModel shown, int action) override;
    QCoro::Task<> updateProcessing(ProcessingModel item) override;
    QCoro::Task<> loadData() override;

    /// The page counter of the list of `status`: the last page filed since its refresh.
    [[nodiscard]] int pageOf(int status) const;

protected:
    [[nodiscard]] QDateTime now() const override;

private:
    /// A list's paging: the last page filed, and the load it belongs to.
    struct Paging
    {
        int page = 0;
        quint64 load = 0; ///< counts the list's reloads from page 0
    };

    [[nodiscard]] bool isTablet() const;
    /// The list a page of `status` goes to: the argument on a wide layout, the selected tab on a
    /// phone.
    [[nodiscard]] int listStatusOf(int status) const;
    [[nodiscard]] Paging &pagingOf(int status);
    /// Files a page into the list of `status`, each entry stamped with the page's view type and
    /// status; an empty page marks that list as having no more.
    void updateListProcessing(const QList<ProcessingModel> &entries, int type, int status, bool isRefresh);
    void setNoMoreOf(int status, bool noMore);

    // Services, resolved once.
    AppInfor &m_appInfor;
    AppConfig &m_appConfig;
    Permissions &m_permissions;
    Clock &m_clock;

    ProcessingRepository m_processingRepository{this};
    Paging m_pagingPreparation;
    Paging m_pagingCompletion;
};

} // namespace qorv
