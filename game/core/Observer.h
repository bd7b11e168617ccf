// Qo::Observer: the event bus. A topic (a string) maps to a set of handlers taking one untyped
// payload; delivery is synchronous. A removal during a topic's delivery takes effect when that
// delivery ends; a handler added during it waits for the next one.
#pragma once

#include <any>
#include <memory>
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
  // A topic's handler set, its removals queued during delivery and its delivery depth. A
  // delivery holds its topic, so forgetting the topic meanwhile is safe.
  struct Topic {
    std::vector<ObserverCallback> handlers;
    std::vector<ObserverCallback> pendingRemovals;
    int notifying = 0;
    bool forgotten = false;
  };
  std::shared_ptr<Topic> CreateObserverTopic(const std::string& topicName);
  static void ApplyPendingRemovals(Topic& topic);

  std::unordered_map<std::string, std::shared_ptr<Topic>> observerTopics_;
};

}  // namespace Qo
