// Qo::Observer: the event bus. A topic (a string) maps to a set of handlers taking one untyped
// payload; delivery is synchronous. A removal during a topic's delivery takes effect when that
// delivery ends; a handler added during it waits for the next one.
#pragma once

#include <any>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/ObserverHandler.h"
#include "game/core/Singleton.h"

namespace Qo {

using ObserverCallback = ObserverHandler<const std::any&>;

class Observer : public Singleton<Observer> {
 public:
  void AddObserver(const std::string& topicName, const ObserverCallback& observer);
  void RemoveObserver(const std::string& topicName, const ObserverCallback& observer);
  void Notify(const std::string& topicName) { NotifyWithData(topicName, std::any()); }
  void NotifyWithData(const std::string& topicName, const std::any& data);
  void RemoveObserverTopic(const std::string& topicName);

  bool HasTopic(const std::string& topicName) const { return observerTopics_.count(topicName) != 0; }
  std::size_t HandlerCount(const std::string& topicName) const;

 private:
  std::vector<ObserverCallback>& CreateObserverTopic(const std::string& topicName);
  void ApplyPendingRemovals(const std::string& topicName);

  std::unordered_map<std::string, std::vector<ObserverCallback>> observerTopics_;
  std::unordered_map<std::string, std::vector<ObserverCallback>> pendingRemovals_;
  std::unordered_map<std::string, int> notifyingTopics_;  // delivery depth per topic
};

}  // namespace Qo
