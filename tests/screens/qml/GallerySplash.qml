import QtQuick
import Tillora.App

// The splash while start-up runs: the background picture with the logo in its centre.
SplashView {
    anchors.fill: parent
}
