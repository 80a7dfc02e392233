/*
 * Loads the card history page by page. The page counter and m_historyParam describe the next
 * request, m_paged sends it, and readPage puts the answer into the list on display. onInit fills
 * in the store and the customer before the first load, as the query is incomplete until then.
 */
#include "tabhistoryctrlimp.h"

#include "customerlog.h"

#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"

namespace qorv::customer {

TabHistoryCtrlImp::TabHistoryCtrlImp(qint64 customerId, const Services &services, QObject *parent)
    : TabHistoryCtrl(customerId, services, parent)
    , m_appInfor(*services.appInfor)
    , m_repository(this)
    , m_paged(
          *this,
          [this] {
              // A copy takes the page, so the shared query keeps only what stays the same from
              // page to page.
              HistoryCardRequestParam param = m_historyParam;
              param.page = page;
              return m_repository.getHistoryCard(param);
          },
          [this](const Page &answer, bool append) { return readPage(answer, append); })
{
    m_paged.setShowsLoading(true);
}

void TabHistoryCtrlImp::onInit()
{
    TabHistoryCtrl::onInit();
    const auto company = m_appInfor.lastCompany();
    // Without a store in the session, or with one that has no id, the query carries store 0.
    m_historyParam.comId = company ? company->id.value_or(0) : 0;
    m_historyParam.customerId = m_customerId;
    getListHistories();
}

qsizetype TabHistoryCtrlImp::readPage(const Page &answer, bool append)
{
    // A refusal adds no rows and says nothing.
    if (!answer.status) {
        qCWarning(lcCustomer) << "the back-end refused a page of the card history";
        return 0;
    }
    if (append)
        m_listHistories.append(answer.data);
    else
        m_listHistories.setItems(answer.data);
    // The paged load gets the number of rows answered; a refusal counts as 0.
    return answer.data.size();
}

QCoro::Task<> TabHistoryCtrlImp::getListHistories()
{
    // Page 0 replaces the list (and overtakes a page still on its way); a later page is appended.
    co_await m_paged.load(page > 0);
}

QCoro::Task<> TabHistoryCtrlImp::onPageViewChange(int index)
{
    if (index < 0 || index > 1)
        co_return;
    setIndexTab(index);
    // Index 0 asks type 1 (points), index 1 asks type 2 (money).
    m_historyParam.type = index + kPointType;
    // The counter must be 0 before the load, which appends for any later page. The rows go at
    // once, so that points are not shown as money while the answer is on its way.
    page = 0;
    m_listHistories.clear();
    co_await getListHistories();
}

QCoro::Task<> TabHistoryCtrlImp::refresh()
{
    co_await m_paged.refresh();
}

QCoro::Task<> TabHistoryCtrlImp::loadMore()
{
    co_await m_paged.loadMore();
}

} // namespace qorv::customer
