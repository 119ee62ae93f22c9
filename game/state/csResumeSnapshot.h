#pragma once

// The battle resume snapshot kept in the preference store while a mission runs.
namespace csResumeSnapshot {

// Zeroes the wave, buff count, gold and hull of the snapshot and the reward counts of both
// buckets: nothing is offered for resume afterwards.
void Clear();

}  // namespace csResumeSnapshot
