/*
 * Makes the barcode controller from the lines the page has set, and closes the sheet when that
 * controller asks for it.
 */
#include "barcodeholder.h"

#include "createorder/controller/createorderctrl.h"

namespace qorv {

BarcodeHolder::BarcodeHolder(QObject *parent)
    : SheetHolder(parent)
{
}

void BarcodeHolder::setLines(const QVariantList &lines)
{
    m_lines = lines;
    Q_EMIT linesChanged();
}

void BarcodeHolder::build()
{
    // The store's rounding is the selling screen's, when it is there.
    StoreScales scales;
    bool isGas = false;
    // Without a selling screen the scales keep their defaults and the store counts as not gas.
    if (CreateOrderCtrl *selling = m_services.registry->find<CreateOrderCtrl>()) {
        scales = selling->state().scales;
        isGas = selling->isGas();
    }
    m_controller = keep(makeShared<BarcodeCtrl>(m_lines, scales, m_services, nullptr, isGas));
    connect(m_controller, &BarcodeCtrl::closeRequested, this, &BarcodeHolder::close);
}

} // namespace qorv
