// The basic facts' statistics and the fluency checks of the SQLite store.

#include "model/progress_store_impl.h"

namespace mathdrill {

std::vector<FactRecord> SqliteProgressStore::factRecords(std::int64_t) const { return {}; }

bool SqliteProgressStore::recordFluencyCheck(std::int64_t, const FluencyCheckRecord&) { return false; }

std::vector<FluencyCheckRecord> SqliteProgressStore::fluencyChecks(std::int64_t) const { return {}; }

}  // namespace mathdrill
