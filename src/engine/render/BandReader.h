/// Reads a PNG file on a thread of its own, a band of rows at a time from the bottom, halved to each size wanted, so
/// that several pictures are read at once while the graphics thread uploads what is ready.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "engine/render/Bitmap.h"

namespace engine {

class BandReader {
public:
    /// Rows that belong to one size of the picture.
    struct Band {
        int halvings = 0;
        int y = 0;  ///< Of its bottom row, at that size.
        Bitmap rows;
    };

    /// `bandRows` is a multiple of 2 to the `endHalvings`, so that each band halves evenly.
    BandReader(std::filesystem::path file, int bandRows, int firstHalvings, int endHalvings);
    BandReader(const BandReader&) = delete;
    BandReader& operator=(const BandReader&) = delete;
    /// Stops reading and waits for the thread.
    ~BandReader() = default;

    /// Waits for the next band; nothing once the picture is done. Throws what reading threw, naming the file.
    std::optional<Band> Next();

private:
    void Read(const std::stop_token& stop, const std::filesystem::path& file, int bandRows, int firstHalvings,
              int endHalvings);
    /// Waits while too many bands are waiting already. False when asked to stop.
    bool Hand(const std::stop_token& stop, Band band);
    void Finish(std::exception_ptr failure);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Band> _bands;
    bool _done = false;
    std::exception_ptr _failure;
    std::jthread _thread;  ///< Last, so that it starts when the rest is ready and stops before it goes.
};

}  // namespace engine
