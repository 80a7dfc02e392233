/*
 * Runs the unit actions of the product form as coroutines, with thin overrides that start them. A
 * main unit picked in the sheet or made by a quick add ends in selectedProdUnit(), the one place
 * here that checks the name and writes to the form. Opening or deleting a conversion unit first
 * checks the entry, then the permission guard where the back-end is concerned. After each wait the
 * object may be gone, so a QPointer is checked before members are used.
 */
#include "unitofproductctrlimp.h"

#include "productlog.h"
#include "productunitctrlimp.h"

#include "form/productsavescenario.h"
#include "productdetail/productdetailctrlimp.h"
#include "unit/unitdetailsheet.h"

#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QPointer>

namespace qorv::product {

namespace {
const QString kCatalogueEmpty = QStringLiteral("productDetail_messageProductUnitNotFound");
const QString kAddUnit = QStringLiteral("productDetail_addUnit");
const QString kDuplicateWithUnitMore = QStringLiteral("productDetail_duplicateWithUnitMore");
const QString kDeleteQuestion = QStringLiteral("productDetail_deleteConversionUnit");
const QString kDeleteButton = QStringLiteral("productDetail_delete");
} // namespace

UnitOfProductCtrlImp::UnitOfProductCtrlImp(ProductDetailCtrlImp &form, const Services &services)
    : UnitOfProductCtrl(form, *services.ui)
    , m_formImp(form)
    , m_services(services)
    , m_router(*services.router)
    , m_appConfig(*services.appConfig)
    , m_permissions(*services.permissions)
    , m_repository(&form, *services.appInfor)
{
    // Closing with kDone resumes openChoiceSheet(), which applies the choice; applying it here as
    // well would do it twice.
    connect(&m_choice, &UnitChoice::doneRequested, this, [this] { m_choice.closeSheet(UnitChoice::kDone); });
    connect(&m_choice, &UnitChoice::quickAddRequested, this, [this] { quickAdd(true); });
}

bool UnitOfProductCtrlImp::allowed(Permissions &permissions, const QString &code, bool offlineToo)
{
    // The flag is read right after the call, so this relies on the guard running the callback
    // before it returns.
    bool ran = false;
    BasicFunction::basicComponentFunction([&ran] { ran = true; }, permissions.value(code), offlineToo);
    if (!ran)
        qCWarning(lcProduct) << "a conversion-unit action was stopped by the guard of" << code;
    return ran;
}

QCoro::Task<bool> UnitOfProductCtrlImp::getProductUnit()
{
    co_return co_await m_choice.load(m_repository, true);
}

void UnitOfProductCtrlImp::onTapTextUnit()
{
    tapTextUnit();
}

QCoro::Task<> UnitOfProductCtrlImp::tapTextUnit()
{
    // A loaded product keeps the main unit it has.
    const auto &product = m_form.product();
    // A unit id of 0 counts as having no main unit, so such a product still gets the choice.
    if (product && product->unitId != 0)
        co_return;
    m_choice.showAll();
    // A count of 0 also covers a catalogue that was never loaded successfully; both cases lead to
    // the question.
    if (m_choice.count() != 0) {
        co_await openChoiceSheet();
        co_return;
    }
    const QPointer<UnitOfProductCtrlImp> self = this;
    const bool create = co_await ProductSaveScenario::askConfirm(*m_services.ui, kCatalogueEmpty, kAddUnit);
    if (self && create)
        co_await quickAdd(false);
}

QCoro::Task<> UnitOfProductCtrlImp::openChoiceSheet()
{
    // The working choice starts from the current main unit every time the sheet is built.
    m_choice.setChoice(m_form.unitId(), m_form.unitText());
    const QPointer<UnitOfProductCtrlImp> self = this;
    const bool done = co_await m_choice.openSheet();
    if (self && done)
        selectedProdUnit();
}

void UnitOfProductCtrlImp::selectedProdUnit()
{
    const QString name = m_choice.chosenName();
    for (const ConversionUnit &u : m_form.conversionUnits()) {
        // The comparison is exact, so "Bao" and "bao" count as different names. On a match the
        // form keeps its previous main unit.
        if (u.unitName == name) {
            m_formImp.showSnackBar(kDuplicateWithUnitMore, 2000, false);
            return;
        }
    }
    m_form.setMainUnit(m_choice.chosenId(), name);
}

void UnitOfProductCtrlImp::quickAddUnit()
{
    quickAdd(true);
}

QCoro::Task<bool> UnitOfProductCtrlImp::quickAdd(bool fromSheet)
{
    const QPointer<UnitOfProductCtrlImp> self = this;
    const std::optional<UnitResponse> created = co_await UnitDetailSheet::quickAdd(m_services);
    if (!self || !created)
        co_return false;
    // Only the catalogue is read again: the groups, toppings and typed texts of the form stay.
    co_await getProductUnit();
    // The result of the reload is not needed: the id and name come from the created unit, so it
    // can be chosen even if the reload failed.
    if (!self)
        co_return false;
    m_choice.showAll();
    m_choice.setChoice(created->id, created->name);
    // Closed without kDone, so the waiting openChoiceSheet() does not apply the choice; the call
    // below does it once for both ways in.
    if (fromSheet)
        m_choice.closeSheet();
    selectedProdUnit();
    // True means a unit was created, even when the name check left the main unit as it was.
    co_return true;
}

void UnitOfProductCtrlImp::goToProductUnit(int index)
{
    openProductUnit(index);
}

QCoro::Task<QVariant> UnitOfProductCtrlImp::openProductUnit(int index)
{
    if (m_form.unitText().isEmpty())
        co_return QVariant();
    const QList<ConversionUnit> &units = m_form.conversionUnits();
    std::optional<ConversionUnit> entry;
    std::optional<int> at;
    // A negative index leaves both entry and position empty, which stands for a new unit; an index
    // past the end opens nothing.
    if (index >= 0) {
        if (index >= units.size())
            co_return QVariant();
        entry = units.at(index);
        at = index;
    }
    // What reaches the back-end decides the code: a saved entry is changed, anything else created.
    const QString code = entry && entry->id && m_form.product() ? kCodeUpdate : kCodeCreate;
    if (!allowed(m_permissions, code))
        co_return QVariant();
    ModelTransfer transfer = m_formImp.getModelTransfer(entry, at);
    // On a tablet the caller waits for the sheet and gets its result. Elsewhere the page is pushed
    // and an empty value returned at once, so that value says nothing about what was saved.
    if (m_appConfig.isTabletDevice())
        co_return co_await ProductUnitCtrlImp::openSheet(std::move(transfer), m_services);
    m_router.push(ProductUnitCtrlImp::kRoute, QVariant::fromValue(transfer));
    co_return QVariant();
}

void UnitOfProductCtrlImp::deleteConversionUnit(int index)
{
    removeConversionUnit(index);
}

QCoro::Task<bool> UnitOfProductCtrlImp::removeConversionUnit(int index)
{
    QList<ConversionUnit> &units = m_form.conversionUnits();
    if (index < 0 || index >= units.size())
        co_return false;
    // The row id is copied before any wait, because it identifies the entry even after the index
    // has shifted.
    const std::optional<qint64> rowId = units.at(index).id;
    // Never saved, or a product not saved yet: nothing to ask the back-end.
    if (!rowId || !m_form.product()) {
        units.removeAt(index);
        conversionUnitsChanged();
        co_return true;
    }
    if (!allowed(m_permissions, kCodeDelete))
        co_return false;
    const QPointer<UnitOfProductCtrlImp> self = this;
    const bool go = co_await ProductSaveScenario::askConfirm(*m_services.ui, kDeleteQuestion, kDeleteButton);
    if (!self || !go)
        co_return false;
    const auto answer = co_await m_repository.deleteConversionUnit(*rowId);
    // Without an answer the entry stays in the list and no message is shown from here; a refusal
    // shows the back-end's reason.
    if (!self || !answer)
        co_return false;
    if (!answer->status) {
        const QString reason = answer->reason;
        qCWarning(lcProduct) << "conversion unit" << *rowId << "was not deleted:" << reason;
        m_formImp.showSnackBar(reason, 2000, false);
        co_return false;
    }
    // The list may have moved while the back-end answered: the entry is found again by its row.
    QList<ConversionUnit> &now = m_form.conversionUnits();
    // If the entry has already left the list, nothing is removed and the result is still true,
    // since the back-end has deleted it.
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (now.at(i).id == rowId) {
            now.removeAt(i);
            break;
        }
    }
    conversionUnitsChanged();
    co_return true;
}

} // namespace qorv::product
