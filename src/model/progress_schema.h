// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout of the progress file and the steps that bring a file of any earlier layout up to date.
// Each step takes the file from version i to version i + 1; `PRAGMA user_version` holds the version.

#include <cstdint>
#include <span>

namespace mathdrill {

// 'MDPS' in the file header, so that a stranger's SQLite file is never taken for ours.
inline constexpr std::int32_t kProgressApplicationId = 0x4D445053;

// The statements of each step, in order; step i (counted from 0) upgrades version i to i + 1.
std::span<const std::span<const char* const>> progressSchemaSteps();

// The names of the tables the steps make, for looking into a file before using it.
std::span<const char* const> progressTables();

// The version this program writes: the number of steps.
int progressSchemaVersion();

}  // namespace mathdrill
