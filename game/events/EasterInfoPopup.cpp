/*
 * Builds the dialog's lines once, in Awake: it loads the egg assets, walks the EggRank enum and
 * creates one line under the scroll content for each rank that has an asset. The lines therefore
 * follow the enum's order, not the order of loading.
 */
#include "game/events/EasterInfoPopup.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EasterEggSO.h"
#include "game/core/ResourceManager.h"
#include "game/events/EasterLineInfoCtrl.h"

void EasterInfoPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_lineInfoPrefab", _lineInfoPrefab);
  v.Field("_lineHolder", _lineHolder);
}

void EasterInfoPopup::Awake() {
  Popup::Awake();
  std::vector<EasterEggSO*> eggs = ResourceManager::Instance().LoadAllSo<EasterEggSO>(false);
  engine::GameObject* holder = _lineHolder && _lineHolder->content() ? &_lineHolder->content()->gameObject() : nullptr;
  if (!_lineInfoPrefab || !holder) return;
  for (const auto& entry : EnumNames(EggRank{})) {
    EasterEggSO* so = nullptr;
    // The first loaded asset of a rank wins; a second one of the same rank gets no line.
    for (EasterEggSO* egg : eggs)
      if (egg->Rank == entry.value) {
        so = egg;
        break;
      }
    // A rank without an asset is skipped, so _lineInfos can be shorter than the enum and must not
    // be indexed by rank.
    if (!so) {
      engine::Log::Error("EasterInfoPopup: no egg asset of the rank {}", entry.name);
      continue;
    }
    EasterLineInfoCtrl* line = engine::Instantiate(_lineInfoPrefab.Get(), holder);
    line->gameObject().SetActive(true);
    line->Init(so);
    _lineInfos.emplace_back(line);
  }
}
