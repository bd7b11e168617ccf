// WorkCounters: main-thread counts.
#include "engine/core/WorkCounters.h"

#include "engine/core/MainThread.h"

namespace engine {

namespace {
WorkCounts g_counts;  // written by the main thread only
}

WorkCounts WorkCounters::Counts() { return g_counts; }

void WorkCounters::CountFileOperation() {
  if (MainThread::IsMainThread()) ++g_counts.fileOperations;
}

void WorkCounters::CountDateParse() {
  if (MainThread::IsMainThread()) ++g_counts.dateParses;
}

}  // namespace engine
