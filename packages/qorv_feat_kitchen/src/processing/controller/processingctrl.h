#pragma once

#include "model/processingfiltermodel.h"
#include "model/processingmodel.h"
#include "model/processingrequest.h"
#include "processinglistmodel.h"

#include "controller/basesearchappbarcontroller.h"

#include <QCoroTask>
#include <QVariant>

namespace qorv {

/// The kitchen screen: the status tabs from the display configuration ("CCB" the preparation
/// list, "CCU" the completion list), the two lists loaded page by page, the view type of the
/// preparation list and the state changes of the entry buttons. The queue is pulled only: on
/// opening, pull-to-refresh, load-more, a change of tab or view type and after a state change.
///
/// The preparation list's indicator is the base's (isRefreshing, isLoadingMore, noMoreData); the
/// completion list has its own (…Supply). Each list keeps its own page counter.
class ProcessingCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the kitchen route makes its controller")
    /// The status tabs in position order, each {status, name, position}.
    Q_PROPERTY(QVariantList listFilter READ listFilterVariant NOTIFY listFilterChanged)
    /// The status of the selected tab (the phone shows that list).
    Q_PROPERTY(int selectedStatus READ selectedStatus NOTIFY selectedStatusChanged)
    /// The view type of the preparation list: 1 priority, 2 by dish, 3 by table.
    Q_PROPERTY(int indexTab READ indexTab NOTIFY indexTabChanged)
    /// The view-type selector's entries in order, each {type, label} (label translated).
    Q_PROPERTY(QVariantList viewTypes READ viewTypes CONSTANT)
    /// The preparation list (status 0) and the completion list (status 1); rows as
    /// ProcessingListModel describes.
    Q_PROPERTY(qorv::ProcessingListModel *listProcessing READ listProcessingModel CONSTANT)
    Q_PROPERTY(qorv::ProcessingListModel *listCompletion READ listCompletionModel CONSTANT)
    /// The completion list's pull-to-refresh and load-more indicator.
    Q_PROPERTY(bool isRefreshingSupply READ isRefreshingSupply NOTIFY supplyStateChanged)
    Q_PROPERTY(bool isLoadingMoreSupply READ isLoadingMoreSupply NOTIFY supplyStateChanged)
    Q_PROPERTY(bool noMoreDataSupply READ noMoreDataSupply NOTIFY supplyStateChanged)
    /// "CCB" and "CCU" of the display configuration: active, the list's title (its displayName,
    /// else the translated default) and whether the preparation list comes first on a wide
    /// layout ("CCB" placed strictly before "CCU").
    Q_PROPERTY(bool preparationActive READ preparationActive NOTIFY configChanged)
    Q_PROPERTY(bool completionActive READ completionActive NOTIFY configChanged)
    Q_PROPERTY(QString preparationTitle READ preparationTitle NOTIFY configChanged)
    Q_PROPERTY(QString completionTitle READ completionTitle NOTIFY configChanged)
    Q_PROPERTY(bool preparationFirst READ preparationFirst NOTIFY configChanged)

public:
    /// The actions of the entry buttons.
    enum Action {
        CompleteOne = 1,   ///< one, or the whole remainder under 1
        CompleteAll = 2,   ///< the whole remainder
        CompleteTable = 4, ///< the table group's quantity, with doneWithTable
    };
    Q_ENUM(Action)

    using BaseSearchAppbarController::BaseSearchAppbarController;

    static inline const QString kPreparationCode = QStringLiteral("CCB");
    static inline const QString kCompletionCode = QStringLiteral("CCU");
    /// Permission codes: preparation entries and whole tables; completion entries.
    static inline const QString kCodeComplete = QStringLiteral("1302");
    static inline const QString kCodeServe = QStringLiteral("1303");

    [[nodiscard]] const QList<ProcessingFilterModel> &listFilter() const { return m_listFilter; }
    [[nodiscard]] QVariantList listFilterVariant() const;
    [[nodiscard]] int selectedStatus() const { return m_selectedStatus; }
    [[nodiscard]] int indexTab() const { return m_indexTab; }
    [[nodiscard]] QVariantList viewTypes() const;
    [[nodiscard]] ProcessingListModel *listProcessingModel() { return &m_listProcessing; }
    [[nodiscard]] ProcessingListModel *listCompletionModel() { return &m_listCompletion; }
    [[nodiscard]] const ProcessingListModel &listProcessing() const { return m_listProcessing; }
    [[nodiscard]] const ProcessingListModel &listCompletion() const { return m_listCompletion; }
    /// The list of `status` (0 the preparation list, anything else the completion list).
    [[nodiscard]] ProcessingListModel &listOf(int status);
    [[nodiscard]] bool isRefreshingSupply() const { return m_refreshingSupply; }
    [[nodiscard]] bool isLoadingMoreSupply() const { return m_loadingMoreSupply; }
    [[nodiscard]] bool noMoreDataSupply() const { return m_noMoreDataSupply; }
    [[nodiscard]] virtual bool preparationActive() const = 0;
    [[nodiscard]] virtual bool completionActive() const = 0;
    [[nodiscard]] virtual QString preparationTitle() const = 0;
    [[nodiscard]] virtual QString completionTitle() const = 0;
    [[nodiscard]] virtual bool preparationFirst() const = 0;
    /// The query of the last page asked for.
    [[nodiscard]] const ProcessingRequest &processingRequest() const { return m_processingRequest; }

    /// Builds the tabs, then loads the first pages (the selected tab's on a phone, each tab's on
    /// a wide layout).
    virtual QCoro::Task<> getAllProcessingTablet() = 0;
    /// One page of the list of `status` (on a phone, of the selected tab): the first page when
    /// `isRefresh`, else the page after that list's last one.
    virtual QCoro::Task<> getAllProcessing(bool isRefresh = true, int status = ProcessingCodes::kWaiting) = 0;
    /// Pull-to-refresh and load-more of the list of `status` (on a phone, of the selected tab).
    virtual QCoro::Task<> refreshList(int status) = 0;
    virtual QCoro::Task<> loadMoreList(int status) = 0;
    /// Selects the view type and reloads the preparation list from page 0.
    virtual QCoro::Task<> changeViewType(int viewType) = 0;
    /// Selects the status tab and reloads it from page 0.
    virtual QCoro::Task<> selectStatus(int status) = 0;
    /// An entry button on a shown entry: the permission check of its code, then the change of
    /// `action` (nothing is sent when the check refuses).
    virtual QCoro::Task<> completeEntry(ProcessingModel shown, int action) = 0;
    /// Sends the change of an entry made by KitchenComponent::itemRequest; on success reloads
    /// both lists, then shows the success text.
    virtual QCoro::Task<> updateProcessing(ProcessingModel item) = 0;
    /// Reloads the preparation list, then the completion list, from page 0.
    virtual QCoro::Task<> loadData() = 0;

    // What the views call.
    Q_INVOKABLE void onRefresh() { refreshList(ProcessingCodes::kWaiting); }
    Q_INVOKABLE void onLoadMore() { loadMoreList(ProcessingCodes::kWaiting); }
    Q_INVOKABLE void onRefreshSupply() { refreshList(ProcessingCodes::kPrepared); }
    Q_INVOKABLE void onLoadMoreSupply() { loadMoreList(ProcessingCodes::kPrepared); }
    Q_INVOKABLE void changeIndexTab(int viewType) { changeViewType(viewType); }
    Q_INVOKABLE void selectFilter(int status) { selectStatus(status); }
    /// An entry button (action 1 or 2) of the row `row` of the list `whichList` (0 the
    /// preparation list, 1 the completion list).
    Q_INVOKABLE void complete(int row, int action, int whichList);
    /// An entry button (action 1 or 2) of the dish `dish` of the table group at `row` of the
    /// preparation list.
    Q_INVOKABLE void completeDish(int row, int dish, int action);
    /// The whole-table button of the table group at `row` of the preparation list.
    Q_INVOKABLE void completeTable(int row);

Q_SIGNALS:
    void listFilterChanged();
    void selectedStatusChanged();
    void indexTabChanged();
    void supplyStateChanged();
    void configChanged();

protected:
    void setListFilter(QList<ProcessingFilterModel> tabs);
    void setSelectedStatus(int status);
    void setIndexTab(int viewType);
    void setRefreshingSupply(bool on);
    void setLoadingMoreSupply(bool on);
    void setNoMoreDataSupply(bool on);
    /// The time a card shows for an entry without one.
    [[nodiscard]] virtual QDateTime now() const = 0;

    ProcessingRequest m_processingRequest;
    ProcessingListModel m_listProcessing{m_tr, [this] { return now(); }};
    ProcessingListModel m_listCompletion{m_tr, [this] { return now(); }};

private:
    QList<ProcessingFilterModel> m_listFilter;
    int m_selectedStatus = ProcessingCodes::kWaiting;
    int m_indexTab = ProcessingCodes::kByEntry;
    bool m_refreshingSupply = false;
    bool m_loadingMoreSupply = false;
    bool m_noMoreDataSupply = false;
};

} // namespace qorv
