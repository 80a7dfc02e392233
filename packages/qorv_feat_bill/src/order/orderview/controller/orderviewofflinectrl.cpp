#include "orderviewofflinectrl.h"

#include "orderviewctrl.h"

namespace qorv {

OrderViewOfflineCtrl::OrderViewOfflineCtrl(OrderViewCtrl &list, const Services &services, QObject *parent)
    : QObject(parent)
    , m_list(list)
{
    Q_UNUSED(services)
}

OrderViewOfflineCtrl::~OrderViewOfflineCtrl() = default;

void OrderViewOfflineCtrl::setStatus(std::optional<int> status)
{
    m_status = status;
}

QCoro::Task<> OrderViewOfflineCtrl::fetchListOrderFromHive(bool isLoadmore)
{
    Q_UNUSED(isLoadmore)
    co_return;
}

QCoro::Task<> OrderViewOfflineCtrl::fetchQuantityListOrderOffline()
{
    co_return;
}

QCoro::Task<> OrderViewOfflineCtrl::refreshPage()
{
    co_await fetchListOrderFromHive();
    co_await fetchQuantityListOrderOffline();
}

} // namespace qorv
