#include <array>
#include <string_view>

#include "resources/parts.h"

// The program icon: a sphere in a beam of light, scattering it in all directions.
namespace lumora::resources::parts {
namespace {

using platform::IconColour;
using platform::IconTemplate;

constexpr std::array palette{
    IconColour{'.', 0x00000000},  // transparent
    IconColour{'K', 0xff1a1a40},  // the sphere's rim
    IconColour{'B', 0xff2a5ac8},  // the sphere
    IconColour{'L', 0xff6f9cf0},  // its lit side
    IconColour{'W', 0xfff4f8ff},  // the highlight
    IconColour{'Y', 0xfff0c020},  // the incident beam
    IconColour{'O', 0xffe07818},  // scattered light
};

constexpr std::array<std::string_view, 32> rows{
    "...................O............", "...................O............", "...................O............",
    "...................O............", "...................O............", "........O..........O..........O.",
    "........OO.......KKKKK.......OO.", ".........OO....KKBBBBBKK....OO..", "..........OO.KKLLLLBBBBBKK.OO...",
    "...........OKLLLLLLLBBBBBBKO....", "............KLLLWLLLLBBBBBK.....", "...........KLLLWWWLLLBBBBBBK....",
    "...........KLLWWWWWLLBBBBBBK....", "..........KBLLLWWWLLLBBBBBBBK...", "YYYYYYYYYYKBLLLLWLLLLBBBBBBBK...",
    "YYYYYYYYYYKBBLLLLLLLBBBBBBBBK...", "YYYYYYYYYYKBBBLLLLLBBBBBBBBBK...", "..........KBBBBBBBBBBBBBBBBBK...",
    "...........KBBBBBBBBBBBBBBBK....", "...........KBBBBBBBBBBBBBBBK....", "............KBBBBBBBBBBBBBK.....",
    "...........OKBBBBBBBBBBBBBKO....", "..........OO.KKBBBBBBBBBKK.OO...", ".........OO....KKBBBBBKK....OO..",
    "........OO.......KKKKK.......OO.", "........O..........O..........O.", "...................O............",
    "...................O............", "...................O............", "...................O............",
    "...................O............", "................................",
};

constexpr std::array all{IconTemplate{"LUMORA_1", palette, rows}};

}  // namespace

std::span<const IconTemplate> icons() { return all; }

}  // namespace lumora::resources::parts
