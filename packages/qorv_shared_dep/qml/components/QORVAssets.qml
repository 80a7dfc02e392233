pragma Singleton
import QtQuick

// The one place that turns the names the screens use for pictures ("packages/qorv_assets/…")
// into resource URLs: each picture is compiled into the assets package under its own name.
QtObject {
    function url(name) {
        return "qrc:/" + name
    }
    // The small interface icons (arrows, ticks, crosses, …), by their file name in icons/ui.
    function icon(name) {
        return "qrc:/packages/qorv_assets/icons/ui/" + name + ".svg"
    }
    // The icon of a notification dialog, by the icon name the pop-up chose for its message.
    function dialogIcon(kind) {
        switch (kind) {
        case "timeout": return icon("alarm_off")
        case "warning": return icon("warning")
        case "noWifi": return icon("wifi_off")
        default: return icon("notifications_none")
        }
    }

    readonly property url logo: url("packages/qorv_assets/images/background/pos.png")
    readonly property url splashBackground: url("packages/qorv_assets/images/background/tillora1.png")
    readonly property url disconnect: url("packages/qorv_assets/icons/icon_svg/disconnect1.svg")
    readonly property url products: url("packages/qorv_assets/icons/icon_svg/products.svg")
    readonly property url gasCylinder: url("packages/qorv_assets/icon_figma/ic_gas-cylinder.svg")
    readonly property url pen: url("packages/qorv_assets/icon_figma/solar_pen-2-line-duotone.svg")
}
