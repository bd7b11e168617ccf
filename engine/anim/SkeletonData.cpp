// SkeletonData: lookups and the JSON reader.
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/media/PictureSet.h"

namespace engine {

namespace {

// A member, or fallback when j has none; read in place (a copy of a skeleton's animations or
// skins costs as much as reading them). A j that is not an object is refused as value() does.
const nlohmann::json& MemberOr(const nlohmann::json& j, const char* key, const nlohmann::json& fallback) {
  // The cast discards the result, since the call is made only for its exception.
  if (!j.is_object()) (void)j.value(key, fallback);  // throws: the reader's error for a bad document
  auto it = j.find(key);
  return it == j.end() ? fallback : *it;
}

// The static object lives until the program ends, so callers may hold the returned reference while
// they iterate; a local one would dangle.
const nlohmann::json& EmptyObject() {
  static const nlohmann::json empty = nlohmann::json::object();
  return empty;
}

const nlohmann::json& EmptyList() {
  static const nlohmann::json empty = nlohmann::json::array();
  return empty;
}

// An object member, or an empty object.
const nlohmann::json& Member(const nlohmann::json& j, const char* key) {
  // contains() is false for a j that is not an object, so this would return the empty object
  // without an error. The callers have by then read j through MemberOr or value(), which throws in
  // that case.
  return j.contains(key) ? j.at(key) : EmptyObject();
}

// A linear search in which the first of several equal names wins; -1 means not found, which
// RequireIndex turns into an error where a reference must resolve.
template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    if (items[i].name == name) return i;
  return -1;
}

// An absent colour means white, but one that is present and cannot be parsed throws instead of
// falling back.
Color ReadColor(const nlohmann::json& j, const char* key) {
  if (!j.contains(key)) return Color::white();
  auto c = Color::FromHex(j.at(key).get<std::string>());
  if (!c) throw std::invalid_argument("Bad colour: " + j.at(key).get<std::string>());
  return *c;
}

int RequireIndex(int index, const char* kind, const std::string& name) {
  if (index < 0) throw std::invalid_argument(std::string("Unknown ") + kind + ": " + name);
  return index;
}

void ReadBones(const nlohmann::json& j, SkeletonData& data) {
  for (const auto& jb : MemberOr(j, "bones", EmptyList())) {
    BoneData b;
    b.name = jb.at("name").get<std::string>();
    if (jb.contains("parent")) {
      auto parent = jb.at("parent").get<std::string>();
      // Only bones already read are searched, so a parent must be listed before its children, and
      // a bone naming itself or a later bone throws. Each parent index is therefore lower than the
      // bone's own, which Skeleton::UpdateWorldTransform relies on.
      b.parent = RequireIndex(IndexByName(data.bones, parent), "bone", parent);
    }
    b.x = jb.value("x", 0.0f);
    b.y = jb.value("y", 0.0f);
    b.rotation = jb.value("rotation", 0.0f);
    b.scaleX = jb.value("scaleX", 1.0f);
    b.scaleY = jb.value("scaleY", 1.0f);
    data.bones.push_back(std::move(b));
  }
}

void ReadSlots(const nlohmann::json& j, SkeletonData& data) {
  for (const auto& js : MemberOr(j, "slots", EmptyList())) {
    SlotData s;
    s.name = js.at("name").get<std::string>();
    // A slot without "bone" hangs on the first bone. If the data has no bones, the lookup below
    // fails and reading throws.
    auto bone = js.value("bone", data.bones.empty() ? std::string() : data.bones[0].name);
    s.bone = RequireIndex(IndexByName(data.bones, bone), "bone", bone);
    s.attachmentName = js.value("attachment", std::string());
    s.color = ReadColor(js, "color");
    data.slots.push_back(std::move(s));
  }
}

void ReadSkins(const nlohmann::json& j, SkeletonData& data) {
  const nlohmann::json& skins = Member(j, "skins");
  // nlohmann::json keeps object members sorted by key, so skins are stored in name order, not
  // document order. The same holds for animations and their timelines.
  for (const auto& [skinName, jskin] : skins.items()) {
    auto skin = std::make_shared<Skin>(skinName);
    for (const auto& [slotName, jslot] : jskin.items()) {
      int slot = RequireIndex(data.FindSlotIndex(slotName), "slot", slotName);
      for (const auto& [name, ja] : jslot.items()) {
        auto a = std::make_shared<Attachment>();
        // The attachment carries the same name it is filed under in the skin. Skeleton::SetSkin
        // depends on this when it uses a shown attachment's name to find its counterpart in
        // another skin.
        a->name = name;
        if (ja.contains("size")) a->size = {ja.at("size").at(0).get<float>(), ja.at("size").at(1).get<float>()};
        a->color = ReadColor(ja, "color");
        a->picture = ja.value("picture", std::string());
        a->picturePath = PictureSet::Path(a->picture);
        a->shape = ja.value("shape", std::string());
        a->label = ja.value("label", std::string());
        skin->SetAttachment(slot, name, std::move(a));
      }
    }
    data.skins.push_back(std::move(skin));
  }
}

template <class Key>
void SortByTime(std::vector<Key>& keys) {
  // Animation::Apply finds keys by binary search, which needs this order. Keys with equal times
  // stay in document order and the search takes the last of them, so of two keys at 0.5 the one
  // listed second applies from 0.5 on.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Animation ReadAnimation(const std::string& name, const nlohmann::json& ja, const SkeletonData& data) {
  Animation anim;
  anim.name = name;
  // The duration is taken as given, not worked out from the keys, so a document without one gets 0
  // even if its keys run longer.
  anim.duration = ja.value("duration", 0.0f);
  for (const auto& je : MemberOr(ja, "events", EmptyList()))
    anim.events.push_back({je.value("time", 0.0f), je.at("name").get<std::string>(), je.value("int", 0),
                           je.value("float", 0.0f), je.value("string", std::string())});
  SortByTime(anim.events);
  const nlohmann::json& attachments = Member(ja, "attachments");
  for (const auto& [slotName, jkeys] : attachments.items()) {
    // Names are resolved to indices here, so playback can index the skeleton's slots directly; an
    // unknown slot or bone fails at load time.
    Animation::AttachmentTimeline t{RequireIndex(data.FindSlotIndex(slotName), "slot", slotName), {}};
    for (const auto& jk : jkeys) t.keys.push_back({jk.value("time", 0.0f), jk.value("name", std::string())});
    SortByTime(t.keys);
    anim.attachmentTimelines.push_back(std::move(t));
  }
  const nlohmann::json& bones = Member(ja, "bones");
  for (const auto& [boneName, jkeys] : bones.items()) {
    Animation::TranslateTimeline t{RequireIndex(data.FindBoneIndex(boneName), "bone", boneName), {}};
    for (const auto& jk : jkeys) t.keys.push_back({jk.value("time", 0.0f), jk.value("x", 0.0f), jk.value("y", 0.0f)});
    SortByTime(t.keys);
    anim.translateTimelines.push_back(std::move(t));
  }
  return anim;
}

}  // namespace

// The pointer leads into the bones vector and is valid only until that vector is changed or read
// again.
const BoneData* SkeletonData::FindBone(std::string_view name) const {
  int i = FindBoneIndex(name);
  return i < 0 ? nullptr : &bones[i];
}
int SkeletonData::FindBoneIndex(std::string_view name) const { return IndexByName(bones, name); }
const SlotData* SkeletonData::FindSlot(std::string_view name) const {
  int i = FindSlotIndex(name);
  return i < 0 ? nullptr : &slots[i];
}
int SkeletonData::FindSlotIndex(std::string_view name) const { return IndexByName(slots, name); }

// The caller shares ownership, so a skin in use by a skeleton survives the clearing of skins.
std::shared_ptr<Skin> SkeletonData::FindSkin(std::string_view name) const {
  for (const auto& s : skins)
    if (s->name() == name) return s;
  return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  int i = IndexByName(animations, name);
  return i < 0 ? nullptr : &animations[i];
}

void from_json(const nlohmann::json& j, SkeletonData& data) {
  // Clearing frees what live skeletons built on this data point to, so it must not be read again
  // while they are in use. If reading throws, data is left partly filled.
  data.bones.clear();
  data.slots.clear();
  data.skins.clear();
  data.animations.clear();
  // The order matters: slots refer to bones by index, skins to slots, and animations to both, so
  // each list must be complete before the next reader looks names up in it.
  ReadBones(j, data);
  ReadSlots(j, data);
  ReadSkins(j, data);
  const nlohmann::json& animations = Member(j, "animations");
  for (const auto& [name, ja] : animations.items()) data.animations.push_back(ReadAnimation(name, ja, data));
}

}  // namespace engine
