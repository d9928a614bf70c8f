// What things are worth to the player, in points of damage, by the power scale of docs/content.md. It is one judgement
// for all heroes, made from the effect lines alone.
#pragma once

#include <limits>

#include "core/Prelude.h"

namespace Vesk {
class CardEffect;
class InventoryItem;
} // namespace Vesk

namespace Vesk::Autoplay {

inline constexpr float ManaWorth = 4;

// The first of the choices offered with the greatest worth.
template <class T>
struct Best {
    T Choice{};
    float Worth = std::numeric_limits<float>::lowest();

    void Offer(T choice, float worth) {
        if (worth > Worth) *this = {std::move(choice), worth};
    }
};

// What one hit of a line with that value does for whoever it reaches; harm is negative.
float BenefitOf(const CardEffect& line, float value);

// Of having the card in the run's deck, its cost taken off.
float WorthInDeck(const Card& card);
float WorthOfUpgrading(const Card& card);
float WorthOf(const InventoryItem& item);

} // namespace Vesk::Autoplay
