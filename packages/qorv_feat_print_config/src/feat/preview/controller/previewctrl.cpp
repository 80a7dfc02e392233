/*
 * Sets up what the print preview works with and keeps its view state. The constructor settles each
 * dependency once, so the subclass can use them without asking where they came from. The setters
 * signal real changes only, and isPrintByArea decides from the type, the given order and the
 * kitchen flag which of the two printing flows runs.
 */
#include "previewctrl.h"

#include "printerchoice.h"
#include "printsettingimp.h"
#include "receiptcapture.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "session/appbox/appbox.h"
#include "session/appinfor/appinfor.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qorv {

PreviewCtrl::PreviewCtrl(std::optional<OrderModelMB> order, bool isExample, int type, const Services &services,
    PreviewDeps deps, QObject *parent)
    : BaseGetxController(services, parent)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_services(services)
    , m_deps(std::move(deps))
    , m_order(std::move(order))
    , m_isExample(isExample)
    , m_type(type)
{
    Registry &registry = *services.registry;
    m_local = m_deps.local;
    m_printSetting = registry.findShared<PrintSetting>();
    // With no print settings registered the cast gives null: m_local then stays as passed in,
    // possibly null, and the terminal counts as one without a built-in printer unless deps says
    // otherwise.
    auto *imp = dynamic_cast<PrintSettingImp *>(m_printSetting.get());
    if (!m_local && imp)
        m_local = &imp->local();
    m_isSunmi = m_deps.isSunmi.value_or(imp && imp->isSunmi());
    m_transports = m_deps.transports ? m_deps.transports : registry.findShared<PrinterTransports>();
    if (!m_transports)
        m_transports = std::make_shared<DefaultPrinterTransports>();
    m_chosen = m_deps.chosen ? m_deps.chosen : ChosenPrinter::resolve(registry);
    if (!m_deps.appBox)
        m_deps.appBox = AppBox::box();
    if (!m_deps.capture)
        m_deps.capture = captureReceipt;
    if (!m_deps.choosePrinter) {
        UiBus *ui = services.ui;
        // Points at the member, not at the constructor's parameter, which may be gone when the
        // sheet is opened later.
        const Services *kept = &m_services;
        m_deps.choosePrinter = [ui, kept](std::optional<PrinterInput> current) {
            return PrinterChoice::choose(*ui, *kept, std::move(current));
        };
    }
    if (m_deps.documentsDir.isEmpty())
        m_deps.documentsDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!m_deps.openUrl)
        m_deps.openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

PreviewCtrl::~PreviewCtrl() = default;

bool PreviewCtrl::isPrintByArea() const
{
    // Depends on setKitchen having run: the flag starts false, so before that the answer is false
    // for every type.
    if (m_type == 0 || m_type == 1 || !m_isKitchen)
        return false;
    // Asks the order given at construction, not m_orderModel, so picking an area does not change
    // the answer.
    return !m_isExample && m_order && m_order->id && !m_order->isReprint;
}

void PreviewCtrl::setSelectArea(bool on)
{
    if (m_isSelectArea == on)
        return;
    m_isSelectArea = on;
    Q_EMIT isSelectAreaChanged();
}

void PreviewCtrl::setKitchen(bool on)
{
    if (m_isKitchen == on)
        return;
    m_isKitchen = on;
    Q_EMIT isKitchenChanged();
}

void PreviewCtrl::setPrinting(bool on)
{
    if (m_isPrinting == on)
        return;
    m_isPrinting = on;
    Q_EMIT isPrintingChanged();
}

void PreviewCtrl::close()
{
    if (m_closer)
        m_closer();
    else
        m_router.back();
}

QString PreviewCtrl::shareFilePath(const QString &folder, const QString &code)
{
    // Only [A-Za-z0-9._-] of the code is kept: no separator, no drive, nothing the file system reads.
    QString name = QStringLiteral("bill_");
    // Other characters are dropped, not replaced: "HD/01 2" gives "bill_HD012.png", and an empty
    // code gives "bill_.png".
    for (const QChar c : code) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'_'
            || c == u'-')
            name.append(c);
    }
    // An empty folder would make the path relative to the working directory.
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    const QString path = QDir::cleanPath(dir.filePath(name + QStringLiteral(".png")));
    // Dots alone ("bill_..") stay in the name, never a step out: the file must sit in the folder.
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(dir.absolutePath()))
        return {};
    return path;
}

} // namespace qorv
