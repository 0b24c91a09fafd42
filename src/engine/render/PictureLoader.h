#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class PictureFile;

/// The thread that decodes pictures ahead of need, in the order given. What it has not begun when it ends is left.
class PictureLoader final {
public:
    PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;
    ~PictureLoader();

    void add(std::shared_ptr<PictureFile> file);

private:
    /// Null when it is time to end.
    std::shared_ptr<PictureFile> waitForFile();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::shared_ptr<PictureFile>> _files;
    bool _ending = false;
    std::thread _thread;
};

}  // namespace engine
