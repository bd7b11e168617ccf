// OrderedMap<K, V>: a dictionary that keeps insertion (editor) order. Lookups are linear: these
// maps are small, and keys need only ==, so components, assets and enums all work as keys.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& e : entries) Add(e.first, e.second);
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  iterator find(const K& key) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
  }
  const_iterator find(const K& key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
  }
  bool ContainsKey(const K& key) const { return find(key) != end(); }

  // Adds at the end; false (and no change) when the key is already there.
  bool Add(K key, V value) {
    if (ContainsKey(key)) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }
  bool TryGetValue(const K& key, V& out) const {
    auto it = find(key);
    if (it == end()) return false;
    out = it->second;
    return true;
  }
  // The value of a key, added at the end (default-constructed) when missing.
  V& operator[](const K& key) {
    auto it = find(key);
    if (it != end()) return it->second;
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }
  const V& at(const K& key) const {
    auto it = find(key);
    if (it == end()) throw std::out_of_range("OrderedMap: missing key");
    return it->second;
  }
  bool Remove(const K& key) {
    auto it = find(key);
    if (it == end()) return false;
    entries_.erase(it);
    return true;
  }
  void clear() { entries_.clear(); }

  std::vector<K> Keys() const {
    std::vector<K> out;
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
  }
  std::vector<V> Values() const {
    std::vector<V> out;
    for (const auto& e : entries_) out.push_back(e.second);
    return out;
  }

 private:
  std::vector<value_type> entries_;
};

}  // namespace engine
