#pragma once

#include "model/staffresponse.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"
#include "response/baserequestlist.h"

#include <QCoroTask>

namespace qorv::employee {

class StaffDetailCtrl;

/// The staff members of the current store, page by page: the search, pull-to-refresh, load-more
/// and the way into a member (the detail pane on a tablet or desktop, "/staff_detail" on a
/// phone). The staff-and-roles frame makes it and registers it under this type.
class StaffCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the staff frame makes its controllers")
    /// The members shown, in the order received; each row's record is a StaffResponse's keys.
    Q_PROPERTY(qorv::RecordListModelBase *staffs READ staffsModel CONSTANT)
    /// The member shown in the wide layout's detail pane (0: none, or a new one).
    Q_PROPERTY(qint64 selectedStaffId READ selectedStaffId NOTIFY selectedStaffIdChanged)
    /// The tablet-and-desktop layout: the list has its own app bar and the detail is a pane.
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// The app bar's title: the display name of "NV/US", else "staff_staff".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    static inline const QString kDetailRoute = QStringLiteral("/staff_detail");
    /// The display-configuration entry of the staff tab.
    static inline const QString kConfigCode = QStringLiteral("NV/US");
    /// Opening the empty form of a new member.
    static inline const QString kCodeCreate = QStringLiteral("0101");
    /// Opening an existing member.
    static inline const QString kCodeView = QStringLiteral("0102");
    static constexpr qint64 kPageSize = 10;

    [[nodiscard]] RecordListModelBase *staffsModel() { return &m_staffs; }
    [[nodiscard]] const QList<StaffResponse> &staffs() const { return m_staffs.items(); }
    [[nodiscard]] qint64 selectedStaffId() const { return m_selectedStaffId; }
    void setSelectedStaffId(qint64 id);
    [[nodiscard]] const BaseRequestList &pagingRequest() const { return m_request; }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] virtual QString title() const = 0;
    /// The registered detail controller, or none.
    [[nodiscard]] virtual StaffDetailCtrl *staffDetailCtrl() const = 0;

    /// Asks the page of the page counter; a success replaces the list (`isRefresh`) or appends
    /// to it, anything else changes nothing. An answer that a newer load overtook is dropped.
    virtual QCoro::Task<> getStaffList(bool isRefresh = true) = 0;
    /// Opens the member `id` (0: the empty form), behind "0102" (or "0101" for 0).
    virtual QCoro::Task<> goToStaffDetail(qint64 id) = 0;
    virtual QCoro::Task<> refresh() = 0;
    virtual QCoro::Task<> loadMore() = 0;

    // What the page calls.
    /// The search field's (debounced) text or its clear button: page 0 of the members matching it.
    Q_INVOKABLE void functionSearch(const QString &text);
    Q_INVOKABLE void onRefresh() { refresh(); }
    Q_INVOKABLE void onLoadMore() { loadMore(); }
    /// A tap on the row `row`.
    Q_INVOKABLE void openRow(int row);
    /// The add button.
    Q_INVOKABLE void addStaff() { goToStaffDetail(0); }

Q_SIGNALS:
    void selectedStaffIdChanged();
    void titleChanged();

protected:
    RecordListModel<StaffResponse> m_staffs;
    BaseRequestList m_request{0, kPageSize, {}, {}};

private:
    qint64 m_selectedStaffId = 0;
};

} // namespace qorv::employee
