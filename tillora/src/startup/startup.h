#pragma once

#include "controller/services.h"

#include <QCoroTask>
#include <QFont>
#include <QList>

#include <memory>

class QQmlApplicationEngine;
class QQmlEngine;
class QUrl;

namespace qorv {

class Notifier;

/// The start-up sequence around the window: what every run registers before the first page
/// (translation table, route table, request log), and what it puts off until that page is on the
/// screen (DeferredStart): the MQTT notification service, its logout hook and the local
/// notifications.
struct Startup
{
    /// Registers the services and tables of the run and puts off the rest; call once, before the
    /// window loads.
    static void registerApplication();
    /// The one locale of the application, vi_VN, whose times are in the 24-hour form.
    static void applyLocale();
    /// Prepares local notifications (with the MQTT service, after the first page).
    static QCoro::Task<> initLocalNotifications();
    /// The engine's settings every window of the application needs (import path of the static
    /// QML modules).
    static void prepareEngine(QQmlEngine &engine);
    /// Starts compiling the QML types of the window `window` on the type loader's thread and
    /// returns at once: the GUI thread registers the run and warms up meanwhile (it would only wait
    /// otherwise), and loadWindow then waits for what is left of the compiling.
    static void startCompilingWindow(QQmlEngine &engine, const QUrl &window);
    /// Loads the application's window from `window`. The QML types of the run's first page are
    /// compiled meanwhile: the type loader's thread does it while this thread makes the window's
    /// objects, so the page is made from compiled types.
    static void loadWindow(QQmlApplicationEngine &engine, const QUrl &window);
    /// The fonts of the login page's texts (the first page of a first start, the page after the
    /// splash otherwise), as its text items ask for them: the GUI thread loads them while the
    /// window compiles (PlatformWarmup::warmGuiThread). A font left out only costs its loading
    /// later, in the page's first layout.
    [[nodiscard]] static QList<QFont> firstPageFonts();
    /// The page file of the run's first page (the login page on a first start, the splash's
    /// otherwise).
    [[nodiscard]] static QUrl firstPageFile(const Services &services = Services::process());
    /// Shows the run's first page, once the window is loaded. A first start has nothing to open
    /// or resume: the login page is the first page, and the splash's controller (made for the run,
    /// as its route makes it) makes the store behind it. A later start shows the splash while its
    /// controller opens the store.
    static void showFirstPage(const Services &services = Services::process());
    /// The notifier the store's MQTT events are shown with, from the next registerApplication on:
    /// the platform's when none is given (tests give a recording one).
    static void useNotifier(std::shared_ptr<Notifier> notifier);
};

} // namespace qorv
