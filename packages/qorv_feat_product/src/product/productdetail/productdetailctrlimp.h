#pragma once

#include "form/productpicture.h"
#include "form/productsavescenario.h"
#include "productdetailctrl.h"
#include "productpickers.h"
#include "productunit/unitofproductctrlimp.h"
#include "repository/productrepository.h"

#include "controller/services.h"

#include <QPointer>

#include <memory>

namespace qorv {
class Box;
class NetworkImageCache;
} // namespace qorv

namespace qorv::product {

class ProductDetailCtrlImp;

/// What the form hands to the unit form: the product, the main unit's text and the form's very
/// list of further units (edited in place), with the unit to edit and its position (none: add).
struct ModelTransfer
{
    std::optional<qint64> productId;
    QString mainUnitName;
    QList<ConversionUnit> *conversionUnits = nullptr;
    std::optional<ConversionUnit> productUnitModel;
    std::optional<int> indexOfProductUnitModel;
    /// The form itself: its sale price, barcode and unit catalogue (gone: the page saves nothing).
    QPointer<ProductDetailCtrlImp> form;
};

/// The product form's controller: loads a product by id into the form, builds the request from
/// the inputs, saves and deletes through ProductSaveScenario, remembers product names, and runs
/// the stock switch with its one-time warning. A refused save or delete keeps the form as typed.
class ProductDetailCtrlImp : public ProductDetailCtrl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the product routes make their controllers")
    Q_PROPERTY(qorv::product::GroupOfProductCtrlImp *groupPicker READ groupOfProductCtrl CONSTANT)
    Q_PROPERTY(qorv::product::ToppingOfProductCtrlImp *toppingPicker READ toppingOfProductCtrl CONSTANT)
    /// The units section: main unit, conversion units and their pages.
    Q_PROPERTY(qorv::product::UnitOfProductCtrl *unitOfProduct READ unitOfProductCtrl CONSTANT)
    /// The tablet-and-desktop layout: no "Tạo thêm", the form stays after a save.
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// The session's store as the page reads it: a gas business (its picture placeholder), the
    /// deduction section (tax reduction type 1), the price decimals, and whether the form is a
    /// page of its own on the tablet layout (its back arrow) rather than a management pane.
    Q_PROPERTY(bool isGasBusiness READ isGasBusiness CONSTANT)
    Q_PROPERTY(bool showDeduction READ showDeduction CONSTANT)
    Q_PROPERTY(int priceDecimals READ priceDecimals CONSTANT)
    Q_PROPERTY(bool isOwnPage READ isOwnPage CONSTANT)

public:
    static inline const QString kKeyListRecommend = QStringLiteral("keyListRecommend");
    static inline const QString kKeyNotification = QStringLiteral("notification");
    /// Names remembered at most: a name is added only while fewer were read.
    static constexpr int kMaxRecommend = 4;
    static inline const QString kRoute = QStringLiteral("/prod_detail");
    /// Where a quick add creates a group or a topping group (their own forms, once they exist).
    static inline const QString kGroupFormRoute = QStringLiteral("/library_detail");
    static inline const QString kToppingFormRoute = QStringLiteral("/product_topping_detail");

    /// The route's controller: the registered form, or a new one for `routeArgument` (a product
    /// id to edit, or nothing) with the run's picture cache.
    static ProductDetailCtrl *obtain(
        NetworkImageCache &imageCache, const QVariant &routeArgument, const Services &services = Services::process());
    /// The form's sheets, in this package.
    static QUrl groupSheetPage();
    static QUrl toppingSheetPage();
    static QUrl inventoryWarningPage();
    static QUrl pictureMenuPage();

    /// `routeArgument`: a product id to edit; anything else opens an empty form. `appBox` keeps
    /// the remembered names and the warning's mark; `imageCache` gives a loaded product's current
    /// picture, so an update sends it again (none: the run's cache).
    /// `imageCache` (not owned) serves a loaded product's current picture; the page that makes
    /// the form hands it the run's cache.
    ProductDetailCtrlImp(NetworkImageCache &imageCache, const QVariant &routeArgument = {},
        const Services &services = Services::process(), std::shared_ptr<Box> appBox = {}, QObject *parent = nullptr);
    ~ProductDetailCtrlImp() override;

    /// Reads the remembered names and the warning's mark, then loads the route's product.
    void onInit() override;

    [[nodiscard]] GroupOfProductCtrlImp *groupOfProductCtrl() { return &m_groupPicker; }
    [[nodiscard]] ToppingOfProductCtrlImp *toppingOfProductCtrl() { return &m_toppingPicker; }
    [[nodiscard]] UnitOfProductCtrlImp *unitOfProductCtrl() { return &m_unitOfProduct; }
    [[nodiscard]] bool isTabletLayout() const { return m_isTablet; }
    [[nodiscard]] bool isGasBusiness() const;
    [[nodiscard]] bool showDeduction() const;
    [[nodiscard]] int priceDecimals() const;
    [[nodiscard]] bool isOwnPage() const { return !enableProductGroup(); }

    /// Loads product `id` into the form (edit mode); without data the form stays as it was.
    QCoro::Task<bool> getProdDetail(qint64 id);
    /// The request the form's inputs make: trimmed texts, "no rate" when none is chosen, the
    /// stock only while it is tracked.
    [[nodiscard]] ProductRequest createProductRequest() const;
    /// Remembers the trimmed name while it is new and fewer than four were read at the start.
    void addListRecommendProduct();
    /// A suggestion's cross: the name frees its place (the box is rewritten at the next addition).
    Q_INVOKABLE void deleteRecommendName(const QString &name);
    /// The stock switch: locked for a product that tracks its stock; the first switch-on opens
    /// the warning instead.
    Q_INVOKABLE void onChangeInventory(bool on);
    /// The warning's "Vẫn sử dụng": tracking on, the tick kept under "notification".
    Q_INVOKABLE void confirmInventoryWarning();
    /// The warning's "Quay lại": tracking stays off and the tick clears.
    Q_INVOKABLE void cancelInventoryWarning();
    /// The warning closed any other way.
    Q_INVOKABLE void dismissInventoryWarning();
    /// The phone's scan icon: this machine has no camera scanner, so it says to use the hand
    /// scanner (which types into the field) or to type the code.
    Q_INVOKABLE void scanBarcode();
    /// What the scanner typed into the barcode field; "-1" (a cancelled scan) empties it.
    Q_INVOKABLE void onBarcodeScanned(const QString &text);
    /// A picked picture (the user's file is only read). False, with the picture kept, on failure.
    Q_INVOKABLE bool setFileFromFilePicker(const QString &path);

    /// The create-mode "Lưu": leaves on a phone; on the tablet layout leaves only when the form
    /// is not a pane of the management page.
    Q_INVOKABLE void saveNew();
    /// The phone's "Tạo thêm" (and the description's "done"): saves and stays on an empty form.
    Q_INVOKABLE void addMore();
    /// The edit-mode "Lưu": leaves on a phone, stays on the tablet layout.
    Q_INVOKABLE void saveEdit();
    /// The app bar's delete (edit mode).
    Q_INVOKABLE void deleteProduct();
    /// The group and topping sections' taps: open the sheet, or ask to create the first one.
    Q_INVOKABLE void onTapProductGroup();
    Q_INVOKABLE void onTapTopping();
    /// The sheets' "+": the group (topping group) form; the sheet's list is read again when it
    /// closes, keeping the ticks made so far.
    Q_INVOKABLE void onTapQuickAddProductGroup();
    Q_INVOKABLE void onTapQuickAddTopping();
    /// The processing-area row: the picker in a sheet; its answer becomes the form's area.
    Q_INVOKABLE void onTapProcessingArea();
    /// The phone's picture tap: the sheet with the gallery and camera entries.
    Q_INVOKABLE void openPictureMenu();
    /// An entry of that sheet: the sheet closes and the page's file picker opens.
    Q_INVOKABLE void choosePictureSource(bool camera);

    QCoro::Task<ProductSaveScenario::Outcome> createAndChangeProduct(bool closeAfterSave);
    QCoro::Task<ProductSaveScenario::Outcome> deleteProductNow();
    /// Empties the form; the mode stays.
    void resetController();
    /// After a save or delete that keeps the form open: an empty create form.
    void turnToCreate();
    /// The unit form's argument.
    [[nodiscard]] ModelTransfer getModelTransfer(
        std::optional<ConversionUnit> productUnitModel = {}, std::optional<int> indexOfProductUnitModel = {});
    /// The "PRODUCT_GROUP" display entry is active: the form is a pane of the management page.
    [[nodiscard]] bool enableProductGroup() const;

Q_SIGNALS:
    /// The group or topping list is empty: the page asks whether to create one.
    void emptyGroupList();
    void emptyToppingList();
    /// The sheet is to open.
    void groupSheetRequested();
    void toppingSheetRequested();
    /// A product was saved or deleted while the form stays open: the lists beside it reload.
    void productsChanged();
    /// The page is to pick a picture file (`camera`: the camera entry led here).
    void pictureFileRequested(bool camera);

private:
    void storeRecommendNames();
    /// Opens a picker's sheet over the form; completes when it closes.
    QCoro::Task<> showPickerSheet(QUrl sheetPage, QString title);
    /// A quick add: the form's route, then the list again; `fromQuestion` (the empty-list
    /// question led here) opens the sheet afterwards.
    QCoro::Task<> quickAddGroup(bool fromQuestion);
    QCoro::Task<> quickAddTopping(bool fromQuestion);
    QCoro::Task<> showInventoryWarning();
    void closeInventoryWarningSheet();
    /// The loaded product's picture becomes the form's (a copy of its own: the cache may drop
    /// its file); none when it has none or it cannot be fetched.
    QCoro::Task<> takeCurrentPicture(QString imageUrl, qint64 productId);

    const Services m_services;
    Router &m_router;
    AppInfor &m_appInfor;
    Permissions &m_permissions;
    std::shared_ptr<Box> m_appBox;
    NetworkImageCache &m_imageCache;
    const QVariant m_routeArgument;
    const bool m_isTablet;
    ProductRepository m_repository;
    ProductSaveScenario m_scenario;
    ProductPicture m_picture;
    GroupOfProductCtrlImp m_groupPicker;
    ToppingOfProductCtrlImp m_toppingPicker;
    UnitOfProductCtrlImp m_unitOfProduct;
    bool m_busy = false; ///< a save or a delete is on its way: a second press is ignored
    bool m_warningSheetShown = false;
};

} // namespace qorv::product
