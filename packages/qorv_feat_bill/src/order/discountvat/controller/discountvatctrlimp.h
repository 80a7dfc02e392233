#pragma once

#include "discountvatctrl.h"

namespace qorv {

class AppInfor;

/// The tax-reduction page over the store record of the login.
class DiscountVatCtrlImp : public DiscountVatCtrl
{
    Q_OBJECT

public:
    explicit DiscountVatCtrlImp(
        DiscountVatModel model, const Services &services = Services::process(), QObject *parent = nullptr);

    /// getTaxReductionType, setUpNotifier, getArguments. The page sends no request.
    void onInit() override;

    void getTaxReductionType() override;
    void setUpNotifier() override;
    void getArguments() override;
    void calDiscount(int rate) override;
    void changeSwitch(bool on) override;
    void selectRate(int key) override;
    void confirmDiscount() override;
    void typeAmount(const QString &text) override;

private:
    AppInfor &m_appInfor;
    bool m_notifierConnected = false; ///< the page may be built again: one connection
};

} // namespace qorv
