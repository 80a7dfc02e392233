#pragma once

#include <QObject>
#include <QQmlEngine>

namespace qorv {

/// The opener of the hidden HTTP log viewer (one per process): while the clipboard's text is
/// exactly the log-viewer code (setting `tools/logViewerCode`), it puts the floating "Show log"
/// button over the application and opens "/dio_log", once the current frame is done.
class Diolog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Diolog &instance();
    static Diolog *create(QQmlEngine *, QJSEngine *);

    /// True when the clipboard holds a text equal to the log-viewer code (never for an empty one).
    [[nodiscard]] static bool isClipboardDataValid();
    /// Opens the viewer over the window of `context` (none: the application's window) when the
    /// clipboard holds the code; otherwise does nothing. Answers whether it opens.
    Q_INVOKABLE bool showDiolog(QObject *context = nullptr);

private:
    Diolog() = default;
};

} // namespace qorv
