#pragma once

#include "roleselection.h"

#include "model/companyrequestpaging.h"
#include "model/companyrespone.h"
#include "model/staffcompany.h"
#include "repository/staffrepository.h"

#include "controller/basesearchappbarcontroller.h"
#include "controller/services.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

namespace qorv::employee {

/// One row of the picker: a store's header (with several stores) or one of its roles.
struct PickerRow
{
    static inline const QString kHeader = QStringLiteral("header");
    static inline const QString kRole = QStringLiteral("role");

    QString kind;
    qint64 comId = 0;
    QString companyName;
    qint64 roleId = 0;
    QString roleName;
    bool ticked = false;
    bool expanded = false;

    friend bool operator==(const PickerRow &, const PickerRow &) = default;

    static constexpr auto fields()
    {
        using T = PickerRow;
        return std::tuple{
            rec::field("kind", &T::kind),
            rec::field("comId", &T::comId),
            rec::field("companyName", &T::companyName),
            rec::field("roleId", &T::roleId),
            rec::field("roleName", &T::roleName),
            rec::field("ticked", &T::ticked),
            rec::field("expanded", &T::expanded),
        };
    }
};

/// The role picker: the owner's stores page by page with the roles each offers, searched by
/// name, folded and unfolded by store name. The ticks live in a RoleSelection keyed by (store,
/// role), seeded from the member's roles: a search, a refresh or another page never loses them,
/// and confirming gives back every picked store, on screen or not.
class SelectRoleCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the staff detail opens the role picker")
    /// Headers and role rows as drawn; each row's record is a PickerRow's keys.
    Q_PROPERTY(qorv::RecordListModelBase *rows READ rowsModel CONSTANT)
    /// The number of stores loaded (0: "Không có kết quả tìm kiếm").
    Q_PROPERTY(int companyCount READ companyCount NOTIFY companiesChanged)

public:
    /// `atOpening`: the member's stores and roles as the detail holds them.
    explicit SelectRoleCtrl(
        QList<StaffCompany> atOpening, const Services &services = Services::process(), QObject *parent = nullptr);

    /// Opens the picker in a sheet over the detail; the picked stores when the user confirms,
    /// nothing when the sheet is dismissed.
    static QCoro::Task<std::optional<QList<StaffCompany>>> pick(
        QList<StaffCompany> atOpening, const Services &services = Services::process());
    static QUrl sheetPage();

    /// The first page, then the names of the member's stores unfold.
    void onInit() override;

    [[nodiscard]] RecordListModelBase *rowsModel() { return &m_rows; }
    [[nodiscard]] const QList<PickerRow> &rows() const { return m_rows.items(); }
    [[nodiscard]] const QList<CompanyRespone> &loaded() const { return m_loaded; }
    [[nodiscard]] int companyCount() const { return int(m_loaded.size()); }
    [[nodiscard]] const QStringList &expandedNames() const { return m_expanded; }
    [[nodiscard]] const CompanyRequest &companyRequest() const { return m_request; }
    [[nodiscard]] const RoleSelection &selection() const { return m_selection; }
    /// What confirming gives back now.
    [[nodiscard]] QList<StaffCompany> picked() const { return m_selection.result(m_loaded); }

    /// Asks the page of the page counter with the search text; a success replaces the stores
    /// (`isRefresh`) or appends to them. An answer that a newer load overtook is dropped.
    QCoro::Task<> getComId(bool isRefresh = true);
    QCoro::Task<> refresh();
    QCoro::Task<> loadMore();

    // What the page calls.
    Q_INVOKABLE void functionSearch(const QString &text);
    Q_INVOKABLE void onRefresh() { refresh(); }
    Q_INVOKABLE void onLoadMore() { loadMore(); }
    /// A header: its stores' roles unfold, or fold.
    Q_INVOKABLE void toggleExpanded(const QString &name);
    /// A role row: its tick flips.
    Q_INVOKABLE void flipRow(int row);
    /// The confirm button: the sheet closes with the picked stores.
    Q_INVOKABLE void onPressButton();

Q_SIGNALS:
    void companiesChanged();
    /// The sheet closes with `result` (true: confirmed).
    void closeRequested(const QVariant &result);

private:
    void rebuildRows();
    [[nodiscard]] bool rolesVisible(const CompanyRespone &company) const;

    const QList<StaffCompany> m_atOpening;
    RoleSelection m_selection;
    StaffRepository m_repository{this};
    CompanyRequest m_request;
    QList<CompanyRespone> m_loaded;
    QStringList m_expanded;
    RecordListModel<PickerRow> m_rows;
    quint64 m_loadTicket = 0;
    bool m_confirmed = false;
};

} // namespace qorv::employee
