/// The effects that a scene's `EffectPool` keeps in stock, here so that the scenery that asks for them can name them.
/// In a namespace of their own, apart from the one-shot effects of `EffectsTools`.
#pragma once

#include <string_view>

namespace game::pooled {

enum class EffectType {
    None = -1,
    Dust,
    WaterSplash,
    GlassBreak,
    LeafFall,
    LeafFallSakura,
    LeafFallDarkGreen,
    LeafFallLightGreen,
    Lava,
    LavaColoured,
    BubbleGray,
    BubbleGreen,
    BubbleYellow,
    SpeedBoost,
};

/// Level files name it as the pool's own.
constexpr std::string_view WrittenName(EffectType) {
    return "EffectPool::EffectType";
}

}  // namespace game::pooled
