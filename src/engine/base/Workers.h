// A few threads that take slow work off the frame, in the order in which it is given.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>
#include <vector>

namespace Engine {

// Work that has not begun when the workers go is dropped.
class Workers {
public:
    explicit Workers(int count);
    ~Workers();

    template <class Work>
    auto Begin(Work work) {
        std::packaged_task<decltype(work())()> task(std::move(work));
        auto result = task.get_future();
        Queue(std::packaged_task<void()>(std::move(task)));
        return result;
    }

private:
    void Queue(std::packaged_task<void()> task);
    void Serve();

    std::mutex _Lock;
    std::condition_variable _Changed;
    std::deque<std::packaged_task<void()>> _Waiting;
    bool _IsClosing = false;
    std::vector<std::jthread> _Threads;
};

} // namespace Engine
