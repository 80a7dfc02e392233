#pragma once

#include "cancelkitchenctrl.h"

namespace qorv {

class AppInfor;

/// The kitchen-cancel sheet: the store's quantity decimals and picture from the session's store
/// record, the field from the proposed quantity, and the refusal of a cancel that would leave
/// less than what was served.
class CancelKitchenCtrlImp : public CancelKitchenCtrl
{
    Q_OBJECT

public:
    CancelKitchenCtrlImp(
        QVariantMap line, double quantity, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The field shows the proposed quantity, or "1" when it is 0 (what is cancelled then stays
    /// 0 until the field changes); from then on every change of the field is calculated.
    void onInit() override;
    /// The number in the field, the field set to the sent quantity when it reaches it.
    void calculateQuantity() override;
    /// The rest (sent − cancelled) not below the served quantity: the line closes with that
    /// quantity and the cancelled one; otherwise nothing, with the error snack bar.
    void submit() override;

private:
    AppInfor &m_appInfor;
};

} // namespace qorv
