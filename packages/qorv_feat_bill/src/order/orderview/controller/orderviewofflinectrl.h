#pragma once

#include "orderview/model/orderresponse.h"

#include "controller/services.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qorv {

class OrderViewCtrl;

/// The bills taken offline, for the bills list that owns this controller: their rows, the count
/// of those still waiting, deleting one, and sending one or all of them to the back-end.
class OrderViewOfflineCtrl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the bills list owns it")
    /// Offline bills of the current filter still waiting to be sent.
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingCountChanged)

public:
    OrderViewOfflineCtrl(OrderViewCtrl &list, const Services &services, QObject *parent = nullptr);
    ~OrderViewOfflineCtrl() override;

    [[nodiscard]] int pendingCount() const { return m_pendingCount; }
    /// The status the offline list is filtered by (the selected tab's); none for every status.
    void setStatus(std::optional<int> status);

    /// Rebuilds the list controller's rows from the offline bills.
    QCoro::Task<> fetchListOrderFromHive(bool isLoadmore = false);
    /// Reloads the offline list and the count of bills still waiting.
    QCoro::Task<> fetchQuantityListOrderOffline();
    /// fetchListOrderFromHive, then fetchQuantityListOrderOffline.
    QCoro::Task<> refreshPage();

Q_SIGNALS:
    void pendingCountChanged();

private:
    OrderViewCtrl &m_list;
    int m_pendingCount = 0;
    std::optional<int> m_status;
};

} // namespace qorv
