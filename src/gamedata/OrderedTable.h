#pragma once
// The record dictionary of a table: lookup by key, enumeration in insertion
// (file) order. The stage lock chain, first-match searches and random picks walk
// tables in file order, so a hash map's order would change game rules.

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

namespace lc {

template <typename Key, typename Record>
class OrderedTable {
public:
    using const_iterator = typename std::vector<Record>::const_iterator;

    // Adds a record under key; false (and nothing added) when the key is present.
    bool Insert(const Key& key, Record record) {
        if (index_.contains(key)) return false;
        index_.emplace(key, records_.size());
        records_.push_back(std::move(record));
        return true;
    }

    // The record of key, or null. Heterogeneous: a string table takes a string_view.
    template <typename K>
    const Record* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &records_[it->second];
    }
    template <typename K>
    bool Contains(const K& key) const {
        return index_.find(key) != index_.end();
    }

    // The record at a position in file order; position must be below Count().
    const Record& At(size_t position) const { return records_.at(position); }
    size_t Count() const { return records_.size(); }
    bool Empty() const { return records_.empty(); }
    void Clear() {
        records_.clear();
        index_.clear();
    }

    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }

private:
    std::vector<Record> records_;
    std::map<Key, size_t, std::less<>> index_;
};

}  // namespace lc
