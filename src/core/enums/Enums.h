// Every enumeration of the game. Their numbers are stored in profiles: a member keeps its number for good.
#pragma once

#include "core/enums/AttributeType.h"
#include "core/enums/CardEnums.h"
#include "core/enums/CombatantEnums.h"
#include "core/enums/EffectDescription.h"
#include "core/enums/EffectEnums.h"
#include "core/enums/StatusEnums.h"
#include "core/enums/TownEnums.h"
#include "core/enums/TutorialType.h"
#include "core/enums/WorldEnums.h"
