/*
 * Loads the card kinds into the list model and leads from the list to the detail page, the action
 * sheet and the ordering sheet. onInit, refresh and the return from a phone's detail page or from
 * the ordering sheet go through getAllTag, which sets hasDefault and then the rows. The detail and
 * sort steps pass guarded first, so a refused one ends before any navigation. Coroutines that
 * touch members after a co_await hold a QPointer and test it first, because the controller may be
 * gone by then.
 */
#include "tagctrlimp.h"

#include "tagdetail/tagdetailctrl.h"
#include "taglog.h"
#include "tagsort/tagsortctrlimp.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QPointer>

#include <algorithm>

namespace qorv::tag {

namespace {
bool holdsDefault(const QList<TagModel> &tags)
{
    return std::any_of(tags.cbegin(), tags.cend(), [](const TagModel &t) { return t.isDefault; });
}
} // namespace

TagCtrlImp::TagCtrlImp(const Services &services, QObject *parent)
    : TagCtrl(services, parent)
    , m_services(services)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_isTablet(services.appConfig->isTabletDevice())
{
    connect(&m_appInfor, &AppInfor::displayConfigMapChanged, this, &TagCtrl::displayChanged);
}

TagCtrl *TagCtrlImp::obtain(const Services &services)
{
    if (auto *found = services.registry->find<TagCtrl>())
        return found;
    return services.registry->put<TagCtrl>(makeShared<TagCtrlImp>(services));
}

QUrl TagCtrlImp::actionSheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Tag/qml/tag/taglist/TagActionSheet.qml"));
}

void TagCtrlImp::onInit()
{
    TagCtrl::onInit();
    // The task is not awaited: a QCoro task starts at once and runs on by itself, so onInit can
    // return before the rows are there.
    getAllTag();
}

bool TagCtrlImp::canSort() const
{
    // A missing entry counts the same as an inactive one: no sorting.
    const auto entry = m_appInfor.displayConfig(QStringLiteral("SXT"));
    return entry && entry->active;
}

TagDetailCtrl *TagCtrlImp::tagDetailCtl() const
{
    return m_registry.find<TagDetailCtrl>();
}

bool TagCtrlImp::guarded(const QString &code) const
{
    // Only the outcome is wanted here, so the first argument stays empty; anything but Ran stops
    // the caller.
    return BasicFunction::basicComponentFunction({}, m_permissions.value(code)) == BasicFunction::Outcome::Ran;
}

QCoro::Task<> TagCtrlImp::getAllTag()
{
    const QPointer<TagCtrlImp> self(this);
    const quint64 ticket = ++m_loadTicket;
    // Kept from before the wait, so the test for an unfiltered load below uses the keyword that
    // was really sent.
    const QString asked = keyword();
    const auto answer = co_await m_repository.getAllTag(asked);
    if (!self || ticket != m_loadTicket)
        co_return;
    // A failed load returns before any setter, so the old rows and the old hasDefault stay.
    if (!answer || !answer->status) {
        if (answer)
            qCWarning(lcTag) << "the back-end refused the card kinds:" << answer->message.value(0).message;
        co_return;
    }
    bool hasDefaultKind = holdsDefault(answer->data);
    // The answer settles the question if it holds the default kind or was unfiltered. A search
    // that returns two other kinds settles nothing, so the second request follows.
    bool known = hasDefaultKind || asked.isEmpty();
    if (!known) {
        // The search may hide the default kind: ask the whole list what the store holds.
        const auto all = co_await m_repository.getAllTag(QString());
        // The second wait can be overtaken just like the first, so both checks are repeated.
        if (!self || ticket != m_loadTicket)
            co_return;
        if (all && all->status) {
            hasDefaultKind = holdsDefault(all->data);
            known = true;
        }
    }
    // If the second request fails, hasDefault keeps its earlier value while the search's rows are
    // still shown.
    if (known)
        setHasDefault(hasDefaultKind);
    m_tags.setItems(answer->data);
}

QCoro::Task<> TagCtrlImp::refresh()
{
    const QPointer<TagCtrlImp> self(this);
    co_await getAllTag();
    // Reached after a failed or overtaken load too, since getAllTag then simply returns; the
    // refresh is completed in those cases as well.
    if (self)
        refreshCompleted();
}

QCoro::Task<> TagCtrlImp::goToDetailPage(qint64 id)
{
    const TagDetailArgument argument{id};
    if (!guarded(kCodeView))
        co_return;
    // On a tablet the registered detail controller takes the argument, with no route pushed and no
    // reload of the list here.
    if (m_isTablet) {
        if (TagDetailCtrl *detail = tagDetailCtl())
            co_await detail->getDataArgument(argument);
        co_return;
    }
    const QPointer<TagCtrlImp> self(this);
    co_await m_router.toNamed(kDetailRoute, QVariant::fromValue(argument));
    if (self)
        getAllTag();
}

QCoro::Task<> TagCtrlImp::openActionSheet()
{
    const QPointer<TagCtrlImp> self(this);
    SheetRequest request;
    request.component = actionSheetPage();
    request.controller = this;
    request.title = QStringLiteral("tag_updateTag");
    const QVariant chosen = co_await m_ui.showSheet(std::move(request));
    if (!self)
        co_return;
    // Creating uses the detail page with id 0 in place of an existing kind's id.
    if (chosen.toString() == kActionCreate)
        co_await goToDetailPage(0);
    else if (chosen.toString() == kActionSort)
        co_await goToSortPage();
}

QCoro::Task<> TagCtrlImp::goToSortPage()
{
    if (!guarded(kCodeSort))
        co_return;
    const QPointer<TagCtrlImp> self(this);
    co_await showSortSheet();
    // Saved or dismissed, the list shows the order the back-end holds.
    if (self)
        getAllTag();
}

QCoro::Task<> TagCtrlImp::showSortSheet()
{
    co_await TagSortCtrlImp::showSortSheet(m_services);
}

} // namespace qorv::tag
