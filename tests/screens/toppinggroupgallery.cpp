#include "toppinggroupgallery.h"

#include "toppinggroup/producttoppingctrlimp.h"
#include "toppinggroup/producttoppingdetailctrlimp.h"
#include "toppinggroup/toppinggroupsheet.h"

#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "session/permission/permissions.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDeadlineTimer>

using namespace qorv;
using product::ProductToppingCtrl;
using product::ProductToppingCtrlImp;
using product::ProductToppingDetailCtrl;
using product::ProductToppingDetailCtrlImp;

namespace {

/// Waits until `done` holds or two seconds pass.
template<class F> void waitUntil(F done)
{
    const QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

/// The controllers of the page before go, with its sheets.
void dropControllers()
{
    UiBus::instance().reset();
    Registry &registry = Registry::instance();
    if (ProductToppingDetailCtrl *form = registry.find<ProductToppingDetailCtrl>()) {
        form->onClose();
        registry.remove<ProductToppingDetailCtrl>();
    }
    if (ProductToppingDetailCtrl *sheet = registry.find<ProductToppingDetailCtrl>(product::ToppingGroupSheet::kTag)) {
        sheet->onClose();
        registry.remove<ProductToppingDetailCtrl>(product::ToppingGroupSheet::kTag);
    }
    if (ProductToppingCtrl *groups = registry.find<ProductToppingCtrl>()) {
        groups->onClose();
        registry.remove<ProductToppingCtrl>();
    }
}

/// The form of the page being drawn, made at the window's present size.
ProductToppingDetailCtrlImp *freshForm(const QVariant &argument)
{
    dropControllers();
    auto *form = static_cast<ProductToppingDetailCtrlImp *>(
        Registry::instance().put<ProductToppingDetailCtrl>(makeShared<ProductToppingDetailCtrlImp>(argument)));
    QQmlEngine::setObjectOwnership(form, QQmlEngine::CppOwnership);
    return form;
}

/// The codes the session had before a saved group's page granted the topping-group ones.
std::optional<QStringList> g_grantedBefore;

ProductToppingDetailCtrlImp *current()
{
    return static_cast<ProductToppingDetailCtrlImp *>(Registry::instance().find<ProductToppingDetailCtrl>());
}

} // namespace

QObject *ToppingGroupGallery::list()
{
    release();
    auto *groups = static_cast<ProductToppingCtrlImp *>(ProductToppingCtrlImp::obtain());
    QQmlEngine::setObjectOwnership(groups, QQmlEngine::CppOwnership);
    waitUntil([groups] { return !groups->groups().isEmpty() && !groups->isLoadingOverlay(); });
    return groups;
}

QObject *ToppingGroupGallery::newForm(const QString &name)
{
    ProductToppingDetailCtrlImp *form = freshForm({});
    form->setNameText(name);
    // Two topping products chosen through the sheet, as the owner does it.
    QCoro::waitFor(form->openProductSheet());
    form->selectProduct(0);
    form->selectProduct(1);
    form->mapFromBottomSheet();
    UiBus::instance().closeTopSheet();
    return form;
}

QObject *ToppingGroupGallery::savedForm(qint64 id, int tab)
{
    release();
    // The owner may change and delete topping groups: the bin shows.
    QStringList granted;
    const QVariantMap values = Permissions::instance().values();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().toBool())
            granted << it.key();
    }
    g_grantedBefore = granted;
    Permissions::instance().apply(granted
        + QStringList{ProductToppingDetailCtrl::kCodeCreate, ProductToppingDetailCtrl::kCodeUpdate,
            ProductToppingDetailCtrl::kCodeDelete});
    ProductToppingDetailCtrlImp *form = freshForm(QVariant::fromValue<qint64>(id));
    waitUntil([form] { return form->isLoaded(); });
    form->setCurrentTab(tab);
    return form;
}

void ToppingGroupGallery::openProductSheet()
{
    ProductToppingDetailCtrlImp *form = current();
    if (!form)
        return;
    QCoro::waitFor(form->openProductSheet());
}

void ToppingGroupGallery::openQuickAdd()
{
    dropControllers();
    // Not awaited: the sheet stays open for the picture.
    product::ToppingGroupSheet::quickAdd();
}

void ToppingGroupGallery::release()
{
    dropControllers();
    if (g_grantedBefore) {
        Permissions::instance().apply(*g_grantedBefore);
        g_grantedBefore.reset();
    }
}
