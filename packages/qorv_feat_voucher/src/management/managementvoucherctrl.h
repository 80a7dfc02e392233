#pragma once

#include "voucher/management/vouchermanagementctrl.h"
#include "voucherlist/voucherlistcontroller.h"

#include "controller/basegetxcontroller.h"

#include <QQmlEngine>
#include <QStringList>

namespace qorv::voucher {

/// The voucher management page ("/voucher_management"): a tab of simple vouchers and a tab of
/// promotions, a tab bar on a phone and a side list on a tablet or desktop. Each tab's list
/// controller is made the first time its tab shows and kept for the page's life.
///
/// What the page binds: tabNames, currentTab, isTabletLayout; it calls selectTab(index) (a tab or
/// a side-list entry) and asks voucherList() and promotionList() for the tabs' controllers.
class ManagementVoucherCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the management route makes its controller")
    /// "Voucher", "Khuyến mại".
    Q_PROPERTY(QStringList tabNames READ tabNames CONSTANT)
    Q_PROPERTY(int currentTab READ currentTab NOTIFY currentTabChanged)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)

public:
    using BaseGetxController::BaseGetxController;

    static inline const QString kRoute = QStringLiteral("/voucher_management");

    [[nodiscard]] virtual QStringList tabNames() const = 0;
    [[nodiscard]] virtual int currentTab() const = 0;
    [[nodiscard]] virtual bool isTabletLayout() const = 0;

    /// A tap on a tab (phone) or on an entry of the side list (tablet or desktop). On a tablet or
    /// desktop the panel of the other tab is emptied first, when its list has been opened.
    Q_INVOKABLE virtual void selectTab(int index) = 0;
    /// The simple-voucher list's controller, made on first use.
    Q_INVOKABLE virtual qorv::voucher::VoucherManagementCtrl *voucherList() = 0;
    /// The promotion list's controller, made on first use.
    Q_INVOKABLE virtual qorv::promotion::VoucherListController *promotionList() = 0;

Q_SIGNALS:
    void currentTabChanged();
};

} // namespace qorv::voucher
