#include "services/achievements/AchievementRow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "services/achievements/HuemendAchievement.h"

namespace game {

REGISTER_COMPONENT(AchievementRow);

void AchievementRow::Describe(Fields<AchievementRow>& fields) {
    fields.Add("_achievement", &AchievementRow::_achievement)
        .Add("_earnedBadge", &AchievementRow::_earnedBadge)
        .Add("_progress", &AchievementRow::_progress);
}

void AchievementRow::OnStart() {
    Show(false, 0.);
    HuemendAchievement::HasAchievement(ServiceId{_achievement},
                                       [self = Ref(this)](bool completed, double percent, const std::string&) {
                                           if (self) self->Show(completed, percent);
                                       });
}

void AchievementRow::Show(bool completed, double percent) {
    _earnedBadge->SetActive(completed);
    _progress->GetObject()->Parent()->SetActive(!completed && percent > 0.);
    _progress->FillAmount = Clamp01(static_cast<float>(percent) / 100.f);
}

}  // namespace game
