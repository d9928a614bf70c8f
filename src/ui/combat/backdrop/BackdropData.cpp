/*
 * Builds one layer of scenery as a box that carries its place, size and mirroring, with a plain or
 * swaying picture in it and, if it drifts, cloud movement.
 */
#include "ui/combat/backdrop/BackdropData.h"

#include "engine/ui/Widget.h"
#include "ui/combat/backdrop/BackdropElements.h"

namespace Vesk {

Ref<Node> BackdropPiece::Build(Node& parent) const {
    const auto box = Box(parent, Picture.Path()).Size(Picture.Size() * Scale).At(At);
    if (Flipped) box->Scale.X = -1;
    if (Sways) {
        Make<SkewedImage>(box, Picture).Fill();
    } else {
        box.With<Image>(Picture);
    }
    if (Drift != 0) box.With<UICloudMovement>(Drift);
    return box;
}

} // namespace Vesk
