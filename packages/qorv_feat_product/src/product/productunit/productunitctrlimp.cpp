/*
 * Creates or edits one conversion unit in the product form's own list, which it reaches through
 * the ModelTransfer record. Setup loads the unit catalogue and fills the inputs quietly; later
 * changes of name, rate or chosen unit pass through recalculate(), which rewrites the description
 * and the suggested price. save() checks permission, price, barcode, name and rate in that order
 * before it touches the list, then has the form's units section update and closes the page. The
 * form can disappear during a wait, so save() fetches the list again after the barcode check.
 */
#include "productunitctrlimp.h"

#include "productlog.h"
#include "unitofproductctrlimp.h"

#include "form/productsavescenario.h"
#include "processingarea/productprocessingareactrlimp.h"
#include "unit/unitdetailsheet.h"

#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/currencyutils.h"

#include <QTimer>

namespace qorv::product {

namespace {
const QString kDuplicateBarcode = QStringLiteral("productDetail_duplicateBarcode");
const QString kDuplicateWithUnit = QStringLiteral("productDetail_duplicateWithUnit");
const QString kDuplicateWithUnitMore = QStringLiteral("productDetail_duplicateWithUnitMore");
const QString kNameEmpty = QStringLiteral("productDetail_exceptionNameUnitNull");
const QString kRateZero = QStringLiteral("productDetail_convertRate");
const QString kCatalogueEmpty = QStringLiteral("productDetail_messageProductUnitNotFound");
const QString kAddUnit = QStringLiteral("productDetail_addUnit");
const QString kZero = QStringLiteral("0");
} // namespace

QUrl ProductUnitCtrlImp::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/productunit/ProductUnitPage.qml"));
}

ProductUnitCtrl *ProductUnitCtrlImp::obtain(const QVariant &routeArgument, const Services &services)
{
    // Without a hand-over record the page has no list to work on: it opens empty and saves nothing.
    ModelTransfer transfer;
    if (routeArgument.canConvert<ModelTransfer>())
        transfer = routeArgument.value<ModelTransfer>();
    else
        qCWarning(lcProduct) << "the conversion-unit page was opened without its hand-over";
    // Registered under the base type, which is also the type openSheet() uses to find and remove
    // it.
    return services.registry->put<ProductUnitCtrl>(makeShared<ProductUnitCtrlImp>(std::move(transfer), services));
}

// Opens the page as a sheet and returns the sheet's result. The services are taken by value so
// that they stay alive in the coroutine across the wait.
QCoro::Task<QVariant> ProductUnitCtrlImp::openSheet(ModelTransfer transfer, Services services)
{
    Registry &registry = *services.registry;
    ProductUnitCtrl *page
        = registry.put<ProductUnitCtrl>(makeShared<ProductUnitCtrlImp>(std::move(transfer), services));
    const QPointer<QObject> opened(page);
    SheetRequest request;
    request.component = ProductUnitCtrlImp::page();
    request.controller = page;
    request.title = page->titleKey();
    UiBus &ui = *services.ui;
    // The task is started here but awaited further down, because the sheet's id has to be read
    // while the sheet is open.
    QCoro::Task<QVariant> shown = ui.showSheet(std::move(request));
    const QVariantList sheets = ui.sheets();
    // The sheet just shown is taken to be the last in the list. With no sheet the id is 0, and
    // close() then goes through the router.
    page->setSheetId(sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong());
    const QVariant result = co_await std::move(shown);
    // The page lives as long as its sheet; it goes on the next turn, as it may have closed the
    // sheet from inside one of its own calls.
    QTimer::singleShot(0, [&registry, opened] {
        // A different page may have been registered by the time this runs; only the one opened
        // here is removed.
        if (opened && registry.find<ProductUnitCtrl>() == opened.data())
            registry.remove<ProductUnitCtrl>();
    });
    co_return result;
}

ProductUnitCtrlImp::ProductUnitCtrlImp(ModelTransfer transfer, const Services &services, QObject *parent)
    : ProductUnitCtrl(services, parent)
    , m_transfer(std::move(transfer))
    , m_services(services)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_repository(this, *services.appInfor)
{
    // Done merely closes the sheet; tapUnitName(), which is waiting for it, then applies the
    // choice.
    connect(&m_choice, &UnitChoice::doneRequested, this, [this] { m_choice.closeSheet(UnitChoice::kDone); });
    connect(&m_choice, &UnitChoice::quickAddRequested, this, [this] { quickAdd(true); });
}

void ProductUnitCtrlImp::onInit()
{
    ProductUnitCtrl::onInit();
    setCreate(!m_transfer.productUnitModel.has_value());
    // The pointer is passed as a parameter, not captured: a capture would die with the temporary
    // lambda at the first suspension, while a parameter lives in the coroutine's own frame.
    [](QPointer<ProductUnitCtrlImp> self) -> QCoro::Task<> {
        self->showLoadingOverlay();
        co_await self->setUpData();
        if (self)
            self->hideLoadingOverlay();
    }(this);
}

QCoro::Task<> ProductUnitCtrlImp::setUpData()
{
    const QPointer<ProductUnitCtrlImp> self = this;
    co_await m_choice.load(m_repository, false);
    if (!self)
        co_return;
    m_choice.showAll();
    // A new unit keeps the initial values: empty texts, the multiply formula and direct sale
    // switched on.
    if (!m_transfer.productUnitModel)
        co_return;
    const ConversionUnit &u = *m_transfer.productUnitModel;
    m_unitRowId = u.id;
    setProductUnitId(u.productUnitId);
    // Kept so that save() can tell the entry's own name from a clash with another entry.
    m_openedName = u.unitName.value_or(QString());
    // The quiet setters matter here: the normal ones would recalculate and replace the stored
    // description and sale price with computed ones.
    setUnitNameQuietly(m_openedName);
    // The rate keeps its own precision: a price scale of 0 must not turn 2.5 into 3.
    m_shownRate = u.convertRate ? CurrencyUtils::formatCurrencyForeign(*u.convertRate) : QString();
    setConvertRateQuietly(m_shownRate);
    setFormula(u.formula.value_or(int(UnitFormula::Multiply)));
    // An entry that lacks the flag opens with direct sale off, unlike a new unit.
    setDirectSale(u.directSale.value_or(false));
    setSalePrice(CurrencyUtils::formatCurrencyForeign(u.salePrice, priceDecimals()));
    setBarcode(u.barcode.value_or(QString()));
    setDescriptionText(u.description.value_or(QString()));
    setProcessingArea(u.processingArea);
}

bool ProductUnitCtrlImp::unitNameEditable() const
{
    return m_transfer.productId.has_value() && m_transfer.productUnitModel && m_transfer.productUnitModel->id;
}

int ProductUnitCtrlImp::priceDecimals() const
{
    // Six decimals apply when there is no last company or it sets no scale.
    const auto company = m_appInfor.lastCompany();
    return company ? company->roundScaleUnitPrice.value_or(6) : 6;
}

QList<ConversionUnit> *ProductUnitCtrlImp::list() const
{
    // The list is the form's: gone with it.
    return m_transfer.form ? m_transfer.conversionUnits : nullptr;
}

void ProductUnitCtrlImp::recalculate()
{
    // The description goes first because it turns an empty rate into "0", which the price
    // calculation then reads. Clearing the rate of a multiplying unit therefore suggests a price
    // of 0.
    getDescription();
    getSalePrice();
}

void ProductUnitCtrlImp::getDescription()
{
    // The rate field never stays empty.
    if (convertRate().isEmpty())
        setConvertRateQuietly(kZero);
    // With unit Bao, main unit Kg and rate 24, multiplying gives "1 Bao = 24 Kg " and dividing
    // gives "1 Bao = 1/24 Kg ".
    const QString rateText
        = formula() == int(UnitFormula::Multiply) ? convertRate() : QStringLiteral("1/") + convertRate();
    setDescriptionText(QStringLiteral("1 ") + unitName() + QStringLiteral(" = ") + rateText + QLatin1Char(' ')
        + m_transfer.mainUnitName + QLatin1Char(' '));
}

// Suggests a price from the product's own sale price and overwrites whatever was typed. With a
// base of 12000 and a rate of 24, multiplying gives 288000 and dividing gives 500. Without a form
// or a base price the current text stays.
void ProductUnitCtrlImp::getSalePrice()
{
    if (!m_transfer.form)
        return;
    const QString baseText = m_transfer.form->outPrice();
    if (baseText.isEmpty())
        return;
    const double base = CurrencyUtils::formatNumberCurrency(baseText);
    const double rate = CurrencyUtils::formatNumberCurrency(convertRate());
    double value = 0;
    if (formula() == int(UnitFormula::Multiply)) {
        value = base * rate;
    } else {
        // Dividing by a zero rate has no price to suggest: the typed one stays.
        if (rate == 0)
            return;
        value = base / rate;
    }
    setSalePrice(CurrencyUtils::formatCurrencyForeign(value));
}

ConversionUnit ProductUnitCtrlImp::productUnitModelRequest() const
{
    ConversionUnit u;
    // An edited entry keeps its row id; for a new one this is still unset.
    u.id = m_unitRowId;
    // A blank rate stays unset in the record, and save() refuses it like a zero.
    if (!convertRate().trimmed().isEmpty()) {
        const auto &edited = m_transfer.productUnitModel;
        // A rate left as it was shown is the entry's own value, never one read back from its text.
        if (edited && edited->convertRate && convertRate() == m_shownRate)
            u.convertRate = edited->convertRate;
        else
            u.convertRate = CurrencyUtils::formatNumberCurrency(convertRate());
    }
    u.formula = formula();
    u.salePrice = CurrencyUtils::formatNumberCurrency(salePrice());
    u.directSale = isDirectSale();
    u.description = description();
    u.barcode = barcode();
    u.unitName = unitName();
    u.productUnitId = productUnitId();
    u.processingArea = processingArea();
    return u;
}

// Gives true for a taken barcode, false for a free one, and nothing when the back-end did not
// answer or the page has gone. The form's main barcode and its list are compared first, so a clash
// found there costs no request.
QCoro::Task<std::optional<bool>> ProductUnitCtrlImp::isDuplicateBarcode()
{
    const QString b = barCodeTrim();
    // No barcode is nobody's barcode: nothing to compare, nothing to ask.
    if (b.isEmpty())
        co_return false;
    if (m_transfer.form && m_transfer.form->barcode().trimmed() == b)
        co_return true;
    if (const QList<ConversionUnit> *units = list()) {
        for (const ConversionUnit &u : *units) {
            if (u.barcode && u.barcode->trimmed() == b)
                co_return true;
        }
    }
    const QPointer<ProductUnitCtrlImp> self = this;
    const auto answer = co_await m_repository.checkBarcode(b);
    if (!self || !answer)
        co_return std::nullopt;
    // A true status from the back-end means the barcode is free, hence the negation.
    co_return !answer->status;
}

void ProductUnitCtrlImp::saveProductUnit()
{
    save();
}

QCoro::Task<bool> ProductUnitCtrlImp::save()
{
    // A second tap while a save is waiting is dropped here; otherwise a new unit could be appended
    // twice.
    if (m_saving)
        co_return false;
    const bool editing = !isCreate();
    const std::optional<int> index = m_transfer.indexOfProductUnitModel;
    // What reaches the back-end with the product decides the code: a saved entry is changed.
    const bool savedEntry = editing && m_unitRowId && m_transfer.productId;
    // The entry only goes into the form's list: an open page saves offline too.
    if (!UnitOfProductCtrlImp::allowed(
            m_permissions, savedEntry ? UnitOfProductCtrlImp::kCodeUpdate : UnitOfProductCtrlImp::kCodeCreate, true))
        co_return false;
    // The price refusal is shown at the field itself, while the later checks use the snack bar.
    if (salePrice().trimmed().isEmpty()) {
        setSalePriceError(
            m_tr.t(QStringLiteral("productDetail_salePrice")) + m_tr.t(QStringLiteral("bills_errorEmpty")));
        co_return false;
    }
    setSalePriceError(QString());
    if (!list()) {
        qCWarning(lcProduct) << "a conversion unit was saved without its product form";
        co_return false;
    }

    // The edited entry's own, unchanged barcode is not a clash: its other edits go through.
    const QString b = barCodeTrim();
    bool ownBarcode = false;
    if (editing && !b.isEmpty()) {
        // The search stops at the first entry with this barcode. When row 2 is edited to carry row
        // 0's code, row 0 is found first, so the code does not count as the entry's own and the
        // duplicate check runs.
        for (qsizetype i = 0; i < list()->size(); ++i) {
            const auto &code = list()->at(i).barcode;
            if (code && code->trimmed() == b) {
                ownBarcode = i == index.value_or(0);
                break;
            }
        }
    }
    const QPointer<ProductUnitCtrlImp> self = this;
    if (!ownBarcode) {
        m_saving = true;
        const std::optional<bool> taken = co_await isDuplicateBarcode();
        if (!self)
            co_return false;
        m_saving = false;
        if (!taken)
            co_return false; // no answer: the request framework has reported it
        if (*taken) {
            showSnackBar(kDuplicateBarcode, 2000, false);
            co_return false;
        }
    }
    // Fetched again because the form, and its list with it, may have gone during the barcode
    // request.
    QList<ConversionUnit> *units = list();
    if (!units)
        co_return false;

    // Built after the wait, so it takes the inputs as they are now.
    const ConversionUnit record = productUnitModelRequest();
    const QString name = record.unitName.value_or(QString());
    const bool nameTaken = std::any_of(units->cbegin(), units->cend(),
        [&name](const ConversionUnit &u) { return u.unitName.value_or(QString()) == name; });
    // An edited entry finds its own name in the list, so a match counts only if the name changed
    // since opening. An entry opened as "Bao" may stay "Bao", but cannot be renamed to another
    // entry's "Thùng".
    if (nameTaken && (!editing || name != m_openedName)) {
        showSnackBar(kDuplicateWithUnit, 1000, false);
        co_return false;
    }
    if (name.trimmed().isEmpty()) {
        showSnackBar(kNameEmpty, 1000, false);
        co_return false;
    }
    // A unit without a rate converts nothing, as one of rate 0.
    if (record.convertRate.value_or(0) == 0) {
        showSnackBar(kRateZero, 1000, false);
        co_return false;
    }

    if (!editing) {
        units->append(record);
    } else {
        const int at = index.value_or(0);
        // The index dates from when the page was opened, so it is checked against the list's
        // present size before the write.
        if (at < 0 || at >= units->size()) {
            qCWarning(lcProduct) << "the edited conversion unit is no longer in the list";
            co_return false;
        }
        (*units)[at] = record;
    }
    UnitOfProductCtrlImp *section = m_transfer.form->unitOfProductCtrl();
    section->conversionUnitsChanged();
    // The entry is already in the list, so the guard is raised again to stop another save during
    // this reload.
    m_saving = true;
    co_await section->getProductUnit();
    // Still a success when the page has gone, since the entry was written before the wait.
    if (!self)
        co_return true;
    m_saving = false;
    close(rec::toVariantMap(record));
    co_return true;
}

void ProductUnitCtrlImp::close(const QVariant &result)
{
    if (m_sheetId != 0)
        m_ui.closeSheet(std::exchange(m_sheetId, 0), result);
    else
        m_router.back(result);
}

void ProductUnitCtrlImp::onTapUnitName()
{
    tapUnitName();
}

QCoro::Task<> ProductUnitCtrlImp::tapUnitName()
{
    // A typeable name is edited in its field, so the tap opens nothing.
    if (unitNameEditable())
        co_return;
    const QPointer<ProductUnitCtrlImp> self = this;
    if (m_choice.count() != 0) {
        // The sheet starts from the page's present unit, not from a choice left over from an
        // earlier opening.
        m_choice.setChoice(productUnitId(), unitName());
        const bool done = co_await m_choice.openSheet();
        if (self && done)
            showUnitChooseFromBottomSheet();
        co_return;
    }
    const bool create = co_await ProductSaveScenario::askConfirm(m_ui, kCatalogueEmpty, kAddUnit);
    if (!self || !create)
        co_return;
    // The pointer is tested after quickAdd() returns and before m_transfer is read, as the page
    // may have closed during the add. The form's units section then reloads.
    if (co_await quickAdd(false) && self && m_transfer.form)
        co_await m_transfer.form->unitOfProductCtrl()->getProductUnit();
}

// Applies the sheet's working choice to the page. A refused choice leaves the name, id,
// description and price untouched.
void ProductUnitCtrlImp::showUnitChooseFromBottomSheet()
{
    const QString name = m_choice.chosenName();
    if (name == m_transfer.mainUnitName) {
        showSnackBar(kDuplicateWithUnit, 2000, false);
        return;
    }
    if (const QList<ConversionUnit> *units = list()) {
        // An entry without a name matches no choice here, since an unset optional never equals a
        // string.
        const bool taken = std::any_of(
            units->cbegin(), units->cend(), [&name](const ConversionUnit &u) { return u.unitName == name; });
        // Choosing the edited entry's own unit again is no clash.
        std::optional<QString> own;
        // When creating, this stays unset and so differs from any name, which makes every taken
        // name a clash. When editing, it is looked up by the unit the entry was opened with,
        // whatever has been chosen since.
        if (!isCreate() && m_transfer.productUnitModel && m_transfer.form)
            own = m_transfer.form->unitOfProductCtrl()->getNameProductUnitItem(
                m_transfer.productUnitModel->productUnitId);
        if (taken && own != name) {
            showSnackBar(kDuplicateWithUnitMore, 2000, false);
            return;
        }
    }
    // setUnitName() takes text only while the name is typeable, so the choice is written quietly.
    // Name and id are both set before the single recalculation.
    setUnitNameQuietly(name);
    setProductUnitId(m_choice.chosenId());
    recalculate();
}

void ProductUnitCtrlImp::quickAddUnit()
{
    quickAdd(true);
}

// Creates a unit and makes it the page's choice. True means a unit was created and put forward,
// even if the clash checks then refused it.
QCoro::Task<bool> ProductUnitCtrlImp::quickAdd(bool fromSheet)
{
    const QPointer<ProductUnitCtrlImp> self = this;
    const std::optional<UnitResponse> created = co_await UnitDetailSheet::quickAdd(m_services);
    if (!self || !created)
        co_return false;
    // The page's catalogue alone; its sheet lists the new unit from the next search on.
    co_await m_choice.load(m_repository, true);
    if (!self)
        co_return false;
    m_choice.setChoice(created->id, created->name);
    // Closed without the done result, because the choice is applied right below and not by the
    // waiting tapUnitName().
    if (fromSheet)
        m_choice.closeSheet();
    showUnitChooseFromBottomSheet();
    co_return true;
}

void ProductUnitCtrlImp::onTapProcessingArea()
{
    chooseProcessingArea();
}

QCoro::Task<> ProductUnitCtrlImp::chooseProcessingArea()
{
    const QPointer<ProductUnitCtrlImp> self = this;
    const QVariant result = co_await ProductProcessingAreaCtrlImp::openPicker(processingArea(), m_services);
    if (!self)
        co_return;
    // If the picker's result holds no choice, the present area stays.
    if (const auto chosen = ProductProcessingAreaCtrl::chosenArea(result))
        setProcessingArea(*chosen);
}

} // namespace qorv::product
