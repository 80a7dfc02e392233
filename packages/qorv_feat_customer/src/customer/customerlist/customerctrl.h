#pragma once

#include "model/customerfiltermodel.h"
#include "model/customerparam.h"
#include "model/customerresponse.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>
#include <QVariantList>
#include <QVariantMap>

namespace qorv::customer {

/// The customer book's list: the store's customers and suppliers page by page, split into tabs
/// by type as the display configuration names and orders them, searched on the back-end, with
/// pull-to-refresh and load-more; offline, the offline copy of the store's customers instead. The
/// walk-in customer "KH1" is never listed. A row opens the customer's detail (a page of its own on
/// a phone, the pane beside the list on a wider window); the add button starts a new customer.
class CustomerCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the customer list's route makes its controller")
    /// The rows shown; each row's record is a CustomerResponse (id, name, phoneNumber, taxCode,
    /// address, type, ...).
    Q_PROPERTY(qorv::RecordListModelBase *customers READ customersModel CONSTANT)
    /// The tabs in display order, each {type, name, position}; the first is "Tất cả".
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabsChanged)
    /// The selected tab's index in `tabs`.
    Q_PROPERTY(int indexTab READ indexTab NOTIFY indexTabChanged)
    /// The customer handed to the detail pane of a wide window (its record), empty for none or a
    /// new customer.
    Q_PROPERTY(QVariantMap chosenCustomer READ chosenCustomer NOTIFY chosenCustomerChanged)
    /// The controller of the detail pane beside the list on a wide window; null on a phone.
    Q_PROPERTY(QObject *detailController READ detailController CONSTANT)

public:
    explicit CustomerCtrl(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The customer detail page of a phone.
    static inline const QString kDetailRoute = QStringLiteral("/customer_detail");
    /// A page of the list holds this many customers.
    static constexpr int kPageSize = 10;

    [[nodiscard]] RecordListModelBase *customersModel() { return &m_customers; }
    [[nodiscard]] const QList<CustomerResponse> &customers() const { return m_customers.items(); }
    [[nodiscard]] const QList<CustomerFilterModel> &listFilter() const { return m_listFilter; }
    [[nodiscard]] QVariantList tabs() const;
    [[nodiscard]] int indexTab() const { return m_indexTab; }
    /// The query of the next request (its page is set from the page counter when it is sent).
    [[nodiscard]] const CustomerParam &customerParam() const { return m_customerParam; }
    /// The rows made from the phone's contacts (always empty where the device has none).
    [[nodiscard]] const QList<CustomerResponse> &listContact() const { return m_listContact; }
    [[nodiscard]] QVariantMap chosenCustomer() const { return m_chosenCustomer; }
    [[nodiscard]] virtual QObject *detailController() const { return nullptr; }

    /// Builds the tabs from the display configuration (once, at the start).
    virtual void initTabController() = 0;
    /// The first page from the back-end, or the offline view while offline.
    virtual QCoro::Task<> onGetCustomers() = 0;
    /// The page of the page counter: page 0 replacing the list (`isRefresh`), else appended.
    virtual QCoro::Task<> getListCustomers(bool isRefresh = false) = 0;
    /// The list from the offline copy: the store's customers of the selected tab's type.
    virtual void getOfflineCustomer() = 0;
    /// A search for `text` (the field's text, after its debounce or its clear button).
    virtual QCoro::Task<> functionSearch(QString text) = 0;
    virtual QCoro::Task<> refresh() = 0;
    virtual QCoro::Task<> loadMore() = 0;
    /// Selects the tab at `index` and lists its type.
    virtual QCoro::Task<> onPageViewChange(int index) = 0;
    /// Opens `customer`: the detail pane on a wide window, the detail page on a phone.
    virtual QCoro::Task<> onFuncItemCustomer(CustomerResponse customer) = 0;
    /// Starts a new customer.
    virtual QCoro::Task<> createCustomer() = 0;

    // What the views call.
    /// The search field's (debounced) text or its clear button.
    Q_INVOKABLE void onSearch(const QString &text);
    Q_INVOKABLE void onRefresh() { refresh(); }
    Q_INVOKABLE void onLoadMore() { loadMore(); }
    /// A tap on tab `index` (phone tab bar or filter column).
    Q_INVOKABLE void onTapTab(int index) { onPageViewChange(index); }
    /// A tap on row `row` of the list.
    Q_INVOKABLE void onTapCustomer(int row);
    /// The add button.
    Q_INVOKABLE void onAddCustomer() { createCustomer(); }

Q_SIGNALS:
    void tabsChanged();
    void indexTabChanged();
    void chosenCustomerChanged();

protected:
    void setIndexTab(int index);
    void setChosenCustomer(const QVariantMap &customer);

    RecordListModel<CustomerResponse> m_customers;
    QList<CustomerFilterModel> m_listFilter;
    CustomerParam m_customerParam;
    QList<CustomerResponse> m_listContact;

private:
    int m_indexTab = 0;
    QVariantMap m_chosenCustomer;
};

} // namespace qorv::customer
