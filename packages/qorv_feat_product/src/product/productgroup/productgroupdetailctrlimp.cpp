/*
 * Drives the group form: it reads a group into the fields, saves or deletes it through the
 * repository, and then tells the list, the signal's listeners and the router or sheet. The
 * requests are coroutines that may outlive the form, so each holds a QPointer to it and checks
 * that before touching a member again. m_readTicket marks the latest read, while m_reading and
 * m_changing keep saves and deletes from overlapping a request. A successful change of either kind
 * ends in afterChange, which picks the way out of the form.
 */
#include "productgroupdetailctrlimp.h"

#include "productgroup/productgroupctrl.h"
#include "productlist/productwindowctrl.h"
#include "productlog.h"
#include "routeargument.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace qorv::product {

ProductGroupDetailCtrlImp::ProductGroupDetailCtrlImp(
    const QVariant &routeArgument, const Services &services, QObject *parent)
    : ProductGroupDetailCtrl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appConfig(*services.appConfig)
    , m_permissions(*services.permissions)
    , m_routeArgument(routeArgument)
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_repository(this, *services.appInfor)
{
}

QUrl ProductGroupDetailCtrlImp::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/productgroup/ProductGroupDetailPage.qml"));
}

QUrl ProductGroupDetailCtrlImp::sheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/productgroup/ProductGroupDetailSheet.qml"));
}

ProductGroupDetailCtrl *ProductGroupDetailCtrlImp::obtain(const QVariant &routeArgument, const Services &services)
{
    Registry &registry = *services.registry;
    auto form = makeShared<ProductGroupDetailCtrlImp>(routeArgument, services);
    // Putting it over a standing form would close that one (a desktop's pane, say).
    if (!registry.isRegistered<ProductGroupDetailCtrl>())
        return registry.put<ProductGroupDetailCtrl>(form);
    // The form's own address in hexadecimal makes the tag, so two living route forms can't share
    // one: a form at 0x5f10 gets "route-5f10".
    const QString tag = QStringLiteral("route-%1").arg(quintptr(form.get()), 0, 16);
    return registry.put<ProductGroupDetailCtrl>(form, tag);
}

// Services is taken by value because the coroutine's frame must still own it after the wait for
// the sheet.
QCoro::Task<bool> ProductGroupDetailCtrlImp::openSheet(Services services)
{
    Registry &registry = *services.registry;
    UiBus &ui = *services.ui;
    auto *form = static_cast<ProductGroupDetailCtrlImp *>(
        registry.put<ProductGroupDetailCtrl>(makeShared<ProductGroupDetailCtrlImp>(QVariant(), services), kSheetTag));
    const QPointer<ProductGroupDetailCtrlImp> opened(form);
    // Shared between the signal handler and this coroutine, so the flag stays valid whichever of
    // them goes first.
    const auto created = std::make_shared<bool>(false);
    // A group made in the sheet: the product list of a management page shows it in its filter.
    connect(form, &ProductGroupDetailCtrl::groupsChanged, form, [created, &registry] {
        *created = true;
        if (ProductWindowCtrl *products = registry.find<ProductWindowCtrl>())
            products->getListAllProductGroup();
    });
    SheetRequest request;
    request.component = sheetPage();
    request.controller = form;
    request.title = QStringLiteral("productGroup_addProductGroup");
    request.maxWidthFraction = 0.5;
    // Awaited further down, after the sheet's id has been handed to the form. Awaiting here would
    // leave sheetId at 0 while the sheet is open, and afterChange would then not close it.
    QCoro::Task<QVariant> closing = ui.showSheet(std::move(request));
    // The sheet just asked for is the newest one; the form closes it after its create.
    const QVariantList sheets = ui.sheets();
    if (opened && !sheets.isEmpty())
        opened->setSheetId(sheets.last().toMap().value(QStringLiteral("id")).toULongLong());
    co_await closing;
    // The form goes on the next turn: the sheet may have closed from inside its save.
    QTimer::singleShot(0, [&registry, opened] {
        // Another quick add may have put its own form under the same tag by now; that one must
        // stay.
        if (opened && registry.find<ProductGroupDetailCtrl>(kSheetTag) == opened.data())
            registry.remove<ProductGroupDetailCtrl>(kSheetTag);
    });
    co_return *created;
}

void ProductGroupDetailCtrlImp::onInit()
{
    ProductGroupDetailCtrl::onInit();
    // With no integer in the argument nothing is asked for, and the form stays in create mode.
    if (const std::optional<qint64> id = integerArgument(m_routeArgument))
        getProductGroupDetail(*id);
}

bool ProductGroupDetailCtrlImp::canDelete() const
{
    return productGroup().has_value() && m_permissions.isGranted(kCodeDelete);
}

bool ProductGroupDetailCtrlImp::guarded(const QString &code) const
{
    // The lambda writes this local by reference, so the result counts on basicComponentFunction
    // calling it before it returns, or not at all.
    bool allowed = false;
    BasicFunction::basicComponentFunction([&allowed] { allowed = true; }, m_permissions.value(code));
    if (!allowed)
        qCWarning(lcProduct) << "a product-group change was stopped by the guard of" << code;
    return allowed;
}

ProductGroupCtrl *ProductGroupDetailCtrlImp::groupList() const
{
    return m_registry.find<ProductGroupCtrl>();
}

// ---- reading ----

QCoro::Task<> ProductGroupDetailCtrlImp::getProductGroupDetail(qint64 id)
{
    const QPointer<ProductGroupDetailCtrlImp> self(this);
    // If group 5 is read with ticket 1 and group 8 is then asked for with ticket 2, the late
    // answer for 5 finds 1 != 2 and is dropped.
    const quint64 ticket = ++m_readTicket;
    // The form is for this group from now on, whatever the read brings.
    setAskedId(id);
    // Until the answer arrives there is an asked id without a group, the state in which save()
    // refuses and canDelete() is false.
    setProductGroup(std::nullopt);
    setLoadFailed(false);
    m_reading = true;
    showLoadingOverlay();
    const auto answer = co_await m_repository.getProductGroupById(id);
    // The form must be tested before the ticket, which is a member of it. A stale read leaves
    // m_reading and the overlay alone, as they belong to the newer read or were settled by the
    // reset.
    if (!self || ticket != m_readTicket)
        co_return;
    m_reading = false;
    hideLoadingOverlay();
    if (!answer || !answer->status || !answer->data) {
        // Never left as a blank form that would save a duplicate of the group or blank it.
        qCWarning(lcProduct) << "product group" << id
                             << "could not be read:" << (answer ? answer->reason : QStringLiteral("no answer"));
        setLoadFailed(true);
        showSnackBar(
            answer && !answer->reason.isEmpty() ? answer->reason : QStringLiteral("label_loadFailed"), 2000, false);
        co_return;
    }
    setProductGroup(*answer->data);
    setNameText(answer->data->name);
    setDescriptionText(answer->data->description);
}

void ProductGroupDetailCtrlImp::reload()
{
    if (askedId())
        getProductGroupDetail(*askedId());
}

void ProductGroupDetailCtrlImp::resetController()
{
    // A read still on its way belongs to the group left.
    ++m_readTicket;
    // The outdated read returns at its ticket check without hiding anything, so its overlay has to
    // be taken down here.
    if (m_reading) {
        m_reading = false;
        hideLoadingOverlay();
    }
    ProductGroupDetailCtrl::resetController();
}

// ---- saving and deleting ----

QCoro::Task<> ProductGroupDetailCtrlImp::save()
{
    if (m_changing || m_reading)
        co_return;
    if (askedId() && !productGroup()) {
        // The group never arrived: saving would create a duplicate or blank it.
        qCWarning(lcProduct) << "product group" << *askedId() << "was not saved: it was never read";
        showSnackBar(QStringLiteral("label_loadFailed"), 2000, false);
        co_return;
    }
    if (nameText().trimmed().isEmpty()) {
        setNameError(
            m_tr.t(QStringLiteral("productGroupDetail_nameProductGroup")) + m_tr.t(QStringLiteral("bills_errorEmpty")));
        co_return;
    }
    // The check above turned away an asked group that never loaded, so having no group here can
    // only mean a new one.
    const bool creating = !productGroup();
    if (!guarded(creating ? kCodeCreate : kCodeUpdate))
        co_return;
    const QPointer<ProductGroupDetailCtrlImp> self(this);
    // Built before the wait, so what is typed while the request runs doesn't change what is sent.
    const ProductGroupRequest request = createProductGroupRequest();
    m_changing = true;
    showLoadingOverlay();
    std::optional<BaseResponsePos<ProductGroupResponse>> answer;
    if (creating)
        answer = co_await m_repository.createProductGroup(request);
    else
        answer = co_await m_repository.editProductGroup(request);
    if (!self)
        co_return;
    m_changing = false;
    hideLoadingOverlay();
    if (!answer)
        co_return; // reported by the request framework; the form keeps its input
    if (!answer->status) {
        qCWarning(lcProduct) << "the back-end refused the product group:" << answer->reason;
        showSnackBar(answer->reason.isEmpty() ? QStringLiteral("error_errorSystem1") : answer->reason, 2000, false);
        co_return;
    }
    // The message first: on a phone going back closes this controller.
    showSnackBar(answer->reason.isEmpty() ? QStringLiteral("label_success") : answer->reason, 2000, true);
    afterChange(m_tr.t(QStringLiteral("productGroupDetail_changeProductGroupSuccess")));
}

void ProductGroupDetailCtrlImp::deleteProductGroup()
{
    if (!productGroup() || m_changing || m_reading || !guarded(kCodeDelete))
        return;
    // The confirmation may be answered after the form has gone; the callback then does nothing.
    const QPointer<ProductGroupDetailCtrlImp> self(this);
    ShowPopup::showDialogConfirm(m_ui, m_tr.t(QStringLiteral("productGroupDetail_messageDeleteProductGroup")),
        m_tr.t(QStringLiteral("home_delete")), [self] {
            if (self)
                self->deleteConfirmed();
        });
}

QCoro::Task<> ProductGroupDetailCtrlImp::deleteConfirmed()
{
    // Checked again because the form may have been reset, or have begun another request, while the
    // dialog was open.
    if (!productGroup() || m_changing || m_reading)
        co_return;
    const QPointer<ProductGroupDetailCtrlImp> self(this);
    const DeleteProductGroupRequest request = deleteProductGroupRequest();
    m_changing = true;
    showLoadingOverlay();
    const auto answer = co_await m_repository.deleteProductGroup(request);
    if (!self)
        co_return;
    m_changing = false;
    hideLoadingOverlay();
    if (!answer)
        co_return;
    if (!answer->status) {
        qCWarning(lcProduct) << "the back-end refused to delete product group" << request.id.value_or(0) << ":"
                             << answer->reason;
        showSnackBar(answer->reason.isEmpty() ? QStringLiteral("error_errorSystem1") : answer->reason, 2000, false);
        co_return;
    }
    showSnackBar(QStringLiteral("productDetail_deleteSuccess"), 2000, true);
    afterChange(m_tr.t(QStringLiteral("home_delete")));
}

void ProductGroupDetailCtrlImp::afterChange(const QVariant &result)
{
    if (ProductGroupCtrl *list = groupList())
        list->refresh();
    // Sent before the sheet closes: openSheet's handler sets its flag here, and openSheet returns
    // that flag as soon as the close ends its wait.
    Q_EMIT groupsChanged();
    // A sheet closes itself whatever the layout; a phone's page goes back; a pane empties itself.
    const quint64 sheet = sheetId();
    if (sheet == 0 && !m_isTablet) {
        // Going back may destroy this form, so nothing of it is used afterwards.
        m_router.back(result);
        return;
    }
    resetController();
    if (sheet != 0) {
        setSheetId(0);
        m_ui.closeSheet(sheet);
    }
}

} // namespace qorv::product
