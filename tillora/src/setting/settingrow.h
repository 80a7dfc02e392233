#pragma once

#include <QString>

#include <functional>

namespace qorv {

class SettingCtrlImp;

/// One row of the settings list, as the table of rows (SettingCtrlImp::rows) describes it: the
/// same entry builds the row the list shows and carries out a tap on it.
struct SettingRow
{
    // Every member has a default, so the table names only what a row sets.
    /// Company management stands alone above the store section; then the store and the application sections.
    enum class Section { Company, Store, App };
    /// A chevron on both layouts, or (a row that opens a pane) the highlight of the pane shown on
    /// the desktop layout and a chevron on phones only.
    enum class Mark { Chevron, Pane };

    QString id{};
    Section section = Section::Store;
    /// A translation key or a text; `titleOf`, where set, gives it instead (it reads the session).
    QString title{};
    std::function<QString(const SettingCtrlImp &)> titleOf{};
    QString icon{};
    /// The permission code a tap needs (empty: none; a code the session lacks lets the tap through).
    QString permission{};
    /// Whether the row shows (unset: always); `wide` is the tablet-and-desktop layout.
    std::function<bool(const SettingCtrlImp &, bool wide)> shownWhen{};
    /// The pane the row opens on the desktop layout (0: none), and the route whose page and
    /// controller the pane shows; a phone opens the route, unless `open` says otherwise.
    int pane = 0;
    QString route{};
    /// What the pending pane names while the route's page is not built.
    QString screen{};
    Mark mark = Mark::Chevron;
    /// The desktop pane shown while no row is chosen is the first row so marked that shows and
    /// whose permission the session grants.
    bool defaultPane = false;
    /// What a tap does where the row opens no pane (unset: opens `route`).
    std::function<void(SettingCtrlImp &)> open{};
};

} // namespace qorv
