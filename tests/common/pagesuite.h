#pragma once
// The start-up of a page test case and the state each page test starts from and ends with: the
// Material style, the translations, the stand-in (when the case talks to it), the harness's
// window, and the UI bus, the tap guard and the collected warnings cleared between tests.

#include "pageharness.h"
#include "platform/uibus/uibus.h"
#include "storetestsession.h"
#include "utils/tapguard.h"

#include <QQuickStyle>

#include <memory>

namespace qorv::test {

/// The case's start: the Material style, the translations, then the stand-in running with the
/// client pointed at it (when given), and the harness with its window; false when any failed.
inline bool startPageCase(std::unique_ptr<PageHarness> &ui, backend::StandInBackend *server = nullptr)
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    if (!Assets::loadTranslations() || (server && !startStandIn(*server)))
        return false;
    ui = std::make_unique<PageHarness>();
    return ui->window != nullptr;
}

/// A page test's start: nothing the last test asked to show, no tap remembered, no warning.
inline void beginPageTest(PageHarness &ui)
{
    UiBus::instance().reset();
    TapGuard::shared().reset();
    ui.warnings.clear();
}

/// A page test's end: the page closed and the navigation back at its start; what the closed
/// page cancelled ends here.
inline void endPageTest(PageHarness &ui)
{
    UiBus::instance().reset();
    ui.close();
    Router::instance().offAllNamed(QStringLiteral("/splash_app"));
    QTest::qWait(30);
}

} // namespace qorv::test
