#include "voxel/structure/grouping.h"

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <utility>

namespace VOX {
namespace {

/// A breadth-first search through the components of one body.
class GroupSearch {
 public:
  explicit GroupSearch(ChunkMap& chunks) {
    int count = 0;
    for (const auto& chunk : chunks.All()) {
      chunk->firstComponent = count;
      count += int(chunk->ChunkComponents.size());
    }
    visited.resize(count);
    queue.reserve(count);
  }

  bool IsVisited(const Chunk& chunk, size_t index) const {
    return visited[chunk.firstComponent + index] != 0;
  }

  ComponentGroup GroupOf(Chunk& chunk, size_t index) {
    queue.clear();
    Visit(chunk, index);
    for (size_t next = 0; next < queue.size(); ++next) GetConnectedNeighborComponents(queue[next]);

    ComponentGroup group;
    group.members.reserve(queue.size());
    for (const auto [owner, component] : queue) {
      group.members.push_back({owner, component->Id()});
      group.voxelCount += component->VoxelCount();
      group.isGrounded |= component->IsWelded();
    }
    return group;
  }

 private:
  struct Node {
    Chunk* chunk;
    const ChunkComponent* component;
  };

  void Visit(Chunk& chunk, size_t index) {
    visited[chunk.firstComponent + index] = 1;
    queue.push_back({&chunk, &chunk.ChunkComponents[index]});
  }

  void GetConnectedNeighborComponents(Node node) {
    for (const Face face : kSearchOrder) {
      Chunk* other = node.chunk->Neighbour(face);
      if (other == nullptr || !node.component->Column(face)) continue;
      for (size_t i = 0; i < other->ChunkComponents.size(); ++i) {
        if (!IsVisited(*other, i) && node.component->CanConnect(face, other->ChunkComponents[i]))
          Visit(*other, i);
      }
    }
  }

  std::vector<uint8_t> visited;
  std::vector<Node> queue;
};

/// A component, as its place in its chunk.
struct Place {
  Chunk* chunk;
  size_t index;

  const ChunkComponent& Component() const { return chunk->ChunkComponents[index]; }
  bool operator==(const Place&) const = default;
};

struct PlaceHash {
  size_t operator()(const Place& place) const {
    return std::hash<const void*>()(place.chunk) * 31 + place.index;
  }
};

using PlaceSet = std::unordered_set<Place, PlaceHash>;

/// Where links may have been cut. A voxel that goes marks the chunk next door that it touched, so every link
/// that is cut ends in a dirty chunk.
PlaceSet EndsOfCutLinks(std::span<Chunk* const> changed) {
  PlaceSet ends;
  for (Chunk* chunk : changed) {
    for (size_t i = 0; i < chunk->ChunkComponents.size(); ++i) ends.insert({chunk, i});
  }
  return ends;
}

}  // namespace

bool HoldsTogether(std::span<Chunk* const> changed, size_t mostComponents) {
  // Every group that a change may have cut off holds one of these ends, so the body holds together if a
  // search from one end meets all the others.
  const PlaceSet ends = EndsOfCutLinks(changed);
  if (ends.size() <= 1) return true;

  PlaceSet seen{*ends.begin()};
  std::vector<Place> queue{*ends.begin()};
  size_t endsMet = 1;
  for (size_t next = 0; next < queue.size() && queue.size() <= mostComponents; ++next) {
    const Place place = queue[next];
    for (const Face face : kSearchOrder) {
      Chunk* other = place.chunk->Neighbour(face);
      if (other == nullptr || !place.Component().Column(face)) continue;
      for (size_t i = 0; i < other->ChunkComponents.size(); ++i) {
        const Place reached{other, i};
        if (!place.Component().CanConnect(face, reached.Component()) || !seen.insert(reached).second)
          continue;
        queue.push_back(reached);
        if (ends.contains(reached) && ++endsMet == ends.size()) return true;
      }
    }
  }
  return false;
}

bool CheckIfIsWeldedJob::Execute() const {
  // Only here does a component become welded, so those above the lowest row of chunks never are, and the walk
  // needn't touch them.
  bool anyWelded = false;
  for (const auto& chunk : Chunks.All()) {
    if (chunk->Cell.y != 0) continue;
    for (ChunkComponent& component : chunk->ChunkComponents) {
      component.SetIsWelded(component.BotFaceColumn().has_value());
      anyWelded |= component.IsWelded();
    }
  }
  return anyWelded;
}

std::vector<ComponentGroup> FindMasterConnectedComponentJob::Execute() const {
  std::vector<ComponentGroup> groups;
  GroupSearch search(chunkMap);
  for (const auto& chunk : chunkMap.All()) {
    for (size_t i = 0; i < chunk->ChunkComponents.size(); ++i) {
      if (!search.IsVisited(*chunk, i)) groups.push_back(search.GroupOf(*chunk, i));
    }
  }
  std::ranges::stable_sort(groups, std::greater(), [](const ComponentGroup& group) {
    return std::pair(group.isGrounded, group.voxelCount);
  });
  return groups;
}

}  // namespace VOX
