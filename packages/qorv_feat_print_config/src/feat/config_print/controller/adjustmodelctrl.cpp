/*
 * Holds the template rows being edited, applies each edit in memory and signals the row's index so
 * that views can refresh it. The setters go through detailAt, which turns a bad index or a row
 * without a detail into a null pointer, and the edit then does nothing. No edit here is written to
 * the template box. changedRows compares the edited rows with stored ones, so that a save sends
 * only those that differ.
 */
#include "adjustmodelctrl.h"

#include "configprintlog.h"
#include "printsettingimp.h"
#include "settingprintdbrepository.h"

#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/store/box.h"
#include "print/printentry.h"
#include "session/appbox/appbox.h"
#include "utils/appconfig.h"

namespace qorv {

namespace {
// Compares only the five fields the edits can write; a difference in code, position or the header
// and body flags does not count. A further editable field must be added here, or a change to it
// alone would not be sent.
bool sameEdits(const LastPrintConfigDetail &a, const LastPrintConfigDetail &b)
{
    return a.content == b.content && a.fontSize == b.fontSize && a.alignText == b.alignText && a.isBold == b.isBold
        && a.isPrint == b.isPrint;
}
} // namespace

AdjustModelCtrl::AdjustModelCtrl(
    const Services &services, SettingPrintDBRepository *local, std::shared_ptr<Box> appBox, QObject *parent)
    : BaseGetxController(services, parent)
    , m_appConfig(*services.appConfig)
    , m_connectivity(*services.connectivity)
    , m_local(local)
    , m_appBox(appBox ? std::move(appBox) : AppBox::box())
    , m_printEntry(PrintEntry::resolve(*services.registry, *services.clock))
{
    // Without a repository passed in, m_local points into the registered print settings, so
    // m_printSetting has to hold them for as long as m_local is used. If they are of another
    // implementation, m_local stays null and its users must check for that.
    if (!m_local) {
        m_printSetting = services.registry->findShared<PrintSetting>();
        if (auto *imp = dynamic_cast<PrintSettingImp *>(m_printSetting.get()))
            m_local = &imp->local();
    }
    if (m_appBox)
        m_printHour = m_appBox->get(QString::fromLatin1(printHourKey), false).toBool();
}

AdjustModelCtrl::~AdjustModelCtrl() = default;

void AdjustModelCtrl::setPrintHour(bool on)
{
    if (m_printHour == on)
        return;
    // Changes the switch in memory only; it reaches the application box when the template is
    // saved.
    m_printHour = on;
    Q_EMIT printHourChanged();
}

void AdjustModelCtrl::setType(int type)
{
    if (m_type == type)
        return;
    m_type = type;
    Q_EMIT typeChanged();
}

void AdjustModelCtrl::setListPrintConfig(Rows rows)
{
    m_listPrintConfig = std::move(rows);
    Q_EMIT listPrintConfigChanged();
}

LastPrintConfigDetail *AdjustModelCtrl::detailAt(int index) const
{
    if (index < 0 || index >= m_listPrintConfig.size() || !m_listPrintConfig.at(index))
        return nullptr;
    // The row owns the detail, so the pointer must not be kept across setListPrintConfig, which
    // replaces the rows.
    return m_listPrintConfig.at(index)->lastPrintConfigDetail.get();
}

QList<PrintConfigResponse> AdjustModelCtrl::changedRows(const Rows &edited, const Rows &stored)
{
    QList<PrintConfigResponse> out;
    for (qsizetype i = 0; i < edited.size(); ++i) {
        const auto &row = edited.at(i);
        if (!row || !row->lastPrintConfigDetail)
            continue;
        // Pairing goes by index, not by id, so both lists must be in the same order. With 3 stored
        // rows, the edited row at index 3 is paired with null.
        const auto &was = i < stored.size() ? stored.at(i) : nullptr;
        // A row the box no longer holds at that place counts as changed.
        if (was && was->lastPrintConfigDetail && sameEdits(*row->lastPrintConfigDetail, *was->lastPrintConfigDetail))
            continue;
        out << PrintConfigResponse::from(*row);
    }
    return out;
}

void AdjustModelCtrl::setPrintAt(int index, bool on)
{
    LastPrintConfigDetail *d = detailAt(index);
    if (!d)
        return;
    d->isPrint = on ? 1 : 0;
    Q_EMIT rowChanged(index);
}

void AdjustModelCtrl::setBoldAt(int index, bool on)
{
    LastPrintConfigDetail *d = detailAt(index);
    if (!d)
        return;
    d->isBold = on ? 1 : 0;
    Q_EMIT rowChanged(index);
}

std::optional<LastPrintConfigDetail> AdjustModelCtrl::confirmEdit(
    int index, int alignText, bool isBold, const QString &fontSizeText, const QString &content)
{
    LastPrintConfigDetail *d = detailAt(index);
    if (!d)
        return std::nullopt;
    if (alignText >= 0 && alignText <= 2)
        d->alignText = alignText;
    d->isBold = isBold ? 1 : 0;
    bool ok = false;
    const int size = fontSizeText.trimmed().toInt(&ok);
    // " 24 " gives 24, while "", "abc" and "-5" all give 0.
    d->fontSize = ok && size >= 0 ? size : 0;
    // A fixed row keeps its text whatever the caller passes.
    if (d->isEditable == 1)
        d->content = content;
    Q_EMIT rowChanged(index);
    return *d;
}

QVariant AdjustModelCtrl::confirmAt(
    int index, int alignText, bool isBold, const QString &fontSizeText, const QString &content)
{
    const auto detail = confirmEdit(index, alignText, isBold, fontSizeText, content);
    // A QVariant holding nullptr reaches QML as null; an empty QVariant would arrive as undefined.
    return detail ? QVariant(rec::toVariantMap(*detail)) : QVariant::fromValue(nullptr);
}

QVariantMap AdjustModelCtrl::rowAt(int index) const
{
    if (index < 0 || index >= m_listPrintConfig.size() || !m_listPrintConfig.at(index))
        return {};
    return rec::toVariantMap(*m_listPrintConfig.at(index));
}

int AdjustModelCtrl::fontSizeAt(int index) const
{
    const LastPrintConfigDetail *d = detailAt(index);
    // The default stands in only for a missing detail; a stored size of 0 is returned as 0.
    return d ? d->fontSize : DefaultFontSize;
}

QString AdjustModelCtrl::groupTitleKeyAt(int index) const
{
    const LastPrintConfigDetail *d = detailAt(index);
    if (!d)
        return {};
    // Each group title hangs on the code of one row rather than on an index, so it follows that
    // row if the order changes, and a template without the row shows no such title.
    if (d->code == QLatin1String("StoreName"))
        return QStringLiteral("printer_generalInfor");
    if (d->code == QLatin1String("TotalProd"))
        return QStringLiteral("printer_orderInfor");
    if (d->code == QLatin1String("ProductName"))
        return QStringLiteral("printer_ProdInfor");
    return {};
}

QString AdjustModelCtrl::titleKey(int type)
{
    switch (type) {
    case 0: return QStringLiteral("config_printerSettingNewly");
    case 1: return QStringLiteral("config_printerSettingDone");
    case 2: return QStringLiteral("config_printerSettingProcessing");
    case 3: return QStringLiteral("config_printerSettingCancel");
    case 4: return QStringLiteral("config_printerSettingServe");
    default: return {};
    }
}

} // namespace qorv
