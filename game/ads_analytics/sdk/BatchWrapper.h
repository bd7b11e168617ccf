// BatchWrapper: a batch post of envelopes, the body a JSON array of strings (each the JSON text
// of one envelope). MessageBatch is a list of logs posted as one batch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ads_analytics/sdk/DataWrapper.h"

namespace Zelmar::ZelmarAnalytics {

class BatchWrapper {
 public:
  explicit BatchWrapper(std::vector<std::shared_ptr<DataWrapper>> envelopes) : envelopes_(std::move(envelopes)) {}
  std::string Body() const;
  // Posts the batch; throws when no answer came. Refused envelopes are written to the error log.
  void Send() const;

 private:
  std::vector<std::shared_ptr<DataWrapper>> envelopes_;
};

class MessageBatch {
 public:
  void Add(const BaseZelmarLog& log) { envelopes_.push_back(std::make_shared<DataWrapper>(log)); }
  BatchWrapper Wrap() const { return BatchWrapper(envelopes_); }
  const std::vector<std::shared_ptr<DataWrapper>>& Envelopes() const { return envelopes_; }
  void Send() const { Wrap().Send(); }

 private:
  std::vector<std::shared_ptr<DataWrapper>> envelopes_;
};

}  // namespace Zelmar::ZelmarAnalytics
