/*
 * Gathers the timings of single frames and turns them into one line of JSON. Add sends a frame
 * either to the loading maximum or to the lists that Report takes its percentiles from, so a slow
 * load does not distort them.
 */
#include "driver/program/Stats.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>

namespace driver {
namespace {

double Percentile(std::vector<double> values, size_t percent) {
    if (values.empty()) return 0;
    // The rank rounds down: of 10 values, the 99th percentile is index 9 * 99 / 100 = 8, the
    // second largest. The vector is a copy, so reordering it leaves the caller's list alone.
    const auto nth = values.begin() + static_cast<long>((values.size() - 1) * percent / 100);
    std::ranges::nth_element(values, nth);
    return *nth;
}

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void Stats::Add(const Frame& frame) {
    // Loading frames count here too, unlike in the percentiles.
    _drawCallsMax = std::max(_drawCallsMax, frame.drawCalls);
    if (frame.loadedScene) {
        _loadMsMax = std::max(_loadMsMax, frame.logicMs + frame.drawMs);
    } else {
        _frameMs.push_back(frame.logicMs + frame.drawMs);
        _logicMs.push_back(frame.logicMs);
    }
}

std::string Stats::Report(double sceneLoadMs, double layerMs) const {
    return fmt::format(R"({{"frame_ms_p50": {:.3f}, "frame_ms_p99": {:.3f}, "logic_ms_p99": {:.3f}, )"
                       R"("draw_calls_max": {}, "load_ms_max": {:.1f}, "rss_mb": {:.1f}, "layer_ms": {:.3f}}})",
                       Percentile(_frameMs, 50), Percentile(_frameMs, 99), Percentile(_logicMs, 99), _drawCallsMax,
                       std::max(_loadMsMax, sceneLoadMs), PeakMemoryMb(), layerMs);
}

}  // namespace driver
