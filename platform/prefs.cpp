/*
 * Owns the one store the game uses and supplies the memory store that stands in when none was
 * installed.
 */
#include "platform/prefs.h"

#include "platform/prefs_cache.h"

namespace eng {
namespace {
class MemoryPrefStore final : public CachedPrefStore {
protected:
    // Nothing to write, so sets succeed.
    bool Persist(const std::string&, Change) override { return true; }
};

std::unique_ptr<PrefStore>& Installed() {
    static std::unique_ptr<PrefStore> store;
    return store;
}
}  // namespace

std::unique_ptr<PrefStore> MakeMemoryPrefStore() { return std::make_unique<MemoryPrefStore>(); }

namespace Prefs {
PrefStore& Get() {
    auto& store = Installed();
    if (!store) store = MakeMemoryPrefStore();
    return *store;
}
// Destroys the previous store, so references from an earlier Get must not be used afterwards.
void Install(std::unique_ptr<PrefStore> store) { Installed() = std::move(store); }
}  // namespace Prefs

PrefStep::PrefStep() : store_(Prefs::Get()) { store_.BeginStep(); }
PrefStep::~PrefStep() { store_.EndStep(); }

}  // namespace eng
