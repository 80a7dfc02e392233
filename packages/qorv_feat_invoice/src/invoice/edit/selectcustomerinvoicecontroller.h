#pragma once

#include "model/invoicecustomerparam.h"
#include "model/invoicecustomerresponse.h"

#include "repository/invoicerepository.h"

#include "controller/basegetxcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>
#include <QUrl>

namespace qorv {
class Router;
}

namespace qorv::invoice {

/// The invoice's customer picker: a page of the store's customers with search and load-more, and
/// a shortcut to the customer screens to add one. A row closes the sheet with that customer.
class SelectCustomerInvoiceController : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the invoice editor makes its picker")
    Q_PROPERTY(qorv::RecordListModelBase *customers READ customersModel CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    /// The search field holds text: its clear button shows.
    Q_PROPERTY(bool isShowClear READ isShowClear NOTIFY searchTextChanged)
    /// A page is on its way.
    Q_PROPERTY(bool isFetching READ isFetching NOTIFY isFetchingChanged)

public:
    static inline const QString kCustomerRoute = QStringLiteral("/customer");
    static inline const QString kCustomerDetailRoute = QStringLiteral("/customer_detail");
    static constexpr int kTabletSize = 20;
    static constexpr int kPhoneSize = 10;

    [[nodiscard]] static QUrl page();

    explicit SelectCustomerInvoiceController(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The first page (page 0, 10 customers, whatever the layout), then the base start.
    void onInit() override;

    [[nodiscard]] RecordListModelBase *customersModel() { return &m_customers; }
    [[nodiscard]] const QList<CustomerResponse> &customers() const { return m_customers.items(); }
    [[nodiscard]] const CustomerParam &customerParam() const { return m_param; }
    [[nodiscard]] QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    [[nodiscard]] bool isShowClear() const { return !m_searchText.isEmpty(); }
    [[nodiscard]] bool isFetching() const { return m_fetching; }

    QCoro::Task<> getListCustomer(bool isRefresh = false);
    Q_INVOKABLE void onRefreshCustomer();
    Q_INVOKABLE void onLoadMoreCustomer();
    /// The search (after the field's pause): the trimmed text as the keyword, from page 0.
    Q_INVOKABLE void functionSearchCustomer();
    /// The clear button: an empty search at once.
    Q_INVOKABLE void clearSearch();
    /// The add button: the customer screens, then the list again.
    Q_INVOKABLE void addCustomer();
    QCoro::Task<> openCustomerScreen();
    /// A row: the customer as the sheet's result (a QVariant of CustomerResponse).
    Q_INVOKABLE QVariant customerAt(int row) const;

Q_SIGNALS:
    void searchTextChanged();
    void isFetchingChanged();

private:
    void setFetching(bool on);

    Router &m_router;
    const bool m_isTablet;
    InvoiceRepository m_repository{this};
    RecordListModel<CustomerResponse> m_customers;
    CustomerParam m_param;
    QString m_searchText;
    bool m_fetching = false;
    quint64 m_ticket = 0;
};

} // namespace qorv::invoice
