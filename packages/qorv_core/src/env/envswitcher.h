#pragma once

#include <QString>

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

private:
    static QString &current();
};

} // namespace qorv
