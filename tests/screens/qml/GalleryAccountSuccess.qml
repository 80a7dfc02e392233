import QtQuick
import Qorv.Account

// The page of a finished sign-up.
RegisterSuccessPage {
    anchors.fill: parent
    controller: null
    routeEntry: null
}
