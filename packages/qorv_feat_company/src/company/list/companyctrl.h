#pragma once

#include "companygroups.h"
#include "detail/detailscompanyctrl.h"
#include "model/company.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"
#include "response/baserequestlist.h"

#include <QCoroTask>

#include <optional>

namespace qorv::company {

/// The stores of the owner companies the user works for, grouped by owner company under the
/// session's current store, and the way into a store or an addition (the form beside the list
/// on a tablet or desktop, "/detail_company" on a phone). "/company_manage" makes it and
/// registers it under this type.
class CompanyCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the company routes make their controllers")
    /// The grouped list: headers and the rows of the open groups (CompanyListRow's keys).
    Q_PROPERTY(qorv::RecordListModelBase *rows READ rowsModel CONSTANT)
    /// The stores received (the list area shows "Không có cửa hàng nào" when there are none).
    Q_PROPERTY(int storeCount READ storeCount NOTIFY storesChanged)
    /// The session's store, built once: name, address, comOwnerName, comOwnerTaxCode.
    Q_PROPERTY(QVariantMap currentStore READ currentStoreMap CONSTANT)
    /// The adding flag is set (the wide form panel shows its form, else its empty view).
    Q_PROPERTY(bool hasAdding READ hasAdding NOTIFY addingChanged)
    /// The form adds a store (true) or edits one (false); false while the flag is empty.
    Q_PROPERTY(bool isAdding READ isAddingValue NOTIFY addingChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// The form beside the list on a tablet or desktop; none on a phone.
    Q_PROPERTY(qorv::company::DetailsCompanyCtrl *detailsCtrl READ detailsCompanyCtrl NOTIFY detailsCtrlChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    static inline const QString kRoute = QStringLiteral("/company_manage");
    static inline const QString kDetailRoute = QStringLiteral("/detail_company");
    /// Adding a store.
    static inline const QString kCodeAdd = QStringLiteral("2901");
    /// Opening a store.
    static inline const QString kCodeOpen = QStringLiteral("2902");
    static constexpr qint64 kPageSize = 10;

    [[nodiscard]] RecordListModelBase *rowsModel() { return &m_rows; }
    [[nodiscard]] const QList<CompanyListRow> &rows() const { return m_rows.items(); }
    [[nodiscard]] const QList<Company> &stores() const { return m_stores; }
    [[nodiscard]] int storeCount() const { return int(m_stores.size()); }
    [[nodiscard]] const Company &currentStore() const { return m_currentStore; }
    [[nodiscard]] QVariantMap currentStoreMap() const { return m_currentStore.toVariantMap(); }
    [[nodiscard]] const QList<qint64> &openOwnerGroups() const { return m_openOwners; }
    [[nodiscard]] const BaseRequestList &pagingRequest() const { return m_request; }

    /// The adding flag: empty when the screen opens, true while the form adds a store, false
    /// while it edits one.
    [[nodiscard]] std::optional<bool> isAdding() const { return m_adding; }
    [[nodiscard]] bool hasAdding() const { return m_adding.has_value(); }
    [[nodiscard]] bool isAddingValue() const { return m_adding.value_or(false); }
    void setAdding(std::optional<bool> adding);

    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    /// The registered form controller, or none.
    [[nodiscard]] virtual DetailsCompanyCtrl *detailsCompanyCtrl() const = 0;

    /// The branches of the owner company `comOwnerId` (its own entry not counted).
    [[nodiscard]] qint64 caculateComOwnerChild(qint64 comOwnerId) const
    {
        return CompanyGroups::branchCount(m_stores, comOwnerId);
    }

    /// Loads page 0 of the owner companies and flattens their stores into the list. An answer
    /// that a newer load overtook is dropped; no answer changes nothing.
    virtual QCoro::Task<> getDataListCompany() = 0;
    /// Page 0 again (after a save).
    virtual QCoro::Task<> onRefresh() = 0;
    /// Opens the form for `company` (none: an addition), behind "2902" ("2901" to add).
    virtual QCoro::Task<> goToCompanyDetail(std::optional<Company> company) = 0;

    // What the page calls.
    /// The app bar's plus button.
    Q_INVOKABLE void addStore() { goToCompanyDetail(std::nullopt); }
    /// A tap on the store at `storeIndex` of the store list.
    Q_INVOKABLE void openStore(int storeIndex);
    /// A tap on a group's header: opens or closes the owner company's group.
    Q_INVOKABLE void toggleGroup(qint64 comOwnerId);

Q_SIGNALS:
    void storesChanged();
    void addingChanged();
    void detailsCtrlChanged();

protected:
    /// The store list and the grouped rows that show it.
    void setStores(QList<Company> stores);
    void setCurrentStore(Company store) { m_currentStore = std::move(store); }

    BaseRequestList m_request{0, kPageSize, {}, {}};

private:
    void rebuildRows();

    QList<Company> m_stores;
    RecordListModel<CompanyListRow> m_rows;
    QList<qint64> m_openOwners;
    Company m_currentStore;
    std::optional<bool> m_adding;
};

} // namespace qorv::company
