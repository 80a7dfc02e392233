/*
 * Loads a product into the form, saves or deletes it, and runs the sheets and pages opened from
 * it. A load passes the answer through the base class's setters; a save gathers the same state
 * into a ProductRequest and hands it to the scenario, whose outcome decides whether the form
 * closes, empties or stays. Much of the work is in coroutines that can outlive the controller, so
 * they hold a QPointer and test it after a wait before touching members. Saving and deleting share
 * one busy flag, so neither starts while the other is waiting.
 */
#include "productdetailctrlimp.h"

#include "processingarea/productprocessingareactrlimp.h"
#include "productgroup/productgroupdetailctrlimp.h"
#include "productlog.h"
#include "toppinggroup/toppinggroupsheet.h"

#include "image/networkimagecache.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/store/box.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "session/appbox/appbox.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"
#include "utils/currencyutils.h"

#include <QPointer>

namespace qorv::product {

namespace {
const QString kScanCancelled = QStringLiteral("-1");

// Blank text gives no price at all, which keeps "not entered" apart from an entered 0.
std::optional<double> priceOf(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return CurrencyUtils::formatNumberCurrency(text);
}
} // namespace

ProductDetailCtrlImp::ProductDetailCtrlImp(NetworkImageCache &imageCache, const QVariant &routeArgument,
    const Services &services, std::shared_ptr<Box> appBox, QObject *parent)
    : ProductDetailCtrl(services, parent)
    , m_services(services)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_appBox(appBox ? std::move(appBox) : AppBox::box())
    , m_imageCache(imageCache)
    , m_routeArgument(routeArgument)
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_repository(this, *services.appInfor)
    , m_scenario(*this, m_repository, *services.permissions, *services.ui)
    , m_groupPicker(*this, *services.permissions)
    , m_toppingPicker(*this)
    , m_unitOfProduct(*this, services)
{
}

ProductDetailCtrlImp::~ProductDetailCtrlImp() = default;

// The controller is looked up and registered under the base type, so both calls must name
// ProductDetailCtrl. When one is already registered it is returned as it is, and the image cache
// and route argument given here are not used.
ProductDetailCtrl *ProductDetailCtrlImp::obtain(
    NetworkImageCache &imageCache, const QVariant &routeArgument, const Services &services)
{
    if (auto *found = services.registry->find<ProductDetailCtrl>())
        return found;
    return services.registry->put<ProductDetailCtrl>(
        makeShared<ProductDetailCtrlImp>(imageCache, routeArgument, services));
}

QUrl ProductDetailCtrlImp::groupSheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/productdetail/GroupPickerSheet.qml"));
}

QUrl ProductDetailCtrlImp::toppingSheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/productdetail/ToppingPickerSheet.qml"));
}

QUrl ProductDetailCtrlImp::pictureMenuPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/productdetail/PictureMenuSheet.qml"));
}

QUrl ProductDetailCtrlImp::inventoryWarningPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/productdetail/InventoryWarningSheet.qml"));
}

// Remembered names and the warning's mark are read before any product is loaded. Without a box the
// name list is empty and the mark keeps its default, so the form still opens.
void ProductDetailCtrlImp::onInit()
{
    ProductDetailCtrl::onInit();
    if (m_appBox) {
        setStoredRecommendNames(m_appBox->get(kKeyListRecommend).toStringList());
        setDoNotShowAgain(m_appBox->get(kKeyNotification, false).toBool());
    }
    setRecommendNames(storedRecommendNames());
    m_unitOfProduct.getProductUnit();
    // Only a whole number names a product; a text or nothing opens an empty form.
    const QMetaType type = m_routeArgument.metaType();
    // The type itself is tested, not whether the value converts: an int 12 loads product 12, while
    // the text "12" leaves the form empty.
    if (type == QMetaType::fromType<int>() || type == QMetaType::fromType<qlonglong>())
        getProdDetail(m_routeArgument.toLongLong());
}

// Fills the form from the server's product and gives true once that is done, or false when the
// load failed or the controller went away while waiting. A failed load leaves the typed inputs and
// the mode alone.
QCoro::Task<bool> ProductDetailCtrlImp::getProdDetail(qint64 id)
{
    const QPointer<ProductDetailCtrlImp> self = this;
    showLoadingOverlay();
    const auto answer = co_await m_repository.getProductById(id);
    if (!self)
        co_return false;
    hideLoadingOverlay();
    m_picture.clear();
    if (!answer || !answer->data) {
        qCWarning(lcProduct) << "product" << id << "was not loaded into the form";
        co_return false;
    }
    const ProductListModel p = answer->data->mapToProductListModel();
    const auto company = m_appInfor.lastCompany();
    const std::optional<int> scale = company ? company->roundScaleUnitPrice : std::nullopt;

    // Must come before the setters: it also resets the product, and the groups and toppings below
    // are appended, so a second load would otherwise add to the first one's lists.
    clearForm();
    setProduct(p);
    setCode(p.code2);
    setName(p.name);
    setBarcode(p.barcode);
    setMainUnit(p.unitId, p.unit);
    setProcessingArea(p.processingArea);
    setInPrice(CurrencyUtils::formatCurrencyForeign(p.purchasePrice, scale));
    setOutPrice(CurrencyUtils::formatCurrencyForeign(p.salePrice, scale));
    // Either switch clears its rate, so the switches go first.
    setApplyTax(p.vatRate != ProductRequest::kNoVatRate);
    setApplyDeduction(p.discountVatRate.has_value());
    // The "no rate" value of the model becomes an empty choice here, and createProductRequest
    // turns an empty choice back into that value.
    setVatRate(p.vatRate == ProductRequest::kNoVatRate ? std::nullopt : p.vatRate);
    setDiscountVatRate(p.discountVatRate);
    // A missing count shows as empty text, not as 0.
    setInventory(p.inventoryCount ? CurrencyUtils::formatCurrencyForeign(*p.inventoryCount) : QString());
    setTracking(p.inventoryTracking);
    // A product that tracks its stock keeps tracking it.
    setCanChangeInventory(!p.inventoryTracking);
    setDescription(p.description);
    groups().append(p.groups);
    toppings().append(p.toppings);
    conversionUnits() = p.furtherUnits();
    setTopping(p.isTopping.value_or(false));
    // Mode and choices are announced before the picture is fetched, so the form is complete while
    // the download still runs.
    setCreate(false);
    notifyChoicesChanged();
    co_await takeCurrentPicture(p.imageUrl, p.id);
    co_return true;
}

// The parameters are taken by value because they are needed again after the wait, when a caller's
// references might no longer be valid.
QCoro::Task<> ProductDetailCtrlImp::takeCurrentPicture(QString imageUrl, qint64 productId)
{
    m_picture.clear();
    // The path is emptied first, so the previous product's picture is neither shown nor sent while
    // this one is fetched, nor if the fetch fails.
    setImagePath(QString());
    if (imageUrl.isEmpty())
        co_return;
    const QPointer<ProductDetailCtrlImp> self = this;
    const auto cached = co_await m_imageCache.fetch(QUrl(imageUrl));
    // Another product may have been loaded meanwhile: its picture is not this one.
    if (!self || !product() || product()->id != productId)
        co_return;
    QString error;
    if (!cached || !m_picture.setFromFile(*cached, &error)) {
        qCWarning(lcProduct) << "the current picture of product" << productId << "was not fetched" << error;
        co_return;
    }
    setImagePath(m_picture.path());
}

// Builds the request from what the form holds now. The id comes from the loaded product and not
// from the mode flag; its absence is what createAndChangeProduct later treats as creating.
ProductRequest ProductDetailCtrlImp::createProductRequest() const
{
    ProductRequest r;
    if (product())
        r.id = product()->id;
    r.code2 = code().trimmed();
    r.name = name().trimmed();
    r.barcode = barcode().trimmed();
    r.unit = unitText().trimmed();
    r.unitId = unitId();
    r.purchasePrice = priceOf(inPrice());
    r.salePrice = priceOf(outPrice());
    r.vatRate = vatRate().value_or(ProductRequest::kNoVatRate);
    r.discountVatRate = discountVatRate();
    // A count left in the input is sent only while tracking is on.
    if (isInventoryTracking())
        r.inventoryCount = CurrencyUtils::formatNumberCurrency(inventory());
    r.description = description();
    for (const ProductGroups &g : groups().chosen()) {
        // Groups travel as ids, so a chosen group without one is left out. Toppings are handed
        // over as whole entries further down.
        if (g.id)
            r.groups.append(*g.id);
    }
    r.inventoryTracking = isInventoryTracking();
    r.imagePath = imagePath();
    r.conversionUnits = conversionUnits();
    r.isTopping = isTopping();
    r.toppings = toppings().chosen();
    if (processingArea())
        r.processingArea = processingArea()->id;
    return r;
}

// Adds the trimmed name to the remembered ones unless it is empty, already known or the stored
// list is full.
void ProductDetailCtrlImp::addListRecommendProduct()
{
    const QString typed = name().trimmed();
    if (typed.isEmpty() || storedRecommendNames().contains(typed) || storedRecommendNames().size() >= kMaxRecommend)
        return;
    QStringList shown = recommendNames();
    // The stored list is not extended by an addition, so a name added earlier while this form was
    // open is found only in the shown list.
    if (shown.contains(typed))
        return;
    shown.append(typed);
    setRecommendNames(shown);
    storeRecommendNames();
}

void ProductDetailCtrlImp::storeRecommendNames()
{
    if (!m_appBox || !m_appBox->put(kKeyListRecommend, recommendNames()))
        qCWarning(lcProduct) << "the remembered product names were not stored";
}

void ProductDetailCtrlImp::deleteRecommendName(const QString &name)
{
    QStringList stored = storedRecommendNames();
    stored.removeAll(name);
    setStoredRecommendNames(stored);
    setRecommendNames(stored);
}

// Switching on may only open the notice; tracking then changes when one of the sheet's buttons is
// pressed. Switching off, or switching on with the mark set, takes effect at once. With the switch
// locked, nothing happens.
void ProductDetailCtrlImp::onChangeInventory(bool on)
{
    if (!canChangeInventory())
        return;
    if (on && !doNotShowAgain()) {
        // The notice's tick starts ticked; the sheet's buttons switch tracking.
        setDoNotShowAgain(true);
        // Set before the sheet is shown, because showInventoryWarning reads this flag after the
        // sheet closes to tell a button press from a plain dismissal.
        setWarningOpen(true);
        showInventoryWarning();
        return;
    }
    setTracking(on);
}

// Turns tracking on and stores the tick as it stands, so an unticked box is stored as false.
void ProductDetailCtrlImp::confirmInventoryWarning()
{
    setTracking(true);
    if (!m_appBox || !m_appBox->put(kKeyNotification, doNotShowAgain()))
        qCWarning(lcProduct) << "the inventory warning's mark was not stored";
    // The flag drops before the sheet closes; otherwise the coroutine waiting on the sheet would
    // take the confirmation for a dismissal.
    setWarningOpen(false);
    closeInventoryWarningSheet();
}

// Clears the mark for this form only and leaves the stored one alone, so the next attempt to
// switch tracking on shows the notice again.
void ProductDetailCtrlImp::cancelInventoryWarning()
{
    setTracking(false);
    setDoNotShowAgain(false);
    setWarningOpen(false);
    closeInventoryWarningSheet();
}

void ProductDetailCtrlImp::dismissInventoryWarning()
{
    setWarningOpen(false);
}

void ProductDetailCtrlImp::scanBarcode()
{
    m_ui.showSnackBar(m_tr.t(QStringLiteral("order_cameraUnavailable")), 3000, std::nullopt);
}

void ProductDetailCtrlImp::onBarcodeScanned(const QString &text)
{
    // The cancel text empties the barcode instead of being entered as one.
    setBarcode(text == kScanCancelled ? QString() : text);
}

bool ProductDetailCtrlImp::setFileFromFilePicker(const QString &path)
{
    QString error;
    // A file that is not accepted leaves the form's image path as it was.
    if (!m_picture.setFromFile(path, &error)) {
        qCWarning(lcProduct) << "the picked picture was not taken:" << error;
        return false;
    }
    setImagePath(m_picture.path());
    return true;
}

bool ProductDetailCtrlImp::isGasBusiness() const
{
    const auto company = m_appInfor.lastCompany();
    return company && company->businessType == 4;
}

bool ProductDetailCtrlImp::showDeduction() const
{
    const auto company = m_appInfor.lastCompany();
    return company && company->taxReductionType == 1;
}

// Gives 0 decimals both when there is no company and when the company sets no scale.
int ProductDetailCtrlImp::priceDecimals() const
{
    const auto company = m_appInfor.lastCompany();
    return company ? company->roundScaleUnitPrice.value_or(0) : 0;
}

// A configuration without this entry counts as switched off.
bool ProductDetailCtrlImp::enableProductGroup() const
{
    const auto entry = m_appInfor.displayConfig(QStringLiteral("PRODUCT_GROUP"));
    return entry && entry->active;
}

// On a phone the form closes after the save. On a tablet it closes only when product groups are
// switched off, and otherwise empties for the next product.
void ProductDetailCtrlImp::saveNew()
{
    createAndChangeProduct(m_isTablet ? !enableProductGroup() : true);
}

void ProductDetailCtrlImp::addMore()
{
    createAndChangeProduct(false);
}

// A phone leaves the page after an edit; a tablet keeps the form and turns it to create mode.
void ProductDetailCtrlImp::saveEdit()
{
    createAndChangeProduct(!m_isTablet);
}

void ProductDetailCtrlImp::deleteProduct()
{
    deleteProductNow();
}

// Saves the form once and then closes it or empties it. A call made while another save or a delete
// is waiting ends as Cancelled without sending anything.
QCoro::Task<ProductSaveScenario::Outcome> ProductDetailCtrlImp::createAndChangeProduct(bool closeAfterSave)
{
    using Outcome = ProductSaveScenario::Outcome;
    if (m_busy)
        co_return Outcome::Cancelled;
    ProductRequest request = createProductRequest();
    // The name is remembered once the form's checks pass, whatever the user answers next.
    if (ProductSaveScenario::firstProblem(request).isEmpty())
        addListRecommendProduct();
    // Read now, because the request is moved into the scenario below and cannot be asked
    // afterwards.
    const bool creating = !request.id;
    const QPointer<ProductDetailCtrlImp> self = this;
    m_busy = true;
    const Outcome outcome = co_await m_scenario.save(std::move(request));
    if (!self)
        co_return outcome;
    // Released before the outcome is examined, so a refused save can be tried again.
    m_busy = false;
    if (outcome != Outcome::Saved)
        co_return outcome; // a refusal keeps everything typed
    // The request names the picture by the path kept in the form, so the picture is let go only
    // after the save has succeeded.
    m_picture.clear();
    if (closeAfterSave) {
        m_router.back(creating ? QStringLiteral("Thêm sản phẩm thành công") : QStringLiteral("change success"));
    } else if (m_isTablet || !creating) {
        turnToCreate();
    } else {
        // A phone adding several products in a row empties the form without emitting
        // productsChanged, which turnToCreate would do.
        resetController();
        setCreate(true);
    }
    co_return outcome;
}

QCoro::Task<ProductSaveScenario::Outcome> ProductDetailCtrlImp::deleteProductNow()
{
    using Outcome = ProductSaveScenario::Outcome;
    if (m_busy)
        co_return Outcome::Cancelled;
    const QPointer<ProductDetailCtrlImp> self = this;
    m_busy = true;
    // Without a loaded product the scenario receives no id, and its outcome decides what follows.
    const Outcome outcome
        = co_await m_scenario.deleteProduct(product() ? std::optional<qint64>(product()->id) : std::nullopt);
    if (!self)
        co_return outcome;
    m_busy = false;
    if (outcome != Outcome::Deleted)
        co_return outcome; // a refused delete keeps the form and its edits
    // A tablet keeps the form on screen and empties it; a phone goes back with the success text.
    if (m_isTablet)
        turnToCreate();
    else
        m_router.back(m_tr.t(QStringLiteral("productDetail_deleteSuccess")));
    co_return outcome;
}

// Looks for groups first: if there are some the picker sheet opens, otherwise the user is asked
// whether to create one.
void ProductDetailCtrlImp::onTapProductGroup()
{
    // The guarded pointer is a parameter, not a capture: the lambda object is gone at the end of
    // this statement, while parameters are copied into the coroutine and survive its waits.
    [](QPointer<ProductDetailCtrlImp> self) -> QCoro::Task<> {
        const bool any = co_await self->m_groupPicker.onTapProductGroup();
        if (!self)
            co_return;
        if (any) {
            Q_EMIT self->groupSheetRequested();
            co_await self->showPickerSheet(groupSheetPage(), QStringLiteral("productDetail_selectProductGroup"));
            co_return;
        }
        Q_EMIT self->emptyGroupList();
        ShowPopup::showDialogConfirm(self->m_ui, QStringLiteral("productDetail_messageCreateProductGroup"),
            QStringLiteral("productDetail_accept"), [self] {
                // The dialog may be answered after the form has gone, so the pointer is tested
                // again here.
                if (self)
                    self->quickAddGroup(true);
            });
    }(this);
}

// Follows the same path as onTapProductGroup, with the topping picker and its own sheet and
// question.
void ProductDetailCtrlImp::onTapTopping()
{
    [](QPointer<ProductDetailCtrlImp> self) -> QCoro::Task<> {
        const bool any = co_await self->m_toppingPicker.onTapTopping();
        if (!self)
            co_return;
        if (any) {
            Q_EMIT self->toppingSheetRequested();
            co_await self->showPickerSheet(toppingSheetPage(), QStringLiteral("productTopping_topping"));
            co_return;
        }
        Q_EMIT self->emptyToppingList();
        ShowPopup::showDialogConfirm(self->m_ui, QStringLiteral("productDetail_messageCreateTopping"),
            QStringLiteral("productDetail_accept"), [self] {
                if (self)
                    self->quickAddTopping(true);
            });
    }(this);
}

// Finishes when the sheet has closed. Callers that only want it opened drop the returned task, and
// the sheet stays up regardless.
QCoro::Task<> ProductDetailCtrlImp::showPickerSheet(QUrl sheetPage, QString title)
{
    SheetRequest request;
    request.component = std::move(sheetPage);
    request.controller = this;
    request.title = std::move(title);
    co_await m_ui.showSheet(std::move(request));
}

void ProductDetailCtrlImp::onTapQuickAddProductGroup()
{
    quickAddGroup(false);
}

void ProductDetailCtrlImp::onTapQuickAddTopping()
{
    quickAddTopping(false);
}

// Opens the form for a new group and refreshes the picker afterwards. With fromQuestion true there
// was no group to list, so the whole tap is repeated instead of a sheet being refreshed.
QCoro::Task<> ProductDetailCtrlImp::quickAddGroup(bool fromQuestion)
{
    // Creating a group is the groups' own right, asked here as there.
    bool allowed = false;
    // The flag is read right after this call, so the callback counts only if it runs during the
    // call; if it does not, the method ends here.
    BasicFunction::basicComponentFunction(
        [&allowed] { allowed = true; }, m_permissions.value(GroupOfProductCtrlImp::kCodeCreateGroup));
    if (!allowed)
        co_return;
    const QPointer<ProductDetailCtrlImp> self = this;
    // A tablet or desktop shows a new group's form in a sheet over this one, which closes itself
    // after a successful create. A phone opens the group form's route; sheets stand above every
    // page, so the group sheet steps aside for it and comes back afterwards with its ticks.
    bool sheetSteppedAside = false;
    if (m_isTablet) {
        co_await ProductGroupDetailCtrlImp::openSheet(m_services);
    } else {
        // Only a group sheet lying on top is closed. Any other sheet stays, and sheetSteppedAside
        // remains false so that nothing is reopened later.
        const QVariantList sheets = m_ui.sheets();
        if (!fromQuestion && !sheets.isEmpty()
            && sheets.last().toMap().value(QStringLiteral("component")).toUrl() == groupSheetPage())
            sheetSteppedAside = m_ui.closeTopSheet();
        co_await m_router.toNamed(kGroupFormRoute);
    }
    if (!self)
        co_return;
    if (fromQuestion) {
        // Searches again: a new group leads to the picker sheet, while a still empty list brings
        // the question back.
        onTapProductGroup();
        co_return;
    }
    // The open sheet's ticks stay: only the list is read again, from page 0 with no search.
    setSearchText(QString());
    co_await m_groupPicker.search(QString());
    // The search was another wait, so the pointer is tested once more before the sheet returns.
    if (self && sheetSteppedAside)
        showPickerSheet(groupSheetPage(), QStringLiteral("productDetail_selectProductGroup"));
}

QCoro::Task<> ProductDetailCtrlImp::quickAddTopping(bool fromQuestion)
{
    const QPointer<ProductDetailCtrlImp> self = this;
    // A tablet or desktop shows the form in a sheet over this one, which closes itself after a
    // create. A phone opens the form's route (a new page, even over one of the same route); sheets
    // stand above every page, so the topping sheet steps aside for it and comes back afterwards
    // with its ticks.
    bool sheetSteppedAside = false;
    if (m_isTablet) {
        co_await ToppingGroupSheet::quickAdd(m_services);
    } else {
        const QVariantList sheets = m_ui.sheets();
        if (!fromQuestion && !sheets.isEmpty()
            && sheets.last().toMap().value(QStringLiteral("component")).toUrl() == toppingSheetPage())
            sheetSteppedAside = m_ui.closeTopSheet();
        co_await m_router.toNamed(kToppingFormRoute);
    }
    if (!self)
        co_return;
    // After the question the tap starts over, so a topping just created appears in a freshly
    // opened sheet.
    if (fromQuestion) {
        onTapTopping();
        co_return;
    }
    co_await m_toppingPicker.search(QString());
    if (self && sheetSteppedAside)
        showPickerSheet(toppingSheetPage(), QStringLiteral("productTopping_topping"));
}

void ProductDetailCtrlImp::onTapProcessingArea()
{
    // The picker starts from the present area, and its result goes through
    // setProcessingAreaResult, which ignores anything that is not a proper answer.
    [](QPointer<ProductDetailCtrlImp> self) -> QCoro::Task<> {
        const QVariant result
            = co_await ProductProcessingAreaCtrlImp::openPicker(self->processingArea(), self->m_services);
        if (self)
            self->setProcessingAreaResult(result);
    }(this);
}

void ProductDetailCtrlImp::openPictureMenu()
{
    showPickerSheet(pictureMenuPage(), QStringLiteral("label_menu"));
}

// Closes whichever sheet is on top, so it must be called while the picture menu is the topmost
// one. The menu goes before the signal, so it does not cover what a handler opens.
void ProductDetailCtrlImp::choosePictureSource(bool camera)
{
    m_ui.closeTopSheet();
    Q_EMIT pictureFileRequested(camera);
}

QCoro::Task<> ProductDetailCtrlImp::showInventoryWarning()
{
    SheetRequest request;
    request.component = inventoryWarningPage();
    request.controller = this;
    request.title = QStringLiteral("productDetail_inventoryFollow");
    const QPointer<ProductDetailCtrlImp> self = this;
    // Tells whether the sheet is on screen, apart from inventoryWarningOpen, which the buttons
    // clear before the sheet has gone.
    m_warningSheetShown = true;
    co_await m_ui.showSheet(std::move(request));
    if (!self)
        co_return;
    m_warningSheetShown = false;
    // Closed without either button (a tap outside, back): tracking stays as it was.
    if (inventoryWarningOpen())
        dismissInventoryWarning();
}

// Without the test, answering the warning with no sheet up would close some other sheet.
void ProductDetailCtrlImp::closeInventoryWarningSheet()
{
    if (m_warningSheetShown)
        m_ui.closeTopSheet();
}

// clearForm empties only the image path, so the picture behind it is released separately. The mode
// is left to the caller.
void ProductDetailCtrlImp::resetController()
{
    m_picture.clear();
    clearForm();
}

void ProductDetailCtrlImp::turnToCreate()
{
    // The management page beside the form reloads its lists on this.
    Q_EMIT productsChanged();
    resetController();
    setCreate(true);
}

// Packs what the unit form needs to edit one further unit; the unit and its index are passed on as
// given.
ModelTransfer ProductDetailCtrlImp::getModelTransfer(
    std::optional<ConversionUnit> productUnitModel, std::optional<int> indexOfProductUnitModel)
{
    ModelTransfer t;
    if (product())
        t.productId = product()->id;
    t.mainUnitName = unitText();
    // Points at the form's own list, so edits made through it change this form directly, and the
    // transfer must not be used after the controller is gone.
    t.conversionUnits = &conversionUnits();
    t.productUnitModel = std::move(productUnitModel);
    t.indexOfProductUnitModel = indexOfProductUnitModel;
    t.form = this;
    return t;
}

} // namespace qorv::product
