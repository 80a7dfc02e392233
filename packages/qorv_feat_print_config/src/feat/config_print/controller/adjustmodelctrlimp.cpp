/*
 * Loads copies of one template type's rows from the template box and saves them in a fixed order:
 * hour switch, connection check, changed rows to the back-end, all rows to the box, preview. A
 * failed step ends the save, except that a failure to store the switch is only logged. The
 * back-end comes before the box because changes are measured against the box: rows stored first
 * would look unchanged on a retry after a refusal. The controller can be destroyed while a save
 * waits, so savePrintSetting and updatePrintSettingBO check a QPointer before using members again.
 */
#include "adjustmodelctrlimp.h"

#include "configprintlog.h"
#include "settingprintdbrepository.h"

#include "platform/connectivity/configtillora.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/store/box.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "print/printentry.h"
#include "utils/appconfig.h"
#include "utils/formatutils.h"

#include <QPointer>

namespace qorv {

namespace {
// The totals are derived from the arguments: an amount of 9000000 with no discount and 900000 VAT
// gives 9000000 before tax and 9900000 in all. The amount itself is not computed, so the caller
// must keep it equal to price times quantity.
std::shared_ptr<OrderProductMB> exampleLine(qint64 id, const QString &name, std::optional<QString> unit,
    double salePrice, int vatRate, double quantity, double amount, double discount, double vatAmount)
{
    auto line = std::make_shared<OrderProductMB>();
    line->productProductUnitId = id;
    line->productName = name;
    line->unit = std::move(unit);
    line->salePrice = salePrice;
    line->vatRate = vatRate;
    line->quantity = quantity;
    line->amount = amount;
    line->discountAmount = discount;
    line->totalPreTax = amount - discount;
    line->vatAmount = vatAmount;
    line->totalAmount = amount - discount + vatAmount;
    return line;
}
} // namespace

AdjustModelCtrl *AdjustModelCtrlImp::obtain(const QVariant &routeArgument, const Services &services)
{
    Registry &registry = *services.registry;
    // A controller already registered keeps the type it was started with; routeArgument is then
    // ignored.
    if (auto *found = registry.find<AdjustModelCtrl>())
        return found;
    auto made = makeShared<AdjustModelCtrlImp>(services);
    made->setArgument(routeArgument); // read by onInit, which the registry runs
    return registry.put<AdjustModelCtrl>(std::move(made));
}

void AdjustModelCtrlImp::onInit()
{
    // The argument has to be read first, because loading the rows asks for type().
    initArg(m_argument);
    // The task is not awaited, but QCoro starts a task at once and this one never suspends, so the
    // list is filled before the base start runs.
    getPrintSetting();
    AdjustModelCtrl::onInit();
}

void AdjustModelCtrlImp::initArg(const QVariant &argument)
{
    // Only a whole number names a template; a text such as "3" does not.
    const int id = argument.typeId();
    if (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt || id == QMetaType::ULongLong)
        setType(argument.toInt());
}

QCoro::Task<> AdjustModelCtrlImp::getPrintSetting()
{
    showLoadingOverlay();
    initData(); // online and offline alike: the box holds the store's templates
    hideLoadingOverlay();
    co_return;
}

bool AdjustModelCtrlImp::initData()
{
    if (!m_local) {
        qCWarning(lcPrintTemplates) << "the template editor has no template box to read";
        // The list is emptied on failure, so that rows of an earlier load are not taken for the
        // current template.
        setListPrintConfig({});
        return false;
    }
    const auto stored = m_local->getSettingPrint(type());
    if (!stored.data) {
        qCWarning(lcPrintTemplates) << "the template editor could not read the templates:" << stored.message;
        setListPrintConfig({});
        return false;
    }
    // Copies: the edits reach the box only when saved.
    Rows copies;
    for (const auto &row : *stored.data)
        if (row)
            copies << std::make_shared<LastPrintConfig>(rec::copyOf(*row));
    setListPrintConfig(std::move(copies));
    return true;
}

QCoro::Task<AdjustModelCtrl::SaveResult> AdjustModelCtrlImp::savePrintSetting()
{
    // Turns null when the controller is destroyed during a co_await; the coroutine itself still
    // resumes.
    const QPointer<AdjustModelCtrlImp> self(this);
    // The switch is written before the connection check, so it is kept even when the rows are not
    // saved.
    if (m_appBox && !m_appBox->put(QString::fromLatin1(printHourKey), printHour()))
        qCWarning(lcPrintTemplates) << "the hour switch of the templates could not be stored";

    const ConnectivityKind kind = co_await m_connectivity.source().current();
    // Nothing has been sent at this point. With the controller gone, no member may be touched, so
    // no message is shown either.
    if (!self)
        co_return SaveResult::Offline;
    if (!hasNetwork(kind) || m_appConfig.isOffline()) {
        // Nothing is saved: the edits stay here for a later try, and no preview pretends otherwise.
        qCWarning(lcPrintTemplates) << "the template was not saved: no connection";
        showSnackBar(QStringLiteral("configPrint_saveOffline"), 2000, false);
        co_return SaveResult::Offline;
    }

    showLoadingOverlay();
    const SaveResult sent = co_await updatePrintSettingBO();
    if (!self)
        co_return sent;
    // Saved also covers the case of no changed rows, so the local store and the preview still
    // follow.
    if (sent != SaveResult::Saved) {
        hideLoadingOverlay();
        co_return sent;
    }
    const bool stored = co_await savePrintSettingLocal();
    // The store has already finished, so its outcome is still reported, but without the overlay or
    // a message.
    if (!self)
        co_return stored ? SaveResult::Saved : SaveResult::NotStored;
    hideLoadingOverlay();
    // The back-end already has the changes here. Rows that the box did not take still differ from
    // it, so the next save sends them again.
    if (!stored) {
        showSnackBar(QStringLiteral("configPrint_saveLocalFailed"), 2000, false);
        co_return SaveResult::NotStored;
    }
    co_await showPreview();
    co_return SaveResult::Saved;
}

QCoro::Task<AdjustModelCtrl::SaveResult> AdjustModelCtrlImp::updatePrintSettingBO()
{
    const QPointer<AdjustModelCtrlImp> self(this);
    Rows stored;
    if (m_local) {
        const auto read = m_local->getSettingPrint(type());
        // A missing or unreadable box gives an empty list, so each row that has a detail counts as
        // changed and is sent.
        stored = read.data.value_or(Rows{});
    }
    // The comparison is with the box as it is now, not as it was when the editor loaded, so a
    // second save without further edits sends nothing.
    QList<PrintConfigResponse> changed = changedRows(listPrintConfig(), stored);
    if (changed.isEmpty())
        co_return SaveResult::Saved; // nothing to send
    const auto answer = co_await printConfigRepository.updateListPrintConfig(std::move(changed));
    if (!self)
        co_return SaveResult::NoAnswer;
    if (!answer) {
        qCWarning(lcPrintTemplates) << "the changed template rows got no answer";
        co_return SaveResult::NoAnswer; // the request service has said why
    }
    if (!answer->status) {
        qCWarning(lcPrintTemplates) << "the back-end refused the changed template rows:" << answer->reason;
        // The back-end's own reason is shown if it gave one; the general message covers an empty
        // reason.
        showSnackBar(
            answer->reason.isEmpty() ? QStringLiteral("configPrint_saveRefused") : answer->reason, 2000, false);
        co_return SaveResult::Refused;
    }
    co_return SaveResult::Saved;
}

QCoro::Task<bool> AdjustModelCtrlImp::savePrintSettingLocal()
{
    if (!m_local) {
        qCWarning(lcPrintTemplates) << "the template editor has no template box to store into";
        co_return false;
    }
    // The box keeps its own copies, so later edits here do not reach it unsaved.
    Rows copies;
    for (const auto &row : listPrintConfig())
        if (row)
            copies << std::make_shared<LastPrintConfig>(rec::copyOf(*row));
    co_return co_await m_local->updateSettingPrint(std::move(copies));
}

QCoro::Task<> AdjustModelCtrlImp::showPreview()
{
    SheetRequest sheet;
    sheet.title = QStringLiteral("configPrint_preview");
    sheet.controller = this;
    if (m_appConfig.isWinDevice())
        sheet.maxWidthFraction = 1.0 / 3.0;
    // This local copy lives in the coroutine's frame, whereas m_printEntry goes away with the
    // controller.
    const std::shared_ptr<PrintEntry> entry = m_printEntry; // the entry outlives a closed page
    co_await entry->preview(m_ui, std::move(sheet), printExample(), true, type());
}

OrderModelMB AdjustModelCtrlImp::printExample() const
{
    OrderModelMB bill;
    bill.code = FormatUtils::formatBillNo(1);
    bill.customerName = m_tr.t(QStringLiteral("configPrint_buyerDefault"));
    bill.areaName = QStringLiteral("Khu vực 1");
    bill.areaUnitName = QStringLiteral("Bàn 1");
    bill.vatRate = 0;
    bill.taxAuthorityCode = QStringLiteral("M2-22-JDNED-97465381758");
    bill.description = QStringLiteral("Ghi chú: Lý do khác");
    // The bill's figures follow from the lines below and must change with them. Before tax the
    // lines come to 20000 + 190000 + 9000000 = 9210000; less the bill discount of 40000 that is
    // 9170000, and with 900000 VAT 10070000.
    bill.discountAmount = 40000;
    bill.totalPreTax = 9170000;
    bill.vatAmount = 900000;
    bill.totalAmount = 10070000;
    PaymentMB payment;
    payment.paymentMethod = QStringLiteral("Tiền mặt");
    payment.amount = 11000000;
    payment.refund = 30000;
    bill.payment = payment;
    // The second line's amount is 200000 before its own discount of 10000; exampleLine takes that
    // off, giving 190000. Only the first line has a unit and only the third carries VAT.
    bill.products = {
        exampleLine(1, QStringLiteral("Bánh mì Việt Nam"), QStringLiteral("Cái"), 20000, 0, 1, 20000, 0, 0),
        exampleLine(2, QStringLiteral("Phở hoàng gia 100k"), std::nullopt, 100000, 0, 2, 200000, 10000, 0),
        exampleLine(3, QStringLiteral("Tôm hùm Alaska"), std::nullopt, 3000000, 10, 3, 9000000, 0, 900000),
    };
    return bill;
}

} // namespace qorv
