/*
 * A worker thread decodes the picture from its top band down, halves each band repeatedly and
 * queues the wanted sizes through Hand, while the caller takes them in order with Next. One mutex
 * guards the queue, the end flag and the failure, and one condition variable serves both
 * directions: a full queue holds up the worker, an empty one the caller.
 */
#include "engine/render/BandReader.h"

#include <utility>

#include "engine/render/PngReader.h"

namespace engine {
namespace {

/// Bands that may wait for the graphics thread: enough to keep reading while it serves the other pictures, and for a
/// 2048-pixel-wide picture in bands of 16 rows, 1 MiB.
constexpr size_t kWaitingBands = 8;

}  // namespace

BandReader::BandReader(std::filesystem::path file, int bandRows, int firstHalvings, int endHalvings)
    : _thread([this, file = std::move(file), bandRows, firstHalvings, endHalvings](const std::stop_token& stop) {
          Read(stop, file, bandRows, firstHalvings, endHalvings);
      }) {}

std::optional<BandReader::Band> BandReader::Next() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_bands.empty() || _done; });
    // Bands queued before a failure are still handed out; the exception comes once they are gone,
    // and again on later calls.
    if (_bands.empty()) {
        if (_failure) std::rethrow_exception(_failure);
        return std::nullopt;
    }
    Band band = std::move(_bands.front());
    _bands.pop_front();
    _changed.notify_all();
    return band;
}

void BandReader::Read(const std::stop_token& stop, const std::filesystem::path& file, int bandRows, int firstHalvings,
                      int endHalvings) {
    try {
        PngReader reader(file);
        for (int top = reader.Size().y; top > 0;) {
            // Rounds down to a band boundary, so the short band comes first: 40 rows in bands of
            // 16 split at 32, 16 and 0.
            const int bottom = (top - 1) / bandRows * bandRows;
            Bitmap band = reader.ReadRows(std::exchange(top, bottom) - bottom);
            for (int halvings = 0; halvings < endHalvings; ++halvings) {
                // Each size is made from the one before, so unwanted larger sizes are still
                // computed.
                if (halvings > 0) band = band.Halved();
                const int y = bottom >> halvings;
                const int height = std::max(reader.Size().y >> halvings, 1);
                // A thin top band can fall outside a smaller size: of 33 rows, the one at row 32
                // halves to row 16, but that size has just rows 0 to 15.
                if (halvings < firstHalvings || y >= height) continue;
                if (!Hand(stop, {halvings, y, halvings + 1 == endHalvings ? std::move(band) : band})) return;
            }
        }
        Finish(nullptr);
    } catch (...) {
        Finish(std::current_exception());
    }
}

bool BandReader::Hand(const std::stop_token& stop, Band band) {
    std::unique_lock lock(_mutex);
    // Destroying the jthread requests a stop, which ends this wait even if nobody takes another
    // band.
    if (!_changed.wait(lock, stop, [this] { return _bands.size() < kWaitingBands; })) return false;
    _bands.push_back(std::move(band));
    _changed.notify_all();
    return true;
}

void BandReader::Finish(std::exception_ptr failure) {
    const std::scoped_lock lock(_mutex);
    _done = true;
    _failure = std::move(failure);
    _changed.notify_all();
}

}  // namespace engine
