#pragma once
// Upgrades of content written by older programs, run on every read.

namespace tarvex {

// Rewrites the load-combination record from its older form (count at byte
// 10, twelve 4-byte masks from byte 12) into the current one, unless its
// layout bit says it is current already.
void UpgradeCombinationRecord();

// Once per model (ModelHeader byte 937): older rigid and inclined supports
// kept all three vector components in the support record, guides and
// linestops had no stiffness text.
void UpgradeElementRecords();

}  // namespace tarvex
