// The medium-rectangle layout switch.
#include "game/ads_analytics/ContentByMREC.h"

#include "engine/ui/RectTransform.h"

using engine::Vector2;
using engine::Vector3;

// Switches a layout element between its own layout and the one used beside a medium-rectangle ad,
// remembering the first so that it can be restored.
void ContentByMREC::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_changeLocal", _changeLocal);
  v.Field("_userSize", _userSize);
  v.Field("_mrec_Pos", _mrec_Pos);
  v.Field("_mrecScale", _mrecScale);
  v.Field("_mrecSize", _mrecSize);
}

void ContentByMREC::Awake() { LoadOrigin(); }

bool ContentByMREC::LoadOrigin() {
  // The origin is read only once; a later read could take the ad layout for the origin.
  if (_isLoadedOrigin) return false;
  _rect = transform().AsRectTransform();
  if (!_rect) return false;
  // Read in the same space that SetContentMREC writes, so _changeLocal must not change after this.
  const Vector3 p = _changeLocal ? _rect->localPosition() : _rect->position();
  _originPos = {p.x, p.y};
  const Vector3 s = _rect->localScale();
  _originScale = {s.x, s.y};
  _originSize = _rect->sizeDelta();
  _isLoadedOrigin = true;
  return true;
}

void ContentByMREC::SetContentMREC(bool isMREC) {
  // Covers a call that arrives before Awake, which would otherwise move the element before its
  // origin was known.
  LoadOrigin();
  if (!_rect) return;
  const Vector2 pos = isMREC ? _mrec_Pos : _originPos;
  if (_changeLocal) {
    _rect->SetLocalPosition({pos.x, pos.y, 0.0f});
  } else {
    _rect->SetPosition({pos.x, pos.y, 0.0f});
  }
  if (_userSize) _rect->SetSizeDelta(isMREC ? _mrecSize : _originSize);
  const Vector2 scale = isMREC ? _mrecScale : _originScale;
  _rect->SetLocalScale({scale.x, scale.y, 0.0f});
}
