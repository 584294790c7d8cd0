// What the screens need of the device. Tests put their own in its place, and so never sleep.
#pragma once

#include <QString>
#include <QUrl>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

namespace tarvelo {

// Ticks until it is destroyed, which its own tick may do.
class Timer {
public:
    virtual ~Timer() = default;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Its first three letters name the platform.
    [[nodiscard]] virtual QString version() const = 0;

    [[nodiscard]] virtual std::filesystem::path documentsFolder() const = 0;
    [[nodiscard]] virtual std::filesystem::path userFolder() const = 0;

    // False if the system has no handler for it.
    virtual bool openAddress(const QUrl& address) = 0;

    [[nodiscard]] virtual std::unique_ptr<Timer> startTimer(std::chrono::milliseconds interval,
                                                            std::function<void()> tick) = 0;

    // Does not cut off an earlier playing.
    virtual void playMoveSound() = 0;
};

} // namespace tarvelo
