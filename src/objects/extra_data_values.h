#pragma once
// Values that element data start from and that their records name.
namespace tarvex {

// The two stiffnesses that records write as "Rigid" and "Free".
inline constexpr float kRigidStiffness = 1.0e10f;
inline constexpr float kFreeStiffness = 1.0f;

// Where on its element an item sits when nothing else was given.
inline constexpr const char* kDefaultLocation = "Near";

}  // namespace tarvex
