// The small components of the portal screen.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/assets/Sprite.h"

namespace Vesk {

// Shows its node from a depth on.
class DisableThisPerDepth : public Component {
public:
    explicit DisableThisPerDepth(int minimumDepth) : _MinimumDepth(minimumDepth) {}

protected:
    void Start() override;

private:
    void Refresh();

    int _MinimumDepth;
};

// Gives the image on its node the Vortex's picture, which changes with every consecutive win there.
class DiRozaziMapImage : public Component {
protected:
    void Awake() override;
};

// A line of the detail panel.
class UIPortalMapRingMapPreviewRow : public Component {
public:
    // An enemy's portrait has a border; a weather or an idol has none.
    explicit UIPortalMapRingMapPreviewRow(bool isEnemy) : _IsEnemy(isEnemy) {}

    void Show(Sprite picture, std::string_view name);

protected:
    void BuildLayout() override;

private:
    bool _IsEnemy;
    Wired<Image> _MainImage;
    Wired<Text> _Text;
};

} // namespace Vesk
