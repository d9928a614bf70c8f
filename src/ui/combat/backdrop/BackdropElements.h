// The parts of a backdrop that move or vary from fight to fight.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/ui/Image.h"

namespace Vesk {

class ICombatBackgroundElement {
public:
    virtual ~ICombatBackgroundElement() = default;
    virtual void OnDisplayed() = 0;
    virtual void OnHidden() {}
};

// Shows a few of its objects, chosen anew for each fight.
class RandomSelectorAtStart : public Component, public ICombatBackgroundElement {
public:
    RandomSelectorAtStart(std::vector<Ref<Engine::Node>> objects, int min, int max)
        : _RandomObjects(std::move(objects)), _MinNumberActive(min), _MaxNumberActive(max) {}

    void OnDisplayed() override;

private:
    std::vector<Ref<Engine::Node>> _RandomObjects;
    int _MinNumberActive;
    int _MaxNumberActive;
};

// Plays the particles on its node for as long as the fight lasts.
class UIStartParticlesOnShow : public Component, public ICombatBackgroundElement {
public:
    void OnDisplayed() override;
    void OnHidden() override;
};

// Fog that thickens along the map, and drains the colour from the scenery around it. Rarely, something looks out of it.
class UIFogLayer : public Component, public ICombatBackgroundElement {
public:
    void OnDisplayed() override;
    void OnHidden() override;

    std::vector<Ref<Engine::Node>> FogImages;
    Ref<Engine::Node> ScoutCreature;

private:
    Routine ShowCreatureAfter(float seconds);
};

// Travels across the screen, round and round. All clouds go the same way.
class UICloudMovement : public Component, public ICombatBackgroundElement {
public:
    explicit UICloudMovement(float speed) : _Speed(speed) {}

    void OnDisplayed() override;

protected:
    void Update() override;

private:
    float _Speed;
    float _Velocity = 0;
};

// A picture that sways below its top edge.
class SkewedImage : public Image, public ICombatBackgroundElement {
public:
    using Image::Image;

    void OnDisplayed() override;
    void OnHidden() override;

    float Frequency = 0.13f;

protected:
    void Update() override;

private:
    void SetSway(float distance);

    float _Offset = 0;
    bool _IsSwaying = false;
};

} // namespace Vesk
