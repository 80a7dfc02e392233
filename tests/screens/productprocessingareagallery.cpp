/*
 * Opens the processing-area picker with the product's present area, known by its id alone, and
 * blocks until the picker's refresh() has ended.
 */
#include "productprocessingareagallery.h"

#include "processingarea/productprocessingareactrlimp.h"

#include "platform/registry/registry.h"

#include <QCoroTask>

using namespace qorv;
using product::ProductProcessingAreaCtrl;
using product::ProductProcessingAreaCtrlImp;

void ProductProcessingAreaGallery::openPicker(qint64 areaId)
{
    std::optional<ProcessingAreaModel> current;
    // Zero or a negative id leaves `current` empty, which stands for no area.
    if (areaId > 0) {
        ProcessingAreaModel area;
        area.id = areaId;
        current = area;
    }
    // Not awaited: the sheet stays open for the picture.
    ProductProcessingAreaCtrlImp::openPicker(current);
    if (auto *picker = Registry::instance().find<ProductProcessingAreaCtrl>())
        QCoro::waitFor(picker->refresh());
}
