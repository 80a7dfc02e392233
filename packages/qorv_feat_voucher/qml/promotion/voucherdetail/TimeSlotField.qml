import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// A start or end field of a time-slot row: read-only, "HH:mm", a clock icon at its right; a tap
// opens the time-of-day sheet (handled by the row).
PromoTextField {
    readOnly: true
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop
    trailing: Component {
        QORVIcon {
            glyph: "schedule"
            size: 20
            color: Theme.textHint
        }
    }
}
