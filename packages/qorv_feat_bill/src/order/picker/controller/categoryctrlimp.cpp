#include "categoryctrlimp.h"

#include "picker/pickerlog.h"

#include "createorder/controller/createorderctrl.h"
#include "data/offlinemapping.h"

#include "utils/appconfig.h"

#include <QPointer>

namespace qorv {

CategoryCtrlImp::CategoryCtrlImp(std::optional<qint64> initialGroupId, const Services &services, QObject *parent)
    : CategoryCtrl(initialGroupId, services, parent)
    , m_appConfig(*services.appConfig)
{
}

void CategoryCtrlImp::onInit()
{
    CategoryCtrl::onInit();
    if (m_initialGroupId)
        setGroupIdSelected(m_initialGroupId);
    if (m_appConfig.isOffline())
        getListProductGroupFromHive();
    else
        getListProductGroupFromBE();
}

QCoro::Task<> CategoryCtrlImp::getListProductGroupFromBE(bool isLoadmore)
{
    const QPointer<CategoryCtrlImp> self(this);
    m_productGroupRequest.page = page;
    // A new list (a search, a refresh) outdates the answers still on their way.
    const quint64 generation = isLoadmore ? m_listGeneration : ++m_listGeneration;
    const auto answer = co_await m_createOrderRepository.getProductGroups(m_productGroupRequest);
    if (!self)
        co_return;
    if (generation != m_listGeneration) {
        qCInfo(lcPicker) << "a group page overtaken by a newer list: dropped";
        co_return;
    }
    m_lastPageSize = answer ? std::optional<qsizetype>(answer->data.size()) : std::nullopt;
    // The status is not looked at: a refused page brings no groups, so the list ends empty.
    QList<ProductGroups> groups = answer ? answer->data : QList<ProductGroups>();
    CreateOrderCtrl::sortListCreate(groups);
    if (isLoadmore)
        m_listProductGroup.append(groups);
    else
        m_listProductGroup.setItems(std::move(groups));
}

void CategoryCtrlImp::getListProductGroupFromHive()
{
    // An offline read answers at once: a pending online page must not land on top of it.
    ++m_listGeneration;
    const auto read = m_offlineRepository.getListProductGroup(m_requestOffline);
    if (!read.ok()) {
        // The sheet keeps what it shows; no message, as a failed online page shows none either.
        qCWarning(lcPicker) << "the offline product groups could not be read:" << read.message;
        return;
    }
    if (!read.data)
        return;
    QList<ProductGroups> groups;
    groups.reserve(read.data->listResult.size());
    for (const auto &g : read.data->listResult) {
        if (g)
            groups.append(OfflineMapping::mapToProductGroupMB(*g));
    }
    // The offline store's order (name without diacritics, A before Z), not the online sort.
    m_listProductGroup.setItems(std::move(groups));
}

QCoro::Task<> CategoryCtrlImp::functionSearch(QString text)
{
    if (m_appConfig.isOffline()) {
        m_requestOffline.key = text;
        getListProductGroupFromHive();
        co_return;
    }
    page = 0;
    m_productGroupRequest.keyword = text;
    co_await getListProductGroupFromBE();
}

QCoro::Task<> CategoryCtrlImp::onRefresh()
{
    const QPointer<CategoryCtrlImp> self(this);
    if (!m_appConfig.isOffline()) {
        setRefreshing(true);
        page = 0;
        m_listProductGroup.clear();
        co_await getListProductGroupFromBE();
        if (!self)
            co_return;
    }
    refreshCompleted();
}

QCoro::Task<> CategoryCtrlImp::onLoadMore()
{
    const QPointer<CategoryCtrlImp> self(this);
    bool noMore = false;
    if (!m_appConfig.isOffline()) {
        setLoadingMore(true);
        page = page + 1;
        const quint64 generation = m_listGeneration;
        co_await getListProductGroupFromBE(true);
        if (!self)
            co_return;
        // A page that brought nothing is asked for again next time, so groups added meanwhile
        // are not skipped (unless a new list has started from page 0 meanwhile).
        if (generation == m_listGeneration && (!m_lastPageSize || *m_lastPageSize == 0))
            page = page - 1;
        noMore = !m_lastPageSize || *m_lastPageSize < m_productGroupRequest.size;
    }
    loadMoreCompleted(noMore);
}

void CategoryCtrlImp::selectGroup(int row)
{
    if (row < 0 || row >= m_listProductGroup.count()) {
        qCInfo(lcPicker) << "no product group at" << row;
        return;
    }
    setGroupIdSelected(m_listProductGroup.at(row).id);
}

void CategoryCtrlImp::apply()
{
    Q_EMIT closeRequested(groupIdSelectedValue());
}

void CategoryCtrlImp::skip()
{
    Q_EMIT closeRequested(QVariant());
}

} // namespace qorv
