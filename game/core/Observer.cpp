#include "game/core/Observer.h"

#include <algorithm>

namespace Qo {

std::vector<ObserverCallback>& Observer::CreateObserverTopic(const std::string& topicName) {
  return observerTopics_[topicName];
}

void Observer::AddObserver(const std::string& topicName, const ObserverCallback& observer) {
  auto& set = CreateObserverTopic(topicName);
  if (std::find(set.begin(), set.end(), observer) == set.end()) set.push_back(observer);
}

void Observer::RemoveObserver(const std::string& topicName, const ObserverCallback& observer) {
  auto it = observerTopics_.find(topicName);
  if (it == observerTopics_.end()) return;
  if (notifyingTopics_.count(topicName)) {
    pendingRemovals_[topicName].push_back(observer);
    return;
  }
  auto& set = it->second;
  set.erase(std::remove(set.begin(), set.end(), observer), set.end());
}

void Observer::NotifyWithData(const std::string& topicName, const std::any& data) {
  auto it = observerTopics_.find(topicName);
  if (it == observerTopics_.end()) return;
  // The delivery goes to the set as it stands now, so additions do not disturb it.
  std::vector<ObserverCallback> snapshot = it->second;
  ++notifyingTopics_[topicName];
  // The topic is unmarked and its removals applied also when a handler throws.
  struct EndOfDelivery {
    Observer* self;
    const std::string& topic;
    ~EndOfDelivery() {
      auto n = self->notifyingTopics_.find(topic);
      if (n == self->notifyingTopics_.end()) return;  // the topic was forgotten meanwhile
      if (--n->second > 0) return;
      self->notifyingTopics_.erase(n);
      self->ApplyPendingRemovals(topic);
    }
  } end{this, topicName};
  for (const auto& handler : snapshot) {
    if (handler.IsNothing()) continue;
    handler(data);
  }
}

void Observer::ApplyPendingRemovals(const std::string& topicName) {
  auto pending = pendingRemovals_.find(topicName);
  if (pending == pendingRemovals_.end()) return;
  auto queued = std::move(pending->second);
  pendingRemovals_.erase(pending);
  auto it = observerTopics_.find(topicName);
  if (it == observerTopics_.end()) return;
  auto& set = it->second;
  for (const auto& h : queued) set.erase(std::remove(set.begin(), set.end(), h), set.end());
}

void Observer::RemoveObserverTopic(const std::string& topicName) {
  observerTopics_.erase(topicName);
  pendingRemovals_.erase(topicName);
  notifyingTopics_.erase(topicName);
}

std::size_t Observer::HandlerCount(const std::string& topicName) const {
  auto it = observerTopics_.find(topicName);
  return it == observerTopics_.end() ? 0 : it->second.size();
}

}  // namespace Qo
