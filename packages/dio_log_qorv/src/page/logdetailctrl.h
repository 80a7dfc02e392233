#pragma once

#include "bean/netoptions.h"
#include "json/jsontreemodel.h"

#include "controller/services.h"

#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace qorv {

/// One exchange's detail page (LogWidget) and its three tabs. It holds the pool's entry, so a
/// response or failure recorded after the page opened shows at the next `refresh` (a switch of
/// tab, a new font size). Everything shown and copied is read through LogMask.
class LogDetailCtrl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route of a log entry")
    Q_PROPERTY(bool hasEntry READ hasEntry NOTIFY changed)
    Q_PROPERTY(QString url READ url NOTIFY changed)
    Q_PROPERTY(QString method READ method NOTIFY changed)
    Q_PROPERTY(QString requestTime READ requestTime NOTIFY changed)
    Q_PROPERTY(QString responseTime READ responseTime NOTIFY changed)
    Q_PROPERTY(QString durationText READ durationText NOTIFY changed)
    /// "map" (a JSON object), "form" (multipart) or "none" (no body section).
    Q_PROPERTY(QString bodyKind READ bodyKind NOTIFY changed)
    Q_PROPERTY(QString formDataText READ formDataText NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(JsonTreeModel *bodyTree READ bodyTree CONSTANT)
    Q_PROPERTY(JsonTreeModel *paramsTree READ paramsTree CONSTANT)
    Q_PROPERTY(JsonTreeModel *headerTree READ headerTree CONSTANT)
    Q_PROPERTY(JsonTreeModel *responseHeadersTree READ responseHeadersTree CONSTANT)
    Q_PROPERTY(JsonTreeModel *responseDataTree READ responseDataTree CONSTANT)
    /// The response tab's switch: "expand all" / "shrink all".
    Q_PROPERTY(bool responseExpandAll READ responseExpandAll WRITE setResponseExpandAll NOTIFY responseExpandAllChanged)
    Q_PROPERTY(double fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    /// The tab shown: 0 request, 1 response, 2 failure.
    Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY selectedTabChanged)

public:
    explicit LogDetailCtrl(
        std::shared_ptr<NetOptions> entry, const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] bool hasEntry() const { return m_entry != nullptr; }
    [[nodiscard]] QString url() const;
    [[nodiscard]] QString method() const { return m_view.reqOptions.method; }
    [[nodiscard]] QString requestTime() const;
    /// The response's time, or the request's while no response is recorded.
    [[nodiscard]] QString responseTime() const;
    [[nodiscard]] qint64 duration() const { return m_view.resOptions ? m_view.resOptions->duration : 0; }
    [[nodiscard]] QString durationText() const { return QString::number(duration()) + QStringLiteral("ms"); }
    [[nodiscard]] QString bodyKind() const;
    [[nodiscard]] QString formDataText() const;
    [[nodiscard]] QString errorText() const;
    [[nodiscard]] JsonTreeModel *bodyTree() { return &m_body; }
    [[nodiscard]] JsonTreeModel *paramsTree() { return &m_params; }
    [[nodiscard]] JsonTreeModel *headerTree() { return &m_headers; }
    [[nodiscard]] JsonTreeModel *responseHeadersTree() { return &m_responseHeaders; }
    [[nodiscard]] JsonTreeModel *responseDataTree() { return &m_responseData; }
    [[nodiscard]] bool responseExpandAll() const { return m_responseExpandAll; }
    void setResponseExpandAll(bool on);
    [[nodiscard]] double fontSize() const { return m_fontSize; }
    void setFontSize(double size);
    [[nodiscard]] int selectedTab() const { return m_selectedTab; }
    void setSelectedTab(int tab);

    /// Reads the entry again (a redraw).
    Q_INVOKABLE void refresh();

    // The texts of the copy actions (what reaches the clipboard).
    [[nodiscard]] QString copyAllText() const;
    [[nodiscard]] QString copyUrlText() const { return url(); }
    [[nodiscard]] QString copyHeaderText() const;
    [[nodiscard]] QString copyBodyText() const;
    [[nodiscard]] QString copyParamsText() const;
    [[nodiscard]] QString copyResponseHeadersText() const;
    [[nodiscard]] QString copyResponseDataText() const;
    /// The response body as shown: the body, or the text "no response".
    [[nodiscard]] QVariant responseDataValue() const;

    Q_INVOKABLE void copyAll() const;
    Q_INVOKABLE void copyUrl() const;
    Q_INVOKABLE void copyHeader() const;
    Q_INVOKABLE void copyBody() const;
    Q_INVOKABLE void copyParams() const;
    Q_INVOKABLE void copyResponseHeaders() const;
    Q_INVOKABLE void copyResponseData() const;
    /// A long press on a line: copies its value text.
    Q_INVOKABLE void copyText(const QString &text) const;

Q_SIGNALS:
    void changed();
    void responseExpandAllChanged();
    void fontSizeChanged();
    void selectedTabChanged();

private:
    UiBus &m_ui;

    [[nodiscard]] bool isForm() const;

    std::shared_ptr<NetOptions> m_entry;
    NetOptions m_view;
    JsonTreeModel m_body;
    JsonTreeModel m_params;
    JsonTreeModel m_headers;
    JsonTreeModel m_responseHeaders;
    JsonTreeModel m_responseData;
    bool m_responseExpandAll = false;
    double m_fontSize = 14;
    int m_selectedTab = 0;
};

} // namespace qorv
