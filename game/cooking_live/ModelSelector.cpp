/*
 * Maps a numbered skin name to one of several models and keeps that model as the target for
 * animations. SetSkin asks TryGetModel for the model, which also switches the models' objects on
 * and off, then remembers its index and applies the skin. PlayAnimByName works on whatever
 * ActiveModel returns, so a skin should be set before animations are played if the first model is
 * not the wanted one.
 */
#include "game/cooking_live/ModelSelector.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/SpineUtils.h"

namespace {
// The number after the first "_" when the text up to the next "_" (or the end) is an integer.
bool SkinNumber(const std::string& name, int& number) {
  auto first = name.find('_');
  if (first == std::string::npos) return false;
  auto begin = name.data() + first + 1;
  auto second = name.find('_', first + 1);
  auto end = name.data() + (second == std::string::npos ? name.size() : second);
  if (begin == end) return false;
  auto [ptr, ec] = std::from_chars(begin, end, number);
  // Both tests are needed: "skin_2a" parses as 2 but stops before the end, and a number too large
  // for int sets the error code. "skin_205_b" gives 205.
  return ec == std::errc() && ptr == end;
}
}  // namespace

void ModelSelector::Fields(engine::FieldVisitor& v) {
  v.Field("_amountSkinPerModel", _amountSkinPerModel);
  v.Field("_models", _models);
}

const ModelInfo* ModelSelector::ActiveModel() const {
  // active_ is -1 until a skin has been set, which leads to the first model. The result points
  // into _models and is valid only while that list is unchanged.
  if (active_ >= 0 && active_ < static_cast<int>(_models.size())) return &_models[active_];
  return _models.empty() ? nullptr : &_models.front();
}

engine::TrackEntryPtr ModelSelector::PlayAnimByName(const std::string& animName, bool loop,
                                                    std::function<void()> callbackOnComplete) {
  const ModelInfo* model = ActiveModel();
  if (!model || !model->Model) throw std::runtime_error("ModelSelector: no model to play " + animName);
  engine::SkeletonGraphic& graphic = *model->Model;
  if (!graphic.IsValid()) graphic.Initialize(false);
  engine::TrackEntryPtr entry = graphic.animationState()->SetAnimation(0, animName, loop);
  if (!loop && callbackOnComplete) {
    // The completion event may be raised again for the same entry; the shared flag, set before the
    // call, limits the callback to one run.
    auto done = std::make_shared<bool>(false);
    entry->Complete.Add([done, cb = std::move(callbackOnComplete)](engine::TrackEntry*) {
      if (*done) return;
      *done = true;
      cb();
    });
  }
  return entry;
}

bool ModelSelector::TryGetModel(const std::string& skinName, const ModelInfo*& modelInfo) {
  modelInfo = nullptr;
  int number = 0;
  // The block size is tested here because it is the divisor below.
  if (skinName.empty() || !SkinNumber(skinName, number) || _amountSkinPerModel <= 0) return false;
  // With blocks of 100, numbers 0 to 99 give model 0 and 205 gives model 2; with three models, 300
  // gives index 3 and is refused.
  int index = number / _amountSkinPerModel;
  if (index < 0 || index >= static_cast<int>(_models.size())) {
    engine::Log::Warning("Model index is out of range");
    return false;
  }
  for (int i = 0; i < static_cast<int>(_models.size()); ++i)
    if (_models[i].Model) _models[i].Model->gameObject().SetActive(i == index);
  modelInfo = &_models[index];
  return true;
}

void ModelSelector::SetSkin(const std::string& skinName) {
  const ModelInfo* model = nullptr;
  if (!TryGetModel(skinName, model)) {
    engine::Log::Warning("Skin {0} not found in Model", skinName);
    return;
  }
  // Pointer subtraction recovers the index, so an override of TryGetModel must also return an
  // element of _models.
  active_ = static_cast<int>(model - _models.data());
  if (model->Model && !model->Model->IsValid()) model->Model->Initialize(false);
  SpineUtils::SetSkins(model->Model.Get(), {skinName});
}
