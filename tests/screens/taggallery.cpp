/*
 * Sets up the member-card management screen and the detail of one kind. Both entry points clear
 * the registered card controllers and grant the permissions before obtaining anything, then block
 * on each load in turn. manage() also completes the store's display entries and reaches its list,
 * policy and detail controllers through the management one.
 */
#include "taggallery.h"

#include "tagdetail/tagdetailctrlimp.h"
#include "taglist/tagctrlimp.h"
#include "tagmanage/tagmanagectrlimp.h"
#include "tagpolicy/tagpolicyctrl.h"

#include "platform/registry/registry.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"

#include <QCoroTask>

using namespace qorv;
using namespace qorv::tag;

namespace {

// Drops all four whichever page comes next, so that neither starts from a controller the other
// left registered.
void forgetControllers()
{
    Registry::instance().remove<TagDetailCtrl>();
    Registry::instance().remove<TagPolicyCtrl>();
    Registry::instance().remove<TagCtrl>();
    Registry::instance().remove<TagManageCtrl>();
}

/// The manager may see and change every member-card screen.
void grantCards()
{
    Permissions::instance().apply({QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003"),
        QStringLiteral("1004"), QStringLiteral("1005"), QStringLiteral("1101"), QStringLiteral("1102")});
}

/// The store shows both tabs and the ordering (as the demo store's configuration has them).
void showCardEntries()
{
    // Works on a copy and publishes it once at the end; entries already there keep their place and
    // values.
    QList<DisplayConfigModel> list = AppInfor::instance().listDisplayConfig();
    const QList<std::pair<QString, QString>> wanted{{QStringLiteral("CARD"), QStringLiteral("Thẻ thành viên")},
        {QStringLiteral("DST"), QStringLiteral("Loại thẻ")}, {QStringLiteral("CST"), QStringLiteral("Chính sách thẻ")},
        {QStringLiteral("SXT"), QStringLiteral("Sắp xếp thẻ")}};
    // Only entries that get added use up a number. If CARD is already configured, DST gets 36, CST
    // 37 and SXT 38; on a second call all four are found and nothing is added.
    int position = 36;
    for (const auto &[code, name] : wanted) {
        if (AppInfor::instance().displayConfig(code))
            continue;
        DisplayConfigModel entry;
        entry.code = code;
        entry.displayName = name;
        entry.position = position++;
        entry.active = true;
        list.append(entry);
    }
    AppInfor::instance().updateDisplayConfig(list);
}

void keep(QObject *o)
{
    if (o)
        QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
}

} // namespace

QObject *TagGallery::manage(int kindId)
{
    forgetControllers();
    grantCards();
    showCardEntries();
    TagManageCtrl *m = TagManageCtrlImp::obtain();
    // The three inner controllers are pinned as well, since QML can reach them through the
    // management controller.
    keep(m);
    keep(m->tagCtrl());
    keep(m->tagPolicyCtrl());
    keep(m->detailCtrl());
    QCoro::waitFor(m->tagCtrl()->getAllTag());
    QCoro::waitFor(m->tagPolicyCtrl()->getAllTagPolicy());
    // A `kindId` of 0 leaves the detail pane without a kind.
    if (m->detailCtrl() && kindId > 0)
        QCoro::waitFor(m->detailCtrl()->getDataArgument(TagDetailArgument{kindId}));
    return m;
}

QObject *TagGallery::detail(int kindId)
{
    forgetControllers();
    grantCards();
    TagCtrl *list = TagCtrlImp::obtain();
    keep(list);
    QCoro::waitFor(list->getAllTag());
    // Obtained without an argument; the kind is handed over by getDataArgument() below, once the
    // list has loaded.
    TagDetailCtrl *d = TagDetailCtrlImp::obtain(QVariant());
    keep(d);
    QCoro::waitFor(d->getDataArgument(TagDetailArgument{kindId}));
    return d;
}
