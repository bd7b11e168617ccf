#include "game/core/Observer.h"

#include <algorithm>

namespace Qo {

std::shared_ptr<Observer::Topic> Observer::CreateObserverTopic(const std::string& topicName) {
  auto& slot = observerTopics_[topicName];
  if (!slot) slot = std::make_shared<Topic>();
  return slot;
}

void Observer::AddObserver(const std::string& topicName, const ObserverCallback& observer) {
  auto topic = CreateObserverTopic(topicName);
  auto& set = topic->handlers;
  if (std::find(set.begin(), set.end(), observer) == set.end()) set.push_back(observer);
}

void Observer::RemoveObserver(const std::string& topicName, const ObserverCallback& observer) {
  auto it = observerTopics_.find(topicName);
  if (it == observerTopics_.end()) return;
  Topic& topic = *it->second;
  if (topic.notifying > 0) {
    topic.pendingRemovals.push_back(observer);
    return;
  }
  auto& set = topic.handlers;
  set.erase(std::remove(set.begin(), set.end(), observer), set.end());
}

void Observer::NotifyWithData(const std::string& topicName, const std::any& data) {
  auto it = observerTopics_.find(topicName);
  if (it == observerTopics_.end()) return;
  std::shared_ptr<Topic> topic = it->second;
  // Handlers added during this delivery sit past `count` and wait for the next one; removals
  // are queued, so the first `count` entries stay in place until the delivery ends.
  const std::size_t count = topic->handlers.size();
  ++topic->notifying;
  // The topic is unmarked and its removals applied also when a handler throws.
  struct EndOfDelivery {
    Topic& topic;
    ~EndOfDelivery() {
      if (--topic.notifying == 0 && !topic.forgotten) ApplyPendingRemovals(topic);
    }
  } end{*topic};
  for (std::size_t i = 0; i < count; ++i) {
    const ObserverCallback& handler = topic->handlers[i];
    if (handler.IsNothing()) continue;
    ObserverCallback call = handler;  // the set may grow (and move) while it runs
    call(data);
  }
}

void Observer::ApplyPendingRemovals(Topic& topic) {
  if (topic.pendingRemovals.empty()) return;
  auto queued = std::move(topic.pendingRemovals);
  topic.pendingRemovals.clear();
  auto& set = topic.handlers;
  for (const auto& h : queued) set.erase(std::remove(set.begin(), set.end(), h), set.end());
}

void Observer::RemoveObserverTopic(const std::string& topicName) {
  auto it = observerTopics_.find(topicName);
  if (it == observerTopics_.end()) return;
  it->second->forgotten = true;
  observerTopics_.erase(it);
}

std::size_t Observer::HandlerCount(const std::string& topicName) const {
  auto it = observerTopics_.find(topicName);
  return it == observerTopics_.end() ? 0 : it->second->handlers.size();
}

}  // namespace Qo
