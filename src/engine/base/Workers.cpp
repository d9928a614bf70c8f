/*
 * Runs queued tasks on threads that sleep until there is work or the pool closes.
 */
#include "engine/base/Workers.h"

namespace Engine {

Workers::Workers(int count) {
    for (int i = 0; i < count; ++i) _Threads.emplace_back([this] { Serve(); });
}

// The lock is released as the body ends. Then _Threads, declared last, is destroyed first, which
// joins the threads while the lock and queue still exist.
Workers::~Workers() {
    const std::lock_guard lock(_Lock);
    _IsClosing = true;
    _Changed.notify_all();
}

void Workers::Queue(std::packaged_task<void()> task) {
    std::unique_lock lock(_Lock);
    _Waiting.push_back(std::move(task));
    lock.unlock();
    _Changed.notify_one();
}

void Workers::Serve() {
    while (true) {
        std::unique_lock lock(_Lock);
        _Changed.wait(lock, [this] { return _IsClosing || !_Waiting.empty(); });
        // Tested before the queue, so waiting tasks are dropped and their futures report a broken
        // promise.
        if (_IsClosing) return;
        auto task = std::move(_Waiting.front());
        _Waiting.pop_front();
        // The task runs unlocked, so that others can queue and take work meanwhile.
        lock.unlock();
        task();
    }
}

} // namespace Engine
