/*
 * Opens the bill filter sheet and, for the fuller states, acts on its controller afterwards. The
 * controller is looked up in the registry and exists only once the sheet has been built, so those
 * steps run from a timer after the opener has returned.
 */
#include "billfiltergallery.h"

#include "orderview/filter/filterbillctrl.h"
#include "orderview/filter/filterbillsheet.h"
#include "platform/registry/registry.h"

#include <QTimer>

#include <functional>

using namespace qorv;

namespace {

/// Opens the filter, then runs `step` on its controller once the overlay has built the sheet.
void openThen(std::function<void(FilterBillCtrl &)> step)
{
    FilterBillSheet::show();
    // If the controller is not registered after 100 ms, the step is skipped and the plain filter
    // stays open.
    QTimer::singleShot(100, [step = std::move(step)] {
        if (FilterBillCtrl *c = Registry::instance().find<FilterBillCtrl>())
            step(*c);
    });
}

} // namespace

void BillFilterGallery::openFilter()
{
    FilterBillSheet::show();
}

void BillFilterGallery::openFilterWithPeriod()
{
    openThen([](FilterBillCtrl &c) {
        c.setFromDate(QStringLiteral("01/02/2026"));
        c.setToDate(QStringLiteral("15/02/2026"));
    });
}

void BillFilterGallery::openPeriods()
{
    openThen([](FilterBillCtrl &c) { c.pickPeriod(); });
}
