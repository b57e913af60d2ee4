#pragma once

#include "model/records/InventoryRecords.h"
#include "model/records/PlayerRecords.h"
#include "model/records/ProgressRecords.h"
#include "model/records/PvPRecords.h"
