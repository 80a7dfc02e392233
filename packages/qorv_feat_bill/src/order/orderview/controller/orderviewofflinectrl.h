#pragma once

#include "orderview/model/orderofflinedetailresponse.h"
#include "orderview/model/orderofflinerequest.h"
#include "orderview/model/orderresponse.h"
#include "orderview/model/ordersyncresponse.h"
#include "orderview/repository/orderofflinerepository.h"
#include "orderview/repository/orderofftoonlinerepository.h"

#include "controller/services.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace qorv {

class AppConfig;
class BoxDataHiveImp;
class OrderViewCtrl;
class Tr;
class UiBus;

/// The bills taken offline, for the bills list that owns this controller: their rows, the count
/// of those still waiting, deleting one, and sending one or all of them to the back-end.
///
/// Sending is what must never lose or double a bill: one synchronisation runs at a time (the sync
/// buttons bind to `isSyncing`), a bill leaves the waiting state only on a result that names it,
/// and the states of one reply are written in one transaction. A bill whose reply was lost (a cut
/// connection, a kill before the states were written) is still waiting and is sent again; the
/// back-end knows it by its store and offline number and does not store it twice.
class OrderViewOfflineCtrl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the bills list owns it")
    /// Offline bills of the current filter still waiting to be sent.
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingCountChanged)
    /// A synchronisation is running: the sync and delete buttons are disabled.
    Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY isSyncingChanged)
    /// Why the offline bills could not be read from the device; empty when they were.
    Q_PROPERTY(QString listError READ listError NOTIFY listErrorChanged)
    /// The rows of the offline-bills sheet: every offline bill of the current filter.
    Q_PROPERTY(qorv::RecordListModelBase *offlineList READ offlineListModel CONSTANT)

public:
    using SyncReply = std::optional<BaseResponseBoList<OrderSyncResponse>>;

    OrderViewOfflineCtrl(OrderViewCtrl &list, const Services &services, QObject *parent = nullptr);
    ~OrderViewOfflineCtrl() override;

    [[nodiscard]] int pendingCount() const { return m_pendingCount; }
    [[nodiscard]] bool isSyncing() const { return m_isSyncing; }
    [[nodiscard]] const QString &listError() const { return m_listError; }
    [[nodiscard]] RecordListModel<OrderResponse> &offlineList() { return *m_offlineList; }
    [[nodiscard]] RecordListModelBase *offlineListModel() const { return m_offlineList; }
    [[nodiscard]] const OrderOfflineRequest &offlineRequest() const { return m_request; }
    [[nodiscard]] OrderOfflineRepository &localRepository() { return m_localRepository; }
    /// The status the offline list is filtered by (the selected tab's); none for every status.
    void setStatus(std::optional<int> status);

    /// Rebuilds the list controller's rows from the offline bills.
    QCoro::Task<> fetchListOrderFromHive(bool isLoadmore = false);
    /// Reloads the offline list and the count of bills still waiting.
    QCoro::Task<> fetchQuantityListOrderOffline();
    /// fetchListOrderFromHive, then fetchQuantityListOrderOffline.
    QCoro::Task<> refreshPage();

    /// Sends one waiting bill of the logged-in store (its row's sync button).
    QCoro::Task<> orderAsync(qint64 billId);
    /// Sends every waiting bill of the logged-in store in one request (the sync-all buttons);
    /// `isGetBack`: close the offline-bills sheet once none is left waiting.
    QCoro::Task<> syncMultilOrder(bool isGetBack = true);
    /// Applies the reply's results to the bills sent: a result naming a bill by its offline number
    /// marks it sent (status true or absent) or refused (status false, with the result's message);
    /// a bill no result names stays waiting, its message saying so. Written in one transaction;
    /// false when the store
    /// refused the write (the bills then stay waiting and are sent again).
    bool checkOrderSync(const QList<OrderOfflineDetailResponse> &bills, const QList<OrderSyncResponse> &results);
    /// One bill: sent when `status` is absent or true, refused (with the message) when false.
    bool changeActiveOrder(
        qint64 billId, std::optional<bool> status = std::nullopt, std::optional<QString> errorMessage = std::nullopt);
    /// Posts the bills (each mapped by the one mapping of an offline bill).
    QCoro::Task<SyncReply> syncOrder(QList<OrderOfflineDetailResponse> bills);
    /// Refreshes the screens after a synchronisation and reports its reply.
    QCoro::Task<> backFunc(SyncReply reply, bool isGetBack = true);
    /// Asks, then deletes the row's offline bill with its lines and payments.
    void deleteOrder(const OrderResponse &row);

    /// The view's entry points.
    Q_INVOKABLE void syncOne(qint64 billId);
    Q_INVOKABLE void syncAll(bool isGetBack = true);
    /// The offline-list row's delete button.
    Q_INVOKABLE void deleteAt(int row);

Q_SIGNALS:
    void pendingCountChanged();
    void isSyncingChanged();
    void listErrorChanged();

private:
    /// Rows of the offline bills, in box order.
    [[nodiscard]] static QList<OrderResponse> rowsOf(
        const QList<std::shared_ptr<OrderModelOffline>> &bills, const std::function<bool(qint64)> &keepState);
    /// The bills of the logged-in store waiting to be sent, with their lines and payments.
    [[nodiscard]] std::optional<QList<OrderOfflineDetailResponse>> waitingBills();
    /// Claims the synchronisation; false while one runs.
    bool beginSync(const QList<OrderOfflineDetailResponse> &bills);
    void endSync();
    [[nodiscard]] bool isSheetOpen(quint64 sheet) const;
    QCoro::Task<> deleteConfirmed(qint64 billId);
    /// Shows a failed read of the offline boxes once.
    void reportListFailure();
    void clearListFailure();
    void setPendingCount(int count);

    OrderViewCtrl &m_list;
    UiBus &m_ui;
    Tr &m_tr;
    AppConfig &m_appConfig;
    std::shared_ptr<BoxDataHiveImp> m_hive; ///< none when the run has no offline store
    OrderOfflineRepository m_localRepository;
    OrderOffToOnlineRepository m_syncRepository;
    RecordListModel<OrderResponse> *m_offlineList;
    OrderOfflineRequest m_request;
    int m_pendingCount = 0;
    bool m_isSyncing = false;
    QSet<qint64> m_sending;  ///< the bills of the synchronisation running
    quint64 m_syncSheet = 0; ///< the sheet on top when it started (the offline-bills sheet)
    QString m_listError;
};

} // namespace qorv
