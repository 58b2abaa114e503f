#pragma once
// Moved to the model layer.
#include "model/training_state.h"
