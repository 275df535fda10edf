#pragma once

#include <cstdint>

namespace Content {

/// 0xRRGGBB, where zero is an empty cell.
enum class Colour : std::uint32_t {};

/// The one paint box that every model draws from, which is what makes them look like one set of toys.
inline constexpr Colour kAir{0};
inline constexpr Colour kWhite{0xfbf8f0}, kCream{0xffebbd}, kMist{0xdfe5ee}, kStone{0xb9c2d2},
    kGrey{0x8b96ad}, kSlate{0x56617e}, kInk{0x2d3350};
inline constexpr Colour kRed{0xee4238}, kCrimson{0xbf2c39}, kCoral{0xff7f62}, kPink{0xff93bd},
    kOrange{0xff8d24}, kGold{0xffbd24}, kYellow{0xffe04d};
inline constexpr Colour kLime{0xa6df4e}, kGrass{0x7ccb47}, kGreen{0x45ad49}, kPine{0x21865a}, kMint{0x8ceacb},
    kTeal{0x1cb8ac}, kDeepTeal{0x128b92};
inline constexpr Colour kSnow{0xedf6ff}, kFrost{0xc9e8fb}, kIce{0x93dbfa}, kSky{0x52bdf5}, kBlue{0x2f84e8},
    kNavy{0x2853ad}, kLilac{0xb79cf5}, kViolet{0x8059dc};
inline constexpr Colour kLawn{0x8ed653}, kAsphalt{0x78839c}, kSea{0x2aa9e6}, kShallows{0x55cdec},
    kCrag{0x8fa3d4};
inline constexpr Colour kSand{0xf7d891}, kDune{0xeebf70}, kOchre{0xe3a04f}, kClay{0xdf7a45}, kBrick{0xc4573a},
    kTimber{0xd0914f}, kWood{0xa5673a}, kBark{0x70432c};

}  // namespace Content
