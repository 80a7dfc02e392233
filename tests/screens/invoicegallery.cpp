/*
 * Shows the invoice list and its filter over freshly seeded invoices. list() releases the previous
 * page, replaces the server's invoices, obtains the controller and waits for its rows, then ticks
 * two if asked. openFilter() works on that registered controller, so list() has to run first; it
 * plays the user's steps through the filter sheet and the period sheet above it. The waits keep
 * processing events, because loading and sheets progress only through the event loop.
 */
#include "invoicegallery.h"

#include "gallerysettingssession.h"

#include "list/invoicesctrlimp.h"

#include "datefilter/datefiltermanager.h"
#include "invoiceendpoints.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "standinbackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonObject>

using namespace qorv;
using invoice::InvoicesCtrl;
using invoice::InvoicesCtrlImp;

namespace {
/// Waits until `done` holds or three seconds pass.
template<class F> void waitUntil(F done)
{
    const QDeadlineTimer deadline(3000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void seedInvoices()
{
    backend::StandInBackend *server = GallerySettingsSession::instance().server();
    if (!server)
        return;
    // Emptied first, so that opening the page again does not add the same five invoices twice.
    server->collection(backend::InvoiceEndpoints::invoiceCollection)->clear();
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString yesterday = QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    const auto seed = [server](const QString &name, const QString &day, double total, const QJsonObject &more) {
        QJsonObject fields{{"customerName", name}, {"arisingDate", day}, {"totalAmount", total}};
        // Inserted after the common fields, so an entry in more replaces one of the same key.
        for (auto it = more.begin(); it != more.end(); ++it)
            fields.insert(it.key(), it.value());
        // 101 is the company the gallery session logs in to; the invoices must belong to it.
        backend::InvoiceEndpoints::seed(server->store(), 101, fields);
    };
    seed(QStringLiteral("Nguyễn Văn An"), yesterday, 54000, {});
    seed(QStringLiteral("Công ty TNHH Thương mại Dịch vụ Hạ Long Xanh"), yesterday, 1250000,
        QJsonObject{{"no", 12}, {"status", 1}, {"taxCheckStatus", 1}});
    seed(QStringLiteral("Trần Thị Bình"), today, 108000, QJsonObject{{"errorPublish", QStringLiteral("Lỗi ký số")}});
    seed(QStringLiteral("Lê Văn Cường"), today, 86000, QJsonObject{{"no", 13}, {"status", 1}, {"taxCheckStatus", -1}});
    seed(QStringLiteral("Khách lẻ"), today, 35000, {});
}
} // namespace

QObject *InvoiceGallery::list(bool selecting)
{
    release();
    seedInvoices();
    auto *list = InvoicesCtrlImp::obtain(DateFilterManager::instance());
    QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
    // Checks for rows as well, because not loading could also be true before the first request has
    // begun.
    waitUntil([list] { return !list->isLoading() && list->invoicesModel()->count() > 0; });
    if (selecting) {
        for (int row = 0; row < list->invoicesModel()->count(); ++row) {
            // Ticks the first two selectable rows from the top; rows that cannot be selected are
            // passed over without counting.
            if (list->invoicesModel()->atRow(row).isSelectable() && list->selectedCount() < 2)
                list->onToggleInvoice(row);
        }
    }
    return list;
}

void InvoiceGallery::openFilter()
{
    // Null when no list is registered, in which case there is nothing to filter.
    auto *list = qobject_cast<InvoicesCtrlImp *>(Registry::instance().find<InvoicesCtrl>());
    if (!list)
        return;
    // The presets are the date filter's, made at the application's start.
    if (DateFilterManager::instance().suggestModels().isEmpty())
        DateFilterManager::instance().init();
    list->onFilter();
    // The filter controller appears only once events have run, hence the wait and the null check
    // after it.
    waitUntil([list] { return list->openFilter() != nullptr; });
    if (invoice::FilterCtrl *filter = list->openFilter()) {
        filter->onOptional();
        // Two open sheets mean the period choice now lies over the filter, so closeTopSheet()
        // reaches the right one.
        waitUntil([] { return UiBus::instance().openSheetCount() == 2; });
        // Closes the period sheet with the result a tap on the suggestion at index 2 would give.
        UiBus::instance().closeTopSheet(
            QVariantMap{{QStringLiteral("group"), QStringLiteral("suggest")}, {QStringLiteral("index"), 2}});
        // Returns once the filter has taken the choice over, or when the wait runs out.
        waitUntil([filter] { return filter->hasChanges(); });
    }
}

void InvoiceGallery::release()
{
    UiBus::instance().reset();
    // The controller closes itself while still registered; removal comes after.
    if (auto *c = Registry::instance().find<InvoicesCtrl>())
        c->onClose();
    Registry::instance().remove<InvoicesCtrl>();
}
