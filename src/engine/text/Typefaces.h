/// The installed fonts as Pango and cairo see them. Private to the text code.
#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <vector>

namespace engine {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

/// Owns a handle of a C library.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

class Typefaces {
public:
    /// All text is shaped at this many pixels to the em, unhinted, and scaled afterwards, so that a text breaks its
    /// lines at the same words in every window.
    static constexpr float kShapingSize = 64.f;

    static Typefaces& Get();

    PangoContext* Context(bool rightToLeft) const { return rightToLeft ? _rightToLeft.get() : _leftToRight.get(); }

    /// A small number that stands for the font for the rest of the run.
    uint32_t Number(PangoFont* font);
    /// Sets `canvas` up to draw that font at `pixels` to the em.
    void Select(cairo_t* canvas, uint32_t face, float pixels) const;

private:
    Typefaces();

    Owned<PangoFontMap, g_object_unref> _map;
    Owned<PangoContext, g_object_unref> _leftToRight, _rightToLeft;
    std::vector<Owned<PangoFont, g_object_unref>> _fonts;
};

}  // namespace engine
