/*
 * Loads the kitchen queue page by page into the two lists and sends the state changes of its
 * entries. Refresh, load-more, tab and view-type changes all end in getAllProcessing, which asks
 * for one page, drops it when its list was reloaded meanwhile, and otherwise hands it to
 * updateListProcessing to be stamped and appended. A button press runs completeEntry, then
 * updateProcessing, then loadData, so the lists are read anew after an accepted change. Coroutines
 * that touch the controller after a wait hold a QPointer to it and stop when it is gone.
 */
#include "processingctrlimp.h"

#include "kitchencomponent.h"

#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcKitchen, "qorv.kitchen.processing")

QString firstMessageOf(const BaseResponseBoList<ProcessingModel> &page)
{
    return page.message.isEmpty() ? QString() : page.message.first().message;
}
} // namespace

ProcessingCtrlImp::ProcessingCtrlImp(const Services &services, QObject *parent)
    : ProcessingCtrl(services, parent)
    , m_appInfor(*services.appInfor)
    , m_appConfig(*services.appConfig)
    , m_permissions(*services.permissions)
    , m_clock(*services.clock)
{
    // Set once: each page request copies m_processingRequest and so keeps this size, 20 on a
    // tablet and 10 on a phone.
    m_processingRequest.size = isTablet() ? kTabletPageSize : kPhonePageSize;
    connect(&m_appInfor, &AppInfor::displayConfigMapChanged, this, &ProcessingCtrl::configChanged);
}

ProcessingCtrl *ProcessingCtrlImp::findOrRegister(const Services &services)
{
    // Found and registered under the same type, ProcessingCtrl; registering under the subclass
    // would make the next find miss it and build a second controller.
    if (auto *found = services.registry->find<ProcessingCtrl>())
        return found;
    return services.registry->put<ProcessingCtrl>(makeShared<ProcessingCtrlImp>(services));
}

void ProcessingCtrlImp::onInit()
{
    ProcessingCtrl::onInit();
    // Not awaited: a QCoro task starts at once, so the tabs and the selected status are set when
    // this returns, while the pages may arrive later.
    getAllProcessingTablet();
}

QDateTime ProcessingCtrlImp::now() const
{
    return m_clock.now();
}

bool ProcessingCtrlImp::isTablet() const
{
    return m_appConfig.isTabletDevice();
}

// ---- the display configuration ----

bool ProcessingCtrlImp::preparationActive() const
{
    const auto entry = m_appInfor.displayConfig(kPreparationCode);
    return entry && entry->active;
}

bool ProcessingCtrlImp::completionActive() const
{
    const auto entry = m_appInfor.displayConfig(kCompletionCode);
    return entry && entry->active;
}

QString ProcessingCtrlImp::preparationTitle() const
{
    const auto entry = m_appInfor.displayConfig(kPreparationCode);
    return entry && !entry->displayName.isEmpty() ? entry->displayName
                                                  : m_tr.t(QStringLiteral("processing_preparation"));
}

QString ProcessingCtrlImp::completionTitle() const
{
    const auto entry = m_appInfor.displayConfig(kCompletionCode);
    return entry && !entry->displayName.isEmpty() ? entry->displayName
                                                  : m_tr.t(QStringLiteral("processing_completion"));
}

bool ProcessingCtrlImp::preparationFirst() const
{
    const auto preparation = m_appInfor.displayConfig(kPreparationCode);
    const auto completion = m_appInfor.displayConfig(kCompletionCode);
    // Strict: positions 1 and 2 give true, 2 and 2 give false, and so does a missing entry.
    return preparation && completion && preparation->position < completion->position;
}

// ---- loading ----

QCoro::Task<> ProcessingCtrlImp::getAllProcessingTablet()
{
    const QPointer<ProcessingCtrlImp> self(this);
    QList<ProcessingFilterModel> tabs;
    // preparationActive() is true only when the configuration has the entry, so reading its
    // position needs no check of its own.
    if (preparationActive())
        tabs << ProcessingFilterModel{
            ProcessingCodes::kWaiting, preparationTitle(), m_appInfor.displayConfig(kPreparationCode)->position};
    if (completionActive())
        tabs << ProcessingFilterModel{
            ProcessingCodes::kPrepared, completionTitle(), m_appInfor.displayConfig(kCompletionCode)->position};
    // Equal positions keep the preparation tab first.
    std::stable_sort(tabs.begin(), tabs.end(),
        [](const ProcessingFilterModel &a, const ProcessingFilterModel &b) { return a.position < b.position; });
    // With completion at position 1 and preparation at 2, completion becomes the first tab and the
    // selected status. The list is passed as a copy because the loop below still walks it.
    setListFilter(tabs);
    if (!tabs.isEmpty())
        setSelectedStatus(tabs.first().status);
    if (!isTablet()) {
        // Without a tab a phone still loads the preparation list.
        co_await getAllProcessing(true, selectedStatus());
        co_return;
    }
    for (const ProcessingFilterModel &tab : tabs) {
        co_await getAllProcessing(true, tab.status);
        if (!self)
            co_return;
    }
}

int ProcessingCtrlImp::listStatusOf(int status) const
{
    // A phone loads one list at a time, so the argument gives way to the selected tab. Any status
    // but kWaiting counts as kPrepared.
    const int list = isTablet() ? status : selectedStatus();
    return list == ProcessingCodes::kWaiting ? ProcessingCodes::kWaiting : ProcessingCodes::kPrepared;
}

ProcessingCtrlImp::Paging &ProcessingCtrlImp::pagingOf(int status)
{
    return status == ProcessingCodes::kWaiting ? m_pagingPreparation : m_pagingCompletion;
}

int ProcessingCtrlImp::pageOf(int status) const
{
    return (status == ProcessingCodes::kWaiting ? m_pagingPreparation : m_pagingCompletion).page;
}

QCoro::Task<> ProcessingCtrlImp::getAllProcessing(bool isRefresh, int status)
{
    const QPointer<ProcessingCtrlImp> self(this);
    const int list = listStatusOf(status);
    const bool phone = !isTablet();
    if (isRefresh) {
        // A new load from page 0: a page of an earlier load that is still on its way is dropped
        // (on a phone a refresh empties both lists).
        ++pagingOf(list).load;
        if (phone)
            ++pagingOf(list == ProcessingCodes::kWaiting ? ProcessingCodes::kPrepared : ProcessingCodes::kWaiting).load;
    }
    // Remembered before the wait to recognise a late page: a load-more sent under load 3 is
    // dropped if a refresh has raised the counter to 4 by the time it answers.
    const quint64 load = pagingOf(list).load;
    ProcessingRequest request = m_processingRequest;
    // The counter itself moves only after a good answer: with page 2 filed, a load-more asks for
    // 3, and after a failure for 3 again.
    request.page = isRefresh ? 0 : pagingOf(list).page + 1;
    request.status = list;
    // The completion list is always entry by entry.
    request.type = list == ProcessingCodes::kPrepared ? ProcessingCodes::kByEntry : indexTab();
    m_processingRequest = request;

    const auto answer = co_await m_processingRepository.getAll(request);
    if (!self)
        co_return;
    if (pagingOf(list).load != load)
        co_return; // the list was reloaded meanwhile
    if (!answer)
        co_return; // the request framework has reported it
    if (!answer->status) {
        qCWarning(lcKitchen) << "the back-end refused a page of the kitchen queue:" << firstMessageOf(*answer);
        co_return;
    }
    // A page counts once it brought entries: an empty last page is asked for again next time.
    if (isRefresh || !answer->data.isEmpty())
        pagingOf(list).page = request.page;
    // Emptied only now, with a good answer in hand, so a failed or refused refresh leaves the old
    // rows in place.
    if (isRefresh) {
        if (phone) {
            m_listProcessing.clear();
            m_listCompletion.clear();
        } else {
            listOf(list).clear();
        }
    }
    updateListProcessing(answer->data, request.type, list, isRefresh);
}

void ProcessingCtrlImp::updateListProcessing(
    const QList<ProcessingModel> &entries, int type, int status, bool isRefresh)
{
    // Only an empty page marks the end, a short one does not: 23 entries by 10 come as 10, 10 and
    // 3, and the fourth request finds nothing.
    if (entries.isEmpty()) {
        setNoMoreOf(status, true);
        return;
    }
    QList<ProcessingModel> stamped = entries;
    // The stamps are read later: the type decides which parts of a card show, the status which
    // permission completeEntry asks for.
    for (ProcessingModel &entry : stamped) {
        entry.type = type;
        entry.status = status;
    }
    listOf(status).append(stamped);
    // A refresh that brought entries makes the list able to load more again.
    if (isRefresh)
        setNoMoreOf(status, false);
}

void ProcessingCtrlImp::setNoMoreOf(int status, bool noMore)
{
    if (status == ProcessingCodes::kWaiting)
        setNoMoreData(noMore);
    else
        setNoMoreDataSupply(noMore);
}

QCoro::Task<> ProcessingCtrlImp::refreshList(int status)
{
    const QPointer<ProcessingCtrlImp> self(this);
    // Worked out before the wait: on a phone the selected tab may change meanwhile, and the
    // indicator turned off must be the one turned on.
    const int list = listStatusOf(status);
    if (list == ProcessingCodes::kWaiting)
        setRefreshing(true);
    else
        setRefreshingSupply(true);
    co_await getAllProcessing(true, status);
    if (!self)
        co_return;
    // Ends whatever the outcome, so a failed pull does not spin on.
    if (list == ProcessingCodes::kWaiting)
        setRefreshing(false);
    else
        setRefreshingSupply(false);
}

QCoro::Task<> ProcessingCtrlImp::loadMoreList(int status)
{
    const QPointer<ProcessingCtrlImp> self(this);
    const int list = listStatusOf(status);
    if (list == ProcessingCodes::kWaiting)
        setLoadingMore(true);
    else
        setLoadingMoreSupply(true);
    co_await getAllProcessing(false, status);
    if (!self)
        co_return;
    if (list == ProcessingCodes::kWaiting)
        setLoadingMore(false);
    else
        setLoadingMoreSupply(false);
}

QCoro::Task<> ProcessingCtrlImp::changeViewType(int viewType)
{
    // Must come before the load, which takes the type of a preparation request from indexTab().
    setIndexTab(viewType);
    m_processingRequest.type = viewType;
    co_await getAllProcessing(true, ProcessingCodes::kWaiting);
}

QCoro::Task<> ProcessingCtrlImp::selectStatus(int status)
{
    // Must come first: on a phone getAllProcessing ignores its status argument and loads the
    // selected tab.
    setSelectedStatus(status);
    co_await getAllProcessing(true, ProcessingCodes::kWaiting);
}

// ---- state changes ----

QCoro::Task<> ProcessingCtrlImp::completeEntry(ProcessingModel shown, int action)
{
    // A waiting entry needs kCodeComplete, a prepared one kCodeServe; CompleteTable needs
    // kCodeComplete whatever the status.
    const QString code
        = shown.status == ProcessingCodes::kWaiting || action == CompleteTable ? kCodeComplete : kCodeServe;
    // Offline the guard opens the no-internet dialog; without the right, its refusal.
    if (BasicFunction::basicComponentFunction({}, m_permissions.value(code)) != BasicFunction::Outcome::Ran)
        co_return;
    co_await updateProcessing(KitchenComponent::itemRequest(shown, action));
}

QCoro::Task<> ProcessingCtrlImp::updateProcessing(ProcessingModel item)
{
    const QPointer<ProcessingCtrlImp> self(this);
    const auto answer = co_await m_processingRepository.updateStatus(KitchenComponent::updateRequest(item, indexTab()));
    if (!self || !answer)
        co_return;
    if (!answer->status) {
        const QString text = answer->firstMessage();
        qCWarning(lcKitchen) << "the back-end refused a kitchen state change:" << text;
        if (!text.isEmpty())
            showSnackBar(text, 2000, false);
        co_return;
    }
    // The lists show the change before its snack bar does.
    co_await loadData();
    if (!self)
        co_return;
    // item is the coroutine's own copy, so it still describes the change after loadData has
    // replaced the rows.
    showSnackBar(KitchenComponent::getMessage(m_tr, item), 2000, true);
}

QCoro::Task<> ProcessingCtrlImp::loadData()
{
    const QPointer<ProcessingCtrlImp> self(this);
    // The loads run one after the other; a failed answer to the first just returns, so the second
    // is still made.
    co_await getAllProcessing(true, ProcessingCodes::kWaiting);
    if (!self)
        co_return;
    co_await getAllProcessing(true, ProcessingCodes::kPrepared);
}

} // namespace qorv
