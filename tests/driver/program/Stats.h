/// The timings that --stats prints.
#pragma once

#include <string>
#include <vector>

namespace driver {

class Stats {
public:
    struct Frame {
        double logicMs = 0;
        double drawMs = 0;
        int drawCalls = 0;
        bool loadedScene = false;  ///< Such a frame counts as loading time, not as a frame.
    };

    void Add(const Frame& frame);
    /// One line of JSON.
    std::string Report(double sceneLoadMs, double layerMs) const;

private:
    std::vector<double> _frameMs, _logicMs;
    double _loadMsMax = 0;
    int _drawCallsMax = 0;
};

}  // namespace driver
