/*
 * Runs a product's save and delete as coroutines that end in an Outcome. Both pass the permission
 * guard first, then put any question to the user, send the request under the loading overlay and
 * show the answer in a snack bar. The owner may be destroyed during a wait, so each wait is
 * followed by a test of a guarded pointer before the owner is used again.
 */
#include "productsavescenario.h"

#include "productlog.h"
#include "repository/productrepository.h"

#include "controller/basegetxcontroller.h"
#include "platform/async/promise.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "session/permission/permissions.h"
#include "utils/basicfunction.h"

#include <QObject>

namespace qorv::product {

namespace {
const QString kFreeProductQuestion = QStringLiteral("productDetail_messageCreateFreeProduct");
const QString kDeleteQuestion = QStringLiteral("product_messageDeleteProduct");

// Takes the first text that is not empty, trying the reason first when useReason is set and the
// message first otherwise. With both empty, the status picks a general success or error key.
template<class T> QString answerText(const BaseResponsePos<T> &answer, bool useReason)
{
    const QString first = useReason ? answer.reason : answer.firstMessage();
    if (!first.isEmpty())
        return first;
    const QString other = useReason ? answer.firstMessage() : answer.reason;
    if (!other.isEmpty())
        return other;
    return answer.status ? QStringLiteral("label_success") : QStringLiteral("error_errorSystem1");
}
} // namespace

ProductSaveScenario::ProductSaveScenario(
    BaseGetxController &owner, ProductRepository &repository, Permissions &permissions, UiBus &ui)
    : m_owner(&owner)
    , m_repository(repository)
    , m_permissions(permissions)
    , m_ui(ui)
{
}

QString ProductSaveScenario::firstProblem(const ProductRequest &request)
{
    if (request.name.trimmed().isEmpty())
        return QStringLiteral("productDetail_textNull");
    if (request.unit.trimmed().isEmpty())
        return QStringLiteral("productDetail_textNull");
    // Only an unset price fails. A price of 0 passes here and leads to the question in save().
    if (!request.salePrice)
        return QStringLiteral("productDetail_errorOutPriceNull");
    return {};
}

bool ProductSaveScenario::allowed(const QString &code) const
{
    bool ran = false;
    // The callback runs only if the guard lets it, so `ran` carries the verdict. It is captured by
    // reference and read right after, which needs the call to be synchronous.
    BasicFunction::basicComponentFunction([&ran] { ran = true; }, m_permissions.value(code));
    if (!ran)
        qCWarning(lcProduct) << "a product action was stopped by the guard of" << code;
    return ran;
}

QCoro::Task<bool> ProductSaveScenario::confirm(QString message, QString button)
{
    co_return co_await askConfirm(m_ui, std::move(message), std::move(button));
}

QCoro::Task<bool> ProductSaveScenario::askConfirm(UiBus &ui, QString message, QString button)
{
    // Both buttons and the close handler share this promise. After a yes, the handler's queued no
    // may still arrive, so the first answer has to stand.
    const Promise<bool> answered;
    const quint64 id = ShowPopup::showDialogConfirm(
        ui, message, button, [answered] { answered.resolve(true); }, [answered] { answered.resolve(false); });
    // Closed by the back action, or by anything else that runs neither button: a no.
    auto closed = std::make_shared<QMetaObject::Connection>();
    *closed = QObject::connect(&ui, &UiBus::dialogsChanged, &ui, [bus = &ui, id, answered, closed] {
        // The signal also fires for other dialogs, so nothing happens while this id is still
        // listed.
        for (const QVariant &d : bus->dialogs()) {
            if (d.toMap().value(QStringLiteral("id")).toULongLong() == id)
                return;
        }
        QObject::disconnect(*closed);
        // The button's action runs just after the dialog closes: let it answer first.
        QMetaObject::invokeMethod(
            bus, [answered] { answered.resolve(false); }, Qt::QueuedConnection);
    });
    const bool yes = co_await answered;
    // Covers an answer that came before the handler had disconnected itself; otherwise it does
    // nothing.
    QObject::disconnect(*closed);
    co_return yes;
}

QCoro::Task<ProductSaveScenario::Outcome> ProductSaveScenario::save(ProductRequest request)
{
    const bool creating = !request.id;
    if (!allowed(creating ? kCodeCreate : kCodeUpdate))
        co_return Outcome::NotAllowed;
    if (const QString problem = firstProblem(request); !problem.isEmpty()) {
        m_owner->showSnackBar(problem, 2000, false);
        co_return Outcome::Invalid;
    }
    // A local copy can be tested after a wait without touching `this`. The scenario and its
    // repository must live as long as the owner, since m_repository is used once the owner is
    // found alive.
    const QPointer<BaseGetxController> owner = m_owner;
    if (request.salePrice.value_or(0) == 0) {
        const bool go = co_await confirm(kFreeProductQuestion, QStringLiteral("productDetail_confirm"));
        if (!owner)
            co_return Outcome::NoAnswer;
        if (!go)
            co_return Outcome::Cancelled;
    }

    owner->showLoadingOverlay();
    // Stays empty when no answer came, which keeps NoAnswer apart from a refusal.
    std::optional<bool> status;
    QString text;
    if (creating) {
        // The request is moved away here, which is why `creating` was worked out beforehand.
        const auto answer = co_await m_repository.createProductFull(std::move(request));
        if (answer) {
            status = answer->status;
            text = answer->status ? QStringLiteral("productDetail_createProductSuccess") : answerText(*answer, false);
        }
    } else {
        const auto answer = co_await m_repository.editProductFull(std::move(request));
        if (answer) {
            status = answer->status;
            text = answer->status ? QStringLiteral("productDetail_changeProductSuccess") : answerText(*answer, false);
        }
    }
    if (!owner)
        co_return Outcome::NoAnswer;
    // Hidden before the status is tested, so the overlay also goes when there was no answer.
    owner->hideLoadingOverlay();
    if (!status)
        co_return Outcome::NoAnswer;
    owner->showSnackBar(text, 2000, *status);
    if (!*status)
        qCWarning(lcProduct) << "the product was not saved:" << text;
    co_return *status ? Outcome::Saved : Outcome::Refused;
}

QCoro::Task<ProductSaveScenario::Outcome> ProductSaveScenario::deleteProduct(std::optional<qint64> productId)
{
    // Only a saved product can go; without one there is nothing to ask the back-end.
    if (!productId) {
        qCWarning(lcProduct) << "a product delete was asked without a product";
        co_return Outcome::Invalid;
    }
    if (!allowed(kCodeDelete))
        co_return Outcome::NotAllowed;
    const QPointer<BaseGetxController> owner = m_owner;
    const bool go = co_await confirm(kDeleteQuestion, QStringLiteral("product_delete"));
    if (!owner)
        co_return Outcome::NoAnswer;
    if (!go)
        co_return Outcome::Cancelled;

    owner->showLoadingOverlay();
    const auto answer = co_await m_repository.deleteListProduct(*productId);
    if (!owner)
        co_return Outcome::NoAnswer;
    owner->hideLoadingOverlay();
    if (!answer)
        co_return Outcome::NoAnswer;
    // Unlike save(), a success shows the answer's own text too, with the reason preferred.
    owner->showSnackBar(answerText(*answer, true), 2000, answer->status);
    if (!answer->status) {
        qCWarning(lcProduct) << "the product was not deleted:" << answer->reason;
        co_return Outcome::Refused;
    }
    co_return Outcome::Deleted;
}

} // namespace qorv::product
