/*
 * Answers catalogue lookups and records what the player owns, has equipped and has named. Owned
 * ids go to UserData under category name plus id; equipped ids, pet names and adoption dates go to
 * Preferences; events and the gacha and login skin ids sit in one RunState. Equips made here pass
 * through SetEquip, which stores the id before it tells the listeners. Awake grants the first-run
 * defaults, then scans the skins for the gacha and login rewards.
 */
#include "game/progression/ItemDecorManager.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/io/Preferences.h"
#include "engine/text/DateTime.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/ui/CaptitalizeString.h"
#include "game/ui/UIManager.h"

namespace {
// A text shorter than the prefix compares unequal, so it gives false without a length check.
bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The static accessors hand out references into this, so listeners can subscribe without a manager
// instance. An id of 0 is also the value before a scan has found a skin; existSkinGacha tells the
// two apart for the gacha skin.
struct RunState {
  bool existSkinGacha = false;
  int skinGacha = 0;
  int skinLogin = 0;
  engine::Event<TypeItemDecor> equipOther;
  engine::Event<TypeItemDecor> preview;
  engine::Event<const ItemDecorData&> dataPreview;
  engine::Event<bool> resetPreview;
  engine::Event<int> changeName;
};
RunState& Run() { return engine::RunLocal<RunState>(); }

// Pet 3 with "_name_" gives "pet_3_name_". Saved names and dates are found by this form, so
// changing it would lose them.
std::string PetKey(int petId, const char* what) { return "pet_" + std::to_string(petId) + what; }
}  // namespace

void ItemDecorManager::Fields(engine::FieldVisitor& v) {
  v.Field("dataSkin", dataSkin);
  v.Field("dataBG", dataBG);
  v.Field("dataDecor", dataDecor);
  v.Field("dataTable", dataTable);
  v.Field("dataPet", dataPet);
}

bool& ItemDecorManager::existSkinGacha() { return Run().existSkinGacha; }
int& ItemDecorManager::ID_SKIN_GACHA_IN_DAY() { return Run().skinGacha; }
int& ItemDecorManager::ID_SKIN_LOGIN_REWARD() { return Run().skinLogin; }
engine::Event<TypeItemDecor>& ItemDecorManager::EquipOtherItem() { return Run().equipOther; }
engine::Event<TypeItemDecor>& ItemDecorManager::PreviewItemDecor() { return Run().preview; }
engine::Event<const ItemDecorData&>& ItemDecorManager::DataPreviewItemDecor() { return Run().dataPreview; }
engine::Event<bool>& ItemDecorManager::ResetPreview() { return Run().resetPreview; }
engine::Event<int>& ItemDecorManager::ChangeNameInCert() { return Run().changeName; }

void ItemDecorManager::Awake() {
  // The skin key alone marks a profile as started; the other categories' keys are not looked at.
  if (!engine::Preferences::HasKey(std::string(ToString(TypeItemDecor::skin)) + kEquipSuffix)) {
    engine::Preferences::SaveBatch saves;  // the four defaults replace the file once
    // Pets are left out, so the equipped pet reads as -1 until the player equips one.
    for (DataItemDecor* data : {dataSkin, dataBG, dataDecor, dataTable}) {
      if (!data || data->dataSkin.empty()) {
        engine::Log::Error("ItemDecorManager on '{}': a catalogue without entries has no default item", path());
        continue;
      }
      // The category comes from the asset's own typeItem, not from the field that holds it, so the
      // two must agree.
      UnlockAndEquipItem(data->typeItem, data->dataSkin.front().id);
    }
  }
  // Follows the default grants because the scan tests ownership.
  existSkinGacha() = CheckExistSkinGacha();
  GetSkinLoginReward();
}

// This text is the ownership key in the profile, and GetItemByName takes it apart again, so the
// two must change together.
std::string ItemDecorManager::GetItemId(TypeItemDecor type, int id) { return ToString(type) + std::to_string(id); }

bool ItemDecorManager::IsOwnerItem(TypeItemDecor type, int id) {
  return UserData::Instance().IsOwnedItem(GetItemId(type, id));
}

void ItemDecorManager::UnlockItem(TypeItemDecor type, int id) { UserData::Instance().AddItem(GetItemId(type, id)); }

void ItemDecorManager::UnlockAndEquipItem(TypeItemDecor type, int id) {
  // Ownership is recorded before the equip because listeners such as ItemDecor::SetStateButton ask
  // IsOwnerItem while SetEquip is still running.
  UserData::Instance().AddItem(GetItemId(type, id));
  SetEquip(type, id);
}

// The id is stored before any event fires, since shop cells answer EquipOtherItem by reading
// GetIdEquipCurrent; the other way round they would mark the previous item.
void ItemDecorManager::SetEquip(TypeItemDecor type, int id) {
  engine::Preferences::SetInt(std::string(ToString(type)) + kEquipSuffix, id);
  engine::Preferences::Save();
  EquipOtherItem().Invoke(type);
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnChangedItem, EquippedItem{type, id});
  UIManager* ui = UIManager::Instance();
  // Comes after the observers are notified, so mission progress they make during that call can
  // already be shown.
  if (MissionNotifyCtrl* notices = ui ? ui->Get<MissionNotifyCtrl>() : nullptr) notices->ShowMissionComplete();
}

int ItemDecorManager::GetIdEquipCurrent(TypeItemDecor type) {
  return engine::Preferences::GetInt(std::string(ToString(type)) + kEquipSuffix, -1);
}

// Null also when the category's asset is not assigned. The pointer leads into the asset itself,
// not to a copy.
const std::vector<ItemDecorData>* ItemDecorManager::GetItemListByType(TypeItemDecor type) const {
  DataItemDecor* data = nullptr;
  switch (type) {
    case TypeItemDecor::skin: data = dataSkin; break;
    case TypeItemDecor::pet: data = dataPet; break;
    case TypeItemDecor::bg: data = dataBG; break;
    case TypeItemDecor::table: data = dataTable; break;
    case TypeItemDecor::decor: data = dataDecor; break;
  }
  return data ? &data->dataSkin : nullptr;
}

// Scans in catalogue order and returns a pointer into the list, which stays valid only while that
// vector is not changed.
const ItemDecorData* ItemDecorManager::GetItemDecorData(TypeItemDecor type, int id) const {
  const auto* list = GetItemListByType(type);
  if (!list) return nullptr;
  for (const ItemDecorData& item : *list)
    if (item.id == id) return &item;
  return nullptr;
}

engine::Sprite* ItemDecorManager::GetSpriteOfItem(TypeItemDecor type, int id) const {
  // Skins and pets are drawn from skeletons, so they have no sprite to return.
  if (type == TypeItemDecor::skin || type == TypeItemDecor::pet) return nullptr;
  const ItemDecorData* item = GetItemDecorData(type, id);
  return item ? item->sprite : nullptr;
}

engine::Sprite* ItemDecorManager::GetSpriteCurrent(TypeItemDecor type) const {
  TypeItemDecor list = (type == TypeItemDecor::table || type == TypeItemDecor::bg) ? type : TypeItemDecor::decor;
  const ItemDecorData* item = GetItemDecorData(list, GetIdEquipCurrent(type));
  return item ? item->sprite : nullptr;
}

std::string ItemDecorManager::GetDataNamePet() const {
  int id = GetIdEquipCurrent(TypeItemDecor::pet);
  // Any negative id counts as no pet, which covers the -1 default.
  if (id < 0) return {};
  const ItemDecorData* pet = GetItemDecorData(TypeItemDecor::pet, id);
  return pet ? pet->name : std::string();
}

const ItemDecorData* ItemDecorManager::GetItemByName(const std::string& name) const {
  for (TypeItemDecor type : kOrder) {
    std::string_view category = ToString(type);
    int id = 0;
    // For "skin12" the prefix "skin" matches and "12" parses to 12. If no skin has that id, the
    // loop goes on to the next category instead of giving up.
    if (!StartsWith(name, category) || !Qo::Utils::TryParseInt(std::string_view(name).substr(category.size()), id))
      continue;
    if (const ItemDecorData* item = GetItemDecorData(type, id)) return item;
  }
  return nullptr;
}

// Only the prefix is examined: "skin999" gives skin whether or not such an entry exists, so the
// result can't be used to test for a valid item.
TypeItemDecor ItemDecorManager::GetItemDecorType(const std::string& name) {
  for (TypeItemDecor type : kOrder)
    if (StartsWith(name, ToString(type))) return type;
  return TypeItemDecor::skin;
}

std::vector<const ItemDecorData*> ItemDecorManager::GetItemByUnlockType(TypeItemDecor type,
                                                                        TypeUnlockItemDecor unlockType) const {
  std::vector<const ItemDecorData*> items;
  if (const auto* list = GetItemListByType(type))
    for (const ItemDecorData& item : *list)
      if (item.typeUnlock == unlockType) items.push_back(&item);
  return items;
}

// Stores without announcing. Shop cells reload the name on ChangeNameInCert, so that event belongs
// after this call.
void ItemDecorManager::SaveNamePet(int petId, const std::string& name) {
  engine::Preferences::SetString(PetKey(petId, "_name_"), name);
  engine::Preferences::Save();
}

std::string ItemDecorManager::GetNamePet(int petId, const std::string& catalogueName) {
  const std::string key = PetKey(petId, "_name_");
  // Tests for the key, not the text, so a stored name wins even when it equals the catalogue's.
  if (engine::Preferences::HasKey(key)) return engine::Preferences::GetString(key);
  return CaptitalizeString::CapitalizeFirstLetter(catalogueName);
}

void ItemDecorManager::SaveDateCertPet(int petId) {
  // Written as decimal text, which GetDateCertPet parses back into an int64_t.
  engine::Preferences::SetString(PetKey(petId, "_date_"), std::to_string(engine::DateTime::UtcNow().ToBinary()));
  engine::Preferences::Save();
}

std::string ItemDecorManager::GetDateCertPet(int petId) {
  // Starting from now gives the fallback for both a missing key and an unreadable value.
  engine::DateTime date = engine::DateTime::UtcNow();
  const std::string key = PetKey(petId, "_date_");
  if (engine::Preferences::HasKey(key)) {
    const std::string text = engine::Preferences::GetString(key);
    int64_t binary = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    try {
      // Parsing must use up the whole text: "123abc" stops at the "a" and is rejected. Throwing
      // sends it to the same handler as a failure in FromBinary.
      if (ec != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not a number");
      date = engine::DateTime::FromBinary(binary).ToUniversalTime();
    } catch (const std::exception&) {
      engine::Log::Error("ItemDecorManager: the adoption date of pet {} is unreadable ('{}'); today is shown", petId,
                         text);
    }
  }
  return std::to_string(date.Day()) + "." + std::to_string(date.Month()) + "." + std::to_string(date.Year());
}

// Writes the id but not existSkinGacha(), which Awake sets from the return value. Once the found
// skin is owned, another call moves on to the next unowned one.
bool ItemDecorManager::CheckExistSkinGacha() {
  if (const auto* skins = GetItemListByType(TypeItemDecor::skin)) {
    for (const ItemDecorData& item : *skins) {
      if (item.typeUnlock == TypeUnlockItemDecor::gacha && !IsOwnerItem(TypeItemDecor::skin, item.id)) {
        ID_SKIN_GACHA_IN_DAY() = item.id;
        return true;
      }
    }
  }
  return false;
}

// No early exit, so a later entry overrides an earlier one. Ownership is not tested, and with no
// such skin the id keeps its value.
void ItemDecorManager::GetSkinLoginReward() {
  if (const auto* skins = GetItemListByType(TypeItemDecor::skin))
    for (const ItemDecorData& item : *skins)
      if (item.typeUnlock == TypeUnlockItemDecor::loginreward) ID_SKIN_LOGIN_REWARD() = item.id;
}

// The same form ItemDecor::SetData passes to SetSkin: id 12 gives "skin_12".
std::string ItemDecorManager::GetNameSkinLoginReward() { return "skin_" + std::to_string(ID_SKIN_LOGIN_REWARD()); }

// Relies on GetSkinLoginReward having set the id, which Awake does.
void ItemDecorManager::ClaimSkinLoginReward() { UnlockAndEquipItem(TypeItemDecor::skin, ID_SKIN_LOGIN_REWARD()); }
