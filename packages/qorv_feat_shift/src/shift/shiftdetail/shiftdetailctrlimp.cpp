/*
 * Loads one shift, shows it and closes it. closeShownShift asks for the money, then runs
 * closeShift, which on success reloads the registered list and then either reloads this pane
 * (tablet) or goes back (phone). Loads are numbered so that only the last one asked writes the
 * shift, and the code after each wait checks a QPointer because the controller may be gone by
 * then.
 */
#include "shiftdetailctrlimp.h"

#include "shiftlog.h"
#include "shiftmanagement/shiftmanagementctrl.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"
#include "utils/appconfig.h"

#include <QPointer>

namespace qorv::shift {

ShiftDetailCtrlImp::ShiftDetailCtrlImp(const QVariant &arguments, const Services &services, QObject *parent)
    : ShiftDetailCtrl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appConfig(*services.appConfig)
    , m_arguments(arguments)
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_comId(AppBox::comId().value_or(0))
{
}

ShiftDetailCtrl *ShiftDetailCtrlImp::obtain(const QVariant &arguments, const Services &services)
{
    // A controller already registered is returned as it is and `arguments` is ignored; on a tablet
    // this can be the pane the list put there.
    if (auto *found = services.registry->find<ShiftDetailCtrl>())
        return found;
    return services.registry->put<ShiftDetailCtrl>(makeShared<ShiftDetailCtrlImp>(arguments, services));
}

std::optional<qint64> ShiftDetailCtrlImp::getShiftId(const QVariant &arguments)
{
    // The type is checked rather than converted, so text such as "12" gives none although QVariant
    // could turn it into a number.
    switch (arguments.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return arguments.toLongLong();
    default: return std::nullopt;
    }
}

void ShiftDetailCtrlImp::onInit()
{
    ShiftDetailCtrl::onInit();
    if (const std::optional<qint64> id = getShiftId(m_arguments))
        getShiftDetail(*id);
}

QVariantMap ShiftDetailCtrlImp::shiftView() const
{
    if (!shiftDetail())
        return {};
    const auto box = AppBox::box();
    const std::optional<qint64> owner = box ? AppBox::integer(box->get(SessionKeys::ownerId)) : std::nullopt;
    return rec::toVariantMap(ShiftView::of(*shiftDetail(), owner));
}

QCoro::Task<> ShiftDetailCtrlImp::getShiftDetail(qint64 id)
{
    if (m_appConfig.isOffline())
        co_return;
    const QPointer<ShiftDetailCtrlImp> self(this);
    // The id is set when asked, not when answered, so during a load it can differ from the shift
    // still shown.
    m_shiftId = id;
    const quint64 ticket = ++m_loadTicket;
    showLoading();
    const auto answer = co_await m_repository.getShiftDetail(id);
    if (!self || ticket != m_loadTicket)
        co_return; // another shift was asked meanwhile: its answer is the one shown
    if (answer)
        setShiftDetail(answer->data);
    else
        qCDebug(lcShift) << "shift detail: no answer for" << id;
    hideLoading();
}

CloseShiftRequest ShiftDetailCtrlImp::getCloseShiftRequest(const QString &note, qint64 amount, qint64 shiftId) const
{
    // The expected cash comes from the shown shift, not from a lookup by `shiftId`; without a
    // shift or a figure it is 0.
    const double expected = shiftDetail() ? shiftDetail()->expectedCash.value_or(0.0) : 0.0;
    return CloseShiftRequest{shiftId, double(amount), m_comId, note, expected};
}

QCoro::Task<> ShiftDetailCtrlImp::closeShift(QString note, qint64 amount, qint64 shiftId)
{
    if (m_appConfig.isOffline())
        co_return;
    const QPointer<ShiftDetailCtrlImp> self(this);
    const auto answer = co_await m_repository.closeShift(getCloseShiftRequest(note, amount, shiftId));
    if (!self || !answer)
        co_return;
    if (answer->status) {
        if (ShiftManagementCtrl *list = shiftManagementCtrl()) {
            // Started without waiting, so the banner check and the list reload run side by side.
            list->checkShiftStatus();
            co_await list->refresh();
            if (!self)
                co_return;
        }
        if (m_isTablet)
            getShiftDetail(shiftId);
    }
    QString text = answer->reason;
    if (text.isEmpty() && !answer->message.isEmpty())
        text = answer->message.first().message;
    // A success without text stays silent; a failure without text gets the general label.
    if (text.isEmpty() && !answer->status)
        text = QStringLiteral("label_errorDio");
    if (!text.isEmpty())
        showSnackBar(text, 2000, answer->status);
    // On a phone the detail route closes back to the reloaded list.
    if (answer->status && !m_isTablet)
        m_router.back();
}

QCoro::Task<> ShiftDetailCtrlImp::closeShownShift()
{
    if (m_busy || !shiftDetail() || shiftDetail()->status == ShiftStatusEnum::finished)
        co_return;
    // The id is taken before the sheet opens, so the shift closed is the one shown at the tap,
    // even if another is loaded meanwhile.
    const qint64 id = shiftDetail()->id;
    m_busy = true;
    const QPointer<ShiftDetailCtrlImp> self(this);
    const std::optional<ShiftInputModel> input = co_await showMoneyInput(ShiftActionEnum::close);
    if (self && input)
        co_await closeShift(input->note, input->amount, id);
    // Reached without input too, so a sheet that gave nothing does not block the next tap.
    if (self)
        m_busy = false;
}

ShiftManagementCtrl *ShiftDetailCtrlImp::shiftManagementCtrl() const
{
    return m_registry.find<ShiftManagementCtrl>();
}

} // namespace qorv::shift
