/*
 * Runs the role picker from opening its sheet to handing back the picked stores. Opening,
 * searching, refreshing and loading more all go through getComId(), which teaches the answer to
 * the selection, updates the loaded stores and has rebuildRows() flatten them into headers and
 * role rows. Folding rebuilds the rows from what is loaded, without a request, and a tick replaces
 * a single row. Confirming only emits a signal; pick() waits for the sheet to close and then reads
 * the result from the controller.
 */
#include "selectrolectrl.h"

#include "stafflog.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace qorv::employee {

// m_selection is seeded from the member, not from the parameter, which has been moved from by
// then. This relies on m_atOpening being declared before m_selection.
SelectRoleCtrl::SelectRoleCtrl(QList<StaffCompany> atOpening, const Services &services, QObject *parent)
    : BaseSearchAppbarController(services, parent)
    , m_atOpening(std::move(atOpening))
    , m_selection(m_atOpening)
{
    // Set once, because page numbers only fit together while the page size stays the same.
    m_request.size = services.appConfig->isTabletDevice() ? 20 : 10;
}

QUrl SelectRoleCtrl::sheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Employee/qml/staff/rolepicker/RolesPage.qml"));
}

QCoro::Task<std::optional<QList<StaffCompany>>> SelectRoleCtrl::pick(
    QList<StaffCompany> atOpening, const Services &services)
{
    Registry *registry = services.registry;
    UiBus *ui = services.ui;
    // A new controller for each opening: the picker starts from the member's stores as they are.
    SelectRoleCtrl *ctrl = registry->put<SelectRoleCtrl>(makeShared<SelectRoleCtrl>(std::move(atOpening), services));
    // The controller may be gone by the time the sheet closes, so everything after the await
    // reaches it through this guard.
    const QPointer<SelectRoleCtrl> opened(ctrl);
    SheetRequest request;
    request.component = sheetPage();
    request.controller = ctrl;
    request.title = QStringLiteral("staff_selectRole");
    auto shown = ui->showSheet(std::move(request));
    const QVariantList sheets = ui->sheets();
    // The new sheet's id is read from the last entry right after showSheet(), before this
    // coroutine suspends and other sheets can open. It is needed to close this very sheet on
    // confirming.
    const quint64 sheetId = sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong();
    QObject::connect(ctrl, &SelectRoleCtrl::closeRequested, ctrl,
        [ui, sheetId](const QVariant &result) { ui->closeSheet(sheetId, result); });
    const QVariant result = co_await std::move(shown);
    std::optional<QList<StaffCompany>> out;
    // Confirming closes the sheet with true. An invalid QVariant reads as false, which leaves the
    // answer empty; that differs from a confirmed empty list, which means no role is picked.
    if (opened && result.toBool())
        out = opened->picked();
    // The controller lives as long as its sheet; it goes on the next turn, as the sheet may have
    // closed from inside one of its calls.
    QTimer::singleShot(0, [registry, opened] {
        // Another opening may have registered its own controller in the meantime; that one must
        // stay.
        if (opened && registry->find<SelectRoleCtrl>() == opened.data())
            registry->remove<SelectRoleCtrl>();
    });
    co_return out;
}

void SelectRoleCtrl::onInit()
{
    BaseSearchAppbarController::onInit();
    // The member's stores unfold; a member without stores sees every store unfolded.
    for (const StaffCompany &company : m_atOpening) {
        if (!m_expanded.contains(company.companyName))
            m_expanded.append(company.companyName);
    }
    getComId();
}

QCoro::Task<> SelectRoleCtrl::getComId(bool isRefresh)
{
    const QPointer<SelectRoleCtrl> self(this);
    // Every load takes a new number. If a search takes 1 and the next one takes 2, the answer to 1
    // no longer matches m_loadTicket and is dropped, whichever arrives first.
    const quint64 ticket = ++m_loadTicket;
    if (isRefresh)
        page = 0;
    m_request.page = page;
    m_request.keyword = searchText().trimmed();
    const auto answer = co_await m_repository.getCompaniesPaging(m_request);
    // The guard comes first: after the await, m_loadTicket may be read only if the controller
    // still exists.
    if (!self || ticket != m_loadTicket)
        co_return;
    // Without a usable answer the stores and rows stay as they were, and no change is signalled.
    if (!answer || !answer->status) {
        if (answer)
            qCWarning(lcEmployee) << "the back-end refused the store page:" << answer->message.value(0).message;
        co_return;
    }
    // Stores are remembered here before a later search can replace m_loaded, so picked() can still
    // return them.
    m_selection.learn(answer->data);
    if (isRefresh)
        m_loaded = answer->data;
    else
        m_loaded.append(answer->data);
    rebuildRows();
    Q_EMIT companiesChanged();
}

QCoro::Task<> SelectRoleCtrl::refresh()
{
    const QPointer<SelectRoleCtrl> self(this);
    page = 0;
    co_await getComId();
    // Also reached after a refused or overtaken load, since getComId() then simply returns; the
    // refresh is thus ended in each case.
    if (self)
        refreshCompleted();
}

QCoro::Task<> SelectRoleCtrl::loadMore()
{
    const QPointer<SelectRoleCtrl> self(this);
    // Raised before the call because getComId() copies the counter into the request: after page 0
    // this asks for page 1. Passing false keeps the counter and appends the stores.
    ++page;
    co_await getComId(false);
    if (self)
        loadMoreCompleted(false);
}

void SelectRoleCtrl::functionSearch(const QString &text)
{
    setSearchText(text.trimmed());
    setHasSearchText(!text.isEmpty());
    getComId();
}

void SelectRoleCtrl::toggleExpanded(const QString &name)
{
    // Folding goes by name, so stores that share a name fold and unfold together.
    if (m_expanded.contains(name))
        m_expanded.removeAll(name);
    else
        m_expanded.append(name);
    rebuildRows();
}

void SelectRoleCtrl::flipRow(int row)
{
    if (row < 0 || row >= m_rows.count())
        return;
    // Works on a copy and puts it back through replace(), so the change passes through the model.
    // Rows out of range and headers are ignored.
    PickerRow r = m_rows.at(row);
    if (r.kind != PickerRow::kRole)
        return;
    m_selection.flip(r.comId, r.roleId);
    r.ticked = m_selection.isTicked(r.comId, r.roleId);
    m_rows.replace(row, r);
}

void SelectRoleCtrl::onPressButton()
{
    // A second press while the sheet is closing emits nothing. The flag is never reset, as each
    // opening gets its own controller.
    if (m_confirmed)
        return;
    m_confirmed = true;
    Q_EMIT closeRequested(true);
}

bool SelectRoleCtrl::rolesVisible(const CompanyRespone &company) const
{
    // A single store is shown unfolded: there is no header to unfold it with.
    return m_loaded.size() == 1 || m_atOpening.isEmpty() || m_expanded.contains(company.name);
}

void SelectRoleCtrl::rebuildRows()
{
    QList<PickerRow> rows;
    const auto addRoles = [this, &rows](const CompanyRespone &company) {
        if (!rolesVisible(company))
            return;
        for (const RoleStaff &role : company.roles) {
            rows.append(PickerRow{PickerRow::kRole, company.id, company.name, role.roleId, role.roleName,
                m_selection.isTicked(company.id, role.roleId), true});
        }
    };
    if (m_loaded.size() == 1) {
        addRoles(m_loaded.first());
    } else {
        // Grouped by store name, the groups in ascending order; stores of one name share a header.
        QList<CompanyRespone> sorted = m_loaded;
        // The stable sort keeps stores of equal name in the order they were loaded. Stores A (id
        // 1), B (2), A (3) give header A, the roles of 1 and of 3, header B, the roles of 2.
        std::stable_sort(sorted.begin(), sorted.end(), [](const CompanyRespone &a, const CompanyRespone &b) {
            return QString::localeAwareCompare(a.name, b.name) < 0;
        });
        QString current;
        // Needed for a first store with an empty name: it equals the initial `current` and would
        // otherwise get no header.
        bool first = true;
        for (const CompanyRespone &company : std::as_const(sorted)) {
            if (first || company.name != current) {
                // The header carries the id of the first store in its group, and its unfolded
                // state follows the same rule as rolesVisible() for several stores.
                rows.append(PickerRow{PickerRow::kHeader, company.id, company.name, 0, {}, false,
                    m_atOpening.isEmpty() || m_expanded.contains(company.name)});
                current = company.name;
                first = false;
            }
            addRoles(company);
        }
    }
    m_rows.setItems(rows);
}

} // namespace qorv::employee
