#pragma once

#include "model/permissionrequest.h"
#include "model/permissionrespone.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

namespace qorv::employee {

class PermissionDetailCtrl;

/// The roles of the current store, page by page: the search, pull-to-refresh, load-more and the
/// way into a role (the editor column on a tablet or desktop, "/permission_detail" on a phone).
/// The staff-and-roles frame makes it and registers it under this type.
class PermissionCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the staff frame makes its controllers")
    /// The roles shown, in the order received; each row's record is a PermissionRespone's keys.
    Q_PROPERTY(qorv::RecordListModelBase *roles READ rolesModel CONSTANT)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// The wide layout's app bar title: the display name of "VT/US", else "permission_label".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    static inline const QString kDetailRoute = QStringLiteral("/permission_detail");
    static inline const QString kConfigCode = QStringLiteral("VT/US");
    /// Opening the empty form of a new role.
    static inline const QString kCodeCreate = QStringLiteral("0201");
    /// Opening an existing role.
    static inline const QString kCodeView = QStringLiteral("0202");

    [[nodiscard]] RecordListModelBase *rolesModel() { return &m_roles; }
    [[nodiscard]] const QList<PermissionRespone> &roles() const { return m_roles.items(); }
    [[nodiscard]] const PermissionRequest &pagingRequest() const { return m_request; }
    [[nodiscard]] QString searchKeyword() const { return m_searchKeyword; }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] virtual QString title() const = 0;
    /// The registered editor controller, or none.
    [[nodiscard]] virtual PermissionDetailCtrl *permissionDetailCtrl() const = 0;

    /// Asks the page of the page counter (page 0 with `isRefresh`); a success replaces the list
    /// (`isRefresh`) or appends to it, anything else changes nothing. An answer that a newer load
    /// overtook is dropped.
    virtual QCoro::Task<> getAllPermission(bool isRefresh = true) = 0;
    /// Opens the role `id` (0: the empty form), behind "0202" (or "0201" for 0).
    virtual QCoro::Task<> goToDetail(qint64 id) = 0;
    virtual QCoro::Task<> refresh() = 0;
    virtual QCoro::Task<> loadMore() = 0;

    // What the page calls.
    /// The search field's (debounced) text or its clear button: page 0 of the roles matching it.
    Q_INVOKABLE void functionSearch(const QString &text);
    Q_INVOKABLE void onRefresh() { refresh(); }
    Q_INVOKABLE void onLoadMore() { loadMore(); }
    /// A tap on the row `row`.
    Q_INVOKABLE void openRow(int row);
    /// The add button.
    Q_INVOKABLE void addRole() { goToDetail(0); }

Q_SIGNALS:
    void titleChanged();

protected:
    RecordListModel<PermissionRespone> m_roles;
    PermissionRequest m_request;
    QString m_searchKeyword;
};

} // namespace qorv::employee
