// Header-bidding stand-in: recorded options, scripted bids and failures, released requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/CallLog.h"
#include "engine/sdk/HeaderBidding.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine::sdk;
using engine::testing::Harness;

// The handlers keep a reference to the trace, so it must outlive the request. The caller holds the
// returned pointer, and dropping it cancels an answer still to come.
std::shared_ptr<BannerBidRequest> Request(std::vector<std::string>& trace) {
  auto request = BannerBidRequest::Create(320, 50, "slot-1");
  request->onSuccess.Add([&trace](BidResponse r) { trace.push_back("bid:" + r.extras.dump()); });
  request->onFailure.Add([&trace](BidError e) { trace.push_back("fail:" + e.message); });
  return request;
}

TEST(HeaderBidding, BidsAndFailuresFollowTheScriptAndArrivePosted) {
  Harness h;
  HeaderBidding& hb = HeaderBidding::Instance();
  std::vector<std::string> trace;
  auto early = Request(trace);
  // Fails without using a scripted bid, as the script is only set later; its failure is the one
  // entry expected during the delay.
  early->LoadAd();  // before initialization
  h.Frame();
  hb.Initialize("app-7", {true, true, "custom", "mediation", {"1.0", "2.0", "3.0"}});
  hb.script.bids = {false, true};
  hb.script.delaySeconds = 1.0;
  auto request = Request(trace);
  // The two loads take the script's bids in order: the first gets "No bid" and the second the bid.
  // Both answers are due after one second, between the waits of 0.5 and 1.0.
  request->LoadAd();
  request->LoadAd();
  h.Seconds(0.5f);
  EXPECT_EQ(trace.size(), 1u);  // the delay holds both answers back
  h.Seconds(1.0f);
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "fail:SDK not initialized", "fail:No bid",
                       R"(bid:{"slotId":"slot-1","size":"320x50","pricePoint":"local-price-1","test":true})"}));
  std::vector<SdkCall> calls = CallLog::Of("headerBidding");
  // The early load, Initialize and the two later loads. Creating a request is not logged.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[1].args.dump(), R"({"appId":"app-7","testMode":true,"useGeoLocation":true,"mraidPolicy":"custom",)"
                                  R"("adNetwork":"mediation","mraidVersions":["1.0","2.0","3.0"]})");
  EXPECT_EQ(calls[2].args.dump(), R"({"width":320,"height":50,"slotId":"slot-1"})");
}

TEST(HeaderBidding, ARequestReleasedBeforeItsAnswerIsNeverAnswered) {
  Harness h;
  HeaderBidding::Instance().Initialize("app-7", {});
  std::vector<std::string> trace;
  auto request = Request(trace);
  request->LoadAd();
  // Drops the last owner while the answer is pending, so the pending answer must not keep the
  // request alive itself.
  request.reset();
  h.Frames(2);
  EXPECT_TRUE(trace.empty());
  // Released inside its own answer: the handlers still run to the end.
  auto held = Request(trace);
  // Runs between the handler from Request and the one added next. It destroys the caller's only
  // pointer in the middle of the call, so the request has to hold on to its handler list until the
  // last one has run.
  held->onSuccess.Add([&held](BidResponse) { held.reset(); });
  held->onSuccess.Add([&trace](BidResponse r) { trace.push_back("after release " + r.slotId); });
  held->LoadAd();
  h.Frame();
  EXPECT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace.back(), "after release slot-1");
  EXPECT_EQ(held, nullptr);
}

}  // namespace
