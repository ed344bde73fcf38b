// Every data file put into the data folder empty, damaged, in UTF-8, huge, locked or as a folder,
// then read and written by the features that use it. Nothing may crash, a refusal must say why,
// and no line that the file held may be lost.
#include <set>

#include "attributes/attributes_fixture.h"
#include "attributes/layer_form.h"
#include "attributes/presets.h"
#include "faults/stray_exceptions.h"
#include "runtime/cp932.h"
#include "runtime/text_file.h"
#include "sheets/chart_builder.h"
#include "sheets/holiday_calendar.h"
#include "sheets/holiday_dialog.h"
#include "support/call.h"
#include "support/rig.h"
#include "support/user.h"
#include "templates/month_dialog.h"
#include "templates/week_dialog.h"
#include "text/edit_dialog.h"
#include "text/phrase_tree.h"
#include "text/tree_form.h"
#include "toolbars/key_presets.h"
#include "toolbars/preset_list.h"

namespace tarvelo::test {
namespace {

using Lines = std::vector<Text>;
using namespace std::literals;

// The default for DataFileUse::held: blank lines carry no data, so the features may drop them.
Lines NonEmpty(const Lines& lines) {
  Lines kept;
  for (const Text& line : lines) {
    if (!line.empty()) kept.push_back(line);
  }
  return kept;
}

// Ways to spoil a file. Damaged() turns a value into bytes and expected lines; the last two need a
// step on the file system as well, which the test takes. The number of the value appears in the
// trace of a failed check.
enum class Damage {
  kEmpty,
  kLineBreak,
  kGarbage,
  kUtf8WithMark,
  kUtf8,
  kHugeLine,
  kTooFewFields,
  kTooManyFields,
  kReadOnly,
  kFolder,
};

// The test walks this list and not the enum, so a new kind of damage is tested once it stands here
// too.
constexpr Damage kDamages[] = {
    Damage::kEmpty,    Damage::kLineBreak, Damage::kGarbage,      Damage::kUtf8WithMark,
    Damage::kUtf8,     Damage::kHugeLine,  Damage::kTooFewFields, Damage::kTooManyFields,
    Damage::kReadOnly, Damage::kFolder,
};

// Bytes that no reader can make sense of, over two lines.
constexpr std::string_view kGarbage = "\x89\xFF\x00\x83\xA0\x1A\x80\xFC\x7F,\\|:\r\n\xFE\xFD\x81"sv;

// The add-in with a user who agrees to everything.
class Round : public Rig {
 public:
  Round() {
    display.improvise = true;
    display.expect_handler_errors = true;
    // Written before a feature runs, so that the rounds start from the same settings.
    for (const SettingKey& key : {keys::AIK, keys::AIMK, keys::AIKW, keys::AIMKW}) {
      SaveSetting(session, key, u"0");
    }
  }

  // Kept out of the constructor because the tests put the damaged file in place between making the
  // round and starting the add-in.
  void StartUp() { Call(session, "RGMenuListSetting.ArrowListMenuSetting"); }
};

// A data file, the features that read and write it, and what it holds in the sense that nothing
// of it may be lost: by default its lines.
struct DataFileUse {
  // The name within the data folder; Rig::DataPath makes the full path of it.
  TextView name;
  // The undamaged content. Damaged() starts from it, and it sets the number of lines that
  // Encoded() writes.
  Lines sound;
  // Lines like the sound ones, line for line: in half-width katakana without kanji, and with
  // characters that code page 932 lacks.
  Lines katakana;
  // Encoded() pairs these with the sound lines by index through at(), so a list shorter than sound
  // throws. The same goes for katakana.
  Lines beyond;
  // A line to append, or empty for a template file, whose list of fields is cut short instead.
  Text too_few;
  Text too_many;
  // Runs before write in the same round, so write meets whatever state the reading left behind.
  std::function<void(Round&)> read;
  std::function<void(Round&)> write;
  // What the folder holds of the file's lines after the write; by default the file's own lines.
  std::function<Lines(Round&, TextView)> after = [](Round& round, TextView file) {
    return ReadLines(round.system.files, Rig::DataPath(file));
  };
  // Reduces lines to what must survive. It is applied to the lines before and after, so a
  // difference that it removes, such as a blank line or a changed flag, does not count as a loss.
  std::function<Lines(const Lines&)> held = NonEmpty;
  // Its features write it only where they change it, so a read-only file is refused by none.
  bool written_when_changed = false;
};

// Lines a holiday reader takes stand for the entry that it makes of them.
template <class Parse, class Format>
std::function<Lines(const Lines&)> HeldEntries(Parse parse, Format format) {
  // Captures copies, since the function is stored in a DataFileUse and called long after
  // HeldEntries has returned.
  return [=](const Lines& lines) {
    Lines kept;
    for (const Text& line : NonEmpty(lines)) {
      // Lines are parsed one at a time, so that a damaged line can't alter what its neighbours
      // stand for.
      const auto entries = parse(Lines{line});
      if (entries.empty()) {
        // A line that the reader refuses must come back word for word.
        kept.push_back(line);
      } else {
        // An accepted line may be laid out anew on writing; it counts as kept if it still gives
        // the same entry.
        for (const auto& entry : entries) kept.push_back(format(entry));
      }
    }
    return kept;
  };
}

// Pools the lines of the three template files, so a line counts as kept whichever of them holds it
// afterwards. That is why the name of the file is ignored.
Lines TemplateFiles(Round& round, TextView) {
  Lines lines;
  for (const TextView name : {u"月間工程表.ini", u"週間工程表.ini", u"安全衛生目標.ini"}) {
    // A round puts just one file in place, so the others need not exist.
    if (!round.system.files.FileExists(Rig::DataPath(name))) continue;
    const Lines file = ReadLines(round.system.files, Rig::DataPath(name));
    lines.insert(lines.end(), file.begin(), file.end());
  }
  return lines;
}

// With a goal, the user adds it first.
template <class Dialog>
void SaveTemplate(Round& round, TextView goal = {}) {
  // The handler has to be registered before Open, because it plays the user while the dialog is
  // up. It refers to the parameters, which is fine as Open runs within this call.
  round.display.WhenModal<Dialog>([&](Dialog& dialog) {
    if (!goal.empty()) {
      // The answer is laid ready before the click on Command2 that asks for it.
      round.display.AnswerInput(Text{goal});
      user::Choose(dialog.SSTab1, 1);
      user::Click(dialog.Command2);
    }
    user::Click(dialog.Command5);
    // Command5 may already have closed the dialog; one that is still showing is left through
    // Command6.
    if (dialog.IsVisible()) user::Click(dialog.Command6);
  });
  round.session.The<Dialog>().Open();
}

// The read step of the three holiday files: the settings go into the session first, then
// NetworkSheet_Creat builds the sheet from them.
void BuildChart(Round& round) {
  Session& session = round.session;
  BaseSet_StartDate(session, Date::FromYmd(2027, 1, 20));
  BaseSet_CreatSheetColumnCount(session, 31);
  BaseSet_Division(session, 1);
  BaseSet_CreatRowCount(session, 2);
  NetworkSheet_Creat(session);
}

// The calendar writes only the files that it changes, so it changes each of them.
void ChangeHolidayCalendar(Round& round) {
  round.display.WhenModal<HolidayColor_SETTING>([](HolidayColor_SETTING& calendar) {
    // What the file says can leave box 1 disabled. Box 0 is clicked then, so that a weekend
    // setting changes in either case.
    user::Click(calendar.Check1[calendar.Check1[1].Enabled() ? 1 : 0]);
    user::Choose(calendar.SSTab1, 2);
    // Adds 31 December by date for the public holidays; the next tab adds 13 August as leave.
    // Neither date is in the lines of Uses(), so both are real changes.
    user::Fill(calendar.TUKI, u"12");
    user::Fill(calendar.HI, u"31");
    user::Choose(calendar.Combo1, u"日付");
    user::Fill(calendar.Text1, u"大晦日");
    user::Click(calendar.Command1);
    user::Choose(calendar.SSTab1, 3);
    user::Fill(calendar.TUKI_1, u"8");
    user::Fill(calendar.HI_1, u"13");
    user::Fill(calendar.Text2, u"夏季休暇");
    user::Click(calendar.Command4);
    // Comes last, when the weekend, the holiday and the leave have been changed.
    user::Click(calendar.Command3);
  });
  ShowHolidayCalendar(round.session);
}

// One field to a line, without labels, so the position alone tells what a line means. Inserting or
// moving one shifts the meaning of those after it.
Lines MonthFields() {
  return {u"㈱工程表建設",
          u"本店新築工事",
          u"2026/10/1",
          u"2027/9/1",
          u"工事事務所",
          u"所長",
          u"工事長",
          u"係員",
          u"2026/12/1",
          u"2026/10/1",
          u"1000",
          u"0",
          u"0",
          u"5",
          u"2026/12/1"};
}

// Ten fields in an order of their own: the number and the three dates stand at the end here, not
// among the texts as in the month's file.
Lines WeekFields() {
  return {u"㈱工程表建設", u"本店新築工事", u"工事事務所", u"所長", u"工事長", u"係員", u"3",
          u"2026/12/14",   u"2026/10/1",    u"2027/9/1"};
}

// Template fields in half-width katakana where they are text.
Lines Narrowed(Lines fields) {
  // Numbers and dates stay as they are, so that the dialog can still read them. A text gets as
  // many ｱ as its length leaves over from threes: 所長 has two letters and becomes ｺｳｼﾞｱｱ, 本店新築工事
  // has six and becomes plain ｺｳｼﾞ.
  for (Text& field : fields) {
    if (!IsNumeric(field) && !IsDate(field))
      field = u"ｺｳｼﾞ" + ToNarrow(Text(field.size() % 3, u'ア'));
  }
  return fields;
}

Lines Beyond(Lines fields) {
  for (Text& field : fields) {
    // 𠮷 lies outside the basic plane: it takes two units in UTF-16 and four bytes in UTF-8, so
    // code that counts one unit to a letter would cut it in half.
    if (!IsNumeric(field) && !IsDate(field)) field += u"〜𠮷";
  }
  return fields;
}

// The table that both tests run through. An entry that leaves out after or held gets the defaults
// of DataFileUse. The lines in too_few and too_many are appended to the sound ones, so the good
// lines before them must survive too.
std::vector<DataFileUse> Uses() {
  const Text preset{kFullPreset};
  const auto start_up = [](Round& round) { round.StartUp(); };
  return {
      {.name = u"トリメアライン属性.txt",
       .sound = {u"#2019.500", preset, PresetLine({{1, u"二"}, {10, u"1"}})},
       .katakana = {u"#2019.500", PresetLine({{1, u"ﾏｽ"}, {48, u"ﾚｲﾔｰ1"}}),
                    PresetLine({{1, u"ﾃｽﾄ"}, {48, u"ﾜｲﾔｰ"}})},
       .beyond = {u"# 〜memo 𠮷", PresetLine({{1, u"100㎥"}, {48, u"〜層"}}),
                  PresetLine({{1, u"𠮷−"}, {10, u"1"}})},
       .too_few = PresetLine({{1, u"短"}}, 12),
       .too_many = preset + u"余分,余分,",
       .read = start_up,
       // Registering appends; renaming a layer rewrites the file.
       .write =
           [](Round& round) {
             // Answers and dialog handlers are set up before the call that needs them, since the
             // call doesn't return until the user is done. This answer goes to the registering,
             // the next one to the renaming.
             round.display.AnswerInput(u"登録");
             Zokusei_Register(round.session);
             round.display.AnswerInput(u"新画層");
             round.display.WhenModal<LayerForm>([](LayerForm& dialog) {
               user::Choose(dialog.ListLayer, 0);
               user::Click(dialog.Command2);
               user::Click(dialog.OKButton);
             });
             Call(round.session, "Func.Layer_Show");
           },
       .held =
           [](const Lines& lines) {
             Lines kept;
             for (const Text& line : NonEmpty(lines)) {
               // Lines that start with # hold no preset, so they are not asked for here. The test
               // of encodings still compares their bytes if they are there.
               if (!line.starts_with(u"#")) kept.push_back(line);
             }
             return kept;
           }},
      {.name = u"トリメア画層リスト.txt",
       .sound = {u"1,画層1", u"0,躯体"},
       .katakana = {u"1,ﾚｲﾔｰ1", u"0,ﾒｼ"},
       .beyond = {u"1,100㎥", u"0,〜𠮷"},
       .too_few = u"画層,1",
       .too_many = u"1,a,b,c",
       .read = start_up,
       .write =
           [](Round& round) {
             round.display.AnswerInput(u"新画層");
             round.display.WhenModal<LayerForm>([](LayerForm& dialog) {
               user::Click(dialog.Command1);
               user::Click(dialog.OKButton);
             });
             Call(round.session, "Func.Layer_Show");
           },
       // A layer's flag is written as its tick.
       .held =
           [](const Lines& lines) {
             Lines kept;
             for (const Text& line : NonEmpty(lines)) {
               // Masks a flag of one letter: "1,画層1" and "0,画層1" both become "?,画層1", so the tick
               // may change but the name may not. In "画層,1" the second letter is no comma, and the
               // line must survive whole.
               kept.push_back(line.size() >= 2 && line[1] == u',' ? u"?" + line.substr(1) : line);
             }
             return kept;
           }},
      {.name = u"トリメア文字入力.txt",
       .sound = {u"# メモ", u"躯体\\鉄骨\\建方|本締め|", u"仮設\\足場"},
       .katakana = {u"# ﾒﾓ", u"ｸﾀｲ\\ﾃｯｺﾂ\\ﾀﾃｶﾀ|ﾎﾝｼﾞﾒ|", u"ｶｾﾂ\\ｱｼﾊﾞ"},
       .beyond = {u"# 〜memo 𠮷", u"躯体\\鉄骨\\100㎥|−|", u"仮設\\𠮷"},
       .too_few = u"躯体",
       .too_many = u"躯体\\\\型枠\\|建込||解体|",
       .read = start_up,
       .write =
           [](Round& round) {
             // Both handlers are in place before the form opens, because the click on
             // BaseTreeDataAdd brings up Dialog1 while the picker is still open.
             round.display.WhenModal<Dialog1>([](Dialog1& dialog) {
               user::Fill(dialog.Text1, u"追加");
               user::Click(dialog.OKButton);
             });
             round.display.WhenModal<TreeForm>([](TreeForm& picker) {
               user::Click(picker.BaseTreeDataAdd);
               user::Click(picker.NoInput);
             });
             Call(round.session, "Func.Show_Advanced_Input_form");
             Call(round.session, "Func.MOJI_FORM_CLOSE");
           },
       // The picker rewrites its tree, not the lines, and an empty list as a bar.
       .held =
           [](const Lines& lines) {
             Lines kept;
             // The lines are sent through the same tree that the picker uses, so merged or
             // reordered branches compare equal on both sides.
             for (Text line : PhraseTree{ParsePhraseLines(lines)}.Lines()) {
               // Takes off just the bar: "a\|" becomes "a\", the form in which a branch without
               // phrases may also be written.
               if (line.ends_with(u"\\|")) line.pop_back();
               kept.push_back(line);
             }
             return kept;
           }},
      {.name = u"ファンクションキーリスト.txt",
       .sound = {u"F1:5", u"F2:6"},
       .katakana = {u"F1:5", u"ﾒﾓ"},
       .beyond = {u"F1:5", u"# 100㎥"},
       .too_few = u"F3",
       .too_many = u"F4:1:2",
       .read =
           [](Round& round) {
             // Takes the three ways in which the list is read: at the start, for the help on key
             // 1, and when key 1 recalls its preset.
             round.StartUp();
             FunctionKeyHelp(round.session, 1);
             Zokusei_FKeyRecall(round.session, 1);
           },
       .write =
           [](Round& round) {
             // The preset has to be selected before it can be registered. No line of this entry
             // names key 7, so the registering takes no other key's place.
             SelectPreset(round.session, 0);
             Zokusei_FKeyRegister(round.session, 7);
           },
       // A key whose value is damaged is freed, as when it is read.
       .held =
           [](const Lines& lines) {
             Lines kept;
             for (const Text& line : NonEmpty(lines))
               kept.push_back(line.substr(0, line.find(u':')));
             return kept;
           }},
      {.name = u"土日設定.ini",
       .sound = {u"0067", u"0041"},
       .katakana = {u"0067", u"ﾒﾓ"},
       .beyond = {u"0067", u"# 〜𠮷"},
       .too_few = u"00",
       .too_many = u"0067      第二土曜",
       .read = BuildChart,
       .write = ChangeHolidayCalendar,
       .held = HeldEntries(
           [](const Lines& lines) {
             // This parser gives one rule and not a list. A rule without a Saturday or a Sunday
             // counts as refused, and HeldEntries then keeps the line itself.
             const Weekends weekends = ParseWeekends(lines);
             const bool none = weekends.SaturdayWeeks == Weeks{} && weekends.SundayWeeks == Weeks{};
             return none ? std::vector<Weekends>{} : std::vector{weekends};
           },
           [](const Weekends& weekends) { return Join(WeekendRuleLines(weekends), u" "); })},
      {.name = u"祭日設定.ini",
       .sound = {u"0101      元旦", u"0162      成人の日"},
       .katakana = {u"0101      ｶﾞﾝﾀﾝ", u"0162      ｾｲｼﾞﾝﾉﾋ"},
       .beyond = {u"0101      元旦〜", u"0162      𠮷の日"},
       .too_few = u"0101",
       .too_many = u"0505      子供の日      余分",
       .read = BuildChart,
       .write = ChangeHolidayCalendar,
       .held = HeldEntries(ParsePublicHolidays,
                           [](const PublicHoliday& holiday) { return FileLine(holiday); })},
      {.name = u"特休設定.ini",
       .sound = {u"0707      創立記念日", u"1228-0103 現場休暇"},
       .katakana = {u"0707      ｿｳﾘﾂｷﾈﾝﾋﾞ", u"1228-0103 ｹﾞﾝﾊﾞｷｭｳｶ"},
       .beyond = {u"0707      創立㎥", u"1228-0103 現場−休暇"},
       .too_few = u"1228-",
       .too_many = u"1228-0103-0105 休暇",
       .read = BuildChart,
       .write = ChangeHolidayCalendar,
       .held = HeldEntries(ParseSpecialLeave,
                           [](const SpecialLeave& leave) { return FileLine(leave); })},
      {.name = u"月間工程表.ini",
       .sound = MonthFields(),
       .katakana = Narrowed(MonthFields()),
       .beyond = Beyond(MonthFields()),
       .too_few = u"",
       .too_many = u"墜落災害の防止",
       .read = [](Round& round) { SaveTemplate<HINAGATA_Month>(round); },
       .write = [](Round& round) { SaveTemplate<HINAGATA_Month>(round); },
       .after = TemplateFiles,
       .written_when_changed = true},
      {.name = u"週間工程表.ini",
       .sound = WeekFields(),
       .katakana = Narrowed(WeekFields()),
       .beyond = Beyond(WeekFields()),
       .too_few = u"",
       .too_many = u"余分な行",
       .read = [](Round& round) { SaveTemplate<HINAGATA_Week>(round); },
       .write = [](Round& round) { SaveTemplate<HINAGATA_Week>(round); },
       .after = TemplateFiles,
       .written_when_changed = true},
      {.name = u"安全衛生目標.ini",
       .sound = {u"飛来落下災害の防止", u"重機災害の防止"},
       .katakana = {u"ﾍﾙﾒｯﾄ", u"ｱﾝｾﾞﾝﾀｲ"},
       .beyond = {u"100㎥の点検", u"𠮷〜"},
       .too_few = u"",
       .too_many = u"工具類の点検,毎朝,全員",
       .read = [](Round& round) { SaveTemplate<HINAGATA_Week>(round); },
       .write = [](Round& round) { SaveTemplate<HINAGATA_Month>(round, u"新しい目標"); },
       .after = TemplateFiles},
  };
}

// The last line gets its line break too, and no lines give an empty text.
Text Joined(const Lines& lines) {
  Text text;
  for (const Text& line : lines) text += line + kCrLf;
  return text;
}

// The file's bytes, and the lines they hold.
std::pair<std::string, Lines> Damaged(const DataFileUse& use, Damage damage) {
  Lines lines = use.sound;
  switch (damage) {
    case Damage::kEmpty:
      return {"", {}};
    case Damage::kLineBreak:
      return {"\r\n", {}};
    case Damage::kGarbage:
      // The expected lines are whatever code page 932 makes of the bytes, so even unreadable lines
      // must come back. The bytes include a NUL, and the string is built from the view so that it
      // doesn't end there.
      return {std::string{kGarbage}, Split(FromCp932(kGarbage), kCrLf)};
    case Damage::kUtf8WithMark:
      // The same sound lines as elsewhere, in another encoding, so the features must recognise
      // UTF-8 with the mark, and in the next case without it.
      return {"\xEF\xBB\xBF" + ToUtf8(Joined(lines)), lines};
    case Damage::kUtf8:
      return {ToUtf8(Joined(lines)), lines};
    case Damage::kHugeLine:
      // Adds 524,288 letters of two bytes each in code page 932, which makes the last line more
      // than 1 MiB long. The lines before it stay sound.
      lines.back() += Text(1 << 19, u'画');
      break;
    case Damage::kTooFewFields:
      // A template file has a line for each field, so there it is one that ends early.
      if (use.too_few.empty()) {
        // The month's fifteen lines become the first three, and just those are expected back.
        lines.resize(3);
      } else {
        lines.push_back(use.too_few);
      }
      break;
    case Damage::kTooManyFields:
      lines.push_back(use.too_many);
      break;
    // The content stays sound in these two cases. The test locks the file afterwards, or puts a
    // folder at its path and leaves the bytes unused.
    case Damage::kReadOnly:
    case Damage::kFolder:
      break;
  }
  return {ToCp932(Joined(lines)), lines};
}

// Keeps a failure readable when a line is huge: 0,躯体 with 524,288 letters added prints as its
// first 40 and "… (524292)".
Text Shortened(TextView line) {
  return line.size() > 40 ? line.substr(0, 40) + u"… (" + ToText(int32_t(line.size())) + u")"
                          : Text{line};
}

// Narrower than IsRefusal: it leaves out messages that are merely titled エラー, so an empty file may
// still lead to one of those.
bool IsFileTrouble(const forms::MessageRequest& message) {
  return Contains(message.text, u"保存出来ません") || Contains(message.title, u"使用中");
}

// What counts as saying why: the title of a reported error, a text about saving, or a title about
// a file in use.
bool IsRefusal(const forms::MessageRequest& message) {
  return message.title == u"エラー" || Contains(message.text, u"保存出来ません") ||
         Contains(message.title, u"使用中");
}

TEST(DamagedFiles, AreReadAndWrittenWithoutLoss) {
  for (const DataFileUse& use : Uses()) {
    for (const Damage damage : kDamages) {
      SCOPED_TRACE(ToUtf8(use.name) + " damage " + std::to_string(static_cast<int>(damage)));
      // A new round for each file and damage, so that messages, settings and files don't carry
      // over.
      Round round;
      const Text path = Rig::DataPath(use.name);
      const auto [bytes, lines] = Damaged(use, damage);
      if (damage == Damage::kFolder) {
        // A folder takes the place of the file, so that the path exists but can't be read or
        // written as one.
        round.system.files.PutFolder(path);
      } else {
        round.system.files.Put(path, bytes);
      }
      // Locked after the content is in.
      if (damage == Damage::kReadOnly) round.system.files.SetReadOnly(path);

      // An error handed to the caller says why as well.
      std::vector<Error> handed_on;
      for (const auto& feature : {use.read, use.write}) {
        // CarryOn hands back the error instead of letting it end the test, so write runs even when
        // read has failed.
        if (auto failure = CarryOn([&] { feature(round); })) handed_on.push_back(*failure);
      }
      EXPECT_THAT(TakeStrayExceptions(), testing::IsEmpty());
      EXPECT_TRUE(round.ExcelIsUsable());
      // Gathered for the output of failed checks; the checks themselves look at the messages and
      // errors.
      std::vector<Text> told;
      for (const auto& message : round.display.messages) {
        told.push_back(message.title + u": " + Shortened(message.text));
      }
      for (const Error& error : handed_on) told.push_back(u"handed on: " + error.Description());
      // A locked file must lead to a refusal unless its features write on change alone; a folder
      // must lead to one in any case. Either an error handed on or a message will do.
      if ((damage == Damage::kReadOnly && !use.written_when_changed) || damage == Damage::kFolder) {
        EXPECT_TRUE(!handed_on.empty() || std::ranges::any_of(round.display.messages, IsRefusal))
            << ToUtf8(Join(told, u"\n"));
      }
      // An empty file is a file without data, and nothing has failed.
      if (damage == Damage::kEmpty || damage == Damage::kLineBreak) {
        EXPECT_TRUE(handed_on.empty() &&
                    std::ranges::none_of(round.display.messages, IsFileTrouble))
            << ToUtf8(Join(told, u"\n"));
      }
      // The folder must not be replaced by a file. It holds no lines, so the comparison below is
      // skipped.
      if (damage == Damage::kFolder) {
        EXPECT_TRUE(round.system.files.FolderExists(path));
        continue;
      }
      if (damage == Damage::kReadOnly) {
        // Whatever the features reported, the locked file must be the same byte for byte.
        EXPECT_EQ(round.system.files.Peek(path), bytes);
      }
      const Lines after = use.held(use.after(round, use.name));
      // A set, so the order, repeats and added lines don't matter; the check is for lines that are
      // gone.
      const std::set<Text> found(after.begin(), after.end());
      for (const Text& line : use.held(lines)) {
        EXPECT_TRUE(found.contains(line)) << "lost: " << ToUtf8(Shortened(line)) << "\n"
                                          << ToUtf8(Join(told, u"\n"));
      }
    }
  }
}

// The encodings that people's tools save in. Each file is written in one, read by the features that
// read it and rewritten by those that write it: it keeps its encoding, and each line that is still
// there keeps its bytes.
enum class Encoding {
  // The cases differ in mark, line encoding or both. The mixed ones and kStrayMark hold two
  // encodings in one file, so a reader can't settle on one for the whole of it.
  kKatakana,
  kUtf8WithMark,
  kUtf8,
  kMixedWithMark,
  kMixed,
  kUtf16Little,
  kUtf16Big,
  kStrayMark,
};

// As with kDamages, a value is tested once it stands in this list.
constexpr Encoding kEncodings[] = {
    Encoding::kKatakana, Encoding::kUtf8WithMark, Encoding::kUtf8,     Encoding::kMixedWithMark,
    Encoding::kMixed,    Encoding::kUtf16Little,  Encoding::kUtf16Big, Encoding::kStrayMark,
};

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsUtf16(Encoding encoding) {
  return encoding == Encoding::kUtf16Little || encoding == Encoding::kUtf16Big;
}

std::string_view MarkOf(Encoding encoding) {
  switch (encoding) {
    case Encoding::kUtf8WithMark:
    case Encoding::kMixedWithMark:
      return kUtf8Mark;
    case Encoding::kUtf16Little:
      return "\xFF\xFE";
    case Encoding::kUtf16Big:
      return "\xFE\xFF";
    // Covers kStrayMark as well: its mark stands in the middle of the file, so the file begins
    // without one.
    default:
      return "";
  }
}

// Each line's bytes, in the order of the file, and its text.
std::vector<std::pair<std::string, Text>> Encoded(const DataFileUse& use, Encoding encoding) {
  std::vector<std::pair<std::string, Text>> lines;
  for (size_t at = 0; at < use.sound.size(); ++at) {
    const Text& beyond = use.beyond.at(at);
    switch (encoding) {
      case Encoding::kKatakana:
        // Half-width katakana are single bytes that can pass for UTF-8: ﾒｼ is D2 BC, which is also
        // a well-formed sequence of two bytes. Such a file looks right in both encodings.
        lines.emplace_back(ToCp932(use.katakana.at(at)), use.katakana.at(at));
        break;
      case Encoding::kUtf8WithMark:
      case Encoding::kUtf8:
        lines.emplace_back(ToUtf8(beyond), beyond);
        break;
      // A tool of code page 932 added every other line.
      case Encoding::kMixedWithMark:
      case Encoding::kMixed:
        if (at % 2 == 0) {
          // Lines at index 0, 2 and so on are in UTF-8, the ones between in code page 932. Those
          // use the sound text, since that code page lacks the characters of beyond.
          lines.emplace_back(ToUtf8(beyond), beyond);
        } else {
          lines.emplace_back(ToCp932(use.sound[at]), use.sound[at]);
        }
        break;
      case Encoding::kUtf16Little:
      case Encoding::kUtf16Big:
        lines.emplace_back(Utf16Bytes(beyond, encoding == Encoding::kUtf16Big), beyond);
        break;
      // A file in UTF-8 with its mark was put after one in code page 932.
      case Encoding::kStrayMark:
        if (at < use.sound.size() / 2) {
          lines.emplace_back(ToCp932(use.sound[at]), use.sound[at]);
        } else {
          const std::string_view mark = at == use.sound.size() / 2 ? kUtf8Mark : "";
          // The mark belongs to the bytes of the line but not to its text, so the reader is
          // expected to leave it out.
          lines.emplace_back(std::string{mark} + ToUtf8(beyond), beyond);
        }
        break;
    }
  }
  return lines;
}

std::vector<std::string> LinesOf(std::string_view bytes, Encoding encoding) {
  // Encoded() gives its lines without the file's mark, so it has to go before the first line can
  // compare equal. A stray mark inside the file stays with its line.
  bytes.remove_prefix(MarkOf(encoding).size());
  const std::string end =
      IsUtf16(encoding) ? Utf16Bytes(kCrLf, encoding == Encoding::kUtf16Big) : "\r\n";
  std::vector<std::string> lines;
  for (size_t at = 0; at < bytes.size();) {
    size_t found = bytes.find(end, at);
    // A line of UTF-16 ends on a whole unit.
    while (found != std::string_view::npos && IsUtf16(encoding) && (found - at) % 2 != 0) {
      // The bytes 0D 00 0A 00 can also turn up across units, as in U+0D41 U+0A00 U+4100 in
      // little-endian order. A match at an odd distance from the line's start is passed over and
      // the search goes on one byte later.
      found = bytes.find(end, found + 1);
    }
    // Without a further line break found is npos, and substr stops at the end of the bytes, so an
    // unfinished last line is kept too.
    lines.emplace_back(bytes.substr(at, found - at));
    at = found == std::string_view::npos ? bytes.size() : found + end.size();
  }
  return lines;
}

TEST(DamagedFiles, KeepTheirEncodingAndTheBytesOfEveryLine) {
  for (const DataFileUse& use : Uses()) {
    for (const Encoding encoding : kEncodings) {
      SCOPED_TRACE(ToUtf8(use.name) + " encoding " + std::to_string(static_cast<int>(encoding)));
      Round round;
      const Text path = Rig::DataPath(use.name);
      const auto lines = Encoded(use, encoding);
      std::string bytes{MarkOf(encoding)};
      Lines texts;
      for (const auto& [line, text] : lines) {
        bytes += line +
                 (IsUtf16(encoding) ? Utf16Bytes(kCrLf, encoding == Encoding::kUtf16Big) : "\r\n");
        texts.push_back(text);
      }
      round.system.files.Put(path, bytes);
      // Checks the reader alone first, so that a later loss can be put down to the features.
      EXPECT_EQ(ReadLines(round.system.files, path), texts);

      for (const auto& feature : {use.read, use.write}) {
        // These files are sound, so unlike damaged ones they must pass through both features
        // without an error.
        EXPECT_EQ(CarryOn([&] { feature(round); }), std::nullopt);
      }
      EXPECT_THAT(TakeStrayExceptions(), testing::IsEmpty());
      EXPECT_TRUE(std::ranges::none_of(round.display.messages, IsRefusal));

      const std::string written = round.system.files.Peek(path);
      EXPECT_TRUE(written.starts_with(MarkOf(encoding))) << testing::PrintToString(written);
      if (MarkOf(encoding).empty()) {
        // A file that began without a mark must not gain one.
        EXPECT_FALSE(written.starts_with(kUtf8Mark)) << testing::PrintToString(written);
      }
      const Lines after = use.held(use.after(round, use.name));
      const std::set<Text> found(after.begin(), after.end());
      for (const Text& line : use.held(texts)) {
        EXPECT_TRUE(found.contains(line)) << "lost: " << ToUtf8(Shortened(line));
      }
      const std::vector<std::string> written_lines = LinesOf(written, encoding);
      const std::set<std::string> written_bytes(written_lines.begin(), written_lines.end());
      // Read before the bytes are compared, to tell which lines the features have left alone.
      const Lines read_back = ReadLines(round.system.files, path);
      const std::set<Text> still_there(read_back.begin(), read_back.end());
      for (const auto& [line, text] : lines) {
        // A line that was reworded or removed has no old bytes to keep, such as a layer whose flag
        // has changed. Whether its content survived was checked through held above.
        if (!still_there.contains(text)) continue;
        EXPECT_TRUE(written_bytes.contains(line)) << "changed: " << ToUtf8(text) << "\n"
                                                  << testing::PrintToString(written);
      }
    }
  }
}

}  // namespace
}  // namespace tarvelo::test
