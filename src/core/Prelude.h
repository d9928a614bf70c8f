// What nearly every file of the game needs of the engine, and the names of the game's two shared objects.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/base/Reset.h"
#include "engine/base/Time.h"
#include "engine/localization/Localization.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Engine {
class AudioSource;
class ClipPlayer;
class Image;
class LayoutGroup;
class ParticleSystem;
class Text;
} // namespace Engine

namespace Vesk {

using namespace Engine;

class Card;
class Entity;

using CardPtr = Shared<Card>;
using EntityPtr = Shared<Entity>;

} // namespace Vesk
