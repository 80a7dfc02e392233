/*
 * Reads, saves and deletes one processing area and opens the product picker over its form. The
 * form's data lives in the base class; this code fills it from the route argument, selectArea() or
 * fetchAreaDetail(), and sends it as the request built by createUpdateRequest(). Reads are
 * numbered by m_fetchTicket so that only the latest one counts, and m_changing keeps a save and a
 * delete from overlapping. Each coroutine checks a QPointer to the controller after it waits,
 * since the controller may be gone by then.
 */
#include "processingareadetailctrlimp.h"

#include "addproductprocessingareactrlimp.h"
#include "processingareactrl.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

namespace qorv {

namespace {
Q_LOGGING_CATEGORY(lcAreaDetail, "qorv.processingarea.detail")
} // namespace

ProcessingAreaDetailCtrlImp::ProcessingAreaDetailCtrlImp(
    const QVariant &routeArgument, const Services &services, QObject *parent)
    : ProcessingAreaDetailCtrl(services, parent)
    , m_services(services)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_appConfig(*services.appConfig)
    , m_permissions(*services.permissions)
    , m_routeArgument(routeArgument)
    , m_isTablet(services.appConfig->isTabletDevice())
{
}

ProcessingAreaDetailCtrl *ProcessingAreaDetailCtrlImp::obtain(const QVariant &routeArgument, const Services &services)
{
    // A controller already registered is returned as it is, and the route argument is then not
    // used.
    if (auto *found = services.registry->find<ProcessingAreaDetailCtrl>())
        return found;
    return services.registry->put<ProcessingAreaDetailCtrl>(
        makeShared<ProcessingAreaDetailCtrlImp>(routeArgument, services));
}

QUrl ProcessingAreaDetailCtrlImp::addProductPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/ProcessingArea/qml/processingarea/AddProductPage.qml"));
}

void ProcessingAreaDetailCtrlImp::onInit()
{
    ProcessingAreaDetailCtrl::onInit();
    // The tablet default comes first so that an explicit kShowDefaultScreen in the argument can
    // override it.
    if (m_isTablet)
        setShowDefaultScreen(true);
    const QMetaType type = m_routeArgument.metaType();
    if (type == QMetaType::fromType<QVariantMap>() || type == QMetaType::fromType<QVariantHash>()) {
        const QVariantMap map = m_routeArgument.toMap();
        if (map.contains(kShowDefaultScreen))
            setShowDefaultScreen(map.value(kShowDefaultScreen).toBool());
    } else if (type == QMetaType::fromType<AreaModel>()) {
        const AreaModel area = m_routeArgument.value<AreaModel>();
        // Selected before mapDataToUI(), which ignores an area that is not the selected one. The
        // name, state and setting thus show at once, and the read that follows brings the
        // products.
        setSelectedArea(area);
        mapDataToUI(area);
        fetchAreaDetail();
    }
}

qint64 ProcessingAreaDetailCtrlImp::currentComId() const
{
    // The session's store now, never one remembered at start: the store may have changed since.
    const auto company = m_appInfor.lastCompany();
    return company ? company->id.value_or(0) : 0;
}

bool ProcessingAreaDetailCtrlImp::guarded(const QString &code, const std::function<void()> &action) const
{
    return BasicFunction::basicComponentFunction(action, m_permissions.value(code)) == BasicFunction::Outcome::Ran;
}

ProcessingAreaCtrl *ProcessingAreaDetailCtrlImp::processingAreaCtrl() const
{
    return m_registry.find<ProcessingAreaCtrl>();
}

CreateUpdateAreaRequest ProcessingAreaDetailCtrlImp::createUpdateRequest() const
{
    CreateUpdateAreaRequest request;
    // The id is set only for an existing area, and saveArea() chooses between update and create by
    // it.
    if (selectedArea())
        request.id = selectedArea()->id;
    request.comId = currentComId();
    request.name = nameText().trimmed();
    request.setting = setting();
    request.active = state();
    // The request carries the unit ids, not the ids of the product records, in the form's order.
    for (const ProductAreaModel &p : workingList())
        request.listProduct.append(p.productProductUnitId);
    return request;
}

// ---- reading ----

QCoro::Task<> ProcessingAreaDetailCtrlImp::fetchAreaDetail()
{
    if (m_appConfig.isOffline() || !selectedArea())
        co_return;
    const QPointer<ProcessingAreaDetailCtrlImp> self(this);
    const qint64 asked = selectedArea()->id;
    // Say area 5 is read with ticket 1 and the user then taps area 7: selectArea() raises the
    // counter to 2 and the new read takes 3. When the answer for area 5 arrives, 1 no longer
    // matches 3 and it is dropped.
    const quint64 ticket = ++m_fetchTicket;
    showLoading();
    const BaseResponsePos<ProcessingAreaDetail> answer = co_await m_repository.getProcessingAreaDetail(asked);
    // A read that a newer one (or another area, or a new one) overtook changes nothing.
    if (!self || ticket != m_fetchTicket)
        co_return;
    // Only the latest read ends the indicator; an overtaken one would switch it off under the read
    // that replaced it.
    hideLoading();
    // A save or delete on the tablet clears the selected area without raising the ticket, so the
    // id is checked too.
    if (!selectedArea() || selectedArea()->id != asked)
        co_return;
    if (!answer.status)
        qCWarning(lcAreaDetail) << "area" << asked << "could not be read:" << answer.firstMessage();
    const QList<ProductAreaModel> products
        = answer.data ? answer.data->processingAreaProductItemResponses : QList<ProductAreaModel>();
    // mapDataToUI() appends to the working list, so that list is emptied first. The loaded list
    // gets the same products, so the two start out equal.
    m_products.clear();
    setWorkingList({});
    setLoadedList(products);
    // Without data no area is passed; the ids then differ, and mapDataToUI() leaves name, state
    // and setting as they were.
    mapDataToUI(answer.data ? std::optional<AreaModel>(answer.data->processingArea) : std::nullopt, products);
}

void ProcessingAreaDetailCtrlImp::selectArea(std::optional<AreaModel> area)
{
    setSelectedArea(area);
    setShowDefaultScreen(false);
    // The reset must come before mapDataToUI(), which skips fields the new area lacks and would
    // leave the old area's values in them.
    resetController();
    // Whatever read was running belongs to the area left.
    ++m_fetchTicket;
    // The overtaken read returns before its own hideLoading(), so the indicator is ended here.
    hideLoading();
    if (area) {
        mapDataToUI(area);
        fetchAreaDetail();
    }
}

QCoro::Task<> ProcessingAreaDetailCtrlImp::refresh()
{
    const QPointer<ProcessingAreaDetailCtrlImp> self(this);
    if (!m_appConfig.isOffline())
        co_await fetchAreaDetail();
    if (self)
        refreshCompleted();
}

// ---- saving and deleting ----

void ProcessingAreaDetailCtrlImp::createUpdateArea()
{
    const QPointer<ProcessingAreaDetailCtrlImp> self(this);
    guarded(selectedArea() ? kCodeUpdate : kCodeCreate, [self] {
        if (self)
            self->saveArea();
    });
}

QCoro::Task<> ProcessingAreaDetailCtrlImp::saveArea()
{
    // While a read runs the products may not have arrived yet; m_changing stops a second tap from
    // sending the area twice.
    if (isLoading() || m_changing)
        co_return;
    const QPointer<ProcessingAreaDetailCtrlImp> self(this);
    if (nameText().trimmed().isEmpty()) {
        setNameError(m_tr.t(QStringLiteral("processingArea_areaName")) + m_tr.t(QStringLiteral("bills_errorEmpty")));
        co_return;
    }
    // Built before the wait, so later edits to the form do not alter what is sent.
    const CreateUpdateAreaRequest request = createUpdateRequest();
    if (request.listProduct.isEmpty()) {
        showSnackBar(QStringLiteral("processingArea_listProductMustNotBeEmpty"), 2000, false);
        co_return;
    }
    m_changing = true;
    showLoadingOverlay();
    std::optional<BaseResponsePos<>> answer;
    if (request.id)
        answer = co_await m_repository.updateArea(request);
    else
        answer = co_await m_repository.createArea(request);
    if (!self)
        co_return;
    // Cleared before the answer is looked at, so that every way out below leaves the form usable
    // again.
    m_changing = false;
    hideLoadingOverlay();
    if (!answer)
        co_return;
    if (!answer->status) {
        qCWarning(lcAreaDetail) << "the back-end refused the area:" << answer->firstMessage();
        showAnswer(*answer);
        co_return;
    }
    if (ProcessingAreaCtrl *list = processingAreaCtrl())
        list->refresh();
    // The message first: on a phone going back closes this controller.
    showAnswer(*answer);
    if (m_isTablet) {
        // The pane is left on an empty create form, whereas a delete returns it to the
        // placeholder.
        setSelectedArea(std::nullopt);
        resetController();
    } else {
        m_router.back();
    }
}

void ProcessingAreaDetailCtrlImp::deleteArea()
{
    const QPointer<ProcessingAreaDetailCtrlImp> self(this);
    guarded(kCodeDelete, [self] {
        // These checks are made again in deleteAreaConfirmed(), because a read or a save may have
        // begun while the dialog was open.
        if (!self || self->isLoading() || self->m_changing || !self->selectedArea())
            return;
        // Goes by the form's products, so unsaved additions and removals count.
        const QString question = self->workingList().isEmpty()
            ? QStringLiteral("processingArea_messageDeleteArea")
            : QStringLiteral("processingArea_messageDeleteAreaHasProduct");
        ShowPopup::showDialogConfirm(
            self->m_ui, self->m_tr.t(question), self->m_tr.t(QStringLiteral("customerDetail_delete")), [self] {
                if (self)
                    self->deleteAreaConfirmed();
            });
    });
}

QCoro::Task<> ProcessingAreaDetailCtrlImp::deleteAreaConfirmed()
{
    if (!selectedArea() || isLoading() || m_changing)
        co_return;
    const QPointer<ProcessingAreaDetailCtrlImp> self(this);
    // Copied before the wait, as the form may have moved to another area when the answer comes.
    const qint64 id = selectedArea()->id;
    m_changing = true;
    showLoadingOverlay();
    const auto answer = co_await m_repository.deleteArea(id);
    if (!self)
        co_return;
    m_changing = false;
    hideLoadingOverlay();
    if (!answer)
        co_return;
    if (!answer->status) {
        qCWarning(lcAreaDetail) << "the back-end refused to delete area" << id << ":" << answer->firstMessage();
        showAnswer(*answer);
        co_return;
    }
    // The row is dropped without a request, so the pages already loaded stay.
    if (ProcessingAreaCtrl *list = processingAreaCtrl())
        list->onDeleteArea(id);
    showAnswer(*answer);
    if (m_isTablet) {
        // The deleted area leaves the form too, so nothing of it counts as unsaved.
        setSelectedArea(std::nullopt);
        resetController();
        setShowDefaultScreen(true);
    } else {
        m_router.back();
    }
}

void ProcessingAreaDetailCtrlImp::showAnswer(const BaseResponsePos<> &answer)
{
    const QString text = answer.firstMessage();
    if (!text.isEmpty())
        showSnackBar(text, 2000, answer.status);
}

void ProcessingAreaDetailCtrlImp::deleteProductArea(qint64 id)
{
    const QPointer<ProcessingAreaDetailCtrlImp> self(this);
    ShowPopup::showDialogConfirm(m_ui, m_tr.t(QStringLiteral("processingArea_messageDeleteProduct")),
        m_tr.t(QStringLiteral("customerDetail_delete")), [self, id] {
            if (self)
                self->removeProductConfirmed(id);
        });
}

// ---- the picker and leaving ----

void ProcessingAreaDetailCtrlImp::openAddProductBottomSheet()
{
    showAddProductSheet();
}

QCoro::Task<> ProcessingAreaDetailCtrlImp::showAddProductSheet()
{
    const QPointer<ProcessingAreaDetailCtrlImp> self(this);
    AddProductProcessingAreaCtrl *picker
        = m_registry.put<AddProductProcessingAreaCtrl>(makeShared<AddProductProcessingAreaCtrlImp>(m_services));
    const QPointer<QObject> opened(picker);
    SheetRequest request;
    request.component = addProductPage();
    request.controller = picker;
    request.title = QStringLiteral("processingArea_listProduct");
    co_await m_ui.showSheet(std::move(request));
    if (!self)
        co_return;
    // The picker lives as long as its sheet (unless another sheet's picker replaced it). It goes
    // on the next turn: the sheet may have closed from inside one of its calls.
    QTimer::singleShot(0, this, [self, opened] {
        if (self && opened && self->m_registry.find<AddProductProcessingAreaCtrl>() == opened.data())
            self->m_registry.remove<AddProductProcessingAreaCtrl>();
    });
}

void ProcessingAreaDetailCtrlImp::goBack()
{
    // A new area never counts as changed, so its page closes without asking.
    if (!isDataChanged()) {
        m_router.back();
        return;
    }
    Router *router = &m_router;
    // The callback holds the router and not this controller, so it does not depend on the
    // controller still existing.
    ShowPopup::showDialogConfirm(m_ui, m_tr.t(QStringLiteral("processingArea_confirmBack")),
        m_tr.t(QStringLiteral("label_confirm")), [router] { router->back(); });
}

} // namespace qorv
