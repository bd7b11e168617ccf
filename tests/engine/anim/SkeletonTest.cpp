// Skeletal animation: data, skins, setup pose, tracks, events, time scale, immediate updates.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

// Plays small skeletal animations and checks poses, attachments and the order of callbacks. The
// tests share this character, parsed anew for each: a Skeleton holds the current pose, an
// AnimationState holds the tracks, and a frame is an Update that moves time followed by an Apply
// that writes the pose. World positions are read after a further UpdateWorldTransform. The last
// group of tests checks SkeletonGraphic, which owns both and runs these steps from the frame loop
// or on request.
const char* kCharacter = R"({
  "bones": [{"name": "root"},
            {"name": "body", "parent": "root", "y": 100, "rotation": 90},
            {"name": "mouth", "parent": "body", "x": 50}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"},
            {"name": "hat", "bone": "body", "attachment": "hat"},
            {"name": "face", "bone": "mouth", "attachment": "smile"}],
  "skins": {
    "default": {"body": {"body": {"size": [100, 200]}}, "face": {"smile": {}, "open": {}}},
    "hat-red": {"hat": {"hat": {"color": "#FF0000"}}},
    "hat-blue": {"hat": {"hat": {"color": "#0000FF"}}},
    "shirt": {"body": {"body": {"color": "#00FF00"}}}
  },
  "animations": {
    "eat": {"duration": 1,
            "events": [{"time": 1, "name": "end-bite"}, {"time": 0.25, "name": "bite", "int": 3, "string": "s"}],
            "attachments": {"face": [{"time": 0, "name": "smile"}, {"time": 0.5, "name": "open"}]}},
    "idle": {"duration": 0.5, "events": [{"time": 0, "name": "tick"}]},
    "walk": {"duration": 2, "bones": {"root": [{"time": 0, "x": 0}, {"time": 2, "x": 20}]}}
  }
})";

SkeletonData MakeData() { return nlohmann::json::parse(kCharacter).get<SkeletonData>(); }

// Records callbacks of an animation state as "<Kind>:<animation>[:<event>]".
struct Recorder {
  std::vector<std::string> log;
  // The callbacks keep this pointer, so a recorder must not be moved or copied, nor destroyed
  // while the state can still fire.
  explicit Recorder(AnimationState& s) {
    s.Start.Add([this](TrackEntry* e) { log.push_back("Start:" + e->animation().name); });
    s.Interrupt.Add([this](TrackEntry* e) { log.push_back("Interrupt:" + e->animation().name); });
    s.End.Add([this](TrackEntry* e) { log.push_back("End:" + e->animation().name); });
    s.Complete.Add([this](TrackEntry* e) { log.push_back("Complete:" + e->animation().name); });
    s.EventFired.Add([this](TrackEntry* e, const SkeletonEvent& ev) {
      log.push_back("Event:" + e->animation().name + ":" + ev.name);
    });
  }
};

// Small steps matter to callers: the number and size of frames decide which event times and loop
// ends are crossed in one go.
void Play(AnimationState& state, Skeleton& skeleton, int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    state.Update(dt);
    state.Apply(skeleton);
  }
}

// A slot can be empty, so a null attachment is turned into a readable text and not dereferenced.
std::string AttachmentName(Skeleton& s, const char* slot) {
  const auto& a = s.FindSlot(slot)->attachment;
  return a ? a->name : "<none>";
}

TEST(SkeletonData, FindsBonesSlotsSkinsAnimationsAndRejectsUnknownReferences) {
  SkeletonData data = MakeData();
  // A bone stores its parent as an index into the data, not as a pointer.
  EXPECT_EQ(data.FindBone("mouth")->parent, data.FindBoneIndex("body"));
  EXPECT_EQ(data.FindSlot("face")->attachmentName, "smile");
  EXPECT_FLOAT_EQ(data.FindAnimation("walk")->duration, 2.0f);
  EXPECT_EQ(data.FindAnimation("eat")->events.front().name, "bite");  // sorted by time
  EXPECT_EQ(data.FindAnimation("eat")->events.front().intValue, 3);
  EXPECT_EQ(data.FindSkin("hat-red")->name(), "hat-red");
  // Looking up an unknown skin or animation gives null, whereas a bad reference inside the JSON,
  // to a parent bone or a skin's slot, throws while parsing.
  EXPECT_EQ(data.FindSkin("nope"), nullptr);
  EXPECT_EQ(data.FindAnimation("nope"), nullptr);

  auto bad = nlohmann::json::parse(R"({"bones": [{"name": "a", "parent": "ghost"}]})");
  EXPECT_THROW(bad.get<SkeletonData>(), std::invalid_argument);
  auto badSlot = nlohmann::json::parse(R"({"bones": [{"name": "a"}], "skins": {"x": {"ghost": {"a": {}}}}})");
  EXPECT_THROW(badSlot.get<SkeletonData>(), std::invalid_argument);
}

TEST(Skin, CombinedSkinHoldsThePartsOwnAttachmentsLaterPartsWinning) {
  SkeletonData data = MakeData();
  auto combined = std::make_shared<Skin>("new-skin");
  combined->AddSkin(*data.FindSkin("hat-red"));
  combined->AddSkin(*data.FindSkin("shirt"));
  combined->AddSkin(*data.FindSkin("hat-blue"));

  auto entries = combined->GetAttachments();
  // Three parts give two entries, because both hats use the same slot and name and the later one
  // replaces the earlier. The order follows the slot index: body comes before hat although a hat
  // was added first.
  ASSERT_EQ(entries.size(), 2u);
  int body = data.FindSlotIndex("body"), hat = data.FindSlotIndex("hat");
  EXPECT_EQ(entries[0].slotIndex, body);
  EXPECT_EQ(entries[0].attachment, data.FindSkin("shirt")->GetAttachment(body, "body"));
  EXPECT_EQ(entries[1].slotIndex, hat);
  EXPECT_EQ(entries[1].name, "hat");
  // Identity, not equality of content: the blue hat, never the red one.
  EXPECT_EQ(combined->GetAttachment(hat, "hat"), data.FindSkin("hat-blue")->GetAttachment(hat, "hat"));
  EXPECT_NE(combined->GetAttachment(hat, "hat"), data.FindSkin("hat-red")->GetAttachment(hat, "hat"));

  Skeleton skeleton(data);
  skeleton.SetSkin(combined);
  // Looks up the setup attachment of the slots again, first in the combined skin and then in the
  // default one, which is where "smile" is found.
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(skeleton.skin()->name(), "new-skin");
  EXPECT_EQ(skeleton.FindSlot("hat")->attachment->color, Color::blue());
  EXPECT_EQ(skeleton.FindSlot("body")->attachment->color, Color::green());
  EXPECT_EQ(AttachmentName(skeleton, "face"), "smile");  // from the default skin
}

TEST(Skeleton, SkinChangesAndSetupPose) {
  SkeletonData data = MakeData();
  Skeleton skeleton(data);
  EXPECT_EQ(skeleton.FindSlot("hat")->attachment, nullptr);  // no skin has been set: default only
  EXPECT_EQ(AttachmentName(skeleton, "body"), "body");

  skeleton.SetSkin("hat-red");  // first skin: setup attachments are attached at once
  EXPECT_EQ(skeleton.FindSlot("hat")->attachment->color, Color::red());
  skeleton.SetSkin("hat-blue");  // attachments of the old skin are swapped for the new skin's
  EXPECT_EQ(skeleton.FindSlot("hat")->attachment->color, Color::blue());
  // The failed call leaves the current skin in place: the hat is still blue after the reset below.
  EXPECT_THROW(skeleton.SetSkin("ghost"), std::invalid_argument);

  // Both slots are moved off their setup attachments, so that the reset has something to restore.
  skeleton.SetAttachment("face", "open");
  skeleton.SetAttachment("hat", "");
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(AttachmentName(skeleton, "face"), "smile");
  EXPECT_EQ(skeleton.FindSlot("hat")->attachment->color, Color::blue());
  EXPECT_THROW(skeleton.SetAttachment("face", "ghost"), std::invalid_argument);
}

TEST(Skeleton, BoneWorldPositionsFollowParentsRotationAndSkeletonPlacement) {
  SkeletonData data = MakeData();
  Skeleton skeleton(data);
  skeleton.x = 10;
  // Placement and local poses reach worldX and worldY only through this call, so it is repeated
  // after the animation is applied.
  skeleton.UpdateWorldTransform();
  // body at (0, 100) rotated 90 degrees: the mouth's local +x points up.
  Bone* mouth = skeleton.FindBone("mouth");
  EXPECT_NEAR(mouth->worldX, 10.0f, 1e-4);
  // The body is at height 100 and the mouth's local x of 50 points up, which gives 100 + 50 = 150;
  // x stays at the skeleton's 10.
  EXPECT_NEAR(mouth->worldY, 150.0f, 1e-4);

  AnimationState state(data);
  state.SetAnimation(0, "walk", false);
  state.Update(1.0f);
  state.Apply(skeleton);
  skeleton.UpdateWorldTransform();
  EXPECT_NEAR(mouth->worldX, 20.0f, 1e-4);  // root translated by 10 at the half
}

TEST(AnimationState, UnknownAnimationThrows) {
  SkeletonData data = MakeData();
  AnimationState state(data);
  EXPECT_THROW(state.SetAnimation(0, "dance", true), std::invalid_argument);
  EXPECT_THROW(state.AddAnimation(0, "dance", true, 0), std::invalid_argument);
  // Neither failed call leaves an entry behind on the track.
  EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(AnimationState, EventsThenCompletionInTimeOrderOnceForANonLoop) {
  SkeletonData data = MakeData();
  Skeleton skeleton(data);
  AnimationState state(data);
  Recorder rec(state);
  std::vector<std::string> own;
  auto entry = state.SetAnimation(0, "eat", false);
  // Listeners on the entry hear only this entry and are called in addition to those on the state,
  // which the recorder uses.
  entry->Complete.Add([&](TrackEntry*) { own.push_back("complete"); });
  entry->EventFired.Add([&](TrackEntry*, const SkeletonEvent& e) { own.push_back(e.name + ":" + e.stringValue); });

  Play(state, skeleton, 3, 0.2f);  // 0.6 s
  // 0.6 s is past the "open" key at 0.5 s, and an attachment stays until the next key.
  EXPECT_EQ(AttachmentName(skeleton, "face"), "open");
  EXPECT_FALSE(entry->IsComplete());
  Play(state, skeleton, 5, 0.2f);  // 1.6 s: past the end, held there
  EXPECT_TRUE(entry->IsComplete());
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 1.0f);
  // With nothing queued, a finished entry stays current and keeps holding its last pose.
  EXPECT_EQ(state.GetCurrent(0), entry.get());
  // "end-bite" sits exactly at the end, time 1: it still fires, once, and before the completion.
  // The later frames past the end add nothing.
  EXPECT_EQ(rec.log, (std::vector<std::string>{"Start:eat", "Event:eat:bite", "Event:eat:end-bite", "Complete:eat"}));
  EXPECT_EQ(own, (std::vector<std::string>{"bite:s", "end-bite:", "complete"}));
}

TEST(AnimationState, LoopCompletesEveryCycleAndRepeatsEvents) {
  SkeletonData data = MakeData();
  Skeleton skeleton(data);
  AnimationState state(data);
  Recorder rec(state);
  auto entry = state.SetAnimation(0, "idle", true);
  Play(state, skeleton, 6, 0.2f);  // 1.2 s of a 0.5 s loop: ticks at 0, 0.5, 1.0
  // Each cycle's completion comes before the next cycle's event at time 0.
  EXPECT_EQ(rec.log, (std::vector<std::string>{"Start:idle", "Event:idle:tick", "Complete:idle", "Event:idle:tick",
                                               "Complete:idle", "Event:idle:tick"}));
  // Two full loops of 0.5 s are taken off: 1.2 - 1.0 = 0.2.
  EXPECT_NEAR(entry->AnimationTime(), 0.2f, 1e-4);
}

TEST(AnimationState, InterruptedEntryEndsWithoutCompletingAndClearEndsIt) {
  SkeletonData data = MakeData();
  Skeleton skeleton(data);
  AnimationState state(data);
  Recorder rec(state);
  state.SetAnimation(0, "eat", false);
  // 0.1 s stops short of "bite" at 0.25 s, so no event of "eat" shows up in the log.
  Play(state, skeleton, 1, 0.1f);
  state.SetAnimation(0, "idle", true);
  Play(state, skeleton, 1, 0.1f);
  state.ClearTrack(0);
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  // A replaced entry gets Interrupt and End before the new one gets Start, and clearing the track
  // gives the same pair. Complete is missing for both, since neither reached its end.
  EXPECT_EQ(rec.log, (std::vector<std::string>{"Start:eat", "Interrupt:eat", "End:eat", "Start:idle", "Event:idle:tick",
                                               "Interrupt:idle", "End:idle"}));
}

TEST(AnimationState, QueuedEntryStartsWhenThePreviousCompletesWithTheLeftoverTime) {
  SkeletonData data = MakeData();
  Skeleton skeleton(data);
  AnimationState state(data);
  Recorder rec(state);
  state.SetAnimation(0, "eat", false);
  auto idle = state.AddAnimation(0, "idle", true, 0);
  // A delay of 0 means "when the previous entry ends", so it is replaced by the 1 s duration of
  // "eat".
  EXPECT_FLOAT_EQ(idle->delay, 1.0f);
  Play(state, skeleton, 1, 0.75f);
  EXPECT_EQ(state.GetCurrent(0)->animation().name, "eat");
  Play(state, skeleton, 1, 0.5f);  // 1.25 s
  ASSERT_EQ(state.GetCurrent(0), idle.get());
  // The frame reaches 1.25 s, and the 0.25 s beyond the end of "eat" goes to the new entry, so no
  // time is lost in the change.
  EXPECT_NEAR(idle->TrackTime(), 0.25f, 1e-5);
  // An entry that completes before its successor takes over gets End but no Interrupt.
  EXPECT_EQ(rec.log, (std::vector<std::string>{"Start:eat", "Event:eat:bite", "Event:eat:end-bite", "Complete:eat",
                                               "End:eat", "Start:idle", "Event:idle:tick"}));

  // A positive delay counts from the start of the previous entry; on an empty track it waits.
  state.ClearTracks();
  auto walk = state.AddAnimation(1, "walk", false, 0.5f);
  // After 0.4 s the delay of 0.5 s is still running; at 0.6 s the entry has played for 0.1 s.
  // Update alone moves track time, with no Apply.
  state.Update(0.4f);
  EXPECT_FLOAT_EQ(walk->TrackTime(), 0.0f);
  state.Update(0.2f);
  EXPECT_NEAR(walk->TrackTime(), 0.1f, 1e-5);
}

TEST(AnimationState, TimeScaleZeroFreezesAnEntryAndStateScaleAppliesToAll) {
  SkeletonData data = MakeData();
  Skeleton skeleton(data);
  AnimationState state(data);
  Recorder rec(state);
  auto entry = state.SetAnimation(0, "eat", false);
  entry->timeScale = 0;
  // Two seconds pass, twice the length of "eat", yet the track stays at 0. Start is still
  // reported, because it doesn't depend on time.
  Play(state, skeleton, 120, 1.0f / 60);
  EXPECT_FLOAT_EQ(entry->TrackTime(), 0.0f);
  EXPECT_EQ(rec.log, (std::vector<std::string>{"Start:eat"}));  // nothing crossed

  entry->timeScale = 0.5f;
  state.timeScale = 2.0f;
  Play(state, skeleton, 1, 0.3f);
  // The two scales multiply: 0.3 x 0.5 x 2 = 0.3.
  EXPECT_NEAR(entry->TrackTime(), 0.3f, 1e-5);
  // A zero on the state stops the entry whatever the entry's own scale is.
  state.timeScale = 0;
  Play(state, skeleton, 1, 0.3f);
  EXPECT_NEAR(entry->TrackTime(), 0.3f, 1e-5);
}

TEST(AnimationState, ReversePlayDrivesTrackTimeFromTheEndBackToZero) {
  SkeletonData data = MakeData();
  Skeleton skeleton(data);
  AnimationState state(data);
  Recorder rec(state);
  auto entry = state.SetAnimation(0, "eat", false);
  // With its own clock stopped, the entry moves only through SetTrackTime, and Update(0) adds
  // nothing to the time set.
  entry->timeScale = 0;
  entry->SetTrackTime(entry->animationEnd);
  std::vector<std::string> faces;
  for (float t : {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}) {
    entry->SetTrackTime(t);
    state.Update(0);
    state.Apply(skeleton);
    faces.push_back(AttachmentName(skeleton, "face"));
  }
  // The face switches at its key at 0.5 s, which counts as already reached, so "open" covers 1 to
  // 0.5 and "smile" the rest.
  EXPECT_EQ(faces, (std::vector<std::string>{"open", "open", "open", "smile", "smile"}));
  // Only the first apply at the end crossed anything; running backwards fires nothing.
  EXPECT_EQ(rec.log, (std::vector<std::string>{"Start:eat", "Event:eat:bite", "Event:eat:end-bite", "Complete:eat"}));
}

class SkeletonGraphicTest : public ::testing::Test {
 protected:
  engine::testing::Harness harness;
  SkeletonData data = MakeData();
  SkeletonGraphic* MakeGraphic(const std::string& anim, bool loop, const std::string& skin = "") {
    GameObject* go = GameObject::Create("Character");
    // Inactive until its fields are set, because activation initialises the graphic from them.
    go->SetActive(false);
    auto* g = go->AddComponent<SkeletonGraphic>();
    // The graphic gets a pointer to the fixture's data, which therefore has to outlast its use.
    g->skeletonDataAsset = &data;
    g->startingAnimation = anim;
    g->startingLoop = loop;
    g->initialSkinName = skin;
    go->SetActive(true);
    return g;
  }
};

TEST_F(SkeletonGraphicTest, InitialisesStepsEveryFrameAndRedrawsAfter) {
  SkeletonGraphic* g = MakeGraphic("eat", false, "hat-red");
  ASSERT_TRUE(g->IsValid());
  EXPECT_EQ(g->skeleton()->skin()->name(), "hat-red");
  EXPECT_EQ(g->animationState()->GetCurrent(0)->animation().name, "eat");
  // One item for each of the three slots; the hat slot is filled only because "hat-red" was
  // chosen. Items follow slot order, so index 2 is the face.
  EXPECT_EQ(g->drawList().size(), 3u);

  bool completed = false;
  g->animationState()->GetCurrent(0)->Complete.Add([&](TrackEntry*) { completed = true; });
  harness.Seconds(0.6f);
  EXPECT_EQ(g->drawList()[2].attachment->name, "open");
  g->timeScale = 0;  // the graphic's own clock frozen
  harness.Seconds(1.0f);
  EXPECT_FALSE(completed);
  g->timeScale = 1;
  // The clock goes on from 0.6 s, so 0.5 s more passes the end at 1 s.
  harness.Seconds(0.5f);
  EXPECT_TRUE(completed);
}

TEST_F(SkeletonGraphicTest, UpdateImmediateShowsATrackTimeInTheSameCall) {
  SkeletonGraphic* g = MakeGraphic("eat", false);
  int version = g->meshVersion();
  // Setting the track time alone draws nothing; UpdateImmediate(0) applies it and rebuilds the
  // draw list with no frame in between. It works backwards too, from 0.6 to 0.1.
  g->animationState()->GetCurrent(0)->SetTrackTime(0.6f);
  g->UpdateImmediate(0);
  EXPECT_GT(g->meshVersion(), version);
  EXPECT_EQ(g->drawList().back().attachment->name, "open");
  g->animationState()->GetCurrent(0)->SetTrackTime(0.1f);
  g->UpdateImmediate(0);
  EXPECT_EQ(g->drawList().back().attachment->name, "smile");
}

TEST_F(SkeletonGraphicTest, BoneWorldPositionIncludesTheGraphicsTransformAndColourTints) {
  SkeletonGraphic* g = MakeGraphic("", false);
  g->transform().SetPosition({500, 800, 0});
  auto mouth = g->BoneWorldPosition("mouth");
  ASSERT_TRUE(mouth.has_value());
  EXPECT_NEAR(mouth->x, 500.0f, 1e-3);
  // The mouth is 150 above the skeleton's origin, and the graphic stands at 800: 800 + 150 = 950.
  EXPECT_NEAR(mouth->y, 950.0f, 1e-3);
  EXPECT_FALSE(g->BoneWorldPosition("tail").has_value());

  g->color = Color{1, 1, 1, 0.5f};
  g->skeleton()->color = Color{1, 0, 1, 1};
  // Colours reach the draw list when the mesh is rebuilt. The graphic's and the skeleton's are
  // multiplied by channel: green 1 x 0 = 0, alpha 0.5 x 1 = 0.5.
  g->UpdateMesh();
  EXPECT_EQ(g->drawList()[0].color, (Color{1, 0, 1, 0.5f}));
}

TEST_F(SkeletonGraphicTest, UnknownStartingAnimationIsLoggedAndLeavesTheGraphicInvalid) {
  SkeletonGraphic* g = MakeGraphic("dance", true);
  EXPECT_FALSE(g->IsValid());
  EXPECT_TRUE(harness.log().ContainsSubstring(LogLevel::Error, "Animation not found: dance"));
  harness.Frames(2);  // an invalid graphic is inert
  // A failed start isn't final: with a known name set, Initialize makes the same graphic valid.
  g->startingAnimation = "idle";
  g->Initialize(false);
  EXPECT_TRUE(g->IsValid());
}

}  // namespace
