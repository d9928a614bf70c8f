// The pictures that an icon and a palette can become.
#pragma once

#include "art/IconUses.h"
#include "art/Picture.h"

namespace Art {

// The icon alone, inked, on nothing.
Picture PlainIcon(const IconUse& use, const Library& library);

// The icon glowing on a dark ground. The pair's name decides which kind of ground, and scatters its details.
Picture CardPicture(const IconUse& use, const Library& library);

// The illustration of a narrative event: the icon stands on a lit hill, between the trunks of a wood.
Picture ScenePicture(const IconUse& use, const Library& library);

} // namespace Art
