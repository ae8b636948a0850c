#include "engine/text/Typefaces.h"

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig loses a few hundred bytes each time it reads its own configuration, which Pango has it do once. The
/// leak checker reads this list.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

namespace engine {
namespace {

Owned<cairo_font_options_t, cairo_font_options_destroy> Unhinted() {
    Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    return options;
}

PangoContext* NewContext(PangoFontMap* map, PangoDirection direction) {
    PangoContext* context = pango_font_map_create_context(map);
    pango_cairo_context_set_font_options(context, Unhinted().get());
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_base_dir(context, direction);
    // The family decides which regional letter forms appear, not the player's system locale.
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

}  // namespace

Typefaces& Typefaces::Get() {
    static Typefaces instance;
    return instance;
}

Typefaces::Typefaces()
    : _map(pango_cairo_font_map_new()),
      _leftToRight(NewContext(_map.get(), PANGO_DIRECTION_LTR)),
      _rightToLeft(NewContext(_map.get(), PANGO_DIRECTION_RTL)) {}

uint32_t Typefaces::Number(PangoFont* font) {
    for (size_t i = 0; i < _fonts.size(); ++i) {
        if (_fonts[i].get() == font) return i;
    }
    _fonts.emplace_back(PANGO_FONT(g_object_ref(font)));
    return _fonts.size() - 1;
}

void Typefaces::Select(cairo_t* canvas, uint32_t face, float pixels) const {
    cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(_fonts.at(face).get()));
    cairo_matrix_t matrix;
    cairo_scaled_font_get_font_matrix(font, &matrix);  // Carries the slant of a face with no italic of its own.
    const double scale = pixels / matrix.yy;
    cairo_matrix_scale(&matrix, scale, scale);
    cairo_set_font_face(canvas, cairo_scaled_font_get_font_face(font));
    cairo_set_font_matrix(canvas, &matrix);
    cairo_set_font_options(canvas, Unhinted().get());
}

}  // namespace engine
