// The links of a map: paths that branch but do not cross, and lead past every gap.
#include "core/ExtensionMethods.h"
#include "run/map/MapCreator.h"
#include "run/map/MapCreatorConfiguration.h"

namespace Vesk {

namespace {

using Nodes = std::vector<MapNode*>;

// A budget buys one link for each full hundred, and a chance of one more with the rest.
constexpr float OneLink = 100;

bool Affords(float budget) { return budget >= OneLink || budget >= float(MapCreator::MapRandom.Next(0, 100)); }

auto DistanceFrom(const MapNode& node) {
    return [&node](const MapNode* other) { return std::abs(other->GenPercentageInLayer - node.GenPercentageInLayer); };
}

MapNode& NearestIn(int layer, const MapNode& node) {
    return *MinBy(MapCreatorData::MapNodesByLayer[layer], DistanceFrom(node));
}

// A node may share its neighbour's outermost target, but not reach past it.
Nodes FindPossibleTargets(const MapNode& node) {
    const auto& layers = MapCreatorData::MapNodesByLayer;
    if (node.Layer + 1 == std::ssize(layers)) return {};
    if (node.Layer + 2 == std::ssize(layers)) return layers.back();

    const Nodes& row = layers[node.Layer];
    float min = std::max(-1.0f, node.GenMinTargetPercent);
    float max = std::min(101.0f, node.GenMaxTargetPercent);
    if (const int left = node.GenPositionInLayer - 1; left >= 0) {
        for (const MapNode* taken : row[left]->NextNodes) min = std::max(min, taken->GenPercentageInLayer - 1);
    }
    if (const int right = node.GenPositionInLayer + 1; right < std::ssize(row)) {
        for (const MapNode* taken : row[right]->NextNodes) max = std::min(max, taken->GenPercentageInLayer + 1);
    }

    Nodes targets;
    for (MapNode* next : layers[node.Layer + 1]) {
        if (min < next->GenPercentageInLayer && next->GenPercentageInLayer < max) targets.push_back(next);
    }
    if (targets.empty()) targets.push_back(&NearestIn(node.Layer + 1, node));
    return targets;
}

// Each link goes to whichever target `arrange` has put first.
void SpendOnLinks(float budget, MapNode& node, Nodes& targets, auto arrange) {
    for (; budget > 0 && !targets.empty(); budget -= OneLink) {
        if (!Affords(budget)) continue;
        arrange();
        MapCreator::AttachNodes(node, *targets.front());
        targets.erase(targets.begin());
    }
}

void Bypass(MapNode& gap) {
    for (MapNode* before : gap.PreviousNodes) {
        for (MapNode* after : gap.NextNodes) MapCreator::AttachNodes(*before, *after);
    }
    for (MapNode* before : std::exchange(gap.PreviousNodes, {})) std::erase(before->NextNodes, &gap);
    for (MapNode* after : std::exchange(gap.NextNodes, {})) std::erase(after->PreviousNodes, &gap);
}

} // namespace

void MapCreator::AttachNodes(MapNode& nodeFromLowLayer, MapNode& nodeFromHighLayer) {
    nodeFromLowLayer.NextNodes.push_back(&nodeFromHighLayer);
    nodeFromHighLayer.PreviousNodes.push_back(&nodeFromLowLayer);
}

void MapCreator::LinkNodes() const {
    Nodes order;
    for (MapNode& node : MapCreatorData::MapNodes) order.push_back(&node);
    Shuffle(order, MapRandom);
    for (MapNode* node : order) LinkOnward(*node);
}

void MapCreator::LinkOnward(MapNode& node) const {
    const auto ofLayer = [&](const std::vector<float>& budgets) { return budgets[node.Layer % budgets.size()]; };
    const bool isGap = node.Type == MapType::Empty;
    Nodes targets = FindPossibleTargets(node);

    const float forward = isGap ? OneLink : ofLayer(_Config.ChanceToGenArrowForward);
    SpendOnLinks(forward, node, targets, [&] { std::ranges::stable_sort(targets, {}, DistanceFrom(node)); });

    const float random = isGap ? 0 : ofLayer(_Config.ChanceToGenArrowRandom);
    SpendOnLinks(node.NextNodes.empty() ? std::max(random, OneLink) : random, node, targets,
                 [&] { Shuffle(targets, MapRandom); });
}

// From the top down, so that a gap hands on the links that it has only just been given.
void MapCreator::MendPaths() {
    for (int i = int(MapCreatorData::MapNodes.size()) - 2; i >= 1; --i) {
        MapNode& node = MapCreatorData::MapNodes[i];
        if (node.PreviousNodes.empty()) AttachNodes(NearestIn(node.Layer - 1, node), node);
        if (node.Type == MapType::Empty) Bypass(node);
    }
}

} // namespace Vesk
