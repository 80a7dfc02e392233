#pragma once

#include "controller/basesearchappbarcontroller.h"
#include "customerqueryrepository.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>
#include <QUrl>

namespace qorv {

/// The customer and supplier search sheet's controller: pages of the warehouse customer query
/// with a search keyword, pull-to-refresh and load-more; a tap hands the record back as the
/// sheet's result. It lives while its sheet is open, so each opening starts on page 0 with an
/// empty keyword.
class BottomSheetListSearchController : public BaseRefreshGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by BottomSheetListSearchController::open")
    /// The kind of records listed: 1 customers, 2 customers and suppliers, 3 suppliers.
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchChanged)
    /// The search field's clear button shows while it holds text.
    Q_PROPERTY(bool hasSearchText READ hasSearchText NOTIFY searchChanged)
    Q_PROPERTY(qorv::RecordListModelBase *customers READ customers CONSTANT)

public:
    explicit BottomSheetListSearchController(
        int type = 3, const Services &services = Services::process(), QObject *parent = nullptr);

    /// Opens the sheet titled `title` over the list of `type`; completes with the tapped record,
    /// or nothing when the sheet is dismissed. The controller it makes gets `services`.
    static QCoro::Task<std::optional<warehouse::CustomerResponse>> open(
        QString title, int type = 3, Services services = Services::process());
    static inline const QUrl Sheet = QUrl(QStringLiteral("qrc:/Qorv/Shared/qml/sheets/BottomSheetListSearchSheet.qml"));

    [[nodiscard]] int type() const { return m_type; }
    [[nodiscard]] QString searchText() const { return m_searchText; }
    [[nodiscard]] bool hasSearchText() const { return !m_searchText.isEmpty(); }
    [[nodiscard]] RecordListModelBase *customers() { return &m_customers; }
    [[nodiscard]] const RecordListModel<warehouse::CustomerResponse> &customerModel() const { return m_customers; }
    [[nodiscard]] const warehouse::CustomerParam &customerParam() const { return m_customerParam; }

    /// The first page, then the base start.
    void onInit() override;

    /// Fetches the parameter's page: a refresh starts again at page 0 (20 records on the
    /// tablet-and-desktop layout, 10 on a phone) and replaces the list; otherwise the page is
    /// appended. A refused page shows its first message and keeps the list.
    QCoro::Task<> getListCustomer(bool isRefresh = false);
    QCoro::Task<> onRefreshCustomer();
    QCoro::Task<> onLoadMoreCustomer();
    /// The trimmed search text becomes the keyword; then a refresh.
    QCoro::Task<> functionSearchCustomer();

    // ---- what the view forwards ----
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    /// A (debounced) change of the search text, or its clearing.
    Q_INVOKABLE void search(const QString &text);
    /// Closes the sheet with the record of `row`.
    Q_INVOKABLE void choose(int row);
    /// Opens the customer pages to add one ("/customer" on the tablet-and-desktop layout,
    /// "/customer_detail" on a phone) and refreshes the list when they return.
    Q_INVOKABLE void addCustomer();

Q_SIGNALS:
    void searchChanged();

private:
    Router &m_router;
    AppConfig &m_appConfig;

    QCoro::Task<> addCustomerAndRefresh();
    void closeSheet(const QVariant &result);

    int m_type = 3;
    warehouse::CustomerParam m_customerParam;
    warehouse::CustomerQueryRepository m_createImportWarehouseRepository;
    RecordListModel<warehouse::CustomerResponse> m_customers;
    QString m_searchText;
    /// Bumped by every refresh: an answer to an older request is dropped, so a slow earlier
    /// search never replaces the list of a later one.
    quint64 m_generation = 0;
    /// Records in the last page received (0 when it failed): the end of the list.
    qsizetype m_lastPageCount = 0;
};

} // namespace qorv
