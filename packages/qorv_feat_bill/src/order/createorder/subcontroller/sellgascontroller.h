#pragma once

#include <QCoroTask>

#include <memory>

namespace qorv {

class CreateOrderCtrlImp;
struct OrderProductMB;

/// Fuel selling by money or by litre for a gas store. The fuel panel is a later feature: what is
/// here lets a gas store open the screen, pick its fuel and start the next sale.
class SellGasController
{
public:
    explicit SellGasController(CreateOrderCtrlImp &createOrderCtrl);

    /// After a save: a gas store gets a new payment and sells by money again; any other store
    /// forgets its table.
    void resetWithTypeGas();
    /// A fuel tapped on the grid: the order panel shows and the fuel becomes the pump's product
    /// (the cart is emptied; the fuel panel fills it).
    void getDataNoArea(const std::shared_ptr<OrderProductMB> &line);
    /// 0 by money, 1 by litre.
    [[nodiscard]] int sellType() const { return m_sellType; }

private:
    CreateOrderCtrlImp &m_createOrderCtrl;
    int m_sellType = 0;
};

} // namespace qorv
