/*
 * Runs the product form's two picker sheets, one for groups and one for toppings. A tap on the
 * form's section clears the keyword, loads the list and opens a working copy of the form's choice;
 * ticks then change that copy until the done button confirms it. Both pickers keep only the rows
 * they read, while the choices themselves live in the form, as do the group picker's page counter
 * and paging flags. Loads are coroutines that check that the picker still exists before they touch
 * it or the form.
 */
#include "productpickers.h"

#include "productdetailctrl.h"
#include "productlog.h"

#include "session/permission/permissions.h"

#include <QPointer>

namespace qorv::product {

GroupOfProductCtrlImp::GroupOfProductCtrlImp(ProductDetailCtrl &form, Permissions &permissions)
    : QObject(&form)
    , m_form(form)
    , m_permissions(permissions)
    , m_repository(&form, nullptr) // reads only: no store needed
{
}

QVariantList GroupOfProductCtrlImp::rows() const
{
    // Ticks are not stored in the rows but asked of the form's working copy at each call, so
    // whatever changes that copy has to emit rowsChanged for the sheet to follow.
    QVariantList rows;
    for (const ProductGroups &g : m_listed) {
        rows.append(QVariantMap{{QStringLiteral("id"), g.id.value_or(0)}, {QStringLiteral("name"), g.name},
            {QStringLiteral("selected"), m_form.groups().isPending(g)}});
    }
    return rows;
}

bool GroupOfProductCtrlImp::canQuickAdd() const
{
    return m_permissions.isGranted(kCodeCreateGroup);
}

QCoro::Task<> GroupOfProductCtrlImp::getListProductGroup(bool isRefresh)
{
    if (isRefresh)
        m_form.page = 0;
    // The page number belongs to the form, so it is copied into the request at each load; a
    // refresh has to set it to 0 before this line.
    m_request.page = m_form.page;
    // The form may close while the answer is on its way and takes this picker with it, so neither
    // m_form nor a member may be used after the wait until this pointer is checked.
    const QPointer<GroupOfProductCtrlImp> self = this;
    const auto answer = co_await m_repository.getListProductGroupModel(m_request);
    if (!self)
        co_return;
    // The form's refresh or load-more state is ended before the answer is judged, so a failed load
    // ends it too. Load-more passes true only for an accepted answer without rows; a failed one
    // passes false.
    if (isRefresh)
        m_form.refreshCompleted();
    else
        m_form.loadMoreCompleted(answer && answer->status && answer->data.isEmpty());
    if (!answer || !answer->status) {
        qCWarning(lcProduct) << "the groups of the product form were not loaded";
        co_return;
    }
    if (isRefresh)
        m_listed.clear();
    m_listed += answer->data;
    Q_EMIT rowsChanged();
}

QCoro::Task<bool> GroupOfProductCtrlImp::onTapProductGroup()
{
    m_request.keyword.clear();
    m_form.setSearchText(QString());
    const QPointer<GroupOfProductCtrlImp> self = this;
    co_await getListProductGroup(true);
    if (!self)
        co_return false;
    m_form.groups().open();
    // The load has already emitted rowsChanged, but before open() renewed the working copy; this
    // second signal makes the rows show the ticks of the form's current choice.
    Q_EMIT rowsChanged();
    co_return !m_listed.isEmpty();
}

QCoro::Task<> GroupOfProductCtrlImp::search(QString keyword)
{
    m_request.keyword = std::move(keyword);
    co_await getListProductGroup(true);
}

QCoro::Task<> GroupOfProductCtrlImp::loadMore()
{
    // The counter is raised first because the load reads it: with page 0 listed it becomes 1, and
    // page 1 is appended.
    ++m_form.page;
    co_await getListProductGroup(false);
}

void GroupOfProductCtrlImp::functionSearch(const QString &text)
{
    // The field keeps the text as typed while the request gets it trimmed: " tea " stays in the
    // field and "tea" is searched.
    m_form.setSearchText(text);
    search(text.trimmed());
}

void GroupOfProductCtrlImp::onRefresh()
{
    m_form.setRefreshing(true);
    getListProductGroup(true);
}

void GroupOfProductCtrlImp::onLoadMore()
{
    m_form.setLoadingMore(true);
    loadMore();
}

void GroupOfProductCtrlImp::selectProductGroup(int row, bool on)
{
    // The row is an index into the rows last listed: with three of them 0 to 2 are taken, while -1
    // and 3 are ignored.
    if (row < 0 || row >= m_listed.size())
        return;
    m_form.groups().tick(m_listed.at(row), on);
    Q_EMIT rowsChanged();
}

void GroupOfProductCtrlImp::unSelectAll()
{
    m_form.groups().clearPending();
    Q_EMIT rowsChanged();
}

void GroupOfProductCtrlImp::showProductGroupIsSelect()
{
    m_form.groups().confirm();
    m_form.notifyChoicesChanged();
    Q_EMIT rowsChanged();
}

ToppingOfProductCtrlImp::ToppingOfProductCtrlImp(ProductDetailCtrl &form)
    : QObject(&form)
    , m_form(form)
    , m_repository(&form, nullptr) // reads only: no store needed
{
}

QVariantList ToppingOfProductCtrlImp::rows() const
{
    QVariantList rows;
    for (const ToppingOfProductResponseList &t : m_listed) {
        rows.append(
            QVariantMap{{QStringLiteral("id"), t.id.value_or(0)}, {QStringLiteral("name"), t.name.value_or(QString())},
                {QStringLiteral("selected"), m_form.toppings().isPending(t)}});
    }
    return rows;
}

QCoro::Task<> ToppingOfProductCtrlImp::getListTopping()
{
    // Read from the form at each load, since the same picker serves a new product (no id) and one
    // that is being edited.
    m_request.id = m_form.product() ? std::optional<qint64>(m_form.product()->id) : std::nullopt;
    const QPointer<ToppingOfProductCtrlImp> self = this;
    const auto answer = co_await m_repository.getListTopping(m_request);
    if (!self)
        co_return;
    if (!answer || !answer->status) {
        qCWarning(lcProduct) << "the toppings of the product form were not loaded";
        co_return;
    }
    // The answer is the whole list, so it replaces the old rows instead of being appended.
    m_listed = answer->data;
    Q_EMIT rowsChanged();
}

QCoro::Task<bool> ToppingOfProductCtrlImp::onTapTopping()
{
    m_request.keyword.clear();
    const QPointer<ToppingOfProductCtrlImp> self = this;
    co_await getListTopping();
    if (!self)
        co_return false;
    m_form.toppings().open();
    Q_EMIT rowsChanged();
    co_return !m_listed.isEmpty();
}

QCoro::Task<> ToppingOfProductCtrlImp::search(QString keyword)
{
    m_request.keyword = std::move(keyword);
    co_await getListTopping();
}

void ToppingOfProductCtrlImp::functionSearch(const QString &text)
{
    search(text.trimmed());
}

void ToppingOfProductCtrlImp::onRefresh()
{
    getListTopping();
}

void ToppingOfProductCtrlImp::chooseToppingBottomSheet(int row, bool on)
{
    if (row < 0 || row >= m_listed.size())
        return;
    m_form.toppings().tick(m_listed.at(row), on);
    Q_EMIT rowsChanged();
}

void ToppingOfProductCtrlImp::unSelectAll()
{
    m_form.toppings().clearPending();
    Q_EMIT rowsChanged();
}

void ToppingOfProductCtrlImp::mapFromBottomSheet()
{
    m_form.toppings().confirm();
    // Confirming changes the form's choice, so the form announces it itself; rowsChanged below
    // only reaches this picker's sheet.
    m_form.notifyChoicesChanged();
    Q_EMIT rowsChanged();
}

} // namespace qorv::product
