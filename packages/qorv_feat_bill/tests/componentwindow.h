#pragma once

// The window the page tests of the shared order views draw in: the page harness with the overlay,
// the Material style and the translations (the harness reads the items and collects the QML
// warnings).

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

    /// Replaces the whole text of the input `name` (its text field, or the item itself) by typing
    /// `text` over it, key by key, as the cashier would.
    bool retype(const QString &name, const QString &text)
    {
        QQuickItem *editor = test::PageHarness::inside(ui->item(name), QStringLiteral("inputTextField"));
        if (!editor || !ui->click(editor))
            return false;
        QTest::keyClick(ui->window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, ui->window, Qt::Key(c.unicode()), QString(c), Qt::NoModifier);
        QTest::qWait(10);
        return true;
    }

    std::unique_ptr<test::PageHarness> ui;
};

} // namespace qorv::comptest
