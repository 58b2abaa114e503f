// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/operand_store.h"

#include "engine/numbers.h"

namespace mathdrill {

// Every value goes through its slot's text, so a read gives back the number as numberText wrote
// it, not necessarily the exact double stored.
double OperandStore::read(int slot) const { return numericReading(text(slot)); }

void OperandStore::write(int slot, double value) { setText(slot, numberText(value)); }

}  // namespace mathdrill
