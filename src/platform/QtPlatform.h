// The real device, as Qt offers it.
#pragma once

#include "platform/Platform.h"

#include <QSoundEffect>

#include <array>

namespace tarvelo {

class QtPlatform : public Platform {
public:
    QtPlatform();

    void setDocumentsFolder(std::filesystem::path folder) { documents_ = std::move(folder); }

    [[nodiscard]] QString version() const override;
    [[nodiscard]] std::filesystem::path documentsFolder() const override { return documents_; }
    [[nodiscard]] std::filesystem::path userFolder() const override;
    bool openAddress(const QUrl& address) override;
    [[nodiscard]] std::unique_ptr<Timer> startTimer(std::chrono::milliseconds interval,
                                                    std::function<void()> tick) override;
    void playMoveSound() override;

private:
    std::filesystem::path documents_;

    // One effect cannot overlap itself, so several take turns.
    std::array<QSoundEffect, 4> voices_;
    std::size_t nextVoice_ = 0;
};

} // namespace tarvelo
