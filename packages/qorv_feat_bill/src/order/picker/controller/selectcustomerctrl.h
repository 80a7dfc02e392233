#pragma once

#include "createorder/repository/createorderrepository.h"
#include "data/offlinerepository.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/customerresponse.h"
#include "models/recordlistmodel.h"
#include "response/baserequestlist.h"

#include <QCoroTask>
#include <QVariant>

namespace qorv {

class AppConfig;

/// The customer picker of the selling screen: a searchable, paged list of the store's customers
/// (never the walk-in customer "KH1"). It closes with the tapped customer (a CustomerResponse),
/// or with nothing.
class SelectCustomerCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the customer picker makes its controller")
    /// The customers loaded so far (role "record": id, name, phoneNumber, ...).
    Q_PROPERTY(qorv::RecordListModelBase *listCustomer READ listCustomerModel CONSTANT)

public:
    /// The customer pages the "+" button opens: the list on a tablet or desktop, the form on a phone.
    static inline const QString customerRoute = QStringLiteral("/customer");
    static inline const QString customerDetailRoute = QStringLiteral("/customer_detail");
    /// A page of customers holds this many.
    static constexpr qint64 pageSize = 20;

    explicit SelectCustomerCtrl(const Services &services = Services::process(), QObject *parent = nullptr);

    /// Loads the first page.
    void onInit() override;

    [[nodiscard]] RecordListModelBase *listCustomerModel() { return &m_listCustomer; }
    [[nodiscard]] const QList<CustomerResponse> &listCustomer() const { return m_listCustomer.items(); }
    /// The online query as last sent.
    [[nodiscard]] const CustomerRequest &customerParam() const { return m_customerParam; }
    /// The offline query as last read.
    [[nodiscard]] const BaseRequestWithItem &requestOffline() const { return m_requestOffline; }

    /// The page `page` of customers from the back-end: replacing the list (`isRefresh`) or
    /// appended to it; a refused page shows its first message and keeps the list.
    QCoro::Task<> getListCustomerFromBE(bool isRefresh = true);
    /// The customers of the offline copy (the offline store).
    void getListCustomerFromHive();
    /// Drops the walk-in customer from `customers`, then replaces the list (`isRefresh`) or
    /// appends to it.
    void addListCustomer(QList<CustomerResponse> customers, bool isRefresh);
    /// An error snack bar of `text`.
    void showMessageFalse(const QString &text);
    /// The search text changed: page 0 of the trimmed text (the list emptied first unless the
    /// text is empty, so clearing the search keeps the list shown until the answer comes).
    QCoro::Task<> functionSearch(QString text);
    /// Pull-to-refresh: page 0 again.
    QCoro::Task<> onRefresh();
    /// Pull-up: the next page, appended.
    QCoro::Task<> onLoadMore();
    /// The "+" button: the customer pages, then the list again when they close.
    QCoro::Task<> addCustomer();
    /// A tap on the customer at `row`: closes the picker with that customer.
    void selectCustomer(int row);

    // What the page calls.
    Q_INVOKABLE void search(const QString &text) { functionSearch(text); }
    Q_INVOKABLE void refresh() { onRefresh(); }
    Q_INVOKABLE void loadMore() { onLoadMore(); }
    Q_INVOKABLE void tapCustomer(int row) { selectCustomer(row); }
    Q_INVOKABLE void tapAdd() { addCustomer(); }

Q_SIGNALS:
    /// The picker is done: its sheet closes with `result` (a CustomerResponse, or nothing).
    void closeRequested(const QVariant &result);

private:
    AppConfig &m_appConfig;
    Router &m_router;

    CreateOrderRepository m_customerRepository{this};
    OfflineRepository m_offlineRepository;
    RecordListModel<CustomerResponse> m_listCustomer;
    CustomerRequest m_customerParam;      // page 0, type 1
    BaseRequestWithItem m_requestOffline; // page 0, every group
    /// How many customers the last page brought (the walk-in one included); none when it failed.
    std::optional<qsizetype> m_lastPageSize;
    /// Counts the lists started from page 0: an answer of an older one is dropped.
    quint64 m_listGeneration = 0;
};

} // namespace qorv
