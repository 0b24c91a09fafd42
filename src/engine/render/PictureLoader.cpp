/*
 * Runs a thread that takes files from a queue and decodes them outside the lock, so adding one
 * never waits for a decode.
 */
#include "engine/render/PictureLoader.h"

#include "engine/render/PictureFile.h"

namespace engine {

// The thread is declared last, so the mutex, queue and flag it uses exist before it starts.
PictureLoader::PictureLoader()
    : _thread([this] {
          while (const std::shared_ptr<PictureFile> file = waitForFile()) file->decode();
      }) {}

PictureLoader::~PictureLoader() {
    {
        const std::scoped_lock lock(_mutex);
        _ending = true;
    }
    _changed.notify_one();
    _thread.join();
}

void PictureLoader::add(std::shared_ptr<PictureFile> file) {
    const std::scoped_lock lock(_mutex);
    _files.push_back(std::move(file));
    _changed.notify_one();
}

std::shared_ptr<PictureFile> PictureLoader::waitForFile() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _ending || !_files.empty(); });
    // Ending comes before any files still queued.
    if (_ending) return nullptr;
    std::shared_ptr<PictureFile> file = std::move(_files.front());
    _files.pop_front();
    return file;
}

}  // namespace engine
