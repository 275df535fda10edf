/*
 * Turns a parsed voxel file into a model of chunks, and a model back into voxels or into one mesh.
 * Bake finds the box around the voxels, shifts it to the origin, sorts the voxels into chunks and
 * adds the palette as a texture. Unpack writes the chunks into a map of voxel stores, and
 * BuildModelMesh meshes that map chunk by chunk and joins the results. Colours travel as texture
 * coordinates into the palette.
 */
#include "voxel/baking/baked_model.h"

#include <algorithm>

#include "engine/base/files.h"
#include "voxel/baking/vox_file.h"
#include "voxel/meshing/chunk_mesh_construct_job.h"
#include "voxel/model/chunk_map.h"
#include "voxel/model/connect_rect.h"

namespace VOX {
namespace {

using namespace ChunkUtil;

/// Each cell's index in the palette, counted from 1. Air is 0.
using ChunkColors = std::array<uint16_t, ChunkConfig::ChunkCubeSize>;

constexpr int kPaletteWidth = 256;

std::shared_ptr<const Material> PaletteMaterial(const VoxFile& file) {
  // One texel for each colour. Point filtering keeps neighbouring colours from blending.
  auto texture = std::make_shared<Texture>(Int2(kPaletteWidth, 1), Texture::Filter::Point);
  std::ranges::copy(file.palette, texture->EditPixels().begin());
  return std::make_shared<Material>(Material{.mainTexture = texture, .cellSize = ChunkConfig::VoxelScale});
}

BakedChunkData BakeChunk(Int3 key, const ChunkColors& colors) {
  BakedChunkData chunk{.Cell = key};
  const size_t count = colors.size() - std::ranges::count(colors, 0);
  chunk.VoxelCellByte3s.reserve(count);
  chunk.Uvs.reserve(count);
  for (int index = 0; index < int(colors.size()); ++index) {
    if (colors[index] == 0) continue;
    chunk.VoxelCellByte3s.emplace_back(ToLocalPos(index));
    // Aims at the middle of the colour's texel: index 1 gives 0.5 / 256, in the first texel, and
    // index 256 gives 255.5 / 256, in the last.
    chunk.Uvs.emplace_back((float(colors[index]) - 0.5f) / kPaletteWidth, 0.5f);
  }
  return chunk;
}

/// `shift` takes the file's cells into `box`.
std::vector<BakedChunkData> BakeChunks(const VoxFile& file, Int3 shift, ConnectRect box) {
  const Int3 firstKey = GetChunkCell(box.Min);
  // Both ends count, hence the 1: keys from -1 to 1 make 3.
  const Int3 keys = GetChunkCell(box.Max) - firstKey + 1;

  // A place stays null until a voxel falls into it, so empty chunks cost no colours and are not
  // baked.
  std::vector<std::unique_ptr<ChunkColors>> grid(keys.x * keys.y * keys.z);
  for (const VoxFile::Entry voxel : file.voxels) {
    const Int3 cell = voxel.Cell() + shift;
    const Int3 place = GetChunkCell(cell) - firstKey;
    // x runs fastest, then z, then y. The loop below undoes this: with 2 keys on each axis, place
    // (1, 0, 1) is index 3, and 3 gives back x = 1, y = 0, z = 1.
    auto& colors = grid[place.x + keys.x * (place.z + keys.z * place.y)];
    // The new array is zeroed, so it starts as air. If a cell is listed twice, the later colour
    // wins.
    if (!colors) colors = std::make_unique<ChunkColors>();
    (*colors)[ToFlatIndex(GetLocalCell(cell))] = voxel.color + 1;
  }

  std::vector<BakedChunkData> chunks;
  for (int i = 0; i < int(grid.size()); ++i) {
    const Int3 place(i % keys.x, i / (keys.x * keys.z), i / keys.x % keys.z);
    if (grid[i]) chunks.push_back(BakeChunk(firstKey + place, *grid[i]));
  }
  return chunks;
}

void Append(MeshData& whole, const MeshData& part, Vec3 offset) {
  const auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
  // Has to run before the positions are added, as their count so far is what the part's indices
  // are moved by.
  for (const uint32_t index : part.indices) whole.indices.push_back(uint32_t(whole.positions.size()) + index);
  for (const Vec3 position : part.positions)
    whole.positions.push_back((position + offset) * ChunkConfig::VoxelScale);
  append(whole.texcoords, part.texcoords);
  append(whole.normals, part.normals);
}

}  // namespace

std::shared_ptr<const BakedModel> LoadVox(const std::filesystem::path& file) {
  return Bake(VoxFile::Parse(ReadFile(file), file));
}

std::shared_ptr<const BakedModel> Bake(const VoxFile& file) {
  ConnectRect used = ConnectRect::Default();
  // Needs at least one voxel, or the box would enclose nothing.
  for (const VoxFile::Entry voxel : file.voxels) used.Enclose(voxel.Cell());
  // The 1 makes it the middle of the cells' extent, rounded to a whole cell: x from 0 to 3 gives
  // 2, and the cells then run from -2 to 1.
  const Int3 middle = (used.Min + used.Max + 1) / 2;
  const Int3 shift = -Int3(middle.x, used.Min.y, middle.z);
  const ConnectRect box{used.Min + shift, used.Max + shift};

  auto model = std::make_shared<BakedModel>();
  model->chunks = BakeChunks(file, shift, box);
  model->material = PaletteMaterial(file);
  // The highest cell's far corner is the near corner of the next one.
  model->bounds = {GetCorner(box.Min), GetCorner(box.Max + 1)};
  // Counted after baking, so a cell that the file lists twice counts once.
  for (const BakedChunkData& chunk : model->chunks) model->voxelCount += int(chunk.Uvs.size());
  return model;
}

ChunkMap Unpack(const BakedModel& model) {
  ChunkMap chunks;
  for (const BakedChunkData& baked : model.chunks) baked.WriteTo(chunks.Add(baked.Cell).VoxelData);
  return chunks;
}

MeshData BuildModelMesh(const BakedModel& model, Underside underside) {
  const ChunkMap chunks = Unpack(model);
  const Texture& palette = *model.material->mainTexture;
  MeshData whole;
  for (const auto& chunk : chunks.All()) {
    // Meshed in whole voxels and scaled once it is in place, so that chunks meet without a crack.
    const ChunkMeshConstructJob job{
        *chunk, {palette.Pixels(), palette.Size()}, 1, underside == Underside::Omit};
    Append(whole, TrianglesOf(job.Execute()), GetFirstCell(chunk->Cell));
  }
  return whole;
}

}  // namespace VOX
