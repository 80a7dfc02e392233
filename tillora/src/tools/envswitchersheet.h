#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <functional>

namespace qorv {

/// The hidden environment selector (EnvSwitcher in QML): the sheet "Cấu hình môi trường" with the
/// current environment and the buttons "Test", "Staging" and "Production", opened only while the
/// clipboard's text is exactly the environment code (setting `tools/environmentCode`). A choice
/// sets the base URL of the run (EnvSwitcher in the core), closes the sheet and then runs the
/// caller's callback; the stored session is not touched by the selector itself.
class EnvSwitcherSheet : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EnvSwitcher)
    QML_SINGLETON
    Q_PROPERTY(QString currentEnv READ currentEnv NOTIFY currentEnvChanged)
    Q_PROPERTY(QStringList environments READ environments CONSTANT)

public:
    static inline const QUrl kSheet = QUrl(QStringLiteral("qrc:/Tillora/App/qml/tools/EnvSwitcherSheet.qml"));
    static inline const QString kTitle = QStringLiteral("Cấu hình môi trường");

    static EnvSwitcherSheet &instance();
    static EnvSwitcherSheet *create(QQmlEngine *, QJSEngine *);

    /// "Test", "Staging" or "Production", after the base URL of the run.
    [[nodiscard]] QString currentEnv() const;
    [[nodiscard]] static QStringList environments();

    /// Opens the selector when the clipboard holds the code; `afterChoice` runs once an
    /// environment is chosen. Answers whether the selector opened.
    static bool showEnvSwitcher(std::function<void()> afterChoice);
    /// Opens the selector without looking at the clipboard (the caller has); EnvSwitcher's sheet
    /// opener, which the login logo's gesture goes through.
    static void open(std::function<void()> afterChoice);

    /// A button of the sheet `sheetId`: switches the base URL to `env`'s, then closes the sheet.
    Q_INVOKABLE void choose(const QString &env, int sheetId);

Q_SIGNALS:
    void currentEnvChanged();

private:
    EnvSwitcherSheet() = default;
};

} // namespace qorv
