/*
 * Makes the controllers of the group page and the customer picker, registers each by type and ties
 * its closeRequested to the sheet showing it. A page asks for its controller when it is built and
 * calls release when it goes.
 */
#include "orderpickers.h"

#include "picker/controller/categoryctrlimp.h"
#include "picker/controller/selectcustomerctrl.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"

#include <QJSEngine>

namespace qorv {

namespace {
template<class T> T *registered(const Services &services, std::shared_ptr<T> controller, quint64 sheetId)
{
    T *raw = services.registry->put<T>(std::move(controller));
    // QML may otherwise take over a parentless object returned from an invokable and delete it
    // while the registry still holds it.
    QJSEngine::setObjectOwnership(raw, QJSEngine::CppOwnership); // the registry owns it
    if (sheetId > 0) {
        // The result keeps its C++ type (a CustomerResponse, a group id) on its way to the opener.
        UiBus *ui = services.ui;
        // With `raw` as the context, the connection ends together with the controller.
        QObject::connect(
            raw, &T::closeRequested, raw, [ui, sheetId](const QVariant &result) { ui->closeSheet(sheetId, result); });
    }
    return raw;
}

template<class T> bool releaseIf(Registry &registry, QObject *controller)
{
    // The instance must match as well as the type: if a newer page has already registered its own
    // controller, a late release of the old one leaves that registration alone.
    if (!qobject_cast<T *>(controller) || registry.find<T>() != controller)
        return false;
    registry.remove<T>();
    return true;
}
} // namespace

OrderPickers::OrderPickers(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
}

OrderPickers *OrderPickers::create(QQmlEngine *, QJSEngine *)
{
    return new OrderPickers();
}

CategoryCtrl *OrderPickers::categoryController(const QVariant &groupId, quint64 sheetId)
{
    return registered<CategoryCtrl>(m_services, makeShared<CategoryCtrlImp>(groupIdOf(groupId), m_services), sheetId);
}

SelectCustomerCtrl *OrderPickers::selectCustomerController(quint64 sheetId)
{
    return registered<SelectCustomerCtrl>(m_services, makeShared<SelectCustomerCtrl>(m_services), sheetId);
}

void OrderPickers::release(QObject *controller)
{
    if (!releaseIf<CategoryCtrl>(*m_services.registry, controller))
        releaseIf<SelectCustomerCtrl>(*m_services.registry, controller);
}

std::optional<qint64> OrderPickers::groupIdOf(const QVariant &groupId)
{
    if (!groupId.isValid() || groupId.isNull())
        return std::nullopt;
    bool ok = false;
    // Text holding a number converts too: "12" gives 12, "abc" gives none.
    const qint64 id = groupId.toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace qorv
