/*
 * Puts a product form, its conversion-unit page and its unit sheets into the state a page shows.
 * unitsSection(), openUnitChoice() and productUnit() each start from freshForm(), which replaces
 * the one form kept in a static pointer. Conversion units are written straight into that form's
 * list, so conversionUnitsChanged() has to be called afterwards. openUnitsSheet() needs no form
 * and shows fixed units.
 */
#include "productunitgallery.h"

#include "productdetail/productdetailctrlimp.h"
#include "productunit/productunitctrlimp.h"
#include "productunit/selectunitsheet.h"

#include "image/networkimagecache.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QTemporaryDir>

using namespace qorv;
using namespace qorv::product;

namespace {

ConversionUnit unit(const QString &name, double onHand, double salePrice, bool isPrimary)
{
    ConversionUnit u;
    u.unitName = name;
    u.onHand = onHand;
    u.salePrice = salePrice;
    u.isPrimary = isPrimary;
    return u;
}

// The price fits the 25,000 per Kg that the callers set: 24 Kg at 25,000 make 600,000. Only a
// saved Bao has an id of its own.
ConversionUnit bao(bool saved)
{
    ConversionUnit u;
    if (saved)
        u.id = 501;
    u.productUnitId = 15;
    u.unitName = QStringLiteral("Bao");
    u.convertRate = 24;
    u.formula = 0;
    u.salePrice = 600000;
    u.barcode = QStringLiteral("8938505970012");
    u.directSale = true;
    u.description = QStringLiteral("1 Bao = 24 Kg ");
    ProcessingAreaModel kitchen;
    kitchen.id = 1;
    kitchen.name = QStringLiteral("Bếp");
    u.processingArea = kitchen;
    return u;
}

/// The gallery's one product form: made again for each page, its catalogue loaded.
ProductDetailCtrlImp &freshForm()
{
    // Local statics are destroyed in the reverse order of their making: the form goes before the
    // picture cache it was given, and the cache before the directory its path lies in.
    static QTemporaryDir scratch;
    static NetworkImageCache pictures(scratch.filePath(QStringLiteral("cache")));
    static std::unique_ptr<ProductDetailCtrlImp> form;
    if (form)
        form->onClose();
    // The assignment deletes the former form, so references from earlier freshForm() calls end
    // here.
    form = std::make_unique<ProductDetailCtrlImp>(pictures);
    QQmlEngine::setObjectOwnership(form.get(), QQmlEngine::CppOwnership);
    form->onInit();
    // Blocks until the unit catalogue request is over, so callers can set units straight away.
    QCoro::waitFor(form->unitOfProductCtrl()->getProductUnit());
    return *form;
}

} // namespace

QObject *ProductUnitGallery::unitsSection(bool withUnits)
{
    ProductDetailCtrlImp &form = freshForm();
    if (withUnits) {
        form.setMainUnit(8, QStringLiteral("Kg"));
        form.setOutPrice(QStringLiteral("25,000"));
        // Here the rate runs the other way from Bao: with formula 0 one Bao is 24 Kg, with formula
        // 1 four packs of 250 g make one Kg.
        ConversionUnit pack;
        pack.productUnitId = 9;
        pack.unitName = QStringLiteral("Gói 250g");
        pack.convertRate = 4;
        pack.formula = 1;
        form.conversionUnits() = {bao(false), pack};
        // The list was assigned through a reference, which tells the views nothing by itself.
        form.unitOfProductCtrl()->conversionUnitsChanged();
    }
    return form.unitOfProductCtrl();
}

void ProductUnitGallery::openUnitChoice(const QString &search)
{
    ProductDetailCtrlImp &form = freshForm();
    form.setMainUnit(1, QStringLiteral("Ly"));
    UnitOfProductCtrlImp &units = *form.unitOfProductCtrl();
    // Not awaited: the sheet stays open for the picture.
    units.onTapTextUnit();
    // An empty `search` skips both calls and leaves the sheet as it opened.
    if (!search.isEmpty()) {
        units.unitChoice()->setSearchText(search);
        units.unitChoice()->searchUnit(search);
    }
}

QObject *ProductUnitGallery::productUnit(bool edit)
{
    ProductDetailCtrlImp &form = freshForm();
    form.setMainUnit(8, QStringLiteral("Kg"));
    form.setOutPrice(QStringLiteral("25,000"));
    ModelTransfer transfer;
    if (edit) {
        form.conversionUnits() = {bao(true)};
        form.unitOfProductCtrl()->conversionUnitsChanged();
        transfer = form.getModelTransfer(bao(true), 0);
        transfer.productId = 12; // a saved product: the saved unit's name takes typing
    } else {
        transfer = form.getModelTransfer();
    }
    ProductUnitCtrl *page = nullptr;
    // Either branch moves `transfer` away, so it must not be read after this point.
    if (AppConfig::instance().isTabletDevice()) {
        // Not awaited: the sheet stays open for the picture.
        ProductUnitCtrlImp::openSheet(std::move(transfer));
        page = Registry::instance().find<ProductUnitCtrl>();
    } else {
        page = ProductUnitCtrlImp::obtain(QVariant::fromValue(std::move(transfer)));
    }
    // A null `page` makes the cast null too, and the wait and the typing are skipped.
    if (auto *imp = qobject_cast<ProductUnitCtrlImp *>(page)) {
        // The page's own setup loads its catalogue under the overlay.
        QDeadlineTimer deadline(3000);
        while (UiBus::instance().loading() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // An edited unit came with the transfer; a new one has to be chosen first, then taken into
        // the page, and then given its rate.
        if (!edit) {
            imp->unitChoice()->setChoice(15, QStringLiteral("Bao"));
            imp->showUnitChooseFromBottomSheet();
            imp->setConvertRate(QStringLiteral("24"));
        }
    }
    return AppConfig::instance().isTabletDevice() ? nullptr : page;
}

// The rows give one stock in three units: 48 cans are 8 packs of six or 2 crates of 24.
void ProductUnitGallery::openUnitsSheet()
{
    // Not awaited: the sheet stays open for the picture.
    SelectUnitSheet::show(
        {
            unit(QStringLiteral("Lon"), 48, 12000, true),
            unit(QStringLiteral("Lốc 6 lon"), 8, 69000, false),
            unit(QStringLiteral("Thùng 24 lon"), 2, 265000, false),
        },
        UiBus::instance());
}
