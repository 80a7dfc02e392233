#include "tagsortctrlimp.h"

#include "taglog.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"

#include <QPointer>
#include <QTimer>

namespace qorv::tag {

TagSortCtrlImp::TagSortCtrlImp(Place place, const Services &services, QObject *parent)
    : TagSortCtrl(services, parent)
    , m_router(*services.router)
    , m_place(place)
{
}

TagSortCtrl *TagSortCtrlImp::obtain(const Services &services)
{
    if (auto *found = services.registry->find<TagSortCtrl>())
        return found;
    return services.registry->put<TagSortCtrl>(makeShared<TagSortCtrlImp>(Place::Route, services));
}

QUrl TagSortCtrlImp::sortSheet()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Tag/qml/tag/tagsort/TagSortSheet.qml"));
}

QCoro::Task<> TagSortCtrlImp::showSortSheet(const Services &services)
{
    Registry *registry = services.registry;
    // A new controller each time: the sheet shows the back-end's order, not one left on screen.
    TagSortCtrl *ctrl = registry->put<TagSortCtrl>(makeShared<TagSortCtrlImp>(Place::Sheet, services));
    const QPointer<QObject> opened(ctrl);
    SheetRequest request;
    request.component = sortSheet();
    request.controller = ctrl;
    request.title = QStringLiteral("tag_sort");
    co_await services.ui->showSheet(std::move(request));
    // The controller lives as long as its sheet (unless another took its place). It goes on the
    // next turn: the sheet may have closed from inside one of its calls.
    QTimer::singleShot(0, [registry, opened] {
        if (opened && registry->find<TagSortCtrl>() == opened.data())
            registry->remove<TagSortCtrl>();
    });
}

void TagSortCtrlImp::onInit()
{
    TagSortCtrl::onInit();
    getAllTag();
}

QCoro::Task<> TagSortCtrlImp::getAllTag()
{
    const QPointer<TagSortCtrlImp> self(this);
    showLoading();
    const auto answer = co_await m_repository.getAllTag(QString());
    if (!self)
        co_return;
    hideLoading();
    if (!answer || !answer->status) {
        if (answer)
            qCWarning(lcTag) << "the kinds could not be read for ordering:"
                             << (answer->message.isEmpty() ? QString() : answer->message.first().message);
        co_return;
    }
    setKinds(answer->data);
}

void TagSortCtrlImp::saveOrder()
{
    sendOrder();
}

QCoro::Task<> TagSortCtrlImp::sendOrder()
{
    // An empty list has nothing to order (the back-end would be told the store has no kinds).
    if (!canSave())
        co_return;
    const QPointer<TagSortCtrlImp> self(this);
    setSaving(true);
    showLoadingOverlay();
    const auto answer = co_await m_repository.sortTag(sortRequests());
    if (!self)
        co_return;
    hideLoadingOverlay();
    setSaving(false);
    if (!answer)
        co_return;
    const QString text = answer->firstMessage();
    if (!answer->status) {
        qCWarning(lcTag) << "the back-end refused the order:" << text;
        if (!text.isEmpty())
            showSnackBar(text, 2000, false);
        co_return;
    }
    // The message first: closing the sheet or the route closes this controller.
    if (!text.isEmpty())
        showSnackBar(text, 2000, true);
    if (m_place == Place::Route)
        m_router.back();
    else
        Q_EMIT saved();
}

} // namespace qorv::tag
