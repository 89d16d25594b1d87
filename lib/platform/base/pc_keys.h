#pragma once
// The suite's one key table: the PC keyboard word (scan code * 256 + character) and the
// scan codes of the keys the programs read. Every other name of a key derives from these.
#include <cstdint>

namespace platform::key {

// Scan codes (the word's high byte) of the keys the programs test.
namespace scan {
constexpr uint8_t kEsc = 1, kBackspace = 14, kTab = 15, kEnter = 28, kSpace = 57;
constexpr uint8_t kAltR = 19, kAltP = 25, kAltS = 31, kAltD = 32, kAltJ = 36, kAltZ = 44;
constexpr uint8_t kAltX = 45, kAltV = 47, kAltN = 49;
constexpr uint8_t kAltG = 34;
constexpr uint8_t kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63;
constexpr uint8_t kF6 = 64, kF7 = 65, kF8 = 66, kF9 = 67, kF10 = 68;
constexpr uint8_t kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kCentre = 76, kRight = 77;
constexpr uint8_t kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
}  // namespace scan

constexpr uint16_t word(uint8_t scan, uint8_t ch) { return uint16_t(scan << 8 | ch); }
constexpr uint8_t scanOf(uint16_t word) { return uint8_t(word >> 8); }
constexpr uint8_t charOf(uint16_t word) { return uint8_t(word & 0xFF); }

constexpr uint16_t kEnter = word(scan::kEnter, 13);
constexpr uint16_t kTab = word(scan::kTab, 9);
constexpr uint16_t kShiftTab = word(scan::kTab, 0);
constexpr uint16_t kBackspace = word(scan::kBackspace, 8);
constexpr uint16_t kEsc = word(scan::kEsc, 27);
constexpr uint16_t kSpace = word(scan::kSpace, ' ');
constexpr uint16_t kHome = word(scan::kHome, 0);
constexpr uint16_t kUp = word(scan::kUp, 0);
constexpr uint16_t kPgUp = word(scan::kPgUp, 0);
constexpr uint16_t kLeft = word(scan::kLeft, 0);
constexpr uint16_t kCentre = word(scan::kCentre, 0);  // keypad 5 without NumLock
constexpr uint16_t kRight = word(scan::kRight, 0);
constexpr uint16_t kEnd = word(scan::kEnd, 0);
constexpr uint16_t kDown = word(scan::kDown, 0);
constexpr uint16_t kPgDn = word(scan::kPgDn, 0);
constexpr uint16_t kIns = word(scan::kIns, 0);
constexpr uint16_t kDel = word(scan::kDel, 0);
// Shift+arrows as the enhanced keyboard BIOS reports them without NumLock: the keypad
// digits (the suite's field editors read them as shifted arrows).
constexpr uint16_t kShiftHome = 0x4737;
constexpr uint16_t kShiftUp = 0x4838;
constexpr uint16_t kShiftPgUp = 0x4939;
constexpr uint16_t kShiftLeft = 0x4B34;
constexpr uint16_t kShiftRight = 0x4D36;
constexpr uint16_t kShiftEnd = 0x4F31;
constexpr uint16_t kShiftDown = 0x5032;
constexpr uint16_t kShiftPgDn = 0x5133;
// Ctrl+keys with their own words.
constexpr uint16_t kCtrlLeft = 0x7300;
constexpr uint16_t kCtrlRight = 0x7400;
constexpr uint16_t kCtrlEnd = 0x7500;
constexpr uint16_t kCtrlPgDn = 0x7600;
constexpr uint16_t kCtrlHome = 0x7700;
constexpr uint16_t kCtrlPgUp = 0x8400;
constexpr uint16_t kCtrlEnter = 0x1C0A;
constexpr uint16_t kCtrlBackspace = 0x0E7F;

// F1..F10 (n = 1..10); Shift, Ctrl and Alt forms as the BIOS numbers them.
constexpr uint16_t f(int n) { return word(uint8_t(scan::kF1 - 1 + n), 0); }
constexpr uint16_t shiftF(int n) { return word(uint8_t(83 + n), 0); }
constexpr uint16_t ctrlF(int n) { return word(uint8_t(93 + n), 0); }
constexpr uint16_t altF(int n) { return word(uint8_t(103 + n), 0); }
// F11/F12 are not read by the suite but arrive from terminals; give them their words.
constexpr uint16_t kF11 = 0x8500;
constexpr uint16_t kF12 = 0x8600;

// Scan code of the key that types this ASCII character on a US PC keyboard, 0 if none.
uint8_t scanOfChar(uint8_t ch);
// The word for a typed ASCII character (control characters included: Ctrl+letter).
uint16_t ofChar(uint8_t ch);
// Alt+character: the scan code of the key and character 0 (Alt-X is 0x2D00); 0 when the
// key has no Alt form.
uint16_t alt(uint8_t ch);

// Modifiers held with a key.
enum Mod : unsigned { kShiftMod = 1, kAltMod = 2, kCtrlMod = 4, kMetaMod = 8 };
// A cursor, editing or function key's word (its plain form) with modifiers, as the enhanced
// keyboard BIOS reports it; other words come back unchanged.
uint16_t withMods(uint16_t word, unsigned mods);
// A character key (ASCII code, as typed: already shifted) with modifiers; 0 beyond ASCII.
uint16_t charWithMods(uint32_t code, unsigned mods);

}  // namespace platform::key
