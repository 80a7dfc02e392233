#pragma once

#include <QObject>
#include <QQmlEngine>

namespace qorv {

/// The size and place of a bottom sheet for the current view (AppConfig.viewSize): at the
/// bottom and as wide as the window on a phone; floating, at most `maxWidth` wide (half the
/// window when none is given), on a tablet or desktop; at most the sheet height of
/// ShareDimens, and never more than the window leaves under the top reserve and the margins.
class SheetGeometry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool secondDisplay READ secondDisplay WRITE setSecondDisplay NOTIFY changed)
    /// The caller's maximum width on a tablet or desktop; 0 or less: none.
    Q_PROPERTY(double maxWidth READ maxWidth WRITE setMaxWidth NOTIFY changed)
    Q_PROPERTY(double paddingTop READ paddingTop WRITE setPaddingTop NOTIFY changed)
    Q_PROPERTY(double paddingBottom READ paddingBottom WRITE setPaddingBottom NOTIFY changed)
    /// Body height in mini size; 0 or less: half the window height.
    Q_PROPERTY(double miniSizeHeight READ miniSizeHeight WRITE setMiniSizeHeight NOTIFY changed)

    Q_PROPERTY(bool floating READ floating NOTIFY changed)
    Q_PROPERTY(double sheetWidth READ sheetWidth NOTIFY changed)
    Q_PROPERTY(double maxHeight READ maxHeight NOTIFY changed)
    /// Space kept free above the sheet: 50 in second-display mode, plus `paddingTop`.
    Q_PROPERTY(double topInset READ topInset NOTIFY changed)
    Q_PROPERTY(double miniBodyHeight READ miniBodyHeight NOTIFY changed)

public:
    static constexpr double kSecondDisplayTop = 50;

    explicit SheetGeometry(QObject *parent = nullptr);

    [[nodiscard]] bool secondDisplay() const { return m_secondDisplay; }
    void setSecondDisplay(bool on);
    [[nodiscard]] double maxWidth() const { return m_maxWidth; }
    void setMaxWidth(double w);
    [[nodiscard]] double paddingTop() const { return m_paddingTop; }
    void setPaddingTop(double p);
    [[nodiscard]] double paddingBottom() const { return m_paddingBottom; }
    void setPaddingBottom(double p);
    [[nodiscard]] double miniSizeHeight() const { return m_miniSizeHeight; }
    void setMiniSizeHeight(double h);

    [[nodiscard]] bool floating() const;
    [[nodiscard]] double sheetWidth() const;
    [[nodiscard]] double maxHeight() const;
    [[nodiscard]] double topInset() const;
    [[nodiscard]] double miniBodyHeight() const;

Q_SIGNALS:
    void changed();

private:
    template<class T> void assign(T &member, T value)
    {
        if (member == value)
            return;
        member = value;
        Q_EMIT changed();
    }

    bool m_secondDisplay = false;
    double m_maxWidth = 0;
    double m_paddingTop = 0;
    double m_paddingBottom = 0;
    double m_miniSizeHeight = 0;
};

} // namespace qorv
