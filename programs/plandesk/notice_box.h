#pragma once
// The shell's notice box (rows 13-17, columns 21-59), its row-25 messages and their waits
// for the pilot.
#include <string_view>

namespace plandesk {

// The framed box alone, with up to three lines centred on column 40 in rows 14-16 (an empty
// line is left out).
void drawNoticeBox(std::string_view line1, std::string_view line2 = {},
                   std::string_view line3 = {});

// Saves the screen, shows the box, waits for any key or click, restores, homeField.
void showNotice(std::string_view line1, std::string_view line2 = {}, std::string_view line3 = {});

// Every row-25 message of the shell goes through here: from column 1 in the console's
// colours, a long one broken onto the rows above it so that row 25 ends it
// (platform/display/message_lines.h).
void writeRow25(std::string_view text);

// The text on row 25 until any key or click (taken); the rows then show what they showed.
void showRow25Notice(std::string_view text);

// The text on row 25 until the next key or click, which then does what it does on the form:
// the main loop takes the message down first (takeDownRow25Message).
void leaveRow25Message(std::string_view text);
// Gives the rows under a message left up back; nothing when none is.
void takeDownRow25Message();

// Waits until a key is available (it is taken) or a mouse button is pressed (then until all
// buttons are released).
void waitAnyKey();

}  // namespace plandesk
