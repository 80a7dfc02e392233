#pragma once

#include "productdetail/productdetailctrl.h"
#include "productgroup/productgroupctrl.h"
#include "productgroup/productgroupdetailctrl.h"
#include "producttabs.h"
#include "productwindowctrl.h"
#include "toppinggroup/producttoppingctrl.h"
#include "toppinggroup/producttoppingdetailctrl.h"

#include "controller/basegetxcontroller.h"

namespace qorv::product {

/// The phone product management page: one tab per active display entry ("SP", "NSP", "NBK"),
/// each with its own list page and controller; editing happens on separate routes.
class ProductManageCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the product management route makes its controller")
    /// The tabs in display order, each {title, icon, type (0 products, 1 groups, 2 toppings),
    /// position}; none: the page shows nothing.
    Q_PROPERTY(QVariantList tabs READ tabsValue NOTIFY tabsChanged)
    /// The index of the chosen tab.
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    /// The page's title: the "PRODUCT_GROUP" display entry's name, or "Quản lý sản phẩm".
    Q_PROPERTY(QString title READ title NOTIFY tabsChanged)

public:
    using BaseGetxController::BaseGetxController;

    [[nodiscard]] const QList<ProductFilterModel> &tabs() const { return m_tabs; }
    [[nodiscard]] QVariantList tabsValue() const { return ProductTabs::toVariantList(m_tabs); }
    [[nodiscard]] int currentTab() const { return m_currentTab; }
    void setCurrentTab(int index);
    [[nodiscard]] QString title() const { return m_title; }

    /// Reads the display configuration into the tabs.
    virtual void checkInitTab() = 0;
    /// The list controller of the tab of `type` (0 products, 1 product groups, 2 topping groups),
    /// made and registered for the page's life the first time its tab shows; null for another
    /// type. The page keeps it (C++ owns it).
    Q_INVOKABLE virtual QObject *tabController(int type) = 0;

Q_SIGNALS:
    void tabsChanged();
    void currentTabChanged();

protected:
    void setTabs(QList<ProductFilterModel> tabs, QString title);

private:
    QList<ProductFilterModel> m_tabs;
    int m_currentTab = 0;
    QString m_title;
};

/// The tablet-and-desktop product management page: the tab buttons, the list pane of the chosen
/// tab and its detail pane. It makes the pane controllers once and keeps them, so a save in a
/// detail pane reloads the list beside it and each pane keeps its state while another tab shows.
class ProductWindowManageCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the product management route makes its controller")
    /// The tab buttons, each {title, icon, type, position}.
    Q_PROPERTY(QVariantList tabs READ tabsValue NOTIFY tabsChanged)
    /// The list pane's title: the "PRODUCT_GROUP" display entry's name, or "Tất cả sản phẩm".
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY tabsChanged)
    /// The chosen tab's type; -1: no tab, no pane shown.
    Q_PROPERTY(int currentTabType READ currentTabType WRITE setCurrentTabType NOTIFY currentTabTypeChanged)
    /// The panes of the products tab (type 0), the product groups tab (1) and the topping groups
    /// tab (2): the list in the middle, the form at the right.
    Q_PROPERTY(qorv::product::ProductWindowCtrl *productWindowCtrl READ productWindowCtrl CONSTANT)
    Q_PROPERTY(qorv::product::ProductDetailCtrl *productDetailCtrl READ productDetailCtrl CONSTANT)
    Q_PROPERTY(qorv::product::ProductGroupCtrl *productGroupCtrl READ productGroupCtrl CONSTANT)
    Q_PROPERTY(qorv::product::ProductGroupDetailCtrl *productGroupDetailCtrl READ productGroupDetailCtrl CONSTANT)
    Q_PROPERTY(qorv::product::ProductToppingCtrl *productToppingCtrl READ productToppingCtrl CONSTANT)
    Q_PROPERTY(qorv::product::ProductToppingDetailCtrl *productToppingDetailCtrl READ productToppingDetailCtrl CONSTANT)

public:
    using BaseGetxController::BaseGetxController;

    [[nodiscard]] const QList<ProductFilterModel> &tabs() const { return m_tabs; }
    [[nodiscard]] QVariantList tabsValue() const { return ProductTabs::toVariantList(m_tabs); }
    [[nodiscard]] int currentTabType() const { return m_currentTabType; }
    /// A tab button: only a type among the tabs is taken.
    void setCurrentTabType(int type);
    [[nodiscard]] QString listTitle() const { return m_listTitle; }
    /// A tap on a tab button: that tab shows; the topping groups' form is emptied each time their
    /// tab is chosen, whatever it showed before.
    Q_INVOKABLE virtual void selectTab(int type) = 0;

    [[nodiscard]] virtual ProductWindowCtrl *productWindowCtrl() const = 0;
    [[nodiscard]] virtual ProductDetailCtrl *productDetailCtrl() const = 0;
    [[nodiscard]] virtual ProductGroupCtrl *productGroupCtrl() const = 0;
    [[nodiscard]] virtual ProductGroupDetailCtrl *productGroupDetailCtrl() const = 0;
    [[nodiscard]] virtual ProductToppingCtrl *productToppingCtrl() const = 0;
    [[nodiscard]] virtual ProductToppingDetailCtrl *productToppingDetailCtrl() const = 0;
    /// Reads the display configuration into the tabs; the first tab's type is chosen.
    virtual void checkInitTab() = 0;

Q_SIGNALS:
    void tabsChanged();
    void currentTabTypeChanged();

protected:
    void setTabs(QList<ProductFilterModel> tabs, QString listTitle);
    void chooseType(int type);

private:
    QList<ProductFilterModel> m_tabs;
    int m_currentTabType = -1;
    QString m_listTitle;
};

} // namespace qorv::product
