// The command that enciphers and deciphers the selected cells.
#include "text/cell_cipher.h"

#include "support/fixture.h"

namespace tarvelo::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Enciphers and deciphers cells of column A through Utility_Cell_Ango_Kaidoku and compares
// snapshots of format, formula and value taken before and after. CipherRig types the cells,
// selects them, queues the password and runs the command. Tests that need a certain Excel version
// or a new start for each round make their own rig, the others inherit one. The checks cover the
// round trip, the stored text, refused cells and a failure at each call to Excel in turn.
struct Contents {
  Text format;
  Text formula;
  Variant value;
  bool operator==(const Contents&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it to show a cell in a failure; the
// UTF-16 text has to become UTF-8 for the stream.
void PrintTo(const Contents& cell, std::ostream* out) {
  *out << ToUtf8(cell.format + u" " + cell.formula + u" ") << testing::PrintToString(cell.value);
}

// Works on column A.
struct CipherRig : Rig {
  using Rig::Rig;

  // Selects everything from row 1 to this row, so cells must be put in rising order: a lower row
  // put last would leave the later ones out of the selection.
  void Put(int32_t row, TextView typed, TextView format = standin::kGeneralFormat) {
    // The format comes before the entry because it decides how the entry is read: 007 typed under
    // @ stays text.
    sheet.ChangeFormat({row, 1, row, 1}, [&](auto& cell) { cell.number_format = format; });
    sheet.Enter(row, 1, typed);
    sheet.selection.areas = {{1, 1, row, 1}};
  }

  Contents At(int32_t row) const {
    return {sheet.FormatAt(row, 1).number_format, sheet.FormulaAt(row, 1), sheet.ValueAt(row, 1)};
  }

  std::vector<Contents> Column(int32_t rows) const {
    std::vector<Contents> cells;
    for (int32_t row = 1; row <= rows; ++row) cells.push_back(At(row));
    return cells;
  }

  void Command(bool encrypt, std::optional<Text> password) {
    // Old messages go first, so a test sees only those of its latest command.
    display.messages.clear();
    // An empty optional stands for a cancelled box, which is not the same as an empty password.
    display.AnswerInput(std::move(password));
    Utility_Cell_Ango_Kaidoku(session, encrypt);
  }
  void Encipher(TextView password = u"abc") { Command(true, Text{password}); }
  void Decipher(TextView password = u"abc") { Command(false, Text{password}); }

  // Bound once, when the rig is made; the base Rig, and with it the host, exists by then.
  standin::Sheet& sheet = host.ActiveSheet();
};

class CellCipher : public testing::Test, public CipherRig {};

// The entries cover formulas, numbers, dates, text with leading apostrophes, logical values and an
// error. Each round ends with the cells as they began, so the second character set starts from the
// same contents.
TEST_F(CellCipher, EveryKindOfCellComesBackWithItsFormat) {
  const std::pair<TextView, TextView> entries[] = {
      {u"=A2*2", u"0.00"},  {u"21", u"#,##0"}, {u"鉄骨\n建方", u"G/標準"}, {u"2027/1/31", u"m/d"},
      {u"'007", u"G/標準"}, {u"'=x", u"0"},    {u"''a", u"G/標準"},        {u"007", u"@"},
      {u"''b", u"@"},       {u"TRUE", u"0"},   {u"=\"文\"", u"G/標準"},    {u"=1/0", u"0"}};
  int32_t rows = 0;
  for (const auto& [typed, format] : entries) Put(++rows, typed, format);
  const auto before = Column(rows);

  for (const int32_t kanji : {1, 0}) {
    BaseSet_ANGOCHR(session, kanji);
    Encipher();
    for (const Contents& cell : Column(rows)) {
      EXPECT_EQ(cell.format, u"@");
      // With the setting at 1 the enciphered text begins with a character beyond the Latin
      // letters, with 0 it does not.
      EXPECT_EQ(cell.formula.front() > u'z', kanji == 1);
    }
    const auto enciphered = Column(rows);
    // A wrong password must change nothing and say nothing, or the right one could not restore the
    // cells afterwards.
    Decipher(u"abd");
    EXPECT_EQ(Column(rows), enciphered);
    EXPECT_THAT(display.messages, IsEmpty());
    Decipher();
    EXPECT_EQ(Column(rows), before);
  }
  EXPECT_TRUE(display.input_boxes.front().password);
}

// A round trip would still pass if both directions changed together, so fixed enciphered texts pin
// the format that existing workbooks hold.
TEST_F(CellCipher, WritesAndReadsTheStoredFormat) {
  BaseSet_ANGOCHR(session, 0);
  BaseSet_ANGOKETA(session, u"0");
  Put(1, u"=A2*2", u"0.00");
  Encipher();
  EXPECT_EQ(At(1).formula, u"k7xufBxMuuxu1f7KueQQuquRfuu");

  // Text in the other character set is deciphered too, although the setting at this point is 0.
  Put(2, u"荷涜宵涜涜主得棺主註涜涜潜涜肴涜潜称涜混易掲涜瓜", u"@");
  Put(3, u"plain");
  // An octal escape ends after three digits, so the b is a character of its own. Like the plain
  // text above, this cell has to pass through deciphering unchanged.
  Put(4, u"a\017b");
  Decipher();
  // Once both cells are back, A1 computes 14 from the text 007 in A2, taken as the number 7.
  EXPECT_THAT(Column(4),
              ElementsAre(Contents{u"0.00", u"=A2*2", 14}, Contents{u"G/標準", u"007", u"007"},
                          Contents{u"G/標準", u"plain", u"plain"},
                          Contents{u"G/標準", u"a\017b", u"a\017b"}));
}

TEST_F(CellCipher, AnEmptyEntryMeansTheDefaultPassword) {
  Put(1, u"hwrh8ZphxXCQphV", u"@");
  Decipher(u"");
  EXPECT_EQ(At(1).value, Variant{u"秘"});

  // From here on an empty entry means the saved password, which deciphering with that password
  // typed out confirms.
  settings.Save(u"Tarvelo", u"Cipher", u"DefaultPassword", u"社内");
  Encipher(u"");
  Decipher(u"社内");
  EXPECT_EQ(At(1).value, Variant{u"秘"});
}

// Three selected cells have contents: A1, A70000 and C2. B2 lies between the areas and must keep
// its text.
TEST_F(CellCipher, WalksEveryAreaAndReportsTheTime) {
  Put(1, u"同じ");
  Put(70000, u"同じ");
  sheet.Enter(2, 2, u"外");
  sheet.Enter(2, 3, u"内");
  sheet.selection.areas = {{1, 1, sheet.rows.Count(), 1}, {2, 3, 2, 4}, {9, 9, 9, 9}};
  // The clock starts 256 ms below the 32-bit limit and gains 500 ms at each Calculation call. The
  // reported 1.5 seconds are three such calls, and they pass that limit.
  system.ticks = 0xFFFFFF00;
  host.Calls().observer = [&](const std::string& call) {
    if (call == "Application.Calculation") system.ticks += 500;
  };
  const int64_t calls = host.Calls().Count();
  Encipher();

  // One area is the whole of column A, so a walk that called Excel for each row would go far
  // beyond this bound.
  EXPECT_LT(host.Calls().Count() - calls, 100);
  // The same text in two cells must not give the same enciphered text.
  EXPECT_NE(At(1).formula, At(70000).formula);
  EXPECT_EQ(sheet.TextAt(2, 2), u"外");
  EXPECT_THAT(display.messages,
              ElementsAre(forms::MessageRequest{
                  u"3 個のセルを暗号化するのに掛かった時間は、1.5 秒です。", u"処理時間報告"}));
}

// No answer is queued for the last two commands, so they have to end before they need a password.
// The sheet is still protected when the shape is selected, yet only one protection message
// appears: a shape ends the command silently.
TEST_F(CellCipher, DoesNothingOnCancelAProtectedSheetOrAShape) {
  Put(1, u"秘");
  Command(true, std::nullopt);
  sheet.protect_contents = true;
  Utility_Cell_Ango_Kaidoku(session, true);
  sheet.selection.shapes = {sheet.shapes.Add({}, u"Rectangle")};
  Utility_Cell_Ango_Kaidoku(session, true);

  EXPECT_EQ(At(1).formula, u"秘");
  EXPECT_THAT(display.messages,
              ElementsAre(forms::MessageRequest{
                  u"暗号・解読は、セルの書式を変更します\r\n\r\nシート保護を解除して下さい",
                  u"シートが保護されています"}));
}

// A1 is one character over the limit, A2 fits but grows past it when enciphered, and A3 has a
// character that the cipher cannot take. Each is named in a message and left as it was; only A4 is
// counted.
TEST(CellCipherLimits, LeaveTheCellAndSayWhy) {
  for (const auto& [version, limit] : {std::pair{11, Text{u"1024"}}, {12, Text{u"8221"}}}) {
    CipherRig rig{version};
    BaseSet_ANGOCHR(rig.session, 0);
    const size_t length = version == 11 ? 1024 : 8221;
    rig.Put(1, Text(length + 1, u'a'));
    // From version 12 on, this one is too long for the cipher itself.
    rig.Put(2, Text(length, u'鉄'));
    rig.Put(3, u"café");
    rig.Put(4, u"短い");
    const auto before = rig.Column(3);
    rig.Encipher();

    EXPECT_EQ(rig.Column(3), before);
    EXPECT_THAT(
        rig.display.MessageTexts(),
        ElementsAre(
            u"セル番地[ A1 ]は文字数が " + limit + u" 文字を超えたので処理をキャンセルしました。",
            u"セル番地[ A2 ]は暗号化した文字数が " + limit +
                u" 文字を超えたのでセルに書き込み出来ません。",
            u"セル番地[ A3 ]は暗号化出来ない文字を含むのでセルに書き込み出来ません。",
            u"1 個のセルを暗号化するのに掛かった時間は、0 秒です。"));
  }
}

TEST(CellCipherRefusals, ACellThatCouldNotComeBackAsItWasIsLeftAlone) {
  for (const int version : {11, 16}) {
    CipherRig rig{version};
    const auto put_array = [&](int32_t row, standin::ArrayFormula kind) {
      rig.Put(row, u"=B1*2");
      // An array formula cannot be typed through Put, so the stored cell is copied, marked and put
      // back.
      standin::Cell cell = *rig.sheet.CellAt(row, 1);
      cell.array = kind;
      rig.sheet.Store(row, 1, cell);
    };
    put_array(1, standin::ArrayFormula::kEntered);
    // Version 11 has no spilling formulas, so there the second cell is an ordinary array formula
    // as well.
    put_array(2,
              version == 16 ? standin::ArrayFormula::kSpilling : standin::ArrayFormula::kEntered);
    rig.Put(3, u"21");
    rig.Put(4, u"=\"文\"");
    // The text format is set after the entry on purpose: A3 then holds a true number and A4 a live
    // formula under @. Entered again under that format, both would turn into plain text.
    rig.sheet.ChangeFormat({3, 1, 4, 1}, [](auto& cell) { cell.number_format = u"@"; });
    // An ordinary formula at the end shows that the refusals do not stop the command; it is the
    // one cell counted.
    rig.Put(5, u"=B1*2");
    const auto before = rig.Column(4);
    rig.Encipher();

    EXPECT_EQ(rig.Column(4), before);
    std::vector<Text> expected;
    for (const TextView address : {u"A1", u"A2", u"A3", u"A4"}) {
      expected.push_back(u"セル番地[ " + address +
                         u" ]は暗号化出来ない文字を含むのでセルに書き込み出来ません。");
    }
    expected.emplace_back(u"1 個のセルを暗号化するのに掛かった時間は、0 秒です。");
    EXPECT_EQ(rig.display.MessageTexts(), expected);
  }
}

TEST_F(CellCipher, OfAMergedAreaOnlyTheFirstCellChanges) {
  Put(1, u"21", u"0.00");
  Put(2, u"", u"0.00");
  sheet.Merge({1, 1, 2, 1});
  // Stored behind the merge, so that the covered cell holds a value that the command could lose.
  sheet.Store(2, 1, {.constant = 7.0});
  const auto before = Column(2);
  Encipher();
  EXPECT_EQ(At(1).format, u"@");
  EXPECT_EQ(At(2), before[1]);
  Decipher();
  EXPECT_EQ(Column(2), before);
}

// Says whether the command made as many as `call` calls.
bool ExpectNothingLostWhenCallFails(bool encrypt, int64_t call) {
  CipherRig rig;
  rig.Put(1, u"=A2*2", u"0.00");
  rig.Put(2, u"21");
  rig.Put(3, u"'007");
  const auto plain = rig.Column(3);
  if (!encrypt) rig.Encipher();
  const auto before = rig.Column(3);
  // Only the call that brings this to zero throws; later ones go below zero and succeed, so each
  // run has a single failure.
  int64_t countdown = call;
  rig.host.Calls().observer = [&](const std::string&) {
    if (--countdown == 0) throw Error(kApplicationError);
  };
  // A failure that comes before the password box leaves its answer for the next use.
  const size_t boxes = rig.display.input_boxes.size();
  CarryOn([&] { rig.Command(encrypt, u"abc"); });
  const bool failed = countdown <= 0;
  // The observer must go before the deciphering below, whose own calls would otherwise be counted
  // and could throw.
  rig.host.Calls().observer = nullptr;

  EXPECT_TRUE(rig.host.Model().screen_updating);
  EXPECT_EQ(rig.host.Model().calculation, -4105);
  for (int32_t row = 1; row <= 3; ++row) {
    // A cell may be untouched or finished but nothing between: if its formula is as before, so
    // must its format be, and if not, it has the format of the finished state.
    const bool untouched = rig.At(row).formula == before[row - 1].formula;
    const Text done_format = encrypt ? u"@" : plain[row - 1].format;
    EXPECT_EQ(rig.At(row).format, untouched ? before[row - 1].format : done_format);
  }
  // An answer is queued only if the first command used up its own; otherwise one would be left
  // over.
  if (rig.display.input_boxes.size() != boxes) rig.display.AnswerInput(u"abc");
  // Deciphering leaves plain cells alone, so a mixture of finished and untouched cells also ends
  // as the plain column.
  Utility_Cell_Ango_Kaidoku(rig.session, false);
  EXPECT_EQ(rig.Column(3), plain);
  return failed;
}

// Fails call 1, then call 2 and so on, each on a new rig, until the command ends before the chosen
// call is reached.
TEST(CellCipherFaults, NoFailingCallLosesACellOrLeavesExcelFrozen) {
  for (const bool encrypt : {true, false}) {
    int64_t call = 1;
    for (;; ++call) {
      SCOPED_TRACE(testing::Message() << "encrypt " << encrypt << ", call " << call);
      if (!ExpectNothingLostWhenCallFails(encrypt, call)) break;
    }
    // Guards against a loop that ends at once because the observer saw hardly any calls, which
    // would prove nothing.
    EXPECT_GT(call, 20);
  }
}

}  // namespace
}  // namespace tarvelo::test
