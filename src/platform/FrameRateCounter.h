#pragma once

#include <QtGlobal>

#include <deque>
#include <mutex>

namespace Qorvalynx::Platform {

// Counts the frames shown within the last second. Frames are reported with the time they were
// shown (milliseconds of one monotonic clock; the render thread may report them); the count at a
// time is the number of frames in the second that ends then, that second's start excluded.
class FrameRateCounter
{
public:
    static constexpr qint64 WindowMs = 1000;

    void FrameShown(qint64 nowMs)
    {
        std::lock_guard lock(_mutex);
        _frames.push_back(nowMs);
        DropOlderThan(nowMs);
    }

    int FramesPerSecond(qint64 nowMs)
    {
        std::lock_guard lock(_mutex);
        DropOlderThan(nowMs);
        return static_cast<int>(_frames.size());
    }

    void Reset()
    {
        std::lock_guard lock(_mutex);
        _frames.clear();
    }

private:
    void DropOlderThan(qint64 nowMs)
    {
        while (!_frames.empty() && _frames.front() <= nowMs - WindowMs)
            _frames.pop_front();
    }

    std::mutex _mutex;
    std::deque<qint64> _frames;
};

} // namespace Qorvalynx::Platform
