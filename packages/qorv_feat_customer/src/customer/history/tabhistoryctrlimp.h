#pragma once

#include "repository/customerrepository.h"
#include "tabhistoryctrl.h"

#include "controller/pagedload.h"
#include "response/baseresponsebolist.h"

namespace qorv {
class AppInfor;
}

namespace qorv::customer {

/// The card history's controller, one per customer on display. Switching lists drops the answer
/// of the list switched away from; a refresh keeps the rows listed until its answer comes.
class TabHistoryCtrlImp : public TabHistoryCtrl
{
    Q_OBJECT

public:
    explicit TabHistoryCtrlImp(
        qint64 customerId, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The store of the session and the customer into the query, then the first page of points.
    void onInit() override;

    QCoro::Task<> getListHistories() override;
    QCoro::Task<> onPageViewChange(int index) override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> loadMore() override;

private:
    using Page = BaseResponseBoList<HistoryCardResponse>;

    qsizetype readPage(const Page &answer, bool append);

    // Services, resolved once.
    AppInfor &m_appInfor;

    CustomerRepository m_repository;
    PagedLoad<Page> m_paged;
};

} // namespace qorv::customer
