#include "voxel/structure/grouping.h"

#include <algorithm>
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

}  // namespace

bool CheckIfIsWeldedJob::Execute() const {
  bool anyWelded = false;
  for (const auto& chunk : Chunks.All()) {
    for (ChunkComponent& component : chunk->ChunkComponents) {
      component.SetIsWelded(chunk->Cell.y == 0 && component.BotFaceColumn());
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
