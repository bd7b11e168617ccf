// ItemDecorManager: the decor catalogue of skins, pets, backgrounds, tables and decorations.
// Lookups by category and id, by item-id text ("skin12") and by unlock type; grants (owned ids
// live in the profile) and the equipped item of each category (preference category name +
// "_equip", -1 for none); pets' names and adoption dates; the gacha and login skins. The first
// run (no skin equip key) grants and equips element 0 of the skin, bg, decor and table lists.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/SingletonDontDestroy.h"
#include "game/core/TypeItemDecor.h"
#include "game/progression/ItemDecorData.h"

class ItemDecorManager : public SingletonDontDestroy<ItemDecorManager> {
  QUIMBEL_COMPONENT(ItemDecorManager, engine::Script)
 public:
  static constexpr const char* kEquipSuffix = "_equip";
  static constexpr TypeItemDecor kOrder[] = {TypeItemDecor::skin, TypeItemDecor::pet, TypeItemDecor::bg,
                                             TypeItemDecor::table, TypeItemDecor::decor};
  // "OnBuyDecorItem" carries this pair: the category and id just equipped.
  using EquippedItem = std::pair<TypeItemDecor, int>;

  DataItemDecor* dataSkin = nullptr;
  DataItemDecor* dataBG = nullptr;
  DataItemDecor* dataDecor = nullptr;
  DataItemDecor* dataTable = nullptr;
  DataItemDecor* dataPet = nullptr;

  void Fields(engine::FieldVisitor& v) override;

  // Run state shared by every instance.
  static bool& existSkinGacha();                          // an unowned gacha skin existed at creation
  static int& ID_SKIN_GACHA_IN_DAY();                     // the skin the gacha wheel gives
  static int& ID_SKIN_LOGIN_REWARD();                     // the skin of the login calendar's last day
  static engine::Event<TypeItemDecor>& EquipOtherItem();  // every equip
  static engine::Event<TypeItemDecor>& PreviewItemDecor();
  static engine::Event<const ItemDecorData&>& DataPreviewItemDecor();
  static engine::Event<bool>& ResetPreview();
  static engine::Event<int>& ChangeNameInCert();  // a pet id

  static std::string GetItemId(TypeItemDecor type, int id);  // skin and 12 give "skin12"
  static bool IsOwnerItem(TypeItemDecor type, int id);
  static void UnlockItem(TypeItemDecor type, int id);   // owned, nothing equipped or published
  void UnlockAndEquipItem(TypeItemDecor type, int id);  // owned (once), then SetEquip
  // Stores the id as equipped (no ownership test), then EquipOtherItem, "OnBuyDecorItem" and
  // the completed-mission notices.
  void SetEquip(TypeItemDecor type, int id);
  static int GetIdEquipCurrent(TypeItemDecor type);

  const std::vector<ItemDecorData>* GetItemListByType(TypeItemDecor type) const;  // null outside 0..4
  const ItemDecorData* GetItemDecorData(TypeItemDecor type, int id) const;
  engine::Sprite* GetSpriteOfItem(TypeItemDecor type, int id) const;  // bg, table and decor only
  // The equipped entry's sprite: table and bg from their lists, any other value from decor.
  engine::Sprite* GetSpriteCurrent(TypeItemDecor type) const;
  // The catalogue name of the equipped pet; empty when none is equipped or none matches.
  std::string GetDataNamePet() const;
  // The entry an item-id text names: the first category whose name begins the text and whose
  // remainder is a 32-bit decimal id of one of its entries; null when none.
  const ItemDecorData* GetItemByName(const std::string& name) const;
  // The first category whose name begins the text; skin when none does.
  static TypeItemDecor GetItemDecorType(const std::string& name);
  // The category's entries of that unlock type, in catalogue order.
  std::vector<const ItemDecorData*> GetItemByUnlockType(TypeItemDecor type, TypeUnlockItemDecor unlockType) const;

  static void SaveNamePet(int petId, const std::string& name);
  // The stored name, else the catalogue name with its first letter upper-cased.
  static std::string GetNamePet(int petId, const std::string& catalogueName);
  static void SaveDateCertPet(int petId);  // now, UTC, in the 64-bit binary form
  // "d.M.yyyy" of the stored instant's UTC date, or of now when none is stored.
  static std::string GetDateCertPet(int petId);

  // The first unowned gacha skin becomes ID_SKIN_GACHA_IN_DAY; false (the id kept) when none.
  bool CheckExistSkinGacha();
  void GetSkinLoginReward();                    // the last loginreward skin becomes ID_SKIN_LOGIN_REWARD
  static std::string GetNameSkinLoginReward();  // "skin_" + the login skin's id
  void ClaimSkinLoginReward();

 protected:
  void Awake() override;
};
