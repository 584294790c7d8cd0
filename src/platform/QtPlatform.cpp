/*
 * Answers the Platform interface with Qt's own services. The documents folder is looked up once,
 * at construction, and kept until it is replaced, while the home folder is looked up at each call.
 * Timers belong to the caller, who ends one by destroying it.
 */
#include "platform/QtPlatform.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>

namespace tarvelo {
namespace {

class QtTimer : public Timer {
public:
    QtTimer(std::chrono::milliseconds interval, std::function<void()> tick) {
        QObject::connect(timer_.get(), &QTimer::timeout, std::move(tick));
        // Qt's default timer type may be off by five percent of the interval.
        timer_->setTimerType(Qt::PreciseTimer);
        timer_->start(interval);
    }
    // The deletion waits for the event loop, and without this stop the timer could tick again
    // before then.
    ~QtTimer() override { timer_->stop(); }

private:
    // Deleted later, because this may be destroyed from within a tick.
    std::unique_ptr<QTimer, QScopedPointerDeleteLater> timer_{new QTimer};
};

} // namespace

QtPlatform::QtPlatform()
    : documents_(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                     .filesystemPath()) {
    for (QSoundEffect& voice : voices_)
        voice.setSource(QUrl("qrc:/assets/sounds/DipTak.wav"));
}

// "ANDROID 14", "IOS 17.2", "QNX 6.6", "DEBIAN 12".
QString QtPlatform::version() const {
    return QSysInfo::productType().toUpper() + ' ' + QSysInfo::productVersion();
}

std::filesystem::path QtPlatform::userFolder() const {
    return QDir::home().filesystemPath();
}

bool QtPlatform::openAddress(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}

std::unique_ptr<Timer> QtPlatform::startTimer(std::chrono::milliseconds interval,
                                              std::function<void()> tick) {
    return std::make_unique<QtTimer>(interval, std::move(tick));
}

void QtPlatform::playMoveSound() {
    voices_[nextVoice_].play();
    // The voices go 0, 1, 2, 3 and back to 0, so a sound is cut into only if a fifth starts while
    // it still plays.
    nextVoice_ = (nextVoice_ + 1) % voices_.size();
}

} // namespace tarvelo
