// Terminal bytes to PC keyboard words, for the terminals the suite is used on.
#include "platform/display/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/base/pc_keys.h"
#include "platform/display/terminfo/terminfo.h"
#include "tests/support/case_names.h"

namespace {

using platform::InputEvent;
using platform::KeyDecoder;
using platform::MouseReport;
namespace key = platform::key;

// Feeds the bytes and drains every event they produced. flush stands for the time-out after the
// last byte; without it an unfinished sequence stays in d, and the next call can complete it.
std::vector<InputEvent> decodeAll(KeyDecoder& d, std::string_view bytes, bool flush = true) {
  d.feed(bytes);
  if (flush) d.flush();
  std::vector<InputEvent> out;
  InputEvent e{};
  while (d.next(e)) out.push_back(e);
  return out;
}

// Mouse events are dropped here, so an empty result means no keys, not no events.
std::vector<uint16_t> words(const std::vector<InputEvent>& events) {
  std::vector<uint16_t> w;
  for (const auto& e : events)
    if (e.kind == InputEvent::Key) w.push_back(e.word);
  return w;
}

struct Case {
  const char* bytes;
  // The scan code is in the high byte and the character in the low one. 'a' is 0x1E61 and 'A' is
  // 0x1E41, the same key with another character; Alt-x is 0x2D00, the scan code of 'x' (0x2D78)
  // with no character.
  uint16_t word;
};

// What terminals send, in keypad-transmit mode or not, with xterm's modifier forms.
const Case kSequences[] = {
    {"a", 0x1E61},
    {"A", 0x1E41},
    {"z", 0x2C7A},
    {"x", 0x2D78},
    {"1", 0x0231},
    {"0", 0x0B30},
    {"!", 0x0221},
    {" ", 0x3920},
    {"/", 0x352F},
    {".", 0x342E},
    {"-", 0x0C2D},
    {",", 0x332C},
    {"\r", key::kEnter},
    {"\t", key::kTab},
    {"\x7f", key::kBackspace},
    {"\b", key::kBackspace},
    {"\x01", 0x1E01},
    {"\x1a", 0x2C1A},
    {"\x1b[A", key::kUp},
    {"\x1bOA", key::kUp},
    {"\x1b[B", key::kDown},
    {"\x1b[C", key::kRight},
    {"\x1b[D", key::kLeft},
    {"\x1b[H", key::kHome},
    {"\x1b[F", key::kEnd},
    {"\x1bOH", key::kHome},
    {"\x1bOF", key::kEnd},
    {"\x1b[1~", key::kHome},
    {"\x1b[4~", key::kEnd},
    {"\x1b[7~", key::kHome},
    {"\x1b[8~", key::kEnd},
    {"\x1b[2~", key::kIns},
    {"\x1b[3~", key::kDel},
    {"\x1b[5~", key::kPgUp},
    {"\x1b[6~", key::kPgDn},
    {"\x1b[Z", key::kShiftTab},
    {"\x1bOP", key::f(1)},
    {"\x1bOQ", key::f(2)},
    {"\x1bOR", key::f(3)},
    {"\x1bOS", key::f(4)},
    {"\x1b[11~", key::f(1)},
    {"\x1b[15~", key::f(5)},
    {"\x1b[17~", key::f(6)},
    {"\x1b[21~", key::f(10)},
    {"\x1b[[A", key::f(1)},
    {"\x1b[[E", key::f(5)},
    {"\x1b[1;2A", key::kShiftUp},
    {"\x1b[1;2B", key::kShiftDown},
    {"\x1b[1;2C", key::kShiftRight},
    {"\x1b[1;2D", key::kShiftLeft},
    {"\x1bO2A", key::kShiftUp},
    {"\x1b[1;5D", key::kCtrlLeft},
    {"\x1b[1;5C", key::kCtrlRight},
    {"\x1b[1;3B", 0xA000},
    {"\x1b[5;5~", key::kCtrlPgUp},
    {"\x1b[3;2~", 0x532E},
    {"\x1b[1;2P", key::shiftF(1)},
    {"\x1b[15;5~", key::ctrlF(5)},
    {"\x1b[21;3~", key::altF(10)},
    {"\x1b\x1b[A", 0x9800},
    {"\x1b\x1bOP", key::altF(1)},
    {"\x1bOM", key::kEnter},
    {"\x1bOE", key::kCentre},
    {"\x1b[E", key::kCentre},
    {"\x1b[G", key::kCentre},
    {"\x1bx", 0x2D00},
    {"\x1bX", 0x2D00},
    {"\x1bz", 0x2C00},
    {"\x1bs", 0x1F00},
    {"\x1b"
     "d",
     0x2000},
    {"\x1b"
     "1",
     0x7800},
    {"\x1b\r", 0x1C00},
    {"\x1b[120;3u", 0x2D00},
    {"\x1b[27;3;120~", 0x2D00},
    {"\x1b[97;5u", 0x1E01},
    {"\xc3\xa9", 0x0082},
    {"\xc2\xb0", 0x00F8},
};

class Decoder : public ::testing::TestWithParam<const char*> {
 protected:
  platform::TermCaps caps = platform::loadTermCaps(GetParam());
};

TEST_P(Decoder, KnowsTheTerminal) { ASSERT_TRUE(caps.known) << GetParam(); }

TEST_P(Decoder, TerminfoKeyStringsGiveTheirWords) {
  ASSERT_FALSE(caps.keys.empty());
  for (const auto& [bytes, word] : caps.keys) {
    // A new decoder for each string, so bytes left over from one cannot change the reading of the
    // next.
    KeyDecoder d(caps.keys, true);
    // Comparing with a vector of one word also catches a string that gives its key and then stray
    // characters.
    EXPECT_EQ(words(decodeAll(d, bytes)), std::vector<uint16_t>{word})
        << GetParam() << " " << ::testing::PrintToString(bytes);
  }
}

TEST_P(Decoder, SequencesOfEveryTerminalFamily) {
  for (const Case& c : kSequences) {
    KeyDecoder d(caps.keys, true);
    // The bytes pass as a C string and end at the first NUL, so a case in the table cannot contain
    // one.
    EXPECT_EQ(words(decodeAll(d, c.bytes)), std::vector<uint16_t>{c.word})
        << GetParam() << " " << ::testing::PrintToString(std::string(c.bytes));
  }
}

TEST_P(Decoder, FunctionKeysAndAltLettersTheSuiteReads) {
  KeyDecoder d(caps.keys, true);
  // The string for F1 differs between terminals, so it is taken from the terminal's own table; the
  // first one listed is enough.
  std::string f1;
  for (const auto& [bytes, word] : caps.keys)
    if (word == key::f(1) && f1.empty()) f1 = bytes;
  ASSERT_FALSE(f1.empty());
  // The literal is split before "d" because a hex escape takes every hex digit that follows, and d
  // is one. All five keys arrive in a single feed, so each sequence must end exactly where the
  // next begins.
  EXPECT_EQ(words(decodeAll(d, f1 + "\x1bx\x1bz\x1bs\x1b"
                                    "d")),
            (std::vector<uint16_t>{0x3B00, 0x2D00, 0x2C00, 0x1F00, 0x2000}));
}

INSTANTIATE_TEST_SUITE_P(Terms, Decoder,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen", "linux"),
                         namedBy([](const char* term) { return term; }));

TEST(Decoder, KeypadDigitsWhereTerminfoDoesNotNameTheKey) {
  // xterm's terminfo names the corner keys (ka1 ... kc3) as Home, PgUp, End, PgDn; without
  // such names the keypad's application strings are its digits.
  KeyDecoder d({}, true);
  // The low bytes are the characters themselves: p gives 0x30 '0', q gives 0x31 '1', y gives 0x39
  // '9', j gives '*' and n gives '.'.
  EXPECT_EQ(words(decodeAll(d, "\x1bOp\x1bOq\x1bOy\x1bOj\x1bOn")),
            (std::vector<uint16_t>{0x5230, 0x4F31, 0x4939, 0x372A, 0x532E}));
  KeyDecoder x(platform::loadTermCaps("xterm-256color").keys, true);
  // With xterm's table loaded the same y string is PgUp, so the terminal's own names win over the
  // built-in digits.
  EXPECT_EQ(words(decodeAll(x, "\x1bOy\x1bOs")), (std::vector<uint16_t>{key::kPgUp, key::kPgDn}));
}

TEST(DecoderTiming, LoneEscWaitsForTheTimeOut) {
  KeyDecoder d({}, true);
  // ESC alone may be the start of a longer sequence, so no event may come out until the flush says
  // that nothing follows.
  EXPECT_TRUE(decodeAll(d, "\x1b", false).empty());
  EXPECT_TRUE(d.hasPartial());
  d.flush();
  InputEvent e{};
  ASSERT_TRUE(d.next(e));
  EXPECT_EQ(e.word, key::kEsc);
  EXPECT_FALSE(d.hasPartial());
}

TEST(DecoderTiming, SequenceSplitAcrossReads) {
  KeyDecoder d({}, true);
  EXPECT_TRUE(decodeAll(d, "\x1b", false).empty());
  EXPECT_TRUE(decodeAll(d, "[1;", false).empty());
  // The three reads join to ESC [ 1 ; 2 A. The final letter completes the sequence, so the key
  // comes without a flush.
  EXPECT_EQ(words(decodeAll(d, "2A", false)), std::vector<uint16_t>{key::kShiftUp});
  EXPECT_FALSE(d.hasPartial());
}

TEST(DecoderTiming, TimeOutInsideASequenceGivesAltOfItsCharacter) {
  KeyDecoder d({}, true);
  // 0x1A00 and 0x1800 are the scan codes of the [ and O keys with no character, the form Alt keys
  // have. The second call uses the same decoder, so the first flush must have left nothing behind.
  EXPECT_EQ(words(decodeAll(d, "\x1b[")), std::vector<uint16_t>{0x1A00});
  EXPECT_EQ(words(decodeAll(d, "\x1bO")), std::vector<uint16_t>{0x1800});
}

TEST(DecoderTiming, TwoEscsAreTwoEscKeys) {
  KeyDecoder d({}, true);
  // Two ESCs can also begin an Alt sequence (ESC ESC [ A gives 0x9800), so it is the flush that
  // settles them as two separate keys.
  EXPECT_EQ(words(decodeAll(d, "\x1b\x1b")), (std::vector<uint16_t>{key::kEsc, key::kEsc}));
}

TEST(Decoder, SeveralKeysInOneRead) {
  KeyDecoder d(platform::loadTermCaps("xterm-256color").keys, true);
  // No flush is needed, since every key here is complete. The c after ESC O P must come out as a
  // letter and not be taken into the sequence.
  EXPECT_EQ(words(decodeAll(d, "ab\x1bOPc\x1b[B\r", false)),
            (std::vector<uint16_t>{0x1E61, 0x3062, 0x3B00, 0x2E63, key::kDown, key::kEnter}));
}

TEST(Decoder, MetaBitIsAltWithoutUtf8) {
  KeyDecoder d({}, false);
  // 0xF8 is 'x' (0x78) with the top bit (0x80) set.
  EXPECT_EQ(words(decodeAll(d, "\xf8")), std::vector<uint16_t>{0x2D00});  // Meta-x
  KeyDecoder u({}, true);
  // No UTF-8 character begins with 0xF8, so the byte falls back to the Meta reading even in UTF-8
  // mode.
  EXPECT_EQ(words(decodeAll(u, "\xf8")), std::vector<uint16_t>{0x2D00});  // not UTF-8 either
}

TEST(Decoder, RepliesAndUnknownSequencesAreNotKeys) {
  KeyDecoder d({}, true);
  // Each sequence has to be swallowed whole. If only the start of ESC [ 9 9 ~ were dropped, its
  // digits and tilde would appear as typed characters.
  EXPECT_TRUE(words(decodeAll(d, "\x1b[?1;2c\x1b[>0;95;0c\x1b[99~\x1b[I")).empty());
}

TEST(Decoder, NoiseNeverStopsDecoding) {
  // A fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::string noise;
  for (int i = 0; i < 200000; ++i) {
    int r = int(rng() % 10);
    // Three bytes in ten are ESC, two come from the 16 characters that sequences are built of, and
    // the other half are any byte, so many sequences begin and break off at odd places.
    noise += r < 3 ? '\x1b' : r < 5 ? "[O;<M0123456789~"[rng() % 16] : char(rng() % 256);
  }
  noise += std::string(1000, '9');  // a parameter that never ends
  KeyDecoder d({}, true);
  decodeAll(d, noise);
  // After the flush nothing may be pending, and the plain q that follows must read as itself,
  // whatever state the noise led to.
  EXPECT_FALSE(d.hasPartial());
  EXPECT_EQ(words(decodeAll(d, "q")), std::vector<uint16_t>{0x1071});
}

struct MouseCase {
  const char* bytes;
  MouseReport::Action action;
  // row and col count from 0. Buttons follow the driver's numbering, not the terminal's: terminal
  // code 2 is button 1 and code 1 is button 2. A release that does not name its button gives -1.
  int button, row, col;
};

TEST(Decoder, MouseReportsSgrAndX10) {
  // SGR reports carry column, then row, counted from 1: 11;6 becomes row 5, column 10. The older
  // form adds 32 to each value: '+' is 43, so column 11, and '&' is 38, so row 6. A code of 32
  // marks movement, and '#' (35 - 32 = 3) is a release without a button.
  const MouseCase cases[] = {
      {"\x1b[<0;11;6M", MouseReport::Press, 0, 5, 10},
      {"\x1b[<0;11;6m", MouseReport::Release, 0, 5, 10},
      {"\x1b[<2;80;25M", MouseReport::Press, 1, 24, 79},
      {"\x1b[<1;1;1M", MouseReport::Press, 2, 0, 0},
      {"\x1b[<32;5;7M", MouseReport::Move, 0, 6, 4},
      {"\x1b[M +&", MouseReport::Press, 0, 5, 10},
      {"\x1b[M#+&", MouseReport::Release, -1, 5, 10},
  };
  for (const MouseCase& c : cases) {
    KeyDecoder d({}, true);
    auto events = decodeAll(d, c.bytes);
    // The size is asserted first, since the lines below index events[0].
    ASSERT_EQ(events.size(), 1u) << ::testing::PrintToString(std::string(c.bytes));
    ASSERT_EQ(events[0].kind, InputEvent::Mouse);
    EXPECT_EQ(events[0].mouse.action, c.action);
    EXPECT_EQ(events[0].mouse.button, c.button);
    EXPECT_EQ(events[0].mouse.row, c.row);
    EXPECT_EQ(events[0].mouse.col, c.col);
  }
  KeyDecoder wheel({}, true);
  // The check is on the events themselves and not on words(), so wheel codes 64 and 65 must not
  // give a mouse event either.
  EXPECT_TRUE(decodeAll(wheel, "\x1b[<64;5;5M\x1b[<65;5;5M").empty());
}

}  // namespace
