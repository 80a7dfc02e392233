/*
 * Carries a press of the create button through the permission guard, the name check and the store
 * lookup to the request, stopping at the first that fails. The answer then decides whether the
 * sheet closes and which message shows. Only an answer with both a good status and data gives the
 * caller a unit.
 */
#include "unitdetailctrlimp.h"

#include "productlog.h"
#include "unit/unitrepository.h"

#include "platform/record/recordio.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastuser.h"
#include "session/permission/permissions.h"
#include "utils/basicfunction.h"

#include <QPointer>

namespace qorv::product {

UnitDetailCtrlImp::UnitDetailCtrlImp(const Services &services, QObject *parent)
    : UnitDetailCtrl(services, parent)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_unitRepository(std::make_unique<UnitRepository>(this))
{
}

UnitDetailCtrlImp::~UnitDetailCtrlImp() = default;

QString UnitDetailCtrlImp::checkName() const
{
    if (!m_unitName.trimmed().isEmpty())
        return {};
    // The field's label and the message are joined as they are, with no blank put between them.
    return m_tr.t(QStringLiteral("productDetail_unit")) + m_tr.t(QStringLiteral("bills_errorEmpty"));
}

std::optional<UnitRequest> UnitDetailCtrlImp::createUnitRequest() const
{
    // The unit belongs to the signed-in user's store, read when it is sent.
    const auto user = m_appInfor.lastUser();
    // Both a missing user and a user without a store give nothing, which run() takes as a reason
    // not to send.
    if (!user || !user->comId)
        return std::nullopt;
    return UnitRequest{*user->comId, m_unitName.trimmed()};
}

void UnitDetailCtrlImp::createUnit()
{
    // The returned task is dropped; the coroutine has already started and finishes by itself.
    run();
}

QCoro::Task<> UnitDetailCtrlImp::run()
{
    bool allowed = false;
    // The flag is read right after this call, so permission counts only if the guard runs the
    // callback before it returns.
    BasicFunction::basicComponentFunction([&allowed] { allowed = true; }, m_permissions.value(kCodeCreate));
    if (!allowed) {
        qCWarning(lcProduct) << "a unit creation was stopped by the guard of" << kCodeCreate;
        co_return;
    }
    const QString problem = checkName();
    // Set even when the check passes, since the empty text clears an earlier refusal.
    setNameError(problem);
    if (!problem.isEmpty())
        co_return;
    std::optional<UnitRequest> request = createUnitRequest();
    if (!request) {
        qCWarning(lcProduct) << "product/create-product-unit was not sent: the session has no store";
        co_return;
    }
    co_await unitRequest(std::move(*request));
}

QCoro::Task<std::optional<UnitResponse>> UnitDetailCtrlImp::unitRequest(UnitRequest request)
{
    // The controller can be destroyed while the answer is awaited; the pointer is then null and no
    // member may be touched.
    const QPointer<UnitDetailCtrlImp> self(this);
    showLoadingOverlay();
    const auto answer = co_await m_unitRepository->createUnit(std::move(request));
    if (!self)
        co_return std::nullopt;
    hideLoadingOverlay();
    if (!answer)
        co_return std::nullopt; // the request framework has reported it
    // The back-end's own reason wins. With an empty reason, the status picks between the success
    // label and the general error.
    const QString reason = !answer->reason.isEmpty()
        ? answer->reason
        : (answer->status ? QStringLiteral("label_success") : QStringLiteral("error_errorSystem1"));
    if (!answer->status) {
        qCWarning(lcProduct) << "the unit was not created:" << answer->reason;
        showSnackBar(reason, 2000, false);
        co_return std::nullopt;
    }
    // A good status without data still counts as a success for the message, but created is not
    // emitted and the caller gets nothing.
    if (!answer->data) {
        // Made, but not told which: the sheet closes without a unit, so the opener chooses none.
        qCWarning(lcProduct) << "product/create-product-unit answered no unit";
        if (m_sheetId != 0)
            m_ui.closeSheet(m_sheetId);
        showSnackBar(reason, 2000, true);
        co_return std::nullopt;
    }
    const UnitResponse unit = *answer->data;
    // One map serves both the signal and the sheet's result, so listeners and the opener receive
    // the same record.
    const QVariantMap map = rec::toVariantMap(unit);
    // The sheet goes first, then the snack bar of the answer shows over the screen beneath.
    Q_EMIT created(map);
    if (m_sheetId != 0)
        m_ui.closeSheet(m_sheetId, map);
    showSnackBar(reason, 2000, true);
    co_return unit;
}

} // namespace qorv::product
