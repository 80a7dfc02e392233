#pragma once

#include "controller/previewctrl.h"

#include "print/printentry.h"

namespace qorv {

/// The print entry of the run: each ticket opens the print preview in the caller's sheet, with a
/// new controller for that ticket, registered as PreviewCtrl while the sheet is open.
class PreviewPrintEntry final : public PrintEntry
{
public:
    explicit PreviewPrintEntry(const Services &services = Services::process(), PreviewDeps deps = {});

    QCoro::Task<> preview(UiBus &ui, SheetRequest sheet, OrderModelMB bill, bool isSample, int type) override;

    /// The sheet the preview is shown in.
    static QUrl sheetPage();
    /// The page the route "/preview" shows.
    static QUrl routePage();

private:
    Services m_services;
    PreviewDeps m_deps;
};

} // namespace qorv
