#pragma once

#include "exchangepointctrl.h"

namespace qorv {

/// The point-exchange sheet. The money is always computed from the points and the card's rate:
/// the money field only shows it, so no amount the points do not give can be sent.
class ExchangePointCtrlImp : public ExchangePointCtrl
{
    Q_OBJECT

public:
    explicit ExchangePointCtrlImp(
        CardArgument argument, const Services &services = Services::process(), QObject *parent = nullptr);

    /// initKeyboard. The sheet sends no request, so it does not take the request failures over
    /// from the screen under it.
    void onInit() override;

    void initKeyboard() override;
    void exChangePoint(const QString &text) override;
    void savePoint() override;

private:
    bool m_keyboardsConnected = false; ///< the sheet may be built again: one connection each
};

} // namespace qorv
