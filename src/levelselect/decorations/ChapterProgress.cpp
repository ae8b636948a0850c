/*
 * Feeds a chapter's progress display, one component writing the stars against the level count and
 * the other passing segment values to the ring's material; each does nothing when its object lacks
 * the text or renderer.
 */
#include "levelselect/decorations/ChapterProgress.h"

#include "core/config/ConfigTools.h"
#include "core/prefs/SaveManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(StageProgressText);
REGISTER_COMPONENT(RadialClipper);

void StageProgressText::Describe(Fields<StageProgressText>& fields) {
    fields.Add("_worldNumber", &StageProgressText::WorldNumber);
}

void StageProgressText::RefreshText() {
    Text* text = Get<Text>();
    if (!text) return;
    // Worlds count from 1 and chapters from 0, so world 1 reads chapter 0.
    const int levels = ConfigTools::GetLevelList().GetLevelCountByChapter(WorldNumber - 1);
    text->SetText(fmt::format("{} / {}", SaveManager::GetStarsByWorld(WorldNumber), levels));
}

void RadialClipper::SetClipAreas(std::span<const float> values) {
    Renderer* renderer = Get<Renderer>();
    if (renderer && !values.empty()) renderer->OwnMaterial()->SetFloatArray("_AvailableSegments", values);
}

}  // namespace game
