/*
 * Builds the product form in several states and opens the sheets that belong to it. newForm() and
 * savedForm() release the previous form, then obtain and fill a fresh one; the sheet openers act
 * on the form found in the registry and do nothing without one. Loading runs through the event
 * loop, so the code polls with waitUntil(), which returns after two seconds whether or not its
 * condition holds.
 */
#include "productdetailgallery.h"

#include "productdetail/productdetailctrlimp.h"

#include "image/networkimagecache.h"

#include "platform/registry/registry.h"
#include "platform/store/box.h"
#include "platform/uibus/uibus.h"
#include "session/appbox/appbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

using namespace qorv;
using product::ProductDetailCtrl;
using product::ProductDetailCtrlImp;

namespace {

/// The form of the page being drawn, made at the window's present size.
ProductDetailCtrlImp *freshForm(const QVariant &argument)
{
    ProductDetailGallery::release();
    auto *form
        = static_cast<ProductDetailCtrlImp *>(ProductDetailCtrlImp::obtain(NetworkImageCache::instance(), argument));
    QQmlEngine::setObjectOwnership(form, QQmlEngine::CppOwnership);
    return form;
}

// Null when no form is registered, so callers check it. The cast relies on the registered
// ProductDetailCtrl being a ProductDetailCtrlImp; another implementation would make it undefined
// behaviour.
ProductDetailCtrlImp *current()
{
    return static_cast<ProductDetailCtrlImp *>(Registry::instance().find<ProductDetailCtrl>());
}

/// Waits (for the picture) until `done` holds or two seconds pass.
template<class F> void waitUntil(F done)
{
    const QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

QObject *ProductDetailGallery::newForm(const QStringList &remembered, const QString &name)
{
    if (auto box = AppBox::box()) {
        // Stored before the form is made, so the values are in place when onInit() runs.
        box->put(ProductDetailCtrlImp::kKeyListRecommend, remembered);
        box->put(ProductDetailCtrlImp::kKeyNotification, false);
    }
    ProductDetailCtrlImp *form = freshForm({});
    form->onInit();
    form->setName(name);
    return form;
}

QObject *ProductDetailGallery::savedForm()
{
    if (auto box = AppBox::box())
        box->put(ProductDetailCtrlImp::kKeyListRecommend, QStringList{});
    // The café's "Cà phê đen đá" (by the stand-in's product id).
    ProductDetailCtrlImp *form = freshForm(QVariant::fromValue<qlonglong>(1));
    form->onInit();
    // The form stops being in create mode once the product is loaded. Setting the choices below
    // any earlier would risk the loaded data overwriting them.
    waitUntil([form] { return !form->isCreate(); });
    ProductGroups coffee;
    coffee.id = 1;
    coffee.name = QStringLiteral("Cà phê");
    ProductGroups cakes;
    cakes.id = 4;
    cakes.name = QStringLiteral("Bánh ngọt");
    form->groups().setChosen({coffee, cakes});
    product::ToppingOfProductResponseList cream;
    cream.id = 91;
    cream.name = QStringLiteral("Kem muối");
    form->toppings().setChosen({cream});
    form->setInPrice(QStringLiteral("12,000"));
    form->setDescription(QStringLiteral("Phin truyền thống, đá riêng"));
    // The groups and toppings were set on their own objects, past the form, so it is told of the
    // change here.
    form->notifyChoicesChanged();
    return form;
}

void ProductDetailGallery::openGroupPicker(int ticked)
{
    ProductDetailCtrlImp *form = current();
    if (!form)
        return;
    form->onTapProductGroup();
    // Rows can be ticked only after the sheet's list has arrived.
    waitUntil([form] { return !form->groupOfProductCtrl()->listed().isEmpty(); });
    for (int row = 0; row < ticked; ++row)
        form->groupOfProductCtrl()->selectProductGroup(row, true);
}

void ProductDetailGallery::openToppingPicker()
{
    ProductDetailCtrlImp *form = current();
    if (!form)
        return;
    form->onTapTopping();
    waitUntil([form] { return !form->toppingOfProductCtrl()->listed().isEmpty(); });
    form->toppingOfProductCtrl()->chooseToppingBottomSheet(0, true);
}

void ProductDetailGallery::openInventoryWarning()
{
    if (ProductDetailCtrlImp *form = current())
        form->onChangeInventory(true);
}

void ProductDetailGallery::release()
{
    // The sheets go first, as they work on controllers reached through the form that is removed
    // below.
    UiBus::instance().reset();
    if (ProductDetailCtrl *form = Registry::instance().find<ProductDetailCtrl>()) {
        // Closed while still registered; `form` must not be used after remove(), which may destroy
        // it.
        form->onClose();
        Registry::instance().remove<ProductDetailCtrl>();
    }
}
