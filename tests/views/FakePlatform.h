// A device for tests: folders of its own, a clock that moves only when told, and a record of the
// links opened and the sounds played.
#pragma once

#include "platform/Platform.h"

#include <QTemporaryDir>

#include <fstream>
#include <list>

namespace tarvelo {

// Each timer shares its alarm with the device, which keeps only a weak reference. Destroying the
// timer therefore stops it, and nothing has to be deregistered.
class FakePlatform : public Platform {
public:
    explicit FakePlatform(QString version = "DEBIAN 12") : version_(std::move(version)) {
        // home_ already exists here, as members are built before the constructor's body runs.
        std::filesystem::create_directory(FakePlatform::documentsFolder());
    }

    // The path is relative to the documents folder.
    std::filesystem::path write(const std::string& path, std::string_view content = "") const {
        std::filesystem::path file = documentsFolder() / path;
        // The path may climb out with "..", as in "../shared/downloads/g.pgn", so missing parents
        // are made first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
        return file;
    }

    void pass(int milliseconds) {
        while (milliseconds-- > 0) {
            ++now_;
            // live keeps the alarm and its function alive during the call, so a tick may destroy
            // its own timer. With start 0 and every 500, it ticks at 500, 1000 and so on.
            for (const auto& alarm : alarms_)
                if (const auto live = alarm.lock(); live && (now_ - live->start) % live->every == 0)
                    live->tick();
        }
    }

    [[nodiscard]] bool hasTimer() const {
        // Expired alarms stay in the list, so its length says nothing.
        return std::ranges::any_of(alarms_, [](const auto& alarm) { return !alarm.expired(); });
    }

    [[nodiscard]] QString version() const override { return version_; }
    [[nodiscard]] std::filesystem::path userFolder() const override {
        return home_.path().toStdString();
    }
    [[nodiscard]] std::filesystem::path documentsFolder() const override {
        return FakePlatform::userFolder() / "documents";
    }
    bool openAddress(const QUrl& address) override {
        opened << address.toString();
        // Without the store app only https addresses open, which is how a test reaches the
        // fallback to the web.
        return hasStoreApp || address.scheme() == "https";
    }
    // The interval must be at least one millisecond, since pass() takes a remainder by it.
    std::unique_ptr<Timer> startTimer(std::chrono::milliseconds interval,
                                      std::function<void()> tick) override {
        auto timer = std::make_unique<FakeTimer>();
        *timer->alarm = {now_, interval.count(), std::move(tick)};
        alarms_.push_back(timer->alarm);
        return timer;
    }
    void playMoveSound() override { ++sounds; }

    bool hasStoreApp = true;
    QStringList opened;
    int sounds = 0;

private:
    struct Alarm {
        std::int64_t start = 0;
        std::int64_t every = 1;
        std::function<void()> tick;
    };
    struct FakeTimer : Timer {
        std::shared_ptr<Alarm> alarm = std::make_shared<Alarm>();
    };

    QString version_;
    QTemporaryDir home_;
    std::int64_t now_ = 0;
    std::list<std::weak_ptr<Alarm>> alarms_;
};

} // namespace tarvelo
