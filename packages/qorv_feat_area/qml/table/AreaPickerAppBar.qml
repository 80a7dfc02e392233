import QtQuick
import Qorv.Core
import Qorv.Shared

// The app bar of the area pickers' white sheets: the title in dark blue and a blue back arrow
// that closes the sheet (`back`), with the picker's own actions at the right.
QORVBackgroundAppBar {
    id: root
    objectName: "areaPickerAppBar"
    color: "white"
    titleColor: Theme.primaryDark
    backButtonColor: Theme.appPrimaryColor
    customBack: true
}
