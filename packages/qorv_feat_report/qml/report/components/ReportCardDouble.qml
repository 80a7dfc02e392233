import QtQuick
import QtQuick.Layouts
import Qorv.Core

// Two figures side by side, of equal width: the first in the primary colour on a light blue
// badge, the second in orange on a light orange badge.
RowLayout {
    id: root
    objectName: "reportCardDouble"

    property url firstIcon
    property string firstValue
    property string firstLabel
    property string firstTooltip
    property url secondIcon
    property string secondValue
    property string secondLabel
    property string secondTooltip

    spacing: 12

    ReportFigure {
        objectName: root.objectName + "_first"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        icon: root.firstIcon
        value: root.firstValue
        label: root.firstLabel
        tooltip: root.firstTooltip
        badgeColor: Theme.surfaceAccentSoft
        valueColor: Theme.appPrimaryColor
    }
    ReportFigure {
        objectName: root.objectName + "_second"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        icon: root.secondIcon
        value: root.secondValue
        label: root.secondLabel
        tooltip: root.secondTooltip
        badgeColor: Theme.warningSurface
        valueColor: Theme.accent
    }
}
