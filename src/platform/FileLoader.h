// Reads a file in the background, so that a slow card or share does not freeze the screen.
#pragma once

#include "platform/Files.h"

#include <QFutureWatcher>

#include <functional>

namespace tarvelo {

class FileLoader {
public:
    // The handler runs on the interface thread, and not at all once the loader is gone.
    explicit FileLoader(std::function<void(FileContent)> onLoaded);

    // Takes the place of a read that is still under way.
    void load(const std::filesystem::path& file);
    [[nodiscard]] bool isLoading() const { return loading_; }

private:
    QFutureWatcher<FileContent> watcher_;
    bool loading_ = false;
};

} // namespace tarvelo
