/*
 * Loads the main layout once, then answers each change of screen with a new view object, announced
 * together with the address of its layout. The window owns the current view, and replaces it even
 * if the same screen is built again.
 */
#include "views/MainWindow.h"

#include "platform/Fonts.h"
#include "views/TarveloBoardView.h"
#include "views/TarveloGamesView.h"
#include "views/TarveloHomeView.h"

#include <QGuiApplication>
#include <QIcon>

#include <utility>

namespace tarvelo {
namespace {

QUrl layoutUrl(const char* name) {
    return {QString("qrc:/qml/Tarvelo/views/%1.qml").arg(name)};
}

} // namespace

MainWindow::MainWindow(Tarvelo& app) : app_(app) {
    QGuiApplication::setFont(embeddedFont());
    QGuiApplication::setWindowIcon(QIcon(":/assets/app_icon.png"));
    engine_.addImportPath("qrc:/qml");
    // Initial properties are applied as the root object is created, so they have to be set before
    // the load.
    engine_.setInitialProperties({{"screens", QVariant::fromValue(this)}});
    engine_.load(layoutUrl("Main"));

    connect(&app_, &Tarvelo::screenChanged, this, &MainWindow::buildScreen);
    // The signal tells only of later changes, so the first screen is built here. The main layout
    // is loaded by now and can receive screenBuilt.
    buildScreen();
}

QQuickWindow* MainWindow::window() const {
    // If the load failed, the list is empty, value(0) gives null and the cast passes it on.
    return qobject_cast<QQuickWindow*>(engine_.rootObjects().value(0));
}

void MainWindow::buildScreen() {
    switch (app_.screen()) {
    case Screen::Home:
        return build<TarveloHomeView>("HomeLayout");
    case Screen::Games:
        return build<TarveloGamesView>("GamesLayout");
    case Screen::Board:
        return build<TarveloBoardView>("BoardLayout");
    }
}

template <typename View>
void MainWindow::build(const char* layout) {
    // The old view is held until the signal has been handled, so that a layout bound to it does
    // not lose it before the new one is announced.
    auto previous = std::exchange(view_, std::make_unique<View>(app_));
    emit screenBuilt(layoutUrl(layout), view_.get());
    // It is a handler of the previous screen that asked for this one, and it is still running.
    if (previous)
        previous.release()->deleteLater();
}

} // namespace tarvelo
