// Singleton bases: find or create, the ended state, duplicates, the plain and locator forms.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Singleton.h"
#include "game/core/SingletonBehaviour.h"
#include "game/core/SingletonDontDestroy.h"
#include "game/core/SingletonSelfBehaviour.h"

namespace {

using engine::GameObject;
using engine::LogLevel;

// Covers five ways to reach a shared object: two component bases that create what they cannot
// find, one that only looks it up, a plain class and a service locator. Each test opens its own
// harness for a fresh scene and log, then reads Instance() or Current() and compares pointers,
// object names and log texts. The small types here record just enough, such as whether Awake ran,
// to show when an object was made.
struct AudioService : SingletonDontDestroy<AudioService> {
  bool awoke = false;
  void Awake() override { awoke = true; }
};

// If the base did not cope with this, each Awake could create another object whose Awake does the
// same, without end.
struct Reentrant : SingletonDontDestroy<Reentrant> {
  Reentrant* seen = nullptr;
  void Awake() override { seen = Instance(); }  // reads Instance() while it is being created
};

// Compared as a whole with the logged text, so the two spaces before the dash matter.
const char* kDuplicateText =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
    "might fix it.";

TEST(SingletonDontDestroy, CreatesANamedSurvivingObjectWhoseAwakeHasRun) {
  engine::testing::Harness h;
  AudioService* a = AudioService::Instance();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->awoke);
  EXPECT_EQ(a->gameObject().name(), "[singleton]AudioService");
  EXPECT_TRUE(a->gameObject().dontDestroyOnLoad());
  EXPECT_EQ(AudioService::Instance(), a);
  // Returning at all is the main point here: creation ended although Awake asked for the instance.
  EXPECT_NE(Reentrant::Instance(), nullptr);
}

TEST(SingletonDontDestroy, InactiveOnesAreNotFound) {
  engine::testing::Harness h;
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  auto* inactive = hidden->AddComponent<AudioService>();
  AudioService* made = AudioService::Instance();
  // The search skips the inactive component and makes a new object. The inactive one is not
  // counted as a duplicate either, so no error is logged.
  EXPECT_NE(made, inactive);
  EXPECT_TRUE(h.log().Texts(LogLevel::Error).empty());
}

TEST(SingletonDontDestroy, TwoActiveServicesLogTheErrorAndTheFirstIsKept) {
  engine::testing::Harness h;
  auto* first = GameObject::Create("A")->AddComponent<AudioService>();
  GameObject::Create("B")->AddComponent<AudioService>();
  EXPECT_EQ(AudioService::Instance(), first);
  // The second read adds no second error, since the list below holds exactly one: the duplicate
  // check is not repeated once an instance is known.
  EXPECT_EQ(AudioService::Instance(), first);
  EXPECT_EQ(h.log().Texts(LogLevel::Error), std::vector<std::string>{kDuplicateText});
}

TEST(SingletonDontDestroy, DestroyingAnyComponentEndsTheServiceForTheRun) {
  engine::testing::Harness h;
  AudioService* a = AudioService::Instance();
  auto* duplicate = GameObject::Create("Dup")->AddComponent<AudioService>();
  // The destroyed component is not the one Instance() returned, yet it ends the service: the first
  // stays alive but can no longer be reached through Instance().
  engine::DestroyImmediate(&duplicate->gameObject());
  EXPECT_TRUE(a->IsAlive());
  EXPECT_EQ(AudioService::Instance(), nullptr);
  // Adding a component later in the same run does not bring the service back; only the restart
  // below does.
  GameObject::Create("Later")->AddComponent<AudioService>();
  EXPECT_EQ(AudioService::Instance(), nullptr);
  h.Restart();  // a new run starts unset again
  EXPECT_NE(AudioService::Instance(), nullptr);
}

struct Profile : Qo::Singleton<Profile> {
  static inline int constructed = 0;
  Profile() { ++constructed; }
};

TEST(QoSingleton, CreatedOnceOnFirstRead) {
  engine::testing::Harness h;
  // The counter is static and outlives a test, so it is set back before counting.
  Profile::constructed = 0;
  Profile& a = Profile::Instance();
  Profile& b = Profile::Instance();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(Profile::constructed, 1);
}

struct Board : Qo::SingletonBehaviour<Board> {};

TEST(QoSingletonBehaviour, FindsInactiveOnesOrCreatesAnAutoCreatedObject) {
  engine::testing::Harness h;
  Board* made = Board::Instance();
  EXPECT_EQ(made->gameObject().name(), "Board_AutoCreated");
  EXPECT_FALSE(made->gameObject().dontDestroyOnLoad());
  // Destroyed at once, so the next read has to search the scene again instead of returning this
  // object.
  engine::DestroyImmediate(&made->gameObject());
  GameObject* off = GameObject::Create("Off");
  off->SetActive(false);
  auto* inactive = off->AddComponent<Board>();
  GameObject* off2 = GameObject::Create("Off2");
  off2->SetActive(false);
  off2->AddComponent<Board>();
  // Unlike SingletonDontDestroy, this base finds inactive components. With two of them it logs an
  // error and still returns the first.
  EXPECT_EQ(Board::Instance(), inactive);
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "There is more than one Board in the scene."));
}

struct Hud : engine::Script {};
// The holder is never put on an object; its parameter names the component type to look for.
struct HudHolder : Qo::SingletonSelfBehaviour<Hud> {};

TEST(QoSingletonSelfBehaviour, LooksUpOrLogsNull) {
  engine::testing::Harness h;
  EXPECT_EQ(HudHolder::Instance(), nullptr);
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Hud == null"));
  auto* hud = GameObject::Create("Hud")->AddComponent<Hud>();
  // Nothing is created for a missing Hud, and the failed lookup is not remembered, so one added
  // later is found.
  EXPECT_EQ(HudHolder::Instance(), hud);
}

struct Shop : Qo::IGameService {
  int id = 0;
};

TEST(QoServiceLocator, RegistrationTextsAndReinitialisation) {
  engine::testing::Harness h;
  Qo::ServiceLocator::Initialize();
  auto* loc = Qo::ServiceLocator::Current();
  auto first = std::make_shared<Shop>();
  first->id = 1;
  auto second = std::make_shared<Shop>();
  second->id = 2;
  loc->Register<Shop>(first);
  loc->Register<Shop>(second);
  // A second registration for the same type does not replace the first.
  EXPECT_EQ(loc->Get<Shop>()->id, 1);
  EXPECT_TRUE(h.log().Contains(LogLevel::Info, "Shop registered"));
  Qo::ServiceLocator::Initialize();
  // Initialize starts an empty locator, so the pointer is read again rather than kept from before.
  loc = Qo::ServiceLocator::Current();
  EXPECT_FALSE(loc->IsRegistered<Shop>());
  EXPECT_EQ(loc->Get<Shop>(), nullptr);
  EXPECT_TRUE(h.log().Contains(LogLevel::Info, "Shop not register"));
  // Removing a service that is not registered only logs a message.
  loc->Unregister<Shop>();
  EXPECT_TRUE(h.log().Contains(LogLevel::Info, "Shop is not registered"));
}

}  // namespace
