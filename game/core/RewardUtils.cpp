/*
 * Parses reward strings and draws random rewards. ParseReward sends coin strings to
 * ParseAndRandomizeCoin, which rolls a multiple of the step, and reduces other strings to the part
 * before the first dot. GetItemInfoFromReward takes apart the ids that ConvertRewardId puts
 * together. Bad input is reported through the result: -1, a decor item numbered -1, or null.
 */
#include "game/core/RewardUtils.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>

#include "engine/core/Random.h"

namespace {

// Keeps empty parts and returns at least one element: "a..b" gives "a", "" and "b". ParseReward
// relies on this when it reads parts[0] unchecked.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  parts.push_back(cur);
  return parts;
}

// A decimal 32-bit integer with an optional sign; surrounding blanks allowed.
std::optional<int> ParseInt32(const std::string& text) {
  static const std::regex kInt(R"(^\s*[+-]?\d+\s*$)");
  // The whole text must match, because strtoll alone would read "12x" as 12.
  if (!std::regex_match(text, kInt)) return std::nullopt;
  errno = 0;
  long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (errno != 0 || v < INT_MIN || v > INT_MAX) return std::nullopt;
  return static_cast<int>(v);
}

int SaturateToInt(long long v) {
  return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, v)));
}

}  // namespace

std::pair<std::string, std::string> RewardUtils::SplitTextAndNumbers(const std::string& input) {
  // The first group is lazy so that the second takes all trailing digits: "skin12" gives "skin"
  // and "12", where a greedy group would leave only "2".
  static const std::regex kSplit(R"(^(.*?)(\d+)$)");
  std::smatch m;
  if (std::regex_match(input, m, kSplit)) return {m[1].str(), m[2].str()};
  return {input, ""};
}

std::pair<TypeItemDecor, int> RewardUtils::GetItemInfoFromReward(const std::string& reward) {
  auto [text, digits] = SplitTextAndNumbers(reward);
  // Unrecognised text counts as skin if its number is valid; a missing or overflowing number
  // overrides the type below.
  TypeItemDecor type = ParseTypeItemDecor(text).value_or(TypeItemDecor::skin);
  auto number = digits.empty() ? std::nullopt : ParseInt32(digits);
  if (!number) return {TypeItemDecor::decor, -1};
  return {type, *number};
}

std::string RewardUtils::ConvertRewardId(TypeItemDecor type, int id) { return ToString(type) + std::to_string(id); }

int RewardUtils::ParseAndRandomizeCoin(const std::string& coinString) {
  if (coinString.empty()) return -1;
  auto parts = Split(coinString, '.');
  if (parts.size() != 3) return -1;
  auto min = ParseInt32(parts[0]), max = ParseInt32(parts[1]), step = ParseInt32(parts[2]);
  if (!min || !max || !step) return -1;
  if (*step <= 0 || *max < *min) return -1;
  // Divisions in single precision, rounded to whole numbers before multiplying.
  long long lo = static_cast<long long>(*step) *
                 static_cast<long long>(std::ceil(static_cast<float>(*min) / static_cast<float>(*step)));
  long long hi = static_cast<long long>(*step) *
                 static_cast<long long>(std::floor(static_cast<float>(*max) / static_cast<float>(*step)));
  // No multiple of the step lies in the range: "11.19.20" gives lo 20 and hi 0.
  if (hi < lo) return -1;
  // For "10.50.20", lo is 20, hi is 40 and count is 1, so r is 0 or 1 and the result 20 or 40.
  long long count = (hi - lo) / *step;
  // The cap leaves room for the + 1, which makes the exclusive upper bound include count without
  // overflowing int.
  int r = engine::Random::Range(0, static_cast<int>(std::min<long long>(count, INT_MAX - 1)) + 1);
  return SaturateToInt(lo + static_cast<long long>(r) * *step);
}

std::string RewardUtils::ParseReward(const std::string& reward) {
  auto parts = Split(reward, '.');
  if (parts[0] != COIN) return parts[0];
  std::string rest = reward;
  const std::string tag = "coin.";
  // "coin.10.50.20" becomes "10.50.20". A bare "coin" has no tag to remove, fails the three-part
  // check and ends as "-1".
  for (size_t pos; (pos = rest.find(tag)) != std::string::npos;) rest.erase(pos, tag.size());
  return std::to_string(ParseAndRandomizeCoin(rest));
}

// The result points into rewardList, so it is valid only while that vector lives unchanged.
const RateRewardItem* RewardUtils::GetRandomRewardItem(const std::vector<RateRewardItem>& rewardList) {
  if (rewardList.empty()) return nullptr;
  float total = 0.0f;
  for (const auto& item : rewardList) total += item.Rate;
  float x = engine::Random::HalfOpen(total);
  float running = 0.0f;
  for (const auto& item : rewardList) {
    running += item.Rate;
    // With rates 1 and 3, x = 0.5 picks the first entry and x = 1 the second. The strict
    // comparison means an entry with rate 0 is not picked.
    if (running > x) return &item;
  }
  return nullptr;
}
