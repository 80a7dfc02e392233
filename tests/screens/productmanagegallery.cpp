/*
 * Opens the product management controller in a registry scope of its own and chooses a section in
 * it, by tab on a phone and by pane on a wide window. Two globals carry state from open() to
 * release(): the scope to close and the display configuration to give back. open() begins with
 * release(), so repeated calls neither pile up scopes nor save a configuration that already has
 * the added entries.
 */
#include "productmanagegallery.h"

#include "productgroup/productgroupctrl.h"
#include "productlist/productmanagectrlimp.h"
#include "productlist/productwindowctrl.h"
#include "toppinggroup/producttoppingctrl.h"

#include "image/networkimagecache.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

using namespace qorv;
using namespace qorv::product;

namespace {

// NoScope means that no page is open, which release() tests before it closes anything.
Registry::ScopeId g_scope = Registry::NoScope;
/// The session's display configuration before the page's, given back when it goes.
std::optional<QList<DisplayConfigModel>> g_savedConfig;

DisplayConfigModel shown(const QString &code, const QString &name, int position)
{
    DisplayConfigModel e;
    e.code = code;
    e.displayName = name;
    e.position = position;
    e.active = true;
    // PRODUCT_GROUP hangs under HOME and other codes under PRODUCT_GROUP, so SP, NSP and NBK
    // become its children.
    e.parentCode = code == QLatin1String("PRODUCT_GROUP") ? QStringLiteral("HOME") : QStringLiteral("PRODUCT_GROUP");
    return e;
}

/// The café's entries of the page, as its stand-in seed has them (the gallery's login does not
/// read the display configuration).
void useCafeEntries()
{
    AppInfor &session = AppInfor::instance();
    // Saved before the entries go in, and extended as a copy, so the saved list stays without
    // them.
    g_savedConfig = session.listDisplayConfig();
    QList<DisplayConfigModel> list = *g_savedConfig;
    list << shown(QStringLiteral("PRODUCT_GROUP"), QStringLiteral("Thực đơn"), 7)
         << shown(QStringLiteral("SP"), QStringLiteral("Sản phẩm"), 44)
         << shown(QStringLiteral("NSP"), QStringLiteral("Nhóm sản phẩm"), 45)
         << shown(QStringLiteral("NBK"), QStringLiteral("Nhóm topping"), 46);
    session.updateDisplayConfig(list);
}

/// Lets the lists' requests end (at most two seconds).
void settle(int ms = 600)
{
    // No condition is tested, so the full time passes even if the requests end sooner;
    // settle(5000) would last 2000 ms.
    const QDeadlineTimer deadline(std::min(ms, 2000));
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

QObject *ProductManageGallery::open(int type, bool fillForm)
{
    release();
    useCafeEntries();
    Registry &registry = Registry::instance();
    g_scope = registry.beginScope();
    const Registry::ScopeId previous = registry.currentScope();
    // The new scope is current only while obtain() runs, so the controllers registered there land
    // in it; the former scope is then set back.
    registry.setCurrentScope(g_scope);
    QObject *made = ProductManagePages::obtain(NetworkImageCache::instance());
    registry.setCurrentScope(previous);
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    settle();
    if (auto *phone = qobject_cast<ProductManageCtrl *>(made)) {
        // A tab's place need not equal its type, so the index is searched for: with type 2 at
        // place 1, setCurrentTab(1) is called. Without a match the current tab stays, and
        // `fillForm` plays no part on a phone.
        for (int i = 0; i < phone->tabs().size(); ++i) {
            if (phone->tabs().at(i).type == type)
                phone->setCurrentTab(i);
        }
        return phone;
    }
    auto *panes = qobject_cast<ProductWindowManageCtrl *>(made);
    if (!panes)
        return made;
    panes->selectTab(type);
    if (fillForm) {
        // The chosen section's rows must be there before the first is opened; the second settle()
        // gives the form time to load.
        settle();
        if (type == 0 && !panes->productWindowCtrl()->products().isEmpty())
            panes->productWindowCtrl()->openProduct(
                QVariant::fromValue(panes->productWindowCtrl()->products().first().id));
        else if (type == 1)
            panes->productGroupCtrl()->gotoProductGroupRow(0);
        else if (type == 2)
            panes->productToppingCtrl()->openRow(0);
        settle();
    }
    return panes;
}

void ProductManageGallery::release()
{
    UiBus::instance().reset();
    if (g_scope != Registry::NoScope) {
        Registry::instance().closeScope(g_scope);
        g_scope = Registry::NoScope;
    }
    // The optional tells a saved empty list, which is given back, from nothing saved.
    if (g_savedConfig) {
        AppInfor::instance().updateDisplayConfig(*g_savedConfig);
        g_savedConfig.reset();
    }
}
