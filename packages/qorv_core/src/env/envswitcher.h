#pragma once

#include <QString>

#include <functional>

namespace qorv {

/// The back-end the requests go to: production at every start; the hidden environment selector
/// may switch it for the rest of the run (never stored).
class EnvSwitcher
{
public:
    static QString baseUrl();
    static void setBaseUrl(const QString &url);
    /// "Test", "Staging" or "Production" (anything that is neither of the first two).
    static QString currentEnv();
    static QString urlOf(const QString &env);

    /// Shows the selector sheet, with `afterChoice` run once an environment is chosen.
    using SheetOpener = std::function<void(std::function<void()> afterChoice)>;
    /// The package that draws the selector installs how it opens; until then nothing opens.
    static void setSheetOpener(SheetOpener opener);

    /// Opens the selector when the clipboard's text is exactly the environment code (setting
    /// `tools/environmentCode`); otherwise does nothing. Answers whether it opened.
    static bool showEnvSwitcher(std::function<void()> afterChoice);
    /// True when the clipboard's text equals the environment code (an empty code never matches).
    [[nodiscard]] static bool isClipboardDataValid();

private:
    static QString &current();
    static SheetOpener &opener();
};

} // namespace qorv
