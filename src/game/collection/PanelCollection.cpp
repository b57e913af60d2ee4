/*
 * Shows an album as a grouped list or a filtered one, and remembers the filter in the settings.
 * OnEnable applies the stored filter at once, while a change made by the player waits until the
 * animator has rolled the list up. Both ways end in UpdateFilter, which swaps the headers and
 * lists and updates the count.
 */
#include "game/collection/PanelCollection.h"

#include <algorithm>

#include "engine/io/KeyValueStore.h"
#include "game/collection/CollectionPanelAnimator.h"
#include "game/collection/TotemCollectionFilterButtons.h"
#include "game/core/SoundManager.h"
#include "game/lobby/PanelStatus.h"
#include "game/ui/ResourceGainEffect.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {
namespace {

// The limit for a stored grade: 9 is read as 4, and -2 as 0, which stands for any grade.
constexpr int kTopGrade = 4;
constexpr float kHeaderFadeTime = 0.3f;
/// Makes more gems fly than their number would.
constexpr int kFlourish = 15;

void FadeHeader(const Ref<CanvasGroup>& header, bool isShown) {
  Tween::KillAll(header);
  Tween::Fade(header, isShown ? 1 : 0, kHeaderFadeTime);
}

}  // namespace

void PanelCollection::Bind(Binder& bind) {
  bind.Self(panelAnimator);
  BIND(groupedScroll, filteredScroll, groupedScrollRoot, filteredScrollRoot, groupedHeaderBar, filteredHeaderBar);
  BIND(filterButton, txtProgress);
  filterButton->OnFilterUpdated = {this, &PanelCollection::OnUiFilterUpdated};
}

void PanelCollection::OnEnable() {
  // The settings file is plain text, and may hold any number.
  const CollectionFilter filter{.acquired = Settings().GetInt(mAcquireKey) == 1,
                                .grade = std::clamp(Settings().GetInt(mGradeKey), 0, kTopGrade)};
  filterButton->UpdateUiToFilter(filter);
  UpdateFilter(filter);
}

void PanelCollection::ShowAppearAnimation() { panelAnimator->ShowAppearAnimation(); }

void PanelCollection::OnUiFilterUpdated(CollectionFilter filter) {
  // Saved before the animation, so the choice survives if the panel closes before the fold has
  // applied it.
  Settings().SetInt(mAcquireKey, filter.acquired ? 1 : 0);
  Settings().SetInt(mGradeKey, filter.grade);
  panelAnimator->ShowFoldAndUnfoldAnimation(Guarded([this, filter] { UpdateFilter(filter); }));
}

void PanelCollection::UpdateFilter(const CollectionFilter& filter) {
  const bool isFiltered = filter.FilterExists();
  FadeHeader(groupedHeaderBar, !isFiltered);
  FadeHeader(filteredHeaderBar, isFiltered);
  groupedScrollRoot->SetActive(!isFiltered);
  filteredScrollRoot->SetActive(isFiltered);
  // The method that fills the list also answers its tally, so the count belongs to the list on
  // show.
  const Tally tally = isFiltered ? ShowFilteredList(filter) : ShowAllGroupedList();
  txtProgress->SetText(Format("{0} / {1}", tally.owned, tally.total));
}

void PanelCollection::FlyReward(Vec2 from, int gems) {
  SoundManager::instance()->PlaySFX(SFXType::GetRewardT);
  const Vec2 counter = PanelStatus::instance->GetRewardPosition(RewardType::Gem);
  // Only the flying number is raised: 10 gems are passed as 150, and nothing is credited here.
  ResourceGainEffect::Show(from, counter, RewardType::Gem, gems * kFlourish);
}

}  // namespace pomble
