/*
 * Runs readWholeFile on a thread of Qt's pool and hands its result to the handler through the
 * watcher's finished signal.
 */
#include "platform/FileLoader.h"

#include <QtConcurrent/QtConcurrentRun>

namespace tarvelo {

FileLoader::FileLoader(std::function<void(FileContent)> onLoaded) {
    QObject::connect(&watcher_, &QFutureWatcherBase::finished,
                     [this, onLoaded = std::move(onLoaded)] {
                         // Cleared before the handler runs, so that a handler that calls load
                         // again leaves the flag set.
                         loading_ = false;
                         onLoaded(watcher_.future().takeResult());
                     });
}

void FileLoader::load(const std::filesystem::path& file) {
    loading_ = true;
    watcher_.setFuture(QtConcurrent::run(readWholeFile, file));
}

} // namespace tarvelo
