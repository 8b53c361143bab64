// Keys: traps, readKey, waitKey, readLine, and the headless script driving them.
#include <stdexcept>

#include "console_fixture.h"
#include "text/utf8.h"

using platform::KeyToken;

TEST_F(ConsoleTest, ArmedKeysGoToTheTrapOthersToReadKey) {
  std::vector<int> trapped;
  console.setTrapSink([&](int code) { trapped.push_back(code); });
  console.trapKey(platform::keycode::F2, true);
  console.trapKey(platform::keycode::Up, true);
  for (const char* k : {"F2", "F3", "UP", "DOWN", "a"}) console.keyPressed(platform::keyPressFor(k));
  EXPECT_EQ(trapped, (std::vector<int>{2, 11}));
  EXPECT_EQ(console.readKey(), std::string("\0=", 2));
  EXPECT_EQ(console.readKey(), std::string("\0P", 2));
  EXPECT_EQ(console.readKey(), "a");
  EXPECT_EQ(console.readKey(), "");

  console.trapKey(platform::keycode::F2, false);
  console.keyPressed(platform::keyPressFor("F2"));
  EXPECT_EQ(console.readKey(), std::string("\0<", 2));
  EXPECT_THROW(console.trapKey(15, true), platform::DosError);
}

TEST_F(ConsoleTest, HeadlessDeliversOneTokenPerWaitThenStops) {
  script("x \"ab\" \"\" ENTER");
  EXPECT_EQ(console.readKey(), "");  // nothing arrives without waiting
  EXPECT_EQ(console.waitKey(), "x");
  EXPECT_EQ(console.waitKey(), "a");
  EXPECT_EQ(console.readKey(), "b");  // one token typed both characters
  EXPECT_EQ(console.waitKey(), "\r");  // "" delivered nothing, so the wait went on
  EXPECT_THROW(console.waitKey(), platform::StopProgram);
}

TEST_F(ConsoleTest, ReadLineEchoesAndEdits) {
  script("\"ab\" BACKSPACE c F1 ENTER \"xyz\" ESC \"C:\\TIDE\" ENTER");
  console.setColor(15);
  console.locate(22, 20);
  EXPECT_EQ(console.readLine(), "ac");
  EXPECT_EQ(textAt(22, 20, 5), "? ac ");
  console.locate(23, 20);
  EXPECT_EQ(console.readLine(), "C:\\TIDE");
  EXPECT_EQ(textAt(23, 20, 12), "? C:\\TIDE   ");
  EXPECT_EQ(console.textAttributeAt(23, 22), 15);
  EXPECT_EQ(console.cursorRow(), 24);
  EXPECT_EQ(console.cursorColumn(), 1);
}

// Typed text ran on over the frame into the next row.
TEST_F(ConsoleTest, ReadLineStopsAtTheEndOfItsRowWithABeep) {
  script("\"0123456789\" BACKSPACE BACKSPACE \"ab\" ENTER");
  console.locate(5, 70);
  EXPECT_EQ(console.readLine(), "0123456ab");
  EXPECT_EQ(textAt(5, 70, 11), "? 0123456ab");
  EXPECT_EQ(console.rowText(6), std::string(80, ' '));
  ASSERT_EQ(frontend.tones().size(), 1u);  // for the "9" that did not fit
  EXPECT_EQ(frontend.tones()[0].hertz, platform::BeepHertz);
}

TEST_F(ConsoleTest, TheKeyBufferHoldsFifteenKeys) {
  for (int i = 0; i < 16; ++i) console.keyPressed({std::string(1, static_cast<char>('a' + i)), 0});
  EXPECT_EQ(frontend.tones().size(), 1u);  // the sixteenth is refused with a beep
  std::string read;
  for (std::string k; !(k = console.readKey()).empty();) read += k;
  EXPECT_EQ(read, "abcdefghijklmno");
  console.keyPressed({"x", 0});
  console.flushKeys();
  EXPECT_EQ(console.readKey(), "");

  // A scripted text longer than the buffer is typed on as the program reads it.
  script("\"C:\\A LONG DIRECTORY NAME\" ENTER");
  console.locate(1, 1);
  EXPECT_EQ(console.readLine(), "C:\\A LONG DIRECTORY NAME");
  EXPECT_TRUE(frontend.tones().empty());
}

TEST(KeyScript, NamedKeysGiveTheirCharactersAndTrapCodes) {
  struct Case {
    const char* name;
    std::string chars;
    int trap;
  } cases[] = {
      {"F1", std::string("\0;", 2), 1},  {"F10", std::string("\0D", 2), 10}, {"UP", std::string("\0H", 2), 11},
      {"LEFT", std::string("\0K", 2), 12}, {"RIGHT", std::string("\0M", 2), 13}, {"DOWN", std::string("\0P", 2), 14},
      {"ENTER", "\r", 0}, {"ESC", "\x1b", 0}, {"BACKSPACE", "\b", 0}, {"SPACE", " ", 0}, {"q", "q", 0}, {"#", "#", 0},
  };
  for (const Case& c : cases) {
    const platform::KeyPress key = platform::keyPressFor(c.name);
    EXPECT_EQ(key.chars, c.chars) << c.name;
    EXPECT_EQ(key.trapCode, c.trap) << c.name;
  }
}

TEST(KeyScript, ParsesTextsSnapsAndFileComments) {
  const auto tokens = platform::parseKeyScript("F2 \"C:\\TIDEDATA\"  # F1 F1\n SNAP\t\"a b\" \"\" x# note", true);
  ASSERT_EQ(tokens.size(), 6u);
  EXPECT_EQ(tokens[0].key.trapCode, 2);
  EXPECT_EQ(tokens[1].kind, KeyToken::Kind::Text);
  EXPECT_EQ(tokens[1].text, "C:\\TIDEDATA");
  EXPECT_EQ(tokens[1].text.size(), 11u);
  EXPECT_EQ(tokens[2].kind, KeyToken::Kind::Snap);
  EXPECT_EQ(tokens[3].text, "a b");
  EXPECT_EQ(tokens[4].text, "");
  EXPECT_EQ(tokens[5].key.chars, "x");
  // On the command line "#" is just a character.
  EXPECT_EQ(platform::parseKeyScript("# x", false).size(), 2u);
}

TEST(KeyScript, BadTokensAreRejectedByName) {
  for (const char* bad : {"F11", "ENTR", "ab", "\"open", "\"ab\"c", "\"line\nbreak\""}) {
    try {
      platform::parseKeyScript(bad, true);
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      const std::string word = std::string(bad).substr(0, 3);
      EXPECT_NE(std::string(e.what()).find(word), std::string::npos) << e.what();
    }
  }
}

TEST(KeyScript, QuotesAndHashesCanBeTyped) {
  struct Case {
    const char* script;
    bool fromFile;
    std::string text;
  } cases[] = {
      {"\"say \"\"hi\"\"\"", false, "say \"hi\""},
      {"\"\"\"\"", false, "\""},
      {"\"#1\" # a comment", true, "#1"},
      {"\"a#b\"", false, "a#b"},
  };
  for (const Case& c : cases) {
    const auto tokens = platform::parseKeyScript(c.script, c.fromFile);
    ASSERT_EQ(tokens.size(), 1u) << c.script;
    EXPECT_EQ(tokens[0].kind, KeyToken::Kind::Text) << c.script;
    EXPECT_EQ(tokens[0].text, c.text) << c.script;
  }
  // A doubled quote is text, so the token still needs its closing quote.
  EXPECT_THROW(platform::parseKeyScript("\"abc\"\"", false), std::invalid_argument);
}

// Accented letters were dropped silently: those code page 437 has are typed as its bytes, the
// others refused with a beep.
TEST_F(ConsoleTest, TypedTextIsCodePage437) {
  console.textTyped("a\xC3\xA9\xC3\xBC\xC3\xB1\xC3\x85\xC2\xA3");  // a é ü ñ Å £
  console.textTyped("\xE2\x82\xAC\xC5\x82\t");                     // € ł: not in it; TAB: no text
  std::string read;
  for (std::string k; !(k = console.readKey()).empty();) read += k;
  EXPECT_EQ(read, "a\x82\x81\xA4\x8F\x9C");
  EXPECT_EQ(frontend.tones().size(), 2u);
  EXPECT_EQ(text::decodeUtf8("\xC3(x"), (std::vector<char32_t>{0xFFFD, '(', 'x'}));
}
