#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace velmora::app {

// A list that a fetch rebuilds whole and puts in place at once. Readers take a snapshot, which stays as it is
// whatever a later fetch does.
template <class Entry> class SnapshotList {
public:
    using Entries = std::vector<Entry>;

    std::shared_ptr<const Entries> snapshot() const {
        std::lock_guard lock(m_mutex);
        return m_entries;
    }
    void replace(Entries entries) {
        auto fresh = std::make_shared<const Entries>(std::move(entries));
        std::lock_guard lock(m_mutex);
        m_entries = std::move(fresh);
    }
    void clear() { replace({}); }
    int count() const { return static_cast<int>(snapshot()->size()); }

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const Entries> m_entries = std::make_shared<const Entries>();
};

} // namespace velmora::app
