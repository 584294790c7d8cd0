// The program's window. It builds the screen on top of the application's stack, and shows it.
#pragma once

#include "Tarvelo.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <memory>

namespace tarvelo {

class MainWindow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It needs the application object.")

public:
    explicit MainWindow(Tarvelo& app);

    // Null if the layout could not be loaded.
    [[nodiscard]] QQuickWindow* window() const;

    // The shown screen's behaviour.
    [[nodiscard]] QObject* view() const { return view_.get(); }

signals:
    void screenBuilt(const QUrl& layout, QObject* view);

private:
    void buildScreen();

    template <typename View>
    void build(const char* layout);

    Tarvelo& app_;
    std::unique_ptr<QObject> view_;
    QQmlApplicationEngine engine_;
};

} // namespace tarvelo
