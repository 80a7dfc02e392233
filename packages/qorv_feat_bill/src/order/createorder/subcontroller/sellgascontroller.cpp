#include "sellgascontroller.h"

#include "createorder/controller/createorderctrlimp.h"

namespace qorv {

SellGasController::SellGasController(CreateOrderCtrlImp &createOrderCtrl)
    : m_createOrderCtrl(createOrderCtrl)
{
}

void SellGasController::resetWithTypeGas()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    if (c.isGas()) {
        c.setPayment(PaymentBE());
        m_sellType = 0;
        return;
    }
    c.setTable(AreaTableModel());
}

void SellGasController::getDataNoArea(const std::shared_ptr<OrderProductMB> &line)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    c.setSelectProduct(false);
    c.state().listProductOrder.clear();
    AreaTableModel table = c.table();
    table.product = line;
    c.setTable(table);
    c.recompute();
}

} // namespace qorv
