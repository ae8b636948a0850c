#include "devtools/BilinearScaler.h"

#include <cmath>

namespace game::BilinearScaler {
namespace {

/// Where a pixel centre of the new picture falls in the old, and the two columns or rows between which it lies.
struct Tap {
    int low = 0, high = 0;
    float weight = 0.f;  ///< Of `high`.
};

std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    const float ratio = to > 1 ? float(from - 1) / float(to - 1) : 0.f;
    for (int i = 0; i < to; ++i) {
        const float at = float(i) * ratio;
        const int low = std::min(static_cast<int>(std::floor(at)), from - 1);
        taps[static_cast<size_t>(i)] = {low, std::min(low + 1, from - 1), at - float(low)};
    }
    return taps;
}

Vec4 Premultiplied(Rgba8 pixel) {
    const Vec4 colour = Vec4(pixel) / 255.f;
    return {Vec3(colour) * colour.a, colour.a};
}

}  // namespace

Bitmap Scale(const Bitmap& source, IVec2 size) {
    if (size.x <= 0 || size.y <= 0 || source.Size().x <= 0 || source.Size().y <= 0) return {};
    Bitmap scaled(size);
    const std::vector<Tap> columns = Taps(source.Size().x, size.x), rows = Taps(source.Size().y, size.y);
    for (int y = 0; y < size.y; ++y) {
        const Tap row = rows[static_cast<size_t>(y)];
        const Rgba8 *below = source.Row(row.low), *above = source.Row(row.high);
        Rgba8* out = scaled.Row(y);
        for (int x = 0; x < size.x; ++x) {
            const Tap column = columns[static_cast<size_t>(x)];
            const Vec4 bottom =
                glm::mix(Premultiplied(below[column.low]), Premultiplied(below[column.high]), column.weight);
            const Vec4 top =
                glm::mix(Premultiplied(above[column.low]), Premultiplied(above[column.high]), column.weight);
            const Vec4 mixed = glm::mix(bottom, top, row.weight);
            const Vec3 straight = mixed.a > 0.f ? Vec3(mixed) / mixed.a : Vec3(0.f);
            out[x] = ToBytes({straight.r, straight.g, straight.b, mixed.a});
        }
    }
    return scaled;
}

IVec2 SizeAtHeight(IVec2 size, int height) {
    if (size.y <= 0) return {0, 0};
    return {static_cast<int>(std::floor(double(height) / double(size.y) * double(size.x))), height};
}

}  // namespace game::BilinearScaler
