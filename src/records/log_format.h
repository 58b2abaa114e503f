#pragma once
// Moved to the model layer.
#include "model/log_format.h"
