#pragma once

// The window the page tests of the shared order views draw in: the page harness with the overlay,
// the Material style and the translations, the text of an item by its objectName, and the QML
// warnings collected on the way.

#include "assets.h"
#include "platform/uibus/uibus.h"

#include "pageharness.h"

#include <QQuickStyle>
#include <QTest>

#include <memory>

namespace qorv::comptest {

class ComponentWindow
{
public:
    /// The style and the translations, then the window; false when the window did not load.
    bool start()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        if (!Assets::loadTranslations())
            return false;
        ui = std::make_unique<test::PageHarness>();
        return ui->window != nullptr;
    }
    /// Before a case: no sheet open, no warning remembered.
    void clear()
    {
        UiBus::instance().reset();
        ui->warnings.clear();
    }
    /// After a case: sheets and page gone.
    void close()
    {
        UiBus::instance().reset();
        ui->close();
    }
    void stop() { ui.reset(); }

    [[nodiscard]] QString textOf(const QString &name) const
    {
        QQuickItem *i = ui->item(name);
        return i ? i->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }
    /// The QML warnings seen since `clear`, one a line ("" when none).
    [[nodiscard]] QString warnings() const { return ui->warnings.join(QLatin1Char('\n')); }

    std::unique_ptr<test::PageHarness> ui;
};

/// The window sizes every page case runs at.
inline void addSizes()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("phone") << test::kPhone;
    QTest::newRow("desktop") << test::kDesktop;
}

} // namespace qorv::comptest
