#pragma once
// The PC keyboard word (scan code * 256 + character) of the keys the suite reads.
#include <cstdint>

namespace platform::key {

constexpr uint16_t word(uint8_t scan, uint8_t ch) { return uint16_t(scan << 8 | ch); }

constexpr uint16_t kEnter = 0x1C0D;
constexpr uint16_t kTab = 0x0F09;
constexpr uint16_t kShiftTab = 0x0F00;
constexpr uint16_t kBackspace = 0x0E08;
constexpr uint16_t kEsc = 0x011B;
constexpr uint16_t kSpace = 0x3920;
constexpr uint16_t kHome = 0x4700;
constexpr uint16_t kUp = 0x4800;
constexpr uint16_t kPgUp = 0x4900;
constexpr uint16_t kLeft = 0x4B00;
constexpr uint16_t kCentre = 0x4C00;  // keypad 5 without NumLock
constexpr uint16_t kRight = 0x4D00;
constexpr uint16_t kEnd = 0x4F00;
constexpr uint16_t kDown = 0x5000;
constexpr uint16_t kPgDn = 0x5100;
constexpr uint16_t kIns = 0x5200;
constexpr uint16_t kDel = 0x5300;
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
constexpr uint16_t f(int n) { return word(uint8_t(58 + n), 0); }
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

}  // namespace platform::key
