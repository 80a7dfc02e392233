/*
 * Runs the group sheet's paged list apart from the product list's paging. Each request is built by
 * groupRequest() from the page counter and search text of that moment, and the reader given to
 * m_paged puts the answer into m_groups. The public load methods only choose how m_paged proceeds.
 */
#include "productgroupsheet.h"

#include "productlog.h"

namespace qorv::product {

ProductGroupSheet::ProductGroupSheet(const Services &services, QObject *parent)
    : BaseSearchAppbarController(services, parent)
    , m_paged(
          *this, [this] { return m_repository.getListProductGroup(groupRequest()); },
          [this](const BaseResponseBoList<ProductGroupResponse> &answer, bool append) {
              // A refused page leaves the rows loaded so far in place; the reader still returns
              // the size of the answer's data.
              if (!answer.status) {
                  qCWarning(lcProduct) << "the back-end refused a page of the group sheet";
                  if (!answer.message.isEmpty())
                      showSnackBar(answer.message.first().message, 2000, false);
                  return answer.data.size();
              }
              if (append)
                  m_groups.append(answer.data);
              else
                  m_groups.setItems(answer.data);
              return answer.data.size();
          })
{
    m_paged.setShowsLoading(true);
}

BaseRequestList ProductGroupSheet::groupRequest() const
{
    BaseRequestList request;
    request.page = page;
    request.size = PageSize;
    request.keyword = searchText();
    return request;
}

QCoro::Task<> ProductGroupSheet::getListProductGroup(bool isLoadmore)
{
    co_await m_paged.load(isLoadmore);
}

QCoro::Task<> ProductGroupSheet::search()
{
    co_await m_paged.reload();
}

QCoro::Task<> ProductGroupSheet::refresh()
{
    co_await m_paged.refresh();
}

QCoro::Task<> ProductGroupSheet::loadMore()
{
    co_await m_paged.loadMore();
}

void ProductGroupSheet::functionSearchGroup(const QString &text)
{
    // The text must be set before search(), since groupRequest() reads it from there when the
    // request is built.
    setSearchText(text);
    setSearching(!text.trimmed().isEmpty());
    search();
}

} // namespace qorv::product
