#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

namespace qorv {

/// Installation settings: back-end addresses, the probe host, the hidden-tool codes, the default
/// account password, support links and other deployment constants. The installation's own file
/// (`tillora.ini` in the per-user configuration folder) overrides the defaults shipped with the
/// application (a resource); nothing of it is hard-coded in the source.
class AppSettings
{
public:
    static AppSettings &instance();

    /// The value of `key` ("group/name"): the installation's file first, then the shipped defaults.
    [[nodiscard]] QVariant value(const QString &key, const QVariant &fallback = {}) const;
    [[nodiscard]] QString text(const QString &key) const { return value(key).toString(); }
    [[nodiscard]] int integer(const QString &key, int fallback = 0) const;

    /// Where the installation's file lives.
    [[nodiscard]] static QString installationFile();
    /// Where the shipped defaults are read from.
    static constexpr const char *DefaultsResource = ":/qorv/settings/tillora.ini";

    /// Test hooks: read another installation file / override single values in memory.
    void useFile(const QString &path);
    void setOverride(const QString &key, const QVariant &value);
    void clearOverrides();

private:
    AppSettings();

    std::unique_ptr<QSettings> m_installation;
    std::unique_ptr<QSettings> m_defaults;
    QVariantMap m_overrides;
};

} // namespace qorv
